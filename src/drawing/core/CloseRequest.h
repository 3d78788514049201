#pragma once
// A command's request that its window close once the command has run, and how
// the window is left: the one way a window's logic asks to be closed. The work
// window closes on it after the step that made it (ClosesOnRequest).

namespace cambrel {

struct CloseRequest {
  bool Requested = false;
  bool Accepted = true;  // left as with OK; false: as with Cancel

  void Request(bool accepted = true) {
    Requested = true;
    Accepted = accepted;
  }
};

}  // namespace cambrel
