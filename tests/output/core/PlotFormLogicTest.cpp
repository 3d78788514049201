/*
 * Runs the picture window's logic without a real window: clicks are method calls, other windows
 * are scripted answers, and painting goes to a surface that records its calls. A click can change
 * settings, map or plot state and mark the picture as due; Window::Paint then draws it and lets
 * the result take effect. Tests look at the state between these steps or after both, so it matters
 * whether they use Choose or make the click alone. Map and plot state are shared by the logic and
 * the test, which also writes to them directly.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>

#include "drawing/core/RecordingSurface.h"
#include "drawing/core/WmfWriter.h"
#include "model/NumberFormat.h"
#include "model/TextFile.h"
#include "output/core/MapCharacteristicaFile.h"
#include "output/core/PlotFormLogic.h"
#include "tests/model/MapTestMaps.h"
#include "ui/core/ScriptedWindowContext.h"

namespace cambrel {
namespace {

// The collection's logic over a test map, activated, painting on a
// recording surface of 1000 x 700 as the window paints: the drawing, then
// what it found taking effect.
struct Window {
  // Declared before logic, because logic is constructed from w.Context() and members are
  // initialized in the order of their declaration.
  ScriptedWindowContext<> w;
  PlotFormLogic logic;
  // Replaced by each Paint, so its calls belong to the latest drawing only.
  std::unique_ptr<RecordingSurface> canvas;
  explicit Window(std::unique_ptr<MapModel> map = testmaps::CompressorTestMap())
      : w(std::move(map)), logic(w.Context()) {
    SetAxisTextsForMap(w.axisTexts, w.m, false);
    logic.FormActivate();
    Paint();
  }
  void Paint() {
    canvas = std::make_unique<RecordingSurface>();
    // Redrawn works on what PaintPicture found, so it has to follow it. ClearDue comes last:
    // whatever is due afterwards was asked for since this paint, which the checks of Due and
    // AnyDue rely on.
    logic.PaintPicture(*canvas, 1000, 700);
    logic.Redrawn();
    logic.Pictures.ClearDue();
  }
  // Returns the first match from node "after" on, so a caller can pass over an earlier node with
  // the same caption. A missing caption records a failure and returns -1 without stopping the
  // test.
  int Node(const std::string& caption, int after = 0) const {
    for (std::size_t k = static_cast<std::size_t>(after); k < logic.Tree.Nodes.size(); ++k)
      if (logic.Tree.Nodes[k].Caption == caption) return static_cast<int>(k);
    ADD_FAILURE() << caption;
    return -1;
  }
  void Choose(const std::string& caption, int after = 0) {
    logic.TreeView1Click(Node(caption, after));
    Paint();
  }
};

TEST(PlotFormLogic, ActivationChoosesTheFirstEntryAndResetsTheOptions) {
  auto map = testmaps::CompressorTestMap({.CyclePoints = true});
  map->ReferenceFrozen = true;
  map->RelativizedOutput = true;
  // The map arrives with relative output already on, so the checks below see activation switch it
  // off.
  Window win(std::move(map));
  EXPECT_EQ(win.logic.SelectedNode, 1);
  EXPECT_EQ(win.logic.Tree.Nodes[1].Caption, "with Eff Contours");
  EXPECT_TRUE(win.logic.RelativizeEnabled);
  EXPECT_FALSE(win.w.m.RelativizedOutput);
  EXPECT_EQ(win.w.m.ReferenceMarkerColor, 255u);
  EXPECT_EQ(win.w.m.SymbolFillColor, 0xFFFFu);
  EXPECT_TRUE(win.logic.CycleDataEnabled && win.logic.CycleDataChecked);
  EXPECT_FALSE(win.logic.SpinEditsEnabled);
  EXPECT_EQ(win.logic.Settings.ToLine, testmaps::TestLines);
  EXPECT_TRUE(win.logic.Drawn.WithContours);
  EXPECT_EQ(win.logic.ReadPanelHeight, ReadPanelHighHeight);
  EXPECT_TRUE(win.logic.InfoBoxMovable[7]);
  EXPECT_FALSE(win.logic.InfoBoxMovable[11]);
}

// Reopened, the window chooses the entry chosen last, and draws that
// entry's picture over what the entry says (another window may have left
// the Mach-number flag either way). An entry this map's catalogue lacks at
// its place, or a folder, gives the first entry.
TEST(PlotFormLogic, ReopeningChoosesTheEntryChosenLast) {
  struct Case {
    const char* entry;
    // A plain function pointer, to which the lambdas below convert because they capture nothing.
    // Each case makes its map only when it runs.
    std::unique_ptr<MapModel> (*next)();
    const char* reopened;
    int picture;
    bool overMach;
  };
  const auto compressor = [] { return testmaps::CompressorTestMap(); };
  const auto fan = [] { return testmaps::FanTestMap(true); };
  const auto propeller = [] { return testmaps::PropellerTestMap(); };
  for (const Case& c : {Case{"with Eff, Mach No", compressor, "with Eff, Mach No", 0, true},
                        Case{"Loss Characteristic 1", compressor, "Loss Characteristic 1", 7, false},
                        Case{"Efficiency = f(Mach No)", fan, "Efficiency = f(Mach No)", 17, true},
                        Case{"Map Characteristica = f(Flow)", compressor, "Map Characteristica = f(Flow)", 30, false},
                        Case{"Map Characteristica = f(Flow)", fan, "with Eff Contours", 0, false},
                        Case{"Vax/N", propeller, "with Eff Contours", 0, false},
                        Case{"Flow", compressor, "with Eff Contours", 0, false}}) {
    SCOPED_TRACE(std::string(c.entry) + " -> " + c.reopened);
    Window win;
    win.logic.TreeView1Click(win.Node(c.entry));
    win.Paint();
    // The map is exchanged in place while the logic lives on with the entry it remembers. The axis
    // texts depend on the map, so they are set again with it.
    win.w.m = *c.next();
    SetAxisTextsForMap(win.w.axisTexts, win.w.m, false);
    // Set to the opposite of the expected value, so the check below passes only if activation sets
    // the flag itself.
    win.w.plot.PlotOverMachNumber = !c.overMach;
    win.logic.FormActivate();
    const PictureTreeNode& chosen = win.logic.Tree.Nodes[static_cast<std::size_t>(win.logic.SelectedNode)];
    EXPECT_EQ(chosen.Caption, c.reopened);
    EXPECT_EQ(win.logic.Settings.CurrentPicture, c.picture);
    EXPECT_EQ(win.w.plot.PlotOverMachNumber, c.overMach);
    EXPECT_EQ(win.logic.OpenFolder, chosen.Parent);
    // In these cases the spin edits are on for pictures 7, 17 and 30 and off for picture 0.
    EXPECT_EQ(win.logic.SpinEditsEnabled, c.picture >= 7);
    // No Paint has followed the activation, so its request is still pending here.
    EXPECT_TRUE(win.logic.Pictures.Due(PlotFormLogic::PictureBox));
  }
}

TEST(PlotFormLogic, AFolderDrawsNothingAndMachVariantsComeAndGo) {
  Window win;
  // The click is made alone because Paint would clear what is due, and the check is that a folder
  // asks for no painting.
  win.logic.TreeView1Click(win.Node("Flow"));
  EXPECT_EQ(win.logic.Settings.CurrentPicture, -1);
  EXPECT_FALSE(win.logic.Pictures.AnyDue());
  win.Paint();
  EXPECT_TRUE(win.canvas->Calls().empty());
  EXPECT_FALSE(win.logic.Drawn.Drawn);

  // This entry and "with Eff Contours" share picture 0; the flag, and with it the text of the x
  // axis, tells them apart.
  win.Choose("with Eff, Mach No");
  EXPECT_EQ(win.logic.Settings.CurrentPicture, 0);
  EXPECT_TRUE(win.w.plot.PlotOverMachNumber);
  EXPECT_EQ(win.logic.Drawn.XText, "Mach No");
  win.Choose("with Eff Contours");
  EXPECT_FALSE(win.w.plot.PlotOverMachNumber);
  EXPECT_EQ(win.logic.Drawn.XText, win.w.axisTexts.FlowAxisText);
  win.Choose("Loss Characteristic 1");
  EXPECT_TRUE(win.logic.SpinEditsEnabled);
  EXPECT_EQ(win.logic.ReadPanelHeight, ReadPanelLowHeight);
}

TEST(PlotFormLogic, RelativizeFollowsTheEntryChosen) {
  Window win;
  win.logic.RelativizeCheckBoxClick(true);
  EXPECT_TRUE(win.w.m.RelativizedOutput);
  win.Choose("Loss Characteristic 3");
  EXPECT_TRUE(win.logic.RelativizeEnabled);
  EXPECT_TRUE(win.w.m.RelativizedOutput);
  // This entry draws type 23 like the one before it, so only the caption can make the difference.
  // Choosing it also switches relative output off in the map itself, not just the check box.
  win.Choose("Psi-Psi,min Loss=f(Phi-Phi,min Loss)");
  EXPECT_EQ(win.logic.Settings.CurrentPicture, 23);
  EXPECT_FALSE(win.logic.RelativizeEnabled);
  EXPECT_FALSE(win.w.m.RelativizedOutput);
}

TEST(PlotFormLogic, RelativizeWithoutAReferenceAsksForOne) {
  // Speed 0: no reference point, whatever other reference values are left.
  Window win;
  win.w.m.RefSpeed = 0;
  // The scripted window closes with tag 1 and sets no reference, so relative output must stay off.
  win.w.windows.Script(FormId::ReferenceInput, 1);
  win.logic.RelativizeCheckBoxClick(true);
  EXPECT_FALSE(win.w.m.RelativizedOutput);
  // Order lists the windows opened so far: exactly one, opened by the check box.
  ASSERT_EQ(win.w.windows.Order(), std::vector<FormId>{FormId::ReferenceInput});
  // The reference window left normally (tag 0) keeps relative values.
  win.w.windows.Script(FormId::ReferenceInput, 0, [&] { win.w.m.RefSpeed = 1.0; });
  win.logic.RelativizeCheckBoxClick(true);
  EXPECT_TRUE(win.w.m.RelativizedOutput);
  // Tag 1 switches relative output off from the menu command too, although the reference speed is
  // now 1.0.
  win.w.windows.Script(FormId::ReferenceInput, 1);
  win.logic.Reference1Click();
  EXPECT_FALSE(win.w.m.RelativizedOutput);
}

TEST(PlotFormLogic, SecondaryMapCyclesThroughTheMapsThePictureHas) {
  struct Case {
    bool bypassRatio;
    int type;
    std::vector<int> cycle;
  };
  // The cycle starts at kind 1. With a bypass ratio, type 0 goes 1, 2, 3, 1, 2; without one, or
  // for type 5, kind 3 is passed over and it goes 1, 2, 1, 2.
  for (const Case& c : {Case{true, 0, {2, 3, 1, 2}}, Case{false, 0, {2, 1, 2}}, Case{true, 5, {2, 1, 2}}}) {
    Window win(testmaps::FanTestMap(c.bypassRatio));
    win.logic.Settings.CurrentPicture = c.type;
    for (int expected : c.cycle) {
      win.logic.SecMapBtnClick();
      EXPECT_EQ(win.logic.Settings.plot_type, expected) << c.bypassRatio << " " << c.type;
      win.Paint();
      EXPECT_TRUE(win.w.plot.DrawingErrors.empty());
    }
  }
  // Another entry returns from the mean map to the primary map.
  Window win(testmaps::FanTestMap(true));
  // Two clicks lead from kind 1 over 2 to 3, the mean map.
  win.logic.SecMapBtnClick(), win.logic.SecMapBtnClick();
  win.Paint();
  EXPECT_EQ(win.logic.Drawn.MapKindText, "Mean Map");
  win.Choose("Flow = f(N)");
  EXPECT_EQ(win.logic.Settings.plot_type, 1);
}

TEST(PlotFormLogic, ScalesOfFourZerosMeanAutomaticRanges) {
  Window win;
  // With 5 and 20 among the four limits they are not all 0, so ScalesDone takes them as fixed and
  // the drawing that follows must leave min_x at 5.
  win.w.plot.min_x = 5, win.w.plot.max_x = 20;
  win.logic.ScalesDone();
  EXPECT_FALSE(win.logic.Pictures.Automatic(PlotFormLogic::PictureBox));
  win.Paint();
  EXPECT_EQ(win.w.plot.min_x, 5);
  win.w.plot.min_x = win.w.plot.max_x = win.w.plot.min_y = win.w.plot.max_y = 0;
  win.logic.ScalesDone();
  EXPECT_TRUE(win.logic.Pictures.Automatic(PlotFormLogic::PictureBox));
}

TEST(PlotFormLogic, ClosingDropsRelativeAndPolytropicValues) {
  Window win;
  win.logic.PolytropicBtnClick(true);
  win.logic.RelativizeCheckBoxClick(true);
  // Confirms that both are on, so the checks after closing show a real change.
  EXPECT_TRUE(win.w.m.PolytropicInput && win.w.m.RelativizedOutput);
  win.logic.FormCloseQuery();
  EXPECT_FALSE(win.w.m.PolytropicInput);
  EXPECT_FALSE(win.w.m.RelativizedOutput);
}

TEST(PlotFormLogic, PickReadsTheContourMapAndAnyRedrawEndsIt) {
  Window win;
  // ReadBtnClick needs PickEnabled to start pick mode, so the rest of the test makes no sense
  // without it.
  ASSERT_TRUE(win.logic.PickEnabled);
  win.logic.ReadBtnClick();
  EXPECT_TRUE(win.logic.Reading);
  EXPECT_TRUE(win.logic.ReadPanelVisible);
  EXPECT_EQ((*win.logic.Pictures.Tool(PlotFormLogic::PictureBox)).Cursor(), PictureCursor::HairCross);
  const MapModel& m = win.w.m;
  // Refers into the result of the last drawing, so it is used only before the next Paint.
  const PickGrid& pick = win.logic.Drawn.Pick;
  win.logic.PickMove(pick.Screen.X[4][5], pick.Screen.Y[4][5]);
  EXPECT_EQ(win.logic.ContourNumber, ReadoutNumber(pick.Values[4][5], '.'));
  EXPECT_EQ(win.logic.SpeedNumber, ReadoutNumber(m.SpeedValues[4], '.'));
  EXPECT_EQ(win.logic.BetaNumber, ReadoutNumber(0.4, '.'));
  EXPECT_FALSE(win.logic.XNumber.empty());
  (*win.logic.Pictures.Tool(PlotFormLogic::PictureBox)).Hover({2, 300});
  // At x = 2, close to the left edge of the 1000 pixels, the hair cross gives way to the default
  // cursor although pick mode is still on.
  EXPECT_EQ((*win.logic.Pictures.Tool(PlotFormLogic::PictureBox)).Cursor(), PictureCursor::Default);
  // Mouse presses do nothing in pick mode.
  RecordingSurface over;
  (*win.logic.Pictures.Tool(PlotFormLogic::PictureBox)).Press({{300, 300}}, over);
  EXPECT_FALSE((*win.logic.Pictures.Tool(PlotFormLogic::PictureBox)).Dragging());
  win.Paint();
  EXPECT_FALSE(win.logic.Reading);
  EXPECT_FALSE(win.logic.ReadPanelVisible);
}

TEST(PlotFormLogic, PickIsDisabledWhenAnAxisShowsAnExponentOrABase) {
  Window win;
  win.Choose("Flow = f(N)");
  EXPECT_TRUE(win.logic.PickEnabled);
  // Ranges far from 0 and narrow: the y axis counts from a base value.
  win.w.plot.min_x = 0.5, win.w.plot.max_x = 1.1, win.w.plot.min_y = 20000, win.w.plot.max_y = 20000.5;
  win.logic.ScalesDone();
  win.Paint();
  // Shows first that the y axis really has a base or an exponent; without one the disabled button
  // would prove nothing.
  EXPECT_FALSE(win.w.plot.YBaseText.empty() && win.w.plot.YAxisExponentText.empty());
  EXPECT_FALSE(win.logic.PickEnabled);
  win.logic.ReadBtnClick();
  win.Paint();
  EXPECT_FALSE(win.logic.Reading);
}

TEST(PlotFormLogic, ADraggedInfoBoxKeepsItsPlaceAndTheAxes) {
  auto map = testmaps::CompressorTestMap();
  // The loss pictures measure against the reference coefficients.
  map->RefFlowCoeff = 0.5, map->RefWorkCoeff = 0.4;
  Window win(std::move(map));
  // The reference box of relative values is the picture's info box.
  win.logic.RelativizeCheckBoxClick(true);
  win.Choose("Loss Characteristic 1");
  // The box must be shown, or its rectangle read below would mean nothing.
  ASSERT_NE(win.logic.Settings.InfoBox.InfoBoxShown, 0);
  // Taken as a copy, to be compared with the axes after the drag and the redraw.
  const PictureScaleSlot axes = win.logic.DrawnScale();
  const InfoBoxArea box = win.logic.Settings.InfoBox.InfoBoxRect;
  // The stored fractions give the pixel box.
  const int left = axes.Xorigin_ + static_cast<int>(std::lround(axes.Xpixels_ * box.LeftRel));
  // Yorigin_ is the bottom of the axes and pixel rows grow downwards, so the upper end of the axes
  // is Yorigin_ - Ypixels_, and TopRel counts down from there.
  const int top = axes.Yorigin_ - axes.Ypixels_ + static_cast<int>(std::lround(axes.Ypixels_ * box.TopRel));
  EXPECT_TRUE(win.logic.InsideInfoBox(left + 3, top + 3));
  // The corner pixel itself does not belong to the inside; a point 3 pixels further in does.
  EXPECT_FALSE(win.logic.InsideInfoBox(left, top));
  RecordingSurface feedback;
  (*win.logic.Pictures.Tool(PlotFormLogic::PictureBox)).Press({{left + 3, top + 3}}, feedback);
  EXPECT_EQ((*win.logic.Pictures.Tool(PlotFormLogic::PictureBox)).Cursor(), PictureCursor::Drag);
  (*win.logic.Pictures.Tool(PlotFormLogic::PictureBox)).Drag({left + 53, top + 33}, feedback);
  // Once the feedback is drawn the pen mode is Copy again, so later drawing on that surface is not
  // affected by it.
  EXPECT_EQ(feedback.CurrentPenMode(), PenMode::Copy);
  (*win.logic.Pictures.Tool(PlotFormLogic::PictureBox)).Release({{left + 103, top + 63}});
  // The button went down at (left + 3, top + 3) and came up at (left + 103, top + 63), so the box
  // moves by 100 and 60 pixels, and not to the pointer's own place.
  EXPECT_EQ((*win.logic.Pictures.Tool(PlotFormLogic::PictureBox)).Cursor(), PictureCursor::Default);
  // The ranges are held from now on. Automatic ones could change with the redraw, and the stored
  // fractions would then be measured against other axes.
  EXPECT_FALSE(win.logic.Pictures.Automatic(PlotFormLogic::PictureBox));
  win.Paint();
  const InfoBoxArea moved = win.logic.Settings.InfoBox.InfoBoxRect;
  EXPECT_NEAR(moved.LeftRel, (left + 100.0 - axes.Xorigin_) / axes.Xpixels_, 1e-9);
  EXPECT_NEAR(moved.TopRel, (top + 60.0 - (axes.Yorigin_ - axes.Ypixels_)) / axes.Ypixels_, 1e-9);
  // The size may be off by two pixels of rounding, while the new corner above has to be exact.
  EXPECT_NEAR(moved.RightRel - moved.LeftRel, box.RightRel - box.LeftRel, 2.0 / axes.Xpixels_);
  const PictureScaleSlot after = win.logic.DrawnScale();
  EXPECT_EQ(after.Xorigin_, axes.Xorigin_);
  EXPECT_EQ(after.ScaleX_, axes.ScaleX_);
  EXPECT_EQ(after.LowestY_, axes.LowestY_);
  EXPECT_EQ(after.ScaleY_, axes.ScaleY_);
}


// The picture keeps its own ranges, zoomed or not, whatever the special plots
// or another window opened from it leave in the shared plot state.
TEST(PlotFormLogic, ThePictureKeepsItsRangesWhateverAnotherWindowDraws) {
  for (const bool zoomed : {false, true}) {
    Window win;
    // Reads the drawn scale anew at each call and returns the values in an array, so a result kept
    // earlier does not change with later drawings.
    const auto ranges = [&win] {
      const PictureScaleSlot& s = win.logic.DrawnScale();
      return std::array{s.min_x_, s.max_x_, s.min_y_, s.max_y_};
    };
    if (zoomed) {
      RecordingSurface over;
      (*win.logic.Pictures.Tool(PlotFormLogic::PictureBox)).Press({{400, 300}}, over);
      (*win.logic.Pictures.Tool(PlotFormLogic::PictureBox)).Drag({460, 340}, over);
      (*win.logic.Pictures.Tool(PlotFormLogic::PictureBox)).Release({{460, 340}});
      win.Paint();
    }
    const auto before = ranges();
    // The action runs when the scripted window is opened and overwrites the shared ranges with
    // other values.
    win.w.windows.Script(FormId::SpecialPlotForm, 0, [&] {
      TPlotState& other = win.w.plot;
      other.min_x = -40, other.max_x = 40, other.min_y = 0.125, other.max_y = 0.25;
    });
    win.logic.Special1Click();
    // Coming back asks for a redraw, which must take the picture's own ranges and not the -40 to
    // 40 left in the plot state.
    EXPECT_TRUE(win.logic.Pictures.Due(PlotFormLogic::PictureBox));
    win.Paint();
    EXPECT_EQ(ranges(), before) << zoomed;
  }
}

// Commands that change nothing the picture shows leave it as it is: pick mode
// begun shows its readout over the picture.
TEST(PlotFormLogic, PickModeBegunLeavesThePictureAsItIs) {
  Window win;
  win.logic.ReadBtnClick();
  EXPECT_TRUE(win.logic.Reading);
  EXPECT_FALSE(win.logic.Pictures.AnyDue());
  // The second click leaves pick mode and, unlike the first, asks for a redraw.
  win.logic.ReadBtnClick();
  EXPECT_TRUE(win.logic.Pictures.Due(PlotFormLogic::PictureBox));
}

// The search goes on one character after each match, so overlapping matches count: "aa" is found
// twice in "aaa". An empty search text matches at every position and gives the length plus 1.
std::size_t Count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// The texts a drawing writes, in order.
std::vector<std::string> Texts(const RecordingSurface& s) {
  std::vector<std::string> texts;
  for (const RecordingSurface::Call& c : s.Calls())
    if (c.kind == RecordingSurface::Kind::TextOut || c.kind == RecordingSurface::Kind::TextOutF)
      texts.emplace_back(s.TextOf(c));
  return texts;
}

TEST(PlotFormLogic, PrintedContourMapShowsTheViewsOfTheScreen) {
  Window win;
  win.logic.RelativizeCheckBoxClick(true);
  win.logic.PolytropicBtnClick(true);
  win.Paint();
  const std::vector<std::string> screen = Texts(*win.canvas);
  // Copied after both switches are on and the screen is drawn, so a later difference can only come
  // from drawing for the printer.
  const auto before = std::make_unique<MapModel>(win.w.m);
  // Picture() hands out the current picture as something that can draw itself elsewhere, here on a
  // second surface and in a rectangle of another size.
  const PictureToExport picture = win.logic.Picture();
  ASSERT_TRUE(picture.AntiAliased);
  RecordingSurface printer;
  // The gdi state is shared with the window, so the flag is on only around this one drawing.
  win.w.gdi.Printing = true;
  picture.Draw(printer, RectF{15, 10, 297, 200});
  win.w.gdi.Printing = false;
  const std::vector<std::string> printed = Texts(printer);
  // The words of the relative flow's title and of the polytropic caption.
  for (const std::string word : {"Rel. ", "Polytropic "})
    EXPECT_NE(std::find(printed.begin(), printed.end(), word), printed.end()) << word;
  // Compared as sets: the order and repetition of texts may differ on paper, but none may be
  // missing or added.
  EXPECT_EQ(std::set<std::string>(printed.begin(), printed.end()), std::set<std::string>(screen.begin(), screen.end()));
  // Showing relative polytropic values must not leave converted numbers in the grid, down to the
  // last bit.
  EXPECT_EQ(std::memcmp(&win.w.m.GridEfficiency, &before->GridEfficiency, sizeof before->GridEfficiency), 0);

  // With both switches off the texts have to differ, which shows that the comparison above does
  // notice these views.
  win.logic.RelativizeCheckBoxClick(false);
  win.logic.PolytropicBtnClick(false);
  win.Paint();
  const std::vector<std::string> absolute = Texts(*win.canvas);
  EXPECT_NE(std::set<std::string>(absolute.begin(), absolute.end()), std::set<std::string>(screen.begin(), screen.end()));
}

TEST(PlotFormLogic, SavedMetafilesOpenInOtherPrograms) {
  // The process id keeps test runs at the same time out of each other's folder.
  const auto dir = std::filesystem::temp_directory_path() / ("cambrel-collection-wmf-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  struct Case {
    const char* entry;
    bool antiAliased;
  };
  for (auto [entry, antiAliased] : {Case{"Flow = f(N)", false}, Case{"with Eff Contours", true}}) {
    Window win;
    win.Choose(entry);
    const PictureToExport picture = win.logic.Picture();
    EXPECT_EQ(picture.AntiAliased, antiAliased) << entry;
    std::string error;
    ASSERT_TRUE(PictureToMetafile(win.w.plot, win.w.gdi, win.w.m, picture, error)) << error;
    const auto wmf = dir / "picture.wmf", svg = dir / "picture.svg";
    // Removes the result of the case before, which would otherwise be read if the converter wrote
    // nothing.
    std::filesystem::remove(svg);
    ASSERT_TRUE(SaveMetafile(win.w.plot.PlotMetafile, wmf.string()));
    const std::string command = "wmf2svg -o '" + svg.string() + "' '" + wmf.string() + "' 2>/dev/null";
    // A converter that is not installed also gives a status other than 0 and fails the test here.
    ASSERT_EQ(std::system(command.c_str()), 0) << entry << ": wmf2svg (Debian libwmf-bin) must read the file";
    std::ifstream in(svg);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // These are lower limits, not exact counts: they show that curves and labels came through the
    // conversion.
    EXPECT_GT(Count(text, "<line") + Count(text, "<polyline"), 50u) << entry;
    EXPECT_GT(Count(text, "<text"), 10u) << entry;
  }
  std::filesystem::remove_all(dir);
}

TEST(PlotFormLogic, StoreWritesTheCharacteristicaLastDrawn) {
  const auto dir = std::filesystem::temp_directory_path() / ("cambrel-collection-store-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  // StoreCharacteristicaClick takes no path, so the test works inside a folder of its own. The
  // working directory belongs to the whole process and is put back before the folder is removed.
  const auto home = std::filesystem::current_path();
  std::filesystem::current_path(dir);
  struct Case {
    bool referencePoint;
  };
  for (auto [referencePoint] : {Case{true}, Case{false}}) {
    Window win;
    // Without a reference point the picture chooses one the model does not hold.
    if (!referencePoint) win.w.m.RefSpeed = 0, win.w.m.RefPressureRatio = 0;
    // The stored name has neither folder nor extension, and only the last extension goes: this one
    // becomes "fan.test".
    win.w.m.MeasuredFileName = "/maps/fan.test.MEA";
    win.Choose("Map Characteristica = f(Flow)");
    // The 150 is a percentage: it arrives in the drawn characteristics as a RefCircleFactor of
    // 1.5.
    win.logic.SpinEdit1Change(1, testmaps::TestLines, 150);
    win.Paint();
    ASSERT_TRUE(win.logic.Drawn.Characteristics);
    const double raw = win.logic.Drawn.Characteristics->RelPressureRiseAt50W;
    ASSERT_NE(raw, 0);
    // The second drawing must give the same raw pressure rise. If the factor were multiplied into
    // it, the value would grow with each redraw.
    win.Paint();
    const TMapCharacteristics drawn = *win.logic.Drawn.Characteristics;
    EXPECT_EQ(drawn.RelPressureRiseAt50W, raw);
    EXPECT_EQ(drawn.RefCircleFactor, 1.5);
    ASSERT_NE(drawn.ReferencePressureRatio, 0);
    if (referencePoint) {
      EXPECT_EQ(drawn.ReferencePressureRatio, win.w.m.RefPressureRatio);
    }
    // The picture computed them for itself: the map does not hold them.
    EXPECT_EQ(win.w.m.RelPressureRiseAt50W, 0);
    // With the file of the case before out of the way, the store has to write exactly two lines,
    // and the record is the second.
    std::filesystem::remove(MapCharacteristicaFileName);
    ASSERT_TRUE(win.logic.StoreCharacteristicaClick());
    std::vector<std::string> lines;
    ASSERT_TRUE(ReadTextLines(MapCharacteristicaFileName, lines));
    ASSERT_EQ(lines.size(), 2u);
    // rfind with start 0 tests for a prefix. The record begins with the name, the reference
    // pressure ratio and the pressure rise times 1.5, so the factor is applied in the file while
    // Drawn keeps the raw value.
    EXPECT_EQ(lines[1].rfind("fan.test;" + FormatGeneral(drawn.ReferencePressureRatio, 5, '.', 2) + ";" +
                                 FormatGeneral(1.5 * raw, 5, '.', 2) + ";",
                             0),
              0u)
        << lines[1];
  }
  std::filesystem::current_path(home);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace cambrel
