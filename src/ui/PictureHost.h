#pragma once
// What a picture's mouse needs of the window it lies in: a release runs as one
// of the window's steps (what the user typed read in, the command, what is due
// drawn anew, the state copied onto the widgets), and after a press or a move
// the window's state is copied onto its widgets (a readout, a cursor, a panel).

#include <functional>

namespace cambrel {

class PictureHost {
 public:
  virtual ~PictureHost() = default;
  virtual void RunPictureStep(const std::function<void()>& step) = 0;
  virtual void SyncPictureState() = 0;
};

}  // namespace cambrel
