/*
 * Drives the logic of the table output window through its click handlers, with scripted answers in
 * place of file boxes, input boxes and other windows. Answers are queued before a click;
 * afterwards the tests inspect the logged messages, the proposed file names, the files written to
 * the window's own directory, and the state of menus, indicator and map. A recurring rule is that
 * saving may use a relativized, split or averaged form of the map, yet must leave the map's values
 * as they were, also when the save is cancelled, refused or fails.
 */
#include "output/core/SynOutLogic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "SynOutWindow.h"
#include "model/DerivedValues.h"
#include "model/MapValueGuard.h"

using namespace cambrel;
using namespace cambrel::test;

namespace {

// Straight limit lines: PR = 0.5 W + 0.5 and PR = 0.25 W + 1, meeting at W 2.
void StraightLimits(MapModel& m) { m.BetaLineParabola = {0, 0.5, 0.5, 0, 0.25, 1.0}; }

}  // namespace

TEST(SynOutLogic, Activation) {
  struct Case {
    bool secondary, bypass, reference;
    bool valuesWithoutSpeed = false;  // reference values left, speed 0: no reference point
  };
  // The fourth case keeps the reference values but has zero speed, and has to behave exactly like
  // a map without a reference.
  for (const Case c : {Case{false, false, false}, Case{true, false, true}, Case{true, true, true},
                       Case{false, false, false, true}}) {
    Window s(c.secondary ? test::DemoFanMap() : test::DemoMap());
    s.m->BypassRatioGiven = c.bypass;
    if (c.reference || c.valuesWithoutSpeed) SetReference(*s.m);
    if (c.valuesWithoutSpeed) s.m->RefSpeed = 0;
    // Tag, output mode and table kind are set to the opposite of what activation should leave, so
    // the checks below cannot pass on initial values.
    s.w->Tag = 1;
    s.m->RelativizedOutput = true;
    s.w->for_PW = true;
    s.w->FormActivate();
    const SynOutLogic& w = *s.w;
    EXPECT_FALSE(w.Menus.TecplotVisible);
    EXPECT_FALSE(w.Menus.PWTablesVisible);
    EXPECT_EQ(w.Tag, 0);
    // A secondary map alone is not enough: the mean map is offered only when bypass ratios are
    // given too.
    EXPECT_EQ(w.Menus.MeanMapEnabled, c.secondary && c.bypass);
    EXPECT_EQ(w.Menus.RelativizedSmoEnabled, c.reference);
    EXPECT_EQ(w.Menus.Relativized2Enabled, c.reference);
    EXPECT_EQ(w.Menus.PWRelativizedEnabled, c.reference);
    EXPECT_FALSE(s.m->RelativizedOutput);
    // Activation returns to non-relativized cycle map output, whichever kind and mode were chosen
    // before.
    EXPECT_TRUE(w.for_Cyclan);
    EXPECT_FALSE(w.for_PW);
    EXPECT_EQ(w.Indicator.Caption, "Data are Stored Non-Relativized");
    EXPECT_FALSE(w.Indicator.LabelVisible);
    EXPECT_EQ(w.Indicator.Glyph, "LOCKOPEN.BMP");
    EXPECT_EQ(w.Indicator.Hint, "Switch to Relativized Table Output");
  }
}

TEST(SynOutLogic, FileBoxPerKind) {
  struct Case {
    const char* kind;
    void (*set)(SynOutLogic&);
    const char* extension;
    const char* filter;
  };
  const Case cases[] = {
      {"synthesis", [](SynOutLogic& w) { w.for_Cyclan = false; }, "SYN", "Synthesis Maps|*.SYN|All Files (*.*)|*.*"},
      {"cycle map", [](SynOutLogic&) {}, "MAP", "Cyclan Maps|*.MAP|All Files (*.*)|*.*"},
      {"tecplot", [](SynOutLogic& w) { w.for_TecPlot = true; }, "TCP",
       "Tecplot Input Files|*.TCP|All Files (*.*)|*.*"},
      {"fortran", [](SynOutLogic& w) { w.for_PW = true; }, "TPW", "Pratt Tables|*.TPW|All Files (*.*)|*.*"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    Window s;
    StraightLimits(*s.m);
    c.set(*s.w);
    // A full copy taken after the limits and the kind are set, so any difference found later comes
    // from the save itself.
    const auto before = std::make_unique<MapModel>(*s.m);
    s.prompts.CancelNextFile();
    EXPECT_FALSE(s.w->Save1Click("Demo"));
    ASSERT_EQ(s.prompts.boxes.size(), 1u);
    const FileBoxRequest& box = s.prompts.boxes[0];
    EXPECT_EQ(box.DefaultExtension, c.extension);
    EXPECT_EQ(box.Filter, c.filter);
    // The proposal keeps the base name and swaps the extension for that of the chosen kind, such
    // as demo.SYN or demo.TPW.
    EXPECT_EQ(box.FileName, s.dir.File(std::string("demo.") + c.extension));
    EXPECT_TRUE(test::SameMapValues(*s.m, *before));
    EXPECT_EQ(s.m->LastFileName, before->LastFileName);
    // A cancelled save must not leave a decimal choice behind either; a completed Tecplot save
    // does.
    EXPECT_EQ(s.w->Menus.Decimal, DecimalChoice::Default);
    EXPECT_TRUE(std::filesystem::is_empty(s.dir.path));
  }
  // Without a smooth-line file the measured-data file's name is proposed.
  Window s;
  // A name of a single blank counts as no name.
  s.m->SmoothFileName = " ";
  EXPECT_EQ(s.w->SaveRequest().FileName, s.dir.File("demo.MAP"));
}

TEST(SynOutLogic, TecplotSaveLeavesThePointChecked) {
  Window s;
  s.prompts.FileNext(s.dir.File("demo.TCP"));
  s.w->Tecplot1Click();
  EXPECT_EQ(s.w->Menus.Decimal, DecimalChoice::Point);
  // The Tecplot flag holds for this one save only; left on, it would turn the next save into
  // Tecplot output as well.
  EXPECT_FALSE(s.w->for_TecPlot);
  EXPECT_EQ(Read(s.dir.File("demo.TCP"))[0], "TITLE     = \"Demo\"");
  EXPECT_EQ(s.m->LastFileName, s.dir.File("demo.TCP"));
}

TEST(SynOutLogic, RelativizeWithoutAReferenceOpensTheReferenceWindow) {
  {
    Window s;
    // No reference is entered while the window is shown, so the switch must not take effect.
    s.windows.Script(FormId::ReferenceInput, 1);
    s.w->RelativizedBtnClick();
    EXPECT_EQ(s.Shown(FormId::ReferenceInput), 1);
    EXPECT_FALSE(s.m->RelativizedOutput);
    EXPECT_EQ(s.w->Indicator.Caption, "Data are Stored Non-Relativized");
    EXPECT_EQ(s.w->Indicator.Glyph, "LOCKOPEN.BMP");
    EXPECT_FALSE(s.w->Menus.RelativizedSmoEnabled);
  }
  {
    Window s;
    // The callback plays the user who enters a reference in the window, after which the
    // interrupted switch is completed.
    s.windows.Script(FormId::ReferenceInput, 0, [&s] { SetReference(*s.m); });
    s.w->RelativizedBtnClick();
    EXPECT_EQ(s.Shown(FormId::ReferenceInput), 1);
    EXPECT_TRUE(s.m->RelativizedOutput);
    EXPECT_EQ(s.w->Indicator.Caption, "Data are Stored Relativized");
    EXPECT_TRUE(s.w->Indicator.LabelVisible);
    EXPECT_EQ(s.w->Indicator.Glyph, "LOCKSHUT.BMP");
    EXPECT_EQ(s.w->Indicator.Hint, "Switch to Non-Relativized Table Output");
    EXPECT_TRUE(s.w->Menus.Relativized2Enabled);
    // And back: the lock opens, the label stays.
    s.w->RelativizedBtnClick();
    // Still 1: a reference now exists, so switching back does not ask for it again.
    EXPECT_EQ(s.Shown(FormId::ReferenceInput), 1);
    EXPECT_FALSE(s.m->RelativizedOutput);
    EXPECT_EQ(s.w->Indicator.Caption, "Data are Stored Non-Relativized");
    EXPECT_TRUE(s.w->Indicator.LabelVisible);
    EXPECT_EQ(s.w->Indicator.Glyph, "LOCKOPEN.BMP");
    EXPECT_EQ(s.w->Indicator.Hint, "Data are Stored Non-Relativized");
  }
}

TEST(SynOutLogic, TitleBox) {
  Window s;
  // Cancelling and confirming an empty text are different answers: the first keeps the title, the
  // second clears it.
  s.prompts.CancelNextInput();
  s.w->EditTitleBtnClick();
  EXPECT_EQ(s.m->MapTitle, "Demo");
  s.prompts.InputNext("");
  s.w->EditTitleBtnClick();
  EXPECT_EQ(s.m->MapTitle, "");
  // Two entries, since the cancelled box is logged too.
  ASSERT_EQ(s.prompts.Log().size(), 2u);
  EXPECT_EQ(s.prompts.Log()[0].text, "Map Title|New Title:");
}

TEST(SynOutLogic, FanCycleProgramFiles) {
  Window s(test::DemoFanMap());
  // Set beforehand to show that cycle program output switches back to non-relativized and opens
  // the lock.
  s.m->RelativizedOutput = true;
  s.prompts.CancelNextFile();  // the primary file: the secondary is still offered
  s.prompts.FileNext(s.dir.File("second.MAP"));
  s.w->SaveAsCyclanClick();
  EXPECT_EQ(s.prompts.Texts(),
            std::vector<std::string>{"Two files will be created. The first file contains the primary\rmap and the "
                                     "second file contains the secondary map.\rSelect reasonable names for the files."});
  // Asked once for the pair of files, not once per file.
  EXPECT_EQ(s.Shown(FormId::Reynolds), 1);
  ASSERT_EQ(s.prompts.boxes.size(), 2u);
  // With two files the proposals are fixed names, not derived from the map's file name as they are
  // for a single map.
  EXPECT_EQ(s.prompts.boxes[0].FileName, s.dir.File("1stMap.map"));
  EXPECT_EQ(s.prompts.boxes[1].FileName, s.dir.File("2ndMap.map"));
  // The suffix belongs to the written file; the map gets its plain title back, as the next check
  // shows.
  EXPECT_EQ(Read(s.dir.File("second.MAP"))[0], "99 Demo (Secondary)");
  EXPECT_EQ(s.m->MapTitle, "Demo");
  EXPECT_EQ(s.m->MeasuredFileName, s.dir.File("demo.MEA"));
  EXPECT_FALSE(s.m->RelativizedOutput);
  EXPECT_EQ(s.w->Indicator.Glyph, "LOCKOPEN.BMP");
  // Still set after the save, since the secondary table was the last one handled.
  EXPECT_TRUE(s.w->SecondTable);

  Window both(test::DemoFanMap());
  // Answers are used in the order they are queued, so the first name goes to the primary map.
  both.prompts.FileNext(both.dir.File("first.MAP"));
  both.prompts.FileNext(both.dir.File("second.MAP"));
  both.w->SaveAsCyclanClick();
  EXPECT_EQ(Read(both.dir.File("first.MAP"))[0], "99 Demo (Primary)");
  EXPECT_EQ(Read(both.dir.File("first.MAP"))[2], "Mass Flow");
  EXPECT_EQ(Read(both.dir.File("second.MAP"))[0], "99 Demo (Secondary)");
}

TEST(SynOutLogic, CycleProgramRefusalsShowNoBox) {
  struct Case {
    void (*set)(MapModel&);
    const char* message;
  };
  const Case cases[] = {
      {[](MapModel& m) { m.SpeedValues[3] = 1.5625f; },
       "Cyclan uses maps with relative speed.\rScale your speed values such that the highest\rspeed value is lower "
       "that 1.5"},
      {[](MapModel& m) { m.SurgeLineGiven = false; },
       "Cyclan needs maps with surge line.\rThis map, however, has no surge line information.\rEdit your measured "
       "data and mark the surge points."},
  };
  for (const Case& c : cases) {
    Window s;
    c.set(*s.m);
    s.w->SaveAsCyclanClick();
    EXPECT_EQ(s.prompts.Texts(), std::vector<std::string>{c.message});
    // Refusals come before any dialog: neither a file box nor the Reynolds window may appear.
    EXPECT_TRUE(s.prompts.boxes.empty());
    EXPECT_EQ(s.Shown(FormId::Reynolds), 0);
  }
}

TEST(SynOutLogic, PropellerCycleMapHasItsReminder) {
  auto map = test::DemoMap();
  map->PropellerMap = true;
  Window s(std::move(map));
  s.prompts.FileNext(s.dir.File("prop.MAP"));
  s.w->SaveAsCyclanClick();
  // A single box, a proposal from the map's file name and no Reynolds window set this path apart
  // from the fan map's.
  ASSERT_EQ(s.prompts.boxes.size(), 1u);
  EXPECT_EQ(s.prompts.boxes[0].FileName, s.dir.File("demo.MAP"));
  EXPECT_EQ(s.prompts.Texts(), std::vector<std::string>{"Do not forget to add the Static Performance table!"});
  EXPECT_EQ(Read(s.dir.File("prop.MAP"))[0], "99 Demo");
  EXPECT_EQ(s.Shown(FormId::Reynolds), 0);
}

TEST(SynOutLogic, FortranTablesGateComesBeforeTheBox) {
  struct Case {
    BetaParabolas limits;
    const char* message;
  };
  // Coefficients come in threes, quadratic term first. The first case has a quadratic term of 0.01
  // and so a curved limit; the second has slope 0.5 in both lines, which therefore never meet.
  for (const Case& c : {Case{{0.01, 0.5, 0.5, 0, 0.25, 1}, "Error:\rPW tables use straight beta lines\rYou have used parabolas."},
                        Case{{0, 0.5, 0.5, 0, 0.5, 1}, "Error:\rYour beta lines are parallel\rThis is not allowed"}}) {
    Window s;
    s.m->BetaLineParabola = c.limits;
    const std::string existing = s.dir.File("demo.TPW");
    // An existing file with known content reveals a save that opens its target before the limits
    // are checked.
    ASSERT_TRUE(WriteTextLines(existing, {"kept"}));
    // This answer stays unused; it is queued so that a box shown too early would lead to a real
    // overwrite and be noticed.
    s.prompts.FileNext(existing);
    s.w->PWNonRelativizedClick();
    EXPECT_EQ(s.prompts.Texts(), std::vector<std::string>{c.message});
    EXPECT_TRUE(s.prompts.boxes.empty());
    EXPECT_EQ(Read(existing), std::vector<std::string>{"kept"});
    // The kind must be reset on a refusal as well, or the next save would still write these
    // tables.
    EXPECT_FALSE(s.w->for_PW);
  }
}

TEST(SynOutLogic, FortranTablesOfTheGridOrItsRefusal) {
  Window s;
  StraightLimits(*s.m);
  s.prompts.FileNext(s.dir.File("demo.TPW"));
  s.w->PWNonRelativizedClick();
  const auto lines = Read(s.dir.File("demo.TPW"));
  EXPECT_EQ(lines[1], "C     Demo");
  // The limits cross where 0.5 W + 0.5 = 0.25 W + 1, so W is 2 and the pressure ratio 0.5 * 2 +
  // 0.5 = 1.5. The save stores this point in the map.
  EXPECT_EQ(s.m->BetaIntersectionFlow, 2.0);
  EXPECT_EQ(s.m->BetaIntersectionPressureRatio, 1.5);

  // 31 speed lines over 21 beta lines need 11 DATA blocks.
  Window big;
  StraightLimits(*big.m);
  big.m->NumSpeedLines = 31;
  big.m->NumBetaLines = 21;
  for (int i = 1; i <= 31; ++i) {
    // Steps of 1/64 are exact in single precision and give distinct rising speeds from 0.515625 to
    // 0.984375. The points per line are set to match, so that only the size of the grid stands in
    // the way.
    big.m->SpeedValues[i] = big.m->GridSpeedValues[i] = 0.5f + 0.015625f * static_cast<float>(i);
    big.m->GridPointsPerLine[i] = 21;
  }
  big.prompts.FileNext(big.dir.File("big.TPW"));
  big.w->PWNonRelativizedClick();
  EXPECT_EQ(big.prompts.Texts(),
            std::vector<std::string>{"Error:\rThis grid does not fit into PW tables:\rthey take at most 10 DATA blocks "
                                     "and at least 2 speed and 2 beta lines.\rUse fewer speed or beta lines."});
  EXPECT_FALSE(std::filesystem::exists(big.dir.File("big.TPW")));

  // A node without an efficiency has no temperature rise to write: refused
  // as the cycle-map and synthesis tables refuse it, naming the node, also
  // after the works were recomputed.
  for (const bool recomputed : {false, true}) {
    Window missing;
    StraightLimits(*missing.m);
    // The change is made through the guard, which has to accept it; otherwise the refusal below
    // would be tested on an unchanged map.
    ASSERT_TRUE(GuardMapValues(*missing.m, [&] { missing.m->GridEfficiency[2][3] = MissingEfficiency; }));
    if (recomputed) RecomputeSpecificWork(*missing.m);
    missing.prompts.FileNext(missing.dir.File("missing.TPW"));
    missing.w->PWNonRelativizedClick();
    EXPECT_EQ(missing.prompts.Texts(),
              std::vector<std::string>{"Error:\rThe Efficiency value of speed line 2 at beta line 3 cannot be "
                                       "written: it is missing.\rNothing has been saved."});
    // The check must come before the file is created, so not even a partial table is left.
    EXPECT_FALSE(std::filesystem::exists(missing.dir.File("missing.TPW")));
  }
}

TEST(SynOutLogic, RelativizedSavesLeaveTheMapBitIdentical) {
  struct Case {
    const char* command;
    void (*run)(SynOutLogic&);
    const char* file;
  };
  const Case cases[] = {
      {"synthesis", [](SynOutLogic& w) { w.Relativized2Click(); }, "r.SYN"},
      {"fortran", [](SynOutLogic& w) { w.PWRelativizedClick(); }, "r.TPW"},
      {"tecplot", [](SynOutLogic& w) { w.Tecplot1Click(); }, "r.TCP"},
      {"smooth lines", [](SynOutLogic& w) { w.RelativizedSmoClick(); }, "r.SMO"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    // The success and failure runs share their checks, because the map has to be restored on both
    // ways out of a save.
    for (bool fails : {false, true}) {
      Window s(test::DemoFanMap());
      StraightLimits(*s.m);
      SetReference(*s.m);
      s.m->RelativizedOutput = true;
      // Copied after the reference, limits and output mode are set, so the comparison covers the
      // save alone.
      const auto before = std::make_unique<MapModel>(*s.m);
      // A failing save: the target is a directory.
      const std::string target = s.dir.File(c.file);
      // A directory of that name cannot be opened as a file, which makes the write fail on any
      // platform.
      if (fails) std::filesystem::create_directories(target);
      s.prompts.FileNext(target);
      c.run(*s.w);
      EXPECT_TRUE(test::SameMapValues(*s.m, *before));
      EXPECT_EQ(std::filesystem::is_regular_file(target), !fails);
      // A failure is reported exactly once, and a successful save says nothing.
      EXPECT_EQ(s.prompts.Texts().size(), fails ? 1u : 0u);
    }
  }
}

TEST(SynOutLogic, SmoothLinesFromTheWindow) {
  Window s(test::DemoFanMap());
  SetReference(*s.m);
  // The extension typed by the user is replaced: x.txt is saved as x.SMO.
  s.prompts.FileNext(s.dir.File("x.txt"));
  s.w->RelativizedSmoClick();
  ASSERT_EQ(s.prompts.boxes.size(), 1u);
  EXPECT_EQ(s.prompts.boxes[0].FileName, s.dir.File("demo.SMO"));
  EXPECT_EQ(s.prompts.boxes[0].Filter, "Smooth Data|*.SMO|All Files|*.*");
  const auto lines = Read(s.dir.File("x.SMO"));
  EXPECT_EQ(lines[0], "13 Demo");
  EXPECT_EQ(lines[3], "3 Relativized Map");
  EXPECT_EQ(s.m->LastFileName, s.dir.File("x.SMO"));
  // The relativized form applied to this file only; afterwards the window is back in
  // non-relativized mode with the lock open.
  EXPECT_FALSE(s.m->RelativizedOutput);
  EXPECT_EQ(s.w->Indicator.Glyph, "LOCKOPEN.BMP");

  // Before a scaling: the map's own lines (its surge line in its section),
  // the name of last time.
  s.m->RelativizedOutput = true;
  s.prompts.FileNext(s.dir.File("y"));
  EXPECT_TRUE(s.w->SaveSmoothDataBeforeScaling());
  // The return value tells the caller whether the lines were saved, so a cancelled box must give
  // false.
  s.prompts.CancelNextFile();
  EXPECT_FALSE(s.w->SaveSmoothDataBeforeScaling());
  // The proposal follows the last save, y.SMO, although the first box of this test offered
  // demo.SMO.
  EXPECT_EQ(s.prompts.boxes.back().FileName, s.dir.File("y.SMO"));
  EXPECT_EQ(s.prompts.boxes.back().Filter, "Smooth Data|*.SMO|All Files (*.*)|*.*");
  const auto scaled = Read(s.dir.File("y.SMO"));
  EXPECT_EQ(scaled[3], "3 Non-Relativized Map");
  // Four leading lines, six for each of the three speed lines, the surge heading and three lines
  // under it: 4 + 18 + 1 + 3 = 26. The heading therefore stands at index 22.
  EXPECT_EQ(scaled.size(), 4u + 3 * 6 + 1 + 3);
  EXPECT_EQ(scaled[4 + 3 * 6], "Surge Line");
}

TEST(SynOutLogic, MeanMapAsMeasuredData) {
  Window s(test::DemoFanMap());
  ASSERT_TRUE(WriteTextLines(s.m->MeasuredFileName, {"input"}));
  // The extra dot component names the same file with a different string, so a plain text
  // comparison of the names would miss the overwrite.
  const std::string otherSpelling = (s.dir.path / "." / "demo.MEA").string();
  s.prompts.InputNext("");
  s.prompts.FileNext(otherSpelling);
  s.w->Saveasmeasureddata1Click();
  EXPECT_EQ(s.prompts.Log()[0].text, "Enter a title for the mean map:|");
  EXPECT_EQ(s.prompts.Texts(), std::vector<std::string>{"Error:\rWith this filename you would overwrite your input data"});
  EXPECT_EQ(Read(s.m->MeasuredFileName), std::vector<std::string>{"input"});
  // The refusal has to leave the map with its secondary data and its own title, not with those of
  // the mean map.
  EXPECT_TRUE(s.m->SecondaryDataPresent);
  EXPECT_EQ(s.m->MapTitle, "Demo");
  ASSERT_EQ(s.prompts.boxes.size(), 1u);
  EXPECT_EQ(s.prompts.boxes[0].Filter, "Measured Data|*.MEA|All Files|*.*");

  // Clears the refusal's message, so the empty list checked below speaks for the second save only.
  s.prompts.ClearLog();
  s.prompts.InputNext("");
  s.prompts.FileNext(s.dir.File("mean.MEA"));
  s.w->Saveasmeasureddata1Click();
  EXPECT_TRUE(s.prompts.Texts().empty());
  // The empty title entered for the mean map goes into the file, while the map in memory keeps its
  // own.
  EXPECT_EQ(Read(s.dir.File("mean.MEA"))[0], "1 ");
  EXPECT_EQ(s.m->MapTitle, "Demo");
  EXPECT_TRUE(s.m->SecondaryDataPresent);
  // After a successful save the new file takes over as the measured-data file as well as the last
  // file.
  EXPECT_EQ(s.m->MeasuredFileName, s.dir.File("mean.MEA"));
  EXPECT_EQ(s.m->LastFileName, s.dir.File("mean.MEA"));

  // Cancelled: nothing written, the map as it was.
  s.prompts.CancelNextInput();
  s.prompts.CancelNextFile();
  s.w->Saveasmeasureddata1Click();
  EXPECT_EQ(s.m->MapTitle, "Demo");
  EXPECT_TRUE(s.m->SecondaryDataPresent);
}
