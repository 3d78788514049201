#include "app/CambrelProgram.h"

#include <QApplication>
#include <QLocale>
#include <QStringList>

#include "ui/core/HelpTopics.h"
#include "model/MapModel.h"
#include "model/TextCodec.h"

namespace cambrel {

namespace {

// The windows that work on the map: the model and the prompts go in, and the
// help topic, which the app layer owns, is set here.
template <class Form, class... More>
std::unique_ptr<Form> CreateWithModel(QtWindowRunner& runner, FormId id, MapModel& model, Prompter& prompts,
                                      int helpTopic, More&... more) {
  auto form = std::make_unique<Form>(model, prompts, more...);
  form->setProperty("HelpContext", helpTopic);
  runner.Register(id, *form);
  return form;
}

}  // namespace

std::vector<std::string> ProgramParameters() {
  QStringList args = QCoreApplication::arguments();
  std::vector<std::string> params;
  for (int i = 1; i < args.size(); ++i) params.push_back(args[i].toStdString());
  return params;
}

std::string ProgramDirectory() { return QCoreApplication::applicationDirPath().toStdString(); }

CambrelProgram::CambrelProgram(Prompter& prompts, const std::vector<std::string>& params,
                               const std::string& programDir)
    : prompts_(prompts) {
  // The splash comes first and is painted at once: no message loop runs yet.
  splash_ = new TSplashScreen;
  splash_->show();
  splash_->repaint();
  QApplication::processEvents();

  model_ = NewMapModel();
  plot_ = std::make_unique<TPlotState>();
  axisTexts_ = std::make_unique<TAxisTexts>();
  plotSettings_ = std::make_unique<EditorPlotSettings>();
  gdi_ = std::make_unique<GDIState>();
  // Files and cycle data written "with the system's separator" use this one.
  const QString point = QLocale().decimalPoint();
  model_->DecimalSeparator = point == QStringLiteral(",") ? ',' : '.';
  plot_->DecimalSeparator = model_->DecimalSeparator;

  QApplication::setApplicationName(QStringLiteral("Cambrel"));
  helpKeys_ = std::make_unique<HelpKeyFilter>([this](int topic) { programHelp_.ShowTopic(topic); });
  main_ = std::make_unique<TCambrelWin>(*model_, prompts, runner_, params, programDir);
  main_->Logic().ShowHelp = [this](int topic) { programHelp_.ShowTopic(topic); };
  runner_.SetMainWindow(main_.get());
  // The main window's creation has set the gas model and units the titles name.
  SetDefaultAxisTexts(*axisTexts_, *model_);
  main_->Logic().axisTexts = axisTexts_.get();
  // Released as the main window's creation ends; it goes when the message
  // loop first runs, after every window has been created.
  splash_->deleteLater();

  CambrelForms& f = forms_;
  const WindowContext context = Context();
  f.ManualInput = std::make_unique<TManualInput>(context);
  runner_.Register(FormId::ManualInput, *f.ManualInput);
  f.EditFileForm = std::make_unique<TEditFileForm>(context);
  runner_.Register(FormId::EditFileForm, *f.EditFileForm);
  f.ModifyScale = std::make_unique<TModifyScale>(*plot_, prompts);
  f.ModifyScale->setProperty("HelpContext", HelpTopic::ModifyScale);
  runner_.Register(FormId::ModifyScale, *f.ModifyScale);
  f.ReferenceInput = std::make_unique<TReferenceInput>(context);
  runner_.Register(FormId::ReferenceInput, *f.ReferenceInput);
  f.BetaDefinition = std::make_unique<TBetaDefinition>(context);
  runner_.Register(FormId::BetaDefinition, *f.BetaDefinition);
  f.MassFlowDef = std::make_unique<TMassFlowDef>(context);
  runner_.Register(FormId::MassFlowDef, *f.MassFlowDef);
  f.EfficiencyDefinition = std::make_unique<TEfficiencyDefinition>(context);
  runner_.Register(FormId::EfficiencyDefinition, *f.EfficiencyDefinition);
  f.PlotForm = std::make_unique<TPlotForm>(context);
  runner_.Register(FormId::PlotForm, *f.PlotForm);
  f.SynOut = std::make_unique<TSynOut>(context);
  runner_.Register(FormId::SynOut, *f.SynOut);
  f.SplashScreen = std::make_unique<TSplashScreen>();
  f.SurgeLineForm = std::make_unique<TSurgeLineForm>(context);
  runner_.Register(FormId::SurgeLineForm, *f.SurgeLineForm);
  f.SecMapDefinition = std::make_unique<TSecMapDefinition>(context);
  runner_.Register(FormId::SecMapDefinition, *f.SecMapDefinition);
  f.Reynolds =
      CreateWithModel<TReynolds>(runner_, FormId::Reynolds, *model_, prompts, HelpTopic::Reynolds, programHelp_);
  f.TabNumSynOut =
      CreateWithModel<TTabNumSynOut>(runner_, FormId::TabNumSynOut, *model_, prompts, HelpTopic::TabNumSynOut);
  f.BitMapForm = std::make_unique<TBitMapForm>(context);
  runner_.Register(FormId::BitMapForm, *f.BitMapForm);
  f.MapTitleForm = std::make_unique<TMapTitleForm>(context);
  runner_.Register(FormId::MapTitleForm, *f.MapTitleForm);
  f.InterpolateForm = CreateWithModel<TInterpolateForm>(runner_, FormId::InterpolateForm, *model_, prompts,
                                                        HelpTopic::InterpolateForm);
  f.EditTextOnAxes = std::make_unique<TEditTextOnAxes>(*axisTexts_, *model_, prompts);
  f.EditTextOnAxes->setProperty("HelpContext", HelpTopic::EditTextOnAxes);
  runner_.Register(FormId::EditTextOnAxes, *f.EditTextOnAxes);
  f.SpecialPlotForm = std::make_unique<TSpecialPlotForm>(context);
  runner_.Register(FormId::SpecialPlotForm, *f.SpecialPlotForm);
  f.OptionsForm = CreateWithModel<TOptionsForm>(runner_, FormId::OptionsForm, *model_, prompts,
                                                HelpTopic::OptionsForm, programHelp_);
  f.DsPtInput = CreateWithModel<TDsPtInput>(runner_, FormId::DsPtInput, *model_, prompts, HelpTopic::DsPtInput);
  f.InnerEffMap = std::make_unique<TInnerEffMap>(context);
  runner_.Register(FormId::InnerEffMap, *f.InnerEffMap);
}

CambrelProgram::~CambrelProgram() {
  // The help window first: it may have been given to a work window as its
  // parent. Then the windows, before the model they refer to.
  helpKeys_.reset();
  help_.reset();
  forms_ = CambrelForms{};
  main_.reset();
  delete splash_.data();
}

HelpWindow& CambrelProgram::Help() {
  if (!help_) help_ = std::make_unique<HelpWindow>();
  return *help_;
}

int CambrelProgram::Run() {
  if (Halted()) return CambrelWinLogic::HaltExitCode;
  main_->show();
  return QApplication::exec();
}

}  // namespace cambrel
