// Helpers of the save protocol over one buffered work area.
#include "forms/edit/edit_stamps.h"

#include "platform/table/engine/workarea.h"

namespace dufo::forms {

namespace {

const QString kUser = QStringLiteral("UZIVAKT");
const QString kTime = QStringLiteral("DATAKT");

bool numericType(char t)
{
    return t == 'N' || t == 'F' || t == 'I' || t == 'Y' || t == 'B';
}

}  // namespace

// The order of the buffer's row list is kept. For a new row only the deletion matters, so an
// untouched appended row counts as changed; a stored row needs an edited field.
std::vector<qint64> changedRowsOf(WorkArea& a)
{
    std::vector<qint64> out;
    for (qint64 r : a.changedRows()) {
        const std::optional<RowState> s = a.rowState(r);
        if (!s)
            continue;
        // A new row deleted in the buffer is never written.
        if (s->isNew ? !s->deletionChanged : s->anyFieldChanged())
            out.push_back(r);
    }
    return out;
}

bool hasChangedRow(WorkArea& a)
{
    return !changedRowsOf(a).empty();
}

bool hasUserStamp(WorkArea& a)
{
    // fieldIndex is negative when the table lacks the field, so it is tested before the field list
    // is indexed.
    const int i = a.fieldIndex(kUser);
    return i >= 0 && numericType(a.fields().at(i).type);
}

bool hasStampFields(WorkArea& a)
{
    const int t = a.fieldIndex(kTime);
    return hasUserStamp(a) && t >= 0 && (a.fields().at(t).type == 'T' || a.fields().at(t).type == 'D');
}

bool writeStamps(WorkArea& a, qint64 user, const QDateTime& at)
{
    // The caller must have checked hasStampFields: the index is used without a test.
    const int t = a.fieldIndex(kTime);
    const Value when = a.fields().at(t).type == 'D' ? Value(at.date()) : Value(at);
    // The user goes first; if that field refuses the value, the time is not written.
    return a.replace(kUser, Value(Decimal(static_cast<long long>(user)))) && a.replace(t, when);
}

}  // namespace dufo::forms
