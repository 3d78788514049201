// plotdump: draws a picture of the drawing layer without a display and writes
// it as PNG, PDF, Windows metafile or display list.
//
//   plotdump [--picture NAME] [--map FILE.MEA] [--png FILE] [--pdf FILE]
//            [--wmf FILE] [--list FILE] [--date YYYY-MM-DD] [--size WxH]
//            [--grid 0|1|2] [--spline] [--gdi] [--locale NAME] [--help]
//
// --gdi draws with the anti-aliased layer (no display list); --locale takes
// the decimal separator of that locale as the system's (de_DE: a comma).
#include <QGuiApplication>
#include <QLocale>
#include <QPageSize>
#include <QPrinter>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "drawing/core/PlotReplay.h"
#include "drawing/core/RecordingSurface.h"
#include "drawing/core/WmfWriter.h"
#include "drawing/qt/PrintPicture.h"
#include "drawing/qt/QtSurface.h"
#include "model/GasModel.h"
#include "model/MapDataReader.h"
#include "model/MeasuredDataPreparation.h"
#include "model/TextFile.h"
#include "tools/plotdump/GDIPictures.h"
#include "tools/plotdump/Pictures.h"

using namespace cambrel;

namespace {

struct Options {
  std::string picture = "demo";
  std::string png, pdf, wmf, list, map;
  int grid = 1;
  bool spline = false;
  bool gdi = false;
  std::string locale;
  std::string date = "2001-02-03";
  int width = 1600, height = 1000;
};

void PrintHelp(std::FILE* out) {
  std::fprintf(out,
               "usage: plotdump [OPTIONS]   (at least one of --png, --pdf, --wmf, --list)\n"
               "  --picture NAME    the picture to draw (below; default demo)\n"
               "  --map FILE.MEA    the measured-data file a picture of speed lines shows\n"
               "  --png FILE        writes the picture as PNG\n"
               "  --pdf FILE        prints it on an A4 page of a PDF file\n"
               "  --wmf FILE        writes it as a Windows metafile\n"
               "  --list FILE       writes its display list (not with --gdi)\n"
               "  --date YYYY-MM-DD the date of the page stamp (default 2001-02-03)\n"
               "  --size WxH        the size of the PNG in pixels (default 1600x1000)\n"
               "  --grid 0|1|2      no grid, coarse grid, fine grid (default 1)\n"
               "  --spline          draws the lines as splines\n"
               "  --gdi             draws with the anti-aliased layer\n"
               "  --locale NAME     takes the decimal separator of that locale (de_DE: a comma)\n"
               "  --help            this list\n"
               "pictures:\n");
  for (const auto& p : plotdump::Pictures()) std::fprintf(out, "  %-10s %s\n", p.Name, p.Description);
  std::fprintf(out, "pictures with --gdi:\n");
  for (const auto& p : plotdump::GDIPictures()) std::fprintf(out, "  %-10s %s\n", p.Name, p.Description);
}

int Usage() {
  PrintHelp(stderr);
  return 2;
}

bool Parse(int argc, char* argv[], Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--spline") {
      o.spline = true;
      continue;
    }
    if (a == "--gdi") {
      o.gdi = true;
      continue;
    }
    if (i + 1 >= argc) return false;
    const std::string v = argv[++i];
    if (a == "--picture") o.picture = v;
    else if (a == "--png") o.png = v;
    else if (a == "--pdf") o.pdf = v;
    else if (a == "--wmf") o.wmf = v;
    else if (a == "--list") o.list = v;
    else if (a == "--date") o.date = v;
    else if (a == "--map") o.map = v;
    else if (a == "--locale") o.locale = v;
    else if (a == "--grid") {
      if (v != "0" && v != "1" && v != "2") return false;
      o.grid = v[0] - '0';
    }
    else if (a == "--size") {
      if (std::sscanf(v.c_str(), "%dx%d", &o.width, &o.height) != 2 || o.width < 50 || o.height < 50) return false;
    } else {
      return false;
    }
  }
  if (o.gdi && !o.list.empty()) return false;  // the anti-aliased layer keeps no display list
  return !(o.png.empty() && o.pdf.empty() && o.wmf.empty() && o.list.empty());
}

// Reads a measured-data file and puts it into canonical order, as loading it
// in the program does. Messages go to stderr.
bool LoadMeasuredMap(const std::string& path, MapModel& m) {
  ScriptedPrompts prompts;
  SetDefaultGasModel(m);
  m.SmoothDataMode = false;
  const MapFileReadResult result = ReadMapDataFile(path, m, prompts, MapDataTarget::Measured);
  for (std::string text : prompts.Texts()) {
    for (char& c : text)
      if (c == '\r') c = '\n';
    std::fprintf(stderr, "%s\n", text.c_str());
  }
  if (result.ErrorCode != 0) {
    std::fprintf(stderr, "plotdump: cannot read %s (error %d)\n", path.c_str(), result.ErrorCode);
    return false;
  }
  m.NumSpeedLines = m.FileLineCount;
  m.SpeedValues = m.FileSpeedValues;
  m.SpeedLineInterpolated = m.FileLineInterpolated;
  m.MeasuredDataPresent = true;
  if (PrepareMeasuredData(m) != PrepareStatus::Done) {
    std::fprintf(stderr, "plotdump: the lines of %s cannot be put in order\n", path.c_str());
    return false;
  }
  return true;
}

TPlotState FreshState(const Options& o) {
  TPlotState ps;
  ps.PageStampDate = o.date;
  if (!o.locale.empty()) {
    const QString point = QLocale(QString::fromStdString(o.locale)).decimalPoint();
    ps.DecimalSeparator = point == QStringLiteral(",") ? ',' : '.';
  }
  return ps;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);

  for (int i = 1; i < argc; ++i)
    if (std::string(argv[i]) == "--help" || std::string(argv[i]) == "-h") {
      PrintHelp(stdout);
      return 0;
    }
  Options o;
  if (!Parse(argc, argv, o)) return Usage();
  const plotdump::Picture* picture = nullptr;
  const plotdump::GDIPicture* gdiPicture = nullptr;
  if (o.gdi) {
    for (const auto& p : plotdump::GDIPictures())
      if (o.picture == p.Name) gdiPicture = &p;
    if (!gdiPicture) return Usage();
  } else {
    for (const auto& p : plotdump::Pictures())
      if (o.picture == p.Name) picture = &p;
    if (!picture) return Usage();
  }
  const bool needsMap = gdiPicture ? gdiPicture->NeedsMap : picture->NeedsMap;

  plotdump::PictureInput input;
  input.Splines = o.spline;
  input.GridMode = static_cast<std::uint16_t>(o.grid);
  std::unique_ptr<MapModel> model;
  if (!o.map.empty()) {
    model = NewMapModel();
    if (!LoadMeasuredMap(o.map, *model)) return 1;
    input.Map = model.get();
  } else if (needsMap) {
    std::fprintf(stderr, "plotdump: the picture %s needs --map FILE.MEA\n", o.picture.c_str());
    return 2;
  }
  if (gdiPicture) {
    const plotdump::OutputFiles files{o.png, o.pdf, o.wmf, o.width, o.height};
    return plotdump::WriteGDIPicture(*gdiPicture, input, files, FreshState(o)) == 0 ? 0 : 1;
  }

  int failures = 0;
  if (!o.png.empty()) {
    TPlotState ps = FreshState(o);
    const QImage image = RenderImage(o.width, o.height, [&](DrawingSurface& s) {
      // The page stamp hangs below the picture's rectangle, as on a printed page.
      picture->Draw(s, ps, {0, 0, o.width, o.height - PageStampStrip(o.height)}, input);
    });
    if (!image.save(QString::fromStdString(o.png), "PNG")) {
      std::fprintf(stderr, "plotdump: cannot write %s\n", o.png.c_str());
      ++failures;
    }
  }
  if (!o.pdf.empty()) {
    // Printed as the program prints: a landscape page of a PDF printer.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setOutputFileName(QString::fromStdString(o.pdf));
    TPlotState ps = FreshState(o);
    if (!PrintPicture(printer, [&](DrawingSurface& s, std::int32_t left, std::int32_t top, std::int32_t right,
                                   std::int32_t bottom) { picture->Draw(s, ps, {left, top, right, bottom}, input); })) {
      std::fprintf(stderr, "plotdump: cannot write %s\n", o.pdf.c_str());
      ++failures;
    }
  }
  if (!o.wmf.empty() || !o.list.empty()) {
    // Recorded on the metafile page, in 0.01 mm.
    TPlotState ps = FreshState(o);
    ps.MetafilePageWidth = DefaultMetafilePageWidth;
    ps.MetafilePageHeight = DefaultMetafilePageHeight;
    ps.RecordPlotCommands = true;
    RecordingSurface unused;
    picture->Draw(unused, ps, {0, 0, ps.MetafilePageWidth, ps.MetafilePageHeight}, input);
    if (!o.list.empty() && !WriteTextLines(o.list, ps.PlotCommandList)) {
      std::fprintf(stderr, "plotdump: cannot write %s\n", o.list.c_str());
      ++failures;
    }
    if (!o.wmf.empty()) {
      std::string error;
      if (!ReplayPlotToMetafile(ps, DefaultTextMeasurer(), &error)) {
        std::fprintf(stderr, "plotdump: display list line not understood: %s\n", error.c_str());
        ++failures;
      } else if (!SaveMetafile(ps.PlotMetafile, o.wmf)) {
        std::fprintf(stderr, "plotdump: cannot write %s\n", o.wmf.c_str());
        ++failures;
      }
    }
  }
  return failures == 0 ? 0 : 1;
}
