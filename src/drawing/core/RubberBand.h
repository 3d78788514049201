#pragma once
// The rubber band that zooms a picture: begun at a press, shown while the
// mouse moves (a rectangle drawn twice in the not-XOR pen mode is gone
// again, so each move erases the last one), and released into the world
// ranges of its corners in the scaling of the picture under it. The band
// decides whether a release was a click; what a click or a release with
// another button than the left one does is the window's.

#include "drawing/core/DrawingSurface.h"
#include "drawing/core/PlotState.h"
#include "model/MapTypes.h"

namespace cambrel {

// Zoom factors of an editing picture below this show the ranges of the last
// rubber band instead of ranges of their own.
inline constexpr double RubberBandZoom = 0.69999;

// When a release lies so near the press that it counts as a click.
struct BandClickRule {
  int Pixels = 20;
  // False: a click stays within Pixels both ways, so a band 21 pixels wide
  // and 2 high zooms onto a flat window. True: a click stays within Pixels
  // either way, so a band zooms only when it is longer both ways.
  bool EitherWay = false;
  bool IsClick(TPoint from, TPoint to) const;
};
inline constexpr BandClickRule ClickWithinBothWays{20, false};
inline constexpr BandClickRule ClickWithinEitherWay{20, true};

struct BandRelease {
  enum class Kind { OtherButton, Click, Zoom };
  Kind Result = Kind::Click;
  // For a zoom: the corners' world values, each pair in ascending order.
  PlotRange Ranges;
};

class RubberBand {
 public:
  // color and width: the pen of the rectangle.
  explicit RubberBand(BandClickRule rule, TColor color = 0, int width = 1);

  void Begin(TPoint at);
  bool Active() const { return active_; }
  // A move: the last rectangle erased and the one to `at` drawn, in the
  // not-XOR mode (the pen mode is copy again afterwards). Nothing while no
  // band is drawn.
  void Drag(DrawingSurface& canvas, TPoint at);
  // The release ends the band. `scale` converts the corners; a release
  // without a band is a click.
  BandRelease Release(const TPlotScale& scale, TPoint at, bool leftButton);
  // Ends the band without a release.
  void Cancel() { active_ = false; }

  TPoint Origin() const { return origin_; }
  TPoint MovePt() const { return movePt_; }

 private:
  BandClickRule rule_;
  TColor color_;
  int width_;
  bool active_ = false;
  TPoint origin_{}, movePt_{};
};

}  // namespace cambrel
