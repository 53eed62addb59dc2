/*
 * Builds and prints headcounts. poc_prac judges the selected records of PRAC against the twelve
 * month ends of st.rok and prints the marks from the cursor POM4. prum_poc and prum_poc2 put their
 * interval, filters and source of employee data into a Vypocet, have st.prac0 prepare PRAC0 and
 * hand over to prumerny. That one sums the hours of the stored rows by daily-hours group and
 * employee, converts the group sums through prepocet and prints POM_POC. PRAC0 has to be ready
 * first, because prumerny takes the printed birth numbers from it.
 */
#include "outputs/statistics/headcounts.h"

#include "outputs/statistics/stat_rows.h"
#include "outputs/statistics/statis.h"
#include "routines/calendar.h"

#include "platform/expr/context.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/table.h"
#include "platform/table/engine/workarea.h"
#include "platform/ui/dialogs.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <array>
#include <map>
#include <tuple>

namespace dufo::outputs {

namespace {

const QString kPom4 = QStringLiteral("POM4");
const QString kPomPoc = QStringLiteral("POM_POC");
const QString kWhere = QStringLiteral("FMSTATIS");

// The daily-fund group of an employee's daily hours: 3 for 7.5, 2 for 7.75, 1 for any other.
int smeny(const Decimal& chodd)
{
    if (chodd == *Decimal::parse(QStringLiteral("7.5")))
        return 3;
    if (chodd == *Decimal::parse(QStringLiteral("7.75")))
        return 2;
    return 1;
}

// Goes back from a group to its hours. An employee with 6 hours a day falls into group 1 and is
// therefore converted by 8, not by 6.
Decimal fondGroup(int group)
{
    return group == 3 ? *Decimal::parse(QStringLiteral("7.5")) : group == 2 ? *Decimal::parse(QStringLiteral("7.75")) : Decimal(8);
}

// One printed line: the hours of an employee within one group. An employee whose daily hours
// changed during the interval gets a line in each group, since the key in prumerny starts with the
// group.
struct Souhrn {
    int smeny = 1;
    qint64 prac = 0;
    QString jmeno, rc;
    Decimal celkem, muzi, zeny, post1, post2, post3;
};

// What prum_poc and prum_poc2 hand to prumerny. first and last bound the rows read, while qobd1
// and qobd2 are the periods passed to the print; they differ when a thirteenth period is read too.
// poc is the number of working days that the hours are divided by.
struct Vypocet {
    int first = 0, last = 0;  // periods of the rows read
    int qobd1 = 0, qobd2 = 0;
    int poc = 0;
    bool filters = true;      // the employee number and centre filters apply
    bool current = false;     // the employee data come from PRAC
    QString tisk_obd;
};

// Returns false in every case, so that a caller can show the message and leave in one statement.
bool refuseEmpty(statis& st)
{
    st.app.vq->zprava({QStringLiteral("Lze vytisknout pouze za uzavřené období."), st.app.msgcap, ui::Icon::Information,
                       ui::Buttons::Ok, ui::Answer::Ok});
    return false;
}

bool prumerny(statis& st, const Vypocet& v)
{
    statis::InSession in(st);
    st.cekej();
    const int ddov = st.dod(QStringLiteral("DDOV")), ddovp = st.dod(QStringLiteral("DDOVP"));
    const int dsva = st.dod(QStringLiteral("DSVA")), dpren = st.dod(QStringLiteral("DPREN"));
    const ComponentList dnaho = st.seznam(QStringLiteral("DNAHO"));
    // Only one of the two sources is loaded: the present records by employee number, or the
    // snapshots by period and number. With snapshots, each row is judged by the centre, daily
    // hours and cpom of its own month.
    const QMap<qint64, Pracovnik> current = v.current ? pracovnici(st.session, QStringLiteral("PRAC")) : QMap<qint64, Pracovnik>{};
    const QHash<qint64, Pracovnik> snapshots = v.current ? QHash<qint64, Pracovnik>{} : snimky(st.session, v.first, v.last);

    // Group, then the order of the print: by name and number, or by number and name.
    const bool byName = st.tridit();
    // The map order is the print order, as POM_POC gets no index. Without sorting by name the
    // middle part of the key stays empty and the number decides within the group.
    std::map<std::tuple<int, QString, qint64>, Souhrn> sums;
    scanStoredRows(st.session, v.first, v.last, [&](const StoredRow& w) {
        if (w.dslm <= 0)
            return;
        if (v.filters && (w.dprac < st.prac1 || w.dprac > st.prac2))
            return;
        const Pracovnik* e = nullptr;
        if (v.current) {
            auto it = current.find(w.dprac);
            e = it == current.end() ? nullptr : &*it;
        } else {
            auto it = snapshots.find(snimekKey(w.dobd, w.dprac));
            e = it == snapshots.end() ? nullptr : &*it;
        }
        // Without an employee record there are no daily hours to choose a group by, so the row is
        // left out.
        if (!e)
            return;
        if (v.filters && ((st.vypls != 0 && e->cstr != st.vypls) || (st.nakls != 0 && e->cnakl != st.nakls)))
            return;
        if (e->cpom != 0 && e->cpom != 1 && e->cpom != 8 && e->cpom != 10)
            return;

        Decimal hodiny;
        const int c = w.dslm;
        const int year = w.dobd / 100;
        // This test must come before the one for components under 200, which would otherwise let
        // 80, 81 and 88 count with their hours.
        if (c == dsva || c == ddovp || c == 80 || c == 81 || c == 88)
            hodiny = Decimal();
        else if (c < 200 || c == ddov || c == dpren)
            hodiny = w.dhod;
        else if (c == 610 || (c == 611 && year >= 2005) || c == 641 || c == 642)
            hodiny = Decimal(nem_pd(w.dobd, w.datod, w.datdo)) * e->chodd;
        // The DNAHO list has the last word: a component in it counts with its stored hours even if
        // a branch above set zero or converted days.
        if (dnaho.contains(c))
            hodiny = w.dhod;

        const int group = smeny(e->chodd);
        const QString name = e->jmeno(40);
        const auto key = byName ? std::make_tuple(group, name, w.dprac) : std::make_tuple(group, QString(), w.dprac);
        Souhrn& s = sums[key];
        // A zero number marks an entry the map has just created. This happens before the hours are
        // tested, so an employee whose rows all give zero hours still gets a line.
        if (s.prac == 0) {
            s.smeny = group;
            s.prac = w.dprac;
            s.jmeno = name;
        }
        if (hodiny > Decimal()) {
            s.celkem = s.celkem + hodiny;
            const QString rc = e->crodc.trimmed();
            // In a Czech birth number the month of a woman is raised by 50, so March is 53 and the
            // third character is 5 or more. A number shorter than three characters counts among
            // the men.
            if (rc.size() >= 3 && rc[2] >= QLatin1Char('5'))
                s.zeny = s.zeny + hodiny;
            else
                s.muzi = s.muzi + hodiny;
            // Hours of any other druh_zps go only into the total and the split by sex.
            if (e->druh_zps == 2)
                s.post1 = s.post1 + hodiny;
            else if (e->druh_zps == 3)
                s.post2 = s.post2 + hodiny;
            else if (e->druh_zps == 4)
                s.post3 = s.post3 + hodiny;
        }
    });

    st.app.vq->closeReported(st.session, kPomPoc, kWhere);
    WorkArea* pom = st.session.createCursor(
        kPomPoc, {{QStringLiteral("SMENY"), 'N', 1, 0},   {QStringLiteral("PRAC"), 'N', 10, 0},
                  {QStringLiteral("JMENO"), 'C', 40, 0},  {QStringLiteral("CELKEM"), 'N', 12, 2},
                  {QStringLiteral("MUZI"), 'N', 12, 2},   {QStringLiteral("ZENY"), 'N', 12, 2},
                  {QStringLiteral("POST1"), 'N', 12, 2},  {QStringLiteral("POST2"), 'N', 12, 2},
                  {QStringLiteral("POST3"), 'N', 12, 2},  {QStringLiteral("RC"), 'C', 12, 0},
                  {QStringLiteral("FOND"), 'N', 10, 2}});
    if (!pom) {
        // The wait text has to go before the error message is shown.
        st.hotovo();
        st.app.vq->chyba(1, st.session.lastError(), kWhere);
        return false;
    }
    const QMap<qint64, Pracovnik> snapshot = pracovnici(st.session, QStringLiteral("PRAC0"));
    // Hours of each group: celkem, muzi, zeny, post1, post2, post3.
    std::array<std::array<Decimal, 6>, 4> hours{};
    for (auto& [key, s] : sums) {
        auto e = snapshot.find(s.prac);
        pom->append({{0, Value(Decimal(s.smeny))}, {1, Value(Decimal(s.prac))}, {2, Value(s.jmeno)},
                     {3, Value(s.celkem)}, {4, Value(s.muzi)}, {5, Value(s.zeny)}, {6, Value(s.post1)},
                     {7, Value(s.post2)}, {8, Value(s.post3)},
                     {9, Value(e == snapshot.end() ? QString() : e->crodc.trimmed())},
                     {10, Value(fondGroup(s.smeny))}});
        auto& h = hours[size_t(s.smeny)];
        const std::array<Decimal, 6> add{s.celkem, s.muzi, s.zeny, s.post1, s.post2, s.post3};
        for (size_t i = 0; i < 6; ++i)
            h[i] = h[i] + add[i];
    }
    pom->goTop();
    auto vars = st.variables();
    vars->set(QStringLiteral("poc"), Value(Decimal(v.poc)));
    const char* names[] = {"sum_celkem", "sum_muzi", "sum_zeny", "sum_p1", "sum_p2", "sum_p3"};
    // The groups are passed in the order prepocet expects: 1 is 8 hours, 2 is 7.75 and 3 is 7.5.
    // The names follow the order of the six sums in hours.
    for (size_t i = 0; i < 6; ++i)
        vars->set(QString::fromLatin1(names[i]), Value(prepocet(hours[1][i], hours[2][i], hours[3][i], v.poc)));
    vars->set(QStringLiteral("tisk_obd"), Value(v.tisk_obd));
    vars->set(QStringLiteral("qobd1"), Value(Decimal(v.qobd1)));
    vars->set(QStringLiteral("qobd2"), Value(Decimal(v.qobd2)));
    st.hotovo();
    st.session.select(kPomPoc);
    const bool done = st.tiskni(QStringLiteral("r0prumpoc"), std::move(vars));
    st.app.vq->closeReported(st.session, kPomPoc, kWhere);
    return done;
}

}  // namespace

// Each group is divided by the hours one full-time employee of that group works in the interval.
// With 21 days, 3360 hours at 8 give 20 and 1575 hours at 7.5 give 10, together 30. Rounding to
// three places comes once, after the addition.
Decimal prepocet(const Decimal& hodiny8, const Decimal& hodiny775, const Decimal& hodiny75, int poc)
{
    if (poc <= 0)
        return Decimal();
    const Decimal days(poc);
    const Decimal sum = hodiny8.divide(days * Decimal(8), 8)
                        + hodiny775.divide(days * *Decimal::parse(QStringLiteral("7.75")), 8)
                        + hodiny75.divide(days * *Decimal::parse(QStringLiteral("7.5")), 8);
    return sum.round(3);
}

// Counts who was employed on the last day of each month. Everything comes from the one PRAC
// record, so the same cpom applies to all twelve months.
bool poc_prac(statis& st)
{
    statis::InSession in(st);
    st.cekej();
    struct Row {
        Pracovnik p;
        std::array<bool, 12> counted{};
    };
    QList<Row> rows;
    std::array<int, 12> sm{};
    for (const Pracovnik& p : pracovnici(st.session, QStringLiteral("PRAC"))) {
        if (!st.vybran(p.ccis, p.cstr, p.cnakl))
            continue;
        Row r{p, {}};
        bool any = false;
        for (int m = 1; m <= 12; ++m) {
            const QDate d = Period::of(st.rok, m).lastDay();
            // A missing start date counts as already employed.
            const bool started = !p.cdatz.isValid() || p.cdatz <= d;
            const bool kind = p.cpom >= 0 && p.cpom <= 2;
            // Both limits include the day itself: someone who left on 30 April counts for April
            // but not for May, and someone who left on 29 April does not count for April. An
            // employee marked cvyr without a valid cdatk counts in no month.
            const bool counts = kind && started && (!p.cvyr || (p.cdatk.isValid() && p.cdatk >= d));
            r.counted[size_t(m - 1)] = counts;
            if (counts) {
                ++sm[size_t(m - 1)];
                any = true;
            }
        }
        // Only those who left without a counted month are dropped. An employee still present whose
        // cpom is outside 0 to 2 stays in the list with blank months.
        if (p.cvyr && !any)
            continue;
        rows << r;
    }
    QList<FieldDef> fields{{QStringLiteral("PRAC"), 'N', 10, 0}, {QStringLiteral("JMENO"), 'C', 30, 0},
                           {QStringLiteral("CPOM"), 'N', 2, 0},  {QStringLiteral("CDATZ"), 'D', 8, 0},
                           {QStringLiteral("CDATK"), 'D', 8, 0}, {QStringLiteral("CVYR"), 'L', 1, 0}};
    // M01 to M12 follow the six fixed fields, which is why the filling below writes to 6 + i.
    for (int i = 1; i <= 12; ++i)
        fields << FieldDef{QStringLiteral("M%1").arg(i, 2, 10, QLatin1Char('0')), 'C', 3, 0};
    st.app.vq->closeReported(st.session, kPom4, kWhere);
    WorkArea* pom = st.session.createCursor(kPom4, fields);
    if (!pom) {
        st.hotovo();
        st.app.vq->chyba(1, st.session.lastError(), kWhere);
        return false;
    }
    for (const Row& r : rows) {
        FieldValues v{{0, Value(Decimal(r.p.ccis))}, {1, Value(r.p.jmeno())}, {2, Value(Decimal(r.p.cpom))},
                      {3, Value(r.p.cdatz)},          {4, Value(r.p.cdatk)},  {5, Value(r.p.cvyr)}};
        for (int i = 0; i < 12; ++i)
            v.push_back({6 + i, Value(r.counted[size_t(i)] ? QStringLiteral("XXX") : QString())});
        pom->append(v);
    }
    pom->table().createTag(TagDef{QStringLiteral("PRAC"), QStringLiteral("PRAC"), {}, false, false});
    if (st.tridit()) {
        // The number is appended so that employees of the same name keep a fixed order.
        pom->table().createTag(TagDef{QStringLiteral("JMENO"), QStringLiteral("JMENO+STR(PRAC,10)"), {}, false, false});
        pom->setOrder(QStringLiteral("JMENO"));
    } else {
        pom->setOrder(QStringLiteral("PRAC"));
    }
    pom->goTop();
    auto vars = st.variables();
    for (int i = 0; i < 12; ++i)
        vars->set(QStringLiteral("sm%1").arg(i + 1, 2, 10, QLatin1Char('0')), Value(Decimal(sm[size_t(i)])));
    vars->set(QStringLiteral("qrok"), Value(Decimal(st.rok)));
    st.hotovo();
    const bool done = st.tiskni(QStringLiteral("r0pocpr"), std::move(vars));
    st.app.vq->closeReported(st.session, kPom4, kWhere);
    return done;
}

bool prum_poc(statis& st)
{
    const Period cur(st.obdobi());
    Vypocet v;
    v.first = st.rok * 100 + 1;
    // A year other than the current one is read including its thirteenth period, although the
    // working days end with December.
    v.last = st.rok * 100 + 13;
    v.qobd1 = v.first;
    v.qobd2 = st.rok * 100 + 12;
    if (cur.year() == st.rok) {
        // The current year: the months before the current one.
        v.qobd2 = cur.isThirteenth() ? st.rok * 100 + 12 : cur.toInt() - 1;
        v.last = v.qobd2;
    }
    if (v.qobd2 < v.qobd1)
        return refuseEmpty(st);  // the current period is the year's January: nothing is closed
    v.poc = pracovniDny(Period(v.qobd1).firstDay(), Period(v.qobd2).lastDay());
    v.current = st.chk_akt;
    v.tisk_obd = QStringLiteral("Rok: %1").arg(st.rok);
    // The snapshot of December of the year.
    if (!st.prac0(st.rok * 100 + 12))
        return false;
    return prumerny(st, v);
}

// Works on the closed interval obd1 to obd2. current keeps its default, so the employee data come
// from the monthly snapshots.
bool prum_poc2(statis& st)
{
    if (!st.uzavreno())
        return false;
    Vypocet v;
    v.first = v.qobd1 = st.obd1;
    v.last = v.qobd2 = st.obd2;
    v.poc = pracovniDny(Period(st.obd1).firstDay(), Period(st.obd2).lastDay());
    if (v.poc <= 0)
        return refuseEmpty(st);
    // The average covers all employees: the number range and the centres set in the window are
    // ignored here.
    v.filters = false;
    v.tisk_obd = QStringLiteral("Období: %1 - %2").arg(Period(st.obd1).format(), Period(st.obd2).format());
    if (!st.prac0(st.obd2))
        return false;
    return prumerny(st, v);
}

}  // namespace dufo::outputs
