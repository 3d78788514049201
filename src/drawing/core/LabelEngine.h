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
//
// A screen picture drawn again (after each step the user takes) keeps its
// labels still: each stands where it stood the time before while the rule
// still finds that place clear and at its line, and only the others are
// placed afresh (LabelMemory).

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "drawing/core/PictureLabels.h"

namespace cambrel {

// Where a picture's labels stood when it was last drawn: kept by a screen
// picture from one drawing to the next. A drawing that recalls it (the
// picture drawn again at the same size, after a step of the user's) takes
// each label's place again where the rule of a readable picture still
// allows it there, unless a place at its line's end has come free: the
// labels that a step leaves readable do not jump about, and the step costs
// little more than its drawing. Where that leaves out an owed label drawn
// the time before, the drawing lays them all out afresh. A drawing that
// does not recall it (the first, one at another size, a file's or a
// print's) lays them out afresh; either way it keeps its own places for
// the next.
class LabelMemory {
 public:
  LabelMemory();
  ~LabelMemory();
  LabelMemory(const LabelMemory&) = delete;
  LabelMemory& operator=(const LabelMemory&) = delete;

  // Whether the next drawing takes the places of this one again.
  void Recall(bool on) { recall_ = on; }

  struct Kept;

 private:
  friend class LabelEngine;
  bool recall_ = false;
  std::vector<Kept> kept_;
};

class LabelEngine {
 public:
  // `memory`, if any, is recalled where it says so and keeps this
  // picture's places.
  explicit LabelEngine(DrawingSurface& surface, LabelMemory* memory = nullptr);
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
  LabelMemory* memory_;
  // The places of the drawing before, to be taken again, by the name of
  // their label; and how many labels of each name this drawing has handed
  // over so far (those of one text on one line are told apart by their
  // turn).
  std::vector<LabelMemory::Kept> recalled_;
  std::unordered_map<std::string, std::size_t> recalledByName_;
  std::unordered_map<std::string, int> turns_;
};

// While it lives, the labels handed over on the surface wait in one engine
// and are placed when it ends. Scopes nest: each places the labels handed
// over while it is the innermost (a drawing that keeps a plot state of its
// own opens one around it).
class PictureLabelScope {
 public:
  explicit PictureLabelScope(DrawingSurface& surface, LabelMemory* memory = nullptr);
  ~PictureLabelScope();
  PictureLabelScope(const PictureLabelScope&) = delete;
  PictureLabelScope& operator=(const PictureLabelScope&) = delete;

 private:
  DrawingSurface& surface_;
  std::unique_ptr<LabelEngine> engine_;
  LabelEngine* outer_;
};

}  // namespace cambrel
