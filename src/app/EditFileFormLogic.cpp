/*
 * Carries out the editor's commands without a window: the text goes through an EditBuffer,
 * questions and messages through the Prompter, and the failed file with its line number comes from
 * the model. Files are lists of Windows-1252 lines and the buffer is one UTF-16 text, so loading
 * passes LinesToText and saving passes TextToLines. currentFile_ and nameAsked_ together decide
 * whether the next save asks for a name. Find and Replace start the shared search_, which FindNext
 * continues.
 */
#include "app/EditFileFormLogic.h"

#include <cerrno>
#include <system_error>

#include "model/MapModel.h"
#include "model/Prompts.h"
#include "model/TextCodec.h"
#include "model/TextFile.h"

namespace cambrel {

namespace {

// The folder of a file name with its separator: the save box starts there.
std::string FolderOf(const std::string& path) {
  // Either separator counts: "C:\maps\a.mea" gives "C:\maps\" and a bare "a.mea" gives an empty
  // string.
  const std::size_t sep = path.find_last_of("\\/");
  return sep == std::string::npos ? std::string() : path.substr(0, sep + 1);
}

std::string SystemErrorText(int error) {
  // A failure that left errno at 0 is shown as an input/output error; the text for 0 would read
  // like success.
  return std::generic_category().message(error != 0 ? error : EIO);
}

bool LoadTextFile(const std::string& path, std::vector<std::string>& lines, std::string& error) {
  if (ReadTextLines(path, lines)) return true;
  // Taken right after the failed read, before another library call can change errno.
  error = SystemErrorText(errno);
  return false;
}

}  // namespace

std::vector<std::string> TextToLines(const std::u16string& text) { return SplitLines(Utf16ToCp1252(text)); }

std::u16string LinesToText(const std::vector<std::string>& lines) {
  std::u16string text;
  // Breaks stand between lines, not after the last: "a" and "b" give "a\nb". No lines and one
  // empty line both give an empty text.
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += u'\n';
    text += Cp1252ToUtf16(lines[i]);
  }
  return text;
}

bool RemoveErrorMarkers(std::vector<std::string>& lines) {
  bool changed = false;
  for (std::string& line : lines)
    if (line.find(ErrorMarker) != std::string::npos && line.size() >= ErrorMarkerLength) {
      // Cuts from the end of the line: "1 2 3" with the marker has 42 characters and keeps its
      // first 5.
      line.erase(line.size() - ErrorMarkerLength);
      changed = true;
    }
  return changed;
}

std::string NotFoundMessage(const std::u16string& findText) {
  return '"' + Utf16ToCp1252(findText) + "\" not found";
}

// Only a to z are folded, one character for one, so a position in the folded copy is also the
// position in the buffer. Accented letters are compared with their case even when case is ignored.
std::u16string TextSearch::Folded(std::u16string text) const {
  if (!matchCase_)
    for (char16_t& c : text)
      if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
  return text;
}

void TextSearch::Start(const std::u16string& text, const std::u16string& target, bool matchCase) {
  // Set before the two calls of Folded, which read it; text and target have to be folded alike.
  matchCase_ = matchCase;
  fStr_ = Folded(text);
  fTarget_ = Folded(target);
  fPtr_ = 0;
}

// Jumps to each occurrence of the target's first character and compares the whole target there.
// The next search starts one character after the match, so "aa" in "aaa" is found at 0 and again
// at 1. After a miss fPtr_ stands at the end of the text, and further calls fail until a new
// search starts.
bool TextSearch::FindNextMatch(EditBuffer& buffer) {
  if (!fPtr_ || fTarget_.empty()) return false;
  for (std::size_t p = *fPtr_; p < fStr_.size(); ++p) {
    p = fStr_.find(fTarget_[0], p);
    if (p == std::u16string::npos) break;
    if (fStr_.compare(p, fTarget_.size(), fTarget_) == 0) {
      buffer.Select(p, fTarget_.size());
      rPtr_ = p;
      fPtr_ = p + 1;
      return true;
    }
  }
  fPtr_ = fStr_.size();
  return false;
}

int TextSearch::Replace(EditBuffer& buffer, const SearchRequest& request, bool all) {
  Start(buffer.Text(), request.findText, request.matchCase);
  rStr_ = request.replaceText;
  int replaced = 0;
  while (FindNextMatch(buffer)) {
    buffer.ReplaceSelection(rStr_);
    ++replaced;
    // A replacement that holds the search text is not searched again.
    fStr_ = Folded(buffer.Text());
    // Goes on behind the inserted text, in the text just read back: replacing "a" by "aa" in "aba"
    // matches at 0, continues at 2, matches at 3 and ends with "aabaa" and 2 replaced. Without
    // this step it would find its own replacements endlessly.
    fPtr_ = rPtr_ + rStr_.size();
    if (!all) break;
  }
  return replaced;
}

EditFileFormLogic::EditFileFormLogic(MapModel& model, Prompter& prompts) : model_(model), prompts_(prompts) {}

void EditFileFormLogic::Opening(EditBuffer& buffer) {
  buffer.SetText({});
  // An empty text is no file's: Save asks for a name rather than emptying the
  // file shown last.
  nameAsked_ = model_->ErrorFileLines.empty();
  if (nameAsked_) {
    buffer.SetModified(false);
    return;
  }
  currentFile_ = model_->LastFileName;
  // A copy, so the marker added below does not get into the model's lines.
  std::vector<std::string> lines = model_->ErrorFileLines.Strings();
  const std::int32_t faulty = model_->LastErrorCode;
  // LastErrorCode counts lines from 1, so 3 marks lines[2]. Zero, a negative code or a number past
  // the last line marks nothing.
  if (faulty >= 1 && static_cast<std::size_t>(faulty) <= lines.size()) lines[faulty - 1] += ErrorMarker;
  buffer.SetText(LinesToText(lines));
  // The marker is not typed text, so closing the window straight away asks nothing.
  buffer.SetModified(false);
}

void EditFileFormLogic::New(EditBuffer& buffer) {
  if (!MayLoseTypedWork(Typed(buffer), prompts_)) return;
  buffer.SetText({});
  buffer.SetModified(false);
}

void EditFileFormLogic::Open(EditBuffer& buffer) {
  if (!MayLoseTypedWork(Typed(buffer), prompts_)) return;
  FileBoxRequest request;
  request.Title = "Open";
  request.Filter = EditFileFilter;
  request.FileName = currentFile_ == UntitledFile ? std::string() : currentFile_;
  std::string fileName;
  // Cancelled here, or failing to load below, the editor keeps its text and its file: both are
  // replaced only once the lines have been read.
  if (!prompts_.OpenFileName(request, fileName)) return;
  std::vector<std::string> lines;
  std::string error;
  if (!LoadTextFile(fileName, lines, error)) {
    prompts_.Message("Error loading " + fileName + ": " + error, MessageKind::Error);
    return;
  }
  buffer.SetText(LinesToText(lines));
  buffer.SetModified(false);
  currentFile_ = fileName;
  nameAsked_ = false;
}

TypedWork EditFileFormLogic::Typed(EditBuffer& buffer) {
  // The functions hold references to buffer and this, so both must outlive the result. Saving from
  // the question is a plain Save, which may still ask for a name.
  return {[&buffer] { return buffer.Modified(); }, [this, &buffer] { return Save(buffer, false); }, {}};
}

bool EditFileFormLogic::Save(EditBuffer& buffer, bool saveAs) {
  std::string fileName = currentFile_;
  if (saveAs || nameAsked_ || currentFile_ == UntitledFile) {
    FileBoxRequest request;
    request.Title = "Save As";
    request.Filter = EditFileFilter;
    if (currentFile_ != UntitledFile)
      request.FileName = nameAsked_ ? FolderOf(currentFile_) : currentFile_;
    if (!prompts_.SaveFileName(request, fileName)) return false;
  }
  std::vector<std::string> lines = TextToLines(buffer.Text());
  // The window is brought in line with what is written. Without a marker the buffer is left alone,
  // because SetText replaces the whole text.
  if (RemoveErrorMarkers(lines)) buffer.SetText(LinesToText(lines));
  // Cleared so that the code of some earlier failure is not reported for this one.
  errno = 0;
  if (!WriteTextLines(fileName, lines, *writePermission)) {
    prompts_.Message("Error saving " + fileName + ": " + SystemErrorText(errno), MessageKind::Error);
    return false;
  }
  // Only a file written becomes the editor's (and the program's last) file.
  if (fileName != currentFile_) model_->LastFileName = fileName;
  currentFile_ = fileName;
  nameAsked_ = false;
  buffer.SetModified(false);
  return true;
}

void EditFileFormLogic::Find(EditBuffer& buffer, const SearchRequest& request) {
  search_.Start(buffer.Text(), request.findText, request.matchCase);
  if (!search_.FindNextMatch(buffer)) prompts_.Message(NotFoundMessage(request.findText), MessageKind::Information);
}

void EditFileFormLogic::FindNext(EditBuffer& buffer, const std::u16string& findDialogText) {
  // Before any search this too ends in the "not found" message.
  if (!search_.FindNextMatch(buffer)) prompts_.Message(NotFoundMessage(findDialogText), MessageKind::Information);
}

void EditFileFormLogic::Replace(EditBuffer& buffer, const SearchRequest& request, bool all) {
  const int replaced = search_.Replace(buffer, request, all);
  // Only the single replacement reports a miss; Replace All ends silently.
  if (!all && replaced == 0) prompts_.Message(NotFoundMessage(request.findText), MessageKind::Information);
}

}  // namespace cambrel
