#pragma once
// The deviations table of a smoothing window, in a panel over its pages: the
// threshold box, the button that hides the panel, and the measured points
// that lie further from the grid than the threshold (or a line saying that
// none does). The user drags the panel by its frame to where it hides
// nothing.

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

 signals:
  // The panel was dropped at another place.
  void moved();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QPoint press_, from_;
  bool pressed_ = false;
};

}  // namespace cambrel
