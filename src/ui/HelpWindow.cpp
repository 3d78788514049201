#include "ui/HelpWindow.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "ui/core/HelpTopics.h"

namespace cambrel {

namespace {

// The resource path of a topic's page; the contents page for an unknown topic.
QString HelpPageUrl(int topic) {
  for (const auto& p : HelpPages())
    if (p.topic == topic) return QStringLiteral("qrc:/help/topic%1.html").arg(topic);
  return QStringLiteral("qrc:/help/index.html");
}

QString ContentsHtml() {
  QString html = QStringLiteral("<h2>Cambrel Help</h2><ul>");
  for (const auto& page : HelpPages())
    html += QStringLiteral("<li><a href=\"%1\">%2</a></li>").arg(HelpPageUrl(page.topic), QString::fromUtf8(page.title));
  return html + QStringLiteral("</ul>");
}

}  // namespace

HelpWindow::HelpWindow() : QWidget(nullptr, Qt::Window) {
  setObjectName(QStringLiteral("HelpWindow"));
  setWindowTitle(QStringLiteral("Cambrel Help"));
  browser_ = new QTextBrowser(this);
  browser_->setObjectName(QStringLiteral("HelpBrowser"));
  browser_->setOpenLinks(true);
  auto* contents = new QPushButton(QStringLiteral("&Contents"), this);
  contents->setObjectName(QStringLiteral("ContentsBtn"));
  connect(contents, &QPushButton::clicked, this, [this] { ShowTopic(HelpTopic::Contents); });
  auto* close = new QPushButton(QStringLiteral("Close"), this);
  close->setObjectName(QStringLiteral("CloseBtn"));
  connect(close, &QPushButton::clicked, this, &QWidget::close);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(contents);
  buttons->addStretch();
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(browser_);
  layout->addLayout(buttons);
  resize(560, 480);
}

void HelpWindow::ShowTopic(int topic) {
  topic_ = topic;
  if (topic == HelpTopic::Contents)
    browser_->setHtml(ContentsHtml());
  else
    browser_->setSource(QUrl(HelpPageUrl(topic)));
  // A help window opened from a modal window belongs to it, or it could not
  // be used while that window runs.
  QWidget* owner = QApplication::activeModalWidget();
  if (owner == this) owner = nullptr;
  if (parentWidget() != owner) setParent(owner, Qt::Window);
  show();
  raise();
  activateWindow();
}

HelpKeyFilter::HelpKeyFilter(std::function<void(int)> showTopic) : showTopic_(std::move(showTopic)) {
  qApp->installEventFilter(this);
}

bool HelpKeyFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
    // The nearest widget with a help context of its own (a page control),
    // else its window's.
    QVariant context;
    for (auto* widget = qobject_cast<QWidget*>(watched); widget && !context.isValid();
         widget = widget->isWindow() ? nullptr : widget->parentWidget())
      context = widget->property("HelpContext");
    if (context.isValid()) {
      showTopic_(context.toInt());
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace cambrel
