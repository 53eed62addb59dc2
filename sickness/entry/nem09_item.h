#pragma once
// The entry form fmnem09 without its window: the item's record object, its day plan and the
// attachment object, in the caller's data session (the sick-note list's, with NEMDATA, PRAC, DOD,
// NEM_PRIL, TRVDATA, SLM, ROKDATA and PRAC_CSSZ open, and XML_DATA when a notification is filed),
// and what the form does when it opens, saves and closes. The window binds its controls to the
// record object and calls these steps; the actions of its buttons are in nem09_actions.h.

#include "sickness/attachments/nem_pril.h"
#include "sickness/day_plan.h"
#include "sickness/nemoc2009.h"

#include <QString>
#include <memory>

namespace dufo {
struct AppState;
class DataSession;
class WorkArea;
}  // namespace dufo

namespace dufo::sickness {

// How the form is asked to open.
struct Nem09Call {
    bool novy = false;        // a new item (else the item on which NEMDATA stands)
    qint64 prac = 0;          // the employee preset in a new item (0: none)
    bool fromImport = false;  // filed from the notification on which XML_DATA stands
    QString druh;             // "OSE" care allowance, "PPM" maternity, empty otherwise
};

class Nem09Item {
public:
    // The objects over `session`; null when one cannot be made (NEMDATA or NEM_PRIL not open:
    // their message shown).
    static std::unique_ptr<Nem09Item> create(AppState& app, DataSession& session);

    nemoc2009& nemoc() { return *nemoc_; }
    nem_pril& pril() { return *pril_; }
    DayPlan& plan() { return *plan_; }
    AppState& app() { return app_; }
    DataSession& session() { return session_; }

    // The ID of the item's stored attachment in NEM_PRIL, empty when none is known.
    QString id_prilohy;
    // The foreign-case flag handed to the end-of-incapacity report.
    bool szahr_ano = false;

    // Fills the record as the call asks: a new item or the one NEMDATA stands on, typed or from
    // the current notification of XML_DATA (an e-sick-note, a care allowance, a maternity benefit);
    // an existing item brings its stored attachment back (PRIL_ANO, id_prilohy). The recompute
    // that ends the opening is the window's.
    void open(const Nem09Call& call);
    // The recompute after a change (`changed` as DayPlan::prepoc_hod takes it).
    PlanInputs recompute(QStringView changed = {});

    // Saving: refused with "Nemáte vyplněné číslo položky !" without a component (NoComponent),
    // and as the record object refuses it ("Neznámý pracovník." without a known employee); an
    // attachment prepared before the item's first save is stored with it. recnX then holds the
    // record number of the saved row.
    enum class Saved { Yes, NoComponent, Refused };
    Saved save();
    qint64 recnX() const { return recnX_; }

    // The closing question, asked at most once: when the saved row of an item of the open period
    // holds another amount than the form, "Došlo ke změně dat v částce, uložit ?"; Yes writes the
    // amount and the reduced average into the row, nothing else.
    void closing();

    // The employee of the current row of PRAC into the item (DPRAC, DJMP).
    void takeEmployee();
    // Whether the employee is in PRAC; PRAC is left on him when he is.
    bool findEmployee(qint64 ccis);
    // The daily hours CHODD of the item's employee (0 when he is not in PRAC).
    Decimal dailyHours();

private:
    Nem09Item(AppState& app, DataSession& session);
    WorkArea* area(const char* alias) const;
    void fillCare(bool isNew);
    void fillMaternity(bool isNew);
    void fillSickNote(bool isNew);
    void findAttachment();

    AppState& app_;
    DataSession& session_;
    std::unique_ptr<nemoc2009> nemoc_;
    std::unique_ptr<nem_pril> pril_;
    std::unique_ptr<DayPlan> plan_;
    qint64 recnX_ = 0;
    bool asked_ = false;
};

// The row of `area` whose `tag` key is `key`, found through that tag; the area's order is put
// back. False (the area at end of file) when there is none.
bool seekBy(WorkArea& area, const QString& tag, const Value& key);

}  // namespace dufo::sickness
