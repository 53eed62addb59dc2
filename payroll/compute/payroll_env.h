#pragma once
// What the computation of one employee's month needs around it: the current period, the
// settings row, the employee table and the way to reach the user. The table-bound layer fills it
// from the data session; tests fill it by hand.

#include "payroll/compute/legal_values.h"
#include "records/field_row.h"

#include <QList>
#include <QString>

namespace dufo {

class vq_proc;

// Messages of the payroll engine, through the service object. Without one nothing is shown.
struct Notices {
    vq_proc* vq = nullptr;
    QString caption;  // msgcap
    void stop(const QString& text, const QString& caption = QString()) const;
    void info(const QString& text) const;
};

// The employee table PRAC as the computation sees it: found by the employee number.
class EmployeeTable {
public:
    virtual ~EmployeeTable() = default;
    // The employee's row, or null when there is none. Positions the table on the row (at its end
    // when missing), as a seek on the tag CCIS does.
    virtual const FieldRow* najdi(qint64 ccis) = 0;
};

// An employee table in memory.
class MemoryEmployees : public EmployeeTable {
public:
    QList<FieldRow> rows;
    const FieldRow* najdi(qint64 ccis) override { return find(ccis); }
    FieldRow* find(qint64 ccis);
};

struct PayrollEnv {
    int obdobi = 0;                 // the current period (the global obdobi)
    LegalValues dod;                // the legal values of the year
    ComponentRoles roles;           // the company roles of components
    EmployeeTable* prac = nullptr;  // PRAC; null: no employee is ever found
    Notices notices;
    // The once-only switch of the rule-of-four message (the program-wide lcis_9999): 0 lets it
    // appear, 1 suppresses it. Without one the environment keeps its own.
    int* lcis_9999 = nullptr;
    int& ruleOfFourSwitch() { return lcis_9999 ? *lcis_9999 : ownSwitch_; }

private:
    int ownSwitch_ = 0;
};

}  // namespace dufo
