/*
 * Three windows without behaviour of their own: each constructor only passes its base class a
 * name, a title, a sentence about the window's purpose and a help topic.
 */
#include "app/DataEntryWindows.h"

#include "app/HelpTopics.h"

namespace cambrel {

// QStringLiteral builds its string at compile time, so title and text must stay literals here.
TManualInput::TManualInput()
    : PlaceholderWindow("ManualInput", QStringLiteral("Edit Data"),
                        QStringLiteral("The editor of measured speed lines and cycle points, with its plots."),
                        HelpTopic::ManualInput) {}

TMapTitleForm::TMapTitleForm()
    : PlaceholderWindow("MapTitleForm", QStringLiteral("Map Description"),
                        QStringLiteral("The kind of a new map (compressor, fan, propeller), relativized or absolute values, and its title."),
                        HelpTopic::MapTitleForm) {}

TDsPtInput::TDsPtInput()
    : PlaceholderWindow("DsPtInput", QStringLiteral("Design Point"),
                        QStringLiteral("The design point that turns a relativized map into absolute values."),
                        HelpTopic::DsPtInput) {}

}  // namespace cambrel
