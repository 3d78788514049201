/*
 * Supplies the table that pairs help topic numbers with page titles. The entries run in ascending
 * topic number, from 10 for the main window to 650 for the axis texts. Topic 0, the contents, has
 * no entry, so a lookup by number has to treat it separately.
 */
#include "ui/core/HelpTopics.h"

namespace cambrel {

// The list is built at the first call and lives until the program ends, so callers may keep the
// reference and the title pointers, which point at string literals.
const std::vector<HelpPage>& HelpPages() {
  static const std::vector<HelpPage> pages = {
      {HelpTopic::MainWindow, "The main window"},
      {HelpTopic::ManualInput, "Measured and cycle data editor"},
      {HelpTopic::EditFileForm, "Text-file editor"},
      {HelpTopic::BitMapForm, "Digitizing a bitmap"},
      {HelpTopic::MapTitleForm, "Map description"},
      {HelpTopic::DsPtInput, "Design point"},
      {HelpTopic::OptionsForm, "Options: gas model"},
      {HelpTopic::BetaDefinition, "Beta line grid"},
      {HelpTopic::BetaCoefficients, "Beta line coefficients"},
      {HelpTopic::ReferenceInput, "Map reference point"},
      {HelpTopic::MassFlowDef, "Smoothing mass flow"},
      {HelpTopic::InterpolatedLine, "The interpolated line"},
      {HelpTopic::EfficiencyDefinition, "Smoothing efficiency"},
      {HelpTopic::EfficiencyPages, "The pages of the efficiency window"},
      {HelpTopic::SurgeLineForm, "Surge line"},
      {HelpTopic::SecMapDefinition, "Secondary map"},
      {HelpTopic::InterpolateForm, "Interpolated speed lines"},
      {HelpTopic::InnerEffMap, "Core-stream efficiency"},
      {HelpTopic::SynOut, "Output of the map"},
      {HelpTopic::Reynolds, "Reynolds correction"},
      {HelpTopic::TabNumSynOut, "Table numbers"},
      {HelpTopic::PlotForm, "Picture collection"},
      {HelpTopic::SpecialPlotForm, "Special plots"},
      {HelpTopic::ModifyScale, "Axis scales"},
      {HelpTopic::EditTextOnAxes, "Axis texts"},
  };
  return pages;
}

}  // namespace cambrel
