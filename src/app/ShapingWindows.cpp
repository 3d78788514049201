#include "app/ShapingWindows.h"

#include "ui/core/HelpTopics.h"

namespace cambrel {

TEfficiencyDefinition::TEfficiencyDefinition()
    : PlaceholderWindow("EfficiencyDefinition", QStringLiteral("Efficiency"),
                        QStringLiteral("Smoothing of efficiency, specific work or torque along each speed line."),
                        HelpTopic::EfficiencyDefinition) {}

TInnerEffMap::TInnerEffMap()
    : PlaceholderWindow("InnerEffMap", QStringLiteral("Core Stream Efficiency"),
                        QStringLiteral("The core-stream efficiency derived from the map efficiency."),
                        HelpTopic::InnerEffMap) {}

}  // namespace cambrel
