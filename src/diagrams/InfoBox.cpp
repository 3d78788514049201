#include "diagrams/InfoBox.h"

#include <algorithm>
#include <cmath>

#include "drawing/core/DisplayList.h"
#include "drawing/core/FreePlace.h"
#include "drawing/core/Lines.h"
#include "drawing/core/MarkedText.h"
#include "model/NumberFormat.h"
#include "model/Rounding.h"

namespace cambrel {

namespace {

constexpr TColor White = 0xFFFFFF;
constexpr TColor Black = 0x000000;

std::int32_t R(double v) { return static_cast<std::int32_t>(Round(v)); }

}  // namespace

void DrawInfoBox(DrawingSurface& canvas, TPlotState& ps, InfoBoxPlacement& box, bool reposition,
                 std::span<const std::string> lines) {
  if (ps.Xpixels == 0) return;
  box.InfoBoxShown = 1;
  std::size_t longest = 0;
  for (const std::string& line : lines) longest = std::max(longest, line.size());
  const auto count = static_cast<std::int32_t>(lines.size());
  const double xp = ps.Xpixels, yp = ps.Ypixels;
  const std::int32_t plotTop = ps.Yorigin - ps.Ypixels;

  const bool recording = ps.RecordPlotCommands;
  if (recording) {
    RecordWord(ps, "BS", "bsSolid");
    RecordCommand(ps, "BC", {static_cast<long long>(White)});
  } else {
    canvas.SetBrushStyle(BrushStyle::Solid);
    canvas.SetBrushColor(White);
  }

  std::int32_t top, left, bottom, right;
  // A box never placed gets its default place.
  const InfoBoxArea& kept = box.InfoBoxRect;
  if (!(kept.BottomRel > kept.TopRel) || !(kept.RightRel > kept.LeftRel)) reposition = true;
  if (reposition) {
    top = plotTop + R(0.025 * yp);
    if (count == 0) {
      // Nothing to size the box by: a small box at the plot's right edge.
      right = ps.Xorigin + ps.Xpixels;
      left = right - R(0.15 * xp);
      bottom = top + R(0.05 * yp);
    } else {
      left = ps.Xorigin + R(0.02 * xp);
      bottom = top + R(0.033 * yp) * (count + 1);
      right = left + R(0.02 * xp) + R(0.04 * xp + 0.53 * static_cast<double>(longest) * ps.FontHeightSmall);
      // In a small picture the lines would come closer than a text line and
      // run out of the box: it grows to hold them (less than a unit of
      // overlap is the rounding of the positions).
      double widest = 0, high = 0;
      for (const std::string& line : lines) {
        const TextBox b = MarkedTextBox(canvas, ps, TLogFont(), 12, ps.FontHeightSmall, 0, 0, 1, 0, line);
        if (!b.IsEmpty()) widest = std::max(widest, b.Right - b.Left), high = std::max(high, b.Bottom - b.Top);
      }
      bottom = std::max(bottom, top + static_cast<std::int32_t>(std::ceil(high - 1)) * (count + 1));
      right = std::max(right, left + R(0.032 * xp) + static_cast<std::int32_t>(std::ceil(widest)) + R(0.008 * xp));
      // Not over the labels of the lines: lower down the plot's left edge,
      // or down its right edge, where that leaves them free.
      const std::int32_t step = std::max<std::int32_t>(1, static_cast<std::int32_t>(std::ceil(high)));
      const std::int32_t width = right - left, height = bottom - top;
      auto covers = [&](std::int32_t l, std::int32_t t) {
        return MeetsAny(TextBox{double(l), double(t), double(l + width), double(t + height)}, ps.TextBoxes);
      };
      if (covers(left, top)) {
        bool found = false;
        for (std::int32_t l : {left, ps.Xorigin + ps.Xpixels - R(0.02 * xp) - width}) {
          for (std::int32_t t = top; !found && t + height <= ps.Yorigin; t += step)
            if (!covers(l, t)) found = true, left = l, top = t;
          if (found) break;
        }
        right = left + width, bottom = top + height;
      }
    }
    box.InfoBoxRect.TopRel = (top - plotTop) / yp;
    box.InfoBoxRect.LeftRel = (left - ps.Xorigin) / xp;
    box.InfoBoxRect.BottomRel = (bottom - plotTop) / yp;
    box.InfoBoxRect.RightRel = (right - ps.Xorigin) / xp;
  } else {
    top = R(box.InfoBoxRect.TopRel * yp) + plotTop;
    left = R(box.InfoBoxRect.LeftRel * xp) + ps.Xorigin;
    bottom = R(box.InfoBoxRect.BottomRel * yp) + plotTop;
    right = R(box.InfoBoxRect.RightRel * xp) + ps.Xorigin;
  }

  // Inside the plot area: moved back where it reaches beyond it, and no
  // larger than it.
  const TextBox frame = LabelFrame(canvas, ps);
  if (!frame.IsEmpty()) {
    double dx = 0, dy = 0;
    MoveInside(frame, {double(left), double(top), double(right), double(bottom)}, dx, dy);
    left += static_cast<std::int32_t>(WholeOutward(dx)), right += static_cast<std::int32_t>(WholeOutward(dx));
    top += static_cast<std::int32_t>(WholeOutward(dy)), bottom += static_cast<std::int32_t>(WholeOutward(dy));
    left = std::max(left, static_cast<std::int32_t>(std::ceil(frame.Left)));
    top = std::max(top, static_cast<std::int32_t>(std::ceil(frame.Top)));
    right = std::min(right, static_cast<std::int32_t>(std::floor(frame.Right)));
    bottom = std::min(bottom, static_cast<std::int32_t>(std::floor(frame.Bottom)));
    if (right <= left || bottom <= top) {
      box.ShownLines = 0;
      return;
    }
    box.InfoBoxRect.TopRel = (top - plotTop) / yp;
    box.InfoBoxRect.LeftRel = (left - ps.Xorigin) / xp;
    box.InfoBoxRect.BottomRel = (bottom - plotTop) / yp;
    box.InfoBoxRect.RightRel = (right - ps.Xorigin) / xp;
  }
  // The lines stand a step apart, a step being the box's height over one
  // more than their number: smaller where a text line is higher than that,
  // and fewer where even the smallest is.
  box.LineHeight = ps.FontHeightSmall;
  box.ShownLines = count;
  auto cell = [&](double height) {
    const TextBox b = MarkedTextBox(canvas, ps, TLogFont(), 12, height, 0, 0, 1, 0, "Ag");
    return b.IsEmpty() ? height : b.Bottom - b.Top - 1;  // a unit is the rounding of the positions
  };
  const double height = bottom - top;
  const double textLeft = ps.Xorigin + Round((box.InfoBoxRect.LeftRel + 0.032) * ps.Xpixels);
  auto tooWide = [&](double h) {
    for (const std::string& line : lines) {
      const TextBox b = MarkedTextBox(canvas, ps, TLogFont(), 12, h, textLeft, 0, 1, 0, line);
      if (!b.IsEmpty() && b.Right > right - 1) return true;
    }
    return false;
  };
  while (box.LineHeight > ps.FontHeightSmallest &&
         (cell(box.LineHeight) * (count + 1) > height || tooWide(box.LineHeight)))
    box.LineHeight -= 1;
  while (box.ShownLines > 0 && cell(box.LineHeight) * (box.ShownLines + 1) > height) --box.ShownLines;

  const std::int32_t corner = R(0.02 * yp);
  if (recording) {
    RecordCommand(ps, "RR", {left, top, right, bottom, corner, corner});
    RecordWord(ps, "BS", "bsClear");
  } else {
    const InkLines frameLines(canvas, LineInk::Frame);
    canvas.RoundRect(left, top, right, bottom, corner, corner);
    canvas.SetBrushStyle(BrushStyle::Clear);
  }
  // The box hides what lies below it: labels written later keep off it.
  ps.TextBoxes.push_back({double(left), double(top), double(right), double(bottom)});
}

void WriteInfoBoxLine(DrawingSurface& canvas, TPlotState& ps, const InfoBoxPlacement& box, const TLogFont& logFont,
                      std::span<const std::string> lines, int index) {
  const int shown = box.ShownLines < 0 ? static_cast<int>(lines.size()) : box.ShownLines;
  if (ps.Xpixels == 0 || index < 1 || index > static_cast<int>(lines.size()) || index > shown) return;
  const std::string& text = lines[static_cast<std::size_t>(index - 1)];
  if (text.empty()) return;
  const InfoBoxArea& r = box.InfoBoxRect;
  const double yp = ps.Ypixels;
  const std::int64_t step = Round((r.BottomRel - r.TopRel) * yp / (static_cast<double>(shown) + 1));
  const double x = ps.Xorigin + Round((r.LeftRel + 0.032) * ps.Xpixels);
  const double y = (ps.Yorigin - ps.Ypixels) + Round(r.TopRel * yp + static_cast<double>(index * step));
  const InkTexts info(canvas, TextInk::Info);
  WriteString(canvas, ps, logFont, 12, box.LineHeight > 0 ? box.LineHeight : ps.FontHeightSmall, x, y, 1, 0, text);
}

std::vector<std::string> ReferenceBoxLines(const MapModel& m, char decimalSeparator) {
  auto value = [&](double v) { return FormatGeneral(v, 4, decimalSeparator); };
  return {"Reference:",
          "P/P  = " + value(m.RefPressureRatio),
          "dH/T = " + value(m.RefWork),
          "Flow = " + value(m.RefMassFlow),
          "Eff  = " + value(m.RefEfficiency),
          "Spd  = " + value(m.RefSpeed)};
}

void DrawReferenceBox(DrawingSurface& canvas, TPlotState& ps, InfoBoxPlacement& box, const MapModel& m,
                      const TLogFont& logFont, bool reposition) {
  box.InfoBoxShown = 1;
  const std::vector<std::string> lines = ReferenceBoxLines(m, ps.DecimalSeparator);
  PlotPenColor(canvas, ps, Black);
  DrawInfoBox(canvas, ps, box, reposition, lines);
  for (int k = 1; k <= static_cast<int>(lines.size()); ++k) WriteInfoBoxLine(canvas, ps, box, logFont, lines, k);
}

}  // namespace cambrel
