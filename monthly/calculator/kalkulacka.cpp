// The wage calculator's logic.
#include "monthly/calculator/kalkulacka.h"

#include "payroll/tables/one_employee.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/ui/dialogs.h"
#include "platform/value/dates.h"
#include "records/prac.h"
#include "routines/calendar.h"
#include "forms/pickers/new_number.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

namespace dufo::monthly {

using PracF = rec::PRAC::F;

namespace {

const QString kPrac = QStringLiteral("PRAC");
const QString kPracV = QStringLiteral("PRAC_V");

// A search stops after this many computations.
constexpr int kSearchLimit = 1000;

}  // namespace

// Built at the first call and shared by all callers, as the reference points to the one static
// list.
const QList<ListItem>& appom()
{
    static const QList<ListItem> items = {
        {0, QStringLiteral("Hlavní pracovní poměr")},
        {1, QStringLiteral("Další pracovní poměr")},
        {2, QStringLiteral("Dohoda o pracovní činnosti")},
        {3, QStringLiteral("Dohoda o provedení práce")},
        {4, QStringLiteral("Krátokodobé zaměstnání (MR)")},
        {5, QStringLiteral("Neuvolněná funkce")},
        {6, QStringLiteral("Student na praxi")},
        {7, QStringLiteral("Smluvní, zahraniční")},
        {8, QStringLiteral("Jednatel, družstevník")},
        {9, QStringLiteral("Evidovaný")},
    };
    return items;
}

const QList<ListItem>& azdan()
{
    static const QList<ListItem> items = {
        {0, QStringLiteral("Podepsal prohlášení")},
        {1, QStringLiteral("Nepodepsal prohlášení")},
    };
    return items;
}

QString monthCaption(int obdobi)
{
    const QDate first = datum1(obdobi);
    // Going one month on and one day back finds the month's length, leap years included: February
    // 2024 gives 29. An invalid period gives 0 days and month 0 instead of failing.
    const QDate last = first.isValid() ? first.addMonths(1).addDays(-1) : QDate();
    const int days = last.isValid() ? last.day() : 0;
    return pmonth(first.isValid() ? first.month() : 0) + QStringLiteral(" - ")
           + QStringLiteral("%1").arg(days, 2) + QStringLiteral(" dnů");
}

bool Kalkulacka::usefiles(AppState& app)
{
    // Stops at the first table that does not open; the order and buffering below need their work
    // areas, so they are set only after all have opened.
    for (const char* table : {"DOD", "MESDATA", "STR", "SLM", "TRVDATA", "NEMDATA", "PRAC"}) {
        const QString name = QString::fromLatin1(table);
        if (!openTable(app, name))
            return false;
    }
    DataSession& s = app.vq->session();
    s.area(QStringLiteral("SLM"))->setOrder(QStringLiteral("LCIS"));
    // The month fields that the computation of one employee writes stay in the buffer.
    return s.area(kPrac)->setBuffering(Buffering::OptimisticTable);
}

Kalkulacka::Kalkulacka(AppState& app, DataSession& session)
    : app_(app), session_(session), prac_(std::make_unique<PracTables>(app, session))
{
}

Kalkulacka::~Kalkulacka() = default;

bool Kalkulacka::isEmployee(qint64 number)
{
    WorkArea* p = session_.area(kPrac);
    return p && pickers::radekCisla(p->table(), number).has_value();
}

// Anything that is not a number, is 0 or is not found among the employees comes back as 0, which
// iprac takes as "load nothing".
qint64 Kalkulacka::employeeOf(const Value& param)
{
    if (!param.isNumeric())
        return 0;
    const qint64 n = param.number().toInt64();
    return n != 0 && isEmployee(n) ? n : 0;
}

Kalkulacka::Loaded Kalkulacka::iprac(const Value& param)
{
    const qint64 n = employeeOf(param);
    if (n == 0)
        return {};
    cis = n;
    // Makes the stored number differ from the new one, so valprac reloads even when the same
    // employee is asked for again.
    cisp = 0;
    return valprac();
}

// Loads the figures for `cis` and computes them once per change of number: `cisp` remembers the
// last number handled, and an unchanged one returns with `ran` false. Number 0 means a calculation
// without an employee, any other number fills PRAC_V from that employee. Both ways end by storing
// S400 and S600 for later comparison.
Kalkulacka::Loaded Kalkulacka::valprac()
{
    Loaded out;
    if (cis == cisp)
        return out;
    cisp = cis;
    out.ran = true;
    PracTables& p = *prac_;
    WorkArea* prac_v = session_.area(kPracV);
    if (cis == 0) {
        // The figures are cleared only when PRAC_V is missing or has no current row; otherwise
        // those already loaded stay and are computed again.
        if (!prac_v || prac_v->eof()) {
            if (prac_v)
                prac_v->appendBlank();
            p.nuluj();
            p.vyp_d = true;
            p.m_rozsah = false;
            jmeno.clear();
            out.blank = true;
        }
    } else {
        p.vytvor_prac_v();
        napln_prac_v(app_, session_, cis, 0, true);
        p.nacti(0, kPracV);
        if (WorkArea* e = session_.area(kPrac); e && pickers::radekCisla(e->table(), cis)) {
            e->go(*pickers::radekCisla(e->table(), cis));
            jmeno = rec::get(*e, PracF::cpri).trimmed() + QLatin1Char(' ')
                    + rec::get(*e, PracF::cjme).trimmed();
        }
    }
    out.cpom = p.cpom.toInt();
    out.czdan = p.czdan.toInt();

    if (cis == 0) {
        p.vypocet();
    } else {
        // The employee's row has to be the current one here, because revert() below undoes what
        // was written to it. That works through the table buffering set in usefiles.
        napln_vp(p);
        // what it wrote into the employee's row is not kept
        if (WorkArea* e = session_.area(kPrac))
            e->revert();
    }
    s400p = p.S400;
    s600p = p.S600;
    return out;
}

bool Kalkulacka::kindEnabled() const
{
    return prac_->S492.isZero() && prac_->vyp_d;
}

bool Kalkulacka::creditsEnabled() const
{
    return prac_->czdan.isZero();
}

bool Kalkulacka::mrAllowed(int shownKind)
{
    return shownKind == 1 || shownKind == 2;
}

// One computation from the current S400. The inputs in `vstup` are refilled each time, so the
// backward search only has to change S400 before calling this.
void Kalkulacka::spocti()
{
    PracTables& p = *prac_;
    p.vstup.S495 = p.S400;
    p.vstup.S496 = p.S400;
    p.vstup.czdan = p.czdan;
    p.vypocet();
}

// Runs forward from S400 to S600, or backward when `vyp_hrubou` is set. The `m_rozsah` flag is
// dropped first for kinds that do not allow it, so both directions compute without it.
Kalkulacka::Outcome Kalkulacka::vypocet(int shownKind)
{
    PracTables& p = *prac_;
    if (!mrAllowed(shownKind))
        p.m_rozsah = false;
    if (vyp_hrubou)
        return zpetny();
    spocti();
    s600p = p.S600;
    s400p = p.S400;
    return Outcome::Forward;
}

// Looks for the S400 whose computed S600 comes within 1 of the wanted one. The step stays the same
// while the search keeps its direction and is halved at each turn: from 10000, too low gives
// 15000; if that is too high, the step becomes 2500 and the next try is 12500. This relies on S600
// rising with S400.
Kalkulacka::Outcome Kalkulacka::zpetny()
{
    PracTables& p = *prac_;
    // Must be saved before the loop, as each computation overwrites S600.
    const Decimal target = p.S600;
    Decimal step = 5000;
    bool up = true;
    Decimal candidate = 10000;
    searchCount = 0;
    Outcome out = Outcome::Found;
    app_.vq->wait(QStringLiteral("Zpětný výpočet hrubé mzdy ..."));
    for (;;) {
        // Only the tried value is rounded to a whole number; the candidate keeps its fraction, so
        // small steps still add up.
        p.S400 = candidate.round(0);
        spocti();
        // Tested before the match, so the search ends on the 1001st computation even if that one
        // would fit. The last values tried stay in place.
        if (++searchCount > kSearchLimit) {
            app_.vq->zprava({QStringLiteral("1000 výpočtů nevedlo k uspokojivému výsledku !"),
                             QStringLiteral("Ukončení výpočtu"), ui::Icon::Exclamation, ui::Buttons::Ok,
                             ui::Answer::Ok});
            out = Outcome::Limit;
            break;
        }
        if ((p.S600 - target).abs() < 1)
            break;
        if (p.S600 < target) {
            if (!up) {
                step = step.divide(2, Decimal::kMaxScale);
                up = true;
            }
            candidate += step;
        } else {
            if (up) {
                step = step.divide(2, Decimal::kMaxScale);
                up = false;
            }
            candidate -= step;
        }
    }
    s600p = p.S600;
    s400p = p.S400;
    app_.vq->wait(QString());
    return out;
}

// The breakdown is added only when the total is not zero, and lists just the nonzero parts, each
// rounded to whole units.
KalkulTexty Kalkulacka::texty() const
{
    const PracTables& p = *prac_;
    KalkulTexty t;
    t.s492Tip = QStringLiteral("Základ pro danové přiznání z dalších pracovních poměrů");
    t.s490Tip = QStringLiteral("Základ pro danové přiznání");
    t.nedoplcTip = QStringLiteral("Srážky po zdanění");
    if (!p.nedoplc.isZero()) {
        t.nedoplcTip += QStringLiteral(" -");
        const std::pair<const char*, const Decimal*> parts[] = {
            {"složky mzdy: ", &p.nedopl}, {"trv. záloha: ", &p.czal}, {"ZP nepl.dov: ", &p.S781},
            {"ZP absence : ", &p.S788},   {"ZP do min.m: ", &p.S782}};
        for (const auto& [label, amount] : parts)
            if (!amount->isZero())
                t.nedoplcTip += QStringLiteral("   ") + QString::fromUtf8(label) + amount->round(0).toString(0);
    }
    if (!p.vyp_d)
        t.info = QStringLiteral("Daň v hlavním PP č.p.: ") + p.ccish.toString(0);
    return t;
}

}  // namespace dufo::monthly
