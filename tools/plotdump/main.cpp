// plotdump: draws a picture of the drawing layer without a display and writes
// it as PNG, PDF, Windows metafile or display list.
//
//   plotdump [--picture NAME] [--png FILE] [--pdf FILE] [--wmf FILE]
//            [--list FILE] [--date YYYY-MM-DD] [--size WxH]
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "drawing/core/PlotReplay.h"
#include "drawing/core/RecordingSurface.h"
#include "drawing/core/WmfWriter.h"
#include "drawing/qt/QtSurface.h"
#include "model/TextFile.h"
#include "tools/plotdump/Pictures.h"

using namespace cambrel;

namespace {

struct Options {
  std::string picture = "demo";
  std::string png, pdf, wmf, list;
  std::string date = "2001-02-03";
  int width = 1600, height = 1000;
};

int Usage() {
  std::fprintf(stderr,
               "usage: plotdump [--picture NAME] [--png FILE] [--pdf FILE] [--wmf FILE] [--list FILE]\n"
               "                [--date YYYY-MM-DD] [--size WxH]\npictures:\n");
  for (const auto& p : plotdump::Pictures()) std::fprintf(stderr, "  %-10s %s\n", p.Name, p.Description);
  return 2;
}

bool Parse(int argc, char* argv[], Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (i + 1 >= argc) return false;
    const std::string v = argv[++i];
    if (a == "--picture") o.picture = v;
    else if (a == "--png") o.png = v;
    else if (a == "--pdf") o.pdf = v;
    else if (a == "--wmf") o.wmf = v;
    else if (a == "--list") o.list = v;
    else if (a == "--date") o.date = v;
    else if (a == "--size") {
      if (std::sscanf(v.c_str(), "%dx%d", &o.width, &o.height) != 2 || o.width < 50 || o.height < 50) return false;
    } else {
      return false;
    }
  }
  return !(o.png.empty() && o.pdf.empty() && o.wmf.empty() && o.list.empty());
}

TPlotState FreshState(const Options& o) {
  TPlotState ps;
  ps.PageStampDate = o.date;
  return ps;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);

  Options o;
  if (!Parse(argc, argv, o)) return Usage();
  const plotdump::Picture* picture = nullptr;
  for (const auto& p : plotdump::Pictures())
    if (o.picture == p.Name) picture = &p;
  if (!picture) return Usage();

  int failures = 0;
  if (!o.png.empty()) {
    TPlotState ps = FreshState(o);
    const QImage image = RenderImage(o.width, o.height, [&](DrawingSurface& s) {
      picture->Draw(s, ps, {0, 0, o.width, o.height});
    });
    if (!image.save(QString::fromStdString(o.png), "PNG")) {
      std::fprintf(stderr, "plotdump: cannot write %s\n", o.png.c_str());
      ++failures;
    }
  }
  if (!o.pdf.empty()) {
    QPdfWriter writer(QString::fromStdString(o.pdf));
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageOrientation(QPageLayout::Landscape);
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(600);
    QPainter painter(&writer);
    QtSurface surface(painter);
    TPlotState ps = FreshState(o);
    picture->Draw(surface, ps, {0, 0, writer.width(), writer.height()});
    surface.Flush();
    if (!painter.end()) ++failures;
  }
  if (!o.wmf.empty() || !o.list.empty()) {
    // Recorded on the metafile page, in 0.01 mm.
    TPlotState ps = FreshState(o);
    ps.MetafilePageWidth = DefaultMetafilePageWidth;
    ps.MetafilePageHeight = DefaultMetafilePageHeight;
    ps.RecordPlotCommands = true;
    RecordingSurface unused;
    picture->Draw(unused, ps, {0, 0, ps.MetafilePageWidth, ps.MetafilePageHeight});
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
