#pragma once
// The pictures of a window, one record each, kept by the window's logic (no
// Qt). Pictures are numbered as the window numbers them, first..last; any
// other number is a range error (std::out_of_range). For each picture:
//
// - its ranges and scaling: the drawing state holds one current scaling,
//   which every picture overwrites, so each picture keeps the scaling of its
//   last drawing, for the mouse over it and for its next drawing, and with it
//   whether that drawing chooses its ranges itself or shows the ranges a
//   rubber band or the scale dialog asked for;
// - the tool its mouse goes to (a PictureTool): one for good, or the one the
//   window's mode chooses; a tool switched out is told so and ends its
//   gesture, the one switched in is told so too;
// - whether it is due: a command marks what it changed ("this picture is
//   due", or every picture), the window draws what is due once the command
//   has run, the same way in every window, and the logic's tests ask what a
//   command marked. A few commands must show a picture before they go on (a
//   question about a pending change asked over the line it changes): they
//   call DrawNow, which draws what is due at once through the hook the
//   window set.
//
// A picture is drawn by a painter that sees the window's logic as const (it
// reads the map and never writes it); what the drawing writes is the
// picture's own record of it, its scaling and whether it used up its
// automatic ranges, which PrepareDrawing and Store keep through a const
// WindowPictures.

#include <functional>
#include <set>
#include <vector>

#include "drawing/core/PictureTool.h"
#include "drawing/core/PlotState.h"
#include "drawing/core/RubberBand.h"

namespace cambrel {

// How long automatic ranges last once a picture is reset.
enum class AutomaticRanges {
  ForOneDrawing,   // the next drawing chooses them; later drawings keep what it drew
  UntilRequested,  // every drawing chooses them until ranges are requested
};

class WindowPictures {
 public:
  WindowPictures(int first, int last, AutomaticRanges automatic = AutomaticRanges::ForOneDrawing);
  WindowPictures(const WindowPictures&) = delete;
  WindowPictures& operator=(const WindowPictures&) = delete;

  int First() const { return first_; }
  int Last() const { return first_ + static_cast<int>(pictures_.size()) - 1; }

  // --- Ranges and scaling.
  // The scaling and the ranges of the picture's last drawing (or the ranges
  // it was asked for since).
  const PictureScaleSlot& Slot(int n) const;
  // After a drawing: the plot state's scaling and ranges become the picture's.
  void Store(int n, const TPlotScale& ps) const;
  // The same for a picture that hands back the scaling it drew with.
  void Store(int n, const PictureScaleSlot& drawn) const;
  // The same for a picture that keeps the ranges it drew: they are the
  // ranges it shows from now on, as if requested.
  void Store(int n, const TPlotScale& ps, const PlotRange& drawn) const;
  // Before a mouse position over the picture is converted, or before it is
  // drawn again as it was: its scaling and ranges into the plot state.
  void Restore(int n, TPlotScale& ps) const;
  // Whether the next drawing chooses its own ranges.
  bool Automatic(int n) const;
  // The picture's next drawing chooses its ranges; the requested ranges are 0.
  void Reset(int n);
  void ResetAll();
  // The picture shows these ranges from its next drawing on (all 0 still
  // scales automatically).
  void Request(int n, const PlotRange& ranges);
  PlotRange Requested(int n) const;
  // How long the picture's automatic ranges last, where it differs from the
  // other pictures of the window.
  void SetAutomaticRanges(int n, AutomaticRanges automatic);
  // The release of a rubber band over the picture, converted in its scaling:
  // a zoom requests the band's ranges, a release with another button returns
  // it to automatic ranges, a click leaves them as they are. What the release
  // was, for what the window does besides.
  BandRelease::Kind ApplyBand(int n, RubberBand& band, TPoint at, bool leftButton);
  // Before the picture is drawn: automatic ranges (0) into the plot state,
  // which ends them when they last for one drawing; otherwise its slot is
  // restored, with the ranges it shows.
  void PrepareDrawing(int n, TPlotScale& ps) const;

  // --- The tool.
  // The picture's mouse goes to `tool` for good, or to the tool `current`
  // chooses (the window's mode) at every step.
  void UseTool(int n, PictureTool& tool);
  void UseTool(int n, std::function<PictureTool&()> current);
  // The tool the picture's mouse goes to now; null for a picture that takes
  // no mouse.
  PictureTool* Tool(int n) const;
  // After a step: a tool switched out since the last switch is deactivated
  // (it ends its band or drag), the one switched in activated. The pictures
  // whose tool changed.
  std::vector<int> SwitchTools();

  // --- Due.
  void MarkDue(int n);
  void MarkAllDue();
  bool Due(int n) const;
  bool AnyDue() const;
  bool AllDue() const { return all_; }
  // The pictures due, in ascending order (empty with AllDue: every picture
  // the window shows), and nothing due any more.
  std::set<int> TakeDue();
  void ClearDue();
  // The window's drawing of what is due, set once; without it DrawNow only
  // leaves the marks for the end of the command.
  std::function<void()> DrawHook;
  void DrawNow();

 private:
  struct Picture {
    // The picture's record of its drawing, which the drawing itself writes.
    mutable PictureScaleSlot Slot;
    mutable bool Automatic = true;
    AutomaticRanges Lasting = AutomaticRanges::ForOneDrawing;
    bool Due = false;
    PictureTool* Fixed = nullptr;
    std::function<PictureTool&()> Current;
    PictureTool* Active = nullptr;  // as the last switch left it
  };
  Picture& At(int n);
  const Picture& At(int n) const;

  int first_;
  std::vector<Picture> pictures_;
  bool all_ = false;
};

}  // namespace cambrel
