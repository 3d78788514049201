#pragma once
// The program as it comes up: the splash window, the shared model with its
// start values, the main window and every other window created once, in a
// fixed order, and the message loop. main() and the developer tools start the
// program through this one class, so they start it the same way.

#include <QPointer>
#include <memory>
#include <string>
#include <vector>

#include "app/AxisDialogs.h"
#include "app/BitMapForm.h"
#include "app/CambrelWin.h"
#include "app/DataEntryWindows.h"
#include "app/EditFileForm.h"
#include "app/OptionsForm.h"
#include "app/SplashScreen.h"
#include "drawing/core/EditorPlotSettings.h"
#include "drawing/core/GDIState.h"
#include "drawing/core/PlotState.h"
#include "model/AxisTexts.h"
#include "output/qt/PlotForm.h"
#include "output/qt/Reynolds.h"
#include "output/qt/SpecialPlotForm.h"
#include "output/qt/SynOut.h"
#include "output/qt/TabNumSynOut.h"
#include "shaping/qt/BetaDefinition.h"
#include "shaping/qt/InnerEffMap.h"
#include "shaping/qt/InterpolateForm.h"
#include "shaping/qt/EfficiencyDefinition.h"
#include "shaping/qt/MassFlowDef.h"
#include "shaping/qt/SecMapDefinition.h"
#include "shaping/qt/ReferenceInput.h"
#include "shaping/qt/SurgeLineForm.h"
#include "ui/HelpWindow.h"
#include "ui/QtWindowRunner.h"
#include "ui/core/WindowContext.h"

namespace cambrel {

class Prompter;

// The windows created at start; each lives until the program ends.
struct CambrelForms {
  std::unique_ptr<TManualInput> ManualInput;
  std::unique_ptr<TEditFileForm> EditFileForm;
  std::unique_ptr<TModifyScale> ModifyScale;
  std::unique_ptr<TReferenceInput> ReferenceInput;
  std::unique_ptr<TBetaDefinition> BetaDefinition;
  std::unique_ptr<TMassFlowDef> MassFlowDef;
  std::unique_ptr<TEfficiencyDefinition> EfficiencyDefinition;
  std::unique_ptr<TPlotForm> PlotForm;
  std::unique_ptr<TSynOut> SynOut;
  std::unique_ptr<TSplashScreen> SplashScreen;  // a second one, never shown
  std::unique_ptr<TSurgeLineForm> SurgeLineForm;
  std::unique_ptr<TSecMapDefinition> SecMapDefinition;
  std::unique_ptr<TReynolds> Reynolds;
  std::unique_ptr<TTabNumSynOut> TabNumSynOut;
  std::unique_ptr<TBitMapForm> BitMapForm;
  std::unique_ptr<TMapTitleForm> MapTitleForm;
  std::unique_ptr<TInterpolateForm> InterpolateForm;
  std::unique_ptr<TEditTextOnAxes> EditTextOnAxes;
  std::unique_ptr<TSpecialPlotForm> SpecialPlotForm;
  std::unique_ptr<TOptionsForm> OptionsForm;
  std::unique_ptr<TDsPtInput> DsPtInput;
  std::unique_ptr<TInnerEffMap> InnerEffMap;
};

class CambrelProgram {
 public:
  // Needs the application object. params: the command-line parameters after
  // the program name, in Windows-1252.
  CambrelProgram(Prompter& prompts, const std::vector<std::string>& params, const std::string& programDir);
  ~CambrelProgram();

  // The start-up failed; the message loop must not run.
  bool Halted() const { return main_->Logic().TerminateRequested(); }
  // Shows the main window and runs the message loop; the exit code.
  int Run();

  MapModel& Model() { return *model_; }
  // The drawing state and the axis titles that every window's diagrams share.
  TPlotState& Plot() { return *plot_; }
  TAxisTexts& AxisTexts() { return *axisTexts_; }
  // The data-plot settings: the editor keeps them, other windows read them.
  EditorPlotSettings& PlotSettings() { return *plotSettings_; }
  // What the windows of the map are given.
  WindowContext Context() {
    return {*model_, prompts_, runner_, *plot_, *axisTexts_, *plotSettings_, *gdi_, programHelp_};
  }
  TCambrelWin& MainWindow() { return *main_; }
  // Made when it is first asked for.
  HelpWindow& Help();
  QtWindowRunner& Windows() { return runner_; }
  CambrelForms& Forms() { return forms_; }

 private:
  // The help window, made when help is first asked for.
  class ProgramHelp : public HelpDesk {
   public:
    explicit ProgramHelp(CambrelProgram& program) : program_(program) {}
    void ShowTopic(int topic) override { program_.Help().ShowTopic(topic); }

   private:
    CambrelProgram& program_;
  };

  QPointer<TSplashScreen> splash_;
  Prompter& prompts_;
  std::unique_ptr<MapModel> model_;
  std::unique_ptr<TPlotState> plot_;
  std::unique_ptr<TAxisTexts> axisTexts_;
  std::unique_ptr<EditorPlotSettings> plotSettings_;
  std::unique_ptr<GDIState> gdi_;
  QtWindowRunner runner_;
  std::unique_ptr<HelpWindow> help_;
  ProgramHelp programHelp_{*this};
  std::unique_ptr<HelpKeyFilter> helpKeys_;
  std::unique_ptr<TCambrelWin> main_;
  CambrelForms forms_;
};

// The command-line parameters of the application, after the program name.
std::vector<std::string> ProgramParameters();
// The directory of the program file.
std::string ProgramDirectory();

}  // namespace cambrel
