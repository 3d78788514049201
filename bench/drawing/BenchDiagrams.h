#pragma once
// The 60 x 60 bench map as the two drawing benchmarks draw it, 1600 x 1000:
// the canvas diagram of 60 speed lines with splines, a marker at every
// point, labels and the fine grid, and the anti-aliased diagram of 60
// cardinal-spline curves with labels (markers and grid as asked for).

#include <cmath>
#include <cstdint>
#include <memory>

#include "drawing/core/Diagram.h"
#include "drawing/core/GDIDiagram.h"
#include "drawing/core/GDIPageLayout.h"
#include "drawing/core/LabelEngine.h"
#include "model/MapModel.h"

namespace benchdiagrams {

using namespace cambrel;

constexpr int Width = 1600, Height = 1000;

// 60 speed lines of 60 points, curved like the lines of a compressor map.
inline std::unique_ptr<MapModel> SixtyBySixty() {
  auto m = NewMapModel();
  m->NumSpeedLines = 60;
  m->SymbolFillColor = 0x00FFFF;
  for (int i = 1; i <= 60; ++i) {
    const double n = 0.3 + 0.8 * i / 60;
    m->SpeedValues[i] = static_cast<float>(n);
    m->PointsPerSpeedLine[i] = 60;
    for (int k = 1; k <= 60; ++k) {
      const double f = (k - 1) / 59.0;
      m->MeasuredMassFlow[i][k] = static_cast<float>((20 * std::pow(n, 1.3) + 2) * (1 - 0.25 * f));
      m->MeasuredPressureRatio[i][k] =
          static_cast<float>(1 + 2.8 * std::pow(n, 2.2) * (1 - 0.55 * std::pow(1 - f, 2.5)));
    }
  }
  return m;
}

inline void DrawDiagram(DrawingSurface& s, TPlotState& ps, const MapModel& m) {
  DiagramArgs a;
  a.XValues = &m.MeasuredMassFlow;
  a.YValues = &m.MeasuredPressureRatio;
  a.PointCount = m.PointsPerSpeedLine;
  a.LineValues = m.SpeedValues;
  a.FirstLine = 1, a.LastLine = 60;
  a.Title1 = "Sixty speed lines";
  a.XTitle = "Corrected Flow";
  a.YTitle = "Press Ratio";
  a.Right = Width, a.Bottom = Height;
  a.SymbolKind = 101;
  a.LabelMode = LabelsAuto;
  a.GridMode = 2;
  Diagram(s, ps, m, a);
}

// The anti-aliased diagram's lines.
struct GDIMap {
  TMapMatrix x{}, y{};
  NumberofPoints n{};
  Parameter_Values values{};
  GDIMap() {
    for (int i = 1; i <= 60; ++i) {
      n[i] = 60;
      values[i] = static_cast<float>(0.3 + 0.0125 * i);
      for (int k = 1; k <= 60; ++k) {
        const double s = values[i];
        x[i][k] = static_cast<float>(s * (20 + 0.3 * k));
        y[i][k] = static_cast<float>(1 + 3 * s * s * (1.3 - k * k / 4000.0) + 0.02 * std::sin(k * 0.3));
      }
    }
  }
};

// (`memory`, where given, keeps its labels' places for the next drawing.)
inline void DrawGDIDiagram(DrawingSurface& s, const GDIMap& m, std::uint16_t symbolKind, std::uint16_t gridMode,
                           LabelMemory* memory = nullptr) {
  TPlotState ps;
  GDIState gs;
  PictureSettings pictures;
  pictures.SymbolFillColor = 0x00FFFF;
  GDIGraphics g{&s, ps, gs, pictures};
  // (Its labels placed while its states live.)
  const PictureLabelScope labels(s, memory);
  GDIClearPicture(g);
  GDIDiagramArgs a;
  a.XValues = &m.x, a.YValues = &m.y, a.PointCount = m.n, a.LineValues = m.values;
  a.FirstLine = 1, a.LastLine = 60;
  a.XMargin = a.YMargin = 0.02;
  a.Title1 = "Compressor map", a.Title2 = "60 speed lines";
  a.XTitle = "Corrected Flow", a.YTitle = "Pressure Ratio";
  a.Right = Width, a.Bottom = Height - 40;
  a.LineColor = 0xFF0000, a.SymbolKind = symbolKind, a.LabelMode = 2, a.GridMode = gridMode;
  GDIDiagram(g, a);
}

}  // namespace benchdiagrams
