#pragma once
// What a window's picture put where, read off the recording surface: the
// figures that reach beyond the plot area, and the labels written over one
// another.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "drawing/core/PlotScale.h"
#include "drawing/core/PlotState.h"
#include "drawing/core/RecordingSurface.h"
#include "drawing/core/TextBox.h"
#include "drawing/core/TextMeasurer.h"

namespace cambrel::shapingmaps {

struct PlotRect {
  double Left = 0, Top = 0, Right = 0, Bottom = 0;
};

inline PlotRect PlotRectOf(const TPlotScale& s) {
  return {static_cast<double>(s.Xorigin), static_cast<double>(s.Yorigin) - s.Ypixels,
          static_cast<double>(s.Xorigin) + s.Xpixels, static_cast<double>(s.Yorigin)};
}

// The figures drawn (after the clip rectangle set on the surface, if any) that
// reach beyond the plot area: a line with a part right of it or above it, or
// with one end inside and one outside; a mark (rectangle, ellipse, polygon)
// centred outside it on the right or above. Figures wholly left of or below
// the plot area are the axes, their titles and the legends: not counted.
// `tolerance` device units count as on the edge. As the calls' text.
inline std::vector<std::string> FiguresBeyondPlotArea(const RecordingSurface& s, PlotRect r, double tolerance = 1) {
  using K = RecordingSurface::Kind;
  std::vector<std::string> beyond;
  // The clip rectangle set on the surface, when one is.
  bool clipSet = false;
  PlotRect clip;
  auto within = [&](double x, double y) {
    return x >= r.Left - tolerance && x <= r.Right + tolerance && y >= r.Top - tolerance && y <= r.Bottom + tolerance;
  };
  auto strictlyInside = [&](double x, double y) {
    return x > r.Left + tolerance && x < r.Right - tolerance && y > r.Top + tolerance && y < r.Bottom - tolerance;
  };
  auto rightOrAbove = [&](double x, double y) { return x > r.Right + tolerance || y < r.Top - tolerance; };
  // A clip inside the plot area lets nothing beyond it through.
  auto clipped = [&] {
    return clipSet && clip.Left >= r.Left - tolerance && clip.Right <= r.Right + tolerance + 1 &&
           clip.Top >= r.Top - tolerance && clip.Bottom <= r.Bottom + tolerance + 1;
  };
  auto segment = [&](double x1, double y1, double x2, double y2) {
    return rightOrAbove(x1, y1) || rightOrAbove(x2, y2) || (strictlyInside(x1, y1) && !within(x2, y2)) ||
           (strictlyInside(x2, y2) && !within(x1, y1));
  };
  double penX = 0, penY = 0;
  const auto& calls = s.Calls();
  for (std::size_t i = 0; i < calls.size(); ++i) {
    const auto& c = calls[i];
    bool bad = false;
    switch (c.kind) {
      case K::ClipRect:
        clip = PlotRect{double(c.v[0]), double(c.v[1]), double(c.v[2]), double(c.v[3])};
        clipSet = true;
        break;
      case K::ResetClip: clipSet = false; break;
      case K::MoveTo:
        penX = c.v[0], penY = c.v[1];
        break;
      case K::LineTo:
        bad = !clipped() && segment(penX, penY, c.v[0], c.v[1]);
        penX = c.v[0], penY = c.v[1];
        break;
      case K::Polyline: {
        std::istringstream points(s.Line(i).substr(std::string("Polyline ").size()));
        std::string p;
        double px = 0, py = 0;
        bool first = true;
        while (points >> p) {
          const double x = std::atof(p.c_str()), y = std::atof(p.c_str() + p.find(',') + 1);
          if (!first && !clipped() && segment(px, py, x, y)) bad = true;
          px = x, py = y, first = false;
        }
        break;
      }
      case K::Rectangle:
      case K::Ellipse:
      case K::RoundRect: {
        const double cx = (c.v[0] + c.v[2]) / 2.0, cy = (c.v[1] + c.v[3]) / 2.0;
        bad = !clipped() && (rightOrAbove(cx, cy) || (!within(cx, cy) && strictlyInside(c.v[0], c.v[1])));
        break;
      }
      case K::Polygon: {
        std::istringstream points(s.Line(i).substr(std::string("Polygon ").size()));
        std::string p;
        double sx = 0, sy = 0;
        int n = 0;
        while (points >> p) sx += std::atof(p.c_str()), sy += std::atof(p.c_str() + p.find(',') + 1), ++n;
        bad = n > 0 && !clipped() && rightOrAbove(sx / n, sy / n);
        break;
      }
      default: break;
    }
    if (bad) beyond.push_back(s.Line(i));
  }
  return beyond;
}

// What every text written with its corner in the plot area covers (the
// labels of lines and contours; axis numbers and titles lie outside): its
// box turned as it is written, from the font in force, measured as the
// surface measures.
inline std::vector<TextCover> LabelBoxesIn(const RecordingSurface& s, PlotRect r) {
  using K = RecordingSurface::Kind;
  std::vector<TextCover> boxes;
  TLogFont font;
  const TextMeasurer& measurer = DefaultTextMeasurer();
  const auto& calls = s.Calls();
  for (std::size_t i = 0; i < calls.size(); ++i) {
    const auto& c = calls[i];
    if (c.kind == K::Font) {
      std::istringstream words(s.Line(i).substr(std::string("Font ").size()));
      words >> font.FaceName >> font.Height >> font.Escapement >> font.Weight;
    } else if (c.kind == K::TextOut) {
      const double x = c.v[0], y = c.v[1];
      if (x < r.Left || x > r.Right || y < r.Top || y > r.Bottom) continue;
      const std::string text(s.TextOf(c));
      if (text.find_first_not_of(' ') == std::string::npos) continue;
      const TextSize e = measurer.Measure(font, text);
      boxes.push_back(TurnedCover(x, y, e.cx, e.cy, font.Escapement / 10.0 * 3.14159265358979 / 180));
    }
  }
  return boxes;
}

// Two turned boxes share ink where they meet along the axes of both.
inline bool CoversMeet(const TextCover& a, const TextCover& b) {
  auto within = [](const TextCover& frame, const TextCover& other) {
    double xs[4], ys[4];
    other.Corners(xs, ys);
    const double c = std::cos(frame.Angle), sn = std::sin(frame.Angle);
    TextBox inFrame;
    for (int k = 0; k < 4; ++k) {
      const double u = xs[k] * c - ys[k] * sn, v = xs[k] * sn + ys[k] * c;
      inFrame = Enclosing(inFrame, {u, v, u, v});
    }
    return frame.Along.Meets(inFrame);
  };
  return a.Box.Meets(b.Box) && within(a, b) && within(b, a);
}

// Pairs of labels that overlap (sharing an edge does not count).
inline int OverlappingLabels(const std::vector<TextCover>& boxes) {
  int pairs = 0;
  for (std::size_t a = 0; a < boxes.size(); ++a)
    for (std::size_t b = a + 1; b < boxes.size(); ++b)
      if (CoversMeet(boxes[a], boxes[b])) ++pairs;
  return pairs;
}

// What a picture drawn in the scale of `slot` shows: its labels, the pairs
// of them that overprint, and the figures beyond its frame.
struct PictureReadability {
  std::size_t Labels = 0;
  int Overlaps = 0;
  std::vector<std::string> Beyond;
};
inline PictureReadability ReadabilityOf(const RecordingSurface& s, const PictureScaleSlot& slot) {
  TPlotScale scale;
  LoadScaleSlot(slot, scale);
  const PlotRect plot = PlotRectOf(scale);
  const std::vector<TextCover> labels = LabelBoxesIn(s, plot);
  return {labels.size(), OverlappingLabels(labels), FiguresBeyondPlotArea(s, plot)};
}

}  // namespace cambrel::shapingmaps
