/*
 * Finds which RDP1 months of one employee's year fall under the final withholding, sums them into
 * a PotvrzDpp and hands that to a dialog. The path runs through run(): it loads the employee,
 * builds RDP1, reads the rows, has srazkovaDan judge them one by one inside spocitej_dpp, and then
 * calls the dialog. The year alone chooses the window name, the layout and the edition label.
 * dpp_tisk prints whatever the PotvrzDpp holds when it is called.
 */
#include "certificates/withholding/potvrz_dpp.h"

#include "routines/months.h"

#include "payroll/compute/rates.h"
#include "payroll/tables/prac_tables.h"
#include "platform/expr/context.h"
#include "platform/table/engine/record_io.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "vq_class/app_state.h"
#include "vq_class/print/tiskw.h"
#include "vq_class/vq_proc.h"

namespace dufo::certificates {

namespace {

// A limit of 0 or less lets no income through. `below` decides the edge: with a limit of 10000 an
// income of exactly 10000 passes when it is false and fails when it is true.
bool limitHolds(const Decimal& zaklad, int limit, bool below)
{
    return limit > 0 && (below ? zaklad < Decimal(limit) : zaklad <= Decimal(limit));
}

Value num(qint64 n) { return Value(Decimal(n)); }

// The order is fixed: generuj_rdp1 works on the loaded employee, and rdp1Dpp can read RDP1 only
// after it is built. `p` lives just for this call, so changes made to it in the dialog end here.
void run(PracTables& prac, qint64 cprac, int rok, const DppDialog& dialog, std::array<bool, 13>* lnPole)
{
    prac.nacti(cprac, QStringLiteral("PRAC"));
    generuj_rdp1(prac, rok);
    PotvrzDpp p = spocitej_dpp(cprac, rok, rdp1Dpp(prac.session()));
    // The flags are shifted by one so that the index is the month number: mesice[0] goes to
    // element 1, and element 0 stays false. They are copied before the dialog runs and so hold the
    // computed months.
    if (lnPole) {
        (*lnPole)[0] = false;
        for (int m = 0; m < 12; ++m)
            (*lnPole)[m + 1] = p.mesice[m];
    }
    prac.app().shared_datasession = prac.session().id();
    if (dialog)
        dialog(p);
}

}  // namespace

// Judges a row by itself, in an order that matters: first the exclusion by CZDAN, then the
// non-residents who need no limit, then the limit of the row's kind of employment.
bool srazkovaDan(const Rdp1Row& row)
{
    using namespace rates::cpom;
    // DOBD is year * 100 + month, so 202503 gives 2025.
    const int year = row.dobd / 100;
    const bool nonResident = year >= 2021 && row.cpom_sd;
    if (row.czdan == 0 && !nonResident)
        return false;
    // These two kinds are taken at any income. A non-resident of another kind goes on to the
    // limits below like everyone else.
    if (nonResident && (row.cpom == kContractual || row.cpom == kExecutiveAbroad))
        return true;
    const rates::FinalWithholding& w = rates::finalWithholding(row.dobd);
    // A job agreement is decided here and never reaches the small limit, even when its income is
    // above the agreement limit.
    if (row.cpom == kJobAgreement)
        return limitHolds(row.zaklad, w.agreementLimit, w.below);
    return row.cpom != kStudent && limitHolds(row.zaklad, w.smallLimit, w.below);
}

// The rows are not compared with `employee` or `year`, so the caller must pass rows of that person
// and year only. No rows give a certificate of zeros.
PotvrzDpp spocitej_dpp(qint64 employee, int year, std::span<const Rdp1Row> rows)
{
    PotvrzDpp p;
    p.qcislo = employee;
    p.qrok = year;
    for (const Rdp1Row& row : rows) {
        if (!srazkovaDan(row))
            continue;
        p.pzakl += row.zaklad;
        p.pdp += row.s591;
        // The employer's insurance of the small employments is a row of the form of 2018-2020.
        if (year >= 2018 && year <= 2020 && row.cpom != rates::cpom::kJobAgreement)
            p.pupoj += row.s500 + row.s510;
        // 202503 gives month 3 and sets mesice[2]. Two taken rows of one month set the same flag,
        // while both add to the sums.
        const int month = row.dobd % 100;
        if (year >= 2025 && month >= 1 && month <= 12)
            p.mesice[month - 1] = true;
    }
    // Row 2 of the form starts equal to row 1; the dialog offers it as an amount of its own.
    p.pzakl1 = p.pzakl;
    if (year >= 2025)
        p.txx_mesice = tx_mesice(p.mesice);
    return p;
}

QString tx_mesice(const std::array<bool, 12>& flags) { return tx_mesice12(flags); }

// 2014 to 2017 share the name without a suffix; 2023 gives fmpotvrz_dpp23, and years after 2025
// keep the suffix 25.
QString dppDialog(int year)
{
    if (year <= 2017)
        return QStringLiteral("fmpotvrz_dpp");
    return QStringLiteral("fmpotvrz_dpp") + QString::number(qMin(year, 2025) % 100);
}

QString dppLayout(int year)
{
    if (year <= 2014)
        return QStringLiteral("potvrz_dpp1");
    if (year == 2015)
        return QStringLiteral("potvrz_dpp2");
    if (year <= 2017)
        return QStringLiteral("potvrz_dpp4");
    // 2018 gives potvrz_dpp5 and 2025 gives potvrz_dpp12, which also serves later years.
    return QStringLiteral("potvrz_dpp") + QString::number(qMin(year, 2025) - 2013);
}

QString dppVzor(int year)
{
    if (year <= 2014)
        return QStringLiteral("Vzor 1(2014)");
    if (year <= 2017)
        return QStringLiteral("Vzor 4 (2017)");
    if (year == 2018)
        return QStringLiteral("Vzor 5 (2018)");
    const int y = qMin(year, 2025);
    const int n = y - 2013;
    // The number is padded to two places, so 2019 gives "Vzor  6 (2019)" with two spaces and 2023
    // gives "Vzor 10 (2023)".
    return QStringLiteral("Vzor %1 (%2)").arg(n, 2).arg(y);
}

std::vector<Rdp1Row> rdp1Dpp(DataSession& session)
{
    std::vector<Rdp1Row> rows;
    WorkArea* a = session.area(QStringLiteral("RDP1"));
    if (!a)
        return rows;
    Table& t = a->table();
    // The f[...] indexes below follow the order of this list, so a new field belongs at its end.
    const FieldSet f(t, {"DPRAC", "DPRACH", "DOBD", "CZDAN", "CPOM", "CPOM_SD", "ZAKLAD", "S500", "S510", "S591"});
    scanRows(t, [&](std::uint32_t, const RecordView& v) {
        Rdp1Row r;
        r.dprac = v.integer(f[0]);
        r.dprach = v.integer(f[1]);
        r.dobd = static_cast<int>(v.integer(f[2]));
        r.czdan = static_cast<int>(v.integer(f[3]));
        r.cpom = static_cast<int>(v.integer(f[4]));
        r.cpom_sd = v.logical(f[5]);
        r.zaklad = v.num(f[6]);
        r.s500 = v.num(f[7]);
        r.s510 = v.num(f[8]);
        r.s591 = v.num(f[9]);
        rows.push_back(r);
    });
    return rows;
}

// The names set here are those the layout can refer to. The month flags reach it only as the text
// txx_mesice.
std::shared_ptr<expr::Variables> PotvrzDpp::variables() const
{
    auto v = std::make_shared<expr::Variables>();
    v->set(QStringLiteral("qcislo"), num(qcislo));
    v->set(QStringLiteral("qrok"), num(qrok));
    v->set(QStringLiteral("qrezident"), num(qrezident));
    v->set(QStringLiteral("pzakl"), Value(pzakl));
    v->set(QStringLiteral("pzakl1"), Value(pzakl1));
    v->set(QStringLiteral("pupoj"), Value(pupoj));
    v->set(QStringLiteral("pdp"), Value(pdp));
    v->set(QStringLiteral("txx_mesice"), Value(txx_mesice));
    return v;
}

bool dpp_tisk(AppState& app, DataSession& s, const PotvrzDpp& p)
{
    // A POM_TISK left open would stand in the way of the new cursor; if it cannot be closed,
    // nothing is printed.
    if (!s.close(QStringLiteral("POM_TISK")))
        return false;
    WorkArea* tisk = s.createCursor(QStringLiteral("POM_TISK"), {{QStringLiteral("TISK"), 'C', 10, 0}});
    bool ok = false;
    if (tisk && tisk->appendBlank()) {
        tisk->goTop();
        s.select(tisk->slot());
        ok = print::tiskw(app, dppLayout(p.qrok), {p.variables(), nullptr});
    }
    // The cursor is closed whether or not the printing worked, and success needs both.
    const bool closed = app.vq->closeReported(s, QStringLiteral("POM_TISK"), QStringLiteral("FMPOTVRZ_DPP"));
    return ok && closed;
}

void potvrz_dpp(PracTables& prac, qint64 cprac, int rok, const DppDialog& dialog) { run(prac, cprac, rok, dialog, nullptr); }
void potvrz_dpp18(PracTables& prac, qint64 cprac, int rok, const DppDialog& dialog) { run(prac, cprac, rok, dialog, nullptr); }
void potvrz_dpp21(PracTables& prac, qint64 cprac, int rok, const DppDialog& dialog) { run(prac, cprac, rok, dialog, nullptr); }
void potvrz_dpp23(PracTables& prac, qint64 cprac, int rok, const DppDialog& dialog) { run(prac, cprac, rok, dialog, nullptr); }
void potvrz_dpp25(PracTables& prac, qint64 cprac, int rok, const DppDialog& dialog, std::array<bool, 13>* lnPole)
{
    run(prac, cprac, rok, dialog, lnPole);
}

bool potvrz_dpp_roku(PracTables& prac, qint64 cprac, int rok, const DppDialog& dialog, std::array<bool, 13>* lnPole)
{
    if (rok < 2014)
        return false;
    // Before 2025 `lnPole` is not passed on, so the caller's array keeps what it held.
    if (rok >= 2025)
        potvrz_dpp25(prac, cprac, rok, dialog, lnPole);
    else
        run(prac, cprac, rok, dialog, nullptr);
    return true;
}

}  // namespace dufo::certificates
