#pragma once
// Which pictures of a window a command left due for drawing anew. A window's
// logic marks what its command changed ("this box is due", or every picture);
// the window draws what is due once the command has run, the same way in
// every window, and the logic's tests ask what a command marked. Pictures are
// numbered as the window numbers them (its picture boxes, or its pages where a
// page is drawn as a whole).
//
// A few commands must show a picture before they go on (a question about a
// pending change asked over the line it changes): they call DrawNow, which
// draws what is due at once through the hook the window set.

#include <functional>
#include <set>

namespace cambrel {

class RedrawRequests {
 public:
  // Picture `picture` is due.
  void Request(int picture);
  // Every picture of the window is due.
  void RequestAll();
  bool Due(int picture) const;
  bool AnyDue() const;
  bool AllDue() const { return all_; }
  // The pictures due, in ascending order (empty with AllDue: the window's
  // own list applies), and nothing due any more.
  std::set<int> Take();
  void Clear();

  // The window's drawing of what is due, set once; without it DrawNow only
  // leaves the requests for the end of the command.
  std::function<void()> DrawHook;
  void DrawNow();

 private:
  std::set<int> due_;
  bool all_ = false;
};

}  // namespace cambrel
