/*
 * Sets up the axis-scale and axis-text dialogs as placeholder windows: each constructor only hands
 * a name, a title, a descriptive text and a help topic to PlaceholderWindow.
 */
#include "app/AxisDialogs.h"

#include "app/HelpTopics.h"

namespace cambrel {

TModifyScale::TModifyScale()
    : PlaceholderWindow("ModifyScale", QStringLiteral("New Scales"),
                        QStringLiteral("The axis ranges of a diagram."),
                        HelpTopic::ModifyScale) {}

TEditTextOnAxes::TEditTextOnAxes()
    : PlaceholderWindow("EditTextOnAxes", QStringLiteral("Axis Texts"),
                        QStringLiteral("The axis titles of the diagrams, with reading and writing axis-text files."),
                        HelpTopic::EditTextOnAxes) {}

}  // namespace cambrel
