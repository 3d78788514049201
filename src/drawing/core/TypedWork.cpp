/*
 * Asks only when the Unsaved hook is set and reports true; a missing Save counts as saved, a
 * missing Drop as nothing to do.
 */
#include "drawing/core/TypedWork.h"

#include "model/Prompts.h"

namespace cambrel {

bool MayLoseTypedWork(const TypedWork& work, Prompter& prompts) {
  if (!work.Unsaved || !work.Unsaved()) return true;
  switch (prompts.Ask(SaveChangesQuestion, Buttons::YesNoCancel)) {
    case Answer::Yes: return !work.Save || work.Save();
    case Answer::No:
      if (work.Drop) work.Drop();
      return true;
    default: return false;
  }
}

}  // namespace cambrel
