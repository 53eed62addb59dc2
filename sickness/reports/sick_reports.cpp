/*
 * Builds the cursors behind the sickness printouts and hands them to the print layouts. POMD1 is
 * counted here day by day from NEMDATA; PNEMD comes from outputs::buildPnemd, for which the
 * functions here only fill in a request. In fmnemoc_logic, usefiles() has to succeed first,
 * because everything later finds its tables by alias in the session of app_.vq. dny(), prehled()
 * and pracovnici() then share one path: prepared() builds the cursor, print() prints and closes
 * it. kontrola() goes its own way, with a result set made by kontrola_nahrad.
 */
#include "sickness/reports/sick_reports.h"

#include "outputs/panel/sick_lists.h"
#include "platform/expr/context.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/table/query/query.h"
#include "platform/value/dates.h"
#include "platform/value/period.h"
#include "records/nemdata.h"
#include "routines/calendar.h"
#include "sickness/reports/compensation_check.h"
#include "vq_class/app_state.h"
#include "vq_class/print/tiskw.h"
#include "vq_class/vq_proc.h"

#include <bitset>
#include <map>

namespace dufo::sickness {

namespace {

using NemF = rec::NEMDATA::F;

const QString kPomd1 = QStringLiteral("POMD1");
const QString kPnemd = QStringLiteral("PNEMD");
const QString kPrepare = QStringLiteral("Připravuji data ...");

Value num(qint64 n) { return Value(Decimal(n)); }

// The days of sickness of one employee: a bit per day of each month.
using YearMarks = std::array<std::bitset<31>, 12>;

}  // namespace

// Works in two passes: the items are first spread into one bit per day, then the bits are counted
// into rows. Setting a bit twice changes nothing, which is how overlapping items count a day once.
WorkArea* dny_nemoci(DataSession& s, int rok, bool pracovni, const CompanySettings& cs, QString* error)
{
    const QDate first(rok, 1, 1), last(rok, 12, 31);
    std::map<qint64, YearMarks> marks;
    // Items are chosen by their period, not by their dates: for 2024 the bounds are 202401 and
    // 202413.
    const bool read = query::Query::from(s, QStringLiteral("NEMDATA"))
                          .where(query::between(QStringLiteral("DOBD"), num(rok * 100 + 1), num(rok * 100 + 13)))
                          .forEach(
                              [&](const query::Row& r) {
                                  // The entry is made before the dates are looked at, so an
                                  // employee whose items have no usable dates still gets a row of
                                  // zeros.
                                  YearMarks& m = marks[r.integer(NemF::dprac)];
                                  QDate od = r.date(NemF::datod), to = r.date(NemF::datdo);
                                  if (!to.isValid())  // not ended: to the end of its period
                                      to = period::lastDay(int(r.integer(NemF::dobd)));
                                  if (!od.isValid() || !to.isValid())
                                      return true;
                                  // Cuts the item to the year: 28 December 2023 to 5 January 2024
                                  // marks only 1 to 5 January in 2024. With DATDO before DATOD the
                                  // loop does not run at all.
                                  for (QDate d = std::max(od, first); d <= std::min(to, last); d = d.addDays(1))
                                      m[std::size_t(d.month() - 1)].set(std::size_t(d.day() - 1));
                                  return true;
                              },
                              error);
    if (!read)
        return nullptr;

    const Holidays holidays = cs.holidays();
    QHash<qint64, QString> names;
    WorkArea* prac0 = s.area(QStringLiteral("PRAC0"));
    // Names are gathered only for sorting by name; otherwise the map stays empty and JMENO is
    // blank in every row. The first row of a CCIS wins, and the name is cut to the 30 characters
    // of JMENO.
    if (cs.a_tridit && prac0)
        query::Query::from(s, QStringLiteral("PRAC0")).forEach([&](const query::Row& r) {
            const qint64 ccis = r.integer(u"CCIS");
            if (!names.contains(ccis))
                names.insert(ccis, (r.text(u"CPRI").trimmed() + QLatin1Char(' ') + r.text(u"CJME").trimmed()).left(30));
            return true;
        });

    // Frees the alias of a POMD1 left from an earlier run before the cursor is made anew.
    if (!s.close(kPomd1)) {
        if (error)
            *error = s.lastError();
        return nullptr;
    }
    // The rows below are filled by position: 0 PRAC, 1 JMENO, 2 CELKEM, then 3 + month for M01 to
    // M12 with the month counted from 0. A column added or moved here shifts those numbers.
    QList<FieldDef> fields{{QStringLiteral("PRAC"), 'N', 10, 0}, {QStringLiteral("JMENO"), 'C', 30, 0},
                           {QStringLiteral("CELKEM"), 'N', 6, 2}};
    for (int m = 1; m <= 12; ++m)
        fields << FieldDef{QStringLiteral("M%1").arg(m, 2, 10, QLatin1Char('0')), 'N', 5, 2};
    WorkArea* pomd1 = s.createCursor(kPomd1, fields);
    if (!pomd1) {
        if (error)
            *error = s.lastError();
        return nullptr;
    }
    for (const auto& [prac, m] : marks) {
        FieldValues row{{0, num(prac)}, {1, Value(names.value(prac))}};
        int total = 0;
        for (int month = 0; month < 12; ++month) {
            int days = 0;
            // The bit is tested before the date is built. Bits come only from real dates, so a day
            // such as 30 February never reaches ptyp_dne.
            for (int day = 0; day < 31; ++day)
                if (m[std::size_t(month)].test(std::size_t(day))
                    && (!pracovni || ptyp_dne(QDate(rok, month + 1, day + 1), &holidays) != kWeekendDay))
                    ++days;
            total += days;
            row.push_back({3 + month, num(days)});
        }
        row.push_back({2, num(total)});
        if (!pomd1->append(row)) {
            if (error)
                *error = pomd1->lastError();
            return nullptr;
        }
    }
    // STR pads the number to ten characters, so among employees of the same name 5 sorts before
    // 12, as it would by value.
    const QString key = cs.a_tridit ? QStringLiteral("JMENO+STR(PRAC,10)") : QStringLiteral("PRAC");
    if (!pomd1->table().createTag({QStringLiteral("PORADI"), key, QString(), false, false})
        || !pomd1->setOrder(QStringLiteral("PORADI"))) {
        if (error)
            *error = pomd1->lastError();
        return nullptr;
    }
    // PRAC0 is put on the tag CCIS before the relation is set, so that PRAC is matched against
    // employee numbers.
    if (prac0) {
        prac0->setOrder(QStringLiteral("CCIS"));
        pomd1->setRelation(QStringLiteral("PRAC"), *prac0);
    }
    pomd1->goTop();
    s.select(pomd1->slot());
    return pomd1;
}

// The two orders differ only in their last key: sorting by name rearranges the employees within
// one component and period, never across them.
WorkArea* polozky_obdobi(AppState& app, DataSession& s, int obd1, int obd2, const CompanySettings& cs)
{
    outputs::PnemdRequest r;
    r.where = query::between(QStringLiteral("DOBD"), num(obd1), num(obd2));
    r.order = {QStringLiteral("DSLM"), QStringLiteral("DOBD"), QStringLiteral("DPRAC")};
    r.orderByName = {QStringLiteral("DSLM"), QStringLiteral("DOBD"), QStringLiteral("JMENO")};
    return outputs::buildPnemd(app, s, r, cs);
}

WorkArea* polozky_pracovniku(AppState& app, DataSession& s, int obd1, int obd2, qint64 prac1, qint64 prac2,
                             const CompanySettings& cs)
{
    outputs::PnemdRequest r;
    // Equal bounds prac1 and prac2 select a single employee, which is how pracovnici() asks for
    // one.
    r.where = query::between(QStringLiteral("DSLM"), num(610), num(646))
              && query::between(QStringLiteral("DPRAC"), num(prac1), num(prac2))
              && query::between(QStringLiteral("DOBD"), num(obd1), num(obd2));
    r.endsAtDatdo = true;
    // RECN is the record number of the row read; as the last sort key it keeps an employee's items
    // in record order.
    r.extra.push_back(query::computed(QStringLiteral("RECN"), 'N', 10, 0,
                                      [](const query::Row& row) { return num(row.recno()); }));
    r.order = {QStringLiteral("DPRAC"), QStringLiteral("RECN")};
    r.orderByName = {QStringLiteral("JMENO"), QStringLiteral("RECN")};
    return outputs::buildPnemd(app, s, r, cs);
}

bool fmnemoc_logic::usefiles()
{
    for (const char* t : {"STR", "SLM", "DOD", "NEMDATA"})
        if (!openTable(app_, QString::fromLatin1(t)))
            return false;
    // The alias matters: jmeno(), dny_nemoci() and the window's picker all look for PRAC0, not
    // PRAC.
    if (!openTable(app_, QStringLiteral("PRAC"), {QStringLiteral("PRAC0")}))
        return false;
    DataSession& s = app_.vq->session();
    s.area(QStringLiteral("STR"))->setOrder(QStringLiteral("SCIS"));
    s.area(QStringLiteral("SLM"))->setOrder(QStringLiteral("LCIS"));
    s.area(QStringLiteral("PRAC0"))->setOrder(QStringLiteral("CCIS"));
    return true;
}

void fmnemoc_logic::Init()
{
    // Period 202405 gives the year 2024 and sets both ends of the range to 202405.
    const int obdobi = app_.obdobi.toInt();
    rok = obdobi / 100;
    obd1 = obd2 = obdobi;
    interval = false;
    prac = 0;
    prac1 = 0;
    prac2 = kLastEmployee;
}

CompanySettings fmnemoc_logic::settings()
{
    WorkArea* dod = app_.vq->session().area(QStringLiteral("DOD"));
    if (!dod)
        return {};
    dod->goTop();
    return CompanySettings::read(*dod);
}

// Leaves PRAC0 on the employee found. The order is set on each call because the seek depends on
// the tag in force.
std::optional<QString> fmnemoc_logic::jmeno(qint64 ccis)
{
    WorkArea* prac0 = app_.vq->session().area(QStringLiteral("PRAC0"));
    if (!prac0)
        return std::nullopt;
    prac0->setOrder(QStringLiteral("CCIS"));
    if (!prac0->seek(num(ccis)))
        return std::nullopt;
    return prac0->value(u"CPRI").value_or(Value()).text().trimmed() + QLatin1Char(' ')
           + prac0->value(u"CJME").value_or(Value()).text().trimmed();
}

bool fmnemoc_logic::print(const QString& layout, const QString& alias, std::shared_ptr<expr::Variables> variables)
{
    DataSession& s = app_.vq->session();
    if (WorkArea* a = s.area(alias))
        s.select(a->slot());
    // The outcome is kept rather than returned at once, so that the relations are dropped and the
    // cursor closed after a failed print too.
    const bool printed = print::tiskw(app_, layout, {std::move(variables), nullptr});
    if (WorkArea* a = s.area(alias))
        a->clearRelations();
    // closeReported stands first in the condition; the other way round, a failed print would leave
    // the cursor open.
    return app_.vq->closeReported(s, alias, QStringLiteral("FMNEMOC")) && printed;
}

// Makes a new object on each call, so pracovnici() can add its own variables to it.
std::shared_ptr<expr::Variables> fmnemoc_logic::periods() const
{
    auto vars = std::make_shared<expr::Variables>();
    vars->set(QStringLiteral("qobd1"), num(obd1));
    vars->set(QStringLiteral("qobd2"), num(obd2));
    return vars;
}

bool fmnemoc_logic::prepared(const std::function<bool()>& build)
{
    app_.vq->wait(kPrepare);
    const bool made = build();
    app_.vq->wait(QString());
    return made;
}

bool fmnemoc_logic::dny(bool pracovni)
{
    QString error;
    // dny_nemoci only fills in the error text, so the message is shown here.
    if (!prepared([&] { return dny_nemoci(app_.vq->session(), rok, pracovni, settings(), &error) != nullptr; })) {
        app_.vq->chyba(1, error, QStringLiteral("FMNEMOC.DNY"));
        return false;
    }
    auto vars = std::make_shared<expr::Variables>();
    vars->set(QStringLiteral("qrok"), num(rok));
    vars->set(QStringLiteral("qtext"), Value(pracovni ? QStringLiteral("pracovní dny") : QStringLiteral("kalendářní dny")));
    return print(QStringLiteral("R2NEMOC"), kPomd1, vars);
}

bool fmnemoc_logic::prehled()
{
    if (!prepared([this] { return polozky_obdobi(app_, app_.vq->session(), obd1, obd2, settings()) != nullptr; }))
        return false;
    return print(QStringLiteral("r0nemocm"), kPnemd, periods());
}

bool fmnemoc_logic::pracovnici()
{
    // A single employee is passed on as a range with equal ends, and the same two numbers go to
    // the layout.
    const qint64 od = interval ? prac1 : prac, to = interval ? prac2 : prac;
    if (!prepared([&] { return polozky_pracovniku(app_, app_.vq->session(), obd1, obd2, od, to, settings()) != nullptr; }))
        return false;
    auto vars = periods();
    vars->set(QStringLiteral("qprac1"), num(od));
    vars->set(QStringLiteral("qprac2"), num(to));
    return print(QStringLiteral("r1nemocm"), kPnemd, vars);
}

// The inputs of the window play no part here: the year comes from DOBDZ of the settings, 202405
// giving qrok 2024.
bool fmnemoc_logic::kontrola()
{
    const CompanySettings cs = settings();
    int chyby = 0;
    if (!kontrola_nahrad(app_, app_.vq->session(), cs, &chyby))
        return false;
    // Finding no difference is a success: the message replaces the printout and the result is
    // true.
    if (chyby == 0) {
        app_.vq->info(QStringLiteral("Žádné chyby nebyly nalezeny."));
        return true;
    }
    auto vars = std::make_shared<expr::Variables>();
    vars->set(QStringLiteral("qrok"), num(cs.dobdz / 100));
    // Prints without print(), since kontrola_nahrad has already left NEM1 current.
    return print::tiskw(app_, QStringLiteral("r_knahrady"), {vars, nullptr});
}

}  // namespace dufo::sickness
