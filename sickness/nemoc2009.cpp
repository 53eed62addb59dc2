// The record object of one sick-pay item of the rules from 2009.
#include "sickness/nemoc2009.h"

#include "sickness/compensation.h"
#include "sickness/session_tables.h"

#include "payroll/compute/rates.h"
#include "payroll/tables/table_rows.h"
#include "records/plan_hod.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/value/dates.h"
#include "platform/value/runtime.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <QSet>
#include <array>
#include <type_traits>

namespace dufo::sickness {

using namespace Qt::StringLiterals;

namespace {

using F = rec::NEMDATA::F;

// Slot count of the longest plan; a plan of 15 days uses the first 15 slots and leaves the rest
// alone.
constexpr int kPlanSlots = 22;
// Member pointers in day order, so that plan day n is reached as kHod[n - 1]. The order here is
// the mapping itself: swapping two entries would silently store hours under the wrong day. kPlac
// must keep the same order.
constexpr std::array<Decimal rec::NEMDATA::*, kPlanSlots> kHod = {&rec::NEMDATA::hod01, &rec::NEMDATA::hod02, &rec::NEMDATA::hod03, &rec::NEMDATA::hod04, &rec::NEMDATA::hod05, &rec::NEMDATA::hod06, &rec::NEMDATA::hod07, &rec::NEMDATA::hod08, &rec::NEMDATA::hod09, &rec::NEMDATA::hod10, &rec::NEMDATA::hod11, &rec::NEMDATA::hod12, &rec::NEMDATA::hod13, &rec::NEMDATA::hod14, &rec::NEMDATA::hod15, &rec::NEMDATA::hod16, &rec::NEMDATA::hod17, &rec::NEMDATA::hod18, &rec::NEMDATA::hod19, &rec::NEMDATA::hod20, &rec::NEMDATA::hod21, &rec::NEMDATA::hod22};
constexpr std::array<Decimal rec::NEMDATA::*, kPlanSlots> kPlac = {&rec::NEMDATA::plac01, &rec::NEMDATA::plac02, &rec::NEMDATA::plac03, &rec::NEMDATA::plac04, &rec::NEMDATA::plac05, &rec::NEMDATA::plac06, &rec::NEMDATA::plac07, &rec::NEMDATA::plac08, &rec::NEMDATA::plac09, &rec::NEMDATA::plac10, &rec::NEMDATA::plac11, &rec::NEMDATA::plac12, &rec::NEMDATA::plac13, &rec::NEMDATA::plac14, &rec::NEMDATA::plac15, &rec::NEMDATA::plac16, &rec::NEMDATA::plac17, &rec::NEMDATA::plac18, &rec::NEMDATA::plac19, &rec::NEMDATA::plac20, &rec::NEMDATA::plac21, &rec::NEMDATA::plac22};

// The columns a row of a period other than the open one keeps as its period computed and paid
// them: its identity, dates, days, averages, amounts, pay range, day plan and isolation allowance.
const QSet<QString>& keptColumns()
{
    // Built once, on the first call, and shared afterwards; uloz looks up every NEMDATA column in
    // it by name.
    static const QSet<QString> kept = [] {
        QSet<QString> s = {
            u"DOBD"_s, u"DPRAC"_s, u"DSLM"_s, u"DATOD"_s, u"DATDO"_s, u"DDNU"_s, u"DDNU_PLAC"_s,
            u"DPRUMP"_s, u"DPRUM"_s, u"DPRUM_RED"_s, u"DVZ90"_s, u"DVZ100"_s, u"DDNU0"_s,
            u"DCASTKA"_s, u"DZAPLAT"_s, u"DATZAPL"_s, u"DATZOD"_s, u"DATZDO"_s, u"PRUMCAS"_s,
            u"PRUMDNY"_s, u"DEN01"_s, u"HOD_CELKEM"_s, u"DCASTKAV"_s, u"RUCNE"_s, u"IZ_OD"_s,
            u"IZ_DO"_s, u"IZOLACKA"_s, u"RUCNE_IZ"_s, u"DCASTKA_IZ"_s, u"DCAST_NAH"_s,
            u"DCASTIZ_90"_s, u"DNU_IZ_P"_s, u"DNU_IZ_Z"_s, u"HOD_IZ_P"_s, u"IZ_DEN"_s,
        };
        // Two digits padded with zero, so n = 1 gives HOD01 and PLAC01. The names must match the
        // column names exactly, otherwise uloz would overwrite that day of a closed period.
        for (int n = 1; n <= kPlanSlots; ++n) {
            s << QStringLiteral("HOD%1").arg(n, 2, 10, QLatin1Char('0'));
            s << QStringLiteral("PLAC%1").arg(n, 2, 10, QLatin1Char('0'));
        }
        return s;
    }();
    return kept;
}

// An amount right-aligned in seven characters with two decimals and a decimal comma.
QString money7(const Decimal& v)
{
    // 95.5 becomes "  95,50"; a longer amount such as 12345,67 is not cut and simply takes eight
    // characters.
    return v.format(2, false).rightJustified(7);
}

// Quarter 1 to 4 of a period: May gives (5 - 1) / 3 + 1 = 2. A month above 12 counts as December
// and one below 1 falls into the first quarter, so the result always selects one of the four
// averages.
int quarterOf(int period)
{
    const int m = std::min(period::month(period), 12);
    return m < 1 ? 1 : (m - 1) / 3 + 1;
}

// Returns a reference into the caller's copy of the employee's row; assigning to it changes that
// copy, not the PRAC table. Must pair the same quarter with the same column as quarterField, which
// names the column for writing.
Decimal& quarterAverage(rec::PRAC& p, int q)
{
    switch (q) {
    case 1: return p.cpruh1;
    case 2: return p.cpruh2;
    case 3: return p.cpruh3;
    default: return p.cpruh4;
    }
}

const rec::Field<rec::PRAC, Decimal>& quarterField(int q)
{
    using P = rec::PRAC::F;
    switch (q) {
    case 1: return P::cpruh1;
    case 2: return P::cpruh2;
    case 3: return P::cpruh3;
    default: return P::cpruh4;
    }
}

}  // namespace

QString neznamyPracovnik() { return QStringLiteral("Neznámý pracovník."); }

nemoc2009::nemoc2009(AppState& app, DataSession& session) : app_(app), session_(session)
{
    // Fields are told apart by their value type at compile time, so a date column added to NEMDATA
    // gets the working date without a change here.
    rec::NEMDATA::forEachField([&](const auto& f) {
        using T = typename std::decay_t<decltype(f)>::value_type;
        if constexpr (std::is_same_v<T, QDate>)
            f.of(*this) = app.uz_datum;
    });
}

std::unique_ptr<nemoc2009> nemoc2009::create(AppState& app, DataSession& session)
{
    if (!openArea(session, "NEMDATA")) {
        app.vq->stop(QStringLiteral("Třída NEMOC2009.NASTAV_PROP(): není otevřena tabulka NEMDATA.DBF."));
        return nullptr;
    }
    // The constructor is private, which std::make_unique cannot reach, hence the plain new.
    return std::unique_ptr<nemoc2009>(new nemoc2009(app, session));
}

WorkArea* nemoc2009::area(const char* alias) const { return openArea(session_, alias); }

int nemoc2009::openPeriod() const { return settingsOf(session_).dobdz; }

// Chosen by the first day of the note, not by the item's period, so the rows of a long note in
// several periods share one plan length. Changing DATOD can change the length.
int nemoc2009::planLength() const { return rates::sickPay(period::fromDate(datod)).planDays; }

// A day outside 1 to 22 reads as 0 hours, so callers may loop past the plan without checking; the
// setters ignore such a day in the same way.
Decimal nemoc2009::hod(int n) const { return n >= 1 && n <= kPlanSlots ? this->*kHod[n - 1] : Decimal(); }
int nemoc2009::plac(int n) const { return n >= 1 && n <= kPlanSlots ? (this->*kPlac[n - 1]).toInt() : 0; }

void nemoc2009::setHod(int n, const Decimal& hours)
{
    if (n >= 1 && n <= kPlanSlots)
        this->*kHod[n - 1] = hours;
}

void nemoc2009::setPlac(int n, int state)
{
    if (n >= 1 && n <= kPlanSlots)
        this->*kPlac[n - 1] = Decimal(state);
}

// The qualified call is needed: this method hides the one of the base class, and an unqualified
// call would call itself without end.
void nemoc2009::nuluj() { rec::Record<rec::NEMDATA>::nuluj(); }

void nemoc2009::nova()
{
    // Clearing must come first, since it also empties the dates and DOBD set below. The emptied ID
    // together with recno_ 0 is what makes uloz append a row.
    nuluj();
    recno_ = 0;
    dobd = openPeriod();
    datod = datdo = period::firstDay(dobd.toInt());
    dslm = kNemoc;
}

bool nemoc2009::nacti()
{
    WorkArea* nem = area("NEMDATA");
    const bool ok = nem && Record::nacti(*nem);
    recno_ = ok && nem->recno() > 0 ? std::uint32_t(nem->recno()) : 0;
    datod_puvodni = datod;
    datdo_puvodni = datdo;
    // Loading an item lets the missing-average warning appear again, even for the same employee
    // and quarter.
    warnedQuarter_ = 0;
    // Rows left from the previous item must not reach this one through uloz. The plan has to be
    // filled again before an open-period item is saved, because uloz zeroes the plan's slots and
    // takes back only what PLAN_HOD holds.
    if (WorkArea* plan = area("PLAN_HOD"))
        (void)plan->table().zap();
    return ok;
}

bool nemoc2009::pracovnik()
{
    // When the employee is not found, each property is cleared, so the data of the one shown
    // before cannot stay beside the new number.
    const std::optional<rec::PRAC> p = employeeOf(session_, dprac.toInt64());
    jmeno = p ? p->cjme.trimmed() : QString();
    prijmeni = p ? p->cpri.trimmed() : QString();
    titul = p ? p->ctitl.trimmed() : QString();
    rod_cislo = p ? p->crodc.trimmed() : QString();
    rod_zp = p ? p->crodc_zp : QString();
    dat_nar = p ? p->cnar : QDate();
    email = p ? p->email : QString();
    telefon = p ? p->ctel.trimmed() : QString();
    return p.has_value();
}

bool nemoc2009::uloz()
{
    // Checked before any table is written, so a refused save leaves both the row and the plan
    // slots as they were.
    if (dprac.isZero() || !employeeOf(session_, dprac.toInt64())) {
        app_.vq->stop(neznamyPracovnik());
        return false;
    }
    WorkArea* nem = area("NEMDATA");
    if (!nem)
        return false;

    // The day plan into its slots.
    if (WorkArea* plan = area("PLAN_HOD")) {
        const int n = planLength();
        // Slots are zeroed first because PLAN_HOD may lack some days; a day without a row then
        // ends as 0 hours, not paid. Slots beyond the plan length keep their values.
        for (int i = 1; i <= n; ++i) {
            setHod(i, 0);
            setPlac(i, 0);
        }
        den01 = datod;
        for (bool more = plan->goTop(); more && !plan->eof(); more = plan->skip(1)) {
            rec::PLAN_HOD day;
            rec::read(day, *plan);
            // Day number counted from DEN01, which is day 1: with DEN01 on 10 March, 12 March is 2
            // + 1 = 3. An invalid date gives 0, and days before DEN01 or past the plan length are
            // skipped.
            const qint64 k = den01.isValid() && day.datum.isValid() ? den01.daysTo(day.datum) + 1 : 0;
            if (k < 1 || k > n)
                continue;
            setHod(int(k), day.hodiny);
            // A day already paid stays 2 even when it is also marked for payment, so it is not
            // paid a second time.
            setPlac(int(k), day.placeno ? 2 : day.proplatit ? 1 : 0);
        }
    }

    // The item's row: found again by its number (or, moved, by its identifier and period), or
    // appended for a new item.
    const auto holdsThisItem = [&] {
        // The identifier alone is not enough, since one sick note has a row of the same ID in each
        // of its periods.
        return !nem->eof() && rec::get(*nem, F::id) == id && rec::get(*nem, F::dobd) == dobd;
    };
    bool found = false;
    // No identifier means a new item, or a loaded row that never had one; the latter is stamped in
    // place instead of being appended twice.
    if (id.isEmpty()) {
        id = rt::uniqueName();
        if (recno_ > 0 && nem->go(recno_) && !nem->eof())
            found = nem->replace(F::id, Value(id));
        else
            found = nem->append({{nem->fieldIndex(F::id), Value(id)}});
    } else {
        // The remembered row number is tried first but trusted only if the row still holds this ID
        // and period. Otherwise the rows sharing the ID are walked until the period matches or the
        // ID changes.
        found = recno_ > 0 && nem->go(recno_) && holdsThisItem();
        if (!found && seekInTag(*nem, QStringLiteral("ID"), Value(id)))
            for (; !nem->eof() && rec::get(*nem, F::id) == id; nem->skip(1))
                if ((found = holdsThisItem()))
                    break;
    }
    if (!found) {
        app_.vq->stop(QStringLiteral("Chyba při uložení neschopnosti do souboru."));
        return false;
    }

    // Looked up at each save, so DSLN follows the component's present name, cut to 20 characters.
    const std::optional<QString> name = componentName(session_, dslm.toInt());
    dsln = name ? name->left(20) : QStringLiteral("???");

    // The kept columns are read back from the row into the object before the whole record is
    // written. The row thus keeps its paid figures, and the object drops any edits made to them,
    // including the plan slots filled above.
    if (!isOpenPeriod()) {
        rec::NEMDATA stored;
        rec::read(stored, *nem);
        const QSet<QString>& kept = keptColumns();
        rec::NEMDATA::forEachField([&](const auto& f) {
            if (kept.contains(QString::fromLatin1(f.name)))
                f.of(*this) = f.of(stored);
        });
    }
    if (!rec::replace(*nem, static_cast<const rec::NEMDATA&>(*this)) || !writeNow(*nem)) {
        app_.vq->stop(QStringLiteral("Chyba při uložení neschopnosti do souboru."));
        return false;
    }
    recno_ = nem->recno() > 0 ? std::uint32_t(nem->recno()) : recno_;
    return true;
}

Decimal nemoc2009::prepocet()
{
    const CompanySettings cs = settingsOf(session_);
    const int obd = dobd.toInt();
    // Leaves before anything is assigned, so the days, averages and amounts of a closed period
    // stay as stored.
    if (obd != cs.dobdz)
        return dprum_red;

    // Days of the item within its period; DATDO stays the sick note's own.
    const QDate first = period::firstDay(obd), last = period::lastDay(obd);
    // In April, a note from 28 March to 5 April runs from 1 to 5 April, 4 + 1 = 5 days. A note
    // ending before the period or starting after it counts 0.
    const QDate end = datdo.isValid() && datdo < last ? datdo : last;
    if (!first.isValid() || (datdo.isValid() && datdo < first) || (datod.isValid() && datod > last))
        ddnu = 0;
    else
        ddnu = Decimal(qint64((datod.isValid() && datod > first ? datod : first).daysTo(end)) + 1);

    // The hourly average of the quarter, checked against the guaranteed wage.
    if (std::optional<rec::PRAC> p = employeeOf(session_, dprac.toInt64())) {
        const int q = quarterOf(obd);
        if (cs.a_zarucena) {
            dprum = 0;
            Decimal g;
            const int kind = p->cpom.toInt(), group = p->zarm_sk.toInt();
            // Wage groups 1 to 8 index the table from 0. For other employees g stays 0, so an
            // ordinary average does not raise the question.
            if ((kind == rates::cpom::kMain || kind == rates::cpom::kFurther) && group >= 1 && group <= 8)
                g = guaranteedHourly(cs.dmzarh[std::size_t(group - 1)], p->chodt);
            dprum = quarterAverage(*p, q);
            if (dprum < g) {
                const QString text = QStringLiteral("Hodinový průměr") + money7(dprum)
                                     + QStringLiteral("kč/hod je menší než zaručená \nhodinová mzda ") + money7(g)
                                     + QStringLiteral("kč/hod\n\nOpravit pruměr na zaručený ?");
                if (app_.vq->question(text)) {
                    WorkArea* prac = area("PRAC");
                    // Writes to the row PRAC stands on, so it relies on employeeOf having left the
                    // table on this employee.
                    if (prac && prac->replace(quarterField(q), Value(g)) && writeNow(*prac)) {
                        // The copy is corrected too, because DPRUM is read from it again below.
                        quarterAverage(*p, q) = g;
                        app_.vq->warning(QStringLiteral("Průmer byl opraven na zaručený, je potřeba provest "
                                                        "opravu položek s náhradami!"),
                                         QStringLiteral("Informace"));
                    }
                }
            }
        }
        dprum = quarterAverage(*p, q);
        // Employee 123 in quarter 2 gives 1232; changing either one allows a new warning.
        const qint64 warned = dprac.toInt64() * 10 + q;
        if (dprum.isZero() && dslm.toInt() == kNemoc && warnedQuarter_ != warned) {
            warnedQuarter_ = warned;
            app_.vq->warning(QStringLiteral("Pracovník nemá zadaný hodinový průměr pro %1. čtvrtletí,\n"
                                            "náhrada mzdy za neschopnost bude nulová.")
                                 .arg(q));
        }
    }

    const Decimal r = reducedAverage(dprum, hourlyLimits(cs.redhr1, cs.redhr2, cs.redhr3));
    dprum_red = r;
    // DCASTKAV is computed even for a manual item, so the entered DCASTKA can be compared with it.
    dcastkav = compensation(r, hod_celkem);
    if (!rucne)
        dcastka = dcastkav;
    return r;
}

Value nemoc2009::property(QStringView name) const
{
    return propertyOf(static_cast<const rec::NEMDATA&>(*this), name,
                      {{u"DATOD_PUVODNI", Value(datod_puvodni)}, {u"DATDO_PUVODNI", Value(datdo_puvodni)},
                       {u"JMENO", Value(jmeno)}, {u"PRIJMENI", Value(prijmeni)}, {u"TITUL", Value(titul)},
                       {u"ROD_CISLO", Value(rod_cislo)}, {u"ROD_ZP", Value(rod_zp)}, {u"DAT_NAR", Value(dat_nar)},
                       {u"TELEFON", Value(telefon)}, {u"EMAIL", Value(email)}});
}

}  // namespace dufo::sickness
