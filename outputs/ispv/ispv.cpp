/*
 * Builds two dBase tables for a chosen quarter: one row of company totals, and one row per
 * employee of kinds 0 and 1 summed from January to the end of that quarter. exportuj() drives the
 * run: it checks that the quarter is closed, calls compute(), has writeTables() fill a temporary
 * folder and then copies both files to the folder picked. compute() reads the tables once through
 * load(), then runs headCounts() and rows() on that data for the chosen quarter, and again for
 * each quarter from the first. The steps share members: rok and ctvrtleti are the input, mesic
 * must follow from ctvrtleti before load() and rows() run, load() fills cs_ for both of them, and
 * totals must be ready before writeTables().
 */
#include "outputs/ispv/ispv.h"

#include "platform/table/engine/record_io.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/table.h"
#include "platform/table/engine/workarea.h"
#include "platform/table/file/dbf.h"
#include "platform/ui/dialogs.h"
#include "platform/value/dates.h"
#include "routines/calendar.h"
#include "settings/year/year_values.h"
#include "vq_class/app_state.h"
#include "vq_class/export/authority/checked_write.h"
#include "vq_class/folders.h"
#include "vq_class/vq_proc.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QTemporaryDir>

#include <array>
#include <vector>

namespace dufo::outputs {

namespace {

const QString kClosedOnly = QStringLiteral("Lze vytisknout pouze za uzavřené období.");
const QString kPrepare = QStringLiteral("Připravuji data ...");

// Monday to Friday from d1 to d2, public holidays included.
int weekdays(const QDate& d1, const QDate& d2)
{
    // A reversed span is a normal case: somebody who left before the quarter began, or starts
    // after it ends, gets 0 days and so no hours in the fund.
    if (!d1.isValid() || !d2.isValid() || d2 < d1)
        return 0;
    int n = 0;
    // Both ends count. 1 to 31 January 2024 gives 23: four full weeks make 20, then Monday 29 to
    // Wednesday 31 add 3, and 1 January is among them although it is a holiday.
    for (QDate d = d1; d <= d2; d = d.addDays(1))
        if (d.dayOfWeek() <= 5)
            ++n;
    return n;
}

// Pads to ten characters so that numbers line up in the messages; a longer number is not cut.
QString rightAligned(qint64 n) { return QString::number(n).rightJustified(10, QLatin1Char(' ')); }

// A text cut to a field's width.
QString cut(const QString& text, int width) { return text.left(width); }

// The fields of one PRAC row that the export needs, with the texts already trimmed by load().
struct Employee {
    qint64 ccis = 0;
    bool agentura = false;
    QDate cdatz, cdatk, cnar;
    int cpom = 0;
    Decimal chodd;
    QString pohlavi, stobc, vzdel, oborvzd, invald, misto, czi, zam, czisco, ved, kontopd, czar;
    // CPRUH1 to CPRUH4 at indexes 0 to 3. rows() picks index ctvrtleti % 4, so quarter 1 reads
    // CPRUH2 and quarter 4 wraps round to CPRUH1.
    std::array<Decimal, 4> cpruh{};
};

// One ROKDATA row. The code in dslm decides which of dhod, ddnu and dcastka is used; the negative
// codes -5 and -10 carry hours worked and days on record instead of a pay item.
struct Stored {
    int dobd = 0;
    qint64 dprac = 0;
    int dslm = 0;
    Decimal dhod, ddnu, dcastka;
    QDate datod, datdo;
};

// One NEMDATA row. hod[i] holds the hours of the day den01 + i, and datdo counts as the end only
// when ukon is set.
struct SickItem {
    int dobd = 0;
    qint64 dprac = 0;
    int dslm = 0;
    QDate datod, datdo, den01;
    bool ukon = false;
    std::array<Decimal, 14> hod{};
};

}  // namespace

// What load() reads in one pass. headCounts() and rows() take it as const, so the same copy serves
// the chosen quarter and the cumulation over the earlier ones.
struct fmispv_logic::Data {
    QHash<qint64, Employee> employees;
    QList<qint64> order;  // PRAC in its physical order
    QHash<int, QHash<qint64, Decimal>> snapshotHours;  // period -> CCIS -> CHODD of OPRAC
    QHash<int, std::vector<Stored>> stored;             // period -> ROKDATA rows
    std::vector<SickItem> sick;                         // 641, 642, 643 of the year up to mesic
};

QDate IspvRange::firstDay() const { return period::firstDay(first); }
QDate IspvRange::lastDay() const { return period::lastDay(last); }

// Expects a quarter from 1 to 4. Quarter 2 of 2024 gives mesic 6 and the range 202404 to 202406.
IspvRange ispvQuarter(int rok, int ctvrtleti)
{
    const int mesic = ctvrtleti * 3;
    return {rok * 100 + mesic - 2, rok * 100 + mesic};
}

// Goes by the calendar's kWorkingDay, while weekdays() looks only at the day of the week. The
// first serves the head count, the second the fund of hours, so the two must not be swapped.
int ispvWorkingDays(const IspvRange& range) { return pdnu(range.firstDay(), range.lastDay(), kWorkingDay); }

// Takes a day as 8 hours, as the converted head count does: 63 days are shown as 504 hours.
QString ispvDaysText(int days)
{
    return QStringLiteral("Počet prac dnů: ") + rightAligned(days) + QStringLiteral("  hodin: ") + rightAligned(qint64(days) * 8);
}

// The value known for the year wins; the company's own dmzdah is used only for a year without one.
Decimal ispvHourlyFloor(int rok, const Decimal& dmzdah)
{
    if (const auto v = yearValues(rok))
        return v->dmzdah;
    return dmzdah;
}

namespace {

FieldDef c(const char* name, int width) { return FieldDef{QString::fromLatin1(name), 'C', width, 0}; }
FieldDef n(const char* name, int width, int decimals = 0) { return FieldDef{QString::fromLatin1(name), 'N', width, decimals}; }

}  // namespace

// The order is a contract: writeTables() fills this table by position, 0 for ICO to 20 for
// ODSTUPQ. A field put in the middle shifts the ones after it, and the numbers there must move
// too.
QList<FieldDef> miFields()
{
    return {c("ICO", 8),        c("NAZEV", 45),      c("ULICECP", 37),   c("MISTO", 30),    n("PSC", 5),
            c("LAU1", 6),       n("HRMZDYQ", 11),    n("PONEQ", 11),     n("ODPRACDQ", 8),  n("PRESCASQ", 8),
            n("ABSCELKQ", 8),   n("ABSPLACQ", 8),    n("POCFYZQ", 9, 2), n("POCPREPQ", 9, 2), n("OONQ", 11),
            n("ODMDPCQ", 11),   n("HODDPCQ", 8),     n("ODMDPPQ", 11),   n("HODDPPQ", 8),   n("ODMSTATQ", 11),
            n("ODSTUPQ", 8)};
}

// Also filled by position, 0 for CCIS to 36 for PRUMVYD. The widths bind the code elsewhere:
// DOBAZAM, five characters with two decimals, holds at most 99.99, which is why rows() caps the
// years there.
QList<FieldDef> mpFields()
{
    return {n("CCIS", 10),      c("ICO", 8),         c("IDZAM", 10),      n("ROKNAR", 4),      c("POHLAVI", 1),
            c("STOBC", 2),      c("VZDELANI", 1),    c("OBORVZD", 30),    c("INVALD", 1),      c("MISTOVP", 6),
            c("CZICSE", 4),     c("ZAMEST", 5),      c("CZISCO", 5),      c("NAZPOZ", 254),    c("VEDOUCI", 1),
            c("KONTOPD", 1),    n("DOBAZAM", 5, 2),  n("EVIDDNY", 3),     n("KONECEP", 8),     n("FONDSTA", 7, 2),
            n("FONDSJE", 7, 2), n("ODPRACD", 7, 2),  n("PRESCAS", 7, 2),  n("ABSCELK", 7, 2),  n("ABSPLAC", 7, 2),
            n("ABSDOVOL", 7, 2), n("ABSNEMOC", 7, 2), n("ABSNEMZ", 7, 2), n("MZDA", 8),        n("POPRAV", 8),
            n("PONEPRAV", 8),   n("PRIPPCAS", 8),    n("PRIPLAT", 8),     n("NAHRADY", 8),     n("NAHRNEMZ", 8),
            n("POHOTOV", 8),    n("PRUMVYD", 8, 2)};
}

// Has to succeed before an export, because load() and exportuj() only look the areas up in the
// session and give up when one is absent. Stops at the first table that does not open.
bool fmispv_logic::usefiles()
{
    for (const char* t : {"DOD", "PRAC", "OPRAC", "ROKDATA", "NEMDATA"})
        if (!openTable(app_, QString::fromLatin1(t)))
            return false;
    return true;
}

// obdobi has the form YYYYMM, so 202405 gives the year 2024. The quarter starts at 1 whatever the
// open period is.
void fmispv_logic::Init()
{
    rok = app_.obdobi.toInt() / 100;
    ctvrtleti = 1;
}

// A blank setting leads to the home folder whatever existingFolder() returns for it.
QString fmispv_logic::startFolder() const
{
    if (const auto f = existingFolder(app_, app_.ccfexp.trimmed()); f && !app_.ccfexp.trimmed().isEmpty())
        return *f;
    return QDir::homePath();
}

// Needs rok and mesic set, since they bound the periods read. Returns false before reading
// anything when one of the five areas is not open.
bool fmispv_logic::load(Data& d)
{
    DataSession& s = app_.vq->session();
    WorkArea* dod = s.area(QStringLiteral("DOD"));
    WorkArea* prac = s.area(QStringLiteral("PRAC"));
    WorkArea* oprac = s.area(QStringLiteral("OPRAC"));
    WorkArea* rokdata = s.area(QStringLiteral("ROKDATA"));
    WorkArea* nemdata = s.area(QStringLiteral("NEMDATA"));
    if (!dod || !prac || !oprac || !rokdata || !nemdata)
        return false;
    dod->goTop();
    // The company settings come from the first DOD record. They hold the pay codes by which
    // headCounts() and rows() sort the ROKDATA rows, so they must be read before either runs.
    cs_ = CompanySettings::read(*dod);

    {
        Table& t = prac->table();
        TableBatch reading(t, TableBatch::Kind::Read);
        // The indexes of f follow this list: the twelve texts start at 7 and the four averages at
        // 19. A name added or moved here must be matched in the reads below.
        const FieldSet f(t, {"CCIS", "AGENTURA", "CDATZ", "CDATK", "CNAR", "CPOM", "CHODD", "IS_POHLAVI", "IS_STOBC",
                             "IS_VZDEL", "IS_OBORVZD", "IS_INVALD", "IS_MISTO", "IS_CZI", "IS_ZAM", "IS_CZISCO", "IS_VED",
                             "IS_KONTOPD", "CZAR", "CPRUH1", "CPRUH2", "CPRUH3", "CPRUH4"});
        scanRows(t, [&](std::uint32_t, const RecordView& r) {
            Employee e;
            e.ccis = r.integer(f[0]);
            e.agentura = r.logical(f[1]);
            e.cdatz = r.date(f[2]);
            e.cdatk = r.date(f[3]);
            e.cnar = r.date(f[4]);
            e.cpom = int(r.integer(f[5]));
            e.chodd = r.num(f[6]);
            // Must stand in the same order as IS_POHLAVI to CZAR in the field list, as the loop
            // pairs them by index.
            QString* texts[] = {&e.pohlavi, &e.stobc, &e.vzdel, &e.oborvzd, &e.invald, &e.misto,
                                &e.czi,     &e.zam,   &e.czisco, &e.ved,   &e.kontopd, &e.czar};
            for (int i = 0; i < 12; ++i)
                *texts[i] = r.text(f[7 + i]).trimmed();
            for (int q = 0; q < 4; ++q)
                e.cpruh[std::size_t(q)] = r.num(f[19 + q]);
            // When a CCIS occurs twice, it keeps its first place in the order and is listed once,
            // but the data of the later row replace those of the earlier one.
            if (!d.employees.contains(e.ccis))
                d.order << e.ccis;
            d.employees.insert(e.ccis, e);
        });
    }
    {
        Table& t = oprac->table();
        TableBatch reading(t, TableBatch::Kind::Read);
        const FieldSet f(t, {"COBDZ", "CCIS", "CHODD"});
        scanRows(t, [&](std::uint32_t, const RecordView& r) {
            const int p = int(r.integer(f[0]));
            // Only the snapshots of quarter-end months are kept, as both readers look up
            // range.last: 202406 passes (6 % 3 is 0), 202405 does not.
            if (p / 100 == rok && p % 100 % 3 == 0)
                d.snapshotHours[p].insert(r.integer(f[1]), r.num(f[2]));
        });
    }
    // Starts in January even for a later quarter, because compute() cumulates from the first one:
    // quarter 2 of 2024 loads 202401 to 202406.
    const int from = rok * 100 + 1, to = rok * 100 + mesic;
    {
        Table& t = rokdata->table();
        TableBatch reading(t, TableBatch::Kind::Read);
        const FieldSet f(t, {"DOBD", "DPRAC", "DSLM", "DHOD", "DDNU", "DCASTKA", "DATOD", "DATDO"});
        scanRows(t, [&](std::uint32_t, const RecordView& r) {
            Stored w;
            w.dobd = int(r.integer(f[0]));
            if (w.dobd < from || w.dobd > to)
                return;
            w.dprac = r.integer(f[1]);
            w.dslm = int(r.integer(f[2]));
            w.dhod = r.num(f[3]);
            w.ddnu = r.num(f[4]);
            w.dcastka = r.num(f[5]);
            w.datod = r.date(f[6]);
            w.datdo = r.date(f[7]);
            d.stored[w.dobd].push_back(w);
        });
    }
    {
        Table& t = nemdata->table();
        TableBatch reading(t, TableBatch::Kind::Read);
        const FieldSet f(t, {"DOBD", "DPRAC", "DSLM", "DATOD", "DATDO", "UKON", "DEN01", "HOD01", "HOD02", "HOD03",
                             "HOD04", "HOD05", "HOD06", "HOD07", "HOD08", "HOD09", "HOD10", "HOD11", "HOD12", "HOD13",
                             "HOD14"});
        scanRows(t, [&](std::uint32_t, const RecordView& r) {
            SickItem it;
            it.dobd = int(r.integer(f[0]));
            it.dslm = int(r.integer(f[2]));
            // Every item of the year's periods up to the chosen quarter: open ones, ones carried
            // on by the month close and ones ending in a later month alike; the days are clipped
            // to the item's period below.
            if (it.dobd < from || it.dobd > to || (it.dslm != 641 && it.dslm != 642 && it.dslm != 643))
                return;
            it.dprac = r.integer(f[1]);
            it.datod = r.date(f[3]);
            it.datdo = r.date(f[4]);
            it.ukon = r.logical(f[5]);
            it.den01 = r.date(f[6]);
            for (int i = 0; i < 14; ++i)
                it.hod[std::size_t(i)] = r.num(f[7 + i]);
            d.sick.push_back(it);
        });
    }
    return true;
}

// Computes the average number of employees on record and the number converted to full working
// time, both for kinds 0 and 1 only. The money and agreement totals in the result are left for
// rows() to fill. With show set, it also displays the number of working days for a moment.
IspvTotals fmispv_logic::headCounts(const Data& d, const IspvRange& range, bool show)
{
    if (show)
        app_.vq->wait(kPrepare);
    IspvTotals t;
    t.workingDays = ispvWorkingDays(range);
    if (show)
        app_.vq->wait(ispvDaysText(t.workingDays), 1000);
    // Without a snapshot for the last month the map is empty, and the lookups below then give zero
    // hours, so sickness days add nothing.
    const QHash<qint64, Decimal> hours = d.snapshotHours.value(range.last);
    int evid = 0;
    Decimal h;
    // Rows whose employee is not in PRAC are left out here too, not only those of other kinds.
    auto kind01 = [&](qint64 ccis) {
        const auto it = d.employees.constFind(ccis);
        return it != d.employees.constEnd() && (it->cpom == 0 || it->cpom == 1);
    };
    for (int p = range.first; p <= range.last; ++p) {
        const auto rows = d.stored.constFind(p);
        if (rows == d.stored.constEnd())
            continue;
        for (const Stored& w : *rows) {
            if (!kind01(w.dprac))
                continue;
            // These rows only raise the count of people on record; their hours must not reach the
            // sum, hence the continue.
            if (w.dslm == -10) {
                ++evid;
                continue;
            }
            if (w.dslm <= 0)
                continue;
            const int c = w.dslm;
            Decimal x;
            auto is = [](int c, int role) { return role != 0 && c == role; };
            // The order of the branches matters. Codes 80, 81 and 88 lie below 200, so they have
            // to be excluded before the next branch would take their hours. Code 611 counts only
            // from 2005 on.
            if (is(c, cs_.dsva) || is(c, cs_.ddovp) || c == 80 || c == 81 || c == 88)
                x = Decimal();
            else if (c < 200 || is(c, cs_.ddov) || is(c, cs_.dpren))
                x = w.dhod;
            else if (c == 610 || (c == 611 && p / 100 >= 2005) || c == 641 || c == 642 || c == 645 || c == 646)
                x = Decimal(nem_pd(p, w.datod, w.datdo)) * hours.value(w.dprac);
            // Assigns instead of adding, so a code listed in dnaho counts its stored hours once,
            // whatever the chain above chose for it, even an exclusion.
            if (cs_.dnaho.contains(c))
                x = w.dhod;
            // Negative hours, such as a correction row, do not lower the sum.
            if (x > Decimal())
                h = h + x;
        }
    }
    // The count covers all months of the range, so it is divided by their number: 40 people on
    // record in each of three months give 120 rows, and 120 / 3 = 40.
    t.pocfyz = Decimal(evid).divide(Decimal(range.periods()), 0).toInt();
    // Hours divided by those of one full-time job: 20160 hours over 63 working days give 20160 /
    // (63 * 8) = 40. A range without working days yields 0 instead of a division by zero.
    t.pocfyzp = t.workingDays > 0 ? h.divide(Decimal(t.workingDays) * Decimal(8), 0).toInt() : 0;
    return t;
}

// Works in four passes: pick the employees and fill their fixed fields, add up the ROKDATA rows,
// add sickness and care hours, then bring the sums of kinds 0 and 1 into agreement with each
// other. The last pass relies on the complete sums, so nothing may be added after it. Of `totals`
// only the six sums reset below are changed.
QList<IspvRow> fmispv_logic::rows(const Data& d, const IspvRange& range, IspvTotals& totals)
{
    QList<IspvRow> out;
    // CCIS to position in `out`. Rows are only appended, never removed or sorted, so the positions
    // stay valid to the end.
    QHash<qint64, qsizetype> at;
    const QHash<qint64, Decimal> hours = d.snapshotHours.value(range.last);
    const QDate first = range.firstDay(), last = range.lastDay();
    const QString ico = cs_.dico.trimmed();
    for (qint64 ccis : d.order) {
        const Employee& e = d.employees[ccis];
        // The tests go by the year up to mesic, not by the range. When quarter 1 is recomputed for
        // an export of quarter 4, somebody who started in October gets a row there too, with an
        // empty fund.
        if (e.agentura || (!e.cdatz.isValid() && !e.cdatk.isValid()))
            continue;
        if (e.cdatk.isValid() && e.cdatk.year() < rok)
            continue;
        if (e.cdatz.isValid() && (e.cdatz.year() > rok || (e.cdatz.year() == rok && e.cdatz.month() > mesic)))
            continue;
        if (e.cpom != 0 && e.cpom != 1 && e.cpom != 2 && e.cpom != 3 && e.cpom != 8 && e.cpom != 10)
            continue;
        IspvRow r;
        r.ccis = ccis;
        r.cpom = e.cpom;
        r.ico = ico;
        // six digits with leading zeros; a longer number is written whole
        r.idzam = QString::number(ccis).rightJustified(6, QLatin1Char('0'));
        r.roknar = e.cnar.isValid() ? e.cnar.year() : 0;
        r.pohlavi = e.pohlavi;
        r.stobc = e.stobc;
        r.vzdelani = e.vzdel;
        r.oborvzd = e.oborvzd;
        // Anything but P or C, an empty field included, is written as Z.
        r.invald = (e.invald == QLatin1String("P") || e.invald == QLatin1String("C")) ? e.invald : QStringLiteral("Z");
        r.mistovp = e.misto;
        r.czicse = e.czi;
        r.zamest = e.zam;
        r.czisco = e.czisco;
        r.nazpoz = e.czar;
        r.vedouci = e.ved == QLatin1String("A") ? QStringLiteral("A") : QStringLiteral("N");
        r.kontopd = e.kontopd == QLatin1String("A") ? QStringLiteral("A") : QStringLiteral("N");
        // the average the chosen quarter's close computed for the next quarter
        r.prumvyd = e.cpruh[std::size_t(ctvrtleti % 4)];
        // The employment is clipped to the quarter. A start on Monday 12 February 2024 leaves 35
        // weekdays to 31 March, and with 8 hours a day in the snapshot the fund is 280. Somebody
        // missing from that snapshot gets a fund of 0.
        const QDate d1 = e.cdatz.isValid() && e.cdatz > first ? e.cdatz : first;
        const QDate d2 = e.cdatk.isValid() && e.cdatk < last ? e.cdatk : last;
        r.fondsta = r.fondsje = Decimal(weekdays(d1, d2)) * hours.value(ccis);
        // Without a start date the years of employment are not known: 0.
        if (e.cdatz.isValid()) {
            // Both the first and the last month count: October 2022 to March 2024 is 24 + 3 - 10 +
            // 1 = 18 months, or 1.50 years. A start after the range gives zero or less, which the
            // line below turns into 0.
            const int months = d2.year() * 12 + d2.month() - e.cdatz.year() * 12 - e.cdatz.month() + 1;
            const Decimal years = Decimal(months).divide(Decimal(12), 2);
            const Decimal most = Decimal::fromMantissa(9999, 2);
            r.dobazam = years > Decimal() ? (years > most ? most : years) : Decimal();
        }
        // The end date as a number, 15 March 2024 as 20240315. An end after the last month of the
        // range is not reported yet and stays 0.
        r.konecep = e.cdatk.isValid() && period::fromDate(e.cdatk) <= range.last
                        ? e.cdatk.year() * 10000 + e.cdatk.month() * 100 + e.cdatk.day()
                        : 0;
        // Has to come before the append, while the size is still the position the new row will
        // get.
        at.insert(ccis, out.size());
        out << r;
    }

    // Only these are reset: the working days and head counts that headCounts() put into the same
    // object must survive.
    totals.odstupne = totals.odmdpcq = totals.hoddpcq = totals.odmdppq = totals.hoddppq = totals.odmstatq = Decimal();
    // A role left at 0 in the settings means not set. Without the first test such a role would
    // match rows with code 0.
    auto is = [](int c, int role) { return role != 0 && c == role; };
    for (int p = range.first; p <= range.last; ++p) {
        const auto list = d.stored.constFind(p);
        if (list == d.stored.constEnd())
            continue;
        for (const Stored& w : *list) {
            // Skips the rows of people left out above.
            const auto found = at.constFind(w.dprac);
            if (found == at.constEnd())
                continue;
            IspvRow& r = out[*found];
            const int c = w.dslm;
            // Days on record are summed for all kinds, before the split by kind.
            if (c == -10)
                r.evid_dny = r.evid_dny + w.ddnu;
            const int kind = r.cpom;
            if (kind == 0 || kind == 1) {
                if (c == -5)
                    r.odpracd = r.odpracd + w.dhod;
                // For overtime an empty list means no code at all, unlike the two bonus lists
                // below.
                const bool overtime = !cs_.dpres.isEmpty() && cs_.dpres.contains(c);
                if (overtime)
                    r.prescas = r.prescas + w.dhod;
                // One row can feed several sums: leave taken under ddov adds its hours here and
                // again to absdovol, which is therefore a part of absplac. The last pass keeps
                // that relation.
                if (is(c, cs_.ddov) || is(c, cs_.dsva) || is(c, cs_.dpren) || cs_.dnaho.contains(c)) {
                    r.absplac = r.absplac + w.dhod;
                    r.nahrady = r.nahrady + w.dcastka;
                }
                if (is(c, cs_.ddov))
                    r.absdovol = r.absdovol + w.dhod;
                if (c == 400)
                    r.mzda = r.mzda + w.dcastka;
                // an empty list of bonuses counts as the list "0"
                const bool regular = cs_.dpoprav.isEmpty() ? c == 0 : cs_.dpoprav.contains(c);
                const bool irregular = cs_.dponeprav.isEmpty() ? c == 0 : cs_.dponeprav.contains(c);
                // An amount goes to one of these four sums at most, and the first match wins: a
                // code listed both as overtime and as a bonus counts as overtime pay, and 351 to
                // 399 count as extra pay only when no list claims them.
                if (overtime)
                    r.prippcas = r.prippcas + w.dcastka;
                else if (regular)
                    r.poprav = r.poprav + w.dcastka;
                else if (irregular)
                    r.poneprav = r.poneprav + w.dcastka;
                else if (c >= 351 && c <= 399)
                    r.priplat = r.priplat + w.dcastka;
                if (c == 641 || c == 651)
                    r.nahrnemz = r.nahrnemz + w.dcastka;
                // Independent of the chain above, so an amount coded 410 to 439 is added here even
                // when it was already taken as a bonus. It goes to the company total, not to the
                // employee's row.
                if (c >= 410 && c <= 439)
                    totals.odstupne = totals.odstupne + w.dcastka;
            } else if (kind == 2) {
                // Kinds 2 and 3 give only their pay (400) and hours worked (-5) to the company
                // totals; their own rows keep zeros in those fields.
                if (c == 400)
                    totals.odmdpcq = totals.odmdpcq + w.dcastka;
                else if (c == -5)
                    totals.hoddpcq = totals.hoddpcq + w.dhod;
            } else if (kind == 3) {
                if (c == 400)
                    totals.odmdppq = totals.odmdppq + w.dcastka;
                else if (c == -5)
                    totals.hoddppq = totals.hoddppq + w.dhod;
            } else if (kind >= 8 && kind <= 11 && c == 400) {
                totals.odmstatq = totals.odmstatq + w.dcastka;
            }
        }
    }

    // Sickness (641) and care (642, 643) hours: the working days each item covers within its own
    // period, a day covered by several items once, counted over the months of the range.
    auto sickHours = [&](bool care) {
        // Days are kept as a set per employee, so two items that overlap in the same month do not
        // double the hours.
        QHash<qint64, QSet<QDate>> marks;
        for (const SickItem& it : d.sick) {
            // load() keeps codes 641, 642 and 643 only, so `care` selects the last two and its
            // opposite 641 alone.
            if (care ? it.dslm == 641 : it.dslm != 641)
                continue;
            QDate from = period::firstDay(it.dobd), to = period::lastDay(it.dobd);
            if (it.datod.isValid() && it.datod > from)
                from = it.datod;
            // The end date is trusted only on a closed item. An item of 202402 starting on 10
            // February 2024 with ukon unset covers the days to 29 February.
            if (it.ukon && it.datdo.isValid() && it.datdo < to)
                to = it.datdo;
            QSet<QDate>& days = marks[it.dprac];
            for (QDate x = from; x <= to; x = x.addDays(1))
                if (x >= first && x <= last && ptyp_dne(x) == kWorkingDay)
                    days.insert(x);
        }
        QHash<qint64, Decimal> out;
        for (auto m = marks.cbegin(); m != marks.cend(); ++m) {
            const auto e = d.employees.constFind(m.key());
            // Uses the daily hours from PRAC, not the snapshot. The test against `at` matters: the
            // loops below index with at[key], which for an unknown key would insert position 0 and
            // overwrite the first employee's hours.
            if (e != d.employees.constEnd() && at.contains(m.key()))
                out.insert(m.key(), Decimal(int(m->size())) * e->chodd);
        }
        return out;
    };
    const QHash<qint64, Decimal> nemoc = sickHours(false), oset = sickHours(true);
    for (auto it = nemoc.cbegin(); it != nemoc.cend(); ++it)
        out[at[it.key()]].absnemoc = *it;
    // An item carried over a month end repeats its 14 daily hours in each month, so a day counts
    // only in the item of its own month. With den01 on 25 January 2024, indexes 0 to 6 go to the
    // item of 202401 and 7 to 13 to that of 202402.
    for (const SickItem& it : d.sick) {
        if (it.dslm != 641 || it.dobd < range.first || it.dobd > range.last || !it.den01.isValid())
            continue;
        const auto found = at.constFind(it.dprac);
        if (found == at.constEnd())
            continue;
        IspvRow& r = out[*found];
        for (int i = 0; i < 14; ++i)
            if (period::fromDate(it.den01.addDays(i)) == it.dobd)
                r.absnemz = r.absnemz + it.hod[std::size_t(i)];
    }
    // Only the care hours so far; the last pass adds sickness and paid absence to reach the total.
    for (auto it = oset.cbegin(); it != oset.cend(); ++it)
        out[at[it.key()]].abscelk = *it;

    const Decimal tenth = Decimal::fromMantissa(1, 1);
    for (IspvRow& r : out) {
        if (r.cpom != 0 && r.cpom != 1)
            continue;
        // Negative overtime pay drops the overtime hours with it, so that there are no hours
        // without pay.
        if (r.prippcas < Decimal())
            r.prippcas = r.prescas = Decimal();
        if (r.poprav < Decimal())
            r.poprav = Decimal();
        // Overtime is held to a tenth of the fund and the excess leaves the hours worked too. With
        // a fund of 504 the limit is 50.4, rounded to 50; 60 hours of overtime become 50 and the
        // hours worked fall by 10.
        if (r.prescas > r.fondsta * tenth) {
            const Decimal cutTo = (r.fondsta * tenth).round(0);
            r.odpracd = r.odpracd - (r.prescas - cutTo);
            r.prescas = cutTo;
        }
        if (r.absnemoc < Decimal())
            r.absnemoc = Decimal();
        // absnemz is a part of absnemoc and may not exceed it. It must be compared after absnemoc
        // is raised to zero, or it could end up negative.
        if (r.absnemz > r.absnemoc)
            r.absnemz = r.absnemoc;
        if (r.absplac < Decimal())
            r.absplac = Decimal();
        if (r.absdovol < Decimal())
            r.absdovol = Decimal();
        // Leave is a part of paid absence, so the whole is raised to the part when it is smaller.
        if (r.absdovol > r.absplac)
            r.absplac = r.absdovol;
        // Comes after the corrections above, so that the total is made of the corrected parts.
        r.abscelk = r.abscelk + r.absnemoc + r.absplac;
        if (r.abscelk < Decimal())
            r.abscelk = Decimal();
        r.fondsje = r.odpracd - r.prescas + r.abscelk;
        // With neither work nor absence recorded the whole fund is taken as absence: a fund of 504
        // gives fondsje and abscelk of 504.
        if (r.fondsje <= Decimal())
            r.fondsje = r.abscelk = r.fondsta;
        if (r.fondsje > r.fondsta)
            r.fondsje = r.fondsta;
        // Calculated again because abscelk may just have been replaced. With -8 hours worked and a
        // fund of 504, abscelk becomes 504 and fondsje ends at 496.
        const Decimal agreed = r.odpracd - r.prescas + r.abscelk;
        if (r.fondsje > agreed)
            r.fondsje = agreed;
        if (r.priplat < Decimal())
            r.priplat = Decimal();
    }
    return out;
}

// Fills `quarter` with the rows of the chosen quarter and `cumulated` with the sums from January,
// keyed by CCIS. When loading fails it returns false and leaves both untouched.
bool fmispv_logic::compute(QList<IspvRow>* quarter, std::map<qint64, IspvRow>* cumulated)
{
    mesic = ctvrtleti * 3;
    Data d;
    if (!load(d))
        return false;
    const IspvRange chosen = ispvQuarter(rok, ctvrtleti);
    totals = headCounts(d, chosen, true);
    *quarter = rows(d, chosen, totals);

    cumulated->clear();
    for (int q = 1; q <= ctvrtleti; ++q) {
        const IspvRange range = ispvQuarter(rok, q);
        // A local object, so the member totals keep the values of the chosen quarter that
        // writeTables() needs.
        IspvTotals t = headCounts(d, range, true);
        const QList<IspvRow> mp1 = rows(d, range, t);
        Decimal absence, fund;
        for (const IspvRow& r : mp1) {
            // Summed before the test of the kind, so the message covers all rows of the quarter,
            // not only kinds 0 and 1.
            absence = absence + r.abscelk;
            fund = fund + r.fondsta;
            if (r.cpom != 0 && r.cpom != 1)
                continue;
            // A new CCIS starts from an empty row, which lets the first quarter take the same path
            // as the later ones.
            auto [it, added] = cumulated->try_emplace(r.ccis);
            IspvRow& m = it->second;
            // The copy is needed because the next line overwrites the whole row. Texts, years of
            // employment, end date and average thus come from the latest quarter, and a numeric
            // field that should be summed has to be added back below.
            const IspvRow sums = m;
            m = r;  // the "last" fields
            m.evid_dny = sums.evid_dny + r.evid_dny;
            m.fondsta = sums.fondsta + r.fondsta;
            m.fondsje = sums.fondsje + r.fondsje;
            m.odpracd = sums.odpracd + r.odpracd;
            m.prescas = sums.prescas + r.prescas;
            m.abscelk = sums.abscelk + r.abscelk;
            m.absplac = sums.absplac + r.absplac;
            m.absdovol = sums.absdovol + r.absdovol;
            m.absnemoc = sums.absnemoc + r.absnemoc;
            m.absnemz = sums.absnemz + r.absnemz;
            // Each quarter's paid absence is taken off once, as sums.mzda is already reduced:
            // 100000 with 8000 of nahrady, then 90000 with 5000, give 92000 and then 177000.
            m.mzda = sums.mzda + r.mzda - r.nahrady - r.pohotov;
            m.poprav = sums.poprav + r.poprav;
            m.poneprav = sums.poneprav + r.poneprav;
            m.prippcas = sums.prippcas + r.prippcas;
            m.priplat = sums.priplat + r.priplat;
            m.nahrady = sums.nahrady + r.nahrady;
            m.nahrnemz = sums.nahrnemz + r.nahrnemz;
            m.pohotov = sums.pohotov + r.pohotov;
        }
        app_.vq->zprava({QStringLiteral("Čtvrtletí :") + period::format(range.first) + QStringLiteral("\n\n")
                             + QStringLiteral("PRACOVNÍCI - Celková absence ve čtvrtletí: ") + rightAligned(absence.round(0).toInt64())
                             + QStringLiteral("\nFOND ") + rightAligned(fund.round(0).toInt64()),
                         QString(), ui::Icon::None, ui::Buttons::Ok, ui::Answer::Ok});
    }
    // Applied after the last quarter, since the average is replaced in each pass of the loop. An
    // average below the floor, zero included, is raised to it.
    const Decimal floor = ispvHourlyFloor(rok, cs_.dmzdah);
    for (auto& [ccis, m] : *cumulated) {
        m.pohotov = Decimal();
        if (m.prumvyd < floor)
            m.prumvyd = floor;
    }
    app_.vq->wait(QString());
    return true;
}

namespace {

Value num(const Decimal& d) { return Value(d); }
Value num(qint64 n) { return Value(Decimal(n)); }
// Cuts the text so that it cannot exceed the width declared in the field list.
Value text(const QString& s, int width) { return Value(cut(s, width)); }

}  // namespace

// The company row combines the sums of `quarter` with the member totals, while the employee rows
// come from the cumulated `mp`. On failure it returns false, with `error` set by the table that
// failed.
bool fmispv_logic::writeTables(const QString& folder, const QList<IspvRow>& quarter, const std::map<qint64, IspvRow>& mp,
                               QString* miPath, QString* mpPath, QString* error)
{
    CreateOptions o;
    o.format = DbfFormat::DBase3;
    o.codePage = CodePage::Windows1250;
    o.replace = true;
    *miPath = folder + QStringLiteral("/MI1.DBF");
    *mpPath = folder + QStringLiteral("/MP2.DBF");

    auto mi = DbfFile::create(*miPath, miFields(), o, error);
    if (!mi)
        return false;
    // These sums cover the chosen quarter alone, and mzda still includes nahrady, which compute()
    // takes off only in the cumulated rows. The two files are therefore not expected to add up to
    // each other.
    Decimal mzda, pone, odpr, presc, absc, absp;
    for (const IspvRow& r : quarter) {
        mzda = mzda + r.mzda;
        pone = pone + r.poneprav;
        odpr = odpr + r.odpracd;
        presc = presc + r.prescas;
        absc = absc + r.abscelk;
        absp = absp + r.absplac;
    }
    const IspvTotals& t = totals;
    // The keys are positions in miFields(). Field 14 is the sum of the four that also stand alone
    // in 15, 17, 19 and 20.
    const FieldValues row = {
        {0, text(cs_.dico.trimmed(), 8)},
        {1, text(cs_.dna1.trimmed() + QLatin1Char(' ') + cs_.dna2.trimmed(), 45)},
        {2, text(cs_.duli.trimmed() + QLatin1Char(' ') + cs_.dulic.trimmed(), 37)},
        {3, text(cs_.dobe, 30)},
        {4, num(qint64(cs_.dpsc))},
        {5, text(cs_.is_nuts4, 6)},
        {6, num(mzda)},
        {7, num(pone)},
        {8, num(odpr)},
        {9, num(presc)},
        {10, num(absc)},
        {11, num(absp)},
        {12, num(qint64(t.pocfyz))},
        {13, num(qint64(t.pocfyzp))},
        {14, num(t.odstupne + t.odmdpcq + t.odmdppq + t.odmstatq)},
        {15, num(t.odmdpcq)},
        {16, num(t.hoddpcq)},
        {17, num(t.odmdppq)},
        {18, num(t.hoddppq)},
        {19, num(t.odmstatq)},
        {20, num(t.odstupne)},
    };
    // The close is checked like the append, so a failure at that point is reported as well.
    if (!mi->append(row) || !mi->close()) {
        *error = mi->lastError();
        return false;
    }

    auto file = DbfFile::create(*mpPath, mpFields(), o, error);
    if (!file)
        return false;
    for (const auto& [ccis, r] : mp) {  // ascending CCIS
        const FieldValues v = {
            {0, num(ccis)},          {1, text(r.ico, 8)},       {2, text(r.idzam, 10)},   {3, num(qint64(r.roknar))},
            {4, text(r.pohlavi, 1)}, {5, text(r.stobc, 2)},     {6, text(r.vzdelani, 1)}, {7, text(r.oborvzd, 30)},
            {8, text(r.invald, 1)},  {9, text(r.mistovp, 6)},   {10, text(r.czicse, 4)},  {11, text(r.zamest, 5)},
            {12, text(r.czisco, 5)}, {13, text(r.nazpoz, 254)}, {14, text(r.vedouci, 1)}, {15, text(r.kontopd, 1)},
            {16, num(r.dobazam)},    {17, num(r.evid_dny)},     {18, num(qint64(r.konecep))}, {19, num(r.fondsta)},
            {20, num(r.fondsje)},    {21, num(r.odpracd)},      {22, num(r.prescas)},     {23, num(r.abscelk)},
            {24, num(r.absplac)},    {25, num(r.absdovol)},     {26, num(r.absnemoc)},    {27, num(r.absnemz)},
            {28, num(r.mzda)},       {29, num(r.poprav)},       {30, num(r.poneprav)},    {31, num(r.prippcas)},
            {32, num(r.priplat)},    {33, num(r.nahrady)},      {34, num(r.nahrnemz)},    {35, num(r.pohotov)},
            {36, num(r.prumvyd)},
        };
        if (!file->append(v)) {
            *error = file->lastError();
            return false;
        }
    }
    if (!file->close()) {
        *error = file->lastError();
        return false;
    }
    return true;
}

// The folder is asked for only after the tables are complete, so a failed calculation never gets
// that far. Returns true only when both files are saved.
bool fmispv_logic::exportuj(const FolderQuestion& folder)
{
    mesic = ctvrtleti * 3;
    const IspvRange chosen = ispvQuarter(rok, ctvrtleti);
    WorkArea* dod = app_.vq->session().area(QStringLiteral("DOD"));
    if (!dod)
        return false;
    dod->goTop();
    const int dobdz = int(dod->value(u"DOBDZ").value_or(Value()).integer());
    // The quarter's last month must lie before the open period DOBDZ: quarter 2 of 2024 ends in
    // 202406, so it is refused while 202406 is open and allowed from 202407.
    if (chosen.last >= dobdz) {
        app_.vq->info(kClosedOnly);
        return false;
    }

    QList<IspvRow> quarter;
    std::map<qint64, IspvRow> mp;
    if (!compute(&quarter, &mp))
        return false;

    // The work files of this export alone, removed with the folder.
    QTemporaryDir work;
    QString mi1, mp2, error;
    // The test of the folder comes first, so writeTables() is not called without one; the message
    // then ends without a reason.
    if (!work.isValid() || !writeTables(work.path(), quarter, mp, &mi1, &mp2, &error)) {
        app_.vq->stop(QStringLiteral("Exportní soubory se nepodařilo připravit: ") + error);
        return false;
    }

    // A missing callback and an empty answer are treated alike: nothing is saved and a message
    // says so.
    const QString target = folder ? folder(startFolder()) : QString();
    if (target.trimmed().isEmpty()) {
        app_.vq->stop(QStringLiteral("Exportní soubory nebyly vytvořeny."));
        return false;
    }
    const QString miTarget = QDir(target).filePath(QStringLiteral("MI.DBF"));
    const QString mpTarget = QDir(target).filePath(QStringLiteral("MP.DBF"));
    // MI.DBF goes first, and the first failure ends the export with the name of the file
    // concerned. When the work file cannot be opened `why` stays empty, and the message has no
    // second line.
    for (const auto& [from, to] : {std::pair{mi1, miTarget}, std::pair{mp2, mpTarget}}) {
        QFile f(from);
        QString why;
        if (!f.open(QIODevice::ReadOnly) || !authority::writeChecked(to, f.readAll(), &why)) {
            app_.vq->stop(QStringLiteral("Soubor ") + QDir::toNativeSeparators(to) + QStringLiteral(" se nepodařilo uložit.")
                          + (why.isEmpty() ? QString() : QStringLiteral("\n") + why));
            return false;
        }
    }
    app_.vq->info(QStringLiteral("Byly vytvořeny soubory:\n") + QDir::toNativeSeparators(miTarget) + QLatin1Char('\n')
                  + QDir::toNativeSeparators(mpTarget));
    return true;
}

}  // namespace dufo::outputs
