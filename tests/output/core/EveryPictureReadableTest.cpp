// Every picture the program draws, of every window, of the picture
// collection and of the special plots, on both drawing layers, at the sizes
// the windows show them, on the example map, on a map of many close speed
// lines, on a fan with secondary data whose speeds lie a quarter step apart,
// on a map whose pressure ratio runs from under 2 to over 17 and on a
// high-pressure compressor of thirteen speed lines: every text can be read.
// No text over another, none across the picture's edge or its clip, every
// numbered axis with two numbers at least, every line label naming its own
// line and standing at it (or led to it); no text crossed by a line (but the
// grid's) or lying on a symbol; no label standing among an axis's numbers;
// every label the picture owes drawn, at the sizes the windows show. Each
// picture is drawn as a window's paint box draws it, its labels placed by
// the picture's label engine.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "diagrams/MapPictureCatalogue.h"
#include "drawing/core/EditorPlotSettings.h"
#include "drawing/core/LabelEngine.h"
#include "drawing/core/RecordingSurface.h"
#include "model/AutoReference.h"
#include "model/BetaGrid.h"
#include "model/CycleDataFile.h"
#include "model/MapFilesLoad.h"
#include "model/SurgeLineOnGrid.h"
#include "output/core/PlotFormCatalogue.h"
#include "output/core/PlotFormPictures.h"
#include "output/core/SpecialPlotFormLogic.h"
#include "shaping/core/BetaDefinitionLogic.h"
#include "shaping/core/EfficiencyDefinitionLogic.h"
#include "shaping/core/EfficiencyViews.h"
#include "shaping/core/InnerEffMapLogic.h"
#include "shaping/core/MassFlowDefLogic.h"
#include "shaping/core/ReferenceInputLogic.h"
#include "shaping/core/SecMapDefinitionLogic.h"
#include "shaping/core/SurgeLineFormLogic.h"
#include "drawing/core/ReadablePicture.h"
#include "tests/shaping/core/FixtureMaps.h"
#include "ui/core/ScriptedWindowContext.h"

namespace cambrel {
namespace {

struct MapFile {
  const char* name;
  std::string mea;
  std::string cycle;  // cycle points drawn over the pictures that show them; empty: none
};

const MapFile Maps[] = {
    {"example", shapingmaps::ExampleMap(), std::string(CAMBREL_TEST_DATA) + "/../../examples/axi5.CYC"},
    {"dense", shapingmaps::DenseMap(), ""},
    {"fan", std::string(CAMBREL_TEST_DATA) + "/output/fan-close-speeds.MEA", ""},
    {"wide", std::string(CAMBREL_TEST_DATA) + "/output/wide-ratio.MEA", ""},
    {"hpc13", std::string(CAMBREL_TEST_DATA) + "/drawing/hpc-thirteen-lines.MEA", ""},
};
constexpr int MapCount = std::size(Maps);

struct Size {
  int width, height;
  // A size the windows show: every label owed is drawn. Below it (a
  // thumbnail) a label may be left out where the ink log says why.
  bool owed;
};
// A full screen's picture and a small window's; the main, side and lower
// pictures of the windows at their start size (1024 x 768: about 560 x 450,
// 240 x 300 and 560 x 165) and at the smallest size they are used at
// (800 x 600: about 400 x 340, 165 x 215 and 400 x 118); and the shapes of
// the side and lower pictures in windows a little larger.
const Size Sizes[] = {{1600, 1000, true}, {640, 480, true}, {320, 240, false}, {240, 300, true},
                      {560, 165, true},   {400, 340, true}, {165, 215, false}, {400, 118, false},
                      {250, 290, true},   {600, 170, true}};
constexpr int SizeCount = std::size(Sizes);

// The map as the program holds it after loading it: smooth lines, the
// reference point they carry or else the automatic one, the cycle points with
// their betas.
std::unique_ptr<MapModel> Loaded(const MapFile& f) {
  auto m = shapingmaps::LoadedMap(f.mea, true);
  if (m->RefSpeed == 0) {
    std::uint8_t line = 0;
    double speed = 0, flow = 0, eff = 0, pr = 0, work = 0, isentropicWork = 0;
    if (AutoReferencePoint(*m, true, line, m->ReferenceFlowPerSpeed, speed, flow, eff, pr, work, isentropicWork)) {
      m->RefSpeed = speed;
      m->RefBeta = BetaBetweenLimitParabolas(*m, flow, pr);
    }
  }
  if (!SeatReference(*m, m->RefSpeed, m->RefBeta)) throw std::runtime_error(std::string("no reference in ") + f.name);
  if (m->RefFlowCoeff == 0 || m->RefWorkCoeff == 0) m->RefFlowCoeff = m->RefWorkCoeff = 1;
  if (!f.cycle.empty()) {
    ScriptedPrompts prompts;
    if (ReadCycleData(f.cycle, *m, prompts) != 0) throw std::runtime_error("cannot read " + f.cycle);
    m->CycleDataPresent = true;
    CycleBetas(*m);
  }
  return m;
}

// One window's state around one picture, on a copy of the map.
struct Window {
  explicit Window(const MapModel& map) : w(std::make_unique<MapModel>(map)) {
    SetAxisTextsForMap(w.axisTexts, w.m, false);
    w.plot.PageStampDate = "2001-02-03";
  }
  ScriptedWindowContext<> w;
  RecordingSurface canvas;
  InkLog log;
  GDIGraphics G() { return {&canvas, w.plot, w.gdi, w.m}; }
};

using Draw = std::function<void(Window&, int width, int height)>;

struct Picture {
  std::string name;
  Draw draw;
};

void Add(std::vector<Picture>& list, std::string name, Draw draw) { list.push_back({std::move(name), std::move(draw)}); }

// The catalogue's pictures in each of their forms, on each layer they have.
void CataloguePictures(const MapModel& m, std::vector<Picture>& list) {
  for (const MapPictureInfo& info : MapPictures()) {
    std::vector<int> variants = {0};
    std::vector<int> kinds = {1};
    switch (info.Picture) {
      case MapPicture::LossCharacteristic: variants = {1, 2, 3, 4, 5}; break;
      case MapPicture::MapCharacteristica:
      case MapPicture::BypassRatio:
      case MapPicture::CycleDeviations: variants = {1, 2}; break;
      case MapPicture::Backbone: variants = {0, 1}; break;
      case MapPicture::SpeedLineContours: kinds = {1, 2, 3, 4}; break;
      case MapPicture::ContourMap: kinds = {1, 2, 3}; break;
      default: break;
    }
    std::vector<int> maps = {1};
    if (m.SecondaryDataPresent) maps = {1, 2, 3};
    for (int variant : variants)
      for (int kind : kinds)
        for (int map : maps)
          for (bool antiAliased : {false, true}) {
            if (antiAliased ? !info.AntiAliased : !info.Canvas) continue;
            const std::string name = std::string(info.Name) + " variant " + std::to_string(variant) + " kind " +
                                     std::to_string(kind) + " map " + std::to_string(map) +
                                     (antiAliased ? " anti-aliased" : "");
            Add(list, name, [=, picture = info.Picture](Window& w, int width, int height) {
              MapPictureRequest r;
              r.Picture = picture;
              r.Variant = static_cast<std::uint16_t>(variant);
              r.ContourKind = static_cast<std::uint8_t>(kind);
              r.Map = static_cast<std::uint16_t>(map);
              r.InitializePic = true;
              r.Page = RectF{0, 0, double(width), double(height)};
              if (antiAliased) {
                GDIGraphics g = w.G();
                DrawMapPicture(g, w.w.m, w.w.axisTexts, r);
              } else {
                DrawMapPicture(w.canvas, w.w.plot, w.w.m, w.w.axisTexts, r);
              }
            });
          }
  }
}

void CollectionPictures(const MapModel& m, std::vector<Picture>& list) {
  std::vector<int> kinds = {1};
  if (m.SecondaryDataPresent) kinds = {1, 2, 3};
  for (int type = 0; type <= 36; ++type)
    for (int kind : kinds)
      Add(list, "collection " + std::to_string(type) + " map " + std::to_string(kind),
          [=](Window& w, int width, int height) {
            PlotFormSettings settings;
            const PictureChoice choice = ChoosePicture(type);
            settings.CurrentPicture = choice.CurrentPicture;
            w.w.plot.PlotOverMachNumber = choice.PlotOverMachNumber;
            settings.plot_type = static_cast<std::uint8_t>(kind);
            settings.FromLine = 1, settings.ToLine = w.w.m.NumSpeedLines;
            settings.CycleData = w.w.m.CycleDataPresent;
            settings.initializePic = true;
            DrawPicture(w.canvas, CollectionTarget{w.w.m, w.w.plot, w.w.gdi, w.w.axisTexts}, settings,
                        RectF{0, 0, double(width), double(height)});
          });
}

// A speed-line editor window (mass flow, efficiency) opened on the middle line.
template <class WindowLogic>
struct OpenedOnTheMiddleLine {
  explicit OpenedOnTheMiddleLine(Window& w) : logic(w.w.m, w.w.prompts, w.w.windows, w.w.plot, w.w.axisTexts) {
    logic.FormCreate();
    w.w.m.CurrentSpeedLine = static_cast<std::uint8_t>((w.w.m.NumSpeedLines + 1) / 2);
    w.w.m.SwitchingSmoothWindows = true;
    logic.FormActivate();
  }
  WindowLogic logic;
};
using MassFlowWindow = OpenedOnTheMiddleLine<MassFlowDefLogic>;
using EfficiencyWindow = OpenedOnTheMiddleLine<EfficiencyDefinitionLogic>;

void ShapingWindowPictures(const MapModel& m, std::vector<Picture>& list) {
  Add(list, "mass-flow map", [](Window& w, int width, int height) {
    MassFlowWindow f(w);
    f.logic.DrawMapPicture(w.canvas, width, height, TLogFont{});
  });
  Add(list, "mass-flow over speed", [](Window& w, int width, int height) {
    MassFlowWindow f(w);
    f.logic.ActivePage = 2;
    f.logic.TabSetClick();
    f.logic.DrawFlowPicture(w.canvas, width, height, TLogFont{});
  });
  for (int code = 0; code <= 10; ++code)
    Add(list, "mass-flow code " + std::to_string(code), [=](Window& w, int width, int height) {
      MassFlowWindow f(w);
      f.logic.DrawAuxiliaryPlot(w.canvas, MassFlowDefLogic::SideBox, code, width, height, TLogFont{});
    });
  for (int page = 3; page <= 7; ++page)
    Add(list, "mass-flow page " + std::to_string(page), [=](Window& w, int width, int height) {
      MassFlowWindow f(w);
      f.logic.DrawAnalysisPage(w.canvas, page, width, height, TLogFont{});
    });

  for (int view = 0; view < ViewCount; ++view)
    Add(list, "efficiency view " + std::to_string(view), [=](Window& w, int width, int height) {
      EfficiencyWindow e(w);
      e.logic.SpeedBtnClick(view);
      e.logic.DrawPicture(EffPicture::SpeedLine, w.canvas, width, height, TLogFont{});
    });
  for (int code = 0; code <= 17; ++code)
    Add(list, "efficiency code " + std::to_string(code), [=](Window& w, int width, int height) {
      EfficiencyWindow e(w);
      w.w.plot.min_x = w.w.plot.max_x = w.w.plot.min_y = w.w.plot.max_y = 0;
      e.logic.DrawAuxiliaryPlot(code, w.canvas, width, height, TLogFont{});
    });
  for (int p = 1; p < EffPictureCount; ++p)
    Add(list, "efficiency picture " + std::to_string(p), [=](Window& w, int width, int height) {
      EfficiencyWindow e(w);
      e.logic.DrawPicture(static_cast<EffPicture>(p), w.canvas, width, height, TLogFont{});
    });
  Add(list, "efficiency peak after Apply", [](Window& w, int width, int height) {
    EfficiencyWindow e(w);
    e.logic.ActivePage = EfficiencyDefinitionLogic::PeakPage;
    e.logic.TrackBar1Change(20);
    e.logic.ApplyBtnClick();
    e.logic.DrawPicture(EffPicture::PeakTop, w.canvas, width, height, TLogFont{});
  });

  if (m.SecondaryDataPresent) {
    for (int task = 1; task <= 5; ++task)
      for (int box : {1, 2, 3, 4, 20, 30, 40, 50})
        Add(list, "secondary task " + std::to_string(task) + " box " + std::to_string(box),
            [=](Window& w, int width, int height) {
              SecMapDefinitionLogic logic(w.w.m, w.w.prompts, w.w.plot, w.w.axisTexts);
              logic.FormCreate();
              logic.nl = static_cast<std::uint8_t>((w.w.m.NumSpeedLines + 1) / 2);
              logic.FormActivate();
              logic.TaskClick(task);
              if (box == 1)
                logic.DrawEditingPicture(w.canvas, width, height, TLogFont{});
              else
                logic.DrawPicture(box, w.canvas, width, height, TLogFont{});
            });
  } else {
    auto core = [](Window& w, const std::function<void(InnerEffMapLogic&)>& draw) {
      InnerEffMapLogic logic(w.w.m, w.w.prompts, w.w.plot, w.w.axisTexts, w.w.plotSettings);
      logic.FormCreate();
      logic.FormActivate();
      draw(logic);
    };
    Add(list, "core contours", [=](Window& w, int width, int height) {
      core(w, [&](InnerEffMapLogic& l) { l.DrawContourPage(w.canvas, width, height, TLogFont{}); });
    });
    Add(list, "core peaks", [=](Window& w, int width, int height) {
      core(w, [&](InnerEffMapLogic& l) { l.DrawPeakPage(w.canvas, width, height, TLogFont{}); });
    });
    Add(list, "core map anti-aliased", [=](Window& w, int width, int height) {
      core(w, [&](InnerEffMapLogic& l) {
        GDIGraphics g = w.G();
        l.DrawMapPage(g, RectF{0, 0, double(width), double(height)});
      });
    });
  }

  Add(list, "reference map", [](Window& w, int width, int height) {
    ReferenceInputLogic logic(w.w.m, w.w.prompts, w.w.plot, w.w.axisTexts);
    SurgeLineFromGrid(w.w.m, 1, w.w.m.NumSpeedLines);
    logic.FormActivate();
    logic.DrawMap(w.canvas, width, height);
  });
  Add(list, "surge-line map", [](Window& w, int width, int height) {
    InitEditorPlotSettings(w.w.plotSettings, w.w.plot);
    SurgeLineFromGrid(w.w.m, 1, w.w.m.NumSpeedLines);
    SurgeLineFormLogic logic(w.w.m, w.w.prompts, w.w.plot, w.w.axisTexts, w.w.plotSettings);
    logic.FormActivate();
    logic.PaintSurgeLinePlot(w.canvas, width, height);
  });
  for (int picture : {0, 1, 2})
    Add(list, "grid picture " + std::to_string(picture), [=](Window& w, int width, int height) {
      InitEditorPlotSettings(w.w.plotSettings, w.w.plot);
      BetaDefinitionLogic logic(w.w.m, w.w.prompts, w.w.plot, w.w.axisTexts, w.w.plotSettings);
      logic.FormActivate();
      logic.SetShown(BetaLinesShown::Five);
      // 0: the map; 1: with the lines of constant H/u\xB2; 2: their picture
      // above it, shown once the map is drawn.
      if (picture == 2) {
        RecordingSurface map;
        logic.DrawMap(map, width, height);
        logic.DrawWorkCoefficient(w.canvas, width, height);
      } else {
        logic.SetShowHLines(picture == 1);
        logic.DrawMap(w.canvas, width, height);
      }
    });
  for (const char* y : {"pqp", "pqp*1000"})
    Add(list, std::string("special plot ") + y, [=](Window& w, int width, int height) {
      SpecialPlotFormLogic logic(w.w.Context());
      logic.FormActivate();
      logic.xEdit = "w";
      logic.yEdit = y;
      logic.DrawBtnClick();
      logic.PaintPlot(w.canvas, width, height);
    });
}

class EveryPicture : public ::testing::TestWithParam<int> {};

TEST_P(EveryPicture, EveryTextCanBeRead) {
  const MapFile& file = Maps[GetParam() / SizeCount];
  const Size size = Sizes[GetParam() % SizeCount];
  const std::unique_ptr<MapModel> map = Loaded(file);
  std::vector<Picture> pictures;
  CataloguePictures(*map, pictures);
  CollectionPictures(*map, pictures);
  ShapingWindowPictures(*map, pictures);

  int unreadable = 0;
  for (const Picture& p : pictures) {
    Window w(*map);
    w.canvas.LogInk(&w.log);
    {
      const PictureLabelScope labels(w.canvas);
      p.draw(w, size.width, size.height);
    }
    const std::vector<std::string> faults =
        readable::UnreadableTexts(w.log, TextBox{0, 0, double(size.width), double(size.height)}, size.owed);
    if (faults.empty()) continue;
    ++unreadable;
    std::string all;
    for (const std::string& fault : faults) all += "\n  " + fault;
    ADD_FAILURE() << p.name << ":" << all;
  }
  EXPECT_EQ(unreadable, 0) << "of " << pictures.size() << " pictures on the " << file.name << " map at "
                           << size.width << " x " << size.height;
}

INSTANTIATE_TEST_SUITE_P(MapsAndSizes, EveryPicture, ::testing::Range(0, MapCount * SizeCount), [](const auto& info) {
  const Size& size = Sizes[info.param % SizeCount];
  return std::string(Maps[info.param / SizeCount].name) + "_" + std::to_string(size.width) + "x" +
         std::to_string(size.height);
});

}  // namespace
}  // namespace cambrel
