#include "app/DataEntryWindows.h"

#include "app/HelpTopics.h"

namespace cambrel {

TEditFileForm::TEditFileForm()
    : PlaceholderWindow("EditFileForm", QStringLiteral("Edit File"),
                        QStringLiteral("The text-file editor: a data file with a faulty line marked, find and replace, save."),
                        HelpTopic::EditFileForm) {}

}  // namespace cambrel
