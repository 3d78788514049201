#include "shaping/core/PendingChange.h"

namespace cambrel {

void OfferPendingChange(PendingChange& change, Prompter& prompts, RedrawRequests& redraw) {
  if (!change.Pending()) return;
  redraw.DrawNow();
  if (prompts.Ask(change.Question(), Buttons::YesNo) == Answer::Yes) {
    change.Apply();
    redraw.DrawNow();
  } else {
    change.Drop();
  }
}

}  // namespace cambrel
