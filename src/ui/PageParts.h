#pragma once
// The parts the work windows lay their pages out with: a named page of a
// page control, a named splitter whose parts cannot be collapsed, the light
// grey panel behind a small picture, the share a splitter gives its first
// part, held as the window is resized, and a list of pictures shown as the
// window's logic holds it.

#include <QString>
#include <Qt>
#include <span>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QSplitter;
class QStatusBar;
class QTabWidget;
class QWidget;

namespace cambrel {

QWidget* NamedPage(QTabWidget* tabs, const char* name, const QString& caption);
QSplitter* NamedSplitter(Qt::Orientation orientation, QWidget* parent, const char* name);
// `content` in a panel of $F9F9F9 that it fills.
QWidget* GreyPanel(QWidget* parent, QWidget* content);
// The splitter's two parts take `first` and 1 - `first` of its space now and
// when it grows or shrinks.
void ShareSplitter(QSplitter* splitter, double first);
// The work window's status bar "StatusBar1" with these panels, made here;
// the last takes the width left over.
QStatusBar* StatusBarWithPanels(QWidget* window, std::span<QLabel*> panels);
// A list showing these items (Windows-1252), refilled only when they
// changed, with item `index` chosen.
void ShowListItems(QComboBox& list, const std::vector<std::string>& items, int index);

}  // namespace cambrel
