#include "app/OutputWindows.h"

#include "ui/core/HelpTopics.h"

namespace cambrel {

TPlotForm::TPlotForm()
    : PlaceholderWindow("PlotForm", QStringLiteral("Picture Collection"),
                        QStringLiteral("The pictures of the map: choice, printing, metafile export, values read off a picture."),
                        HelpTopic::PlotForm) {}

TSpecialPlotForm::TSpecialPlotForm()
    : PlaceholderWindow("SpecialPlotForm", QStringLiteral("Special Plots"),
                        QStringLiteral("Plots of formulas of the map quantities."),
                        HelpTopic::SpecialPlotForm) {}

}  // namespace cambrel
