// Contributions and taxes per employee: for the year of the page "Rok" (with the employee and
// centre filters of the December snapshot) and for the closed interval (every employee), in
// total or by period.
#include "outputs/statistics/periods/periods.h"
#include "outputs/statistics/periods/periods_common.h"

#include "platform/expr/context.h"
#include "platform/table/engine/session.h"
#include "vq_class/app_state.h"

#include <array>
#include <map>

namespace dufo::outputs {

using namespace periods;

namespace {

// The position of a name here is its index in the arrays of Sumy: sloupec returns that index and
// pom writes the values in the same order. A new column therefore needs its name here, a higher
// kSloupcu and its own case in sloupec.
constexpr int kSloupcu = 10;
constexpr const char* kSloupce[kSloupcu] = {"ZAKL", "SPN", "ZPN", "SPM", "ZPM", "DP_ZAL", "DP_SR", "CISTA", "DP_SLEVA", "DP_BONUS"};

// The column of a component, -1 for none.
int sloupec(int component)
{
    // Components 590 and 592 share index 5, so their amounts add up in DP_ZAL.
    switch (component) {
    case 400: return 0;
    case 500: return 1;
    case 510: return 2;
    case 550: return 3;
    case 560: return 4;
    case 590:
    case 592: return 5;
    case 591: return 6;
    case 600: return 7;
    case 586: return 8;
    case 596: return 9;
    default: return -1;
    }
}

using Sumy = std::map<std::pair<qint64, int>, std::array<Decimal, kSloupcu>>;  // (employee, period or 0)

// POM from the sums, each line named from PRAC0 (a blank for an employee it lacks), related to
// PRAC0 by employee; ordered by name when the company sorts by name.
bool pom(statis& st, const Sumy& sums, bool byPeriod)
{
    // Rows are filled by field position, so the order of the fields here and of the push_back
    // calls below must agree: number, name, the period if wanted, then the ten sums.
    QList<FieldDef> fields{{QStringLiteral("PRAC"), 'N', 10, 0}, {QStringLiteral("JMENO"), 'C', 30, 0}};
    if (byPeriod)
        fields << FieldDef{QStringLiteral("OBD"), 'N', 6, 0};
    for (const char* c : kSloupce)
        fields << FieldDef{QString::fromLatin1(c), 'N', 12, 2};
    WorkArea* out = vytvor(st, QStringLiteral("POM"), fields);
    if (!out)
        return false;
    // The caller must have made PRAC0 with snimekObdobi first, as the names are taken from it.
    const QHash<qint64, Snimek> prac0 = snimky(st.session, QStringLiteral("PRAC0"));
    // The map hands out its keys in ascending order, so rows are appended by employee number and
    // then by period.
    for (const auto& [key, s] : sums) {
        const auto p = prac0.constFind(key.first);
        FieldValues row{{0, Value(Decimal(key.first))}, {1, Value(p == prac0.constEnd() ? QStringLiteral(" ") : p->jmeno())}};
        int i = 2;
        if (byPeriod)
            row.push_back({i++, Value(Decimal(key.second))});
        for (const Decimal& v : s)
            row.push_back({i++, Value(v)});
        out->append(row);
    }
    // STR pads a number on the left to a fixed width, so text order equals number order: 9 sorts
    // before 10.
    if (st.tridit())
        serad(*out, QStringLiteral("JMENO"),
              byPeriod ? QStringLiteral("JMENO+STR(PRAC,10)+STR(OBD,6)") : QStringLiteral("JMENO"));
    // The relation looks employees up through the order CCIS of PRAC0, so that order must be set
    // first. If the area or the order is not to be had, POM stays unrelated and is still returned
    // as usable.
    if (WorkArea* p0 = st.session.area(QStringLiteral("PRAC0")); p0 && p0->setOrder(QStringLiteral("CCIS")))
        out->setRelation(QStringLiteral("PRAC"), *p0);
    out->goTop();
    return true;
}

void pricti(Sumy& sums, const Ulozeny& w, bool byPeriod)
{
    // The entry is made before the component is looked at, so an employee whose rows match no
    // column still gets a line. A row of employee 12 for 202403 goes to key (12, 202403) by period
    // and to (12, 0) in total.
    std::array<Decimal, kSloupcu>& s = sums[{w.dprac, byPeriod ? w.dobd : 0}];
    if (const int c = sloupec(w.dslm); c >= 0)
        s[size_t(c)] += w.dcastka;
}

bool odvody_roku(statis& st, bool byPeriod)
{
    statis::InSession in(st);
    st.cekej();
    if (!snimekObdobi(st, st.rok * 100 + 12))
        return false;
    const QHash<qint64, Snimek> prac0 = snimky(st.session, QStringLiteral("PRAC0"));
    Sumy sums;
    // For 2024 the bounds passed are 202401 and 202413.
    ulozene(st.session, st.rok * 100 + 1, st.rok * 100 + 13, [&](const Ulozeny& w) {
        // An employee missing from the December snapshot is dropped with the amounts of the whole
        // year.
        const auto p = prac0.constFind(w.dprac);
        if (p != prac0.constEnd() && st.vybran(w.dprac, p->cstr, p->cnakl))
            pricti(sums, w, byPeriod);
    });
    if (!pom(st, sums, byPeriod)) {
        st.hotovo();
        return false;
    }
    auto vars = st.variables();
    vars->set(QStringLiteral("tx_obdobi"), Value(QStringLiteral(" rok %1").arg(st.rok, 4, 10, QLatin1Char('0'))));
    vars->set(QStringLiteral("qrok"), Value(Decimal(st.rok)));
    // POM may be related to PRAC0, so the snapshot is closed after the output, and the result is
    // kept in done so that closing happens whether the output succeeded or not.
    const bool done = vydej(st, false, QStringLiteral("POM"), byPeriod ? QStringLiteral("r0mlist") : QStringLiteral("r0mlistr"),
                            std::move(vars));
    st.zavri_prac0();
    return done;
}

}  // namespace

bool odvody_rok(statis& st, bool) { return odvody_roku(st, false); }
bool odvody_mes(statis& st, bool) { return odvody_roku(st, true); }

// The flag totals is the opposite of byPeriod, hence the negations and the swapped layout names
// below. Nothing is filtered by vybran. The snapshot is that of the last period, obd2, so an
// employee it lacks keeps the amounts but shows a blank name.
bool odvody_interval(statis& st, bool totals, bool exportXls)
{
    if (!zacni(st, exportXls))
        return false;
    statis::InSession in(st);
    st.cekej();
    if (!snimekObdobi(st, st.obd2))
        return false;
    Sumy sums;
    ulozene(st.session, st.obd1, st.obd2, [&](const Ulozeny& w) { pricti(sums, w, !totals); });
    if (!pom(st, sums, !totals)) {
        st.hotovo();
        return false;
    }
    auto vars = st.variables();
    vars->set(QStringLiteral("tx_obdobi"), Value(st.obd1 == st.obd2 ? QStringLiteral(" měsíc ") + yyyymm(st.obd1)
                                                                    : QStringLiteral(" období ") + yyyymm(st.obd1)
                                                                          + QStringLiteral(" - ") + yyyymm(st.obd2)));
    const bool done = vydej(st, exportXls, QStringLiteral("POM"), totals ? QStringLiteral("r0mlistr") : QStringLiteral("r0mlist"),
                            std::move(vars));
    st.zavri_prac0();
    return done;
}

}  // namespace dufo::outputs
