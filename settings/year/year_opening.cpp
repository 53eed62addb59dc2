/*
 * Opens a payroll year by rewriting six tables in a fixed order, driven by the YearValues of that
 * year. writeYearOpening first finds the tables and journals them, then runs one step function per
 * table; each step returns false with *error set, and the first failure ends the run. The settings
 * step comes first because its holiday figure and the child credit rates it stores feed the
 * employee step. That step reads the child rows into memory, changes them there and writes back
 * the differences. The two functions at the end supply the tests to make before a run.
 */
#include "settings/year/year_opening.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/transaction.h"
#include "platform/value/period.h"
#include "platform/value/runtime.h"
#include "records/deti.h"
#include "records/dod.h"
#include "records/prac.h"
#include "records/rokdata.h"
#include "records/slm.h"
#include "routines/child_credit.h"
#include "settings/company_settings.h"
#include "settings/year/table_steps.h"
#include "settings/year/year_values.h"

#include <QHash>
#include <vector>

namespace dufo {

using DodF = rec::DOD::F;
using DetiF = rec::DETI::F;
using PracF = rec::PRAC::F;
using SlmF = rec::SLM::F;
using RokF = rec::ROKDATA::F;

using namespace yearsteps;

namespace {

Value num(const Decimal& d) { return Value(d); }
Value num(int v) { return Value(Decimal(v)); }

// Returns null with the message set when the area is not open, so the caller must test the
// pointer.
WorkArea* need(DataSession& s, const char* alias, QString* error)
{
    WorkArea* a = s.area(QString::fromLatin1(alias));
    if (!a)
        failed(error, QStringLiteral("Tabulka %1 není otevřena.").arg(QString::fromLatin1(alias)));
    return a;
}

// DOD: the legal values of the year; the holiday weeks (days up to 2020) of the run.
bool settingsStep(WorkArea& dod, const YearValues& v, const WorkingDays& days, int* holiday, QString* error)
{
    if (!dod.goTop() || dod.eof())
        return failed(error, QStringLiteral("DOD: chybí řádek nastavení firmy."));
    // A snapshot from before any change: the holiday figure and zp_odecet below are judged by the
    // company's old values.
    const CompanySettings now = CompanySettings::read(dod);
    RowChanges c(dod);
    c.set(DodF::dobdz, num(v.firstPeriod()))
        .set(DodF::dnus, num(days.dnus))
        .set(DodF::dnum, num(days.dnum))
        .set(DodF::dprac, Value(QString()))
        .set(DodF::dvoln, Value(QString()))
        .set(DodF::dzpstat, num(0));
    for (const auto& [name, value] : legalValueFields(v))
        c.set(name, value);
    int weeks = now.dnu_dovol;
    if (weeks == 0)
        weeks = v.defaultHoliday;
    // Figures of 20 or more are taken as days and turned into weeks of five days, rounded up: 20
    // gives 4 and 21 gives 5. A smaller figure counts as weeks already and stays.
    if (v.holidayWeeksFromDays && weeks >= 20)
        weeks = (weeks + 4) / 5;
    c.set(DodF::dnu_dovol, num(weeks));
    // The new amount replaces only one already in use; a company with zero here keeps zero.
    if (v.zp_odecet && !now.zp_odecet.isZero())
        c.set(DodF::zp_odecet, num(*v.zp_odecet));
    if (v.guaranteedCheckOff)
        c.set(DodF::a_zarucena, Value(false));
    *holiday = weeks;
    return c.write() || failed(error, dod);
}

// DODM: the default denominations in an empty table, otherwise no denomination with a fraction.
bool denominationsStep(WorkArea& dodm, QString* error)
{
    static const int defaults[15] = {5000, 2000, 1000, 500, 200, 100, 50, 20, 10, 5, 2, 1, 0, 0, 0};
    bool any = false;
    const bool ok = forEachLive(dodm, [&] {
        // Only the first live row is cleaned; later ones are passed over without a change.
        if (any)
            return true;
        any = true;
        RowChanges c(dodm);
        for (int i = 1; i <= 15; ++i) {
            const QString name = QStringLiteral("DMINC%1").arg(i, 2, 10, QLatin1Char('0'));
            const Decimal d = number(dodm, name);
            // A value with a fraction becomes zero and whole ones stay: 0.50 is cleared, 20 is
            // kept.
            if (d != d.trunc())
                c.set(name, num(0));
        }
        return c.write();
    });
    if (!ok)
        return failed(error, dodm);
    if (any)
        return true;
    // Reached only without a live row, so a table holding nothing but deleted rows gets the
    // defaults too.
    FieldValues row;
    for (int i = 1; i <= 15; ++i)
        if (const int f = dodm.fieldIndex(QStringLiteral("DMINC%1").arg(i, 2, 10, QLatin1Char('0'))); f >= 0)
            row.emplace_back(f, num(defaults[i - 1]));
    return dodm.append(row) || failed(error, dodm);
}

// Fills only blank identifiers, with the letter and a generated unique name; those already present
// are kept, since other data may refer to them.
bool identifiersStep(WorkArea& area, QStringView field, QChar letter, QString* error)
{
    const bool ok = forEachLive(area, [&] {
        if (!text(area, field).trimmed().isEmpty())
            return true;
        return RowChanges(area).set(field, Value(QString(letter) + rt::uniqueName())).write();
    });
    return ok || failed(error, area);
}

// Child rows without an employee or a name go; the others get an identifier when they lack one.
bool childRowsStep(WorkArea& deti, QString* error)
{
    // Deletion is tested first, so no identifier is made for a row about to go.
    const bool ok = forEachLive(deti, [&] {
        if (number(deti, DetiF::dcis).isZero() || text(deti, DetiF::djme).trimmed().isEmpty())
            return deti.deleteRecord();
        if (!text(deti, DetiF::deti_id).trimmed().isEmpty())
            return true;
        return RowChanges(deti).set(DetiF::deti_id, Value(QStringLiteral("D") + rt::uniqueName())).write();
    });
    return ok || failed(error, deti);
}

// One child row held in memory. The steps change `row`, while `before` keeps the values as read,
// so that writeChildren can tell which fields differ.
struct Child {
    // The way back to the record when its changes are written.
    std::uint32_t recno = 0;
    bool named = false;
    ChildRow row;
    ChildRow before;
};

using Children = QHash<qint64, std::vector<Child>>;

bool readChildren(WorkArea& deti, Children& out, QString* error)
{
    const bool ok = forEachLive(deti, [&] {
        Child c;
        c.recno = static_cast<std::uint32_t>(deti.recno());
        c.named = !text(deti, DetiF::djme).trimmed().isEmpty();
        c.row.dmanz = field(deti, DetiF::dmanz).logical();
        c.row.dood = number(deti, DetiF::dood).toInt();
        c.row.dodo = number(deti, DetiF::dodo).toInt();
        c.row.poradi = number(deti, DetiF::poradi).toInt();
        c.row.ztpp = field(deti, DetiF::ztpp).logical();
        c.row.dcastka = number(deti, DetiF::dcastka);
        // Only the January slots of the monthly values are loaded, as the opening deals with the
        // first period alone.
        c.row.por[0] = number(deti, DetiF::por01).toInt();
        c.row.ztppMonth[0] = field(deti, DetiF::ztpp01).logical();
        c.before = c.row;
        // Grouped by employee number in the order walked; childStep numbers the children in that
        // order.
        out[number(deti, DetiF::dcis).toInt64()].push_back(c);
        return true;
    });
    return ok || failed(error, deti);
}

// Writes only fields that differ from the values read, and leaves unchanged rows unvisited. A new
// field changed by childStep or childCredit needs its own comparison here, or the change is lost.
bool writeChildren(WorkArea& deti, const std::vector<Child>& rows, QString* error)
{
    for (const Child& c : rows) {
        const ChildRow& r = c.row;
        const ChildRow& b = c.before;
        RowChanges ch(deti);
        if (r.dood != b.dood)
            ch.set(DetiF::dood, num(r.dood));
        if (r.dodo != b.dodo)
            ch.set(DetiF::dodo, num(r.dodo));
        if (r.poradi != b.poradi)
            ch.set(DetiF::poradi, num(r.poradi));
        if (r.dcastka != b.dcastka)
            ch.set(DetiF::dcastka, num(r.dcastka));
        if (r.por[0] != b.por[0])
            ch.set(DetiF::por01, num(r.por[0]));
        if (r.ztppMonth[0] != b.ztppMonth[0])
            ch.set(DetiF::ztpp01, Value(r.ztppMonth[0]));
        if (ch.empty())
            continue;
        // RowChanges writes into whichever row is current at that moment, so the move must come
        // before write().
        if (!deti.go(c.recno) || !ch.write())
            return failed(error, deti);
    }
    return true;
}

// The child rows of one employee who goes on into the year; the number of children counted
// (nullopt: CDETI is not written).
std::optional<int> childStep(const YearValues& v, std::vector<Child>& rows)
{
    const int y01 = v.firstPeriod(), y12 = v.lastPeriod();
    const int lastDecember = Period::of(v.year - 1, 12).toInt();
    int count = 0;
    for (Child& c : rows) {
        ChildRow& r = c.row;
        switch (v.children) {
        case ChildRule::WholeYear:
            r.dood = y01;
            r.dodo = y12;
            break;
        case ChildRule::Renumber:
            if (!c.named)
                break;
            r.dood = y01;
            r.dodo = y12;
            // Rows with dmanz get 0 and use up no number: three named rows with the second one
            // marked get 1, 0, 2, and the count is 2.
            r.poradi = r.dmanz ? 0 : ++count;
            break;
        case ChildRule::MoveDecember:
            if (!c.named)
                break;
            // Only a period that ran to last December is carried into the new year. Other rows
            // keep their dates, yet a named row without dmanz is counted either way.
            if (r.dodo == lastDecember) {
                r.dood = y01;
                r.dodo = y12;
            }
            if (r.dmanz)
                r.poradi = 0;
            else
                ++count;
            break;
        }
    }
    // This rule counts nothing, so nullopt tells the caller to leave CDETI as it is instead of
    // storing 0.
    if (v.children == ChildRule::WholeYear)
        return std::nullopt;
    return count;
}

// prepoc_dan_zv takes one contiguous span, so the rows without dmanz are copied out, passed in and
// copied back with whatever it changed in them. The pointers in `of` hold as long as `rows` is not
// resized.
Decimal childCredit(const ChildCreditRates& rates, int period, std::vector<Child>& rows)
{
    std::vector<ChildRow> kids;
    std::vector<Child*> of;
    for (Child& c : rows)
        if (!c.row.dmanz) {
            kids.push_back(c.row);
            of.push_back(&c);
        }
    const Decimal credit = prepoc_dan_zv(rates, period, std::span<ChildRow>(kids));
    for (std::size_t i = 0; i < kids.size(); ++i)
        of[i]->row = kids[i];
    return credit;
}

// Handles each live employee in turn: gathers all changes of the PRAC row, writes them once, then
// writes that employee's child rows. DETI is read in full beforehand, so it is only moved for
// writing.
bool employeeStep(WorkArea& prac, WorkArea& deti, const YearValues& v, int holiday, const ChildCreditRates& rates,
                  QString* error)
{
    Children children;
    if (!readChildren(deti, children, error))
        return false;
    static constexpr QStringView cleared[] = {PracF::k_dny_pp,  PracF::k_dny_nem, PracF::k_dny_pln,
                                              PracF::k_zakl_sp, PracF::k_zakl_zp, PracF::k_zakl_dp,
                                              PracF::k_penz_pr, PracF::k_hod_odp, PracF::k_hod_pre};
    bool childrenOk = true;
    const bool ok = forEachLive(prac, [&] {
        RowChanges c(prac);
        if (v.studentCredit && number(prac, PracF::codpocs) > 0)
            c.set(PracF::codpocs, num(0)).set(PracF::psleva_s, Value(true));
        if (v.basicCredit && number(prac, PracF::codpoc) > 0)
            c.set(PracF::codpoc, num(*v.basicCredit));
        Decimal credit = number(prac, PracF::cdan_zv);
        // Swaps whole units of 967 for units of 1117: 1934 is two units and becomes 2234. A
        // remainder is dropped, so 1500 becomes 1117.
        if (v.childCreditFrom967 && credit > 0) {
            // CDAN_ZV is whole: six places cannot round a quotient up to the next integer
            credit = credit.divide(Decimal(967), 6).trunc() * Decimal(1117);
            c.set(PracF::cdan_zv, num(credit));
        }
        int czdan = number(prac, PracF::czdan).toInt();
        if (czdan > 0)
            czdan = 1;
        for (QStringView f : cleared)
            c.set(f, num(0));
        if (v.clearsAgreementHours && number(prac, PracF::cpom).toInt() == 3)
            c.set(PracF::k_hod_dpp, num(0));
        c.set(PracF::mvz_ano, Value(QString())).set(PracF::mvz_zp, Value(QString())).set(PracF::cdovolv, num(0));
        if (v.clearsRemainderTaken)
            c.set(PracF::cdovolvs, num(0));

        const bool cvyr = field(prac, PracF::cvyr).logical();
        const QDate cdatk = field(prac, PracF::cdatk).date();
        // Without the flag-only rule, the end date must also fall before the year: for 2025, an
        // end in December 2024 counts as ended and one in January 2025 does not. A missing date
        // counts as year 0, so the flag then decides.
        const bool ended = v.endedByFlagOnly ? cvyr : cvyr && (cdatk.isValid() ? cdatk.year() : 0) < v.year;
        const qint64 ccis = number(prac, PracF::ccis).toInt64();
        // An employee without children gets an empty list here, which the later steps accept.
        std::vector<Child>& rows = children[ccis];
        if (ended) {
            if (!v.endedByFlagOnly)
                czdan = 1;
        } else {
            const QDate cdatz = field(prac, PracF::cdatz).date();
            const bool hiredLastYear = cdatz.isValid() && cdatz.year() == v.year - 1;
            const Decimal chodd = number(prac, PracF::chodd), chodt = number(prac, PracF::chodt);
            switch (v.holiday) {
            case HolidayRule::DaysForNewHires:
                if (hiredLastYear)
                    c.set(PracF::cdovol, num(holiday));
                break;
            case HolidayRule::HoursFromDays:
                if (const Decimal days = number(prac, PracF::cdovol); !days.isZero())
                    c.set(PracF::cdovol, num((days * chodd).ceil(0)));
                break;
            case HolidayRule::WeeksForNewHires:
                if (hiredLastYear)
                    c.set(PracF::cdovol, num(chodt * Decimal(holiday)));
                break;
            }
            const bool onlyEmpty = v.holiday == HolidayRule::HoursFromDays;
            // Five working days a week: 7.5 hours a day give 37.5. Under HoursFromDays a weekly
            // figure already entered is kept.
            if (v.weeklyHoursFromDaily && chodd > 0 && (!onlyEmpty || chodt.isZero()))
                c.set(PracF::chodt, num(chodd * Decimal(5)));
            if (const std::optional<int> count = childStep(v, rows))
                c.set(PracF::cdeti, num(*count));
        }
        if (v.childCredit) {
            // Must follow childStep, whose new periods and order numbers go into the calculation.
            // An employee marked as ended above with czdan = 1 fails the test and gets a credit of
            // 0.
            const bool claims = czdan == 0 && (!v.creditNeedsNoWithholding || !field(prac, PracF::cpom_sd).logical());
            c.set(PracF::cdan_zv, num(claims ? childCredit(rates, v.firstPeriod(), rows) : Decimal()));
        }
        c.set(PracF::czdan, num(czdan));
        if (!c.write())
            return false;
        // writeChildren has already put the DETI message into *error; childrenOk keeps the code
        // after the loop from replacing it with one about PRAC.
        if (!writeChildren(deti, rows, error)) {
            childrenOk = false;
            return false;
        }
        return true;
    });
    if (!childrenOk)
        return false;
    return ok || failed(error, prac);
}

bool componentsStep(WorkArea& slm, int year, QString* error)
{
    QHash<int, std::uint32_t> rowOf;
    if (!forEachLive(slm, [&] {
            const int lcis = number(slm, SlmF::lcis).toInt();
            // When a number occurs twice, the first live row is the one updated.
            if (!rowOf.contains(lcis))
                rowOf.insert(lcis, static_cast<std::uint32_t>(slm.recno()));
            return true;
        }))
        return failed(error, slm);
    for (const BuiltInComponent& b : builtInComponents(year)) {
        const auto at = rowOf.constFind(b.lcis);
        if (at != rowOf.constEnd()) {
            RowChanges c(slm);
            c.set(SlmF::lnaz, Value(b.lnaz)).set(SlmF::ltyp, Value(QStringLiteral("S")))
                .set(SlmF::lnetisk, Value(b.lnetisk));
            if (!slm.go(*at) || !c.write())
                return failed(error, slm);
            continue;
        }
        RowChanges c(slm);
        c.set(SlmF::lcis, num(b.lcis)).set(SlmF::lnaz, Value(b.lnaz)).set(SlmF::ltyp, Value(QStringLiteral("S")))
            .set(SlmF::lnetisk, Value(b.lnetisk));
        if (!slm.append(c.values()))
            return failed(error, slm);
        // Remembers the appended row, so a number repeated in the built-in list would update it
        // instead of adding another.
        rowOf.insert(b.lcis, static_cast<std::uint32_t>(slm.recno()));
    }
    return true;
}

}  // namespace

bool writeYearOpening(DataSession& session, Transaction* txn, int year, const std::optional<WorkingDays>& days,
                      QString* error, const std::function<void(const QString&)>& step)
{
    const auto tell = [&step](const char16_t* name) {
        if (step)
            step(QString::fromUtf16(name));
    };
    const std::optional<YearValues> v = yearValues(year);
    if (!v)
        return failed(error, QStringLiteral("Program neobsahuje hodnoty roku %1.").arg(year));
    WorkArea *dod = need(session, "DOD", error), *dodm = need(session, "DODM", error),
             *trv = need(session, "TRVDATA", error), *prac = need(session, "PRAC", error),
             *deti = need(session, "DETI", error), *slm = need(session, "SLM", error);
    if (!dod || !dodm || !trv || !prac || !deti || !slm)
        return false;
    // All six tables are journaled before the first write, so a failure in any later step finds
    // every old row image in the transaction.
    for (WorkArea* a : {dod, dodm, trv, prac, deti, slm}) {
        a->setOrder(QString());
        if (!journalAll(txn, *a))
            return failed(error, a->alias() + QStringLiteral(": ") + (txn ? txn->lastError() : QString()));
    }

    int holiday = 0;
    tell(u"DOD");
    if (!settingsStep(*dod, *v, days.value_or(WorkingDays{v->dnum, v->dnus}), &holiday, error))
        return false;
    tell(u"DODM");
    if (!denominationsStep(*dodm, error))
        return false;
    tell(u"TRVDATA");
    if (!identifiersStep(*trv, u"TRV_ID", u'T', error))
        return false;
    tell(u"PRACOVNÍCI");
    // Must precede the employee step, which would otherwise load and count rows that are due to be
    // deleted.
    if (v->childRowsCleaned && !childRowsStep(*deti, error))
        return false;
    // Read again because the settings step has just stored the legal values of the year; the child
    // credit rates must be the new ones.
    dod->goTop();
    const CompanySettings set = CompanySettings::read(*dod);
    const ChildCreditRates rates{set.dzv_dite1, set.dzv_dite2, set.dzv_dite3};
    if (!employeeStep(*prac, *deti, *v, holiday, rates, error))
        return false;
    tell(u"SLM");
    if (!componentsStep(*slm, year, error))
        return false;
    // The year mark goes in last, so a run that stopped earlier has not set it, and
    // yearOpeningRefusal can rely on it to detect a finished opening.
    if (!dod->goTop() || dod->eof() || !RowChanges(*dod).set(DodF::dnastav, num(year)).write())
        return failed(error, *dod);
    return true;
}

std::optional<QString> yearOpeningRefusal(const CompanySettings& dod, bool verStru, bool rowsOfYearStored, int year)
{
    const int y01 = Period::of(year, 1).toInt();
    if (dod.dobdz < y01)
        return QStringLiteral("Nebyla provedena uzávěrka na %1.").arg(periodText(y01));
    if (!verStru)
        return QStringLiteral("Nejprve proveďte opravu struktur !");
    // Tested before the period, so a company that is already set and has moved on to March is told
    // that the year is set, not that the period is wrong.
    if (dod.dnastav == year)
        return QStringLiteral("Údaje pro rok %1 již byly dříve nastaveny !").arg(year);
    // Earlier periods were refused above, so a difference here means a later one.
    if (dod.dobdz != y01 || rowsOfYearStored)
        return QStringLiteral("Hodnoty roku %1 lze nastavit jen v období %2, "
                              "dokud není uzavřen žádný měsíc roku %1.\nAktuální období je %3.")
            .arg(year)
            .arg(periodText(y01))
            .arg(periodText(dod.dobdz));
    return std::nullopt;
}

std::optional<bool> rowsOfYearStored(DataSession& session, int year)
{
    WorkArea* rok = session.area(QStringLiteral("ROKDATA"));
    if (!rok)
        return std::nullopt;
    const QString order = rok->order();
    if (!rok->setOrder(QStringLiteral("DOBD")))
        return std::nullopt;
    bool found = false;
    // The seek result is not used: the loop itself tests for the end of the table and for the year
    // of the row reached.
    rok->seek(Value(Decimal(Period::of(year, 1).toInt())), true);
    while (!rok->eof() && Period(number(*rok, RokF::dobd).toInt()).year() == year) {
        if (!rok->isDeleted().value_or(false)) {
            found = true;
            break;
        }
        if (!rok->skip(1))
            break;
    }
    // The caller's order is put back, but the record position is not.
    rok->setOrder(order);
    return found;
}

}  // namespace dufo
