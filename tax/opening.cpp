// The figures of the year when a settlement dialog opens.
#include "tax/opening.h"

#include "payroll/compute/rates.h"
#include "payroll/tables/prac_tables.h"
#include "payroll/tables/table_rows.h"
#include "platform/table/engine/record_io.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

namespace dufo::tax {

namespace {

constexpr int kSplitPeriod = 201906;  // the last period of the employer's 25 %

bool limitHolds(const Decimal& zaklad, int limit, bool below)
{
    return limit > 0 && (below ? zaklad < Decimal(limit) : zaklad <= Decimal(limit));
}

}  // namespace

bool mesicSeZapocita(const Rdp1Row& row)
{
    if (row.czdan == 0)
        return true;
    const rates::FinalWithholding& w = rates::finalWithholding(row.dobd);
    using namespace rates::cpom;
    if (w.anyLimit > 0)
        return !(limitHolds(row.zaklad, w.anyLimit, w.below) && row.cpom != kExecutive && row.cpom != kExecutiveAbroad);
    if (w.student && row.cpom == kStudent)
        return false;
    if (row.cpom == kJobAgreement)
        return !limitHolds(row.zaklad, w.agreementLimit, w.below);
    return !limitHolds(row.zaklad, w.smallLimit, w.below);
}

void sectiMesic(const Rdp1Row& row, Settlement& r)
{
    using namespace rates::cpom;
    const bool early = row.dobd <= kSplitPeriod;
    r.prijmy0 += row.zaklad;
    r.sdp += row.s590 + row.s592;
    r.DZV_580 += row.s580;
    r.bonusy += row.s596;
    (early ? r.pojist08s25 : r.pojist08s248) += row.s500;
    r.pojist08s = r.pojist08s25 + r.pojist08s248;
    r.pojist08z += row.s510;

    Decimal social, health;
    if (row.cpom == kJobAgreement) {
        social = row.s495;
        health = row.s496;
    } else if (row.cpom == kStudent && row.dobd / 100 >= 2014) {
        // nothing
    } else if (row.m_rozsah) {
        social = row.s495;
        health = row.s496;
    } else if (row.cpom == kContractual || row.cpom == kExecutiveAbroad) {
        // The month's reduced social base, as for any other employment.
        social = row.s497;
        health = row.zaklad - row.s410;
    } else {
        social = row.s497;
        health = row.zaklad - row.s410;
    }
    (early ? r.zaklad_sp25 : r.zaklad_sp248) += social;
    r.zaklad_sp = r.zaklad_sp25 + r.zaklad_sp248;
    r.zaklad_zp += health;
}

void pojistne(Settlement& r, int cpom)
{
    const rates::SettlementYear* y = r.year();
    if (!y)
        return;
    const Decimal incomeCap(y->incomeCap), healthCap(y->healthCap);
    const Decimal early = rates::at(kSplitPeriod).socialEmployer;
    const Decimal late = rates::at(kSplitPeriod + 1).socialEmployer;
    const Decimal health = rates::at(y->year * 100 + 1).healthEmployerRate;
    using namespace rates::cpom;
    if (cpom == kMain || cpom == kContractual || cpom == kExecutiveAbroad) {
        const Decimal social = r.zaklad_sp25 >= incomeCap
                                   ? (incomeCap * early).ceil(0)
                                   : (r.zaklad_sp25 * early).ceil(0) + (r.zaklad_sp248 * late).ceil(0);
        const Decimal zp = r.zaklad_zp >= healthCap ? (healthCap * health).ceil(0) : (r.zaklad_zp * health).ceil(0);
        r.pojist0 = social + zp;
    } else {
        const Decimal capS = (incomeCap * early).ceil(0);
        if (r.pojist08s25 >= capS)
            r.pojist08s = capS;
        const Decimal capZ = (healthCap * health).ceil(0);
        if (r.pojist08z >= capZ)
            r.pojist08z = capZ;
        r.pojist0 = r.pojist08s + r.pojist08z;
    }
    r.poj_celk = r.pojist0;
}

void vychoziSlevy(Settlement& r, const Prohlaseni& p)
{
    const rates::SettlementYear* y = r.year();
    for (Decimal* d : {&r.sleva1, &r.sleva2, &r.sleva3, &r.sleva4, &r.sleva5, &r.sleva6, &r.sleva11, &r.cas7, &r.cas8,
                       &r.cas9, &r.cas10, &r.cas11, &r.cas12})
        *d = 0;
    if (!y)
        return;
    if (p.codpoc)
        r.sleva1 = y->taxpayerCredit;
    if (p.codpocm)
        r.sleva2 = y->spouseCredit;
    if (p.codpocc)
        r.sleva3 = y->disabilityCredit;
    if (p.codpoci)
        r.sleva4 = y->disability3Credit;
    if (p.codpocp)
        r.sleva5 = y->ztppCredit;
    if (p.codpocs || (y->studentKeptFlag && p.psleva_s))
        r.sleva6 = y->studentCredit;
}

bool nacti_detir(std::span<const DetiRok> rows, Settlement& r)
{
    int sums[3] = {0, 0, 0};
    int children = 0;
    for (const DetiRok& d : rows) {
        bool credit = false;
        for (int m = 0; m < 12; ++m) {
            const int por = d.por[std::size_t(m)];
            if (por <= 0)
                continue;
            credit = true;
            sums[std::min(por, 3) - 1] += d.ztpp[std::size_t(m)] ? 2 : 1;
        }
        if (credit)
            ++children;
    }
    r.td1 = sums[0];
    r.td2 = sums[1];
    r.td3 = sums[2];
    r.deti = children;
    return !rows.empty();
}

QString detiZprava2015()
{
    return QStringLiteral("POZOR!\nDOPLŇTE SI OBDOBÍ uplatňovaných daňových zvýhodnění\nna jednotlivé děti ručně.\n"
                          "Tyto informace nelze dohledat.");
}

void nacti_detir(AppState& app, DataSession& session, Settlement& r)
{
    std::vector<DetiRok> rows;
    if (WorkArea* deti = session.area(QStringLiteral("DETI_R"))) {
        Table& t = deti->table();
        const FieldSet f(t, {"ROK"});
        std::array<int, 12> por{}, ztpp{};
        for (int m = 0; m < 12; ++m) {
            const QString n = QStringLiteral("%1").arg(m + 1, 2, 10, QLatin1Char('0'));
            por[std::size_t(m)] = t.fieldIndex(QStringLiteral("POR") + n);
            ztpp[std::size_t(m)] = t.fieldIndex(QStringLiteral("ZTPP") + n);
        }
        scanRowsOf(t, u"DCIS", r.qprac, [&](std::uint32_t, const RecordView& v) {
            if (v.integer(f[0]) != r.qrok)
                return;
            DetiRok d;
            for (std::size_t m = 0; m < 12; ++m) {
                d.por[m] = static_cast<int>(v.integer(por[m]));
                d.ztpp[m] = v.logical(ztpp[m]);
            }
            rows.push_back(d);
        });
    }
    const bool seen = nacti_detir(rows, r);
    if (seen && r.qrok == 2015) {
        app.vq->info(detiZprava2015());
        r.td1 = r.td2 = r.td3 = 0;
    }
}

bool otevri(AppState& app, DataSession& session, qint64 ccis, int year, Settlement& r, QString* title)
{
    // Filled in below.
    (void)app;
    (void)session;
    (void)title;
    r.qrok = year;
    r.qprac = ccis;
    return false;
}

}  // namespace dufo::tax
