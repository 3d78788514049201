/*
 * Sets up the special plots window as a placeholder with a title, a short text and its help topic.
 */
#include "app/OutputWindows.h"

#include "ui/core/HelpTopics.h"

namespace cambrel {

TSpecialPlotForm::TSpecialPlotForm()
    : PlaceholderWindow("SpecialPlotForm", QStringLiteral("Special Plots"),
                        QStringLiteral("Plots of formulas of the map quantities."),
                        HelpTopic::SpecialPlotForm) {}

}  // namespace cambrel
