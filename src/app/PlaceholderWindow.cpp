/*
 * Builds a small dialog that says what the window will hold, with a Close button that accepts it
 * and leaves Tag at 0.
 */
#include "app/PlaceholderWindow.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace cambrel {

PlaceholderWindow::PlaceholderWindow(const char* objectName, const QString& caption, const QString& purpose,
                                     int helpContext) {
  setObjectName(QString::fromLatin1(objectName));
  setWindowTitle(caption);
  setProperty("HelpContext", helpContext);
  // The layout and widgets have this dialog as parent, so Qt deletes them with it.
  auto* layout = new QVBoxLayout(this);
  auto* text = new QLabel(purpose, this);
  text->setObjectName(QStringLiteral("Purpose"));
  text->setWordWrap(true);
  layout->addWidget(text);
  auto* close = new QPushButton(QStringLiteral("Close"), this);
  close->setObjectName(QStringLiteral("CloseBtn"));
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  layout->addWidget(close, 0, Qt::AlignRight);
  // A starting size; the user can still change it.
  resize(420, 140);
}

}  // namespace cambrel
