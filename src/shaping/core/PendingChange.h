#pragma once
// A change a window previews on its current line before the user applies it
// (the speed shift of the mass-flow window, the peak-efficiency shift, the
// apex shift of the core-stream window). Before the line changes or the
// window is left, a pending change is offered with a Yes/No question: Yes
// applies it, No drops it.

#include <string>

#include "drawing/core/WindowPictures.h"
#include "model/Prompts.h"

namespace cambrel {

class PendingChange {
 public:
  virtual ~PendingChange() = default;
  // A change is previewed and not yet applied.
  virtual bool Pending() const = 0;
  // "Apply the speed change ?"
  virtual std::string Question() const = 0;
  // Commits the change as its own Apply command does, marking what it
  // changed due.
  virtual void Apply() = 0;
  // The preview is given up: the line stays as it was.
  virtual void Drop() = 0;
};

// Asks about a pending change and applies or drops it; nothing when none is
// pending. The question is asked over the pictures as they stand, and an
// applied change is shown at once: the window may go on to another line or
// another window before it draws again.
void OfferPendingChange(PendingChange& change, Prompter& prompts, WindowPictures& pictures);

}  // namespace cambrel
