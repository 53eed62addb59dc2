#pragma once
// The row builder of the attendance import (uloz_doch1): one working row per call, its amount
// computed by the kind of the component with the import's own rules.

#include "monthly/attendance/attendance_types.h"
#include "monthly/attendance/source_record.h"

#include <functional>

namespace dufo::attendance {

class RowBuilder {
public:
    RowBuilder(const ImportContext& context, DochRows& rows) : ctx_(context), rows_(rows) {}

    // The employee whose rows follow, and his month's fund.
    void setEmployee(const ImportEmployee& employee);
    const ImportEmployee& employee() const { return emp_; }
    Decimal fund() const { return fund_; }

    // uloz_doch1: component 0 adds nothing. Days are kept to one decimal, hours, rate and
    // percent to two; 0 hours with days become days x CHODD.
    void add(int component, const Decimal& days, const Decimal& hours, const Decimal& rate, bool main,
             const Decimal& percent = Decimal(0));

    // The kind a row of `component` gets: LTYP from SLM, else the employee's import type.
    QString kindOf(int component) const;
    // The hourly rate of the hours above the fund: the employee's DOCH_CAST, or for a monthly
    // wage (type "M") on a component not of kind "M" the wage divided by the fund.
    Decimal aboveFundRate(int component) const;

private:
    const ImportContext& ctx_;
    DochRows& rows_;
    ImportEmployee emp_;
    Decimal fund_;
};

// The rows of the source records whose employee (the number in `employeeField`) is imported:
// for each such record the builder is set to the employee and `add` adds his rows, which are
// then marked with the record's number.
DochRows buildRows(const SourceRecords& records, const ImportContext& context, const QString& employeeField,
                   const std::function<void(RowBuilder&, const SourceRecord&)>& add);

// The amount of a row by its kind (the row's days, hours, rate and percent as stored); sets the
// row's DCASTKA and clears what the kind does not keep.
void computeAmount(DochRow& row, const Decimal& fund);

}  // namespace dufo::attendance
