/*
 * Carries out the print, save and copy commands on a picture that the window describes by its
 * drawing functions. Each command sets up a guard that redraws the screen when it leaves, has the
 * picture drawn onto a page or into metafile bytes, and then passes the result to the printer, a
 * file or the clipboard. Drawing failures come back as false with a text in an error string, which
 * the command shows through the prompter. The plot state is shared: the Windows metafile's bytes
 * are taken from it, and it keeps the last file name.
 */
#include "drawing/core/LabelEngine.h"
#include "drawing/qt/PictureOutput.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <cerrno>
#include <exception>
#include <system_error>

#include "drawing/core/PrinterPage.h"
#include "drawing/core/WmfWriter.h"
#include "drawing/qt/BusyCursor.h"
#include "drawing/qt/GDIPrint.h"
#include "drawing/qt/PictureFiles.h"
#include "drawing/qt/QtSurface.h"

namespace cambrel {

namespace {

// Draws the picture, turning a failure into its message: the page is ended
// whatever happens.
bool DrawCaught(const PictureForOutput& picture, DrawingSurface& surface, const RectF& page, std::string& error) {
  // No exception may pass from here: the callers still have to end their page, and they learn of
  // the failure from false and the text in error.
  try {
    // The scope lasts for this one drawing and is also left when Draw throws.
    const PictureLabelScope labels(surface);
    picture.Draw(surface, page);
    return true;
  } catch (const std::exception& e) {
    error = e.what();
  } catch (...) {
    error = "unknown failure";
  }
  return false;
}

// The screen is drawn again on every way out of a command.
class ScreenRedraw {
 public:
  explicit ScreenRedraw(const PictureForOutput& picture) : picture_(picture) {}
  ~ScreenRedraw() {
    // An empty function would throw when called, and a throw from a destructor ends the program.
    if (picture_.RedrawScreen) picture_.RedrawScreen();
  }
  ScreenRedraw(const ScreenRedraw&) = delete;
  ScreenRedraw& operator=(const ScreenRedraw&) = delete;

 private:
  // Only a reference is held, so the picture must outlive the guard; the commands' parameter does.
  const PictureForOutput& picture_;
};

// Zero means that no reason is known and adds nothing; ENOENT, for example, adds a carriage return
// and the system's text for a missing file.
std::string SystemReason(int error) { return error != 0 ? '\r' + std::generic_category().message(error) : ""; }

}  // namespace

bool ShowPrintDialog(QPrinter& printer) {
  // Once accepted, the dialog has put its choices into printer, where Print looks for an output
  // file name.
  QPrintDialog dialog(&printer, QApplication::activeWindow());
  return dialog.exec() == QDialog::Accepted;
}

// The path is captured by value, so the step can be kept and called after the caller's string has
// gone.
PrintDialogStep PrintIntoPdf(const std::string& path) {
  return [path](QPrinter& printer) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(path));
    return true;
  };
}

PictureOutput::PictureOutput(TPlotState& plot, GDIState& gdi, const PictureSettings& pictures, Prompter& prompts)
    : ps_(plot), gs_(gdi), pictures_(pictures), prompts_(prompts) {}

// With an error the message reads "The picture could not be printed: the printer cannot be
// opened"; an empty error leaves out the colon as well.
void PictureOutput::Failed(const std::string& what, const std::string& error) {
  prompts_.Message(what + (error.empty() ? "" : ": " + error), MessageKind::Error);
}

bool PictureOutput::Print(const PictureForOutput& picture) {
  QPrinter printer(QPrinter::HighResolution);
  // A missing dialog step counts as cancelled. The screen guard comes later, so a cancelled dialog
  // causes no redraw.
  if (!PrintDialog || !PrintDialog(printer)) return false;
  // Declared before the busy cursor and so destroyed after it: the redraw is the last thing the
  // command does.
  ScreenRedraw redraw(picture);
  BusyCursor busy;
  std::string error;
  // Tells a failed drawing from a failed save, because PrintIntoFile returns false for both.
  bool printed = false;
  const auto print = [&] {
    printed = picture.AntiAliased ? PrintAntiAliased(printer, picture, error) : PrintCanvas(printer, picture, error);
    return printed;
  };
  // A file chosen in the dialog is saved as every file is.
  const std::string file = printer.outputFileName().toStdString();
  // PrintIntoFile gives the printer a temporary output name, so from here on the chosen path is
  // known only from file.
  if (file.empty() ? print() : PrintIntoFile(printer, file, print)) return true;
  if (!printed)
    Failed("The picture could not be printed", error);
  else
    prompts_.Message("Cannot create file " + file + SystemReason(errno), MessageKind::Error);
  return false;
}

bool PictureOutput::PrintCanvas(QPrinter& printer, const PictureForOutput& picture, std::string& error) {
  // Set before begin, as a change of orientation does not reach a page already started.
  printer.setPageOrientation(QPageLayout::Landscape);
  if (!printer.outputFileName().isEmpty()) printer.setOutputFormat(QPrinter::PdfFormat);
  QPainter painter;
  if (!painter.begin(&printer)) {
    error = "the printer cannot be opened";
    return false;
  }
  bool drawn = false;
  {
    // The block destroys the surface before painter.end(): its destructor sends lines still
    // queued, which need an active painter.
    QtSurface surface(painter);
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    const PrinterFrame f = StartPrinterPage(surface, page.width(), page.height(), printer.resolution());
    drawn = DrawCaught(picture, surface, RectF{double(f.Left), double(f.Top), double(f.Right), double(f.Bottom)},
                       error);
  }
  // The painter is ended after a failed drawing too, and the drawing's own error is then kept
  // rather than replaced by the one below.
  const bool ended = painter.end();
  if (drawn && !ended) error = "the printer did not take the page";
  return drawn && ended;
}

bool PictureOutput::PrintAntiAliased(QPrinter& printer, const PictureForOutput& picture, std::string& error) {
  bool drawn = false;
  // The result and the drawing's success are separate: the callback can fail although the page was
  // ended, so both must be true.
  const bool ended =
      PrintGDIPicture(printer, gs_, [&](DrawingSurface& s, double left, double top, double right, double bottom) {
        drawn = DrawCaught(picture, s, GDIPrinterPage(RectF{left, top, right, bottom}), error);
      });
  // A text set by the drawing says more and is kept; this one serves only when there is none.
  if (!ended && error.empty()) error = "the printer cannot be opened";
  return drawn && ended;
}

bool PictureOutput::SaveMetafile(const PictureForOutput& picture) {
  ScreenRedraw redraw(picture);
  std::string error;
  // The metafile is made before the file box opens, so a picture that cannot be drawn never asks
  // for a name.
  if (!PictureToMetafile(ps_, gs_, pictures_, picture, error)) {
    Failed("The picture could not be written as a metafile", error);
    return false;
  }
  FileBoxRequest request;
  request.Filter = "Windows Metafiles|*.WMF|All Files (*.*)|*.*";
  request.DefaultExtension = "WMF";
  request.FileName = ps_.LastMetafileName;
  std::string path;
  if (!prompts_.SaveFileName(request, path)) return false;
  // Cleared so that a value left by an earlier call is not shown as the reason.
  errno = 0;
  // The qualifier is needed: inside the class the plain name finds the member function, which
  // hides the free one.
  if (!cambrel::SaveMetafile(ps_.PlotMetafile, path)) {
    prompts_.Message("Cannot create file " + path + SystemReason(errno), MessageKind::Error);
    return false;
  }
  // Reached only after a successful save, so a cancelled or failed one leaves the earlier name to
  // be proposed next time.
  ps_.LastMetafileName = path;
  return true;
}

// The clipboard takes ownership of the QMimeData, so it is not deleted here. QByteArray copies the
// bytes, so the caller's vector may change or go afterwards.
void PictureOutput::ToClipboard(const char* mimeType, const std::vector<std::uint8_t>& bytes, const QImage& image) {
  auto* data = new QMimeData;
  data->setData(QString::fromLatin1(mimeType),
                QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())));
  if (!image.isNull()) data->setImageData(image);
  QGuiApplication::clipboard()->setMimeData(data);
}

bool PictureOutput::CopyMetafile(const PictureForOutput& picture) {
  ScreenRedraw redraw(picture);
  std::string error;
  if (!PictureToMetafile(ps_, gs_, pictures_, picture, error)) {
    Failed("The picture could not be copied to the clipboard", error);
    return false;
  }
  ToClipboard(WmfMimeType, ps_.PlotMetafile, picture.ScreenImage);
  return true;
}

bool PictureOutput::CopyEnhancedMetafile(const PictureForOutput& picture, int width, int height) {
  ScreenRedraw redraw(picture);
  // The temporary file: one left from before goes first, and this one goes
  // on every way out.
  const QString file = QDir(QDir::tempPath()).filePath(QString::fromLatin1(ClipboardMetafileName));
  QFile::remove(file);
  // Declared after file, which it refers to, so it is destroyed while the name still exists.
  struct Removal {
    const QString& file;
    ~Removal() { QFile::remove(file); }
  } removal{file};
  std::string error;
  std::vector<std::uint8_t> bytes;
  if (!PictureToEnhancedMetafile(ps_, gs_, pictures_, picture, width, height, bytes, error)) {
    Failed("The picture could not be copied to the clipboard", error);
    return false;
  }
  const std::string path = file.toStdString();
  errno = 0;
  if (!cambrel::SaveMetafile(bytes, path)) {
    prompts_.Message("Cannot create file " + path + SystemReason(errno), MessageKind::Error);
    return false;
  }
  // The clipboard gets the bytes from memory, so deleting the file on return does not affect it.
  ToClipboard(EmfMimeType, bytes, picture.ScreenImage);
  return true;
}

}  // namespace cambrel
