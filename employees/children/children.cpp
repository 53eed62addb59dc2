/*
 * Keeps an employee's children and spouse in two working cursors, DETIP and MANZ, while the card
 * is edited, and brings them back into DETI on saving. open copies the stored rows, after which
 * adding, removing and recalculating touch only the cursors and the PRAC row. Before a save zmdeti
 * must run: it compares the cursors with DETI and sets the flags zm_deti and zm_manz, without
 * which uloz writes nothing. Working and stored children are matched by DETI_ID, and the credit
 * depends on the rates and period given to setCredit.
 */
#include "employees/children/children.h"

#include "employees/rows/rows.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/ui/dialogs.h"
#include "platform/value/period.h"
#include "records/deti.h"
#include "records/prac.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <QDateTime>

#include <atomic>

namespace dufo::employees {

using PracF = rec::PRAC::F;
using DetiF = rec::DETI::F;

namespace {

const QString kDetip = QStringLiteral("DETIP");
const QString kManz = QStringLiteral("MANZ");

// The fields that tell whether a working row differs from the stored one.
constexpr QStringView kChildFields[] = {DetiF::djme, DetiF::dnar, DetiF::drodc, DetiF::dood,
                                        DetiF::dodo, DetiF::ztpp, DetiF::poradi};
// The spouse has no place in the order of children, so PORADI is not compared.
constexpr QStringView kSpouseFields[] = {DetiF::djme, DetiF::dnar, DetiF::drodc, DetiF::dood, DetiF::dodo, DetiF::ztpp};

Value field(WorkArea& a, QStringView name)
{
    return a.value(name).value_or(Value());
}

int number(WorkArea& a, QStringView name) { return static_cast<int>(field(a, name).integer()); }

QString text(WorkArea& a, QStringView name) { return field(a, name).text().trimmed(); }

bool put(WorkArea& a, QStringView name, const Value& v) { return a.replace(name, v); }

// Values are compared by field type: text without its padding, so "Jan   " equals "Jan", and every
// type not listed as a number.
bool sameValue(char type, const Value& a, const Value& b)
{
    switch (type) {
    case 'C':
    case 'M': return a.text().trimmed() == b.text().trimmed();
    case 'D': return a.date() == b.date();
    case 'L': return a.logical() == b.logical();
    default: return a.number() == b.number();
    }
}

// A row whose deletion state cannot be read is treated as deleted.
bool visible(WorkArea& a) { return !a.eof() && !a.isDeleted().value_or(true); }

}  // namespace

QString newChildId()
{
    // The last stamp is shared by all threads of the process. If the clock shows the same
    // millisecond again or has gone back, the previous stamp plus one is taken, so identifiers do
    // not repeat within a run. A failed exchange reloads `prev`, and the next stamp is worked out
    // anew.
    static std::atomic<qint64> last{0};
    qint64 stamp = QDateTime::currentMSecsSinceEpoch();
    qint64 prev = last.load();
    while (true) {
        const qint64 next = stamp > prev ? stamp : prev + 1;
        if (last.compare_exchange_weak(prev, next)) {
            stamp = next;
            break;
        }
    }
    // Present-day millisecond counts take eight base-36 digits, so one zero is put in front; with
    // the prefix the identifier has 11 characters.
    QString name = QString::number(stamp, 36).toUpper().right(9).rightJustified(9, QLatin1Char('0'));
    return QStringLiteral("D_") + name;
}

// Works on the session's DETIP directly, without a ChildrenLists object. The total CDAN_ZV in PRAC
// is not adjusted here; prepoc_zv does that.
void clearChildOrders(DataSession& session)
{
    WorkArea* d = session.area(kDetip);
    if (!d)
        return;
    for (bool more = d->goTop(); more && !d->eof(); more = d->skip(1)) {
        if (!visible(*d))
            continue;
        put(*d, DetiF::poradi, Value(0));
        put(*d, DetiF::dcastka, Value(0));
    }
    d->goTop();
}

// A copy of one DETI row: `recno` says where to write it back, `values` follow DETI's field order,
// and `ok` marks that a working row was matched to it. Rows left unmarked belong to removed
// children.
struct ChildrenLists::Stored {
    qint64 recno = 0;
    std::vector<Value> values;
    bool ok = false;
};

ChildrenLists::ChildrenLists(DataSession& session, WorkArea& prac, WorkArea& deti, vq_proc& vq)
    : session_(session), prac_(prac), deti_(deti), vq_(vq)
{
}

// Nothing is recalculated here. The values must be set before pridej, smaz or prepoc_zv, which all
// rely on the period.
void ChildrenLists::setCredit(const ChildCreditRates& rates, int period)
{
    rates_ = rates;
    period_ = period;
}

// The cursors are looked up by alias at each call, so the result is null while the lists are not
// open.
WorkArea* ChildrenLists::detip() const { return session_.area(kDetip); }
WorkArea* ChildrenLists::manz() const { return session_.area(kManz); }

// Reads the employee's rows of one role with the index order switched off, then puts back first
// the order and then the current row. The values are copies and stay valid while DETI moves on.
std::vector<ChildrenLists::Stored> ChildrenLists::storedRows(bool spouse)
{
    std::vector<Stored> out;
    const qint64 at = deti_.recno();
    const QString order = deti_.order();
    deti_.setOrder(QString());
    const int dcis = deti_.fieldIndex(DetiF::dcis);
    const int dmanz = deti_.fieldIndex(DetiF::dmanz);
    for (bool more = deti_.goTop(); more && !deti_.eof(); more = deti_.skip(1)) {
        if (deti_.isDeleted().value_or(true))
            continue;
        if (deti_.value(dcis).value_or(Value()).integer() != employee_
            || deti_.value(dmanz).value_or(Value()).logical() != spouse)
            continue;
        out.push_back({deti_.recno(), deti_.values().value_or(std::vector<Value>{}), false});
    }
    deti_.setOrder(order);
    deti_.go(at);
    return out;
}

bool ChildrenLists::open(qint64 employee)
{
    employee_ = employee;
    // Creating a cursor can change the selected area, so the selection is restored, also when
    // creation failed.
    const int selected = session_.currentSlot();
    WorkArea* d = session_.createCursor(kDetip, deti_.fields());
    WorkArea* m = session_.createCursor(kManz, deti_.fields());
    session_.select(selected);
    if (!d || !m)
        return false;
    auto fill = [](WorkArea& area, const std::vector<Stored>& rows) {
        for (const Stored& s : rows) {
            FieldValues v;
            for (int i = 0; i < static_cast<int>(s.values.size()); ++i)
                v.emplace_back(i, s.values[i]);
            if (!area.append(v))
                return false;
        }
        return true;
    };
    const std::vector<Stored> children = storedRows(false);
    if (!fill(*d, children) || !fill(*m, storedRows(true)))
        return false;
    // The spouse list is given one row even when nothing is stored, so there is a row to edit and
    // for uloz to read.
    if (m->recordCount() == 0 && !m->appendBlank())
        return false;
    // CDETI is corrected only when it differs from the real count, so merely opening the card does
    // not change the PRAC row.
    if (number(prac_, PracF::cdeti) != static_cast<int>(children.size()))
        put(prac_, PracF::cdeti, Value(static_cast<int>(children.size())));
    d->goTop();
    m->goTop();
    return true;
}

int ChildrenLists::czdan() { return number(prac_, PracF::czdan); }

bool ChildrenLists::creditApplies() { return czdan() == 0 && !field(prac_, PracF::cpom_sd).logical(); }

// A child is marked when it brings no credit in the period: it has no order, or the period lies
// outside DOOD to DODO.
bool ChildrenLists::isMarked(WorkArea& row) const
{
    return number(row, DetiF::poradi) == 0 || period_ < number(row, DetiF::dood) || period_ > number(row, DetiF::dodo);
}

// Returns true only when the total changed. With rates 100, 200 and 300, a first child and a third
// child with ZTPP give 100 + 2 × 300 = 700.
bool ChildrenLists::prepoc_zv()
{
    WorkArea* d = detip();
    Decimal total;
    if (d) {
        const bool applies = creditApplies();
        eachRow(*d, [&] {
            // Without entitlement each amount is cleared and the total stays 0, so CDAN_ZV becomes
            // 0 as well.
            if (!applies) {
                put(*d, DetiF::dcastka, Value(0));
                return true;
            }
            if (number(*d, DetiF::dood) <= period_ && period_ <= number(*d, DetiF::dodo)) {
                const int order = number(*d, DetiF::poradi);
                Decimal amount;
                // Order 0 matches no branch and leaves the amount at zero; the third rate covers
                // the third and all later children.
                if (order == 1)
                    amount = rates_.dite1;
                else if (order == 2)
                    amount = rates_.dite2;
                else if (order > 2)
                    amount = rates_.dite3;
                if (field(*d, DetiF::ztpp).logical())
                    amount = amount * Decimal(2);
                put(*d, DetiF::dcastka, Value(amount));
                total += amount;
            }
            return true;
        });
    }
    // An equal total is not written again, so a recalculation alone does not touch the PRAC row.
    if (field(prac_, PracF::cdan_zv).number() == total)
        return false;
    put(prac_, PracF::cdan_zv, Value(total));
    return true;
}

// While CZDAN is not 0 an entered order is taken back to 0. The amounts are not recalculated here.
void ChildrenLists::orderEntered()
{
    WorkArea* d = detip();
    if (d && visible(*d) && number(*d, DetiF::poradi) != 0 && czdan() != 0)
        put(*d, DetiF::poradi, Value(0));
}

bool ChildrenLists::pridej()
{
    WorkArea* d = detip();
    if (!d)
        return false;
    // Only one unnamed child may exist at a time: if there is one, it becomes the current row and
    // no new row is added. Record number 0 stands for none found.
    qint64 unnamed = 0;
    eachRow(*d, [&] {
        if (text(*d, DetiF::djme).isEmpty()) {
            unnamed = d->recno();
            return false;
        }
        return true;
    });
    if (unnamed != 0) {
        d->go(unnamed);
        return false;
    }
    const int cdeti = number(prac_, PracF::cdeti);
    if (!d->appendBlank())
        return false;
    put(*d, DetiF::deti_id, Value(newChildId()));
    put(*d, DetiF::dcis, Value(employee_));
    put(*d, DetiF::dood, Value(period_));
    // A child added in May runs from May to December of the same year.
    put(*d, DetiF::dodo, Value(Period::of(Period(period_).year(), 12).toInt()));
    // The new child takes the next order after the current count, for example 3 when there are two
    // children.
    put(*d, DetiF::poradi, Value(czdan() != 0 ? 0 : cdeti + 1));
    put(prac_, PracF::cdeti, Value(cdeti + 1));
    prepoc_zv();
    return true;
}

ChildrenLists::Removal ChildrenLists::smaz()
{
    WorkArea* d = detip();
    if (!d || !visible(*d))
        return Removal::Nothing;
    const QString id = text(*d, DetiF::deti_id);
    const int month = Period(period_).month();
    bool deletable = true;
    // In January no earlier month of the year can have used the credit, so the stored row need not
    // be examined.
    if (month != 1 && !id.isEmpty()) {
        // The stored row decides, not the working copy. For a period in May POR01 to POR04 are
        // examined, and any order there blocks the deletion. A child not stored yet is not found
        // and stays deletable.
        for (const Stored& s : storedRows(false)) {
            if (s.values[deti_.fieldIndex(DetiF::deti_id)].text().trimmed() != id)
                continue;
            for (int m = 1; m < month && m <= 12; ++m) {
                const int f = deti_.fieldIndex(QStringLiteral("POR%1").arg(m, 2, 10, QLatin1Char('0')));
                if (f >= 0 && s.values[f].integer() != 0)
                    deletable = false;
            }
            break;
        }
    }
    Removal result = Removal::Removed;
    if (deletable) {
        d->deleteRecord();
        put(prac_, PracF::cdeti, Value(number(prac_, PracF::cdeti) - 1));
    } else {
        // The child is ended in the month before the period instead, unless it ended earlier. This
        // branch is not reached in January, so subtracting 1 stays within the year.
        if (number(*d, DetiF::dodo) >= period_)
            put(*d, DetiF::dodo, Value(period_ - 1));
        vq_.zprava({QStringLiteral("Daňové zvýhodnění na toto dítě již bylo použito v předchozích měsících."),
                    vq_.app().msgcap, ui::Icon::Stop, ui::Buttons::Ok, ui::Answer::Ok});
        result = Removal::Kept;
    }
    prepoc_zv();
    return result;
}

// CDETI ends with the value it had; the two writes serve only to touch the PRAC row, so that a
// change in the lists alone also counts as a change of the employee.
void ChildrenLists::markEmployee()
{
    const int cdeti = number(prac_, PracF::cdeti);
    put(prac_, PracF::cdeti, Value(cdeti + 1));
    put(prac_, PracF::cdeti, Value(cdeti));
}

void ChildrenLists::zmdeti()
{
    WorkArea* d = detip();
    WorkArea* m = manz();
    if (!d || !m)
        return;
    std::vector<Stored> children = storedRows(false);
    const std::vector<Stored> spouses = storedRows(true);
    const int idField = deti_.fieldIndex(DetiF::deti_id);

    // Orders are cleared before the comparison, so a stored order that is no longer allowed counts
    // as a difference.
    if (czdan() != 0)
        eachRow(*d, [&] {
            put(*d, DetiF::poradi, Value(0));
            put(*d, DetiF::dcastka, Value(0));
            return true;
        });

    bool changed = false;
    eachRow(*d, [&] {
        QString id = text(*d, DetiF::deti_id);
        if (id.isEmpty() && text(*d, DetiF::djme).isEmpty())
            return true;
        // The row needs an identifier for uloz to match it. A new one is not among the stored
        // rows, so the child is then reported as changed.
        if (id.isEmpty()) {
            id = newChildId();
            put(*d, DetiF::deti_id, Value(id));
        }
        Stored* same = nullptr;
        for (Stored& s : children)
            if (s.values[idField].text().trimmed() == id) {
                same = &s;
                break;
            }
        if (!same) {
            changed = true;
            return false;
        }
        // DCASTKA is not among these fields, so a different amount alone does not mark the
        // children as changed.
        for (QStringView name : kChildFields) {
            const int f = deti_.fieldIndex(name);
            if (!sameValue(deti_.fields().at(f).type, field(*d, name), same->values[f])) {
                changed = true;
                return false;
            }
        }
        same->ok = true;
        return true;
    });
    // Stored rows without a match are removed children. The test holds only after a complete walk,
    // since the walk stops at the first difference and leaves later rows unmarked.
    if (!changed)
        for (const Stored& s : children)
            if (!s.ok)
                changed = true;

    prepoc_zv();
    if (changed) {
        markEmployee();
        zm_deti = true;
    }

    const qint64 at = m->recno();
    m->goTop();
    for (QStringView name : kSpouseFields) {
        const int f = deti_.fieldIndex(name);
        const char type = deti_.fields().at(f).type;
        // With no stored spouse the fields are compared with empty values, so the blank row added
        // by open does not count as a change.
        const Value stored = spouses.empty() ? Value() : spouses.front().values[f];
        const Value working = m->eof() ? Value() : field(*m, name);
        if (!sameValue(type, working, stored)) {
            markEmployee();
            zm_manz = true;
            break;
        }
    }
    m->go(at);
}

// Record number 0 appends a new row; any other number overwrites that row's fields. DETI's current
// row moves, so uloz restores it at the end.
bool ChildrenLists::writeRow(const std::vector<Value>& values, qint64 recno)
{
    FieldValues v;
    for (int i = 0; i < static_cast<int>(values.size()); ++i)
        v.emplace_back(i, values[i]);
    if (recno == 0)
        return deti_.append(v);
    return deti_.go(recno) && deti_.replace(v);
}

bool ChildrenLists::uloz()
{
    WorkArea* d = detip();
    WorkArea* m = manz();
    if (!d || !m)
        return false;
    const int idField = deti_.fieldIndex(DetiF::deti_id);
    const int dcis = deti_.fieldIndex(DetiF::dcis);
    const int dmanz = deti_.fieldIndex(DetiF::dmanz);
    const int poradi = deti_.fieldIndex(DetiF::poradi);
    const qint64 detiAt = deti_.recno();
    bool ok = true;

    if (zm_deti) {
        std::vector<Stored> stored = storedRows(false);
        const bool unsigned_ = czdan() != 0;
        eachRow(*d, [&] {
            std::vector<Value> values = d->values().value_or(std::vector<Value>{});
            // The owner and the role are set again on each row, so a child or spouse is stored
            // under the open employee whatever the working row holds.
            values[dcis] = Value(employee_);
            values[dmanz] = Value(false);
            if (unsigned_)
                values[poradi] = Value(0);
            const QString id = values[idField].text().trimmed();
            qint64 target = 0;
            for (Stored& s : stored)
                if (s.values[idField].text().trimmed() == id) {
                    target = s.recno;
                    s.ok = true;
                    break;
                }
            if (target == 0 && !id.isEmpty()) {
                // a row of this identifier stored under another employee
                const QString order = deti_.order();
                // Without this search the row would be appended and its identifier would exist
                // twice. Found this way, the row passes to the open employee. The order is
                // restored before anything is written.
                if (deti_.setOrder(QStringLiteral("DETI_ID")) && deti_.seek(Value(id), false))
                    target = deti_.recno();
                deti_.setOrder(order);
            }
            // The write stands before `ok`, so the remaining children are still tried after one
            // has failed.
            ok = writeRow(values, target) && ok;
            return true;
        });
        // Stored children that no working row claimed were removed on the card and are deleted
        // now.
        for (const Stored& s : stored)
            if (!s.ok)
                ok = deti_.go(s.recno) && deti_.deleteRecord() && ok;
    }

    if (zm_manz) {
        const qint64 at = m->recno();
        m->goTop();
        std::vector<Value> values = m->values().value_or(std::vector<Value>{});
        m->go(at);
        if (!values.empty()) {
            values[dcis] = Value(employee_);
            values[dmanz] = Value(true);
            // A spouse stored for the first time gets an identifier here, as open adds the row
            // without one.
            if (values[idField].text().trimmed().isEmpty())
                values[idField] = Value(newChildId());
            const std::vector<Stored> spouses = storedRows(true);
            // The first stored spouse row is overwritten; one is appended only when there is none.
            ok = writeRow(values, spouses.empty() ? 0 : spouses.front().recno) && ok;
        }
    }

    // With buffering, the appended, changed and deleted rows reach the table together in this one
    // write; without it they are already stored.
    if (deti_.buffering() != Buffering::None && deti_.hasChanges())
        ok = deti_.write(true).ok() && ok;
    deti_.go(detiAt);
    return ok;
}

}  // namespace dufo::employees
