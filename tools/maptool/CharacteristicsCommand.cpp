// maptool characteristics FILE.MEA [--ref-circle N] --dir DIR: the map and
// the smooth lines of the same name loaded with their reference point, the
// map characteristica of the picture collection drawn offscreen with the
// "Ref Circle" spin edit at N per cent, and its line stored as "Store" stores
// it, in DIR/MapCharacteristica.txt. Prints the line stored.
#include <cstdio>
#include <filesystem>
#include <optional>

#include "drawing/core/RecordingSurface.h"
#include "model/MapFilesLoad.h"
#include "model/NumberText.h"
#include "output/core/MapCharacteristicaFile.h"
#include "output/core/PlotFormPictures.h"
#include "tools/maptool/Commands.h"
#include "tools/maptool/SmoothMapLoad.h"

namespace maptool {

using namespace cambrel;

namespace {

constexpr const char* Usage = "maptool characteristics FILE.MEA [--ref-circle N] --dir DIR";
constexpr int CharacteristicaFlow = 30;  // "Map Characteristica = f(Flow)"

int Fail(const std::string& error) {
  std::fprintf(stderr, "maptool characteristics: %s\nusage: %s\n", error.c_str(), Usage);
  return 2;
}

}  // namespace

int Characteristics(const std::vector<std::string>& args) {
  std::vector<std::string> files;
  std::optional<std::string> dir;
  int refCircle = 100;
  for (std::size_t k = 0; k < args.size(); ++k) {
    const std::string& a = args[k];
    if (a == "--ref-circle") {
      long long n = 0;
      if (++k >= args.size() || !ParseInteger(args[k], n) || n < 10 || n > 500)
        return Fail("--ref-circle takes a per cent from 10 to 500");
      refCircle = static_cast<int>(n);
    } else if (a == "--dir") {
      if (++k >= args.size()) return Fail("--dir needs a folder");
      dir = args[k];
    } else if (a.starts_with("--")) {
      return Fail("unknown option " + a);
    } else {
      files.push_back(a);
    }
  }
  if (files.size() != 1 || !dir) return Fail("a measured-data file and --dir expected");

  auto model = NewMapModel();
  MapModel& m = *model;
  const std::string smo = SmoothFileOf(files[0]);
  std::error_code missing;
  const bool withSmooth = std::filesystem::is_regular_file(smo, missing);
  if (const int code = LoadMeasuredAndSmooth(m, files[0], withSmooth ? &smo : nullptr); code != 0) return code;
  if (!m.SmoothDataPresent) return Fail("the characteristica needs the smooth lines of the map (FILE.SMO)");
  // The file's reference point; without one the picture chooses its own.
  if (m.RefSpeed > 0) cambrel::SeatReference(m, m.RefSpeed, m.RefBeta);

  TPlotState ps;
  ps.DecimalSeparator = m.DecimalSeparator;
  GDIState gs;
  TAxisTexts texts;
  SetAxisTextsForMap(texts, m, false);
  PlotFormSettings settings;
  settings.CurrentPicture = CharacteristicaFlow;
  settings.FromLine = 1, settings.ToLine = m.NumSpeedLines;
  settings.RefCircle = refCircle;
  RecordingSurface offscreen;
  const PictureDrawn drawn =
      DrawPicture(offscreen, CollectionTarget{m, ps, gs, texts}, settings, RectF{0, 0, 1600, 1000});
  for (const std::string& e : ps.DrawingErrors) std::fprintf(stderr, "maptool characteristics: %s\n", e.c_str());
  const TMapCharacteristics values = drawn.Characteristics.value_or(TMapCharacteristics{});
  if (values.ReferencePressureRatio == 0) {
    std::fprintf(stderr, "maptool characteristics: the map characteristica cannot be computed for this map\n");
    return 1;
  }
  ScriptedPrompts prompts;
  const bool stored = StoreMapCharacteristics(m, values, *dir, prompts);
  PrintMessages(prompts);
  if (!stored) return 1;
  std::printf("%s\n", MapCharacteristicaLine(m, values).c_str());
  return 0;
}

}  // namespace maptool
