#pragma once
// The employee card's children and spouse. The card copies the employee's DETI rows into two
// temporary result sets of its data session, DETIP (children) and MANZ (the spouse, one row),
// lets the user edit them, compares them with the stored rows before every save or close
// (zmdeti) and writes them back to DETI only when the card was saved (uloz).

#include "platform/value/decimal.h"
#include "platform/value/value.h"
#include "routines/child_credit.h"

#include <QString>

#include <vector>

namespace dufo {

class DataSession;
class WorkArea;
class vq_proc;

namespace employees {

// "D" followed by a new 10-character name beginning with "_", unique in this process.
QString newChildId();

// Sets PORADI and DCASTKA of every child row of DETIP in `session` to 0 and puts DETIP on its
// first row (the tax page's switch to an unsigned declaration). Nothing when DETIP is not open.
void clearChildOrders(DataSession& session);

class ChildrenLists {
public:
    // `prac`: the card's buffered PRAC area on the employee's row; `deti`: the DETI table.
    ChildrenLists(DataSession& session, WorkArea& prac, WorkArea& deti, vq_proc& vq);

    // The credit rates and the current period (DZV_DITE1..3 and DOBDZ of DOD).
    void setCredit(const ChildCreditRates& rates, int period);
    int period() const { return period_; }

    // Builds DETIP and MANZ from the stored rows of the employee; CDETI follows the number of
    // child rows. The stored CDAN_ZV is left as it is.
    bool open(qint64 employee);
    WorkArea* detip() const;
    WorkArea* manz() const;

    // Whether a child row is shown marked: no order, or the period outside DOOD..DODO.
    bool isMarked(WorkArea& row) const;

    // Recomputes DCASTKA of the working child rows and CDAN_ZV of the employee for the current
    // period; true when CDAN_ZV changed.
    bool prepoc_zv();
    // A typed order: reset to 0 while the declaration is not signed.
    void orderEntered();

    // The plus button: false (nothing added, DETIP on that row) while a child has no name.
    bool pridej();
    // The delete button on the current DETIP row; the refusal's message goes through vq.
    enum class Removal { Nothing, Removed, Kept };
    Removal smaz();

    // The change check; marks the employee row as changed when the lists differ from DETI.
    void zmdeti();
    bool zm_deti = false;
    bool zm_manz = false;

    // Writes the changed lists to DETI (after the card's save).
    bool uloz();

private:
    struct Stored;
    std::vector<Stored> storedRows(bool spouse);
    int czdan();
    bool creditApplies();
    void markEmployee();
    bool writeRow(const std::vector<Value>& values, qint64 recno);

    DataSession& session_;
    WorkArea& prac_;
    WorkArea& deti_;
    vq_proc& vq_;
    qint64 employee_ = 0;
    ChildCreditRates rates_;
    int period_ = 0;
};

}  // namespace employees
}  // namespace dufo
