#include "model/Prompts.h"

#include <gtest/gtest.h>

using namespace cambrel;

TEST(ScriptedPrompts, AnswersFromTheScriptAndRecordsEveryText) {
  ScriptedPrompts p;
  p.AnswerNext(Answer::No);
  p.InputNext("1.25");
  p.FileNext("/tmp/a.MEA");
  p.CancelNextFile();

  p.Info("Map reference point not yet defined");
  EXPECT_EQ(p.Ask("Exit Cambrel ?", Buttons::YesNo), Answer::No);
  EXPECT_EQ(p.Ask("Continue?", Buttons::YesNo), Answer::Yes);  // unscripted: first button
  std::string v = "2";
  EXPECT_TRUE(p.Input("Speed", "Value", v));
  EXPECT_EQ(v, "1.25");
  EXPECT_FALSE(p.Input("Speed", "Value", v));
  std::string path;
  EXPECT_TRUE(p.OpenFileName({"Open", "", "MEA", "", ""}, path));
  EXPECT_EQ(path, "/tmp/a.MEA");
  EXPECT_FALSE(p.SaveFileName({"Save", "", "MEA", "", ""}, path));
  p.Beep();

  EXPECT_EQ(p.Texts(), (std::vector<std::string>{"Map reference point not yet defined", "Exit Cambrel ?", "Continue?"}));
  EXPECT_EQ(p.Beeps(), 1);
  EXPECT_TRUE(p.AllAnswersUsed());
}

TEST(ScriptedPrompts, AnUnscriptedOkIgnoreQuestionIsAnsweredOk) {
  ScriptedPrompts p;
  EXPECT_EQ(p.Ask("Input error for Mach @ Ref", Buttons::OkIgnore, MessageKind::Warning), Answer::Ok);
  p.AnswerNext(Answer::Ignore);
  EXPECT_EQ(p.Ask("Input error for Mach @ Ref", Buttons::OkIgnore, MessageKind::Warning), Answer::Ignore);
}
