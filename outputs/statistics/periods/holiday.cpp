// The holiday over twelve months of 2021 (new holiday in hours, old in days) and from 2022 (all
// in hours), and the value of last year's holiday left with the employer's insurance on it.
#include "outputs/statistics/holiday_balance.h"
#include "outputs/statistics/periods/periods.h"
#include "outputs/statistics/periods/periods_common.h"

#include "platform/expr/context.h"
#include "platform/table/engine/session.h"
#include "platform/ui/dialogs.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <array>
#include <map>

namespace dufo::outputs {

using namespace periods;

namespace {

// vydej is given the alias and not the table, so the name used to create a table must be the one
// passed on for output.
const QString kPom4 = QStringLiteral("POM4");
const QString kExp = QStringLiteral("EXP_XLS");

// The leading zero gives month fields of equal length: mm(3) is "03", which makes M03.
QString mm(int i) { return QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')); }

// One column of a result set: its definition and its value of a line.
struct Sloupec {
    // naplnit uses def when it creates the table and value when it fills a row. Keeping both in
    // one entry means that a column can be moved or added without its value ending up under
    // another field.
    FieldDef def;
    std::function<Value(const RadekDovolene&)> value;
};

// The member pointer is captured by copy, so the lambda stays valid after hod returns. Hours get
// width 6 and days, in dnu, width 5.
Sloupec hod(const QString& name, Decimal RadekDovolene::*f) { return {{name, 'N', 6, 2}, [f](const RadekDovolene& d) { return Value(d.*f); }}; }
Sloupec dnu(const QString& name, Decimal RadekDovolene::*f) { return {{name, 'N', 5, 2}, [f](const RadekDovolene& d) { return Value(d.*f); }}; }
Sloupec mesic(const QString& name, int i, bool stara)
{
    // With stara the value comes from ms, the old holiday in days, otherwise from m. The index i
    // counts from 0 to 11.
    return {{name, 'N', stara ? 5 : 6, stara ? 2 : 2},
            [i, stara](const RadekDovolene& d) { return Value((stara ? d.ms : d.m)[size_t(i)]); }};
}

// Creates the table and writes one row per entry of rows. PRAC and JMENO take fields 0 and 1, so
// cols[i] is field 2 + i. With names given, the name comes from that snapshot and is empty for an
// employee it lacks; with null, the name held in the row is used. Null is returned when the table
// can't be created, and dovolena then calls hotovo itself.
WorkArea* naplnit(statis& st, const QString& alias, const QList<Sloupec>& cols, const QMap<qint64, RadekDovolene>& rows,
                  const QHash<qint64, Snimek>* names)
{
    QList<FieldDef> defs{{QStringLiteral("PRAC"), 'N', 10, 0}, {QStringLiteral("JMENO"), 'C', 30, 0}};
    for (const Sloupec& c : cols)
        defs << c.def;
    WorkArea* out = vytvor(st, alias, defs);
    if (!out)
        return nullptr;
    // A QMap is walked in ascending key order, which is the order of the rows until serad sorts
    // them.
    for (const RadekDovolene& d : rows) {
        const qint64 ccis = d.prac;
        QString jmeno = d.jmeno;
        if (names) {
            const auto p = names->constFind(ccis);
            jmeno = p == names->constEnd() ? QString() : p->jmeno();
        }
        FieldValues row{{0, Value(Decimal(ccis))}, {1, Value(jmeno)}};
        for (int i = 0; i < cols.size(); ++i)
            row.push_back({2 + i, cols[i].value(d)});
        out->append(row);
    }
    out->goTop();
    return out;
}

bool dovolena(statis& st, bool rok2021, bool exportXls)
{
    // The notice comes before zacni, so it is shown even when zacni then refuses.
    if (rok2021)
        st.app.vq->zprava({QStringLiteral("Dovolená je rozdělená na novou a starou. Nová je vyjádřená \n"
                                          "v hodinách,stará zůstává ve dnech!"),
                           st.app.msgcap, ui::Icon::Information, ui::Buttons::Ok, ui::Answer::Ok});
    if (!zacni(st, exportXls, false))
        return false;
    statis::InSession in(st);
    st.cekej();
    QMap<qint64, RadekDovolene> rows;
    // The same unit decision must be made here and for the columns below: rok2021 fills the old
    // holiday apart, in days, and the fields with S or STAR read it.
    if (!radkyDovolene(st, rok2021 ? JednotkyDovolene::StaraZvlast : JednotkyDovolene::Hodiny, rows))
        return false;
    const Okno12 okno = st.okno12();
    // F is a period as year and month: 202101 gives 1 and so January, 202104 gives 4. The flag
    // selects the layout and whether month labels are passed.
    const bool leden = okno.F % 100 == 1;
    if (exportXls) {
        // The table runtime keeps column names to ten characters: a month's new and old holiday
        // are its label with N and S (LED_2021N, LED_2021S), the old totals VYCERPSTAR and ZBYTEKSTAR.
        const QStringList labels = okno.popisky(true);
        // In 2021 the holiday carried over counts as old and is in days, while the entitlement is
        // in hours.
        QList<Sloupec> cols{rok2021 ? dnu(QStringLiteral("ZMINULA"), &RadekDovolene::zminula) : hod(QStringLiteral("ZMINULA"), &RadekDovolene::zminula),
                            hod(QStringLiteral("NAROK"), &RadekDovolene::narok)};
        // The export puts new and old holiday of a month side by side; the printed table further
        // down puts the old months at its end.
        for (int i = 0; i < 12; ++i) {
            if (rok2021) {
                cols << mesic(labels[i] + u'N', i, false) << mesic(labels[i] + u'S', i, true);
            } else {
                cols << mesic(labels[i], i, false);
            }
        }
        if (rok2021)
            cols << hod(QStringLiteral("PROPLAC"), &RadekDovolene::proplac) << dnu(QStringLiteral("PROPLACS"), &RadekDovolene::proplacs)
                 << hod(QStringLiteral("VYCERPNOVA"), &RadekDovolene::vycerp) << dnu(QStringLiteral("VYCERPSTAR"), &RadekDovolene::vycerps)
                 << hod(QStringLiteral("ZBYTEKNOVA"), &RadekDovolene::zbytek) << dnu(QStringLiteral("ZBYTEKSTAR"), &RadekDovolene::zbyteks);
        else
            cols << hod(QStringLiteral("PROPLAC"), &RadekDovolene::proplac) << hod(QStringLiteral("VYCERP"), &RadekDovolene::vycerp)
                 << hod(QStringLiteral("ZBYTEK"), &RadekDovolene::zbytek);
        const QHash<qint64, Snimek> prac = snimky(st.session, QStringLiteral("PRAC"));
        if (!naplnit(st, kExp, cols, rows, &prac)) {
            st.hotovo();
            return false;
        }
        // The export needs neither layout nor variables, and it leaves here, so the sorting by
        // name below applies to the printed table alone.
        return vydej(st, true, kExp, QString(), nullptr);
    }
    QList<Sloupec> cols{hod(QStringLiteral("NAROK"), &RadekDovolene::narok),
                        rok2021 ? dnu(QStringLiteral("ZMINULA"), &RadekDovolene::zminula) : hod(QStringLiteral("ZMINULA"), &RadekDovolene::zminula),
                        hod(QStringLiteral("VYCERP"), &RadekDovolene::vycerp), hod(QStringLiteral("PROPLAC"), &RadekDovolene::proplac)};
    if (rok2021)
        cols << dnu(QStringLiteral("PROPLACS"), &RadekDovolene::proplacs);
    // The number is the place in the twelve-month window and not the calendar month: with a window
    // from 202104, M01 is April.
    for (int i = 0; i < 12; ++i)
        cols << mesic(QStringLiteral("M") + mm(i + 1), i, false);
    cols << hod(QStringLiteral("M12P"), &RadekDovolene::m12p);
    if (rok2021)
        cols << dnu(QStringLiteral("M12PS"), &RadekDovolene::m12ps);
    cols << hod(QStringLiteral("ZBYTEK"), &RadekDovolene::zbytek);
    if (rok2021) {
        cols << dnu(QStringLiteral("VYCERPS"), &RadekDovolene::vycerps) << dnu(QStringLiteral("ZBYTEKS"), &RadekDovolene::zbyteks);
        for (int i = 0; i < 12; ++i)
            cols << mesic(QStringLiteral("M") + mm(i + 1) + u'S', i, true);
    }
    // Null for the names makes naplnit use the name in each row.
    WorkArea* pom = naplnit(st, kPom4, cols, rows, nullptr);
    if (!pom) {
        st.hotovo();
        return false;
    }
    // Employees with the same name are put in order by number, padded to ten places by STR.
    if (st.tridit())
        serad(*pom, QStringLiteral("JMENO"), QStringLiteral("JMENO+STR(PRAC,10)"));
    auto vars = st.variables();
    // Integer division drops the month: 202104 / 100 is 2021.
    vars->set(QStringLiteral("qrok"), Value(Decimal(okno.F / 100)));
    vars->set(QStringLiteral("pdov"), Value(Decimal(st.dod(QStringLiteral("DDOV")))));
    vars->set(QStringLiteral("pdovp"), Value(Decimal(st.dod(QStringLiteral("DDOVP")))));
    vars->set(QStringLiteral("tx_stav"), Value(st.tx_stav()));
    vars->set(QStringLiteral("tx_obdobi"), Value(okno.tx_obdobi()));
    if (!rok2021)
        vars->set(QStringLiteral("tx_jedn"), Value(QStringLiteral("v hodinách")));  // the heading of the shared layouts
    // Month labels are set just for a window that starts in another month than January, which is
    // also when one of the layouts r0dovol221 or r0dovol2 is chosen.
    if (!leden)
        okno.tiskPopisky(*vars);
    // A 2021 window from April gives r0dovol221, and a window from January without rok2021 gives
    // r0dovol.
    const QString layout = rok2021 ? (leden ? QStringLiteral("r0dovol21") : QStringLiteral("r0dovol221"))
                                   : (leden ? QStringLiteral("r0dovol") : QStringLiteral("r0dovol2"));
    return vydej(st, false, kPom4, layout, std::move(vars));
}

}  // namespace

bool dovol21(statis& st, bool exportXls) { return dovolena(st, true, exportXls); }
bool dovol22(statis& st, bool exportXls) { return dovolena(st, false, exportXls); }

bool dovol_v_kc(statis& st, bool exportXls)
{
    if (!zacni(st, exportXls, false))
        return false;
    statis::InSession in(st);
    st.cekej();
    const QHash<qint64, Snimek> prac = snimky(st.session, QStringLiteral("PRAC"));
    // A QHash has no dependable order, so the chosen employees are collected in a map, which puts
    // the rows in order of employee number. No sorting by name follows here.
    std::map<qint64, Snimek> chosen;
    // Employees with cvyr set are passed over before the filters of the page are asked.
    for (const Snimek& p : prac)
        if (!p.cvyr && st.vybran(p.ccis, p.cstr, p.cnakl))
            chosen.emplace(p.ccis, p);
    // The values are appended by position, 0 to 9, so a field inserted here shifts the numbers in
    // the append below.
    WorkArea* out = vytvor(st, kPom4,
                           {{QStringLiteral("PRAC"), 'N', 10, 0}, {QStringLiteral("JMENO"), 'C', 30, 0},
                            {QStringLiteral("NASTUP"), 'D', 8, 0}, {QStringLiteral("UKONCENI"), 'D', 8, 0},
                            {QStringLiteral("ZUSTATEK"), 'N', 6, 2}, {QStringLiteral("HOD_ZA_DEN"), 'N', 5, 2},
                            {QStringLiteral("PRUMER"), 'N', 12, 2}, {QStringLiteral("CASTKA"), 'N', 12, 2},
                            {QStringLiteral("POJIST_34"), 'N', 12, 2}, {QStringLiteral("CELKEM"), 'N', 12, 2}});
    if (!out) {
        st.hotovo();
        return false;
    }
    // Parsing the rate from text keeps it exact, which a binary floating-point 0.338 would not be.
    // It is done once, on the first call. POJIST_34 thus holds 33.8 percent of the amount.
    static const Decimal kPojisteni = *Decimal::parse(QStringLiteral("0.338"));
    for (const auto& [ccis, p] : chosen) {
        // Both amounts are rounded to whole units, and the insurance is taken from the amount
        // already rounded, so the printed columns add up. An average of 250.50 and a balance of
        // 12.5 give 3131.25, so 3131; the insurance is 1058.278, so 1058; CELKEM is 4189.
        const Decimal castka = (p.cpruh1 * p.cdovolz).round(0);
        const Decimal pojist = (castka * kPojisteni).round(0);
        out->append({{0, Value(Decimal(ccis))},
                     {1, Value(p.jmeno())},
                     {2, Value(p.cdatz)},
                     {3, Value(p.cdatk)},
                     {4, Value(p.cdovolz)},
                     {5, Value(p.chodd)},
                     {6, Value(p.cpruh1)},
                     {7, Value(castka)},
                     {8, Value(pojist)},
                     {9, Value(castka + pojist)}});
    }
    auto vars = st.variables();
    vars->set(QStringLiteral("pdov"), Value(Decimal(st.dod(QStringLiteral("DDOV")))));
    vars->set(QStringLiteral("pdovp"), Value(Decimal(st.dod(QStringLiteral("DDOVP")))));
    // Print and export both use POM4 here, unlike dovolena, which builds a separate table for the
    // export.
    return vydej(st, exportXls, kPom4, QStringLiteral("r0dovolz"), std::move(vars));
}

}  // namespace dufo::outputs
