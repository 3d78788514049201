/*
 * Checks the logic behind a dialog for entering axis ranges, without any window.
 * ActivateModifyScale turns the current diagram's range into four texts, and AcceptModifyScale
 * reads such texts back into the scale and returns the dialog result. StandardModifyScale sets
 * everything to zero instead. The texts are in the order x minimum, x maximum, y minimum, y
 * maximum throughout.
 */
#include "drawing/core/ModifyScaleLogic.h"

#include <gtest/gtest.h>

using namespace cambrel;

namespace {
using Texts = std::vector<std::string>;
}  // namespace

// The stored limits are scaled axis values, so each is multiplied by its power of ten and shifted
// by the base value: 1000 + 0.1 x 0.001 = 1000.0001. The scale keeps that full value, while the
// text shows five significant digits, "1000".
TEST(ModifyScaleLogic, OpensWithTheRangeOfTheCurrentDiagram) {
  TPlotState ps;
  ps.LowestX = 0.1, ps.HighestX = 0.6, ps.ExponentX = -3, ps.ScaleDeltaX = 1000;
  ps.LowestY = 2, ps.HighestY = 2.5, ps.ExponentY = 3;
  ps.DecimalSeparator = ',';
  ScaleTexts texts = ActivateModifyScale(ps);
  EXPECT_DOUBLE_EQ(ps.min_x, 1000.0001);
  EXPECT_DOUBLE_EQ(ps.max_x, 1000.0006);
  EXPECT_EQ(ps.min_y, 2000);
  EXPECT_EQ(texts, (ScaleTexts{"1000", "1000", "2000", "2500"}));  // 5 significant digits

  ps.LowestY = 0.25, ps.HighestY = 1.5, ps.ExponentY = 0;
  texts = ActivateModifyScale(ps);
  EXPECT_EQ(texts[2], "0,25");
  EXPECT_EQ(texts[3], "1,5");
}

// Texts are read and stored one at a time, so an unreadable fourth text leaves max_y at 9. The
// order of the limits is checked only after all four are stored, which is why refused ranges still
// appear in the scale. A pair of zeros passes although it has no span.
TEST(ModifyScaleLogic, OkStandardAndInvalidInput) {
  struct Case {
    ScaleTexts texts;
    int result;
    double minX, maxX, minY, maxY;  // stored afterwards (from 9 when untouched)
    const char* message;
  };
  for (const Case& c : {
           Case{{"1", "2,5", "-3", "4e2"}, ModalResultOk, 1, 2.5, -3, 400, nullptr},
           Case{{"0", "0", "0", "0"}, ModalResultOk, 0, 0, 0, 0, nullptr},
           Case{{"0", "0", "1", "2"}, ModalResultOk, 0, 0, 1, 2, nullptr},
           // Values read before the faulty one stay stored.
           Case{{"1", "2", "3", "x"}, ModalResultCancel, 1, 2, 3, 9, "Invalid Input Format"},
           Case{{"", "2", "3", "4"}, ModalResultCancel, 9, 9, 9, 9, "Invalid Input Format"},
           // A range the wrong way round or without span is refused.
           Case{{"2", "1", "3", "4"}, ModalResultCancel, 2, 1, 3, 4, "Invalid Input Format"},
           Case{{"1", "2", "3", "3"}, ModalResultCancel, 1, 2, 3, 3, "Invalid Input Format"},
       }) {
    TPlotScale s;
    s.min_x = s.max_x = s.min_y = s.max_y = 9;
    ScriptedPrompts prompts;
    EXPECT_EQ(AcceptModifyScale(c.texts, s, prompts), c.result) << c.texts[0] << " " << c.texts[1];
    EXPECT_EQ((std::vector<double>{s.min_x, s.max_x, s.min_y, s.max_y}),
              (std::vector<double>{c.minX, c.maxX, c.minY, c.maxY}));
    EXPECT_EQ(prompts.Texts(), c.message ? Texts{c.message} : Texts{});
  }

  // Standard must not read the texts: "x" and the empty ones would fail in AcceptModifyScale.
  TPlotScale s;
  s.min_x = 3;
  ScaleTexts texts = {"1", "x", "", ""};
  ScriptedPrompts prompts;
  EXPECT_EQ(StandardModifyScale(texts, s, prompts), ModalResultOk);
  EXPECT_EQ(texts, (ScaleTexts{"0", "0", "0", "0"}));
  EXPECT_EQ(s.min_x, 0);
}

// Typing is narrower than reading: 'e' is refused as a key, though AcceptModifyScale takes "4e2".
// A point passes only where it is the decimal separator.
TEST(ModifyScaleLogic, KeysThatMayBeTyped) {
  for (char32_t key : {U'0', U'9', U'-', U'\b', U','}) EXPECT_TRUE(ModifyScaleKeyAllowed(key, ',')) << static_cast<int>(key);
  for (char32_t key : {U'e', U'E', U'.', U'+', U' ', U'a'}) EXPECT_FALSE(ModifyScaleKeyAllowed(key, ',')) << static_cast<int>(key);
  EXPECT_TRUE(ModifyScaleKeyAllowed(U'.', '.'));
}
