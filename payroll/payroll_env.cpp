/*
 * Shows notices only when a dialog service is set, and looks employees up in memory.
 */
#include "payroll/payroll_env.h"

#include "platform/ui/dialogs.h"

namespace dufo {

void Notices::stop(const QString& text, const QString& boxCaption) const
{
    // A null caption selects the default; an empty but non-null one is used as given.
    if (dialogs)
        dialogs->message({text, boxCaption.isNull() ? caption : boxCaption, ui::Icon::Stop,
                          ui::Buttons::Ok, ui::Answer::Ok});
}

void Notices::info(const QString& text) const
{
    if (dialogs)
        dialogs->message({text, caption, ui::Icon::Information, ui::Buttons::Ok, ui::Answer::Ok});
}

// The result points into rows, so edits change the stored row.
FieldRow* MemoryEmployees::find(qint64 ccis)
{
    for (FieldRow& row : rows)
        if (row.integer(u"CCIS") == ccis)
            return &row;
    return nullptr;
}

}  // namespace dufo
