#include "shaping/core/PendingChange.h"

namespace cambrel {

void OfferPendingChange(PendingChange& change, Prompter& prompts, const PageDrawer& drawPage) {
  if (!change.Pending()) return;
  if (prompts.Ask(change.Question(), Buttons::YesNo) == Answer::Yes)
    change.Apply(drawPage);
  else
    change.Drop();
}

}  // namespace cambrel
