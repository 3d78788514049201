#pragma once
// The deviations table of a smoothing window, in a panel over its pages: the
// threshold box, the button that hides the panel, and the measured points
// that lie further from the grid than the threshold (or a line saying that
// none does). The user drags the panel by its frame to where it hides
// nothing. The panel stays within its window: it shows fewer rows (they
// scroll), and moves, where the window is too small for it.

#include <QFrame>
#include <QPoint>
#include <span>

#include "model/Deviations.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace cambrel {

class DeviationTablePanel : public QFrame {
  Q_OBJECT

 public:
  // thresholds: the items of the threshold box; selected: the one chosen at
  // start.
  DeviationTablePanel(std::span<const char* const> thresholds, int selected, QWidget* parent);

  QComboBox* ThresholdComboBox;
  QPushButton* HidePanelBtn;
  QLabel* Label3;
  QTableWidget* StringGrid1;

  // The panel as the window's logic holds it: hidden, or the table at the
  // threshold chosen, raised over the pages.
  void Show(bool shown, int thresholdIndex, const DeviationTable& table);

  // The rows kept in view however low the window: the panel moves up for
  // them before it shows fewer.
  static constexpr int RowsKeptInView = 5;

 signals:
  // The panel was dropped at another place.
  void moved();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  // The window's resizes.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The table at as many of its rows as the window has room for below the
  // panel's top, the panel moved back inside the window where it reaches
  // past an edge.
  void FitIntoWindow();

  QPoint press_, from_;
  bool pressed_ = false;
  // The rows the table would show in a window of any height: the header
  // and the listed points, at most DeviationRowsShown.
  int rowsWanted_ = 1;
};

}  // namespace cambrel
