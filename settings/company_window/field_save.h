#pragma once
// The field-level save of the settings rows: the window keeps the row as it read it when it
// opened; on saving, only the fields whose edited value differs from that reading go onto the
// row as it is stored now. Fields that another workstation wrote meanwhile (a month close's
// DOBDZ, DNUM and DNUS) and that this window did not change are never written back.

#include "platform/value/value.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace dufo {

class WorkArea;

class OpenedRow {
public:
    // The values of the current row of `area` (its buffer when buffered); nullopt at end of file.
    static std::optional<OpenedRow> take(WorkArea& area);

    const std::vector<Value>& values() const { return values_; }
    // Names of the fields whose value in `area`'s current row differs from the reading.
    QStringList changedFields(WorkArea& area) const;

    // Leaves in the buffer of the current row only the fields whose value differs from the
    // reading: the buffer is discarded and those fields are edited again onto the row as stored
    // now. `periodBound` fields (DNUM, DNUS: counted for the period the window read) are left
    // out too when the stored `periodField` no longer holds the value read. The area must be
    // buffered. False when the row cannot be read or edited (lastError of the area).
    bool keepOnlyChanges(WorkArea& area, const QString& periodField = QString(),
                         const QStringList& periodBound = {}) const;

private:
    std::vector<Value> values_;
};

}  // namespace dufo
