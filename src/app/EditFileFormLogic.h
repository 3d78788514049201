#pragma once
// What the text-file editor does: the text it opens with (a file that failed
// to read, its faulty line marked), opening and saving files, and find and
// replace. Plain C++ over an abstract text buffer, so that it is tested
// without a window; TEditFileForm is the buffer and the menus.
//
// The editor's text is UTF-16 (positions are those of the window's text);
// files and file names are Windows-1252.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "model/MapAccess.h"
#include "model/TextFile.h"
#include "drawing/core/TypedWork.h"

namespace cambrel {

struct MapModel;
class Prompter;

// Appended to the faulty line; four blanks first.
inline constexpr const char* ErrorMarker = "    <- There is an error in this line";
inline constexpr std::size_t ErrorMarkerLength = 37;
inline constexpr const char* UntitledFile = " [Untitled] ";
inline constexpr const char* EditFileFilter =
    "Measured Data (*.mea)|*.mea|Smooth Data (*.smo)|*.smo|Cyclan Maps (*.map)|*.map|"
    "Synthesis Tables(*.syn)|*.syn|All Files (*.*)|*.*";

// The editor's text as the window holds it.
class EditBuffer {
 public:
  virtual ~EditBuffer() = default;
  virtual std::u16string Text() const = 0;
  virtual void SetText(const std::u16string& text) = 0;
  // Selects (and shows) the characters start .. start + length - 1.
  virtual void Select(std::size_t start, std::size_t length) = 0;
  virtual void ReplaceSelection(const std::u16string& text) = 0;
  virtual void SetModified(bool modified) = 0;
  // Typed since the text was opened or saved.
  virtual bool Modified() const = 0;
};

// What a find or replace dialog holds.
struct SearchRequest {
  std::u16string findText;
  std::u16string replaceText;
  bool matchCase = false;
};

// The lines of the editor's text, and the text of lines (line breaks as '\n').
std::vector<std::string> TextToLines(const std::u16string& text);
std::u16string LinesToText(const std::vector<std::string>& lines);

// Lines holding the error marker lose their last 37 characters. True when a
// line changed.
bool RemoveErrorMarkers(std::vector<std::string>& lines);

// '"' + text + '" not found'.
std::string NotFoundMessage(const std::u16string& findText);

// A forward search over a copy of the text taken when the search starts;
// edits made afterwards are not seen until a new search starts.
class TextSearch {
 public:
  void Start(const std::u16string& text, const std::u16string& target, bool matchCase);
  // Selects the next occurrence in the buffer; false at the end of the text
  // or before any search.
  bool FindNextMatch(EditBuffer& buffer);
  // A new search that replaces the first occurrence, or every one; the
  // search goes on after each inserted replacement. The number replaced.
  int Replace(EditBuffer& buffer, const SearchRequest& request, bool all);

 private:
  std::u16string Folded(std::u16string text) const;

  std::u16string fStr_;     // the text searched
  std::u16string fTarget_;  // the text searched for
  std::u16string rStr_;     // the replacement, while a replace runs
  std::optional<std::size_t> fPtr_;  // where the next search continues
  std::size_t rPtr_ = 0;             // the last match
  bool matchCase_ = false;
};

class EditFileFormLogic {
 public:
  EditFileFormLogic(MapModel& model, Prompter& prompts);

  // The window opens: the file that failed to read with its faulty line
  // marked, or an empty text captioned with the current file.
  void Opening(EditBuffer& buffer);
  // New and Open replace the text: typed text is asked about first
  // ("Save changes?").
  void New(EditBuffer& buffer);
  void Open(EditBuffer& buffer);
  // Save and Save As: a name is asked for with Save As and while the text
  // has none yet (also after opening with an empty text). The error markers
  // are taken out before the text is written. A failed save (a file box
  // cancelled, a file not written) keeps the file the editor had: false.
  bool Save(EditBuffer& buffer, bool saveAs);
  // The typed text of `buffer` as the window asks about it before it is
  // left or replaced.
  TypedWork Typed(EditBuffer& buffer);

  // The find dialog's Find, and Find Next of the replace dialog: a new search.
  void Find(EditBuffer& buffer, const SearchRequest& request);
  // The menu's Find Next: the last search goes on. findDialogText is what the
  // find dialog holds, for the message.
  void FindNext(EditBuffer& buffer, const std::u16string& findDialogText);
  void Replace(EditBuffer& buffer, const SearchRequest& request, bool all);

  const std::string& CurrentFile() const { return currentFile_; }

  // Asked before a save replaces a file; tests stand in for the file system.
  const WritePermission* writePermission = &SystemWritePermission();

 private:
  MapAccess model_;
  Prompter& prompts_;
  std::string currentFile_ = UntitledFile;
  // Opened with an empty text: Save asks for a name, starting in the folder
  // of currentFile_.
  bool nameAsked_ = false;
  TextSearch search_;
};

}  // namespace cambrel
