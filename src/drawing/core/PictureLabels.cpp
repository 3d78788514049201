#include "drawing/core/PictureLabels.h"

#include <algorithm>
#include <cmath>

#include "drawing/core/FreePlace.h"
#include "drawing/core/LabelRoom.h"
#include "drawing/core/MarkedText.h"

namespace cambrel {

namespace {

bool Free(DrawingSurface& canvas, const TPlotState& ps, const LabelRoom& room, const PictureLabel& l,
          const LabelSpot& s, const TextCover& cover) {
  if (l.DataLine <= 0) return room.Clear(cover);
  const TextCover ink = l.CoverAt ? cover : InkOfText(canvas, ps, l.Font, cover, s.Height, l.Text);
  return room.TakesBeside(cover, ink, l.DataLine, l.OnItsLine);
}

TextCover CoverOf(DrawingSurface& canvas, const TPlotState& ps, const PictureLabel& l, const LabelSpot& s) {
  if (l.CoverAt) return l.CoverAt(s);
  return MarkedTextCover(canvas, ps, l.Font, s.Code, s.Height, s.X, s.Y, s.Dx, s.Dy, l.Text);
}

// The label at its first free place; false when none is.
bool WriteAtFirstFree(DrawingSurface& canvas, TPlotState& ps, const PictureLabel& l) {
  const LabelRoom room(canvas, ps, l.Inset);
  auto write = [&](const LabelSpot& s) {
    const WholeText whole(canvas, l.Value, l.DataLine);
    const InkTexts kind(canvas, l.Kind);
    if (l.WriteAt)
      l.WriteAt(s);
    else
      WriteString(canvas, ps, l.Font, s.Code, s.Height, s.X, s.Y, s.Dx, s.Dy, l.Text);
    return true;
  };
  for (const LabelSpot& s : l.Spots) {
    const TextCover cover = CoverOf(canvas, ps, l, s);
    if (Free(canvas, ps, room, l, s, cover)) return write(s);
    if (!l.MoveInside) continue;
    double dx = 0, dy = 0;
    MoveInside(room.Frame(), cover.Box, dx, dy);
    if (dx == 0 && dy == 0) continue;
    LabelSpot moved = s;
    moved.X += WholeOutward(dx), moved.Y += WholeOutward(dy);
    const TextCover in = CoverOf(canvas, ps, l, moved);
    if (Free(canvas, ps, room, l, moved, in)) return write(moved);
  }
  // On a ground, at the first level place that allows it. (Not in a display
  // list: the page's ink is not known there.)
  if (ps.RecordPlotCommands) return false;
  // (A label of a line keeps to its line.)
  if (l.DataLine > 0) return false;
  for (LabelSpot s : l.Spots) {
    if (s.Dx != 0 || s.Dy != 0) continue;
    TextCover cover = CoverOf(canvas, ps, l, s);
    if (l.MoveInside) {
      double dx = 0, dy = 0;
      MoveInside(room.Frame(), cover.Box, dx, dy);
      if (dx != 0 || dy != 0) {
        s.X += WholeOutward(dx), s.Y += WholeOutward(dy);
        cover = CoverOf(canvas, ps, l, s);
      }
    }
    if (!room.ClearOnGround(cover, 0)) continue;
    DrawGround(canvas, cover.Box, l.Page);
    return write(s);
  }
  return false;
}

}  // namespace

void AddBesideSpots(PictureLabel& label, std::span<const TRealPoint> points, int first, double height, double gap) {
  const int pieces = static_cast<int>(points.size()) - 1;
  if (pieces < 1) return;
  first = std::clamp(first, 0, pieces - 1);
  for (int step = 0; step < 2 * pieces; ++step) {
    // first, first + 1, first - 1, first + 2, ...
    const int k = first + (step % 2 == 0 ? step / 2 : -(step + 1) / 2);
    if (k < 0 || k >= pieces) continue;
    const TRealPoint a = points[static_cast<std::size_t>(k)], b = points[static_cast<std::size_t>(k) + 1];
    double dx = b.x - a.x, dy = a.y - b.y;  // y upwards
    const double length = std::hypot(dx, dy);
    if (!(length >= 1)) continue;
    if (dx < 0) dx = -dx, dy = -dy;
    const double mx = (a.x + b.x) / 2, my = (a.y + b.y) / 2;
    // Down the glyphs of a text along (dx, dy): (dy, dx) on the page.
    for (const double side : {-gap, gap})
      label.Spots.push_back({side < 0 ? 14 : 16, height, mx + side * dy / length, my + side * dx / length, dx, dy});
  }
}

void DrawGround(DrawingSurface& canvas, const TextBox& box, TColor colour) {
  const InkLines edge(canvas, LineInk::Grid);
  const TColor pen = canvas.PenColor(), brush = canvas.BrushColor();
  const int width = canvas.PenWidth();
  const BrushStyle style = canvas.CurrentBrushStyle();
  canvas.SetPenColor(colour);
  canvas.SetPenWidth(1);
  canvas.SetBrushColor(colour);
  canvas.SetBrushStyle(BrushStyle::Solid);
  canvas.Rectangle(static_cast<int>(std::floor(box.Left)) - 1, static_cast<int>(std::floor(box.Top)) - 1,
                   static_cast<int>(std::ceil(box.Right)) + 1, static_cast<int>(std::ceil(box.Bottom)) + 1);
  canvas.SetPenColor(pen);
  canvas.SetPenWidth(width);
  canvas.SetBrushColor(brush);
  canvas.SetBrushStyle(style);
}

TextCover InkOfText(DrawingSurface& canvas, const TPlotState& ps, const TLogFont& font, const TextCover& cover,
                    double height, const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return cover;
  const std::size_t back = text.size() - 1 - text.find_last_not_of(' ');
  if (first == 0 && back == 0) return cover;
  const TextCover blank = MarkedTextCover(canvas, ps, font, 11, height, 0, 0, 0, 0, " ");
  const double w = blank.Along.Right - blank.Along.Left;
  return cover.Narrowed(static_cast<double>(first) * w, static_cast<double>(back) * w);
}

bool PlaceLabel(DrawingSurface& canvas, TPlotState& ps, PictureLabel label) {
  if (label.Spots.empty() || label.Text.empty()) return false;
  if (!ps.PendingLabels) return WriteAtFirstFree(canvas, ps, label);
  // Judged when the picture is drawn.
  WriteWithThePictureLabels(
      ps, [&canvas, label = std::move(label)](TPlotState& page) { WriteAtFirstFree(canvas, page, label); });
  return true;
}

void WriteWithThePictureLabels(TPlotState& ps, std::function<void(TPlotState&)> write) {
  const TPlotScale scale = ps;
  const std::int32_t small = ps.FontHeightSmall, smallest = ps.FontHeightSmallest;
  ps.PendingLabels->push_back([scale, small, smallest, write = std::move(write)](TPlotState& page) {
    const TPlotScale now = page;
    const std::int32_t nowSmall = page.FontHeightSmall, nowSmallest = page.FontHeightSmallest;
    static_cast<TPlotScale&>(page) = scale;
    page.FontHeightSmall = small, page.FontHeightSmallest = smallest;
    write(page);
    static_cast<TPlotScale&>(page) = now;
    page.FontHeightSmall = nowSmall, page.FontHeightSmallest = nowSmallest;
  });
}

namespace {

// A label of the kind and value the open ink scopes say.
PictureLabel ScopedLabel(const DrawingSurface& canvas, const TLogFont& font, std::string_view text) {
  PictureLabel l;
  l.Font = font;
  l.Text.assign(text);
  if (const InkLog* log = canvas.Ink()) l.Kind = log->TextKind(), l.Value = log->LabelValue();
  return l;
}

}  // namespace

bool WriteLabelClear(DrawingSurface& canvas, TPlotState& ps, const TLogFont& logFont, int code, double height,
                     double x, double y, double dx, double dy, std::string_view text) {
  PictureLabel l = ScopedLabel(canvas, logFont, text);
  l.Spots.push_back({code, height, x, y, dx, dy});
  return PlaceLabel(canvas, ps, std::move(l));
}

bool WriteLabelInside(DrawingSurface& canvas, TPlotState& ps, const TLogFont& logFont, int code, double height,
                      double x, double y, double dx, double dy, std::string_view text) {
  PictureLabel l = ScopedLabel(canvas, logFont, text);
  l.MoveInside = true;
  l.Spots.push_back({code, height, x, y, dx, dy});
  return PlaceLabel(canvas, ps, std::move(l));
}

bool WritePointLabel(DrawingSurface& canvas, TPlotState& ps, const TLogFont& logFont, double height, double x,
                     double y, double shift, std::string_view text) {
  PictureLabel l = ScopedLabel(canvas, logFont, text);
  l.MoveInside = true;
  const double smallest = std::min(height, static_cast<double>(ps.FontHeightSmallest));
  for (double h = height; h >= smallest; h -= 1) {
    l.Spots.push_back({12, h, x + shift, y, 0, 0});
    l.Spots.push_back({18, h, x - shift, y, 0, 0});
  }
  return PlaceLabel(canvas, ps, std::move(l));
}

}  // namespace cambrel
