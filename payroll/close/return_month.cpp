// The return to the previous month: checks, the warning and two questions, the day counts,
// then the undoing of the last close inside one transaction.
#include "payroll/close/close_rows.h"
#include "payroll/close/close_steps.h"
#include "payroll/close/month_close.h"
#include "payroll/compute/components.h"
#include "payroll/period/period_action.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/ui/dialogs.h"
#include "records/deti.h"
#include "records/dod.h"
#include "records/mesdata.h"
#include "records/nemdata.h"
#include "records/prac.h"
#include "records/rokdata.h"
#include "records/slm.h"
#include "records/trvdata.h"
#include "records/ucto.h"
#include "routines/tables/routines_tables.h"
#include "settings/company_settings.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <QHash>
#include <QSet>

namespace dufo {

using UctoF = rec::UCTO::F;
using PracF = rec::PRAC::F;
using SlmF = rec::SLM::F;
using MesF = rec::MESDATA::F;
using RokF = rec::ROKDATA::F;
using TrvF = rec::TRVDATA::F;
using DetiF = rec::DETI::F;
using NemF = rec::NEMDATA::F;
using DodF = rec::DOD::F;

using namespace closing;

namespace {

// Fields copied by name from an employee's OPRAC snapshot back into PRAC on every return. A name
// added here has to exist in both tables, since employees() looks up its index in each of them.
const char* const kRestored[] = {"K_DNY_PP", "K_DNY_NEM", "K_DNY_PLN", "K_ZAKL_SP", "K_ZAKL_ZP", "K_ZAKL_DP",
                                 "K_PENZ_PR", "K_HOD_ODP", "K_HOD_PRE", "K_HOD_DPP", "MVZ_ANO", "MVZ_ZP",
                                 "CDOVOLV", "CDOVOLVS", "CNS_DPP", "CKOD_DPP"};
// Copied from the snapshot only when the period returned to ends a quarter (month 3, 6, 9 or 12);
// in other months PRAC keeps the values it has.
const char* const kAverages[] = {"CPRUH1", "CPRUH2", "CPRUH3", "CPRUH4"};

// Undoes the last close inside a transaction that the caller has begun. The steps write straight
// to the tables and take nothing back themselves, so after a false from run() the caller must not
// commit.
class MonthReturn {
public:
    MonthReturn(AppState& app, PeriodAction& act, Period current, DayCounts days, bool exZm)
        : app_(app), s_(app.vq->session()), act_(act), current_(current), target_(current.previous()), days_(days),
          exZm_(exZm)
    {
    }
    bool run();

private:
    // The alias must already be open in act_, because the area pointer is used directly.
    // storedRows() fetches SLM through act_.area() instead and tests the pointer.
    Table& t(const char* alias) { return act_.area(QString::fromLatin1(alias))->table(); }
    // Passes on the text that a row helper left in error_, so a step can end with "return
    // failed()".
    bool failed() { return act_.fail(error_); }
    bool ledger();
    bool employees();
    bool storedRows();
    bool children();
    bool sickItems();
    bool settingsRow();

    AppState& app_;
    DataSession& s_;
    PeriodAction& act_;
    // The open period that is given up; target_ is the one before it and becomes the open period,
    // for example 202405 and 202404.
    const Period current_;
    const Period target_;
    const DayCounts days_;
    // Set by pvratm for targets up to 202003; settingsRow() then also writes ex_zm, and otherwise
    // leaves that field alone.
    const bool exZm_;
    QString error_;
};

// Empties MESDATA whatever its rows are, and removes the UCTO rows of the target period. It has to
// run before storedRows(), which appends the stored rows to MESDATA; in the other order they would
// be wiped again.
bool MonthReturn::ledger()
{
    WorkArea* mes = act_.area(QStringLiteral("MESDATA"));
    if (!mes->table().zap())
        return act_.fail(QStringLiteral("MESDATA: ") + mes->table().lastError());
    mes->refresh();
    Table& ucto = t("UCTO");
    const int fObd = ucto.fieldIndex(UctoF::obdobi);
    // The record numbers are gathered first because the list is used twice: saveRows() has to see
    // the rows before remove() changes them.
    std::vector<std::uint32_t> gone;
    for (std::uint32_t r : liveRows(ucto))
        if (whole(ucto, r, fObd) == target_.toInt())
            gone.push_back(r);
    if (!saveRows(act_.transaction(), ucto, gone, &error_))
        return failed();
    for (std::uint32_t r : gone)
        if (!remove(ucto, r, &error_))
            return failed();
    return true;
}

// Matches PRAC with the OPRAC snapshots of the target period by ccis, copies the listed fields
// back and removes those snapshots. With or without a snapshot, a live employee gets the target
// period in cobdz and zeros in the month's counters.
bool MonthReturn::employees()
{
    Table& prac = t("PRAC");
    Table& oprac = t("OPRAC");
    const int oObd = oprac.fieldIndex(PracF::cobdz), oCcis = oprac.fieldIndex(PracF::ccis);
    // Employee number to OPRAC record number. Iterating a QHash yields its values, so saveRows()
    // and the removing loop below both receive record numbers, not employee numbers.
    QHash<qint64, std::uint32_t> snapshots;
    for (std::uint32_t r : liveRows(oprac))
        if (whole(oprac, r, oObd) == target_.toInt())
            snapshots.insert(whole(oprac, r, oCcis), r);
    const int month = target_.month();
    const bool quarterEnd = month % 3 == 0;
    // The one average that is set to zero for an employee without a snapshot. It matters at a
    // quarter end only; in other months the name is chosen but not used.
    const char* target = month == 3 ? "CPRUH2" : month == 6 ? "CPRUH3" : month == 9 ? "CPRUH4" : "CPRUH1";
    const int pCcis = prac.fieldIndex(PracF::ccis);
    const std::vector<std::uint32_t> employees = liveRows(prac);
    if (!saveRows(act_.transaction(), prac, employees, &error_)
        || !saveRows(act_.transaction(), oprac, {snapshots.begin(), snapshots.end()}, &error_))
        return failed();
    for (std::uint32_t r : employees) {
        FieldValues v;
        const auto snap = snapshots.constFind(whole(prac, r, pCcis));
        // On a return to 202406 an employee with a snapshot gets all four averages back from it.
        // One without a snapshot has only CPRUH3 set to zero and keeps the present values of the
        // kRestored fields.
        if (snap != snapshots.constEnd()) {
            for (const char* name : kRestored)
                set(v, prac.fieldIndex(QString::fromLatin1(name)),
                    cell(oprac, *snap, oprac.fieldIndex(QString::fromLatin1(name))));
            if (quarterEnd)
                for (const char* name : kAverages)
                    set(v, prac.fieldIndex(QString::fromLatin1(name)),
                        cell(oprac, *snap, oprac.fieldIndex(QString::fromLatin1(name))));
        } else if (quarterEnd) {
            set(v, prac.fieldIndex(QString::fromLatin1(target)), Value(Decimal()));
        }
        set(v, prac.fieldIndex(PracF::cobdz), Value(Decimal(target_.toInt())));
        for (const char* zero : {"CDOVOLM", "CDOVOLP", "CNEMOC", "CODPRD", "CODPRH"})
            set(v, prac.fieldIndex(QString::fromLatin1(zero)), Value(Decimal()));
        if (!write(prac, r, v, &error_))
            return failed();
    }
    // The snapshots go only after the last employee is written, because the loop above still reads
    // its values from them.
    for (std::uint32_t r : snapshots)
        if (!remove(oprac, r, &error_))
            return failed();
    return true;
}

// Takes the target period's rows out of ROKDATA. Rows with typ 1 are copied to MESDATA, rows tied
// to a counted deduction give their change back to TRVDATA, and all rows of the period are
// removed, whatever their typ.
bool MonthReturn::storedRows()
{
    Table& rok = t("ROKDATA");
    Table& mes = t("MESDATA");
    Table& trv = t("TRVDATA");
    std::vector<std::pair<int, int>> columns;  // ROKDATA field -> MESDATA field
    for (const char* name : {"DPRAC", "DSTR", "DSLM", "DNAKL", "DATOD", "DATDO", "DHOD", "DDNU", "DOVOL_S", "DPROC",
                             "DCENA", "DCASTKA", "DATZOD", "DATZDO"}) {
        // A field that one of the two tables lacks is left out, so no negative index reaches
        // cell() or add().
        const int from = rok.fieldIndex(QString::fromLatin1(name)), to = mes.fieldIndex(QString::fromLatin1(name));
        if (from >= 0 && to >= 0)
            columns.emplace_back(from, to);
    }
    // A supplement in percent of the base wage is computed anew by every run: it comes back as
    // it was typed, without the amount the run gave it.
    QSet<int> percentOfBase;
    if (WorkArea* slmArea = act_.area(QStringLiteral("SLM"))) {
        Table& slm = slmArea->table();
        const int fLcis = slm.fieldIndex(SlmF::lcis), fLtyp = slm.fieldIndex(SlmF::ltyp),
                  fLsku = slm.fieldIndex(SlmF::lsku);
        // Without an SLM area the set stays empty and all amounts come back as they were stored.
        for (std::uint32_t r : liveRows(slm))
            if (text(slm, r, fLtyp).toUpper() == QLatin1String("P") && whole(slm, r, fLsku) <= 1)
                percentOfBase.insert(int(whole(slm, r, fLcis)));
    }
    const int mCastka = mes.fieldIndex(MesF::dcastka);
    std::vector<Deduction> deductions = readDeductions(trv);
    // Maps trv_id to a position in the vector, so the vector must not be reordered or shortened
    // while the map is in use.
    QHash<QString, std::size_t> byId;
    for (std::size_t i = 0; i < deductions.size(); ++i)
        byId.insert(deductions[i].trv_id, i);
    const int fObd = rok.fieldIndex(RokF::dobd), fTyp = rok.fieldIndex(RokF::typ), fSlm = rok.fieldIndex(RokF::dslm),
              fId = rok.fieldIndex(RokF::trv_id), fZmena = rok.fieldIndex(RokF::trv_zmena),
              fCast = rok.fieldIndex(RokF::trv_cast), fRucne = rok.fieldIndex(RokF::rucne);
    std::vector<std::uint32_t> stored;
    for (std::uint32_t r : liveRows(rok))
        if (whole(rok, r, fObd) == target_.toInt())
            stored.push_back(r);
    if (!saveRows(act_.transaction(), rok, stored, &error_))
        return failed();
    for (std::uint32_t r : stored) {
        if (whole(rok, r, fTyp) == 1) {
            FieldValues row;
            for (const auto& [from, to] : columns)
                row.emplace_back(to, cell(rok, r, from));
            const int component = int(whole(rok, r, fSlm));
            // Both conditions count: component 310 in the set comes back with dcastka 0, while 410
            // in the set keeps its stored amount. Only the copy for MESDATA is altered.
            if (component >= 300 && component <= 399 && percentOfBase.contains(component))
                for (auto& [field, value] : row)
                    if (field == mCastka)
                        value = Value(Decimal());
            if (!add(mes, row, &error_))
                return failed();
        }
        const QString id = text(rok, r, fId);
        // An empty id goes straight to the end iterator; a lookup could otherwise hit a deduction
        // whose own trv_id is empty.
        const auto found = id.isEmpty() ? byId.constEnd() : byId.constFind(id);
        if (slm::isDeduction(int(whole(rok, r, fSlm))) && found != byId.constEnd() && deductions[*found].pocitat) {
            Deduction& d = deductions[*found];
            d.touched = true;
            const Decimal change = num(rok, r, fZmena);
            // The stored change is subtracted from the value its type uses: with trv_typ 2, a
            // pohl_zbyt of 4000 and a change of -500 give 4500. Several rows of one deduction add
            // up, since d.now is kept from row to row.
            if (d.trv_typ <= 1)
                d.now.vyz_nedopl -= change;
            else
                d.now.pohl_zbyt -= change;
            // These two are replaced, not summed, so the last stored row of a deduction decides
            // them.
            d.now.rucne = flag(rok, r, fRucne);
            d.now.dcastka = num(rok, r, fCast);
        }
        if (!remove(rok, r, &error_))
            return failed();
    }
    act_.area(QStringLiteral("MESDATA"))->refresh();
    std::vector<std::uint32_t> touched;
    for (const Deduction& d : deductions)
        if (d.touched)
            touched.push_back(d.recno);
    if (!saveRows(act_.transaction(), trv, touched, &error_))
        return failed();
    // Written once per deduction, after all stored rows have been worked in. The untouched ones
    // are skipped and their TRVDATA rows stay as they are.
    for (const Deduction& d : deductions) {
        if (!d.touched)
            continue;
        FieldValues v;
        set(v, trv.fieldIndex(TrvF::vyz_nedopl), Value(d.now.vyz_nedopl));
        set(v, trv.fieldIndex(TrvF::pohl_zbyt), Value(d.now.pohl_zbyt));
        set(v, trv.fieldIndex(TrvF::rucne), Value(d.now.rucne));
        set(v, trv.fieldIndex(TrvF::dcastka), Value(d.now.dcastka));
        if (!write(trv, d.recno, v, &error_))
            return failed();
    }
    return true;
}

// Clears the child columns of the month given up, then has the child credit computed for the
// target period. It runs after employees(), so the computation meets PRAC rows that are already
// restored.
bool MonthReturn::children()
{
    Table& deti = t("DETI");
    Table& prac = t("PRAC");
    const int month = current_.month();
    if (!saveRows(act_.transaction(), deti, liveRows(deti), &error_))
        return failed();
    // Month 7 leads to the columns POR07 and ZTPP07. A month number above 12 skips the clearing,
    // but the credit below is still computed.
    if (month <= 12) {
        QSet<qint64> employees;
        const int fCcis = prac.fieldIndex(PracF::ccis);
        for (std::uint32_t r : liveRows(prac))
            employees.insert(whole(prac, r, fCcis));
        const QString mm = QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0'));
        const int fPor = deti.fieldIndex(QStringLiteral("POR") + mm), fZtpp = deti.fieldIndex(QStringLiteral("ZTPP") + mm);
        const int fDcis = deti.fieldIndex(DetiF::dcis);
        for (std::uint32_t r : liveRows(deti)) {
            // A row whose dcis belongs to no live employee keeps its columns.
            if (!employees.contains(whole(deti, r, fDcis)))
                continue;
            FieldValues v;
            set(v, fPor, Value(Decimal()));
            set(v, fZtpp, Value(false));
            if (!write(deti, r, v, &error_))
                return failed();
        }
    }
    act_.area(QStringLiteral("DETI"))->refresh();
    WorkArea* area = act_.area(QStringLiteral("PRAC"));
    area->refresh();
    // storeChildCredit() is told the period but not the employee, so the PRAC area has to stand on
    // the right row before the call.
    for (std::uint32_t r : liveRows(prac))
        if (!area->go(r) || !storeChildCredit(*app_.vq, target_.toInt()))
            return act_.fail(QStringLiteral("Výpočet daňového zvýhodnění na děti se nezdařil."));
    return true;
}

// Removes the items that belong to the period given up and reopens closed ones that reach into the
// target month or beyond it.
bool MonthReturn::sickItems()
{
    Table& nem = t("NEMDATA");
    const int fObd = nem.fieldIndex(NemF::dobd), fDatdo = nem.fieldIndex(NemF::datdo),
              fUzav = nem.fieldIndex(NemF::uzav), fId = nem.fieldIndex(NemF::id);
    const QDate first = target_.firstDay();
    // Where the close of the target period carried its open items (a December close: January).
    const Period carried = target_.next();
    // Needed when the carried period differs from current_: a row there is removed only if its id
    // also occurs in the target period, so an item with an id of its own stays. When the two
    // periods are equal, the first test below already takes every such row.
    QSet<QString> itemsOfTarget;
    for (std::uint32_t r : liveRows(nem))
        if (whole(nem, r, fObd) == target_.toInt())
            itemsOfTarget.insert(text(nem, r, fId));
    std::vector<std::uint32_t> gone, reopened;
    for (std::uint32_t r : liveRows(nem)) {
        const qint64 obd = whole(nem, r, fObd);
        const QDate datdo = cell(nem, r, fDatdo).date();
        // Removal is tested first, so no row lands in both lists. For target 202404 a closed item
        // ending 10 April is reopened, while one ending 31 March, or without an end date, stays
        // closed.
        if (obd == current_.toInt() || (obd == carried.toInt() && itemsOfTarget.contains(text(nem, r, fId))))
            gone.push_back(r);
        else if (datdo.isValid() && datdo >= first && flag(nem, r, fUzav))
            reopened.push_back(r);
    }
    std::vector<std::uint32_t> changed = gone;
    changed.insert(changed.end(), reopened.begin(), reopened.end());
    if (!saveRows(act_.transaction(), nem, changed, &error_))
        return failed();
    for (std::uint32_t r : gone)
        if (!remove(nem, r, &error_))
            return failed();
    for (std::uint32_t r : reopened)
        if (!write(nem, r, {{fUzav, Value(false)}}, &error_))
            return failed();
    return true;
}

// Writes to the row on which the DOD area stands, so the caller has to position it before run().
bool MonthReturn::settingsRow()
{
    WorkArea* dod = act_.area(QStringLiteral("DOD"));
    Table& d = dod->table();
    FieldValues v;
    set(v, d.fieldIndex(DodF::dobdz), Value(Decimal(target_.toInt())));
    set(v, d.fieldIndex(DodF::dnum), Value(Decimal(days_.dnum)));
    set(v, d.fieldIndex(DodF::dnus), Value(Decimal(days_.dnus)));
    if (exZm_)
        set(v, d.fieldIndex(DodF::ex_zm), Value(Decimal(3410)));
    if (!write(d, std::uint32_t(dod->recno()), v, &error_))
        return failed();
    dod->refresh();
    return true;
}

// The chain stops at the first step that fails, and the period in DOD is changed last, after all
// the data rows.
bool MonthReturn::run()
{
    return ledger() && employees() && storedRows() && children() && sickItems() && settingsRow();
}

}  // namespace

// Only DOD is open during the checks and the two questions; the other tables are opened once both
// are answered with yes. The returns before act.begin() leave the company's data unchanged.
bool pvratm(AppState& app, Period shown, const RepairShell& shell, const CloseHooks& hooks)
{
    PeriodAction act(app, shell, QStringLiteral("Návrat o měsíc zpět"));
    if (!act.start() || !act.open({QStringLiteral("DOD")}))
        return false;
    WorkArea* dod = act.area(QStringLiteral("DOD"));
    dod->goTop();
    const CompanySettings cs = CompanySettings::read(*dod);
    // another workstation may have moved the period shown meanwhile
    if (!act.stillInPeriod(shown))
        return false;
    const Period current(cs.dobdz);
    const Period target = current.previous();
    const QString checks = QStringLiteral(" ! Návrat o měsíc zpět !");
    // With 201907 open the target would be 201906 and the return is refused; from 201908 to 201907
    // it is allowed.
    if (target <= Period(201906)) {
        app.vq->warning(QStringLiteral("Nelze změnit období před 201907 - jiný výpočet sociálního pojištění !"),
                        checks);
        return false;
    }
    const bool exZm = target <= Period(202003);
    if (exZm)
        app.vq->warning(QStringLiteral("Životní minimum do března 2020 je 3410Kč !"), checks);
    if (current.month() == 1) {
        app.vq->warning(QStringLiteral("Aktuální měsíc je leden - není se kam vrátit !"), checks);
        return false;
    }
    app.vq->info(QStringLiteral("P O Z O R - přečtěte si tento text pozorně !\n\n"
                                "Vrácením o měsíc zpět budou přemazána data zadaná v aktuálním měsíci !\n"
                                "Pokud se vracíte o více měsíců,\n"
                                "budou postupně přemazána data jednotlivých měsíců\n"
                                "a budete je muset zadat znovu.\n\n"
                                "Pokud je pro Vás toto sdělení nesrozumitelné, kontaktujte podporu."));
    const QString caption = QStringLiteral(" P O Z O R  Návrat do období ") + QString::number(target.toInt());
    if (!app.vq->ask(QStringLiteral("Před návratem o měsíc zpět si VYTVOŘTE ZÁLOHY!\n\n"
                                    "Přejete si pokračovat v návratu (máte vytvořené zálohy)?"),
                     caption)
        || !app.vq->ask(QStringLiteral("Měsíční data budou nahrazena daty před uzavřením období ")
                            + QString::number(target.toInt())
                            + QStringLiteral("\nÚdaje o pracovnících, trvalé srážky, a stálé složky zůstanou nezměněny!\n\n"
                                             "Přejete si pokračovat v návratu?"),
                        caption))
        return false;
    if (!act.open({QStringLiteral("PRAC"), QStringLiteral("OPRAC"), QStringLiteral("DETI"), QStringLiteral("MESDATA"),
                   QStringLiteral("NEMDATA"), QStringLiteral("UCTO"), QStringLiteral("ROKDATA"),
                   QStringLiteral("TRVDATA")})
        || !act.openShared(QStringLiteral("SLM")))
        return false;
    // The close is undone from the rows stored in ROKDATA. Without any for the target period,
    // MESDATA would be emptied with nothing to refill it.
    if (!hasPeriodRows(act.area(QStringLiteral("ROKDATA"))->table(), target)) {
        app.vq->warning(QStringLiteral("V ročních datech nejsou uložena data období ") + target.format()
                            + QStringLiteral(" - návrat o měsíc zpět nelze provést !"),
                        checks);
        return false;
    }
    // Built for the period returned to, not the open one, because the proposed day counts are
    // those of the target month.
    const Holidays holidays = Holidays::fromSettings(target.toInt(), cs.dsvat);
    DayCounts days = fmuzavmDefaults(target, &holidays);
    if (hooks.fmuzavm)
        days = hooks.fmuzavm({target, days, false});
    dod->goTop();
    // Time passes while the questions and the dialog are open, so the period is checked once more
    // after the transaction has begun, against the one the answers were about.
    if (!act.begin() || !act.stillInPeriod(current))
        return false;
    // settingsRow() writes to the current DOD row, which has to be the first one again.
    dod->goTop();
    MonthReturn back(app, act, current, days, exZm);
    if (!back.run() || !act.commit())
        return false;
    // Done after the commit, so that a failed return leaves the program's own period values as
    // they were.
    refreshPeriodGlobals(app, *dod);
    app.vq->warning(QStringLiteral("Návrat byl proveden - nové období ") + target.format() + QStringLiteral(" !!!"),
                    QStringLiteral("Informace"));
    return true;
}

}  // namespace dufo
