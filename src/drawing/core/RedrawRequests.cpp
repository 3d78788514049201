/*
 * Keeps a set of picture numbers beside an all-pictures flag that outweighs it; DrawNow itself
 * removes no marks, which last until Take or Clear.
 */
#include "drawing/core/RedrawRequests.h"

namespace cambrel {

void RedrawRequests::Request(int picture) { due_.insert(picture); }

void RedrawRequests::RequestAll() { all_ = true; }

bool RedrawRequests::Due(int picture) const { return all_ || due_.count(picture) != 0; }

bool RedrawRequests::AnyDue() const { return all_ || !due_.empty(); }

std::set<int> RedrawRequests::Take() {
  std::set<int> due;
  due.swap(due_);
  // Take also resets the flag, so ask AllDue first: afterwards an empty set could mean all or
  // none.
  if (all_) due.clear();
  all_ = false;
  return due;
}

void RedrawRequests::Clear() {
  due_.clear();
  all_ = false;
}

void RedrawRequests::DrawNow() {
  if (DrawHook && AnyDue()) DrawHook();
}

}  // namespace cambrel
