// plotdump: draws a picture of the drawing layer without a display and writes
// it as PNG, PDF, Windows metafile or display list.
//
//   plotdump [--picture NAME] [--map FILE.MEA [--smo FILE.SMO]] [--png FILE]
//            [--pdf FILE] [--wmf FILE] [--list FILE] [--date YYYY-MM-DD]
//            [--size WxH] [--grid 0|1|2] [--spline] [--gdi] [--locale NAME]
//            [--coeffs PHI PSI] [--autoref] [--relativized] [--polytropic]
//            [--mach] [--first N] [--last N] [--line K] [--track P] [--view V] [--code N] [--task T] [--secondary]
//            [--variant N] [--contour 1|2|3|4] [--peakline] [--chokeline]
//            [--nobetalines] [--printer] [--repeat N] [--isentropic]
//            [--flowcoeff] [--workcoeff] [--circle F]
//            [--cycle FILE.CYC] [--overlay CODE] [--refmarker KIND]
//            [--text-boxes FILE] [--ink FILE] [--help]
//   plotdump --collection TYPE --map FILE.MEA [--secondary|--mean] [--relativized]
//            [--polytropic] [--grid 0|1|2] [--pick X Y] [--pick-grid FILE]
//            [--after-smo FILE] [--print-pdf FILE] and the output files
//   plotdump --special X Y --map FILE.MEA [--from N] [--to M] [--grid 0|1|2]
//            [--png FILE] [--wmf FILE] [--list FILE] [--text-boxes FILE] [--ink FILE]
//
// --gdi draws with the anti-aliased layer (no display list); --locale takes
// the decimal separator of that locale as the system's (de_DE: a comma).
// --map loads the measured data and the smooth lines of the same name (or
// --smo) when there are any, as the program's automatic load does; the
// reference point is the one the smooth lines carry, or with --autoref the
// automatic choice. Prints "reference ..." once, "scale ..." per drawing and
// the contour levels of the contours and contour-map pictures and the
// characteristica's values.
#include <QGuiApplication>
#include <QLocale>
#include <QPageSize>
#include <QPrinter>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "drawing/core/PlotReplay.h"
#include "drawing/core/RecordingSurface.h"
#include "drawing/core/InkLog.h"
#include "drawing/core/LabelEngine.h"
#include "drawing/core/WmfWriter.h"
#include "drawing/qt/PrintPicture.h"
#include "drawing/qt/PictureFiles.h"
#include "drawing/qt/QtSurface.h"
#include "drawing/core/GDITransforms.h"
#include "drawing/core/PlotScale.h"
#include "diagrams/MapPictureCatalogue.h"
#include "model/AutoReference.h"
#include "model/CycleDataFile.h"
#include "model/AxisTexts.h"
#include "model/BetaGrid.h"
#include "model/MapFilesLoad.h"
#include "model/MapViews.h"
#include "model/Prompts.h"
#include "model/TextFile.h"
#include "output/core/PlotFormCatalogue.h"
#include "shaping/core/EfficiencyPictureLists.h"
#include "tools/plotdump/CollectionPicture.h"
#include "tools/plotdump/GDIPictures.h"
#include "tools/plotdump/Pictures.h"
#include "tools/plotdump/SpecialPicture.h"
#include "tools/plotdump/InkFile.h"
#include "tools/plotdump/TextBoxes.h"

using namespace cambrel;

namespace {

// The switches as Parse leaves them. A default here is what a run without that switch gets, and
// the later functions only read them.
struct Options {
  std::string picture = "demo";
  std::string png, pdf, wmf, list, map, smo, cycle;
  std::string textBoxes;  // the boxes of the texts of the PNG's drawing
  std::string ink;        // what the PNG's drawing drew
  int grid = 1;
  bool spline = false;
  bool gdi = false;
  bool autoref = false, relativized = false, polytropic = false, mach = false, secondary = false, printer = false;
  bool isentropic = false;
  bool peakline = false, chokeline = false, nobetalines = false;
  // Needed because phi and psi default to 1: it tells "--coeffs 1 1", which overrides the file's
  // coefficients, from no --coeffs at all.
  bool coeffsGiven = false;
  bool overCoefficient = false;
  double phi = 1, psi = 1, circle = 1;
  // 0 for first and last means the map's own ends. Contour, repeat and task count from 1, so their
  // defaults already pass Parse's range checks.
  int first = 0, last = 0, line = 0, variant = 0, contour = 1, repeat = 1, track = 0, view = 0, code = 0, task = 1;
  int overlay = -1, refmarker = -1;  // -1: none
  std::string locale;
  std::string date = "2001-02-03";
  int width = 1600, height = 1000;
  // The picture collection's picture TYPE (-1: none) and what goes with it.
  int collection = -1;
  bool mean = false, pick = false;
  int pickX = 0, pickY = 0;
  std::string pickGrid, afterSmo, printPdf;
  // The special plot's formulas (both empty: none) and its line range.
  std::string specialX, specialY;
  // Set whenever --special is given. Parse and main test this flag and not the formulas, so an
  // empty formula still selects the special plot.
  bool special = false;
  int from = 1, to = 0;
};

// The whole text must be a finite number: "1.5" passes, while "", "1.5x", "inf" and "nan" fail.
// The value is overwritten even on failure, which does no harm to Parse since it gives up then.
bool Number(const char* text, double& value) {
  char* end = nullptr;
  value = std::strtod(text, &end);
  return end != text && *end == '\0' && std::isfinite(value);
}

// Accepts 0 to 1000000 and leaves the value untouched on failure. Negative numbers are refused, so
// the -1 that means "none" for --overlay, --refmarker and --collection exists only as a default
// and cannot be typed.
bool Whole(const char* text, int& value) {
  char* end = nullptr;
  // A number too large for long comes back as the largest long and is then refused by the upper
  // limit.
  const long v = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || v < 0 || v > 1000000) return false;
  value = static_cast<int>(v);
  return true;
}

// Goes to stdout when asked for and to stderr after a usage error. The picture names are read from
// the same two tables main searches, so a picture added there is listed without a change here; a
// new switch needs its line in the text.
void PrintHelp(std::FILE* out) {
  std::fprintf(out,
               "usage: plotdump [OPTIONS]   (at least one of --png, --pdf, --wmf, --list)\n"
               "  --picture NAME      the picture to draw (below; default demo)\n"
               "  --map FILE.MEA      the measured data, with the smooth lines of the same name when there are any\n"
               "  --smo FILE.SMO      the smooth lines to load with --map instead\n"
               "  --png FILE          writes the picture as PNG\n"
               "  --pdf FILE          prints it on an A4 page of a PDF file\n"
               "  --wmf FILE          writes it as a Windows metafile\n"
               "  --list FILE         writes its display list (not with --gdi)\n"
               "  --text-boxes FILE   writes \"size W H\" and a line \"x0 y0 x1 y1 text\" per text drawn, in pixels\n"
               "                      of the picture of --size (the PNG's, with --png)\n"
               "  --ink FILE          writes \"size W H\" and a line per text (\"text KIND x0 y0 x1 y1 text\"), per\n"
               "                      straight piece of line (\"line KIND x0 y0 x1 y1\") and per symbol or marker\n"
               "                      (\"symbol x0 y0 x1 y1\") drawn, in pixels of the picture of --size, and\n"
               "                      a line per label left out (\"left-out \\\"text\\\" reason\")\n"
               "  --date YYYY-MM-DD   the date of the page stamp (default 2001-02-03)\n"
               "  --size WxH          the size of the PNG in pixels (default 1600x1000)\n"
               "  --grid 0|1|2        no grid, coarse grid, fine grid (default 1)\n"
               "  --spline            draws the lines as splines\n"
               "  --gdi               draws with the anti-aliased layer\n"
               "  --locale NAME       takes the decimal separator of that locale (de_DE: a comma)\n"
               "  --coeffs PHI PSI    the reference point's flow and work coefficients\n"
               "  --autoref           the automatic reference point instead of the smooth lines' one\n"
               "  --relativized       values relative to the reference point\n"
               "  --polytropic        polytropic instead of isentropic efficiencies\n"
               "  --mach              over Mach number instead of corrected flow\n"
               "  --first N           the first line drawn (0: the map's first)\n"
               "  --last N            the last line drawn (0: the map's last)\n"
               "  --line K            the line being edited\n"
               "  --track P           the speed track bar at P (-100..100) for flow-over-speed\n"
               "  --view V            the efficiency window's view 0..5 for eff-line\n"
               "  --code N            a picture of the window's lists: the mass-flow window's 0..10 for\n"
               "                      flow-analysis, the efficiency window's 0..17 for eff-analysis\n"
               "  --task T            the secondary map window's task 1..5 for secondary\n"
               "  --secondary         the secondary map of a fan\n"
               "  --variant N         the picture's variant\n"
               "  --contour 1|2|3|4   contours of efficiency, work coefficient, exit flow, zero work (--gdi: 1-3)\n"
               "  --peakline          the map's peak-efficiency line (contour-map)\n"
               "  --chokeline         the map's choke line (contour-map)\n"
               "  --nobetalines       the measured map without its beta lines (beta-line-map)\n"
               "  --printer           draws as for the printer\n"
               "  --repeat N          draws N times and prints the mean time\n"
               "  --isentropic        the isentropic work coefficient\n"
               "  --flowcoeff         efficiency over the flow coefficient\n"
               "  --workcoeff         efficiency over the work coefficient\n"
               "  --circle F          the characteristica's reference-circle factor (default 1)\n"
               "  --cycle FILE.CYC    the cycle points, for --overlay and the cycle-deviations picture\n"
               "  --overlay CODE      the cycle points over the picture in the axes of picture CODE\n"
               "                      (100 and above: of the line --line K; with --gdi the smooth overlay)\n"
               "  --refmarker KIND    the reference-point marker of KIND (0-5, 10) over the picture\n"
               "  --collection TYPE   picture TYPE (0-36) of the picture collection, as the window draws it\n"
               "  --mean              the mean map of a fan (--collection 0)\n"
               "  --pick X Y          prints the values read off the picture at device point X Y of --size\n"
               "  --pick-grid FILE    writes the pick grid after the drawing: i j x y value per node\n"
               "  --after-smo FILE    writes the smooth lines after the drawing\n"
               "  --print-pdf FILE    prints the collection's picture into a PDF file as the window's Print does\n"
               "  --special X Y       the special plot of formula Y over formula X, as its window draws it\n"
               "  --from N, --to M    the special plot's line range (default all lines)\n"
               "  --help              this list\n"
               "pictures:\n");
  for (const auto& p : plotdump::Pictures()) std::fprintf(out, "  %-19s %s\n", p.Name, p.Description);
  std::fprintf(out, "pictures with --gdi:\n");
  for (const auto& p : plotdump::GDIPictures()) std::fprintf(out, "  %-19s %s\n", p.Name, p.Description);
}

// Exit code 2 stands for a wrong or incomplete command line; 1 is used when a file cannot be
// loaded or written.
int Usage() {
  PrintHelp(stderr);
  return 2;
}

// Reads the switches in three groups, those without a value, those with numbers and those with a
// text, then checks the combinations. False makes main print the usage. When a switch is repeated,
// the later value wins.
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
    // Switches without a value. --flowcoeff and --workcoeff set the same flag: which coefficient
    // is meant follows from the picture, not from the switch.
    bool* flag = a == "--autoref"       ? &o.autoref
                 : a == "--relativized" ? &o.relativized
                 : a == "--polytropic"  ? &o.polytropic
                 : a == "--mach"        ? &o.mach
                 : a == "--secondary"   ? &o.secondary
                 : a == "--printer"     ? &o.printer
                 : a == "--isentropic"  ? &o.isentropic
                 : a == "--peakline"    ? &o.peakline
                 : a == "--chokeline"   ? &o.chokeline
                 : a == "--nobetalines" ? &o.nobetalines
                 : a == "--mean"        ? &o.mean
                 : a == "--flowcoeff"   ? &o.overCoefficient
                 : a == "--workcoeff"   ? &o.overCoefficient
                                        : nullptr;
    if (flag) {
      *flag = true;
      continue;
    }
    // Whatever gets this far needs at least one value, so a lone last word fails here, known or
    // not. The branches below can therefore read argv[i + 1] without a test of their own.
    if (i + 1 >= argc) return false;
    if (a == "--track") {
      double v = 0;
      // Read with Number because Whole refuses a minus sign. "-50" passes, "12.5" differs from its
      // floor and fails, and "101" is out of range.
      if (!Number(argv[++i], v) || v != std::floor(v) || std::abs(v) > 100) return false;
      o.track = static_cast<int>(v);
      continue;
    }
    if (a == "--coeffs") {
      // Two values are needed, so the bound is tested once more before either is read: with i = 3
      // and argc = 5 the second would be argument 5, which does not exist. The index moves on only
      // after both were accepted.
      if (i + 2 >= argc || !Number(argv[i + 1], o.phi) || !Number(argv[i + 2], o.psi)) return false;
      o.coeffsGiven = true;
      i += 2;
      continue;
    }
    if (a == "--pick") {
      if (i + 2 >= argc || !Whole(argv[i + 1], o.pickX) || !Whole(argv[i + 2], o.pickY)) return false;
      o.pick = true;
      i += 2;
      continue;
    }
    if (a == "--special") {
      // The formulas are taken as typed, without a look at their contents; the form logic judges
      // them when it draws.
      if (i + 2 >= argc) return false;
      o.special = true;
      o.specialX = argv[i + 1], o.specialY = argv[i + 2];
      i += 2;
      continue;
    }
    if (a == "--circle") {
      if (!Number(argv[++i], o.circle)) return false;
      continue;
    }
    // Switches with a whole number. The pointer is found before the index moves, so a switch that
    // is not in this list reaches the text switches below with its value still unread.
    int* count = a == "--first"     ? &o.first
                 : a == "--last"    ? &o.last
                 : a == "--line"    ? &o.line
                 : a == "--variant" ? &o.variant
                 : a == "--contour" ? &o.contour
                 : a == "--repeat"  ? &o.repeat
                 : a == "--overlay" ? &o.overlay
                 : a == "--refmarker" ? &o.refmarker
                 : a == "--view"    ? &o.view
                 : a == "--code"    ? &o.code
                 : a == "--task"    ? &o.task
                 : a == "--collection" ? &o.collection
                 : a == "--from"    ? &o.from
                 : a == "--to"      ? &o.to
                                    : nullptr;
    if (count) {
      if (!Whole(argv[++i], *count)) return false;
      continue;
    }
    // The rest take a text. The value is consumed before the name is compared, and an unknown name
    // ends in the last else as a usage error.
    const std::string v = argv[++i];
    if (a == "--picture") o.picture = v;
    else if (a == "--png") o.png = v;
    else if (a == "--pdf") o.pdf = v;
    else if (a == "--wmf") o.wmf = v;
    else if (a == "--list") o.list = v;
    else if (a == "--text-boxes") o.textBoxes = v;
    else if (a == "--ink") o.ink = v;
    else if (a == "--date") o.date = v;
    else if (a == "--map") o.map = v;
    else if (a == "--smo") o.smo = v;
    else if (a == "--cycle") o.cycle = v;
    else if (a == "--locale") o.locale = v;
    else if (a == "--pick-grid") o.pickGrid = v;
    else if (a == "--after-smo") o.afterSmo = v;
    else if (a == "--print-pdf") o.printPdf = v;
    else if (a == "--grid") {
      // Exactly one character, 0 to 2, so subtracting '0' gives the grid mode.
      if (v != "0" && v != "1" && v != "2") return false;
      o.grid = v[0] - '0';
    }
    else if (a == "--size") {
      // Both numbers must be found and be at least 50; "1600" alone yields one number and fails.
      if (std::sscanf(v.c_str(), "%dx%d", &o.width, &o.height) != 2 || o.width < 50 || o.height < 50) return false;
    } else {
      return false;
    }
  }
  if (o.gdi && !o.list.empty()) return false;  // the anti-aliased layer keeps no display list
  // The special plot has rules of its own and returns here, so the checks below do not apply to
  // it: it needs a map, excludes the collection, the anti-aliased layer and both PDF outputs, and
  // wants at least one file to write.
  if (o.special)
    return !o.map.empty() && o.collection < 0 && !o.gdi && o.pdf.empty() && o.printPdf.empty() &&
           !(o.png.empty() && o.wmf.empty() && o.list.empty() && o.textBoxes.empty() && o.ink.empty());
  if (!o.printPdf.empty() && o.collection < 0) return false;
  if (o.overlay > 255 || o.refmarker > 255) return false;
  // First and last may be 0, which is their "not given". The anti-aliased layer has no fourth
  // contour kind, so --gdi lowers the limit to 3.
  if (o.contour < 1 || o.contour > (o.gdi ? 3 : 4) || o.repeat < 1 || o.first < 0 || o.last < 0) return false;
  if (o.view > 5 || o.code > CycleDeviationsCode) return false;
  // The collection needs a map, has no anti-aliased form here, and takes either the mean or the
  // secondary map but not both. The default of -1 passes.
  if (o.collection > LastMachVariant || (o.collection >= 0 && (o.map.empty() || o.gdi || (o.mean && o.secondary))))
    return false;
  // These switches belong to the collection alone. Refusing them elsewhere tells the user, where
  // ignoring them would silently give less than was asked for.
  if (o.collection < 0 && (o.mean || o.pick || !o.pickGrid.empty() || !o.afterSmo.empty())) return false;
  // Picking, the pick grid, the smooth lines afterwards and the window's print are results in
  // themselves, so a collection run with one of them needs no picture file.
  if (o.collection >= 0 && (o.pick || !o.pickGrid.empty() || !o.afterSmo.empty() || !o.printPdf.empty())) return true;
  return !(o.png.empty() && o.pdf.empty() && o.wmf.empty() && o.list.empty() && o.textBoxes.empty() &&
           o.ink.empty());
}

// The prompts' texts separate lines with a carriage return, which a terminal would show as one
// line overwriting another. Each text is taken as a copy, so the stored ones stay as they were.
void PrintMessages(const ScriptedPrompts& prompts) {
  for (std::string text : prompts.Texts()) {
    for (char& c : text)
      if (c == '\r') c = '\n';
    std::fprintf(stderr, "%s\n", text.c_str());
  }
}

// The error_code form returns false for a path that is missing, unreadable or a directory, where
// the other form could throw.
bool FileExists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

// The measured data, then the smooth lines when there are any, as the
// program loads a file named at start. Messages go to stderr.
bool LoadMap(const Options& o, MapModel& m) {
  ScriptedPrompts prompts;
  MapFilesLoad load = LoadMeasuredFile(m, o.map, prompts);
  const std::string smo = o.smo.empty() ? SmoothFileOf(o.map) : o.smo;
  // A file named with --smo is loaded without asking whether it exists, so that a wrong name is
  // reported as an error. The derived name is tried only if the file is there, because a map
  // without smooth lines is a normal case. After a failed measured file neither is loaded and its
  // error is kept.
  if (load.ErrorCode == 0 && (!o.smo.empty() || FileExists(smo))) load = LoadSmoothFile(m, smo, prompts);
  PrintMessages(prompts);
  if (load.ErrorCode != 0) {
    std::fprintf(stderr, "plotdump: cannot load %s (error %d)\n", load.FailedFile.c_str(), load.ErrorCode);
    return false;
  }
  return true;
}

// The reference point: the smooth lines' own, or the automatic choice; its
// flow and work coefficients from --coeffs, 1 and 1 when the file has none.
void SeatReferencePoint(const Options& o, MapModel& m) {
  // Without smooth lines there is no grid to seat a point on; the run goes on without a reference
  // and no "reference" line is printed.
  if (!m.SmoothDataPresent) return;
  if (o.autoref) {
    std::uint8_t line = 0;
    double speed = 0, flow = 0, eff = 0, pr = 0, work = 0, isentropicWork = 0;
    // A map too small for the automatic choice is reported but does not end the run: the function
    // returns before seating anything. The flow per speed is written straight into the map, the
    // other results into locals.
    if (!AutoReferencePoint(m, true, line, m.ReferenceFlowPerSpeed, speed, flow, eff, pr, work, isentropicWork)) {
      std::fprintf(stderr, "plotdump: no automatic reference point (needs 3 lines and 3 beta lines)\n");
      return;
    }
    // The reference is held as speed and beta, while the automatic choice gives flow and pressure
    // ratio, so beta is worked out from those two. From here on both sources take the same path
    // through SeatReference.
    m.RefSpeed = speed;
    m.RefBeta = BetaBetweenLimitParabolas(m, flow, pr);
  }
  if (!SeatReference(m, m.RefSpeed, m.RefBeta)) return;
  // The coefficients are settled after the point is seated, and --coeffs wins over the file. If
  // either one from the file is 0, both are replaced: 0.5 and 0 become 1 and 1, not 0.5 and 1.
  if (o.coeffsGiven) {
    m.RefFlowCoeff = o.phi;
    m.RefWorkCoeff = o.psi;
  } else if (m.RefFlowCoeff == 0 || m.RefWorkCoeff == 0) {
    std::fprintf(stderr, "plotdump: the file gives no reference coefficients; 1 and 1 taken\n");
    m.RefFlowCoeff = m.RefWorkCoeff = 1;
  }
  // Results such as this line go to stdout and messages to stderr, so a script can read the one
  // without the other.
  std::printf("reference %.9g %.9g %.9g %.9g %.9g %.9g %.9g\n", m.RefSpeed, m.RefBeta, m.RefMassFlow,
              m.RefPressureRatio, m.RefEfficiency, m.RefWork, m.RefMach);
}

// The cycle points, with their betas between the limit lines as the shaping
// windows compute them when they open. Messages go to stderr.
bool LoadCycleData(const std::string& file, MapModel& m) {
  ScriptedPrompts prompts;
  const std::int32_t error = ReadCycleData(file, m, prompts);
  PrintMessages(prompts);
  if (error != 0) {
    std::fprintf(stderr, "plotdump: cannot read the cycle data %s (error %d)\n", file.c_str(), error);
    return false;
  }
  // Set only after the file was read without an error, so a failed read never announces cycle
  // points. The betas are computed from the points just read and come last.
  m.CycleDataPresent = true;
  CycleBetas(m);
  return true;
}

// The catalogue's request from the switches. `relative`: the values are
// relative to the reference point (see MapPictureRequest::Relativized).
MapPictureRequest RequestOf(const Options& o, MapPicture picture, bool relative) {
  // One field per switch, without checks, since Parse has limited the values already. The page is
  // left open: DrawPicture and the anti-aliased drawing fill it in for each output.
  MapPictureRequest r;
  r.Picture = picture;
  r.Map = o.secondary ? 2 : 1;
  r.FirstLine = o.first, r.LastLine = o.last, r.MarkedLine = o.line;
  r.GridMode = static_cast<std::uint16_t>(o.grid);
  r.InitializePic = true;
  r.OnPrinter = o.printer;
  r.OverMach = o.mach;
  r.Relativized = relative;
  r.Variant = o.variant;
  r.ContourKind = static_cast<std::uint8_t>(o.contour);
  r.Isentropic = o.isentropic;
  r.OverCoefficient = o.overCoefficient;
  r.Polytropic = o.polytropic;
  r.PeakEfficiencyLine = o.peakline;
  r.ChokeLine = o.chokeline;
  // Two switches are turned round: --nobetalines takes the beta lines away and --spline takes the
  // straight segments away, while the request states what is to be drawn.
  r.BetaLines = !o.nobetalines;
  r.StraightLines = !o.spline;
  r.RefCircleFactor = o.circle;
  r.OverlayCode = o.overlay;
  r.Marks.ReferenceMarker = o.refmarker;
  return r;
}

// One picture as plotdump draws it, and what its last drawing reported.
struct Drawing {
  // The picture and the texts are references and the map a plain pointer: main owns all three and
  // has to keep them until the last drawing is done. The request and the report change with each
  // drawing.
  const plotdump::Picture& picture;
  MapModel* map = nullptr;
  const TAxisTexts& texts;
  // A catalogue picture's request; for an own picture the marks over it.
  MapPictureRequest request;
  plotdump::PictureInput input;
  bool marks = false;  // --overlay or --refmarker over an own picture
  MapPictureReport report;
};

// The world values at the edges of the plot area of the drawing just made.
void PrintScale(const char* output, const TPlotState& ps, bool gdi) {
  // Turns pixel positions back into values of the axes with the scale the drawing left in ps, so
  // it has to be called after the drawing. Pixel y grows downwards: with Yorigin 900 and Ypixels
  // 800 the top edge is at pixel 100.
  double left = 0, right = 0, bottom = 0, top = 0;
  if (gdi) {
    GDIFromPixelX(ps, ps.Xorigin, left);
    GDIFromPixelX(ps, ps.Xorigin + ps.Xpixels, right);
    GDIFromPixelY(ps, ps.Yorigin, bottom);
    GDIFromPixelY(ps, ps.Yorigin - ps.Ypixels, top);
  } else {
    FromPixelX(ps, ps.Xorigin, left);
    FromPixelX(ps, ps.Xorigin + ps.Xpixels, right);
    FromPixelY(ps, ps.Yorigin, bottom);
    FromPixelY(ps, ps.Yorigin - ps.Ypixels, top);
  }
  std::printf("scale %s %d %d %d %d %.9g %.9g %.9g %.9g\n", output, ps.Xorigin, ps.Yorigin, ps.Xpixels, ps.Ypixels,
              left, right, bottom, top);
}

// Each output starts from a state of its own, so the scale and the recorded commands of the PNG
// drawing cannot carry over into the PDF or the metafile.
TPlotState FreshState(const Options& o) {
  TPlotState ps;
  ps.PageStampDate = o.date;
  if (!o.locale.empty()) {
    const QString point = QLocale(QString::fromStdString(o.locale)).decimalPoint();
    // Just the comma is told apart; any other separator of a locale is taken as a point. Without
    // --locale the state keeps its own default.
    ps.DecimalSeparator = point == QStringLiteral(",") ? ',' : '.';
  }
  return ps;
}

// The picture collection's picture, after the map's load.
int DrawCollection(const Options& o, MapModel& m, TAxisTexts& texts) {
  plotdump::CollectionRun run;
  run.Type = o.collection;
  run.Secondary = o.secondary, run.Mean = o.mean;
  run.Relativized = o.relativized, run.Polytropic = o.polytropic;
  // Says only whether cycle points were asked for; main has read them into the map by now.
  run.CycleData = !o.cycle.empty();
  run.Grid = o.grid;
  run.Png = o.png, run.Pdf = o.pdf, run.Wmf = o.wmf, run.List = o.list;
  run.Width = o.width, run.Height = o.height;
  run.Pick = o.pick, run.PickX = o.pickX, run.PickY = o.pickY;
  run.PickGrid = o.pickGrid, run.AfterSmo = o.afterSmo;
  run.PrintPdf = o.printPdf;
  run.TextBoxes = o.textBoxes;
  run.Ink = o.ink;
  return plotdump::DrawCollectionPicture(m, texts, run, FreshState(o));
}

// Draws --repeat times and prints the time per drawing.
void Repeated(const Options& o, const char* output, const std::function<void()>& draw) {
  // Parse demands at least one repetition, so the drawing is always made. The time is the mean: 10
  // drawings in 250 ms print 25. It covers the draw calls alone, not the setting up of the surface
  // or the writing of files.
  const auto start = std::chrono::steady_clock::now();
  for (int k = 0; k < o.repeat; ++k) draw();
  if (o.repeat > 1) {
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    std::printf("time %s %.9g ms\n", output, spent.count() / o.repeat);
  }
}

// The picture, then what is drawn over it in its scale; its labels placed
// at the end of each drawing.
void DrawPicture(Drawing& d, DrawingSurface& s, TPlotState& ps, const plotdump::PageRect& page) {
  // Declared first so that it is destroyed last, on both ways out of the function. Labels are thus
  // placed once the picture and the marks are there, and the free places can be judged with all of
  // it drawn.
  const PictureLabelScope labels(s);
  // A catalogue picture gets --overlay and --refmarker inside its request, so it returns before
  // the marks below; they would otherwise be drawn twice.
  if (d.picture.Catalogue) {
    d.request.Page = {static_cast<double>(page.Left), static_cast<double>(page.Top), static_cast<double>(page.Right),
                      static_cast<double>(page.Bottom)};
    d.report = DrawMapPicture(s, ps, *d.map, d.texts, d.request);
    return;
  }
  d.picture.Draw(s, ps, page, d.input);
  // Has to follow the picture, because the marks are placed with the scale that the picture left
  // in ps.
  if (d.marks) DrawPictureMarks(s, ps, *d.map, d.request);
}

// Makes a separate drawing for each kind of output: image, printed page, and recorded commands. A
// file that cannot be written is counted and the remaining outputs are still made; the result is 1
// if at least one failed.
int Draw(const Options& o, Drawing& d) {
  if (o.gdi) {
    plotdump::OutputFiles files;
    files.png = o.png, files.pdf = o.pdf, files.wmf = o.wmf;
    files.textBoxes = o.textBoxes;
    files.ink = o.ink;
    files.width = o.width, files.height = o.height;
    files.repeat = o.repeat;
    files.drawn = [](const char* output, const TPlotState& ps) { PrintScale(output, ps, true); };
    // Called back by WriteGDIPicture for its outputs. It holds d by reference, so the last report
    // is there for main afterwards.
    const plotdump::GDIDraw draw = [&d](GDIGraphics& g, const RectF& page) {
      std::optional<PictureLabelScope> labels;
      // The label scope needs a surface; where g has none, the picture is drawn without it.
      if (g.Graphics) labels.emplace(*g.Graphics);
      // A picture's own anti-aliased function goes before the catalogue. It leaves d.report
      // untouched, so such a picture reports no contour levels from here.
      if (d.picture.DrawGDI) return d.picture.DrawGDI(g, page, d.input);
      d.request.Page = page;
      d.report = DrawMapPicture(g, *d.map, d.texts, d.request);
    };
    return plotdump::WriteGDIPicture(draw, *d.map, files, FreshState(o)) == 0 ? 0 : 1;
  }

  int failures = 0;
  // The text boxes and the ink are logged while the image is drawn, so asking for one of them
  // renders the image even when no PNG is written.
  if (!o.png.empty() || !o.textBoxes.empty() || !o.ink.empty()) {
    TPlotState ps = FreshState(o);
    InkLog texts;
    const QImage image = RenderImage(o.width, o.height, [&](DrawingSurface& s) {
      s.LogInk(&texts);
      // The page stamp hangs below the picture's rectangle, as on a printed page.
      Repeated(o, "png", [&] {
        // The log is emptied before each repetition; with --repeat 3 the files would otherwise
        // list each text three times.
        texts.Clear();
        DrawPicture(d, s, ps, {0, 0, o.width, o.height - PageStampStrip(o.height)});
      });
      // Detached as soon as the drawing ends. The log itself lives outside the lambda, because
      // both files are written from it further down.
      s.LogInk(nullptr);
    });
    PrintScale("png", ps, false);
    if (!o.png.empty() && !SaveImageFile(image, o.png, "PNG")) {
      std::fprintf(stderr, "plotdump: cannot write %s\n", o.png.c_str());
      ++failures;
    }
    if (!o.textBoxes.empty() && !plotdump::WriteTextBoxes(o.textBoxes, o.width, o.height, texts)) ++failures;
    if (!o.ink.empty() && !plotdump::WriteInk(o.ink, o.width, o.height, texts)) ++failures;
  }
  if (!o.pdf.empty()) {
    // Printed as the program prints: a landscape page of a PDF printer.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    // The PDF is printed once whatever --repeat says; only the image and the recording are timed.
    TPlotState ps = FreshState(o);
    if (!PrintIntoFile(printer, o.pdf, [&] {
          return PrintPicture(printer, [&](DrawingSurface& s, std::int32_t left, std::int32_t top, std::int32_t right,
                                           std::int32_t bottom) { DrawPicture(d, s, ps, {left, top, right, bottom}); });
        })) {
      std::fprintf(stderr, "plotdump: cannot write %s\n", o.pdf.c_str());
      ++failures;
    }
    PrintScale("pdf", ps, false);
  }
  if (!o.wmf.empty() || !o.list.empty()) {
    // Recorded on the metafile page, in 0.01 mm.
    TPlotState ps = FreshState(o);
    // The page size goes into the state before the drawing, since the rectangle passed to
    // DrawPicture and the replay that follows both depend on it.
    ps.MetafilePageWidth = DefaultMetafilePageWidth;
    ps.MetafilePageHeight = DefaultMetafilePageHeight;
    ps.RecordPlotCommands = true;
    // DrawPicture needs a surface, but the result wanted here is the command list that fills up in
    // ps.
    RecordingSurface unused;
    Repeated(o, "list", [&] {
      // Commands are appended, so without this a repeated run would leave the picture in the list
      // several times over and in the metafile as well.
      ps.PlotCommandList.clear();
      DrawPicture(d, unused, ps, {0, 0, ps.MetafilePageWidth, ps.MetafilePageHeight});
    });
    PrintScale("list", ps, false);
    if (!o.list.empty() && !WriteTextLines(o.list, ps.PlotCommandList)) {
      std::fprintf(stderr, "plotdump: cannot write %s\n", o.list.c_str());
      ++failures;
    }
    if (!o.wmf.empty()) {
      std::string error;
      // The metafile is made by replaying the recorded list, not by drawing again, so --wmf and
      // --list show the same picture. A line that cannot be replayed is named in the message.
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

}  // namespace

int main(int argc, char* argv[]) {
  // Has to come before QGuiApplication, whose constructor picks the platform plugin. Offscreen
  // lets plotdump run without a display; a platform the user has set is kept. The application
  // object is needed before text can be drawn on an image.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);

  // Looked for ahead of Parse, which does not know these two. Help is therefore given wherever the
  // switch stands, even beside others that are wrong.
  for (int i = 1; i < argc; ++i)
    if (std::string(argv[i]) == "--help" || std::string(argv[i]) == "-h") {
      PrintHelp(stdout);
      return 0;
    }
  Options o;
  if (!Parse(argc, argv, o)) return Usage();
  // The three modes are tried in turn, special plot, collection, single picture; the first two
  // return from their own block. A map that cannot be loaded gives exit code 1, a map that lacks
  // what the mode needs gives 2.
  if (o.special) {
    auto model = NewMapModel();
    if (!LoadMap(o, *model)) return 1;
    if (!model->SmoothDataPresent) {
      std::fprintf(stderr, "plotdump: the special plot needs the smooth lines of the map (FILE.SMO)\n");
      return 2;
    }
    plotdump::SpecialRun run;
    run.X = o.specialX, run.Y = o.specialY;
    run.From = o.from, run.To = o.to, run.Grid = o.grid;
    run.Png = o.png, run.Wmf = o.wmf, run.List = o.list;
    run.TextBoxes = o.textBoxes;
    run.Ink = o.ink;
    run.Width = o.width, run.Height = o.height;
    // The map is handed over for good: model is empty after this call.
    return plotdump::DrawSpecialPlotPicture(std::move(model), run, FreshState(o));
  }
  if (o.collection >= 0) {
    auto model = NewMapModel();
    if (!LoadMap(o, *model)) return 1;
    if (!model->SmoothDataPresent) {
      std::fprintf(stderr, "plotdump: the picture collection needs the smooth lines of the map (FILE.SMO)\n");
      return 2;
    }
    TAxisTexts texts;
    SetAxisTextsForMap(texts, *model, false);
    // The collection gets the same reference as a single picture, with --autoref and --coeffs
    // taken into account, before the drawing reads the map.
    SeatReferencePoint(o, *model);
    if (!o.cycle.empty() && !LoadCycleData(o.cycle, *model)) return 2;
    return DrawCollection(o, *model, texts);
  }
  const plotdump::Picture* picture = nullptr;
  // The two layers have separate tables, so a name may be known with --gdi and unknown without it.
  // An unknown name shows the usage, which lists both.
  for (const auto& p : o.gdi ? plotdump::GDIPictures() : plotdump::Pictures())
    if (o.picture == p.Name) picture = &p;
  if (!picture) return Usage();

  TAxisTexts texts;
  // Carries the switches for plotdump's own pictures. Catalogue pictures get theirs through
  // RequestOf, so a new switch may have to be added in both places.
  plotdump::PictureInput input;
  input.Splines = o.spline;
  input.GridMode = static_cast<std::uint16_t>(o.grid);
  input.Line = o.line;
  input.Track = o.track;
  input.View = o.view;
  input.Code = o.code;
  input.Task = o.task;
  input.OverMach = o.mach;
  std::unique_ptr<MapModel> model;
  if (!o.map.empty()) {
    model = NewMapModel();
    if (!LoadMap(o, *model)) return 1;
    input.Map = model.get();
    SetAxisTextsForMap(texts, *model, false);
    SeatReferencePoint(o, *model);
    if (!o.cycle.empty() && !LoadCycleData(o.cycle, *model)) return 2;
  } else if (picture->NeedsMap) {
    std::fprintf(stderr, "plotdump: the picture %s needs --map FILE.MEA\n", o.picture.c_str());
    return 2;
  }
  // Reads the map without a null test: an entry in the tables that sets NeedsGrid has to set
  // NeedsMap too, which ends the run above when there is no map.
  if (picture->NeedsGrid && !model->SmoothDataPresent) {
    std::fprintf(stderr, "plotdump: the picture %s needs the smooth lines of the map (FILE.SMO)\n",
                 o.picture.c_str());
    return 2;
  }

  // The line being edited is the smoothing windows' current line.
  if (model && o.line > 0) model->CurrentSpeedLine = static_cast<std::uint8_t>(std::min(o.line, 255));
  // Every drawing sees the map as --polytropic and --relativized ask; a
  // picture that relativizes itself reads the absolute grid.
  const bool relativizesItself = picture->Catalogue && MapPictureInfoOf(*picture->Catalogue).RelativizesItself;
  // The order of these three matters. The relativized view is built on the polytropic view's map
  // and is destroyed before it, and both refer to the model declared further up.
  std::unique_ptr<PolytropicView> polytropic;
  std::unique_ptr<RelativizedView> relativized;
  std::unique_ptr<MapModel> viewed;
  bool gridRelative = false;
  if (model) {
    model->RelativizedOutput = o.relativized;  // the user's switch, which the pictures read
    polytropic = std::make_unique<PolytropicView>(*model, o.polytropic);
    // A picture that relativizes itself gets the absolute grid, as relativizing it here too would
    // do it twice. The callback lets the view switch the axis titles along with the values.
    relativized = std::make_unique<RelativizedView>(
        polytropic->Map(), o.relativized && !relativizesItself,
        [&](bool relative) { SetAxisTextsForMap(texts, *model, relative); });
    // What the view achieved, which can differ from what was asked: without a reference point it
    // stays false and the message below is printed.
    gridRelative = relativized->GridRelative();
    // The drawings take the map as the views show it.
    if (polytropic->GridPolytropic() || gridRelative) {
      // A copy is made only if a view changed the grid; otherwise the drawings use the model
      // itself. input.Map must follow, because plotdump's own pictures read the map from there.
      viewed = std::make_unique<MapModel>(relativized->Map());
      input.Map = viewed.get();
    }
    if (o.relativized && !relativizesItself && !gridRelative)
      std::fprintf(stderr, "plotdump: --relativized needs a reference point; the map stays absolute\n");
  }
  const bool marks = o.overlay >= 0 || o.refmarker >= 0;
  // Not covered by NeedsMap: a picture that draws without a map, such as the demonstration, gets
  // this far and would have no map to place the marks in.
  if ((marks || !o.cycle.empty()) && !model) {
    std::fprintf(stderr, "plotdump: --cycle, --overlay and --refmarker need --map FILE.MEA\n");
    return 2;
  }
  // The input is copied here, so its map has to be final by now. An own picture has no catalogue
  // entry and lends its Axes to the request for the marks. A picture that relativizes itself is
  // told what the user asked for, the others what the view achieved.
  Drawing d{*picture, viewed ? viewed.get() : model.get(), texts,
            RequestOf(o, picture->Catalogue.value_or(picture->Axes), relativizesItself ? o.relativized : gridRelative),
            input, marks, {}};
  const int exitCode = Draw(o, d);
  // The two contour pictures print the line even when it holds no levels, so a script can count on
  // it; others print it only when they reported some.
  if (!d.report.Levels.empty() || o.picture == "contours" || o.picture == "contour-map") {
    std::printf("levels");
    for (double level : d.report.Levels) std::printf(" %.9g", level);
    std::printf("\n");
  }
  // Present only if the last drawing reported these values. The six numbers carry no names in the
  // output, so their order is part of the format.
  if (const auto& c = d.report.Characteristics) {
    std::printf("characteristics");
    for (double v : {c->RelFlowPerSpeedAt50W, c->FlowRangeAt80N, c->RelPressureRiseAt50W, c->RelIsentropicWorkAt80N,
                     c->ReferenceFlowPerSpeed, c->RefCircleFactor})
      std::printf(" %.9g", v);
    std::printf("\n");
  }
  // Returned after the reports, so levels and characteristics are printed even when a file could
  // not be written.
  return exitCode;
}
