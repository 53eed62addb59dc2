// What the computation of one employee's month needs around it.
#include "payroll/compute/payroll_env.h"

#include "vq_class/vq_proc.h"

namespace dufo {

// Shows the engine's messages, dropping them when no service object is set, and looks up employees
// held in memory.
void Notices::stop(const QString& text, const QString& boxCaption) const
{
    if (vq)
        vq->zprava({text, boxCaption.isNull() ? caption : boxCaption, ui::Icon::Stop, ui::Buttons::Ok,
                    ui::Answer::Ok});
}

void Notices::info(const QString& text) const
{
    if (vq)
        vq->zprava({text, caption, ui::Icon::Information, ui::Buttons::Ok, ui::Answer::Ok});
}

FieldRow* MemoryEmployees::find(qint64 ccis)
{
    // The first match wins; the pointer leads into rows, so changing the list can invalidate it.
    for (FieldRow& row : rows)
        if (row.integer(u"CCIS") == ccis)
            return &row;
    return nullptr;
}

}  // namespace dufo
