/*
 * Moves axis texts between the dialog's memo lines and the model for its buttons and file boxes.
 * Opening comes first, as it fills the memo and takes the copy that Cancel restores. Reading a
 * file touches only the memo and the remembered file name; accepting then parses the memo into the
 * texts.
 */
#include "drawing/core/EditTextOnAxesLogic.h"

#include "model/AxisTextMemo.h"
#include "model/TextFile.h"

namespace cambrel {

namespace {

// A dot counts only in the last part of the path: "axis.txt" gives "axis.XYA", while
// "maps.v2/axis" has its dot before the slash and becomes "maps.v2/axis.XYA".
std::string WithExtension(const std::string& path, const std::string& extension) {
  const std::size_t name = path.find_last_of("/\\");
  const std::size_t dot = path.find_last_of('.');
  if (dot == std::string::npos || (name != std::string::npos && dot < name)) return path + extension;
  return path.substr(0, dot) + extension;
}

}  // namespace

void ActivateAxisTextDialog(AxisTextDialogState& state, const TAxisTexts& texts) {
  state.TextsOnOpening = texts;
  state.Memo = FillAxisTextMemo(texts);
}

void AcceptAxisTextDialog(const AxisTextDialogState& state, TAxisTexts& texts, const MapModel& m) {
  ParseAxisTextMemo(state.Memo, texts, m);
  texts.ChosenLines = state.Memo;
}

void CancelAxisTextDialog(const AxisTextDialogState& state, TAxisTexts& texts) {
  // Moved out first, because the next line overwrites the whole struct.
  std::string fileName = std::move(texts.AxisTextFileName);
  texts = state.TextsOnOpening;
  texts.AxisTextFileName = std::move(fileName);
}

void ResetAxisTextDialog(AxisTextDialogState& state, TAxisTexts& texts, const MapModel& m) {
  // Dropped before the defaults are set, since the chosen lines would stand for them. The copy
  // taken on opening is untouched, so Cancel can still undo a reset.
  texts.ChosenLines.clear();
  SetDefaultAxisTexts(texts, m);
  state.Memo = FillAxisTextMemo(texts);
}

FileBoxRequest AxisTextFileBox(const TAxisTexts& texts) {
  FileBoxRequest request;
  request.Filter = "XY Axistext|*.XYA|All Files|*.*";
  request.DefaultExtension = "XYA";
  if (!texts.AxisTextFileName.empty()) request.FileName = WithExtension(texts.AxisTextFileName, ".XYA");
  return request;
}

bool ReadAxisTextFile(AxisTextDialogState& state, TAxisTexts& texts, Prompter& prompter) {
  std::string path;
  if (!prompter.OpenFileName(AxisTextFileBox(texts), path)) return false;
  texts.AxisTextFileName = path;
  // Read into a local list, so that a failed read leaves the memo as it was.
  std::vector<std::string> lines;
  if (!ReadTextLines(path, lines)) {
    prompter.Message("Cannot open file \"" + path + "\".", MessageKind::Error);
    return false;
  }
  state.Memo = std::move(lines);
  return true;
}

bool WriteAxisTextFile(const AxisTextDialogState& state, TAxisTexts& texts, MapModel& m, Prompter& prompter) {
  std::string path;
  if (!prompter.SaveFileName(AxisTextFileBox(texts), path)) return false;
  texts.AxisTextFileName = path;
  if (!WriteTextLines(path, state.Memo)) {
    prompter.Message("Cannot create file \"" + path + "\".", MessageKind::Error);
    return false;
  }
  m.LastFileName = path;
  return true;
}

}  // namespace cambrel
