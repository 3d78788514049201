#pragma once
// The help topic of every window (its help context) and the title of the page
// behind it. Plain C++: the logic of a window names its topic too.

#include <vector>

namespace cambrel {

namespace HelpTopic {
inline constexpr int Contents = 0;
inline constexpr int MainWindow = 10;
inline constexpr int ManualInput = 100;
inline constexpr int EditFileForm = 110;
inline constexpr int BitMapForm = 120;
inline constexpr int MapTitleForm = 130;
inline constexpr int DsPtInput = 140;
inline constexpr int OptionsForm = 150;
inline constexpr int BetaDefinition = 200;
inline constexpr int BetaCoefficients = 202;
inline constexpr int ReferenceInput = 210;
inline constexpr int MassFlowDef = 220;
inline constexpr int InterpolatedLine = 224;
inline constexpr int EfficiencyDefinition = 230;
inline constexpr int EfficiencyPages = 232;
inline constexpr int SurgeLineForm = 240;
inline constexpr int SecMapDefinition = 250;
inline constexpr int InterpolateForm = 260;
inline constexpr int InnerEffMap = 270;
inline constexpr int SynOut = 300;
inline constexpr int Reynolds = 310;
inline constexpr int TabNumSynOut = 320;
inline constexpr int PlotForm = 330;
inline constexpr int SpecialPlotForm = 340;
inline constexpr int ModifyScale = 640;
inline constexpr int EditTextOnAxes = 650;
}  // namespace HelpTopic

struct HelpPage {
  int topic;
  const char* title;
};

// Every page, in the order of the contents.
const std::vector<HelpPage>& HelpPages();

}  // namespace cambrel
