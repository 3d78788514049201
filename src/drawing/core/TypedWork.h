#pragma once
// Text the user typed into a window and has not saved yet (a file being
// edited, coefficients or formulas typed but not applied) is not lost
// without a question: "Save changes?", with Yes, No and Cancel. A window
// that holds such text names it to the work-window kit, which asks before the
// window is left by any of its ways out; a command that would replace the
// text (a new file, another file opened) asks the same. Plain C++.

#include <functional>

namespace cambrel {

class Prompter;

inline constexpr const char* SaveChangesQuestion = "Save changes?";

struct TypedWork {
  // Whether typed text is there that is not saved.
  std::function<bool()> Unsaved;
  // Saves it: false when that failed (a file box cancelled, a value
  // refused), and the text stays.
  std::function<bool()> Save;
  // Drops it, where the window keeps it otherwise.
  std::function<void()> Drop;
};

// Asked before the typed text would be lost: true when it may go now (none
// unsaved, saved with Yes, dropped with No); false after Cancel or a save
// that failed, and the text stays.
bool MayLoseTypedWork(const TypedWork& work, Prompter& prompts);

}  // namespace cambrel
