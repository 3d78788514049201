#pragma once
// The hourglass while a long step runs; the previous cursor comes back when
// the scope ends, also through an exception.

#include <QApplication>
#include <QCursor>

namespace cambrel {

class BusyCursor {
 public:
  BusyCursor() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
  ~BusyCursor() { QApplication::restoreOverrideCursor(); }
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;
};

}  // namespace cambrel
