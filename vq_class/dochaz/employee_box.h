#pragma once
// The employee box cprac and its picker fmvybprac over PRAC (CCIS, CPRI, CJME, CVYR) in the
// placing window's data session. An employee's identifier is his employee number CCIS: it is
// unique in PRAC and, unlike a record number, survives a pack.

#include <QString>

#include <optional>

namespace dufo {
struct AppState;
class DataSession;
class WorkArea;
}  // namespace dufo

namespace dufo::dochaz {

inline const QString kVsichni = QStringLiteral("Všichni");

struct Employee {
    qint64 ccis = 0;
    qint64 id = 0;    // 0: all employees
    QString jmeno;    // surname, a blank, first name
};
// The current row of PRAC; nullopt at the end of the table.
std::optional<Employee> currentEmployee(WorkArea& prac);

// Leaving the box with `number`: all employees (0 with povol_nulu), the employee of that number
// (PRAC then stands on him), or nullopt: the picker is to open.
std::optional<Employee> cpracLeave(WorkArea& prac, qint64 number, bool povol_nulu);

// Before the picker opens: for 0 the first employee in the order by surname (a_tridit) or by
// number; for another number that employee, or the next by number.
void cpracPosition(WorkArea& prac, qint64 number, bool a_tridit);

// The picker's filter: employees whose employment has not ended and, when given, the further
// condition (an expression of the placing window); with `all` no filter. The current row stays
// when it is still shown, else the first. False when the condition cannot be used (the session's
// error says why; the filter is then the employment alone).
bool vybpracFilter(WorkArea& prac, bool all, const QString& condition = QString());
// The picker's order: by surname (tag CPRI) or by number (tag CCIS), on the same row.
void vybpracOrder(WorkArea& prac, bool a_tridit);
// Whether the employment of the current employee has ended.
bool vyrazen(WorkArea& prac);

// a_tridit: A_TRIDIT of the company settings DOD (read from the session's DOD, or DOD opened for
// the moment); false when it cannot be read.
bool aTridit(AppState& app, DataSession& session);

}  // namespace dufo::dochaz
