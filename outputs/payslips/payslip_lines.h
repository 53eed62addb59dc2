#pragma once
// The payslip lines POM of the print panel's period: every row of VYPLATY of the employees in
// the panel's range and pay centre, with the employee's pay centre and insurer from PRAC0,
// its group on the payslip, in the panel's sort; and the per-employee overview lines.

#include "platform/table/file/dbf.h"
#include "records/field_row.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>
#include <vector>

namespace dufo {
class WorkArea;
}

namespace dufo::outputs {

class tiskv;

struct PayslipLines {
    QList<FieldDef> fields;      // VYPLATY's and SKUP, DTISK, PJMENO, DNAZ, TRIDIT, NSTRANA
    std::vector<FieldRow> rows;  // every line of the selection, in the panel's sort
    QSet<int> notPrinted;        // components with LNETISK of SLM

    // A line that a payslip shows: component above 0 and not marked "do not print".
    bool printable(const FieldRow& row) const;
    // The employees of the lines, in the order of their first line.
    QList<qint64> employees() const;
};

// The common steps over VYPLATY and PRAC0 open in the panel's session (after panel.vyplaty()):
// DSTR and DPOJ of every VYPLATY row taken from PRAC0 (0 without him), the lines of the range
// and pay centre, their group and page group, in the sort. nullopt when VYPLATY is not open.
std::optional<PayslipLines> payslipLines(tiskv& panel);

// The print's removals: with tisk_bez_eml the lines of every employee whose PRAC0 record has
// PASKY_EML and an EMAIL; with bez_prazdnych the lines of every employee without a line of a
// component above 0 other than 400.
void removeForPrint(tiskv& panel, PayslipLines& lines);

// Keeps the lines of the given employees only.
void keepEmployees(PayslipLines& lines, const QSet<qint64>& employees);

// POM in the panel's session with the printable lines (of `only` when given), related to STR,
// SLM, PRAC0 and POJ where they are open, at its top and selected. Null when it cannot be made.
WorkArea* makePom(tiskv& panel, const PayslipLines& lines, std::optional<qint64> only = std::nullopt);
// Refills POM (made by makePom) with the printable lines of one employee.
bool refillPom(WorkArea& pom, const PayslipLines& lines, const std::vector<int>& rows);

// The spreadsheet lines: PJMENO from PRAC0, DNAZ the component's name (nazevsl for one missing
// from SLM), in the export's sort.
void prepareExport(tiskv& panel, PayslipLines& lines);
// The columns of the payslip-line export, in order.
QStringList exportColumns();

// The overview's columns summed by component, in order.
const QList<int>& overviewComponents();
// The overview POM: one line per employee of VYPLATY in the range (and pay centre, for an
// employee in PRAC0), CCIS N(10), CNAZ, CSTR and one S<component> N(12,2) column each, in the
// panel's sort. Null when VYPLATY is not open or POM cannot be made.
WorkArea* makeOverview(tiskv& panel);

}  // namespace dufo::outputs
