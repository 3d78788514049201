/*
 * Turns a device point on a drawn contour map into contour value, speed and beta, and finds a
 * place for the panel showing them. PickMapValues searches the grid cells, decides by the diagonal
 * A-D which triangle holds the point and passes it to that triangle's function. There
 * EdgeFractions gives two fractions, and Done turns them into speed and beta.
 */
#include "output/core/PictureReadout.h"

#include <algorithm>
#include <cmath>

#include "model/GridCellGeometry.h"
#include "model/NumberFormat.h"

namespace cambrel {

namespace {

// The readout at fraction u along the speed-line edge and v along the ray.
bool Done(const MapModel& m, int i, int j, double value, double u, double v, PickedValues& out) {
  const int nb = std::min<int>(m.NumBetaLines, MaxPoints);
  out.Value = value;
  out.Speed = m.SpeedValues[i] + (static_cast<double>(m.SpeedValues[i + 1]) - m.SpeedValues[i]) * v;
  // Beta runs from 0 on the first beta line to 1 on the last: with nb = 21, j = 5 and u = 0.5 it
  // is 4.5 / 20 = 0.225.
  out.Beta = ((j - 1) + u) / (nb - 1);
  out.Valid = std::isfinite(out.Value) && std::isfinite(out.Speed) && std::isfinite(out.Beta);
  return out.Valid;
}

}  // namespace

bool PickUpperTriangle(const MapModel& m, const PickGrid& pick, int i, int j, int x, int y, PickedValues& out) {
  out = {};
  const TMapMatrix& s = pick.Values;
  const GridScreenPositions& g = pick.Screen;
  const ScreenPoint a = GridNode(g, i, j), b = GridNode(g, i, j + 1), d = GridNode(g, i + 1, j + 1);
  // The apex D lies on speed line i+1 and beta line j+1.
  if (x == d.x) return Done(m, i, j, s[i + 1][j + 1], 1, 1, out);
  double u = 0, v = 0;
  if (!EdgeFractions(a, b, d, {double(x), double(y)}, u, v, false)) return false;
  // First along the edge A-B, then towards D: with A = 0.80, B = 0.84, D = 0.90, u = 0.5 and v =
  // 0.25, w is 0.82 and the value 0.84.
  const double w = s[i][j] + (static_cast<double>(s[i][j + 1]) - s[i][j]) * u;
  return Done(m, i, j, w + (s[i + 1][j + 1] - w) * v, u, v, out);
}

bool PickLowerTriangle(const MapModel& m, const PickGrid& pick, int i, int j, int x, int y, PickedValues& out) {
  out = {};
  const TMapMatrix& s = pick.Values;
  const GridScreenPositions& g = pick.Screen;
  const ScreenPoint a = GridNode(g, i, j), c = GridNode(g, i + 1, j), d = GridNode(g, i + 1, j + 1);
  if (x == a.x) return Done(m, i, j, s[i][j], 0, 0, out);
  double u = 0, v = 0;
  if (!EdgeFractions(c, d, a, {double(x), double(y)}, u, v, true)) return false;
  // Here the edge C-D lies on speed line i+1 and v grows from 0 at the apex A, so in both
  // triangles v counts from speed line i, as Done expects.
  const double w = s[i + 1][j] + (static_cast<double>(s[i + 1][j + 1]) - s[i + 1][j]) * u;
  return Done(m, i, j, s[i][j] + (w - s[i][j]) * v, u, v, out);
}

PickedValues PickMapValues(const MapModel& m, const PickGrid& pick, int x, int y) {
  PickedValues result;
  const int ns = std::min<int>(m.NumSpeedLines, MaxLines), nb = std::min<int>(m.NumBetaLines, MaxPoints);
  for (int i = 1; i <= ns - 1; ++i)
    for (int j = 1; j <= nb - 1; ++j) {
      if (!PointInGridCell(pick.Screen, i, j, x, y)) continue;
      const ScreenPoint a = GridNode(pick.Screen, i, j), d = GridNode(pick.Screen, i + 1, j + 1);
      // Screen y grows downwards, so a smaller y is above the diagonal. A vertical diagonal has no
      // single y at x; its cell goes to the lower triangle.
      const bool upper = a.x != d.x && y < LineYAt(a, d, x);
      PickedValues cell;
      if (!(upper ? PickUpperTriangle(m, pick, i, j, x, y, cell) : PickLowerTriangle(m, pick, i, j, x, y, cell)))
        cell = {};
      // A cell of a later speed line that also holds the point overwrites
      // this one.
      result = cell;
      // Leaves the beta loop only; the search goes on with the next speed line, and an invalid
      // cell found there clears an earlier readout as well.
      break;
    }
  if (result.Valid && result.Value == 0) result = {};
  return result;
}

void ReadoutPlace(const std::vector<TextBox>& texts, const TextBox& plot, int pictureWidth, int pictureHeight,
                  int width, int height, int& left, int& top) {
  // These values stand if the loop accepts no place. For a panel wider than the picture left is
  // negative: (200 - 300) / 2 = -50.
  left = (pictureWidth - width) / 2, top = 0;
  // A unit of air from the frame's lines.
  const int inside = 3;
  const std::pair<double, double> places[] = {
      {left, 0},
      {pictureWidth - width, 0},
      {0, 0},
      {plot.Right - width - inside, plot.Top + inside},
      {plot.Left + inside, plot.Top + inside},
      {plot.Right - width - inside, plot.Bottom - height - inside},
      {plot.Left + inside, plot.Bottom - height - inside},
  };
  for (const auto& [x, y] : places) {
    const TextBox box{x, y, x + width, y + height};
    if (x < 0 || y < 0 || box.Right > pictureWidth || box.Bottom > pictureHeight) continue;
    if (MeetsAny(box, texts)) continue;
    left = static_cast<int>(x), top = static_cast<int>(y);
    return;
  }
}

std::string ReadoutNumber(double value, char decimalSeparator) { return FormatGeneral(value, 5, decimalSeparator, 2); }

}  // namespace cambrel
