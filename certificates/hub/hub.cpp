/*
 * Turns the hub's choices of employee, year and period range into printed forms. For one employee
 * the path is: vybran() puts PRAC on the chosen row, rowsOf() gathers stored rows where amounts
 * are needed, and the results go to the layout as variables or as a cursor. The open tables, their
 * orders and their current rows are state that the methods share. So usefiles() has to succeed and
 * Init() has to set the start values before anything is printed.
 */
#include "certificates/hub/hub.h"

#include "routines/months.h"

#include "payroll/tables/prac_tables.h"
#include "platform/expr/context.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "vq_class/app_state.h"
#include "vq_class/employee_number.h"
#include "vq_class/print/tiskw.h"
#include "vq_class/vq_proc.h"

#include <algorithm>

namespace dufo::certificates {

namespace {

const QString kPrepare = QStringLiteral("Připravuji data ...");
const QString kPrac = QStringLiteral("PRAC");
const QString kDod = QStringLiteral("DOD");
const QString kRokdata = QStringLiteral("ROKDATA");
const QString kDavky = QStringLiteral("PRAC_DAVKY");

Value num(qint64 n) { return Value(Decimal(n)); }

// An absent value counts as 0, so sums and comparisons need no check of their own.
Decimal dec(WorkArea& a, QStringView field) { return a.value(field).value_or(Value(0)).number(); }
QString text(WorkArea& a, QStringView field) { return a.value(field).value_or(Value()).text(); }

QString nameOf(WorkArea& prac) { return text(prac, u"CPRI").trimmed() + QLatin1Char(' ') + text(prac, u"CJME").trimmed(); }

// The ROKDATA rows of the employee in one period, by the tag obdprac.
template <class F>
void rowsOf(WorkArea& rokdata, qint64 ccis, int period, F each)
{
    // The key is the period padded to six characters, followed by the formatted employee number.
    // It fits the order OBDPRAC, which usefiles() sets on ROKDATA; under another order the seek
    // would not find the rows.
    const QString key = QStringLiteral("%1").arg(period, 6) + EmployeeNumber(ccis).format();
    if (!rokdata.seek(Value(key)))
        return;
    for (; !rokdata.eof(); rokdata.skip()) {
        // Rows of one key lie together in this order, so the first row of another period or
        // employee ends the walk. Without this test the loop would run on into other employees'
        // amounts.
        if (dec(rokdata, u"DOBD").toInt64() != period || dec(rokdata, u"DPRAC").toInt64() != ccis)
            break;
        each(static_cast<int>(dec(rokdata, u"DSLM").toInt64()), dec(rokdata, u"DCASTKA"));
    }
}

// Periods are numbers of the form year * 100 + month. 202411 gives 202412, while 202412 and a
// thirteenth period 202413 both give 202501, so a range can cross the end of a year.
int nextPeriod(int p) { return p % 100 >= 12 ? (p / 100 + 1) * 100 + 1 : p + 1; }

}  // namespace

// Components 550, 560 and 590 to 592 are taken off the same sum that the first branch builds:
// 30000 under 400 and 4000 under 550 leave 26000 in d400. A component that no branch names changes
// nothing.
void SocialSums::add(int dslm, const Decimal& amount)
{
    if (dslm == 400 || (dslm >= 402 && dslm <= 449) || dslm == 895 || dslm == 896 || dslm == 898 || dslm == 899)
        d400 = d400 + amount;
    else if (dslm == 550 || dslm == 560 || (dslm >= 590 && dslm <= 592))
        d400 = d400 - amount;
    else if (dslm >= 601 && dslm <= 630)
        d600 = d600 + amount;
    else if (dslm >= 640 && dslm <= 646)
        d640 = d640 + amount;
}

// The empty name is the signal by which formular() refuses a year, so a form for further years has
// to be added here before it can be printed.
QString prohlaseniLayout(int year)
{
    if (year >= 2018 && year <= 2023)
        return QStringLiteral("Prohlas26");
    if (year == 2024 || year == 2025)
        return QStringLiteral("Prohlas27");
    return {};
}

QString zadostLayout(int year) { return year >= 2018 ? QStringLiteral("Zadost4") : QString(); }

QString tx_mesice(const std::array<bool, 13>& flags)
{
    std::array<bool, 12> months{};
    std::copy_n(flags.begin(), 12, months.begin());
    return tx_mesice12(months);
}

fmpotvrz_logic::fmpotvrz_logic(AppState& app) : app_(app) {}
fmpotvrz_logic::~fmpotvrz_logic() = default;

DataSession& fmpotvrz_logic::session() { return app_.vq->session(); }

// The orders are set only once all tables are open. After false none of them has been set here,
// and lookups that rely on them must not follow.
bool fmpotvrz_logic::usefiles()
{
    for (const char* t : {"STR", "SLM", "DETI", "DETI_R", "DOD", "POJ", "ROKDATA", "OPRAC", "NEMDATA", "TRVDATA", "PRAC"})
        if (!openTable(app_, QString::fromLatin1(t)))
            return false;
    DataSession& s = session();
    s.area(QStringLiteral("STR"))->setOrder(QStringLiteral("SCIS"));
    s.area(QStringLiteral("SLM"))->setOrder(QStringLiteral("LCIS"));
    s.area(kRokdata)->setOrder(QStringLiteral("OBDPRAC"));
    s.area(kPrac)->setOrder(QStringLiteral("CCIS"));
    return true;
}

void fmpotvrz_logic::Init()
{
    const int obdobi = app_.obdobi.toInt();
    const int month = obdobi % 100;
    // The range starts as the single period before the current one: 202405 gives 202404, and a
    // thirteenth period 202413 gives 202412. The first month stays where it is, so 202401 gives
    // 202401.
    obd1 = month == 13 ? obdobi - 1 : (month > 1 ? obdobi - 1 : obdobi);
    obd2 = obd1;
    // the certificates and forms are asked for the year that has ended
    rok = obdobi / 100 - 1;
    automat = false;
    cprac = 0;
    lnPole.fill(false);
    // Each Init() replaces the payroll object, so a reference taken from prac() earlier is no
    // longer valid afterwards.
    prac_ = std::make_unique<PracTables>(app_, session());
    prac_->nacti(0, kPrac);
}

// The lookup has a side effect that printing relies on: PRAC stays on the row found. Numbers of
// zero or below return before the seek and leave the table where it was.
std::optional<QString> fmpotvrz_logic::najdi(qint64 ccis)
{
    WorkArea* p = session().area(kPrac);
    if (!p || ccis <= 0)
        return std::nullopt;
    p->setOrder(QStringLiteral("CCIS"));
    if (!p->seek(num(ccis)))
        return std::nullopt;
    return nameOf(*p);
}

void fmpotvrz_logic::naEmployee()
{
    if (cprac != 0)
        najdi(cprac);
}

// The number is looked up in PRAC again, so one that was typed but does not exist there is refused
// just like no number at all.
bool fmpotvrz_logic::vybran()
{
    if (cprac != 0 && najdi(cprac))
        return true;
    app_.vq->message(QStringLiteral("Nejprve vyberte pracovníka (např. dvojklikem myši)."), ui::Icon::Stop, app_.msgcap);
    return false;
}

// Employee, year and operation are checked in this order, and the first check that fails shows its
// message. True means that the operation ran, not that anything was printed.
bool fmpotvrz_logic::certifikat(const std::vector<HubEntry>& table, Kind kind, QWidget* parent)
{
    if (needsEmployee(kind) && !vybran())
        return false;
    const HubEntry* e = entryFor(table, kind, rok);
    if (!e) {
        app_.vq->message(refusal(kind), ui::Icon::Stop, app_.msgcap);
        return false;
    }
    if (!e->run) {
        app_.vq->info(notBuilt(*e), app_.msgcap);
        return false;
    }
    // The service object's session is published before the operation starts, because the operation
    // opens its dialogs inside this call.
    app_.shared_datasession = app_.vq->datses;
    e->run(*this, parent);
    return true;
}

// Both ends count: 202411 to 202501 reads three periods. A start after the end, or no ROKDATA,
// gives zero sums and no error.
SocialSums fmpotvrz_logic::soucty(qint64 ccis, int od, int doo)
{
    SocialSums sums;
    WorkArea* r = session().area(kRokdata);
    if (!r)
        return sums;
    for (int p = od; p <= doo; p = nextPeriod(p))
        rowsOf(*r, ccis, p, [&](int slm, const Decimal& c) { sums.add(slm, c); });
    return sums;
}

// PRAC is set on the employee and DOD is made current just before printing, so earlier work on
// other tables does not decide where the layout starts.
bool fmpotvrz_logic::tiskNadDod(const QString& layout, std::shared_ptr<expr::Variables> vars)
{
    DataSession& s = session();
    naEmployee();
    s.select(kDod);
    app_.vq->wait(QString());
    const bool printed = print::tiskw(app_, layout, {std::move(vars), nullptr});
    if (WorkArea* d = s.area(kDod)) {
        s.select(kDod);
        d->goTop();
    }
    return printed;
}

bool fmpotvrz_logic::socialniCelkem()
{
    if (!vybran())
        return false;
    app_.vq->wait(kPrepare);
    const SocialSums sums = soucty(cprac, obd1, obd2);
    auto vars = std::make_shared<expr::Variables>();
    vars->set(QStringLiteral("qood"), num(obd1));
    vars->set(QStringLiteral("qodo"), num(obd2));
    vars->set(QStringLiteral("qcislo"), num(cprac));
    vars->set(QStringLiteral("d400"), Value(sums.d400));
    vars->set(QStringLiteral("d600"), Value(sums.d600));
    vars->set(QStringLiteral("d640"), Value(sums.d640));
    return tiskNadDod(QStringLiteral("r1potvrz"), vars);
}

// A period gets a line as soon as it has one stored row, even if its three sums stay zero; a
// period without rows gets none. With no rows in the whole range the layout is still printed, over
// an empty cursor.
bool fmpotvrz_logic::socialniPoMesicich()
{
    if (!vybran())
        return false;
    DataSession& s = session();
    WorkArea* d = s.createCursor(kDavky, {{QStringLiteral("OBDOBI"), 'N', 6, 0},
                                          {QStringLiteral("D400"), 'N', 14, 2},
                                          {QStringLiteral("D600"), 'N', 14, 2},
                                          {QStringLiteral("D640"), 'N', 14, 2}});
    if (!d)
        return false;
    app_.vq->wait(kPrepare);
    for (int p = obd1; p <= obd2; p = nextPeriod(p)) {
        SocialSums sums;
        bool any = false;
        if (WorkArea* r = s.area(kRokdata))
            rowsOf(*r, cprac, p, [&](int slm, const Decimal& c) {
                any = true;
                sums.add(slm, c);
            });
        // Values are placed by column position, so this list must keep the order in which the
        // cursor's fields are declared above.
        if (any)
            d->append({{0, num(p)}, {1, Value(sums.d400)}, {2, Value(sums.d600)}, {3, Value(sums.d640)}});
    }
    d->goTop();
    naEmployee();
    s.select(kDavky);
    app_.vq->wait(QString());
    const bool printed = print::tiskw(app_, QStringLiteral("r4potvrz"), {nullptr, nullptr});
    if (WorkArea* dod = s.area(kDod)) {
        s.select(kDod);
        dod->goTop();
    }
    return printed;
}

bool fmpotvrz_logic::duchodoveSporeni()
{
    if (!vybran())
        return false;
    app_.vq->wait(kPrepare);
    // The whole of `rok` is read here, not obd1 to obd2: 2023 gives 202301 to 202312. A plain ++p
    // is enough because the range never leaves one year.
    const int od = rok * 100 + 1, doo = rok * 100 + 12;
    Decimal d497, d555;
    if (WorkArea* r = session().area(kRokdata))
        for (int p = od; p <= doo; ++p)
            rowsOf(*r, cprac, p, [&](int slm, const Decimal& c) {
                // Component 892 reduces the sum that 555 and 792 build: 500 under 555 and 100
                // under 892 leave 400 in d555.
                if (slm == 497)
                    d497 = d497 + c;
                else if (slm == 555 || slm == 792)
                    d555 = d555 + c;
                else if (slm == 892)
                    d555 = d555 - c;
            });
    auto vars = std::make_shared<expr::Variables>();
    vars->set(QStringLiteral("qood"), num(od));
    vars->set(QStringLiteral("qodo"), num(doo));
    vars->set(QStringLiteral("qcislo"), num(cprac));
    vars->set(QStringLiteral("tx_rok"), num(rok));
    vars->set(QStringLiteral("d497"), Value(d497));
    vars->set(QStringLiteral("d555"), Value(d555));
    return tiskNadDod(QStringLiteral("Potvrz_ds"), vars);
}

// The year is tested in both branches because the order of the messages differs: for one employee
// a missing choice is reported before a refused year, while the run over all employees needs no
// choice.
bool fmpotvrz_logic::formular(const QString& layout, const QString& refused, const QString& what, const QString& waitText)
{
    auto vars = std::make_shared<expr::Variables>();
    vars->set(QStringLiteral("qrok"), num(rok));
    if (!automat) {
        if (!vybran())
            return false;
        if (layout.isEmpty()) {
            app_.vq->message(refused, ui::Icon::Stop, app_.msgcap);
            return false;
        }
        app_.vq->wait(kPrepare);
        return tiskNadDod(layout, vars);
    }
    // every active employee, straight to the printer: the same years as one employee's form,
    // and never without the clerk's yes
    if (layout.isEmpty()) {
        app_.vq->message(refused, ui::Icon::Stop, app_.msgcap);
        return false;
    }
    if (!app_.vq->jistota(QStringLiteral("Vytisknout %1 za rok %2 pro všechny aktivní pracovníky přímo na tiskárnu ?")
                              .arg(what)
                              .arg(rok)))
        return false;
    DataSession& s = session();
    WorkArea* p = s.area(kPrac);
    if (!p)
        return false;
    p->setOrder(QStringLiteral("CCIS"));
    bool printed = false;
    for (p->goTop(); !p->eof(); p->skip()) {
        // An absent CVYR counts as false, so that employee is printed.
        if (p->value(u"CVYR").value_or(Value(false)).logical())
            continue;
        // The row number is kept because printing may move PRAC. Without going back to it, skip()
        // would continue from wherever the print left the table, and employees could be missed or
        // repeated.
        const qint64 at = p->recno();
        app_.vq->wait(waitText + nameOf(*p));
        s.select(kDod);
        // The call has to stand left of ||. The other way round, the first success would
        // short-circuit the rest and no further form would be printed. The result is true if at
        // least one form was.
        printed = print::tiskw(app_, QLatin1Char('!') + layout, {vars, nullptr}) || printed;
        p->go(at);
    }
    app_.vq->wait(QString());
    if (WorkArea* d = s.area(kDod))
        d->goTop();
    // The loop leaves PRAC past its last row, so the chosen employee, if there is one, is made
    // current again.
    naEmployee();
    return printed;
}

bool fmpotvrz_logic::prohlaseni()
{
    return formular(prohlaseniLayout(rok), QStringLiteral("Prohášení za toto období nelze vytisknout."),
                    QStringLiteral("prohlášení poplatníka"), QStringLiteral("Tisk prohášení pro pracovníka: "));
}

bool fmpotvrz_logic::zadost()
{
    return formular(zadostLayout(rok), QStringLiteral("Žádost za toto období nelze vytisknout."),
                    QStringLiteral("žádost o roční zúčtování"), QStringLiteral("Tisk žádosti pro pracovníka: "));
}

bool fmpotvrz_logic::slevaSp()
{
    if (!vybran())
        return false;
    app_.vq->wait(kPrepare);
    WorkArea* p = session().area(kPrac);
    // vybran() has left PRAC on the employee, so the flag is read from that row; an absent value
    // counts as no discount.
    if (!p || !p->value(u"CPZAMSLSP").value_or(Value(false)).logical()) {
        app_.vq->wait(QString());
        app_.vq->message(QStringLiteral("Na tohoto zaměstnance neuplatňujete slevu na soc. pojištění, nelze vytisknout."),
                         ui::Icon::Stop, app_.msgcap);
        return false;
    }
    return tiskNadDod(QStringLiteral("rsleva_oz"), nullptr);
}

}  // namespace dufo::certificates
