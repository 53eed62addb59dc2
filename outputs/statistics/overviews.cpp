/*
 * Produces three twelve-month overviews by employee: holiday (dovol), overtime hours (presc) and
 * one chosen wage component (slozka3). Each determines the window with okno12, has PRAC0 prepared
 * for its last period, and collects the stored rows into a map by employee number. makePom4 then
 * turns the map into the cursor POM4, and deliver prints or exports it and closes it. The month
 * columns M01 to M12 are named alike in monthFields and withMonths, and the field positions
 * written by the fill functions depend on the order of the field lists.
 */
#include "outputs/statistics/overviews.h"

#include "outputs/statistics/holiday_balance.h"
#include "outputs/statistics/stat_rows.h"
#include "outputs/statistics/statis.h"

#include "platform/expr/context.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/table.h"
#include "platform/table/engine/workarea.h"
#include "platform/ui/dialogs.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <array>

namespace dufo::outputs {

namespace {

const QString kPom4 = QStringLiteral("POM4");
const QString kWhere = QStringLiteral("FMSTATIS");

// The fields M01 to M12 in one common width. They take twelve consecutive positions, starting
// where the caller adds them to its list.
QList<FieldDef> monthFields(int width, int decimals)
{
    QList<FieldDef> out;
    for (int i = 1; i <= 12; ++i)
        out << FieldDef{QStringLiteral("M%1").arg(i, 2, 10, QLatin1Char('0')), 'N', width, decimals};
    return out;
}

// The filtered employees of PRAC0 in number order, each with an empty row.
QMap<qint64, Radek12> rowsOfSnapshot(statis& st, const Okno12& okno)
{
    QMap<qint64, Radek12> rows;
    for (const Pracovnik& p : vybraniPracovnici(st, okno)) {
        Radek12 r;
        r.prac = p.ccis;
        r.jmeno = p.jmeno();
        rows.insert(p.ccis, r);
    }
    return rows;
}

// POM4 of `fields` filled by `fill` for each row in number order; ordered by name when asked.
template <typename Row>
WorkArea* makePom4(statis& st, const QList<FieldDef>& fields, const QMap<qint64, Row>& rows, bool byName,
                   const std::function<void(const Row&, FieldValues&)>& fill)
{
    // Fields 0 and 1 must be PRAC and JMENO, as they are filled here; fill adds the rest by
    // position. After a failure the error has been shown and nullptr is returned, but the wait
    // text remains for the caller to clear.
    st.app.vq->closeReported(st.session, kPom4, kWhere);
    WorkArea* pom = st.session.createCursor(kPom4, fields);
    if (!pom) {
        st.app.vq->chyba(1, st.session.lastError(), kWhere);
        return nullptr;
    }
    for (const Row& r : rows) {
        FieldValues v{{0, Value(Decimal(r.prac))}, {1, Value(r.jmeno)}};
        fill(r, v);
        pom->append(v);
    }
    // Created even when sorting by name, because deliver switches to this order for an export.
    pom->table().createTag(TagDef{QStringLiteral("PRAC"), QStringLiteral("PRAC"), {}, false, false});
    if (byName) {
        // The number after the name keeps employees of the same name in a fixed order.
        pom->table().createTag(TagDef{QStringLiteral("JMENO"), QStringLiteral("JMENO+STR(PRAC,10)"), {}, false, false});
        pom->setOrder(QStringLiteral("JMENO"));
    } else {
        pom->setOrder(QStringLiteral("PRAC"));
    }
    pom->goTop();
    return pom;
}

// The print or the export of POM4; POM4 and EXP_XLS are closed afterwards.
bool deliver(statis& st, bool exportXls, const Okno12& okno, const QStringList& exportColumns, const QString& layout,
             std::shared_ptr<expr::Variables> vars)
{
    // Ends the wait text first, so that it does not stay up during the print or export.
    st.hotovo();
    bool done = false;
    if (exportXls) {
        // An export goes by employee number whatever order POM4 was given.
        st.session.area(kPom4)->setOrder(QStringLiteral("PRAC"));
        // EXP_XLS is exported only if it could be built, but it is closed in either case.
        if (st.exp_xls(kPom4, exportColumns, okno))
            done = st.exportuj(QStringLiteral("EXP_XLS"));
        st.app.vq->closeReported(st.session, QStringLiteral("EXP_XLS"), kWhere);
    } else {
        st.session.select(kPom4);
        done = st.tiskni(layout, std::move(vars));
    }
    st.app.vq->closeReported(st.session, kPom4, kWhere);
    return done;
}

// Puts the month columns between the two lists: PRAC, JMENO and CELKEM become PRAC, JMENO, M01 to
// M12, CELKEM.
QStringList withMonths(QStringList before, const QStringList& after)
{
    for (int i = 1; i <= 12; ++i)
        before << QStringLiteral("M%1").arg(i, 2, 10, QLatin1Char('0'));
    return before + after;
}

}  // namespace

bool dovol(statis& st, bool exportXls)
{
    if (!zacni(st, exportXls, false))
        return false;
    statis::InSession in(st);
    st.cekej();
    const Okno12 okno = st.okno12();
    QMap<qint64, RadekDovolene> rows;
    // No hotovo here, as radkyDovolene has already cleared the wait text when it returns false.
    if (!radkyDovolene(st, JednotkyDovolene::Dny, rows))
        return false;
    const bool calendarYear = okno.F % 100 == 1;
    QList<FieldDef> fields{{QStringLiteral("PRAC"), 'N', 10, 0},   {QStringLiteral("JMENO"), 'C', 30, 0},
                           {QStringLiteral("NAROK"), 'N', 6, 2},   {QStringLiteral("ZMINULA"), 'N', 6, 2},
                           {QStringLiteral("VYCERP"), 'N', 6, 2}};
    fields += monthFields(6, 2);
    fields += {{QStringLiteral("PROPLAC"), 'N', 6, 2}, {QStringLiteral("M12P"), 'N', 6, 2}, {QStringLiteral("ZBYTEK"), 'N', 6, 2}};
    // Positions follow the field list: 2 to 4 the entitlements, 5 to 16 the months, 17 to 19 the
    // paid-out holiday, its twelfth-month part and the balance. A field inserted into the list
    // shifts all those after it.
    if (!makePom4<RadekDovolene>(st, fields, rows, !exportXls && st.tridit(), [](const RadekDovolene& r, FieldValues& v) {
            v.push_back({2, Value(r.narok)});
            v.push_back({3, Value(r.zminula)});
            v.push_back({4, Value(r.vycerp)});
            for (int i = 0; i < 12; ++i)
                v.push_back({5 + i, Value(r.m[size_t(i)])});
            v.push_back({17, Value(r.proplac)});
            v.push_back({18, Value(r.m12p)});
            v.push_back({19, Value(r.zbytek)});
        })) {
        st.hotovo();
        return false;
    }
    auto vars = st.variables();
    vars->set(QStringLiteral("tx_stav"), Value(st.tx_stav()));
    vars->set(QStringLiteral("tx_obdobi"), Value(okno.tx_obdobi()));
    vars->set(QStringLiteral("tx_jedn"), Value(QStringLiteral("ve dnech")));  // the layouts serve holiday in hours too
    vars->set(QStringLiteral("qrok"), Value(Decimal(okno.F / 100)));
    // Only a window that does not start in January needs the month captions; it is also printed
    // with the layout r0dovol2 instead of r0dovol.
    if (!calendarYear)
        okno.tiskPopisky(*vars);
    return deliver(st, exportXls, okno,
                   withMonths({QStringLiteral("PRAC"), QStringLiteral("JMENO"), QStringLiteral("ZMINULA"), QStringLiteral("NAROK")},
                              {QStringLiteral("PROPLAC"), QStringLiteral("VYCERP"), QStringLiteral("ZBYTEK")}),
                   calendarYear ? QStringLiteral("r0dovol") : QStringLiteral("r0dovol2"), std::move(vars));
}

bool presc(statis& st, bool exportXls)
{
    if (!zacni(st, exportXls, false))
        return false;
    const ComponentList dpres = st.seznam(QStringLiteral("DPRES"));
    // Checked before the wait text is shown, so this return has nothing to clear.
    if (dpres.isEmpty()) {
        st.app.vq->zprava({QStringLiteral("Nejsou vyplněny údaje o přesčasech v informacích o firmě!"), st.app.msgcap,
                           ui::Icon::Stop, ui::Buttons::Ok, ui::Answer::Ok});
        return false;
    }
    statis::InSession in(st);
    st.cekej();
    const Okno12 okno = st.okno12();
    if (!snimekObdobi(st, okno.L))
        return false;
    // The rows exist before the scan, so an employee without overtime is listed with zeros.
    // slozka3 does the opposite and creates a row on the first match.
    QMap<qint64, Radek12> rows = rowsOfSnapshot(st, okno);
    const bool centres = st.vypls != 0 || st.nakls != 0;
    // The monthly snapshots are needed only to test centres, so they are not loaded without a
    // centre filter.
    const QHash<qint64, Pracovnik> snapshots = centres ? snimky(st.session, okno.F, okno.L) : QHash<qint64, Pracovnik>{};
    scanStoredRows(st.session, okno.F, okno.L, [&](const StoredRow& w) {
        if (!dpres.contains(w.dslm) || w.dprac < st.prac1 || w.dprac > st.prac2)
            return;
        auto it = rows.find(w.dprac);
        const int i = okno.index(w.dobd);
        // index counts months from 1 and gives 0 for a period that belongs to none of them, hence
        // the i - 1 below.
        if (it == rows.end() || i == 0)
            return;
        if (centres) {
            auto o = snapshots.find(snimekKey(w.dobd, w.dprac));
            // The employee was selected by the centre at the end of the window, but each month
            // counts only if it was worked in the chosen centre. With centre 10 chosen, March
            // hours are left out if the March snapshot says 20. A month without a snapshot is
            // counted.
            if (o != snapshots.end()
                && ((st.vypls != 0 && o->cstr != st.vypls) || (st.nakls != 0 && o->cnakl != st.nakls)))
                return;
        }
        it->m[i - 1] = it->m[i - 1] + w.dhod;
    });
    // Rounded after the rows of a month are added and before CELKEM is taken, so the total agrees
    // with the printed months: 2.14 and 3.14 show as 2.1 and 3.1 and total 5.2, not 5.3.
    for (Radek12& r : rows)
        for (Decimal& v : r.m)
            v = v.round(1);
    QList<FieldDef> fields{{QStringLiteral("PRAC"), 'N', 10, 0}, {QStringLiteral("JMENO"), 'C', 30, 0}};
    fields += monthFields(7, 2);
    fields += {{QStringLiteral("CELKEM"), 'N', 10, 2}};
    if (!makePom4<Radek12>(st, fields, rows, false, [](const Radek12& r, FieldValues& v) {
            for (int i = 0; i < 12; ++i)
                v.push_back({2 + i, Value(r.m[size_t(i)])});
            v.push_back({14, Value(r.celkem())});
        })) {
        st.hotovo();
        return false;
    }
    auto vars = st.variables();
    vars->set(QStringLiteral("tx_stav"), Value(st.tx_stav()));
    vars->set(QStringLiteral("tx_obdobi"), Value(okno.tx_obdobi()));
    vars->set(QStringLiteral("qrok"), Value(Decimal(okno.F / 100)));
    okno.tiskPopisky(*vars);
    return deliver(st, exportXls, okno, withMonths({QStringLiteral("PRAC"), QStringLiteral("JMENO")}, {QStringLiteral("CELKEM")}),
                   QStringLiteral("r0presc"), std::move(vars));
}

// A window starting in January is called by its year, any other by its first and last period.
// Components 400 and 600 have wording of their own and ignore lnaz; other numbers are padded to
// three places. A stavPrehl3 other than 2 or 3 means crowns.
QString slozka3Heading(const QString& txStav, int component, int stavPrehl3, const Okno12& okno, const QString& lnaz)
{
    const QString period = okno.F % 100 == 1 ? QStringLiteral("rok %1").arg(okno.F / 100)
                                             : Period(okno.F).format() + QLatin1Char('-') + Period(okno.L).format();
    QString text = txStav;
    if (component == 400)
        text += QStringLiteral("- Přehled hrubých mezd pracovníků za ") + period;
    else if (component == 600)
        text += QStringLiteral("- Přehled čistých mezd pracovníků za ") + period;
    else
        text += QStringLiteral("- Přehled za složku ") + QStringLiteral("%1").arg(component, 3) + QStringLiteral(" - ")
                + lnaz.trimmed() + QStringLiteral(" - za ") + period;
    return text + (stavPrehl3 == 2 ? QStringLiteral(" v hodinách") : stavPrehl3 == 3 ? QStringLiteral(" ve dnech")
                                                                                     : QStringLiteral(" v Kč"));
}

bool slozka3(statis& st, int component, bool exportXls)
{
    if (!zacni(st, exportXls, false))
        return false;
    statis::InSession in(st);
    st.cekej();
    const Okno12 okno = st.okno12();
    if (!snimekObdobi(st, okno.L))
        return false;
    const QMap<qint64, Pracovnik> employees = pracovnici(st.session, QStringLiteral("PRAC0"));
    QMap<qint64, Radek12> rows;
    scanStoredRows(st.session, okno.F, okno.L, [&](const StoredRow& w) {
        if (w.dslm != component || w.dprac < st.prac1 || w.dprac > st.prac2)
            return;
        const int i = okno.index(w.dobd);
        auto e = employees.find(w.dprac);
        // The filters and the employee's state are tested for each row against PRAC0, since the
        // employees were read here without any selection.
        if (i == 0 || e == employees.end() || !st.vybran(e->ccis, e->cstr, e->cnakl) || !st.stav(e->cvyr, e->cdatk, okno.F))
            return;
        auto it = rows.find(w.dprac);
        if (it == rows.end()) {
            Radek12 r;
            r.prac = w.dprac;
            r.jmeno = e->jmeno();
            it = rows.insert(w.dprac, r);
        }
        // The same choice as in slozka3Heading: 2 hours, 3 days, otherwise the amount. Both must
        // change together, or the heading would name the wrong unit.
        const Decimal& v = st.stav_prehl3 == 2 ? w.dhod : st.stav_prehl3 == 3 ? w.ddnu : w.dcastka;
        it->m[i - 1] = it->m[i - 1] + v;
    });
    QList<FieldDef> fields{{QStringLiteral("PRAC"), 'N', 10, 0}, {QStringLiteral("JMENO"), 'C', 30, 0}};
    fields += monthFields(12, 2);
    fields += {{QStringLiteral("ROK"), 'N', 12, 2}, {QStringLiteral("PRUMER"), 'N', 12, 2}};
    if (!makePom4<Radek12>(st, fields, rows, !exportXls && st.tridit(), [](const Radek12& r, FieldValues& v) {
            // The average is taken over months with a nonzero value, not over twelve: 30000 in
            // each of three months gives ROK 90000 and PRUMER 30000. With no such month the
            // average is zero, which also avoids dividing by zero.
            int used = 0;
            for (int i = 0; i < 12; ++i) {
                v.push_back({2 + i, Value(r.m[size_t(i)])});
                if (!r.m[size_t(i)].isZero())
                    ++used;
            }
            const Decimal rok = r.celkem();
            v.push_back({14, Value(rok)});
            v.push_back({15, Value(used > 0 ? rok.divide(Decimal(used), 2) : Decimal())});
        })) {
        st.hotovo();
        return false;
    }
    // The name stays empty if SLM is not open or lacks the component; the overview is still
    // delivered.
    QString lnaz;
    if (WorkArea* slm = st.session.area(QStringLiteral("SLM"))) {
        slm->setOrder(QStringLiteral("LCIS"));
        if (slm->seek(Value(Decimal(component))))
            lnaz = slm->value(u"LNAZ").value_or(Value()).text();
    }
    auto vars = st.variables();
    vars->set(QStringLiteral("tx_stav"), Value(st.tx_stav()));
    vars->set(QStringLiteral("qtext"), Value(slozka3Heading(st.tx_stav(), component, st.stav_prehl3, okno, lnaz)));
    vars->set(QStringLiteral("qrok"), Value(Decimal(okno.F / 100)));
    okno.tiskPopisky(*vars);
    // Hours and days share the layout r0prehled2, while amounts use r0prehled.
    return deliver(st, exportXls, okno, withMonths({QStringLiteral("PRAC"), QStringLiteral("JMENO")},
                                                   {QStringLiteral("ROK"), QStringLiteral("PRUMER")}),
                   st.stav_prehl3 > 1 ? QStringLiteral("r0prehled2") : QStringLiteral("r0prehled"), std::move(vars));
}

}  // namespace dufo::outputs
