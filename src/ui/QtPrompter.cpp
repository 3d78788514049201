/*
 * Answers the program's prompts with modal Qt dialogs, each of which runs to its end before the
 * method returns. Captions and typed values are converted between Windows-1252 and Qt's UTF-16,
 * while file paths pass as UTF-8 both ways. Message and Ask share the title and icon of a kind,
 * and both file boxes run through FileName. Input and the file boxes write the caller's string
 * only when the user accepts, so after a cancel it still holds its old value.
 */
#include "ui/QtPrompter.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QStringList>

#include "drawing/qt/QtText.h"
#include "model/TextCodec.h"

namespace cambrel {

namespace {

// A modal window comes first because a box opened while it runs must lie over it. With no active
// window either, the result is null and the box has no parent.
QWidget* DialogParent() {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  return QApplication::activeWindow();
}

QString KindTitle(MessageKind kind) {
  switch (kind) {
    case MessageKind::Information: return QStringLiteral("Information");
    case MessageKind::Warning: return QStringLiteral("Warning");
    case MessageKind::Error: return QStringLiteral("Error");
    case MessageKind::Confirmation: return QStringLiteral("Confirm");
    case MessageKind::Plain: break;
  }
  // Plain messages carry the application's name as their title.
  return QApplication::applicationName();
}

QMessageBox::Icon KindIcon(MessageKind kind) {
  switch (kind) {
    case MessageKind::Information: return QMessageBox::Information;
    case MessageKind::Warning: return QMessageBox::Warning;
    case MessageKind::Error: return QMessageBox::Critical;
    case MessageKind::Confirmation: return QMessageBox::Question;
    case MessageKind::Plain: break;
  }
  return QMessageBox::NoIcon;
}

struct ButtonAnswer {
  QMessageBox::StandardButton button;
  Answer answer;
};

// The order of each row matters to Ask: the first button becomes the default and the last is the
// answer when no button was clicked. For YesNoCancel these are Yes and Cancel.
std::vector<ButtonAnswer> ButtonsOf(Buttons b) {
  using B = QMessageBox;
  switch (b) {
    case Buttons::Ok: return {{B::Ok, Answer::Ok}};
    case Buttons::OkCancel: return {{B::Ok, Answer::Ok}, {B::Cancel, Answer::Cancel}};
    case Buttons::YesNo: return {{B::Yes, Answer::Yes}, {B::No, Answer::No}};
    case Buttons::YesNoCancel: return {{B::Yes, Answer::Yes}, {B::No, Answer::No}, {B::Cancel, Answer::Cancel}};
    case Buttons::AbortIgnore: return {{B::Abort, Answer::Abort}, {B::Ignore, Answer::Ignore}};
    case Buttons::AbortRetryIgnore:
      return {{B::Abort, Answer::Abort}, {B::Retry, Answer::Retry}, {B::Ignore, Answer::Ignore}};
    case Buttons::RetryCancel: return {{B::Retry, Answer::Retry}, {B::Cancel, Answer::Cancel}};
    case Buttons::OkIgnore: return {{B::Ok, Answer::Ok}, {B::Ignore, Answer::Ignore}};
  }
  // Keeps the list from ever being empty, since Ask takes its front and back.
  return {{B::Ok, Answer::Ok}};
}

}  // namespace

QString MessageText(const std::string& cp1252) {
  // A message may name a file, spelled as the file system spells it.
  QString text = QString::fromStdString(ShownTextToUtf8(cp1252));
  // The pair must go first: replacing the single '\r' before it would turn one "\r\n" into two
  // line breaks.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}

// For example, "Measured Data|*.MEA|All Files|*.*" becomes "Measured Data (*.MEA *.mea);;All Files
// (*.*)". "*.*" has no capitals and so gets no second spelling.
QString QtFileFilter(const std::string& filter) {
  QStringList parts = QStringFromCp1252(filter).split(QLatin1Char('|'));
  QStringList out;
  // Names and patterns alternate, hence the step of two; a last name without patterns is left out.
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QString name = parts[i].trimmed();
    QStringList patterns;
    for (const QString& p : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
      patterns << p.trimmed();
      if (p.trimmed() != p.trimmed().toLower()) patterns << p.trimmed().toLower();
    }
    // A name that already ends with its patterns in brackets keeps them.
    if (name.endsWith(QLatin1Char(')')) && name.contains(QLatin1Char('('))) name = name.left(name.lastIndexOf('(')).trimmed();
    // A name such as "Data (*.MEA)" has been cut to "Data" by now, so its patterns do not appear
    // twice. One `arg` call fills both places, so a "%2" inside a name stays as it is.
    out << QStringLiteral("%1 (%2)").arg(name, patterns.join(QLatin1Char(' ')));
  }
  return out.join(QStringLiteral(";;"));
}

void QtPrompter::Message(const std::string& text, MessageKind kind) {
  QMessageBox box(KindIcon(kind), KindTitle(kind), MessageText(text), QMessageBox::Ok, DialogParent());
  box.exec();
}

Answer QtPrompter::Ask(const std::string& text, Buttons buttons, MessageKind kind) {
  QMessageBox box(KindIcon(kind), KindTitle(kind), MessageText(text), QMessageBox::NoButton, DialogParent());
  auto choices = ButtonsOf(buttons);
  for (const auto& c : choices) box.addButton(c.button);
  box.setDefaultButton(choices.front().button);
  box.exec();
  // With no clicked button this gives NoButton, which matches none of the choices.
  auto clicked = box.standardButton(box.clickedButton());
  for (const auto& c : choices)
    if (c.button == clicked) return c.answer;
  // Closed without a button: the last one, the "no" of the question.
  return choices.back().answer;
}

bool QtPrompter::Input(const std::string& caption, const std::string& prompt, std::string& value) {
  bool ok = false;
  QString text = QInputDialog::getText(DialogParent(), QStringFromCp1252(caption), MessageText(prompt),
                                       QLineEdit::Normal, QStringFromCp1252(value), &ok);
  // `ok` alone tells an accepted empty text from a cancel.
  if (ok) value = Cp1252FromQString(text);
  return ok;
}

bool QtPrompter::FileName(const FileBoxRequest& request, std::string& path, bool save) {
  QFileDialog dialog(DialogParent(), QStringFromCp1252(request.Title));
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // Saving may name a file that does not exist yet; opening may not.
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (!request.Filter.empty()) dialog.setNameFilter(QtFileFilter(request.Filter));
  if (!request.DefaultExtension.empty()) dialog.setDefaultSuffix(QStringFromCp1252(request.DefaultExtension));
  // File names stay as the file system spells them (UTF-8), both ways.
  if (!request.InitialDir.empty()) dialog.setDirectory(QString::fromStdString(request.InitialDir));
  // Comes after the directory, against which a name without a folder is taken.
  if (!request.FileName.empty()) dialog.selectFile(QString::fromStdString(request.FileName));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  path = dialog.selectedFiles().front().toStdString();
  return true;
}

bool QtPrompter::OpenFileName(const FileBoxRequest& request, std::string& path) {
  return FileName(request, path, false);
}

bool QtPrompter::SaveFileName(const FileBoxRequest& request, std::string& path) { return FileName(request, path, true); }

void QtPrompter::Beep() { QApplication::beep(); }

}  // namespace cambrel
