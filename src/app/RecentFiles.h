#pragma once
// The recent-files history of the File menu: the measured-data files last used,
// full paths, newest first, kept in "HISTORY.HST" in the data directory (one
// path per line, Windows-1252, CRLF, no header). Plain C++.

#include <cstddef>
#include <string>
#include <vector>

namespace cambrel {

// The menu shows at most this many entries.
inline constexpr std::size_t MaxHistoryInMenu = 9;

struct HistoryMenuEntry {
  std::size_t historyIndex;  // the entry of History() that the item opens
  std::string text;          // shown after its number
};

// A long path shortened for the menu: the root, "..." and the last directory
// with the file name (C:\data\maps\test\x.MEA gives C:\...\test\x.MEA).
std::string HistoryDisplayText(const std::string& path);

// Whether the menu lists the entry: a measured-data file, ".MEA" in any case.
bool IsMeasuredDataFile(const std::string& path);

class RecentFiles {
 public:
  // Reads the file and drops blank entries. False (and nothing changed) when it
  // cannot be read.
  bool Load(const std::string& path);
  bool Save(const std::string& path) const;

  // Drops the entries beyond the ninth and forms the menu's entries.
  void UpdateHistoryMenu();
  // Moves the (trimmed) name to the top. The menu is rebuilt before the name is
  // inserted, so it lists the other recent files.
  void AddToHistory(const std::string& name);

  const std::vector<std::string>& History() const { return history_; }
  const std::vector<HistoryMenuEntry>& HistoryInMenu() const { return inMenu_; }
  unsigned Revision() const { return revision_; }

 private:
  std::vector<std::string> history_;
  std::vector<HistoryMenuEntry> inMenu_;
  unsigned revision_ = 0;
};

}  // namespace cambrel
