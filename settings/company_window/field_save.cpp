// The field-level save of the settings rows.
#include "settings/company_window/field_save.h"

#include "platform/table/engine/workarea.h"

namespace dufo {

std::optional<OpenedRow> OpenedRow::take(WorkArea& area)
{
    if (area.eof())
        return std::nullopt;
    std::optional<std::vector<Value>> values = area.values();
    if (!values)
        return std::nullopt;
    OpenedRow row;
    row.values_ = std::move(*values);
    return row;
}

QStringList OpenedRow::changedFields(WorkArea& area) const
{
    QStringList out;
    const std::optional<std::vector<Value>> now = area.values();
    // An unreadable row gives an empty list, just as an unchanged one does.
    if (!now)
        return out;
    const QList<FieldDef>& fields = area.fields();
    // Values are matched by position, so `area` must be the table the reading was taken from.
    for (std::size_t i = 0; i < now->size() && i < values_.size(); ++i)
        if (!((*now)[i] == values_[i]))
            out << fields.at(int(i)).name;
    return out;
}

bool OpenedRow::keepOnlyChanges(WorkArea& area, const QString& periodField,
                                const QStringList& periodBound) const
{
    const std::optional<std::vector<Value>> edited = area.values();
    if (!edited)
        return false;
    // The edits are collected before the revert, which discards the buffer they are read from.
    FieldValues changes;
    for (std::size_t i = 0; i < edited->size() && i < values_.size(); ++i)
        if (!((*edited)[i] == values_[i]))
            changes.emplace_back(int(i), (*edited)[i]);
    const qint64 row = area.recno();
    area.revert(false);
    if (area.recno() != row && !area.go(row))
        return false;
    // The row is read again so that the period check below sees what other workstations have
    // stored, not the values from opening.
    if (!area.refresh())
        return false;
    if (!periodField.isEmpty()) {
        const int p = area.fieldIndex(periodField);
        const std::optional<Value> stored = p >= 0 ? area.value(p) : std::nullopt;
        // If a month close has moved the stored period on, a DNUM edited here was counted for the
        // old month and is dropped; the other edits stay.
        if (stored && p < int(values_.size()) && !(*stored == values_[std::size_t(p)])) {
            std::erase_if(changes, [&](const auto& c) {
                return periodBound.contains(area.fields().at(c.first).name, Qt::CaseInsensitive);
            });
        }
    }
    // The edits land in the buffer again; writing the row is left to the caller.
    return changes.empty() || area.replace(changes);
}

}  // namespace dufo
