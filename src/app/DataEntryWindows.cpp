#include "app/DataEntryWindows.h"

#include "app/HelpTopics.h"

namespace cambrel {

TEditFileForm::TEditFileForm()
    : PlaceholderWindow("EditFileForm", QStringLiteral("Edit File"),
                        QStringLiteral("The text-file editor: a data file with a faulty line marked, find and replace, save."),
                        HelpTopic::EditFileForm) {}

TBitMapForm::TBitMapForm()
    : PlaceholderWindow("BitMapForm", QStringLiteral("Bitmap"),
                        QStringLiteral("The digitizer: a picture of a map, its scales, and speed lines read off with the mouse."),
                        HelpTopic::BitMapForm) {}

TOptionsForm::TOptionsForm()
    : PlaceholderWindow("OptionsForm", QStringLiteral("Options"),
                        QStringLiteral("The gas model: constant isentropic exponent or true air properties, gas constant and inlet temperature."),
                        HelpTopic::OptionsForm) {}

}  // namespace cambrel
