#pragma once
// One label engine per picture. The window kit and the drawing tools open it
// around each picture they draw (PictureLabelScope); every label the picture
// owes is handed to it with the line it names and its places (PlaceLabel).
// When the picture is drawn the engine places all of them together, over
// everything the picture drew: the labels with the fewest free places first,
// each at the first of its places that the rule of a readable picture
// (ReadablePicture.h) finds free, every place judged once against the ink
// near it (a spatial index of the page). A label with no free place takes a
// level place on a ground where that is allowed, else the nearest free place
// with a thin leader to its line's end; one that finds no room at all, in a
// picture smaller than the windows show, is left out and noted with its
// reason in the ink log.
//
// The plot state a label is handed over with must live until the scope
// ends: the label is written with it then.

#include <functional>
#include <memory>
#include <vector>

#include "drawing/core/PictureLabels.h"

namespace cambrel {

class LabelEngine {
 public:
  explicit LabelEngine(DrawingSurface& surface);
  ~LabelEngine();
  LabelEngine(const LabelEngine&) = delete;
  LabelEngine& operator=(const LabelEngine&) = delete;

  // Keeps the label to be placed with the others.
  void Submit(TPlotState& ps, LabelToPlace label);
  // Runs `done` after the labels are written.
  void AfterPlacing(std::function<void()> done);
  // No label is kept yet.
  bool Empty() const { return entries_.empty(); }
  // Places and writes every label kept, then runs what waits for them.
  void Place();
  // Places and writes the labels handed over with the plot state that
  // `pending` belongs to, which ends.
  void PlaceEnding(const PendingLabels& pending);

  struct Entry;

 private:
  void PlaceEntries(std::vector<Entry> entries);

  DrawingSurface& surface_;
  std::vector<Entry> entries_;
  std::vector<std::function<void()>> after_;
};

// While it lives, the labels handed over on the surface wait in one engine
// and are placed when it ends. Scopes nest: each places the labels handed
// over while it is the innermost (a drawing that keeps a plot state of its
// own opens one around it).
class PictureLabelScope {
 public:
  explicit PictureLabelScope(DrawingSurface& surface);
  ~PictureLabelScope();
  PictureLabelScope(const PictureLabelScope&) = delete;
  PictureLabelScope& operator=(const PictureLabelScope&) = delete;

 private:
  DrawingSurface& surface_;
  std::unique_ptr<LabelEngine> engine_;
  LabelEngine* outer_;
};

}  // namespace cambrel
