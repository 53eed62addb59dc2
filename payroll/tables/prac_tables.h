#pragma once
// The prac object over the tables of a data session: PRAC_V as a temporary result set, loading
// and storing its rows, the settings row DOD and the employee table PRAC open in the session.
// The computation itself is that of prac.

#include "payroll/compute/prac.h"
#include "payroll/tables/table_rows.h"
#include "platform/table/file/dbf.h"

#include <QString>

namespace dufo {

struct AppState;
class DataSession;

namespace detail {
// The environment of the object, built before the object itself.
struct SessionPayrollEnv {
    SessionPayrollEnv(AppState& app, DataSession& session);
    AppState& app;
    DataSession& session;
    SessionEmployees employees;
    PayrollEnv payrollEnv;
    // The period, the settings row and the message route of the moment.
    void refreshEnv();
};
}  // namespace detail

class PracTables : private detail::SessionPayrollEnv, public prac {
public:
    // Creates PRAC_V in the session (an earlier one and its rows are lost), then nastav_prop and
    // nuluj.
    PracTables(AppState& app, DataSession& session);

    // PRAC_V created empty with its 156 columns and the tag ccis.
    bool vytvor_prac_v();
    // False with a message when PRAC_V is not open.
    bool nastav_prop();

    using prac::nacti;
    // id 0: the current row of the alias; another id: the row of that employee found by the
    // tag CCIS (not found: the record stays cleared). False with a message when the alias is not
    // open. Callers pass "PRAC_V" or "PRAC".
    bool nacti(qint64 id, const QString& alias = QStringLiteral("PRAC_V"));
    // Writes the record into the current row (id 0) or the employee's row of the alias.
    bool uloz(qint64 id, const QString& alias = QStringLiteral("PRAC_V"));
    // The computation with the settings row as it is now.
    void vypocet();
    // The month of `hruba` as the gross wage and both insurance bases, in employment, computed in
    // certificate mode (the tax computed, nothing stored): the certificates' and the notices'
    // net month.
    void vypocetPotvrzeni(const Decimal& hruba);

    DataSession& session() { return detail::SessionPayrollEnv::session; }
    AppState& app() { return detail::SessionPayrollEnv::app; }
};

// The working row of one employee appended to PRAC_V: from PRAC when period is 0 or the current
// period, else from the employee's snapshot of that period in OPRAC. False, with a message, when
// the employee is not there.
bool napln_prac_v(AppState& app, DataSession& session, qint64 ccis, int period, bool inEmployment);

// The column layout of PRAC_V as table fields.
QList<FieldDef> pracVFields();

}  // namespace dufo
