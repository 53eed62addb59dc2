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

// A limit of 0 or less means there is none, so it never holds. An income of 10000 against a limit
// of 10000 is within it when `below` is false and outside it when `below` is true.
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
    // A limit for any type replaces the rules by type below: the function returns here, so neither
    // the student nor the agreement limit is looked at. The two executive types are outside this
    // limit and their months count at any income.
    if (w.anyLimit > 0)
        return !(limitHolds(row.zaklad, w.anyLimit, w.below) && row.cpom != kExecutive && row.cpom != kExecutiveAbroad);
    if (w.student && row.cpom == kStudent)
        return false;
    // With a limit of 10000 and `below` false, an agreement month of 10000 is left out and one of
    // 10001 counts.
    if (row.cpom == kJobAgreement)
        return !limitHolds(row.zaklad, w.agreementLimit, w.below);
    return !limitHolds(row.zaklad, w.smallLimit, w.below);
}

void sectiMesic(const Rdp1Row& row, Settlement& r)
{
    using namespace rates::cpom;
    // Months up to and including 201906 go to the fields ending in 25, later ones to those ending
    // in 248; pojistne needs the social bases apart because it applies a different rate to each.
    const bool early = row.dobd <= kSplitPeriod;
    r.prijmy0 += row.zaklad;
    r.sdp += row.s590 + row.s592;
    r.DZV_580 += row.s580;
    r.bonusy += row.s596;
    (early ? r.pojist08s25 : r.pojist08s248) += row.s500;
    // Recomputed from its two parts on each call, so the total agrees with them after every month.
    r.pojist08s = r.pojist08s25 + r.pojist08s248;
    r.pojist08z += row.s510;

    Decimal social, health;
    // The order of the tests decides: an agreement is recognised before m_rozsah is looked at, and
    // a student month from 2014 on (201403 / 100 = 2014) adds nothing to either base even with
    // m_rozsah set. The booked premiums were already added above.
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
    // Without rates for the year, pojist0 and poj_celk keep the values they had.
    const rates::SettlementYear* y = r.year();
    if (!y)
        return;
    const Decimal incomeCap(y->incomeCap), healthCap(y->healthCap);
    // The two social rates are read from the periods on either side of the split. The + 1 gives a
    // real month (201907) only while the split is not a December.
    const Decimal early = rates::at(kSplitPeriod).socialEmployer;
    const Decimal late = rates::at(kSplitPeriod + 1).socialEmployer;
    // The health rate of January, 201901 for the year 2019, is applied to the whole year.
    const Decimal health = rates::at(y->year * 100 + 1).healthEmployerRate;
    using namespace rates::cpom;
    if (cpom == kMain || cpom == kContractual || cpom == kExecutiveAbroad) {
        // Each part is rounded up to a whole crown before adding. With rates of 0.25 and 0.248 and
        // 100001 in both bases, 25000.25 and 24800.248 become 25001 + 24801 = 49802; rounding
        // their sum once would give 49801.
        const Decimal social = r.zaklad_sp25 >= incomeCap
                                   ? (incomeCap * early).ceil(0)
                                   : (r.zaklad_sp25 * early).ceil(0) + (r.zaklad_sp248 * late).ceil(0);
        const Decimal zp = r.zaklad_zp >= healthCap ? (healthCap * health).ceil(0) : (r.zaklad_zp * health).ceil(0);
        r.pojist0 = social + zp;
    } else {
        // The other types keep the booked premiums, replaced by the premium of the yearly cap once
        // that is reached.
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
    // Cleared before the check of the year, so a record opened again for a year without rates does
    // not keep its earlier credits.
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
    // In years with studentKeptFlag, psleva_s alone is enough for the student credit; in other
    // years only codpocs claims it.
    if (p.codpocs || (y->studentKeptFlag && p.psleva_s))
        r.sleva6 = y->studentCredit;
}

bool nacti_detir(std::span<const DetiRok> rows, Settlement& r)
{
    // Credit months by the child's order, not children. A child of order 1 all year with the ZTP/P
    // flag in six months adds 6 * 2 + 6 = 18 to the first counter.
    int sums[3] = {0, 0, 0};
    int children = 0;
    for (const DetiRok& d : rows) {
        bool credit = false;
        for (int m = 0; m < 12; ++m) {
            const int por = d.por[std::size_t(m)];
            if (por <= 0)
                continue;
            credit = true;
            // Order 3 and anything above it share the last counter: min(4, 3) - 1 is index 2. The
            // check of por above keeps the index from going negative.
            sums[std::min(por, 3) - 1] += d.ztpp[std::size_t(m)] ? 2 : 1;
        }
        // Counted once per row, even when the order changes during the year.
        if (credit)
            ++children;
    }
    r.td1 = sums[0];
    r.td2 = sums[1];
    r.td3 = sums[2];
    r.deti = children;
    // Tells that rows exist, not that any of them has a credit month; the 2015 message depends on
    // this.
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
        // The positions of POR01 to POR12 and ZTPP01 to ZTPP12 are looked up once, before the
        // scan, and reused for each row.
        for (int m = 0; m < 12; ++m) {
            const QString n = QStringLiteral("%1").arg(m + 1, 2, 10, QLatin1Char('0'));
            por[std::size_t(m)] = t.fieldIndex(QStringLiteral("POR") + n);
            ztpp[std::size_t(m)] = t.fieldIndex(QStringLiteral("ZTPP") + n);
        }
        scanRowsOf(t, u"DCIS", r.qprac, [&](std::uint32_t, const RecordView& v) {
            // The scan is narrowed to the employee only, so other years are dropped here.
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
        // Only the month counters are cleared; r.deti keeps the number of children found.
        r.td1 = r.td2 = r.td3 = 0;
    }
}

namespace {

Decimal numberOf(WorkArea& area, QStringView field)
{
    // A missing field or one that is not numeric reads as 0, which in the declaration means the
    // credit is not claimed.
    const std::optional<Value> v = area.value(field);
    return v && v->isNumeric() ? v->number() : Decimal();
}

bool logicalOf(WorkArea& area, QStringView field)
{
    const std::optional<Value> v = area.value(field);
    return v && v->type() == Value::Type::Logical && v->logical();
}

// The rows of RDP1 as the summary left them.
std::vector<Rdp1Row> rdp1Rows(DataSession& session)
{
    std::vector<Rdp1Row> rows;
    WorkArea* a = session.area(QStringLiteral("RDP1"));
    if (!a)
        return rows;
    Table& t = a->table();
    // The order of these names is the index used with f below; a name put in the middle shifts all
    // the reads after it.
    const FieldSet f(t, {"DPRAC", "DPRACH", "DOBD", "CZDAN", "CPOM", "M_ROZSAH", "ZAKLAD", "S410", "S495", "S496",
                         "S497", "S498", "S500", "S510", "S580", "S590", "S592", "S596"});
    scanRows(t, [&](std::uint32_t, const RecordView& v) {
        Rdp1Row r;
        r.dprac = v.integer(f[0]);
        r.dprach = v.integer(f[1]);
        r.dobd = static_cast<int>(v.integer(f[2]));
        r.czdan = static_cast<int>(v.integer(f[3]));
        r.cpom = static_cast<int>(v.integer(f[4]));
        r.m_rozsah = v.logical(f[5]);
        r.zaklad = v.num(f[6]);
        r.s410 = v.num(f[7]);
        r.s495 = v.num(f[8]);
        r.s496 = v.num(f[9]);
        r.s497 = v.num(f[10]);
        r.s498 = v.num(f[11]);
        r.s500 = v.num(f[12]);
        r.s510 = v.num(f[13]);
        r.s580 = v.num(f[14]);
        r.s590 = v.num(f[15]);
        r.s592 = v.num(f[16]);
        r.s596 = v.num(f[17]);
        rows.push_back(r);
    });
    return rows;
}

}  // namespace

bool otevri(AppState& app, DataSession& session, qint64 ccis, int year, Settlement& r, QString* title)
{
    // Set before the search, so they are filled even when false is returned. nacti_detir later
    // picks its rows by both.
    r.qrok = year;
    r.qprac = ccis;
    WorkArea* prac = session.area(QStringLiteral("PRAC"));
    if (!prac || !seekInTag(*prac, QStringLiteral("CCIS"), Value(Decimal(ccis))))
        return false;
    if (title)
        *title = QStringLiteral("Výpočet daně - ") + prac->value(u"CPRI").value_or(Value()).text().trimmed() +
                 QLatin1Char(' ') + prac->value(u"CJME").value_or(Value()).text().trimmed();
    Prohlaseni decl;
    decl.codpoc = !numberOf(*prac, u"CODPOC").isZero();
    decl.codpocm = !numberOf(*prac, u"CODPOCM").isZero();
    decl.codpocc = !numberOf(*prac, u"CODPOCC").isZero();
    decl.codpoci = !numberOf(*prac, u"CODPOCI").isZero();
    decl.codpocp = !numberOf(*prac, u"CODPOCP").isZero();
    decl.codpocs = !numberOf(*prac, u"CODPOCS").isZero();
    decl.psleva_s = logicalOf(*prac, u"PSLEVA_S");

    if (WorkArea* dod = session.area(QStringLiteral("DOD")))
        r.dmzdar = numberOf(*dod, u"DMZDAR");

    int cpom = 0;
    {
        // RDP1 has to be built here before rdp1Rows reads it; cpom is kept for pojistne because p
        // ends with this block.
        PracTables p(app, session);
        p.nacti(ccis, QStringLiteral("PRAC"));
        cpom = p.cpom.toInt();
        generuj_rdp1(p, year);
    }

    // sectiMesic only adds, so without this a record opened a second time would hold doubled sums.
    for (Decimal* d : {&r.prijmy0, &r.zaklad_zp, &r.zaklad_sp, &r.zaklad_sp25, &r.zaklad_sp248, &r.pojist0,
                       &r.pojist08z, &r.pojist08s, &r.pojist08s25, &r.pojist08s248, &r.sdp, &r.DZV_580, &r.bonusy})
        *d = 0;

    const std::vector<Rdp1Row> rows = rdp1Rows(session);
    for (const Rdp1Row& row : rows)
        if (row.dprach != 0 && row.dprach != ccis) {
            // Shown once, for the first such row, and the settlement still goes on.
            app.vq->info(QStringLiteral("První pracovní poměr: %1.\nVýpočet proveďte na prvním prac.poměru.").arg(row.dprach));
            break;
        }
    for (const Rdp1Row& row : rows)
        if (mesicSeZapocita(row))
            sectiMesic(row, r);

    nacti_detir(app, session, r);
    if (year > 2015)
        dzv_prepoc(r);
    r.prij_celk = r.prijmy0;
    const QString cap = nadLimitem(r);
    if (!cap.isEmpty())
        app.vq->info(cap);
    // Needs the finished sums of the months. The default credits follow, and valcas comes last so
    // that it runs over both.
    pojistne(r, cpom);
    vychoziSlevy(r, decl);
    valcas(r);

    // Puts PRAC back on the employee, as callers expect, wherever the steps above left it.
    seekInTag(*prac, QStringLiteral("CCIS"), Value(Decimal(ccis)));
    return true;
}

}  // namespace dufo::tax
