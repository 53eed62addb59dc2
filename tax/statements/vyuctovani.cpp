/*
 * Gathers a year's stored rows by month into DaneRow records and puts them into the cursor xDANE,
 * from which a statement is either printed or generated as a file. For the advances, poc_zam()
 * counts the employees, dane_zaloh() adds the amounts and vytvor_xdane() fills the cursor; the
 * withholding tax starts at dane_srazek() and has no headcount. A step that fails returns an empty
 * result with an error text, and fmvyuc_logic stops there and reports it. The tables have to be
 * opened by usefiles() beforehand.
 */
#include "tax/statements/vyuctovani.h"

#include "platform/expr/context.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/table/query/query.h"
#include "platform/value/period.h"
#include "tax/efile/podani.h"
#include "vq_class/app_state.h"
#include "vq_class/print/tiskw.h"
#include "vq_class/vq_proc.h"

#include <QDateTime>

#include <set>

namespace dufo::tax {

namespace {

const QString kXdane = QStringLiteral("xDANE");
Value num(qint64 n) { return Value(Decimal(n)); }

// The error pointer is optional throughout, so it is tested before the text is stored.
void fail(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

}  // namespace

std::optional<std::map<int, int>> poc_zam(DataSession& s, int rok, QString* error)
{
    // Sets of employee numbers, so that a person with several snapshots in a month, or with both a
    // snapshot and a tax base, counts once.
    std::map<int, std::set<qint64>> counted;
    // A period is the year times 100 plus the month: for 2023 the range is 202301 to 202312, which
    // leaves out a period numbered 13.
    const bool snapshots = query::Query::from(s, QStringLiteral("OPRAC"))
                               .where(query::between(QStringLiteral("COBDZ"), num(rok * 100 + 1), num(rok * 100 + 12)))
                               .forEach(
                                   [&](const query::Row& r) {
                                       const int m = int(r.integer(u"COBDZ") % 100);
                                       // Returning true moves on to the next row, so a row that
                                       // does not qualify is skipped without ending the query.
                                       if (m < 1 || m > 12 || r.integer(u"CPOM") > 2 || r.integer(u"CCISH") != 0)
                                           return true;
                                       // Going to the first of the next month and one day back
                                       // gives the right length for every month: for February
                                       // 2024, 1 March less a day is 29 February.
                                       const QDate last = QDate(rok, m, 1).addMonths(1).addDays(-1);
                                       const QDate start = r.date(u"CDATZ"), end = r.date(u"CDATK");
                                       // A start on the last day itself still counts, and a
                                       // missing start date excludes nobody.
                                       if (start.isValid() && start > last)
                                           return true;
                                       // The end date matters only when CVYR is set. For April, an
                                       // end on the 29th drops the employee and an end on the 30th
                                       // keeps them.
                                       if (r.logical(u"CVYR") && end.isValid() && end < last)
                                           return true;
                                       counted[m].insert(r.integer(u"CCIS"));
                                       return true;
                                   },
                                   error);
    if (!snapshots)
        return std::nullopt;
    // The second pass adds to the same sets, so it changes the count only for people the snapshots
    // did not yield.
    const bool bases = query::Query::from(s, QStringLiteral("ROKDATA"))
                           .where(query::between(QStringLiteral("DOBD"), num(rok * 100 + 1), num(rok * 100 + 12))
                                  && query::eq(QStringLiteral("DSLM"), num(490)))
                           .forEach(
                               [&](const query::Row& r) {
                                   const int m = int(r.integer(u"DOBD") % 100);
                                   // Each row is tested by itself, not the month's sum: rows of
                                   // 500 and -500 still count the employee.
                                   if (m >= 1 && m <= 12 && !r.number(u"DCASTKA").isZero())
                                       counted[m].insert(r.integer(u"DPRAC"));
                                   return true;
                               },
                               error);
    if (!bases)
        return std::nullopt;
    std::map<int, int> pocty;
    for (const auto& [m, who] : counted)
        pocty[m] = int(who.size());
    return pocty;
}

std::optional<std::vector<DaneRow>> dane_zaloh(DataSession& s, int rok, const std::map<int, int>& pocty, QString* error)
{
    // Keyed by month, which gives the result its month order, and seeded with the headcounts so
    // that a month without amounts still gets a row.
    std::map<int, DaneRow> months;
    for (const auto& [m, n] : pocty)
        months[m] = DaneRow{m, n, {}, {}, {}, {}};
    const QList<Value> slozky{num(590), num(592), num(596), num(897), num(899)};
    const bool read = query::Query::from(s, QStringLiteral("ROKDATA"))
                          .where(query::between(QStringLiteral("DOBD"), num(rok * 100 + 1), num(rok * 100 + 12))
                                 && query::in(QStringLiteral("DSLM"), slozky))
                          .forEach(
                              [&](const query::Row& r) {
                                  const int m = int(r.integer(u"DOBD") % 100);
                                  if (m < 1 || m > 12)
                                      return true;
                                  // The index operator adds a month that has rows here but no
                                  // counted employees, which is why mesic is set again.
                                  DaneRow& row = months[m];
                                  row.mesic = m;
                                  const Decimal c = r.number(u"DCASTKA");
                                  switch (r.integer(u"DSLM")) {
                                  // Both components go into one tax figure: 1000 under 590 and 200
                                  // under 592 make 1200. Rows of all employees are summed.
                                  case 590:
                                  case 592: row.dan += c; break;
                                  case 899: row.vratka += c; break;
                                  case 596: row.bonus += c; break;
                                  case 897: row.bonus_st += c; break;
                                  default: break;
                                  }
                                  return true;
                              },
                              error);
    if (!read)
        return std::nullopt;
    std::vector<DaneRow> rows;
    for (const auto& [m, row] : months)
        rows.push_back(row);
    return rows;
}

std::optional<std::vector<DaneRow>> dane_srazek(DataSession& s, int rok, bool zapls, QString* error)
{
    // All twelve months are present from the start, at index month minus 1, so a month without tax
    // keeps its row.
    std::vector<DaneRow> rows(12);
    for (int m = 1; m <= 12; ++m)
        rows[std::size_t(m - 1)].mesic = m;
    // For 2023 the range is 202212 to 202311 by payment and 202301 to 202312 by period.
    const int od = zapls ? (rok - 1) * 100 + 12 : rok * 100 + 1;
    const int to = zapls ? rok * 100 + 11 : rok * 100 + 12;
    const bool read = query::Query::from(s, QStringLiteral("ROKDATA"))
                          .where(query::between(QStringLiteral("DOBD"), num(od), num(to))
                                 && query::eq(QStringLiteral("DSLM"), num(591)))
                          .forEach(
                              [&](const query::Row& r) {
                                  int obd = int(r.integer(u"DOBD"));
                                  // Moves the period to the month after it: 202305 becomes 202306,
                                  // while 202212 becomes 202301. A month number above 12 rolls
                                  // over to January in the same way.
                                  if (zapls)
                                      obd = obd % 100 >= 12 ? (obd / 100 + 1) * 100 + 1 : obd + 1;
                                  const int m = obd % 100;
                                  // Checked after the shift; it also keeps the index within the
                                  // twelve rows.
                                  if (obd / 100 == rok && m >= 1 && m <= 12)
                                      rows[std::size_t(m - 1)].dan += r.number(u"DCASTKA");
                                  return true;
                              },
                              error);
    if (!read)
        return std::nullopt;
    return rows;
}

WorkArea* vytvor_xdane(DataSession& s, const std::vector<DaneRow>& rows, bool srazky, QString* error)
{
    // A cursor left from an earlier statement is closed first, because the two statements give
    // xDANE different columns.
    if (!s.close(kXdane)) {
        fail(error, s.lastError());
        return nullptr;
    }
    // The values below are stored by position, so the order here must match the indexes 0 to 5.
    // The withholding tax keeps two decimals, the advances are whole numbers.
    QList<FieldDef> fields{{QStringLiteral("MESIC"), 'N', 2, 0}, {QStringLiteral("POCET"), 'N', 5, 0},
                           {QStringLiteral("DAN"), 'N', 14, srazky ? 2 : 0}};
    if (!srazky)
        fields << FieldDef{QStringLiteral("VRATKA"), 'N', 14, 0} << FieldDef{QStringLiteral("BONUS"), 'N', 14, 0}
               << FieldDef{QStringLiteral("BONUS_ST"), 'N', 14, 0};
    WorkArea* x = s.createCursor(kXdane, fields);
    if (!x) {
        fail(error, s.lastError());
        return nullptr;
    }
    for (const DaneRow& r : rows) {
        FieldValues v{{0, num(r.mesic)}, {1, num(r.pocet)}, {2, Value(r.dan)}};
        // Positions 3 to 5 exist only in the cursor of the advances.
        if (!srazky)
            v.insert(v.end(), {{3, Value(r.vratka)}, {4, Value(r.bonus)}, {5, Value(r.bonus_st)}});
        if (!x->append(v)) {
            fail(error, x->lastError());
            return nullptr;
        }
    }
    // Appending moves away from the first row, so the cursor is rewound before it is selected for
    // its reader.
    x->goTop();
    s.select(x->slot());
    return x;
}

bool fmvyuc_logic::usefiles()
{
    for (const char* t : {"STR", "SLM", "DOD", "ROKDATA", "PRAC", "OPRAC"})
        if (!openTable(app_, QString::fromLatin1(t)))
            return false;
    DataSession& s = app_.vq->session();
    // The areas are used without a null test because the loop has just opened these tables.
    s.area(QStringLiteral("STR"))->setOrder(QStringLiteral("SCIS"));
    s.area(QStringLiteral("SLM"))->setOrder(QStringLiteral("LCIS"));
    s.area(QStringLiteral("PRAC"))->setOrder(QStringLiteral("CCIS"));
    return true;
}

void fmvyuc_logic::Init()
{
    // The division drops the month: 202405 gives 2024, less one is 2023.
    setRok(app_.obdobi.toInt() / 100 - 1);
    chk_zapls = false;
}

void fmvyuc_logic::setRok(int year)
{
    // The range years follow the clamped year, not the one asked for: 2030 becomes 2025 with 2024
    // and 2025.
    rok = std::clamp(year, kPrvniRok, kPosledniRok);
    t_rok1 = rok - 1;
    t_rok2 = rok;
}

CompanySettings fmvyuc_logic::settings()
{
    WorkArea* dod = app_.vq->session().area(QStringLiteral("DOD"));
    if (!dod)
        return {};
    // The settings are read from the first row of DOD; when the table is not open the caller gets
    // default ones.
    dod->goTop();
    return CompanySettings::read(*dod);
}

bool fmvyuc_logic::tisk(const QString& layout, const QString& nadpis)
{
    auto vars = std::make_shared<expr::Variables>();
    vars->set(QStringLiteral("NADPIS"), Value(nadpis));
    vars->set(QStringLiteral("qrok"), num(rok));
    DataSession& s = app_.vq->session();
    // Rewinds and selects xDANE again, so the report does not depend on where the cursor was left.
    if (WorkArea* x = s.area(kXdane)) {
        x->goTop();
        s.select(x->slot());
    }
    return print::tiskw(app_, layout, {vars, nullptr});
}

bool fmvyuc_logic::zalohy(bool soubor)
{
    DataSession& s = app_.vq->session();
    QString error;
    app_.vq->wait(QStringLiteral("Připravuji data ..."));
    const auto pocty = poc_zam(s, rok, &error);
    // Each step runs only if the one before succeeded, so error holds the text of the step that
    // failed.
    const auto rows = pocty ? dane_zaloh(s, rok, *pocty, &error) : std::nullopt;
    const bool made = rows && vytvor_xdane(s, *rows, false, &error);
    // Placed before the result is tested, so it runs after success and failure alike.
    app_.vq->wait(QString());
    if (!made) {
        app_.vq->chyba(1, error, QStringLiteral("FMVYUC.ZALOHY"));
        return false;
    }
    if (!soubor)
        return tisk(QStringLiteral("r0vyuctd"), QStringLiteral("Zálohy na DPZČ"));
    const CompanySettings dod = settings();
    hlaseni_fu w(app_, dod);
    w.rok = rok;
    // The document is generated from the rows read back from xDANE, so the file and the printout
    // rest on the same figures.
    if (!w.generuj(xdane_rows(s)))
        return false;
    if (!ulozit_podani(app_, dod, nazev_podani(QStringLiteral("DPZVD6"), dod, QDateTime::currentDateTime()), w.bytes(),
                       QStringLiteral("dpzvd6.xsd")))
        return false;
    // Reached only when the document was generated and saved; a failure in either has already
    // returned.
    app_.vq->warning(QStringLiteral("Po načtení do EPO na MFin si upravte skutečné částky odvodů."));
    return true;
}

bool fmvyuc_logic::srazky(bool soubor)
{
    DataSession& s = app_.vq->session();
    QString error;
    // No headcount is gathered for this statement, so pocet stays as DaneRow initialises it. The
    // check box decides which periods are read.
    const auto rows = dane_srazek(s, rok, chk_zapls, &error);
    if (!rows || !vytvor_xdane(s, *rows, true, &error)) {
        app_.vq->chyba(1, error, QStringLiteral("FMVYUC.SRAZKY"));
        return false;
    }
    if (!soubor)
        return tisk(QStringLiteral("r0vyuctds"), QStringLiteral("Daň vybíraná srážkou"));
    const CompanySettings dod = settings();
    hlaseni_fu w(app_, dod);
    w.rok = rok;
    if (!w.generuj_sr(xdane_rows(s)))
        return false;
    return ulozit_podani(app_, dod, nazev_podani(QStringLiteral("DPSVD2"), dod, QDateTime::currentDateTime()), w.bytes(),
                         QStringLiteral("dpsvd2.xsd"));
}

}  // namespace dufo::tax
