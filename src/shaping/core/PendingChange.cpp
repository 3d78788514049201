/*
 * Settles a previewed change by a Yes/No question, redrawing before it and again only after a Yes.
 */
#include "shaping/core/PendingChange.h"

namespace cambrel {

void OfferPendingChange(PendingChange& change, Prompter& prompts, WindowPictures& pictures) {
  if (!change.Pending()) return;
  pictures.DrawNow();
  if (prompts.Ask(change.Question(), Buttons::YesNo) == Answer::Yes) {
    change.Apply();
    pictures.DrawNow();
  } else {
    change.Drop();
  }
}

}  // namespace cambrel
