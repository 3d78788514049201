#include "diagrams/RedCurve.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing/core/RecordingSurface.h"

namespace cambrel {
namespace {

struct Recording {
  TPlotState ps;
  RecordingSurface canvas;
  Recording() {
    ps.Xorigin = 100, ps.Xpixels = 1000, ps.ScaleX = 40, ps.LowestX = 5;
    ps.Yorigin = 900, ps.Ypixels = 800, ps.ScaleY = 250, ps.LowestY = 1;
    ps.DashLength = 15, ps.DashGap = 7.5;
    ps.RecordPlotCommands = true;
  }
  std::vector<std::string> With(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const std::string& l : ps.PlotCommandList)
      if (l.rfind(prefix, 0) == 0) out.push_back(l);
    return out;
  }
};

TEST(DrawRedCurve, DashedRedClippedAndNothingForFewerThanTwoPoints) {
  Recording r;
  Parameter_Values x{}, y{};
  // Flow 10, 20, 40 at ratio 2, 3, 5: the last segment leaves the plot area (x 30 and y 4.2 at its edges).
  x[1] = 10, x[2] = 20, x[3] = 40;
  y[1] = 2, y[2] = 3, y[3] = 5;
  DrawRedCurve(r.canvas, r.ps, 2, 2, x, y);
  DrawRedCurve(r.canvas, r.ps, 3, 1, x, y);
  EXPECT_TRUE(r.ps.PlotCommandList.empty());

  DrawRedCurve(r.canvas, r.ps, 1, 3, x, y);
  ASSERT_GE(r.ps.PlotCommandList.size(), 2u);
  EXPECT_EQ(r.ps.PlotCommandList[0], "PC:255");
  EXPECT_EQ(r.ps.PlotCommandList[1], "PW:2");
  const std::vector<std::string> moves = r.With("MT:"), draws = r.With("LT:");
  EXPECT_GT(moves.size(), 4u);  // dashes, not one line per segment
  for (const std::string& l : draws) {
    const int px = std::stoi(l.substr(3)), py = std::stoi(l.substr(l.find(';') + 1));
    EXPECT_GE(px, 100);
    EXPECT_LE(px, 1100);
    EXPECT_GE(py, 100);
    EXPECT_LE(py, 900);
  }
  // The curve starts at the device point of its first world point.
  // (x 10 is device 300; the dashes start half a gap in.)
  EXPECT_EQ(moves.front().substr(0, 7), "MT:303;");
}

}  // namespace
}  // namespace cambrel
