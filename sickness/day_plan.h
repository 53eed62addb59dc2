#pragma once
// The day plan of a sick-pay item and the paid days of its wage compensation.
//
// A sickness item (641) has a plan of one row per calendar day from its first day: the hours the
// employee would have worked that day, and whether the day is paid now ("Propl.") or was paid
// earlier ("Dříve"). The plan lives in the temporary result set PLAN_HOD (rec::PLAN_HOD, tag
// DATUM) of the entry form's data session, so that the form's grid shows it and the user types
// its hours; the record object stores it with the item (nemoc2009::uloz).
//
// DayPlan makes PLAN_HOD once and keeps the same work area for its whole life (the plan is
// emptied and refilled in place, so a grid stays attached to it); one DayPlan to a data session,
// since a second one makes PLAN_HOD anew. prepoc_hod decides the days and
// hours paid and hands their total to the record object (HOD_CELKEM), which turns it into the
// amount; it returns which inputs of the form are enabled. An item of another period than the
// open one is shown as stored: its plan is rebuilt from the stored hours and states, nothing of
// the item changes.
//
// The first day's default hours are the daily hours CHODD less the hours worked on it (DHODP):
// a first day partly worked is compensated for the rest of its shift only, and a first day
// worked in full starts the counted days on the next day.

#include "records/plan_hod.h"

#include "platform/value/decimal.h"

#include <QDate>
#include <QString>
#include <QStringView>
#include <vector>

namespace dufo {
struct AppState;
class DataSession;
class WorkArea;
}  // namespace dufo

namespace dufo::sickness {

class nemoc2009;

// The Czech name of the day of a date, weeks from Monday: "pondělí" ... "neděle"; with `kratce`
// the two-letter upper-case form "PO", "ÚT", "ST", "ČT", "PÁ", "SO", "NE". The empty date gives "".
QString vrat_den(const QDate& d, bool kratce = false);

// Which inputs of the entry form the recompute leaves enabled.
struct PlanInputs {
    bool sickness = false;            // a 641 item: the panels light cyan (grey otherwise)
    bool continuation = false;        // "Pokračování" (DPOKRAC)
    bool continuationCounts = false;  // its calendar and working days (DPOKRD, DPOKRPD)
    bool firstDayHours = false;       // "1. den odpracováno hodin:" (DHODP)
    bool circumstances = false;       // quarantine, the three injury flags
    bool payment = false;             // "Zaplaceno již do:", "Zaplatit v tomto měsíci:"
    bool payRange = false;            // pay-from and pay-to (DATZOD, DATZDO)
    bool byHand = false;              // "Opraveno ručně:" (RUCNE)
};

class DayPlan {
public:
    // Makes PLAN_HOD empty in `session` (the caller's data session, which the record object uses
    // too). The last build is preset to employee 0 and today's date, so the first recompute
    // always builds the plan.
    DayPlan(AppState& app, DataSession& session);

    // PLAN_HOD (null only when the session could not make it).
    WorkArea* area() const;
    // The rows of the plan in date order.
    std::vector<rec::PLAN_HOD> days() const;

    // Builds the plan of the item for the employee and the first and last day (nacti_dny): 15
    // or 22 days from `first`, ending earlier at `last` (an empty `last`: the whole plan).
    // Weekdays get the employee's daily hours (8 when he is not in PRAC), the first day those
    // hours less DHODP, weekends 0; the stored hours and states of a loaded item are restored
    // for the days up to its stored end. Kept as it is, typed hours included, while the
    // employee, both dates and the sickness flag equal those of the last build. Any component
    // but 641 empties the plan.
    void nacti_dny(nemoc2009& item, qint64 employee, const QDate& first, const QDate& last);

    // The recompute after a change of the entry form (prepoc_hod): `changed` names the field
    // changed ("DATOD", "DATDO", "DZAPLAT", "DATZAPL", "DATZOD", "DATZDO", "GRID" or empty; only
    // "DATOD" and "DATDO" change what it does). Corrects the dates with their messages, builds
    // the plan, decides the days paid (the waiting period up to 201906, the limit of 14 or 21
    // calendar days, a continuation, days paid earlier, the pay range clipped to the employment),
    // sets HOD_CELKEM and calls the item's prepocet.
    PlanInputs prepoc_hod(nemoc2009& item, QStringView changed = {});

private:
    struct Build {
        qint64 employee = 0;
        QDate first, last;
        bool sickness = false;
        Decimal firstDayDefault;  // the first day's hours the build gave it
    };

    bool build(nemoc2009& item, qint64 employee, const QDate& first, const QDate& last);
    void showStored(nemoc2009& item);
    std::vector<rec::PLAN_HOD> readPlan() const;
    bool writePlan(const std::vector<rec::PLAN_HOD>& plan);

    AppState& app_;
    DataSession& session_;
    WorkArea* area_ = nullptr;
    Build last_;
};

}  // namespace dufo::sickness
