#pragma once
// What the axis-text dialog does, without its window: the memo it shows, its
// buttons and the axis-text file. The dialog edits the texts as ten numbered
// lines; the texts themselves change on OK (and at once on Reset).

#include <string>
#include <vector>

#include "model/AxisTexts.h"
#include "model/MapModel.h"
#include "model/Prompts.h"

namespace cambrel {

struct AxisTextDialogState {
  std::vector<std::string> Memo;
  TAxisTexts TextsOnOpening;  // what Cancel returns to
};

// The dialog opens: the memo shows the texts in use.
void ActivateAxisTextDialog(AxisTextDialogState& state, const TAxisTexts& texts);

// OK, Close and Exit: the memo becomes the texts, and the user's choice that
// stands for the defaults from now on (TAxisTexts::ChosenLines).
void AcceptAxisTextDialog(const AxisTextDialogState& state, TAxisTexts& texts, const MapModel& m);

// Cancel (and the close box): the texts in use when the dialog opened come
// back, whatever was edited, reset or read since. The name of the last file
// read or written stays.
void CancelAxisTextDialog(const AxisTextDialogState& state, TAxisTexts& texts);

// Reset: the texts become the defaults, the user's choice is dropped, and the
// memo shows them.
void ResetAxisTextDialog(AxisTextDialogState& state, TAxisTexts& texts, const MapModel& m);

// Read from file: a file box; the memo is replaced by the file's lines (the
// texts change only on OK). The chosen file becomes AxisTextFileName, even
// when it cannot be read. False when cancelled or failed.
bool ReadAxisTextFile(AxisTextDialogState& state, TAxisTexts& texts, Prompter& prompter);

// Write to file: a file box; the memo lines are saved to the chosen file,
// which becomes AxisTextFileName (even when the save fails) and, once saved,
// LastFileName. False when cancelled or failed.
bool WriteAxisTextFile(const AxisTextDialogState& state, TAxisTexts& texts, MapModel& m, Prompter& prompter);

// The file box of both: "XY Axistext|*.XYA|All Files|*.*", preset to the last
// axis-text file with the extension ".XYA".
FileBoxRequest AxisTextFileBox(const TAxisTexts& texts);

}  // namespace cambrel
