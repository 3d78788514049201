/*
 * Gives PlaceholderWindow the object name, caption, purpose text and help topic of the core-stream
 * efficiency window.
 */
#include "app/ShapingWindows.h"

#include "ui/core/HelpTopics.h"

namespace cambrel {

TInnerEffMap::TInnerEffMap()
    : PlaceholderWindow("InnerEffMap", QStringLiteral("Core Stream Efficiency"),
                        QStringLiteral("The core-stream efficiency derived from the map efficiency."),
                        HelpTopic::InnerEffMap) {}

}  // namespace cambrel
