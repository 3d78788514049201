#include "model/Prompts.h"

#include <gtest/gtest.h>

#include <string>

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
  // The one scripted input is used up, so this box is cancelled.
  EXPECT_FALSE(p.Input("Speed", "Value", v));
  std::string path;
  EXPECT_TRUE(p.OpenFileName({"Open", "", "MEA", "", ""}, path));
  EXPECT_EQ(path, "/tmp/a.MEA");
  // Open and save dialogs draw on one queue in order: the path went to the open dialog, the
  // cancellation is left for this one.
  EXPECT_FALSE(p.SaveFileName({"Save", "", "MEA", "", ""}, path));
  p.Beep();

  // Messages and questions are recorded in the order shown; input boxes and file dialogs add
  // nothing here.
  EXPECT_EQ(p.Texts(), (std::vector<std::string>{"Map reference point not yet defined", "Exit Cambrel ?", "Continue?"}));
  EXPECT_EQ(p.Beeps(), 1);
  // Catches the opposite mistake, a scripted answer whose prompt never came.
  EXPECT_TRUE(p.AllAnswersUsed());
}

TEST(ScriptedPrompts, AnUnscriptedOkIgnoreQuestionIsAnsweredOk) {
  ScriptedPrompts p;
  EXPECT_EQ(p.Ask("Input error for Mach @ Ref", Buttons::OkIgnore, MessageKind::Warning), Answer::Ok);
  p.AnswerNext(Answer::Ignore);
  EXPECT_EQ(p.Ask("Input error for Mach @ Ref", Buttons::OkIgnore, MessageKind::Warning), Answer::Ignore);
}

TEST(ScriptedPrompts, AskingOnAndOnWithoutAScriptedAnswerFailsInsteadOfHanging) {
  // A box that cannot be left without a number, as a command may ask it:
  // unscripted, it would be asked for ever.
  ScriptedPrompts p;
  p.InputNext("x");
  int asked = 0;
  const auto askForANumber = [&] {
    std::string text;
    for (;;) {
      ++asked;
      if (p.Input("Input", "A number", text) && text != "x") return;
      p.Message("Enter a number");
    }
  };
  try {
    askForANumber();
    FAIL() << "no end";
  } catch (const UnansweredPrompts& e) {
    // One box gets the scripted "x", the next UnscriptedLimit boxes are cancelled, and one more
    // throws. That one counts too, because asked is raised before the call.
    EXPECT_EQ(asked, 1 + ScriptedPrompts::UnscriptedLimit + 1);
    EXPECT_NE(std::string(e.what()).find("Input|A number"), std::string::npos) << e.what();
  }

  // Every question and box counts, of whatever kind; messages need no answer.
  using Prompt = void (*)(ScriptedPrompts&);
  for (Prompt prompt : {Prompt{[](ScriptedPrompts& q) { q.Ask("Continue?", Buttons::YesNo); }},
                        Prompt{[](ScriptedPrompts& q) {
                          std::string v;
                          q.Input("Speed", "Value", v);
                        }},
                        Prompt{[](ScriptedPrompts& q) {
                          std::string f;
                          q.OpenFileName({"Open", "", "MEA", "", ""}, f);
                        }},
                        Prompt{[](ScriptedPrompts& q) {
                          std::string f;
                          q.SaveFileName({"Save", "", "MEA", "", ""}, f);
                        }}}) {
    ScriptedPrompts q;
    for (int k = 1; k <= ScriptedPrompts::UnscriptedLimit; ++k) {
      prompt(q);
      // Messages between the prompts must neither add to the count nor reset it: the limit is
      // still reached by the prompts alone.
      q.Info("Not yet");
    }
    EXPECT_THROW(prompt(q), UnansweredPrompts);
  }

  // A scripted answer starts the count again.
  ScriptedPrompts q;
  for (int k = 1; k <= ScriptedPrompts::UnscriptedLimit; ++k) q.Ask("Continue?", Buttons::YesNo);
  q.AnswerNext(Answer::No);
  EXPECT_EQ(q.Ask("Continue?", Buttons::YesNo), Answer::No);
  // The full limit is available again, so the scripted answer itself does not count towards it.
  for (int k = 1; k <= ScriptedPrompts::UnscriptedLimit; ++k) EXPECT_NO_THROW(q.Ask("Continue?", Buttons::YesNo));
  EXPECT_THROW(q.Ask("Continue?", Buttons::YesNo), UnansweredPrompts);
}
