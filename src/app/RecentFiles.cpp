/*
 * Keeps the recent-files list in memory, loads and saves it as text lines, and derives the menu
 * entries from it. The list may hold names the menu skips, so a menu entry carries its index into
 * the list. Load leaves the menu entries as they were; UpdateHistoryMenu must follow to rebuild
 * them.
 */
#include "app/RecentFiles.h"

#include <algorithm>

#include "model/TextFile.h"

namespace cambrel {

namespace {

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

// Spaces and control characters at both ends go.
std::string Trim(const std::string& s) {
  std::size_t b = 0, e = s.size();
  while (b < e && static_cast<unsigned char>(s[b]) <= ' ') ++b;
  while (e > b && static_cast<unsigned char>(s[e - 1]) <= ' ') --e;
  return s.substr(b, e - b);
}

// Changes a to z and leaves other bytes alone, so accented letters that differ in case count as
// different.
char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool SameText(const std::string& a, const std::string& b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Upper(x) == Upper(y); });
}

}  // namespace

std::string HistoryDisplayText(const std::string& path) {
  std::size_t separators = std::count_if(path.begin(), path.end(), IsSeparator);
  // C:\test\x.MEA has two separators and stays whole; from three on, both searches below are sure
  // to find one.
  if (separators <= 2) return path;
  std::size_t last = path.size();
  for (std::size_t i = path.size(); i-- > 0;)
    if (IsSeparator(path[i])) {
      last = i;
      break;
    }
  // For C:\data\maps\test\x.MEA, last is 17 and secondLast 12, so the tail is \test\x.MEA.
  std::size_t secondLast = last;
  for (std::size_t i = last; i-- > 0;)
    if (IsSeparator(path[i])) {
      secondLast = i;
      break;
    }
  // A drive ("C:\") or, for a path from the file-system root, the root itself.
  std::string root = IsSeparator(path[0]) ? path.substr(0, 1) : path.substr(0, 3);
  return root + "..." + path.substr(secondLast);
}

bool IsMeasuredDataFile(const std::string& path) {
  static const std::string ext = ".MEA";
  return path.size() >= ext.size() && SameText(path.substr(path.size() - ext.size()), ext);
}

bool RecentFiles::Load(const std::string& path) {
  std::vector<std::string> lines;
  if (!ReadTextLines(path, lines)) return false;
  std::erase_if(lines, [](const std::string& l) { return Trim(l).empty(); });
  history_ = std::move(lines);
  ++revision_;
  return true;
}

bool RecentFiles::Save(const std::string& path) const { return WriteTextLines(path, history_); }

void RecentFiles::UpdateHistoryMenu() {
  // The cut counts entries of any kind, before those without .MEA are skipped.
  if (history_.size() > MaxHistoryInMenu) history_.resize(MaxHistoryInMenu);
  inMenu_.clear();
  for (std::size_t i = 0; i < history_.size(); ++i)
    if (IsMeasuredDataFile(history_[i])) inMenu_.push_back({i, HistoryDisplayText(history_[i])});
  ++revision_;
}

void RecentFiles::AddToHistory(const std::string& name) {
  std::string trimmed = Trim(name);
  // Removing the name first keeps it from standing in the list twice, whatever its case.
  std::erase_if(history_, [&](const std::string& h) { return SameText(h, trimmed); });
  UpdateHistoryMenu();
  if (!trimmed.empty()) {
    // After a full list of nine this makes ten, until the next UpdateHistoryMenu cuts it.
    history_.insert(history_.begin(), trimmed);
    // The menu keeps showing the other files; their entries moved down by one.
    for (auto& e : inMenu_) ++e.historyIndex;
  }
  ++revision_;
}

}  // namespace cambrel
