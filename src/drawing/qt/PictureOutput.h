#pragma once
// How every window hands its picture on: printed on one landscape page,
// saved as a Windows metafile, or copied to the clipboard as a metafile and
// an image. One helper for a canvas picture and for an anti-aliased one: the
// window says how it draws the picture into a rectangle and how it draws its
// screen again afterwards, which the helper does on every way out, so that
// the drawing layer's scale is the screen's again. Failures are shown through
// the prompter and make the command return false.

#include <QImage>
#include <functional>
#include <string>

#include "drawing/core/PictureExport.h"
#include "model/Prompts.h"

class QPrinter;

namespace cambrel {

// The print dialog: true when a printer was chosen and set up. The program
// shows the platform's dialog; tests and tools print into a PDF file.
using PrintDialogStep = std::function<bool(QPrinter& printer)>;
bool ShowPrintDialog(QPrinter& printer);
PrintDialogStep PrintIntoPdf(const std::string& path);

struct PictureForOutput : PictureToExport {
  // Draws the window's picture on the screen again.
  std::function<void()> RedrawScreen;
  // The picture as the screen shows it, put on the clipboard beside the
  // metafile.
  QImage ScreenImage;
};

// Clipboard formats of the metafiles.
inline constexpr const char* WmfMimeType = "image/x-wmf";
inline constexpr const char* EmfMimeType = "image/x-emf";
// The enhanced metafile's passage through the temporary directory.
inline constexpr const char* ClipboardMetafileName = "CambrelMetaFile.emf";

class PictureOutput {
 public:
  // The window's plot state and anti-aliased layer, the settings its
  // pictures read, and its prompter.
  PictureOutput(TPlotState& plot, GDIState& gdi, const PictureSettings& pictures, Prompter& prompts);

  PrintDialogStep PrintDialog = ShowPrintDialog;

  // After the print dialog, under the hourglass: a canvas picture into the
  // frame of StartPrinterPage, an anti-aliased one through PrintGDIPicture
  // into GDIPrinterPage; the document is ended also when the drawing fails.
  // False when the dialog was cancelled or printing failed.
  bool Print(const PictureForOutput& picture);

  // The picture's metafile (PictureToMetafile), then the file box "WMF" with
  // the last metafile's name; the file is saved safely and its name kept in
  // LastMetafileName. False when cancelled or failed (no file written then).
  bool SaveMetafile(const PictureForOutput& picture);

  // The picture's Windows metafile on the clipboard (WmfMimeType), with the
  // screen image.
  bool CopyMetafile(const PictureForOutput& picture);

  // The picture as an enhanced metafile of width x height pixels: written
  // as ClipboardMetafileName in the temporary directory, put on the
  // clipboard as EmfMimeType and with the screen image, and deleted again.
  bool CopyEnhancedMetafile(const PictureForOutput& picture, int width, int height);

 private:
  bool PrintCanvas(QPrinter& printer, const PictureForOutput& picture, std::string& error);
  bool PrintAntiAliased(QPrinter& printer, const PictureForOutput& picture, std::string& error);
  void ToClipboard(const char* mimeType, const std::vector<std::uint8_t>& bytes, const QImage& image);
  void Failed(const std::string& what, const std::string& error);

  TPlotState& ps_;
  GDIState& gs_;
  const PictureSettings& pictures_;
  Prompter& prompts_;
};

}  // namespace cambrel
