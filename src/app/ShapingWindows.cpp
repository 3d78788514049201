#include "app/ShapingWindows.h"

#include "ui/core/HelpTopics.h"

namespace cambrel {

TSecMapDefinition::TSecMapDefinition()
    : PlaceholderWindow("SecMapDefinition", QStringLiteral("Secondary Map"),
                        QStringLiteral("The secondary map of a fan: second pressure ratio, second efficiency and bypass ratio."),
                        HelpTopic::SecMapDefinition) {}

TInnerEffMap::TInnerEffMap()
    : PlaceholderWindow("InnerEffMap", QStringLiteral("Core Stream Efficiency"),
                        QStringLiteral("The core-stream efficiency derived from the map efficiency."),
                        HelpTopic::InnerEffMap) {}

}  // namespace cambrel
