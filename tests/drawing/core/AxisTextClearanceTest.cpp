// Axis titles and line labels stay clear of the axis numbers at every paint-box
// size, on both drawing layers and in the played-back display list. The boxes
// are worked out here from what the surface was asked to draw, with Arial's
// widths, not from the layout code's own boxes.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "drawing/core/Diagram.h"
#include "drawing/core/GDIDiagram.h"
#include "drawing/core/PlotReplay.h"
#include "drawing/core/RecordingSurface.h"

using namespace cambrel;
using K = RecordingSurface::Kind;

namespace {

struct Box {
  double left, top, right, bottom;
  bool Meets(const Box& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
};

struct DrawnText {
  std::string text;
  Box box;
  bool beforeClip;  // drawn before the plot area was clipped (the frame)
};

// A w x h text box whose top-left corner is at (x, y), turned counter-clockwise
// on the page by `degrees`.
Box Turned(double x, double y, double w, double h, double degrees) {
  const double a = degrees * std::numbers::pi / 180, c = std::cos(a), s = std::sin(a);
  const double xs[4] = {x, x + w * c, x + h * s, x + w * c + h * s};
  const double ys[4] = {y, y - w * s, y + h * c, y - w * s + h * c};
  Box b{xs[0], ys[0], xs[0], ys[0]};
  for (int i = 1; i < 4; ++i) {
    b.left = std::min(b.left, xs[i]), b.right = std::max(b.right, xs[i]);
    b.top = std::min(b.top, ys[i]), b.bottom = std::max(b.bottom, ys[i]);
  }
  return b;
}

std::vector<DrawnText> TextsDrawn(const RecordingSurface& s) {
  static const ArialMeasurer arial;
  std::vector<DrawnText> out;
  TLogFont font;
  bool clipped = false;
  for (std::size_t i = 0; i < s.Size(); ++i) {
    const auto& c = s.Calls()[i];
    if (c.kind == K::Font) {
      std::istringstream in(s.Line(i));
      std::string word;
      in >> word >> font.FaceName >> font.Height >> font.Escapement;
    } else if (c.kind == K::ClipRect || c.kind == K::ClipRectF) {
      clipped = true;
    } else if (c.kind == K::TextOut) {
      const std::string text(s.TextOf(c));
      const TextSize e = arial.Measure(font, text);
      out.push_back({text, Turned(c.v[0], c.v[1], e.cx, e.cy, font.Escapement / 10.0), !clipped});
    } else if (c.kind == K::TextOutF) {
      const std::string text(s.TextOf(c));
      const auto v = s.ValuesOf(c);
      const TextSizeF e = arial.MeasureF(font, v[3], text);
      out.push_back({text, Turned(v[0], v[1], e.cx, e.cy, v[2]), !clipped});
    }
  }
  return out;
}

bool IsNumber(const std::string& t) {
  return !t.empty() && t.find_first_not_of("0123456789.,-+E*") == std::string::npos;
}

bool IsTitleWord(const std::string& t) {
  for (const char* w : {"Corrected Flow", "Press Ratio", "Corrected ", "Flow", "Press ", "Ratio"})
    if (t == w) return true;
  return false;
}

// Every title and label that meets an axis number, as "title / number".
std::vector<std::string> Collisions(const std::vector<DrawnText>& texts, bool labelsAfterClip) {
  std::vector<std::string> out;
  for (const DrawnText& a : texts) {
    const bool label = labelsAfterClip ? !a.beforeClip : a.text.starts_with(' ');
    if (!IsTitleWord(a.text) && !label) continue;
    for (const DrawnText& n : texts)
      if (n.beforeClip && IsNumber(n.text) && &n != &a && a.box.Meets(n.box)) out.push_back(a.text + " / " + n.text);
  }
  return out;
}

// Ten lines like a compressor map's, from low flow and pressure ratio near the
// axes up to 32 and 6.5; the lowest lines start at the plot's edges.
void FillMap(TMapMatrix& x, TMapMatrix& y, NumberofPoints& count, Parameter_Values& values) {
  for (int i = 1; i <= 10; ++i) {
    count[i] = 9;
    values[i] = static_cast<float>(0.375 + 0.0625 * i);
    for (int k = 1; k <= 9; ++k) {
      x[i][k] = static_cast<float>(4 + 2.75 * i + 0.25 * k);
      y[i][k] = static_cast<float>(1 + 0.5625 * i - 0.03125 * k);
    }
  }
}

struct PaintBoxSize {
  int width, height;
};
constexpr PaintBoxSize Sizes[] = {{300, 200}, {400, 250}, {640, 400}, {740, 300}, {800, 600}, {1024, 768}, {1920, 1200}};

struct CanvasCase {
  std::unique_ptr<MapModel> model = NewMapModel();
  DiagramArgs args;
  TPlotState ps;
  CanvasCase(PaintBoxSize size, std::uint16_t labels) {
    MapModel& m = *model;
    FillMap(m.MeasuredMassFlow, m.MeasuredPressureRatio, m.PointsPerSpeedLine, m.SpeedValues);
    args.XValues = &m.MeasuredMassFlow, args.YValues = &m.MeasuredPressureRatio;
    args.PointCount = m.PointsPerSpeedLine, args.LineValues = m.SpeedValues;
    args.FirstLine = 1, args.LastLine = 10;
    args.XTitle = "Corrected Flow", args.YTitle = "Press Ratio";
    args.Right = size.width, args.Bottom = size.height;
    args.LabelMode = labels;
    args.GridMode = 1;
    args.DrawCurves = true;
  }
};

}  // namespace

TEST(AxisTextClearance, CanvasTitlesAndLabelsOnScreenAndInTheMetafile) {
  for (const PaintBoxSize size : Sizes) {
    for (const std::uint16_t labels : {LabelsFirst, LabelsLast}) {
      SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height) + " labels " +
                   std::to_string(labels));
      CanvasCase screen(size, labels);
      RecordingSurface canvas;
      Diagram(canvas, screen.ps, *screen.model, screen.args);
      const auto drawn = TextsDrawn(canvas);
      int titles = 0;
      for (const auto& t : drawn) titles += IsTitleWord(t.text);
      ASSERT_EQ(titles, 2);
      EXPECT_EQ(Collisions(drawn, false), std::vector<std::string>{});

      // Recorded on a metafile page of the paint box's size and played back
      // as the metafile is made.
      CanvasCase recorded(size, labels);
      recorded.ps.RecordPlotCommands = true;
      recorded.ps.MetafilePageWidth = size.width, recorded.ps.MetafilePageHeight = size.height;
      RecordingSurface unused;
      Diagram(unused, recorded.ps, *recorded.model, recorded.args);
      RecordingSurface played;
      ASSERT_TRUE(ReplayPlotCommands(recorded.ps.PlotCommandList, played));
      EXPECT_EQ(Collisions(TextsDrawn(played), false), std::vector<std::string>{});
    }
  }
}

TEST(AxisTextClearance, AntiAliasedTitlesAndLabels) {
  for (const PaintBoxSize size : Sizes) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    TMapMatrix x{}, y{};
    GDIDiagramArgs a;
    FillMap(x, y, a.PointCount, a.LineValues);
    a.XValues = &x, a.YValues = &y;
    a.FirstLine = 1, a.LastLine = 10;
    a.XTitle = "Corrected Flow", a.YTitle = "Press Ratio";
    a.Right = size.width, a.Bottom = size.height;
    a.LabelMode = 1, a.GridMode = 1;
    const ArialMeasurer arial;
    RecordingSurface surface(arial);
    TPlotState ps;
    GDIState gs;
    PictureSettings pictures;
    GDIGraphics g{&surface, ps, gs, pictures};
    GDIDiagram(g, a);
    const auto drawn = TextsDrawn(surface);
    int titleWords = 0;
    for (const auto& t : drawn) titleWords += IsTitleWord(t.text);
    ASSERT_EQ(titleWords, 4);
    EXPECT_EQ(Collisions(drawn, true), std::vector<std::string>{});
  }
}
