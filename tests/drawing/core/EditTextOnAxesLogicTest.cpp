/*
 * Runs the axis text dialog without a window: a state object holds the memo lines, the axis texts
 * hold what is in use, and scripted prompts answer the file boxes. Opening the dialog fills the
 * memo from the texts, and reading a file changes the memo alone. Accepting carries the memo into
 * the texts, while cancelling brings back those in use at opening. The file tests work on real
 * files in the temporary directory and compare their exact bytes.
 */
#include "drawing/core/EditTextOnAxesLogic.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "model/AxisTextMemo.h"
#include "model/TextFile.h"

using namespace cambrel;

namespace {

using Texts = std::vector<std::string>;

// Keeps the file boxes' requests.
class FileBoxes : public ScriptedPrompts {
 public:
  // Open and save requests share this list in the order they were made. A request is stored before
  // the scripted answer is fetched, so a cancelled box leaves its request here as well.
  std::vector<FileBoxRequest> Requests;
  bool OpenFileName(const FileBoxRequest& r, std::string& path) override {
    Requests.push_back(r);
    return ScriptedPrompts::OpenFileName(r, path);
  }
  bool SaveFileName(const FileBoxRequest& r, std::string& path) override {
    Requests.push_back(r);
    return ScriptedPrompts::SaveFileName(r, path);
  }
};

std::string TempPath(const std::string& name) {
  return (std::filesystem::temp_directory_path() / ("cambrel-axis-" + name)).string();
}

// Opened as binary so that CR LF and single-byte characters are compared as they lie on disk. A
// file that cannot be opened gives an empty string.
std::string FileBytes(const std::string& path) {
  std::string bytes;
  if (FILE* f = std::fopen(path.c_str(), "rb")) {
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) bytes.append(buf, n);
    std::fclose(f);
  }
  return bytes;
}

}  // namespace

TEST(EditTextOnAxesLogic, XyaFileRoundTrip) {
  auto m = NewMapModel();
  TAxisTexts t;
  SetDefaultAxisTexts(t, *m);
  // \xB5 is one byte in memory and must be the same one byte in the file, without conversion to
  // UTF-8.
  t.FlowAxisText = "Durchsatz \xB5";
  t.RelEfficiencyAxisText = "#$h#/#$h#\xA7ref";
  AxisTextDialogState dialog;
  // The texts must be set before this call, since it copies them into the memo.
  ActivateAxisTextDialog(dialog, t);

  const std::string path = TempPath("roundtrip.XYA");
  FileBoxes prompts;
  // Scripts the answer to the next file box only, which is why the path is given again before the
  // read further down.
  prompts.FileNext(path);
  ASSERT_TRUE(WriteAxisTextFile(dialog, t, *m, prompts));
  EXPECT_EQ(t.AxisTextFileName, path);
  EXPECT_EQ(m->LastFileName, path);
  // Lines end in CR LF, and a line holding a single space stands between titles 6 and 7.
  EXPECT_EQ(FileBytes(path),
            "1: Durchsatz \xB5\r\n2: Press Ratio\r\n3: Efficiency\r\n4: Spec. Work\r\n5: Speed\r\n"
            "6: Exit Corr Flow\r\n \r\n7: Rel. Corr. Flow\r\n8: (P/P - 1)/(P/P,ref - 1)\r\n"
            "9: #$h#/#$h#\xA7ref\r\n");

  // Read back in a later session: the memo shows the file, the texts follow on OK.
  TAxisTexts later;
  SetDefaultAxisTexts(later, *m);
  later.AxisTextFileName = path;
  AxisTextDialogState again;
  ActivateAxisTextDialog(again, later);
  prompts.FileNext(path);
  ASSERT_TRUE(ReadAxisTextFile(again, later, prompts));
  // The read has filled only the memo, so the text in use is still the default until the dialog is
  // accepted.
  EXPECT_EQ(later.FlowAxisText, "Corrected Flow");
  AcceptAxisTextDialog(again, later, *m);
  EXPECT_EQ(later.FlowAxisText, t.FlowAxisText);
  EXPECT_EQ(later.RelEfficiencyAxisText, t.RelEfficiencyAxisText);
  // Comparing both memos covers the titles not checked one by one above.
  EXPECT_EQ(FillAxisTextMemo(later), FillAxisTextMemo(t));
  std::filesystem::remove(path);
}

TEST(EditTextOnAxesLogic, FileBoxPresetAndReadFailure) {
  auto m = NewMapModel();
  TAxisTexts t;
  SetDefaultAxisTexts(t, *m);
  EXPECT_EQ(AxisTextFileBox(t).FileName, "");
  t.AxisTextFileName = "/maps/v1.2/titles.txt";
  const FileBoxRequest box = AxisTextFileBox(t);
  // Only the extension of the last path part is replaced; the dot in "v1.2" stays.
  EXPECT_EQ(box.FileName, "/maps/v1.2/titles.XYA");
  EXPECT_EQ(box.Filter, "XY Axistext|*.XYA|All Files|*.*");
  EXPECT_EQ(box.DefaultExtension, "XYA");
  // Here the last dot belongs to a directory, so the extension must be added and not put in place
  // of ".v1\titles". This needs the backslash to count as a separator on every platform.
  t.AxisTextFileName = "C:\\maps.v1\\titles";
  EXPECT_EQ(AxisTextFileBox(t).FileName, "C:\\maps.v1\\titles.XYA");

  AxisTextDialogState dialog;
  ActivateAxisTextDialog(dialog, t);
  FileBoxes prompts;
  const std::string missing = TempPath("missing.XYA");
  prompts.FileNext(missing);
  EXPECT_FALSE(ReadAxisTextFile(dialog, t, prompts));
  EXPECT_EQ(prompts.Texts(), (Texts{"Cannot open file \"" + missing + "\"."}));
  EXPECT_EQ(t.AxisTextFileName, missing);  // set even when the file cannot be read
  // After the failed read the memo still shows the texts it was opened with.
  EXPECT_EQ(dialog.Memo, FillAxisTextMemo(t));

  // A cancelled box changes nothing.
  prompts.CancelNextFile();
  EXPECT_FALSE(WriteAxisTextFile(dialog, t, *m, prompts));
  EXPECT_EQ(t.AxisTextFileName, missing);
  // The box was asked for before it was cancelled, and its preset is the name that the failed read
  // left behind.
  EXPECT_EQ(prompts.Requests.back().FileName, TempPath("missing.XYA"));
}

TEST(EditTextOnAxesLogic, CancelRestoresTheTextsInUseWhenTheDialogOpened) {
  auto m = NewMapModel();
  TAxisTexts t;
  SetDefaultAxisTexts(t, *m);
  // Texts from an earlier session (read from a file, say).
  ParseAxisTextMemo({"1: Flow from file", "2: PR from file"}, t, *m);
  // Taken before the dialog opens, to compare with the state after Cancel.
  const TAxisTexts inUse = t;

  AxisTextDialogState dialog;
  ActivateAxisTextDialog(dialog, t);
  dialog.Memo[0] = "1: edited";
  // Reset writes the defaults to the texts and the memo together, and the edit made in the memo is
  // lost. Cancel therefore cannot simply drop the memo; it has to put back texts that have already
  // changed.
  ResetAxisTextDialog(dialog, t, *m);  // the texts are the defaults at once
  EXPECT_EQ(t.FlowAxisText, "Corrected Flow");
  EXPECT_EQ(dialog.Memo[0], "1: Corrected Flow");
  // Stands in for a file read while the dialog is open. Cancel restores the texts but must leave
  // the file name alone.
  t.AxisTextFileName = "read meanwhile.XYA";
  CancelAxisTextDialog(dialog, t);
  EXPECT_EQ(t.FlowAxisText, "Flow from file");
  EXPECT_EQ(t.PressureRatioAxisText, "PR from file");
  EXPECT_EQ(FillAxisTextMemo(t), FillAxisTextMemo(inUse));
  EXPECT_EQ(t.AxisTextFileName, "read meanwhile.XYA");

  // OK takes the memo.
  ActivateAxisTextDialog(dialog, t);
  // Editing a memo line does not touch the texts; the new title arrives with the accept call.
  dialog.Memo[1] = "2: Pressure Ratio";
  AcceptAxisTextDialog(dialog, t, *m);
  EXPECT_EQ(t.PressureRatioAxisText, "Pressure Ratio");
}

TEST(EditTextOnAxesLogic, UnitSwitchChangesOnlyTheWorkUnit) {
  auto m = NewMapModel();
  TAxisTexts si, us;
  m->UnitsSI = true;
  SetAxisTextsForMap(si, *m, false);
  m->UnitsSI = false;
  SetAxisTextsForMap(us, *m, false);
  EXPECT_EQ(si.WorkAxisText, "Spec. Work [J/(kg*K)]");
  EXPECT_EQ(us.WorkAxisText, "Spec. Work [BTU/(lbm*R)]");
  // With the work title made equal, equal memos show that no other title in them depends on the
  // unit system.
  us.WorkAxisText = si.WorkAxisText;
  EXPECT_EQ(FillAxisTextMemo(us), FillAxisTextMemo(si));
  // The nine numbered titles written to the file include no squared speed, so that text is
  // compared by itself.
  EXPECT_EQ(us.SpeedSquaredAxisText, si.SpeedSquaredAxisText);
}
