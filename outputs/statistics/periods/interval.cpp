// Interval statistics: hours worked in each risk category and one wage component per employee.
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

// Gathers its figures in memory first and creates the ZATIZENI cursor only afterwards. zacni
// refuses periods that are not closed and, for an export, asks for the file before any table is
// read. Once cekej has put up the wait text an exit must take it down again: vydej does so on the
// normal path, the branch for a failed cursor calls hotovo itself.
bool zatizeni(statis& st, bool exportXls)
{
    if (!zacni(st, exportXls))
        return false;
    statis::InSession in(st);
    st.cekej();
    // Component numbers left out of the hours. st.dod gives 0 when DOD is not open, which excludes
    // nothing because the range test below has already dropped components under 100.
    const int vynechane[] = {st.dod(QStringLiteral("DDOV")), st.dod(QStringLiteral("DSVA")), st.dod(QStringLiteral("DPREN")),
                             st.dod(QStringLiteral("DDOVP"))};
    const ComponentList dnaho = st.seznam(QStringLiteral("DNAHO"));
    const QHash<qint64, Snimek> oprac = snimky(st.session, QStringLiteral("OPRAC"), st.obd1, st.obd2);
    std::map<std::pair<qint64, QChar>, std::array<Decimal, 2>> sums;  // (employee, code) -> last period, interval
    ulozene(st.session, st.obd1, st.obd2, [&](const Ulozeny& w) {
        if (w.dslm < 100 || w.dslm > 200 || dnaho.contains(w.dslm))
            return;
        for (int c : vynechane)
            if (c == w.dslm)
                return;
        // The risk codes must be those valid in the row's own period, hence the key of period and
        // employee. A row without such a snapshot is dropped.
        const auto o = oprac.constFind(snimekKey(w.dobd, w.dprac));
        if (o == oprac.constEnd())
            return;
        // Rows stored in days alone are converted with the snapshot's chodd: 2 days at a chodd of
        // 8 give 16 hours. Hours that are present win over days.
        const Decimal hodiny = w.dhod.isZero() && !w.ddnu.isZero() ? w.ddnu * o->chodd : w.dhod;
        // A non-zero ccish replaces the employee number, so rows of several numbers sharing it are
        // summed together. The name is later looked up in PRAC under this same number.
        const qint64 kdo = o->ccish != 0 ? o->ccish : w.dprac;
        // Each character of the field is a code of its own, and the hours go in full to each: with
        // "AB", 8 hours add 8 to A and 8 to B. The amounts of the codes therefore must not be
        // added up as hours worked.
        for (const QChar kod : o->zatizeni) {
            if (kod.isSpace())
                continue;
            std::array<Decimal, 2>& s = sums[{kdo, kod}];
            s[1] += hodiny;
            // The last period is part of the interval too. For 202401 to 202403, 8 hours from
            // 202403 enter both sums, 8 hours from 202402 only s[1].
            if (w.dobd == st.obd2)
                s[0] += hodiny;
        }
    });
    const QHash<qint64, Snimek> prac = snimky(st.session, QStringLiteral("PRAC"));
    QHash<QString, QString> rizika;
    if (WorkArea* r = st.session.area(QStringLiteral("RIZIKA")))
        for (bool more = r->goTop(); more && !r->eof(); more = r->skip(1)) {
            const QString kod = r->value(u"KOD").value_or(Value()).text().trimmed();
            // With duplicate codes the first row of RIZIKA gives the name. A code missing there
            // prints with an empty name.
            if (!rizika.contains(kod))
                rizika.insert(kod, r->value(u"NAZEV").value_or(Value()).text().trimmed());
        }
    WorkArea* out = vytvor(st, QStringLiteral("ZATIZENI"),
                           {{QStringLiteral("DPRAC"), 'N', 10, 0}, {QStringLiteral("KOD"), 'C', 1, 0},
                            {QStringLiteral("RIZIKO"), 'C', 30, 0}, {QStringLiteral("DHODM"), 'N', 10, 2},
                            {QStringLiteral("DHOD"), 'N', 10, 2}, {QStringLiteral("JMENO"), 'C', 30, 0},
                            {QStringLiteral("ZARAZENI"), 'C', 30, 0}});
    if (!out) {
        st.hotovo();
        return false;
    }
    // The map's order puts the rows by employee number and then by code. An employee not found in
    // PRAC keeps the hours but gets an empty name and position.
    for (const auto& [key, s] : sums) {
        const auto p = prac.constFind(key.first);
        out->append({{0, Value(Decimal(key.first))},
                     {1, Value(QString(key.second))},
                     {2, Value(rizika.value(QString(key.second)))},
                     {3, Value(s[0])},
                     {4, Value(s[1])},
                     {5, Value(p == prac.constEnd() ? QString() : p->jmeno())},
                     {6, Value(p == prac.constEnd() ? QString() : p->czar.left(30))}});
    }
    auto vars = st.variables();
    vars->set(QStringLiteral("qobd1"), Value(Decimal(st.obd1)));
    vars->set(QStringLiteral("qobd2"), Value(Decimal(st.obd2)));
    return vydej(st, exportXls, QStringLiteral("ZATIZENI"), QStringLiteral("r_zatizeni"), std::move(vars));
}

// The number is padded with blanks to three places. Component 110 named "Prémie" gives "Přehled za
// složku 110 - Prémie - za období"; 400 and 600 have fixed headings that ignore lnaz.
QString periods::slozka1Text(int component, const QString& lnaz)
{
    if (component == 400)
        return QStringLiteral("Přehled hrubých mezd pracovníků za období");
    if (component == 600)
        return QStringLiteral("Přehled čistých mezd pracovníků za období");
    QString t = QStringLiteral("Přehled za složku ") + QStringLiteral("%1").arg(component, 3);
    if (!lnaz.isEmpty())
        t += QStringLiteral(" - ") + lnaz.trimmed();
    return t + QStringLiteral(" - za období");
}

bool slozka1(statis& st, bool totals, bool exportXls)
{
    // Checked here, ahead of the component message, so zacni is called below with guard false and
    // the refusal is not shown twice.
    if (!st.uzavreno())
        return false;
    const int slozka = st.cslm1;
    if (slozka == 0) {
        st.app.vq->zprava({QStringLiteral("Zvolte složku mzdy."), st.app.msgcap, ui::Icon::Information, ui::Buttons::Ok,
                           ui::Answer::Ok});
        return false;
    }
    if (!zacni(st, exportXls, false))
        return false;
    statis::InSession in(st);
    st.cekej();
    // Builds or reuses PRAC0 for the last period, which must precede reading it below. On failure
    // the wait text has already been cleared.
    if (!snimekObdobi(st, st.obd2))
        return false;
    const QHash<qint64, Snimek> prac0 = snimky(st.session, QStringLiteral("PRAC0"));
    struct Radek {
        QString jmeno;
        Decimal hodnota, ddnu, dhod, dcastka;
    };
    std::map<std::pair<qint64, int>, Radek> rows;
    ulozene(st.session, st.obd1, st.obd2, [&](const Ulozeny& w) {
        if (w.dslm != slozka)
            return;
        // Employees absent from PRAC0 are left out altogether, even when they have stored rows in
        // the interval.
        const auto p = prac0.constFind(w.dprac);
        if (p == prac0.constEnd())
            return;
        // With totals the period part of the key is 0, so the months of an employee fall into one
        // row; otherwise 202401 and 202402 make two. The name is set only when the row is new.
        auto [it, fresh] = rows.try_emplace({w.dprac, totals ? 0 : w.dobd});
        Radek& r = it->second;
        if (fresh)
            r.jmeno = p->jmeno(35);
        r.ddnu += w.ddnu;
        r.dhod += w.dhod;
        r.dcastka += w.dcastka;
        // stav_prehl1 chooses the unit of the main column: 3 takes hours, 4 days, any other value
        // the amount. The heading lcHodnota below must follow the same choice.
        r.hodnota += st.stav_prehl1 == 3 ? w.dhod : st.stav_prehl1 == 4 ? w.ddnu : w.dcastka;
    });
    WorkArea* out = vytvor(st, QStringLiteral("POM4"),
                           {{QStringLiteral("PRAC"), 'N', 10, 0}, {QStringLiteral("JMENO"), 'C', 35, 0},
                            {QStringLiteral("OBD"), 'N', 6, 0}, {QStringLiteral("HODNOTA"), 'N', 12, 2},
                            {QStringLiteral("DDNU"), 'N', 12, 2}, {QStringLiteral("DHOD"), 'N', 12, 2},
                            {QStringLiteral("DCASTKA"), 'N', 12, 2}});
    if (!out) {
        st.hotovo();
        return false;
    }
    for (const auto& [key, r] : rows)
        out->append({{0, Value(Decimal(key.first))},
                     {1, Value(r.jmeno)},
                     {2, Value(Decimal(key.second))},
                     {3, Value(r.hodnota)},
                     {4, Value(r.ddnu)},
                     {5, Value(r.dhod)},
                     {6, Value(r.dcastka)}});
    // A monthly listing over a single period has one row per employee, so it uses the same layout
    // as the totals.
    const bool poMesicich = !totals && st.obd1 != st.obd2;
    // Only the print is sorted by name; an export keeps the map's order by number and period.
    // STR(OBD,6) turns the period into six characters, which keeps the months of one name in time
    // order.
    if (!exportXls && st.tridit())
        serad(*out, QStringLiteral("JMENO"), totals ? QStringLiteral("JMENO") : QStringLiteral("JMENO+STR(OBD,6)"));
    auto vars = st.variables();
    vars->set(QStringLiteral("lcObd"), Value(yyyymm(st.obd1) + u'-' + yyyymm(st.obd2)));
    vars->set(QStringLiteral("lcText"), Value(slozka1Text(slozka, nazvySlozek(st.session).value(slozka))));
    vars->set(QStringLiteral("lcHodnota"), Value(st.stav_prehl1 == 3   ? QStringLiteral("v hodinách")
                                                 : st.stav_prehl1 == 4 ? QStringLiteral("ve dnech")
                                                                       : QStringLiteral("v Kč")));
    // For example, unit 3 listed monthly over 202401 to 202403 gives "r0prehl2_slo", and unit 1
    // with totals gives "r0prehl_sl".
    const QString layout = QStringLiteral("r0prehl") + (st.stav_prehl1 == 1 ? QString() : QStringLiteral("2"))
                           + (poMesicich ? QStringLiteral("_slo") : QStringLiteral("_sl"));
    return vydej(st, exportXls, QStringLiteral("POM4"), layout, std::move(vars));
}

}  // namespace dufo::outputs
