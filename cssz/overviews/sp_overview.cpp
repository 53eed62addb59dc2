/*
 * Turns two open tables into the amounts of one form in two scans. PRAC0 is first loaded into a
 * hash by employee number; then each VYPLATY row is sorted by its code into running sums, and the
 * flags in that hash decide which sums take a base. The lines are derived after the second scan,
 * in an order where later ones read earlier ones. SpHodnoty then carries them to a form through
 * publish or to the file writer through predej. The employee list made in the same call is the
 * input for kontrolySlevy, which words the warnings, and for vytvorPracSlsp, which makes a cursor
 * of it.
 */
#include "cssz/overviews/sp_overview.h"

#include "payroll/compute/rates.h"
#include "platform/expr/context.h"
#include "platform/table/engine/record_io.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"

#include <QHash>

#include <algorithm>

namespace dufo::cssz {

namespace {

// One PRAC0 row cut down to what the second scan and the list need. A false zapocten keeps the
// employment's hours and pay out of the list sums, but not its base out of the form lines.
struct Zamestnanec {
    QString cjme, cpri, crodc, crodc_zp, sl_okruh;
    QDate cnar;
    Decimal chodt, chodd;
    bool zapocten = false;  // main, further or small-scope employment, not ended
    bool zachranar = false, iv = false, sleva_zam = false, sleva_duch = false;
};

// Sums of one employment in the period. poradi is -1 until the first row of the employment is met
// and then holds its rank, which is needed because a QHash has no dependable order.
struct ZaMesic {
    Decimal hodiny, hruba, zaklad;
    bool sleva501 = false;
    qsizetype poradi = -1;
};

// Asked only from the default branch of the switch in spocitejPrehled. A code that gets a case of
// its own there is no longer reported.
bool staraNemocenska(int slm)
{
    return slm == 610 || slm == 611 || slm == 620 || slm == 621 || slm == 630 || slm == 794 || slm == 894;
}

}  // namespace

void SpHodnoty::publish(expr::Variables& v) const
{
    const auto set = [&v](const char* name, const Decimal& d) { v.set(QString::fromLatin1(name), Value(d)); };
    set("sp23_01", sp23_01);
    set("sp23_02", sp23_02);
    set("sp23_03", sp23_03);
    set("sp23_04", sp23_04);
    set("sp23_05", sp23_05);
    set("sp23_06", sp23_06);
    set("sp23_07", sp23_07);
    set("sp23_08", sp23_08);
    set("sp23_09", sp23_09);
    set("sp23_10", sp23_10);
    set("sp23_11", sp23_11);
    // For earlier years these names are not set at all, rather than set to zero, so expressions of
    // those forms cannot count on them.
    if (rok >= 2025) {
        set("sp25_03", sp25_03);
        set("sp25_04", sp25_04);
        set("sp25_08", sp25_08);
        set("sp25_09", sp25_09);
        set("sp25_10", sp25_10);
    }
    v.set(QStringLiteral("sp23_datum"), Value(sp23_datum));
}

// Unlike publish, this passes the sp25_ values in every year. Before 2025 they still hold their
// initial value, because spocitejPrehled fills them only from 2025 on.
void SpHodnoty::predej(prehled_sp& w) const
{
    w.p_sp23_01 = sp23_01;
    w.p_sp23_02 = sp23_02;
    w.p_sp23_03 = sp23_03;
    w.p_sp23_04 = sp23_04;
    w.p_sp23_05 = sp23_05;
    w.p_sp23_06 = sp23_06;
    w.p_sp23_07 = sp23_07;
    w.p_sp23_08 = sp23_08;
    w.p_sp23_09 = sp23_09;
    w.p_sp23_10 = sp23_10;
    w.p_sp23_11 = sp23_11;
    w.p_sp25_03 = sp25_03;
    w.p_sp25_04 = sp25_04;
    w.p_sp25_08 = sp25_08;
    w.p_sp25_09 = sp25_09;
    w.p_sp25_10 = sp25_10;
}

// No row is compared with obdobi, which only picks the year and the rates. Both areas must
// therefore already hold the data of that period.
std::optional<SpPrehled> spocitejPrehled(DataSession& session, int obdobi, const QDate& dnes)
{
    WorkArea* vyplaty = session.area(QStringLiteral("VYPLATY"));
    WorkArea* prac0 = session.area(QStringLiteral("PRAC0"));
    if (!vyplaty || !prac0) {
        session.setError(QStringLiteral("Není otevřen %1").arg(vyplaty ? QStringLiteral("PRAC0") : QStringLiteral("VYPLATY")));
        return std::nullopt;
    }
    const int rok = obdobi / 100;
    const bool y2025 = rok >= 2025;
    const rates::Rates& r = rates::at(obdobi);

    QHash<qint64, Zamestnanec> lide;
    {
        Table& t = prac0->table();
        // The indexes f[0] to f[15] below follow the order of these names, so a name put in the
        // middle shifts the ones after it.
        const FieldSet f(t, {"CCIS", "CJME", "CPRI", "CRODC", "CRODC_ZP", "SL_OKRUH", "CNAR", "CHODT", "CHODD", "CPOM",
                             "M_ROZSAH", "CVYR", "CPZACHSP", "CPSP_IV", "CPZAMSLSP", "CPDUCHSLSP"});
        lide.reserve(int(t.recordCount()));
        const bool read = scanRows(t, [&](std::uint32_t, const RecordView& row) {
            Zamestnanec z;
            z.cjme = row.text(f[1]);
            z.cpri = row.text(f[2]);
            z.crodc = row.text(f[3]).trimmed();
            z.crodc_zp = row.text(f[4]).trimmed();
            z.sl_okruh = row.text(f[5]).trimmed();
            z.cnar = row.date(f[6]);
            z.chodt = row.num(f[7]);
            z.chodd = row.num(f[8]);
            const qint64 cpom = row.integer(f[9]);
            // CPOM 0 or 1 counts by itself, another value only with M_ROZSAH set, and CVYR
            // excludes the employment in either case.
            z.zapocten = (cpom == 0 || cpom == 1 || row.logical(f[10])) && !row.logical(f[11]);
            z.zachranar = row.logical(f[12]);
            z.iv = row.logical(f[13]);
            z.sleva_zam = row.logical(f[14]);
            z.sleva_duch = row.logical(f[15]);
            // A second row with the same CCIS would replace the first.
            lide.insert(row.integer(f[0]), std::move(z));
        });
        if (!read) {
            session.setError(t.lastError());
            return std::nullopt;
        }
    }

    SpPrehled out;
    SpHodnoty& h = out.h;
    h.rok = rok;
    h.sp23_datum = dnes;
    Decimal vsechny, korekce, zachranari, ctvrta;
    QHash<qint64, ZaMesic> mesic;
    qsizetype poradi = 0;
    {
        Table& t = vyplaty->table();
        const FieldSet f(t, {"DPRAC", "DSLM", "DCASTKA", "DHOD"});
        const bool read = scanRows(t, [&](std::uint32_t, const RecordView& row) {
            const qint64 ccis = row.integer(f[0]);
            const int slm = int(row.integer(f[1]));
            const Decimal castka = row.num(f[2]);
            // The entry is made even for a number that PRAC0 lacks. Rows of employees 7, 3, 7 give
            // 7 the rank 0 and 3 the rank 1.
            ZaMesic& m = mesic[ccis];
            if (m.poradi < 0)
                m.poradi = poradi++;
            // These codes add hours and leave at once, so their amounts reach no line.
            if (slm >= 100 && slm <= 299) {
                m.hodiny += row.num(f[3]);
                return;
            }
            switch (slm) {
            case 400: m.hruba += castka; break;
            case 497: {
                // Added before the lookup, so the base of an employee missing from PRAC0 still
                // counts. No flag moves it elsewhere, and it ends up in sp23_01.
                vsechny += castka;
                m.zaklad += castka;
                const auto z = lide.constFind(ccis);
                if (z == lide.cend())
                    break;
                if (z->sleva_zam)
                    h.sp23_09 += castka;
                if (y2025) {
                    // Basic adds to no sum of its own, because sp23_01 is later found as the rest
                    // of vsechny.
                    switch (rates::employerSocialRate(z->zachranar, z->iv, r)) {
                    case rates::EmployerSocialRate::Rescuer: zachranari += castka; break;
                    case rates::EmployerSocialRate::RiskyWork: ctvrta += castka; break;
                    case rates::EmployerSocialRate::Basic: break;
                    }
                    if (z->sleva_duch)
                        h.sp25_09 += castka;
                } else if (z->zachranar) {
                    zachranari += castka;
                }
                break;
            }
            case 501:
                if (castka.sign() > 0) {
                    h.sp23_08 += 1;
                    m.sleva501 = true;
                }
                break;
            case 551:
                if (y2025) {
                    // The sum takes either sign, the count only a positive one: rows of 400 and
                    // -100 give sp25_10 of 300 and sp25_08 of 1.
                    h.sp25_10 += castka;
                    if (castka.sign() > 0)
                        h.sp25_08 += 1;
                }
                break;
            // 790 and 890 are the plus and minus side of one correction, which joins sp23_02 after
            // the scan.
            case 790: korekce += castka; break;
            case 890: korekce -= castka; break;
            case 550:
            case 795: h.sp23_06 += castka; break;
            case 895: h.sp23_06 -= castka; break;
            default:
                if (staraNemocenska(slm))
                    out.stare_nemocenske.push_back(ccis);
            }
        });
        if (!read) {
            session.setError(t.lastError());
            return std::nullopt;
        }
    }

    h.sp23_03 = zachranari;
    // Of a base of 100000 with 20000 in zachranari and 10000 in ctvrta, 70000 remains here. ctvrta
    // stays zero before 2025.
    h.sp23_01 = vsechny - zachranari - ctvrta;
    // Rounding up is done once on the whole base, not per employee: 70001 at a rate of 0.248 is
    // 17360.248 and becomes 17361. The correction is added afterwards and keeps its own decimals.
    h.sp23_02 = (h.sp23_01 * r.socialEmployer).ceil(0) + korekce;
    h.sp23_04 = (zachranari * r.rescuerRate()).ceil(0);
    if (y2025) {
        h.sp25_03 = ctvrta;
        h.sp25_04 = (ctvrta * r.riskyWorkRate()).ceil(0);
    }
    // Needs sp23_02, sp23_04 and sp25_04 finished. The last needs no test of the year, being zero
    // before 2025.
    h.sp23_05 = h.sp23_02 + h.sp23_04 + h.sp25_04;
    h.sp23_07 = h.sp23_05 + h.sp23_06;
    h.sp23_10 = (h.sp23_09 * r.socialEmployerDiscount).ceil(0);
    h.sp23_11 = h.sp23_07 - h.sp23_10 - h.sp25_10;

    // The list: exactly the employees counted on line 8, in the order of the rows.
    std::vector<std::pair<qsizetype, qint64>> counted;
    // An employee without a PRAC0 row is left out, which also keeps lide[ccis] below from
    // inserting an empty record.
    for (auto it = mesic.cbegin(); it != mesic.cend(); ++it)
        if (it->sleva501 && lide.contains(it.key()))
            counted.emplace_back(it->poradi, it.key());
    std::sort(counted.begin(), counted.end());
    // Groups the counted employments of one person, so that the limits can be checked over all of
    // them together.
    QHash<QString, std::vector<qint64>> podleRc;
    for (auto it = lide.cbegin(); it != lide.cend(); ++it)
        if (it->zapocten && !it->crodc.isEmpty())
            podleRc[it->crodc].push_back(it.key());
    for (const auto& [_, ccis] : counted) {
        const Zamestnanec& z = lide[ccis];
        SlspRow row;
        row.ccis = ccis;
        row.cjme = z.cjme;
        row.cpri = z.cpri;
        row.crodc = z.crodc;
        row.crodc_zp = z.crodc_zp;
        row.cnar = z.cnar;
        row.sl_okruh = z.sl_okruh;
        // chodd and czaklad belong to this employment alone, while chodt, celkem and castka are
        // summed over the person's group. Two employments of 10 and 15 hours a week give a chodt
        // of 25.
        row.chodd = z.chodd;
        row.czaklad = mesic[ccis].zaklad;
        // A person without a birth number is matched with this employment alone.
        const std::vector<qint64> own{ccis};
        // The group can lack this employment itself when it is not zapocten, and it can be empty,
        // which leaves the sums at zero. Binding to a const reference keeps the temporary vector
        // alive for the loop.
        const std::vector<qint64>& pomery =
            z.crodc.isEmpty() ? (z.zapocten ? own : std::vector<qint64>{}) : podleRc.value(z.crodc);
        for (qint64 p : pomery) {
            row.chodt += lide[p].chodt;
            // An employment without payroll rows adds its weekly hours but nothing for the month.
            const auto m = mesic.constFind(p);
            if (m != mesic.cend()) {
                row.celkem += m->hodiny;
                row.castka += m->hruba;
            }
        }
        out.slsp.push_back(std::move(row));
    }
    return out;
}

// Sorts its own copy, so the caller's list keeps its order. The four tests are independent, and
// one employee can get several warnings.
QStringList kontrolySlevy(std::vector<SlspRow> slsp, const Decimal& prum_mzda)
{
    std::stable_sort(slsp.begin(), slsp.end(), [](const SlspRow& a, const SlspRow& b) { return a.ccis < b.ccis; });
    QStringList out;
    const Decimal limitHodin = Decimal::fromMantissa(1150, 5);  // 1.15 % of the average wage an hour
    // An average wage of 46000 gives an hourly limit of 529.00.
    const Decimal hodinovyLimit = (prum_mzda * limitHodin).round(2);
    for (const SlspRow& r : slsp) {
        const QString kdo = QStringLiteral("%1-%2 ").arg(r.ccis).arg(r.cpri.trimmed());
        // Group G is exempt from the two limits on hours, but not from the two on pay.
        const bool g = r.sl_okruh.trimmed() == u"G";
        // Both bounds are allowed values: 8 and 30 pass, 30.01 does not.
        if (!g && (r.chodt < Decimal(8) || r.chodt > Decimal(30)))
            out << kdo + QStringLiteral("odpracovaná doba musí být v rozmezí 8-30 hod. týdně! (za všechny pracovní pomery)");
        if (!g && r.celkem > Decimal(138))
            out << kdo + QStringLiteral("odpracovaná doba musí být max 138 hod./měsíc! (za všechny pracovní pomery)");
        if (r.castka > prum_mzda * Decimal::fromMantissa(15, 1))
            out << kdo + QStringLiteral("částka je vetší než 1.5 prumerne mzdy/měsíc! (za všechny pracovní pomery)");
        // The test of the hours comes first and prevents a division by zero. With the limit of
        // 529.00, pay of 80000 for 138 hours is 579.71 an hour and gives a warning.
        if (r.celkem.sign() > 0 && r.castka.divide(r.celkem, 2) > hodinovyLimit)
            out << kdo + QStringLiteral("hodinová mzda je vetší než 1.15% prům. mzdy!");
    }
    return out;
}

WorkArea* vytvorPracSlsp(DataSession& session, const std::vector<SlspRow>& rows)
{
    if (session.area(QStringLiteral("PRAC_SLSP")) && !session.close(QStringLiteral("PRAC_SLSP")))
        return nullptr;
    WorkArea* a = session.createCursor(QStringLiteral("PRAC_SLSP"),
                                       {{QStringLiteral("CCIS"), 'N', 10, 0},     {QStringLiteral("CJME"), 'C', 15, 0},
                                        {QStringLiteral("CPRI"), 'C', 30, 0},     {QStringLiteral("CNAR"), 'D', 8, 0},
                                        {QStringLiteral("CRODC"), 'C', 12, 0},    {QStringLiteral("CRODC_ZP"), 'C', 12, 0},
                                        {QStringLiteral("CZAKLAD"), 'N', 12, 2},  {QStringLiteral("SL_OKRUH"), 'C', 1, 0},
                                        {QStringLiteral("CHODT"), 'N', 6, 2},     {QStringLiteral("CHODD"), 'N', 6, 2},
                                        {QStringLiteral("CELKEM"), 'N', 7, 2},    {QStringLiteral("CASTKA"), 'N', 10, 2},
                                        {QStringLiteral("PORADI"), 'N', 6, 0}});
    if (!a)
        return nullptr;
    Table& t = a->table();
    RecordBuilder b(t);
    int n = 0;
    for (const SlspRow& r : rows) {
        b.start();
        // The numbers are positions in the column list above, from CCIS as 0 to PORADI as 12, and
        // have to change with it.
        b.setNumber(0, Decimal(r.ccis));
        b.set(1, Value(r.cjme));
        b.set(2, Value(r.cpri));
        b.set(3, Value(r.cnar));
        b.set(4, Value(r.crodc));
        b.set(5, Value(r.crodc_zp));
        b.setNumber(6, r.czaklad);
        b.set(7, Value(r.sl_okruh));
        b.setNumber(8, r.chodt);
        b.setNumber(9, r.chodd);
        b.setNumber(10, r.celkem);
        b.setNumber(11, r.castka);
        // Counts from 1 and keeps the original order of the list available once the cursor is
        // ordered by CCIS.
        b.setNumber(12, Decimal(++n));
        if (!b.append()) {
            session.setError(t.lastError());
            return nullptr;
        }
    }
    // setOrder comes last because it needs the CCIS tag to exist.
    if (!t.flush() || !t.createTag({QStringLiteral("PORADI"), QStringLiteral("PORADI"), QString(), false, false})
        || !t.createTag({QStringLiteral("CCIS"), QStringLiteral("CCIS"), QString(), false, false})
        || !a->setOrder(QStringLiteral("CCIS"))) {
        session.setError(t.lastError());
        return nullptr;
    }
    // Has to follow setOrder, so that the cursor stands on the first row in CCIS order and not on
    // the first one appended.
    a->goTop();
    return a;
}

// The number is padded on the left to ten characters, so 42 gets eight spaces; a longer one is not
// cut.
QString stareNemocenskeText(qint64 ccis)
{
    return QStringLiteral("Pracovník č.:") + QString::number(ccis).rightJustified(10, u' ')
           + QStringLiteral("\nStaré nemocenské se již na tiskopis nepočítají!");
}

}  // namespace dufo::cssz
