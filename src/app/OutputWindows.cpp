#include "app/OutputWindows.h"

#include "ui/HelpTopics.h"

namespace cambrel {

TPlotForm::TPlotForm()
    : PlaceholderWindow("PlotForm", QStringLiteral("Picture Collection"),
                        QStringLiteral("The pictures of the map: choice, printing, metafile export, values read off a picture."),
                        HelpTopic::PlotForm) {}

TSynOut::TSynOut()
    : PlaceholderWindow("SynOut", QStringLiteral("Output"),
                        QStringLiteral("The cycle-program map file, synthesis tables, Tecplot and Pratt tables, and the scaling of the map."),
                        HelpTopic::SynOut) {}

TSpecialPlotForm::TSpecialPlotForm()
    : PlaceholderWindow("SpecialPlotForm", QStringLiteral("Special Plots"),
                        QStringLiteral("Plots of formulas of the map quantities."),
                        HelpTopic::SpecialPlotForm) {}

}  // namespace cambrel
