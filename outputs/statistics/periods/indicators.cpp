// The wage indicators per employee (or per employee and period) and the overtime analysis over a
// closed interval.
#include "outputs/statistics/periods/periods.h"
#include "outputs/statistics/periods/periods_common.h"

#include "platform/expr/context.h"
#include "platform/table/engine/session.h"
#include "routines/tables/calendar_tables.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <array>
#include <map>

namespace dufo::outputs {

using namespace periods;

namespace {

// The value columns of the indicators, in their order.
enum Sloupec { Hodiny, Dovolena, Dovolenah, Nemoc, Nemocp, Prescas, Svatky, Prekazky, Ostatnin, Hruba, Cista, Pocet };
// The names stand in the order of the enum, whose last entry Pocet is the number of columns. HRUBA
// and CISTA must stay last, because the field widths are chosen with c >= Hruba.
constexpr const char* kSloupce[Pocet] = {"HODINY", "DOVOLENA", "DOVOLENAH", "NEMOC", "NEMOCP", "PRESCAS",
                                         "SVATKY", "PREKAZKY", "OSTATNIN", "HRUBA", "CISTA"};

}  // namespace

// Sums the stored rows of obd1 to obd2 into one line per employee, or per employee and period, and
// writes them to EXPDATA1. The names come from the snapshot of the last period, so an employee it
// lacks gets an empty name.
bool ukazatele(statis& st, bool byPeriod, bool exportXls)
{
    if (!zacni(st, exportXls))
        return false;
    statis::InSession in(st);
    st.cekej();
    if (!snimekObdobi(st, st.obd2))
        return false;
    const ComponentList dpres = st.seznam(QStringLiteral("DPRES"));
    // Without a holiday table the optional is empty, and nem_pd is then given a null pointer.
    const std::optional<Holidays> holidays = sessionHolidays(st.session);
    std::map<std::pair<qint64, int>, std::array<Decimal, Pocet>> sums;  // (employee, period or 0)
    ulozene(st.session, st.obd1, st.obd2, [&](const Ulozeny& w) {
        // Taking the reference creates the line, so an employee with any stored row in the
        // interval appears, even if no column takes a value from it.
        std::array<Decimal, Pocet>& s = sums[{w.dprac, byPeriod ? w.dobd : 0}];
        // The negative codes are settled here and return. The positive components leave by default
        // and are tested after the switch.
        switch (w.dslm) {
        case -9: s[Nemoc] += w.ddnu; return;
        case -5: s[Hodiny] += w.dhod; return;
        // One row feeds two columns: its days go to DOVOLENA and its hours to DOVOLENAH.
        case -4:
            s[Dovolena] += w.ddnu;
            s[Dovolenah] += w.dhod;
            return;
        case -3: s[Svatky] += w.ddnu; return;
        case -2: s[Prekazky] += w.dhod; return;
        case -1: s[Ostatnin] += w.dhod; return;
        default: break;
        }
        // The overtime list is asked first, so a component named in DPRES counts as overtime hours
        // whatever its number. Components 641 to 645 don't use a stored amount: nem_pd works out
        // their value from the period, the two dates and the holidays.
        if (dpres.contains(w.dslm))
            s[Prescas] += w.dhod;
        else if (w.dslm == 400)
            s[Hruba] += w.dcastka;
        else if (w.dslm == 600)
            s[Cista] += w.dcastka;
        else if (w.dslm >= 641 && w.dslm <= 645)
            s[Nemocp] += Decimal(nem_pd(w.dobd, w.datod, w.datdo, holidays ? &*holidays : nullptr));
    });
    const QHash<qint64, Snimek> prac0 = snimky(st.session, QStringLiteral("PRAC0"));

    QList<FieldDef> fields{{QStringLiteral("PRAC"), 'N', 10, 0}};
    if (byPeriod)
        fields << FieldDef{QStringLiteral("OBDOBI"), 'N', 6, 0};
    fields << FieldDef{QStringLiteral("JMENO"), 'C', 30, 0};
    // The two money columns get width 12, the others 10.
    for (int c = 0; c < Pocet; ++c)
        fields << FieldDef{QString::fromLatin1(kSloupce[c]), 'N', c >= Hruba ? 12 : 10, 2};
    WorkArea* out = vytvor(st, QStringLiteral("EXPDATA1"), fields);
    if (!out) {
        st.hotovo();
        return false;
    }
    for (const auto& [key, s] : sums) {
        // A running index is needed because OBDOBI stands between PRAC and JMENO: the name is
        // field 1 in total and field 2 by period.
        int i = 0;
        FieldValues row{{i++, Value(Decimal(key.first))}};
        if (byPeriod)
            row.push_back({i++, Value(Decimal(key.second))});
        const auto p = prac0.constFind(key.first);
        row.push_back({i++, Value(p == prac0.constEnd() ? QString() : p->jmeno())});
        for (int c = 0; c < Pocet; ++c)
            row.push_back({i++, Value(s[size_t(c)])});
        out->append(row);
    }
    if (st.tridit())
        serad(*out, QStringLiteral("JMENO"),
              byPeriod ? QStringLiteral("JMENO+STR(PRAC,10)+STR(OBDOBI,6)") : QStringLiteral("JMENO+STR(PRAC,10)"));
    auto vars = st.variables();
    vars->set(QStringLiteral("qobd1"), Value(Decimal(st.obd1)));
    vars->set(QStringLiteral("qobd2"), Value(Decimal(st.obd2)));
    return vydej(st, exportXls, QStringLiteral("EXPDATA1"), byPeriod ? QStringLiteral("r0mzdyo") : QStringLiteral("r0mzdy"),
                 std::move(vars));
}

// Splits the comma-separated list into five component numbers. Missing parts and text that is no
// number give 0, which stands for an empty slot: "310, 320" becomes 310, 320, 0, 0, 0. Parts after
// the fifth are ignored.
std::array<int, 5> periods::slotyPrescasu(const QString& dpres)
{
    std::array<int, 5> sloty{};
    const QStringList parts = dpres.split(u',');
    for (int n = 0; n < 5 && n < parts.size(); ++n) {
        const bool last = n == parts.size() - 1;
        // The last part is cut to five characters before trimming, so text far enough behind the
        // number does no harm: "320     note" becomes "320  " and then 320. Without the cut, toInt
        // would fail and give 0.
        sloty[size_t(n)] = (last ? parts[n].left(5) : parts[n]).trimmed().toInt();
        if (last)
            break;
    }
    return sloty;
}

bool presc_rozbor(statis& st, bool exportXls)
{
    if (!zacni(st, exportXls))
        return false;
    statis::InSession in(st);
    QString dpres;
    // The list is read from the first record of DOD. If the area is not open, dpres stays empty
    // and the test below ends the analysis with its message.
    if (WorkArea* dod = st.session.area(QStringLiteral("DOD"))) {
        dod->goTop();
        dpres = dod->value(u"DPRES").value_or(Value()).text().trimmed();
    }
    // This test precedes cekej, so the message isn't shown under a running wait state and there is
    // none to end on return.
    if (dpres.isEmpty()) {
        st.app.vq->wait(QStringLiteral("Nevyplněny údaje o přesčasech v informacích o firmě !"));
        return false;
    }
    st.cekej();
    const std::array<int, 5> sloty = slotyPrescasu(dpres);
    const QHash<int, QString> names = nazvySlozek(st.session);
    // The names come from PRAC itself, so no period snapshot is made or closed here.
    const QHash<qint64, Snimek> prac = snimky(st.session, QStringLiteral("PRAC"));
    std::map<qint64, std::array<Decimal, 6>> rows;  // celk, presc1..5
    // Hours of code -5 go to index 0, the total, and overtime to the index of its slot plus one.
    // An employee with other rows alone still gets a line.
    ulozene(st.session, st.obd1, st.obd2, [&](const Ulozeny& w) {
        std::array<Decimal, 6>& r = rows[w.dprac];
        if (w.dslm == -5) {
            r[0] += w.dhod;
            return;
        }
        // The test for 0 keeps empty slots from matching a row with component 0. The first
        // matching slot takes the hours, so a number listed twice leaves its second column without
        // them.
        for (size_t n = 0; n < sloty.size(); ++n)
            if (sloty[n] != 0 && sloty[n] == w.dslm) {
                r[n + 1] += w.dhod;
                return;
            }
    });
    QList<FieldDef> fields{{QStringLiteral("PRAC"), 'N', 10, 0}, {QStringLiteral("JMENO"), 'C', 30, 0},
                           {QStringLiteral("CELK"), 'N', 10, 2}};
    for (int n = 1; n <= 5; ++n)
        fields << FieldDef{QStringLiteral("PRESC%1").arg(n), 'N', 10, 2};
    WorkArea* pomdb = vytvor(st, QStringLiteral("POMDB"), fields);
    if (!pomdb) {
        st.hotovo();
        return false;
    }
    for (const auto& [ccis, r] : rows) {
        const auto p = prac.constFind(ccis);
        FieldValues row{{0, Value(Decimal(ccis))}, {1, Value(p == prac.constEnd() ? QString() : p->jmeno())}};
        // Index 0 lands in CELK and 1 to 5 in PRESC1 to PRESC5, which follow the number and the
        // name.
        for (int i = 0; i < 6; ++i)
            row.push_back({2 + i, Value(r[size_t(i)])});
        pomdb->append(row);
    }
    if (st.tridit())
        serad(*pomdb, QStringLiteral("JMENO"), QStringLiteral("JMENO+STR(PRAC,10)"));
    auto vars = st.variables();
    vars->set(QStringLiteral("qobd1"), Value(Decimal(st.obd1)));
    vars->set(QStringLiteral("qobd2"), Value(Decimal(st.obd2)));
    // The layout gets number and name of the five slots as cpr1 to cpr5 and npr1 to npr5. An empty
    // slot passes 0 and an empty name; a number that names lacks also gives an empty name.
    for (int n = 0; n < 5; ++n) {
        const int c = sloty[size_t(n)];
        vars->set(QStringLiteral("cpr%1").arg(n + 1), Value(Decimal(c)));
        vars->set(QStringLiteral("npr%1").arg(n + 1), Value(c == 0 ? QString() : names.value(c)));
    }
    return vydej(st, exportXls, QStringLiteral("POMDB"), QStringLiteral("r0pr_prehl"), std::move(vars));
}

}  // namespace dufo::outputs
