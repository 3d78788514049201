// The picture-output helper: printing into a PDF file through the dialog's
// seam, the metafile saved through the file box, and the clipboard copies,
// each with the screen drawn again on every way out.
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QMimeData>
#include <QPageSize>
#include <QPrinter>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <thread>

#include <sys/stat.h>

#include "drawing/core/Lines.h"
#include "drawing/qt/PictureOutput.h"
#include "model/MapModel.h"

using namespace cambrel;

namespace {

// On a pipe this reads until the writer closes its end, which the pipe test relies on.
std::string ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Bytes(const std::vector<std::uint8_t>& b) { return {b.begin(), b.end()}; }

// A finished PDF document ends with its trailer.
bool CompletePdf(const std::filesystem::path& p) {
  const std::string pdf = ReadAll(p);
  // rfind with position 0 looks at the start only, so the first half means "begins with".
  return pdf.rfind("%PDF-", 0) == 0 && pdf.find("%%EOF") != std::string::npos;
}

// The file box's request, kept for the test.
struct Prompts : ScriptedPrompts {
  FileBoxRequest lastRequest;
  bool SaveFileName(const FileBoxRequest& request, std::string& path) override {
    // Kept before the scripted answer is given, so the request can be checked after a cancelled
    // box too.
    lastRequest = request;
    return ScriptedPrompts::SaveFileName(request, path);
  }
};

// All that one PictureOutput needs, with a directory of its own process. The member output is
// declared after the objects it is built from, because members are initialised in the order of
// declaration. The pictures made here capture this, so they must not outlive the object.
struct Output {
  Output() {
    dir = std::filesystem::temp_directory_path() / ("cambrel-output-" + std::to_string(QCoreApplication::applicationPid()));
    // Starts empty every time. Two objects alive at once share the directory, so the later one
    // clears it for both.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  ~Output() { std::filesystem::remove_all(dir); }

  // A PDF page of 3000 x 2000 printer pixels in landscape, without margins.
  PrintDialogStep PdfPage(const std::filesystem::path& file) {
    return [file](QPrinter& printer) {
      PrintIntoPdf(file.string())(printer);
      // 20 x 30 inches at 100 dots per inch are 2000 x 3000 dots, or 3000 x 2000 once the page is
      // turned to landscape.
      printer.setResolution(100);
      printer.setPageSize(QPageSize(QSizeF(20, 30), QPageSize::Inch));
      printer.setPageMargins(QMarginsF(0, 0, 0, 0));
      return true;
    };
  }
  PictureForOutput Picture(bool antiAliased, std::function<void(DrawingSurface&, const RectF&)> draw) {
    PictureForOutput p;
    p.AntiAliased = antiAliased;
    p.Draw = std::move(draw);
    // Counts the calls, so a test sees both a missing redraw and a double one.
    p.RedrawScreen = [this] { ++redraws; };
    p.ScreenImage = QImage(40, 30, QImage::Format_RGB32);
    p.ScreenImage.fill(Qt::white);
    return p;
  }

  std::filesystem::path dir;
  TPlotState ps;
  GDIState gs;
  PictureSettings pictures;
  Prompts prompts;
  PictureOutput output{ps, gs, pictures, prompts};
  int redraws = 0;
};

}  // namespace

class PictureOutputTest : public QObject {
  Q_OBJECT

 private slots:
  void canvasPictureIsPrintedInsideTheFrame() {
    Output o;
    const auto pdf = o.dir / "canvas.pdf";
    o.output.PrintDialog = o.PdfPage(pdf);
    RectF page;
    QVERIFY(o.output.Print(o.Picture(false, [&](DrawingSurface& s, const RectF& p) {
      page = p;
      s.MoveTo(int(p.Left), int(p.Top));
      s.LineTo(int(p.Right), int(p.Bottom));
    })));
    // The frame leaves 5 % of the 3000 dots free at the left and right and 10 % of the 2000 dots
    // at the top and bottom.
    QCOMPARE(page.Left, 150.0);
    QCOMPARE(page.Top, 200.0);
    QCOMPARE(page.Right, 2850.0);
    QCOMPARE(page.Bottom, 1800.0);
    QCOMPARE(o.redraws, 1);
    QVERIFY(CompletePdf(pdf));
    QVERIFY(o.prompts.Texts().empty());
  }

  // The printer's document is ended all the same, and the file chosen is
  // saved as every file is: a failed print leaves it as it was.
  void aFailingDrawingStillEndsTheDocument() {
    // Both ways of printing have their own drawing path, and each must clean up after an
    // exception.
    for (bool antiAliased : {false, true}) {
      Output o;
      const auto pdf = o.dir / "failed.pdf";
      {
        // The block closes the stream, so the old contents are on disk before the print starts.
        std::ofstream before(pdf, std::ios::binary);
        before << "kept";
      }
      o.output.PrintDialog = o.PdfPage(pdf);
      QVERIFY(!o.output.Print(o.Picture(antiAliased, [](DrawingSurface& s, const RectF&) {
        s.LineTo(100, 100);
        // Thrown in the middle of the page. Print catches it, returns false and puts its text into
        // the message checked below.
        throw std::runtime_error("the scale is not set");
      })));
      std::ifstream after(pdf, std::ios::binary);
      // The old contents survive because the document is not written straight into the chosen
      // file.
      QCOMPARE(std::string(std::istreambuf_iterator<char>(after), std::istreambuf_iterator<char>()), std::string("kept"));
      QCOMPARE(o.prompts.Texts(), std::vector<std::string>{"The picture could not be printed: the scale is not set"});
      QCOMPARE(o.redraws, 1);
      // Matters for the anti-aliased round, where the flag is set during the drawing; left on, it
      // would affect the next screen picture.
      QVERIFY(!o.gs.Printing);
    }
  }

  // A PDF goes where every saved file goes: through a link into the file it
  // names, the link kept; into a pipe, which stays a pipe.
  void aPdfIsSavedAsEveryFileIs() {
    Output o;
    const auto file = o.dir / "picture.pdf", link = o.dir / "link.pdf", fifo = o.dir / "fifo.pdf";
    // The file named by the link does not exist yet, so the save has to create it through the
    // link.
    std::filesystem::create_symlink("picture.pdf", link);
    QCOMPARE(::mkfifo(fifo.c_str(), 0600), 0);
    std::string piped;
    // Opening a pipe waits for the other end, so reading and writing in one thread would block for
    // good. The reader waits here until the second round of the loop opens the pipe.
    std::thread reader([&] { piped = ReadAll(fifo); });
    for (const auto& target : {link, fifo}) {
      o.output.PrintDialog = o.PdfPage(target);
      QVERIFY(o.output.Print(o.Picture(false, [](DrawingSurface& s, const RectF& p) {
        s.MoveTo(int(p.Left), int(p.Top));
        s.LineTo(int(p.Right), int(p.Bottom));
      })));
    }
    // Ends once the writer has closed the pipe; only then may piped be looked at.
    reader.join();
    QVERIFY(std::filesystem::is_symlink(link));
    QVERIFY(CompletePdf(file));
    QVERIFY(std::filesystem::is_fifo(fifo));
    // Checked on the bytes already received, since CompletePdf would open the pipe again and wait
    // for a writer.
    QVERIFY(piped.rfind("%PDF-", 0) == 0 && piped.find("%%EOF") != std::string::npos);
    QVERIFY(o.prompts.Texts().empty());
  }

  void antiAliasedPictureIsPrintedInMillimetresWithMarginsLeftAndTop() {
    Output o;
    const auto pdf = o.dir / "gdi.pdf";
    o.output.PrintDialog = o.PdfPage(pdf);
    RectF page;
    bool printing = false;
    QVERIFY(o.output.Print(o.Picture(true, [&](DrawingSurface& s, const RectF& p) {
      page = p;
      // Read inside the drawing, the only time the flag is on.
      printing = o.gs.Printing;
      s.LineF(p.Left, p.Top, p.Right, p.Bottom);
    })));
    QVERIFY(printing);
    // 30 x 20 inches less the strip of the page stamp: 762 x 495 mm.
    QCOMPARE(page.Left, 38.0);
    // Only left and top have a margin; right and bottom are the edges of the drawing area. The 20
    // inches are 508 mm, of which the strip takes 13 and leaves 495.
    QCOMPARE(page.Top, 25.0);
    QCOMPARE(page.Right, 762.0);
    QCOMPARE(page.Bottom, 495.0);
    QVERIFY(CompletePdf(pdf));
  }

  void aCancelledDialogPrintsNothing() {
    Output o;
    o.output.PrintDialog = [](QPrinter&) { return false; };
    bool drawn = false;
    QVERIFY(!o.output.Print(o.Picture(false, [&](DrawingSurface&, const RectF&) { drawn = true; })));
    QVERIFY(!drawn);
    // The drawing never began, so the screen needs no redraw.
    QCOMPARE(o.redraws, 0);
  }

  void saveWritesTheMetafileAndKeepsItsName() {
    Output o;
    const auto wmf = o.dir / "picture.WMF";
    o.ps.LastMetafileName = "before.WMF";
    o.prompts.FileNext(wmf.string());
    // DrawLine records into o.ps while the export has recording switched on; the metafile is made
    // from those commands. The picture is used twice, so its drawing must be repeatable.
    auto canvas = o.Picture(false, [&](DrawingSurface& s, const RectF&) { DrawLine(s, o.ps, 0, 0, 20000, 10000); });
    QVERIFY(o.output.SaveMetafile(canvas));
    // The name of the last metafile is offered in the box and replaced only after a save.
    QCOMPARE(o.prompts.lastRequest.FileName, std::string("before.WMF"));
    QCOMPARE(o.prompts.lastRequest.DefaultExtension, std::string("WMF"));
    QCOMPARE(o.prompts.lastRequest.Filter, std::string("Windows Metafiles|*.WMF|All Files (*.*)|*.*"));
    QCOMPARE(o.ps.LastMetafileName, wmf.string());
    QVERIFY(!o.ps.RecordPlotCommands);
    QVERIFY(!o.ps.PlotMetafile.empty());
    QVERIFY(ReadAll(wmf) == Bytes(o.ps.PlotMetafile));
    QCOMPARE(o.redraws, 1);

    // Cancelled: no file, the name stays.
    o.prompts.CancelNextFile();
    QVERIFY(!o.output.SaveMetafile(canvas));
    QCOMPARE(o.ps.LastMetafileName, wmf.string());
    // The picture is drawn before the file box opens, so even a cancelled save redraws the screen.
    QCOMPARE(o.redraws, 2);
  }

  void aFailingExportWritesNoFile() {
    Output o;
    const auto wmf = o.dir / "failed.WMF";
    // Queued but not to be used: the drawing fails before the box is reached, and the answer must
    // still be there at the end.
    o.prompts.FileNext(wmf.string());
    QVERIFY(!o.output.SaveMetafile(o.Picture(false, [&](DrawingSurface& s, const RectF&) {
      DrawLine(s, o.ps, 0, 0, 100, 100);
      throw std::runtime_error("no scale");
    })));
    QCOMPARE(o.prompts.Texts(), std::vector<std::string>{"The picture could not be written as a metafile: no scale"});
    QVERIFY(!o.prompts.AllAnswersUsed());  // no file box
    QVERIFY(!std::filesystem::exists(wmf));
    QVERIFY(!o.ps.RecordPlotCommands);
    // The line recorded before the exception is dropped too, so it cannot turn up in the next
    // export.
    QVERIFY(o.ps.PlotCommandList.empty());
    QCOMPARE(o.redraws, 1);

    // A file that cannot be created is reported.
    o.prompts.ClearLog();
    // Shares the directory with o and empties it again, which does no harm since o has saved
    // nothing there.
    Output other;
    other.prompts.FileNext((o.dir / "no-such-folder" / "x.WMF").string());
    QVERIFY(!other.output.SaveMetafile(other.Picture(true, [](DrawingSurface& s, const RectF&) { s.LineF(0, 0, 9, 9); })));
    QCOMPARE(other.prompts.Texts().size(), std::size_t{1});
    // Only the start of the message is compared; what follows the line end is left open.
    QVERIFY(other.prompts.Texts()[0].rfind("Cannot create file " + (o.dir / "no-such-folder" / "x.WMF").string() + "\r", 0) == 0);
  }

  void copyPutsTheMetafileAndTheImageOnTheClipboard() {
    Output o;
    QVERIFY(o.output.CopyMetafile(o.Picture(false, [&](DrawingSurface& s, const RectF&) {
      DrawLine(s, o.ps, 0, 0, 20000, 10000);
    })));
    // The clipboard keeps ownership of this object, so the test must not delete it.
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data);
    const QByteArray wmf = data->data(QString::fromLatin1(WmfMimeType));
    // Without this check two empty byte arrays would pass as equal.
    QVERIFY(!o.ps.PlotMetafile.empty());
    QVERIFY(wmf.toStdString() == Bytes(o.ps.PlotMetafile));
    QVERIFY(data->hasImage());
    QCOMPARE(o.redraws, 1);
  }

  void enhancedCopyPassesThroughATemporaryFile() {
    Output o;
    const QString temporary = QDir(QDir::tempPath()).filePath(QString::fromLatin1(ClipboardMetafileName));
    // Removed first, so that its absence at the end says something about this copy.
    QFile::remove(temporary);
    RectF page;
    QVERIFY(o.output.CopyEnhancedMetafile(o.Picture(true, [&](DrawingSurface& s, const RectF& p) {
      page = p;
      s.LineF(24, 18, 946, 709);
    }), 970, 727));
    // The page is the size handed to the copy, 970 x 727, without margins.
    QCOMPARE(page.Right, 970.0);
    QCOMPARE(page.Bottom, 727.0);
    const QByteArray emf = QGuiApplication::clipboard()->mimeData()->data(QString::fromLatin1(EmfMimeType));
    QVERIFY(emf.size() > 88);
    QCOMPARE(emf.at(0), char(1));  // the header record
    QVERIFY(!QFile::exists(temporary));
    QVERIFY(!o.gs.GDIMetafileOutput);
    QCOMPARE(o.redraws, 1);

    // A file left from before goes too, also when the copy fails.
    QFile leftOver(temporary);
    // An empty file under the temporary name plays the part of the leftover.
    QVERIFY(leftOver.open(QIODevice::WriteOnly));
    leftOver.close();
    QVERIFY(!o.output.CopyEnhancedMetafile(
        o.Picture(true, [](DrawingSurface&, const RectF&) { throw std::runtime_error("no font"); }), 970, 727));
    QVERIFY(!QFile::exists(temporary));
    QVERIFY(!o.gs.GDIMetafileOutput);
    // The failed copy redraws the screen as well, so the count goes from 1 to 2.
    QCOMPARE(o.redraws, 2);
  }
};

QTEST_MAIN(PictureOutputTest)
#include "PictureOutputTest.moc"
