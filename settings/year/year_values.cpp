/*
 * Turns a year number into what is needed to open that year: the amounts come from constant
 * tables, while the rules for holidays, children and credits follow from comparisons with the
 * year. rowOf() is the gate, so yearValues() and builtInComponents() give an empty result for a
 * year without a row in kYears. legalValueFields() flattens a YearValues into pairs of field name
 * and value, which a caller can write without knowing the members. No state is kept between calls.
 */
#include "settings/year/year_values.h"

#include "platform/value/period.h"

#include <iterator>

namespace dufo {

namespace {

constexpr int kNone = -1;

// Amounts in whole crowns, hourly minimum wage in hundredths; kNone: not written.
struct Row {
    // The rows of kYears are filled by position and nearly every member is an int, so a number put
    // in the wrong column still compiles. A new member needs its value at the same place in each
    // row.
    int year, dnus, dnum;
    const char* dsvat;
    int dmzdab, dmzda, dmzdah100, dmzdar, max_vz, max_vz_zp, prum_mzda, zp_odecet;
    int dite1, dite2, dite3;
    int redhr1, redhr2, redhr3, ex_zm, ex_nnb;
};

// The year's own dates replace %1: 2025 with "1804,2104" gives 0101,1804,2104,0105 and so on.
constexpr const char* kUsual = "0101,%1,0105,0805,0507,0607,2809,2810,1711,2412,2512,2612";

// The years must stay ascending, because firstValuesYear() and lastValuesYear() read the two ends
// instead of searching. A null dsvat selects kList2015 in place of the usual list.
constexpr Row kYears[] = {
    {2012, 0, 22, "0904", 8000, 8000, 4810, 8000, 1206576, 1809864, kNone, kNone, kNone, kNone, kNone, 838, 1257, 2514, 3140, 4863},
    {2013, 1, 23, "0104", 8000, 8000, 4810, 8000, 1242432, 9999999, 25884, kNone, kNone, kNone, kNone, 863, 1295, 2589, 3410, 5687},
    {2014, 1, 23, "2104", 8500, 8500, 5060, 8000, 1245216, 9999999, 25942, 5829, kNone, kNone, kNone, 865, 1298, 2595, 3410, 5873},
    {2015, 1, 22, nullptr, 9200, 9200, 5500, 8500, 1277328, 9999999, 26611, 5829, kNone, kNone, kNone, 888, 1331, 2662, 3410, 5767},
    {2016, 1, 21, "2503,2803", 9900, 9900, 5870, 9200, 1296288, 9999999, 27006, 5829, 1117, 1317, 1417, 901, 1351, 2701, 3410, 5858},
    {2017, 0, 22, "1404,1704", 11000, 11000, 6600, 9900, 1355136, 9999999, 28232, 6814, 1117, 1417, 1717, 942, 1412, 2824, 3410, 5822},
    {2018, 1, 23, "3003,0204", 12200, 12200, 7320, 11000, 1438992, 9999999, 29979, 7177, 1267, 1617, 2017, 1000, 1499, 2998, 3410, 5928},
    {2019, 1, 23, "1904,2204", 13350, 13350, 7980, 12200, 1569552, 9999999, 32699, 7540, 1267, 1617, 2017, 1090, 1635, 3270, 3410, 6233},
    {2020, 1, 23, "1004,1304", 14600, 14600, 8730, 13350, 1672080, 9999999, 34835, 7903, 1267, 1617, 2017, 1162, 1742, 3484, 3410, 6502},
    {2021, 1, 21, "0204,0504", 15200, 15200, 9050, 14600, 1701168, 9999999, 35441, 13088, 1267, 1617, 2017, 1182, 1773, 3545, 3860, 6637},
    {2022, 0, 21, "1504,1804", 16200, 16200, 9640, 15200, 1867728, 9999999, 38911, 14570, 1267, 1860, 2320, 1298, 1946, 3892, 3860, 6815},
    {2023, 0, 22, "0704,1004", 17300, 17300, 10380, 16200, 1935552, 9999999, 40324, 14074, 1267, 1860, 2320, 1345, 2017, 4033, 4860, 15597},
    {2024, 1, 23, "2903,0104", 18900, 18900, 11250, 17300, 2110416, 9999999, 43967, 15440, 1267, 1860, 2320, 1466, 2199, 4397, 4860, 14197},
    {2025, 1, 23, "1804,2104", 20800, 20800, 12440, 18900, 2234736, 9999999, 46557, 15749, 1267, 1860, 2320, 1552, 2328, 4656, 4860, 14680},
};

// 2015 lists ten holidays: neither 5 July nor 26 December.
constexpr const char* kList2015 = "0101,0604,0105,0805,0607,2809,2810,1711,2412,2512";

// Guaranteed pay, monthly / hourly in hundredths, by group.
struct Pay {
    int monthly, hourly100;
};
// The count tells how many of the eight places are filled. 2025 fills four; the other four are
// zeros, and the count keeps them out of YearValues.
struct GuaranteedRow {
    int year;
    Pay groups[8];
    int count;
};
constexpr GuaranteedRow kGuaranteed[] = {
    {2021, {{15200, 9050}, {16800, 9990}, {18500, 11030}, {20500, 12180}, {22600, 13440}, {24900, 14840}, {27500, 16390}, {30400, 18100}}, 8},
    {2022, {{16200, 9640}, {17900, 10650}, {19700, 11750}, {21800, 12980}, {24100, 14330}, {26600, 15820}, {29400, 17470}, {32400, 19280}}, 8},
    {2023, {{17300, 10380}, {17900, 10650}, {19700, 11750}, {21800, 12980}, {24100, 14330}, {26600, 15820}, {29400, 17470}, {34600, 20760}}, 8},
    {2024, {{18900, 11250}, {19500, 11610}, {21300, 12680}, {21800, 12980}, {24100, 14330}, {26600, 15820}, {29400, 17470}, {37800, 22500}}, 8},
    {2025, {{20800, 12440}, {24960, 14930}, {29120, 17420}, {33280, 19910}}, 4},
};

// The built-in components in the order they are written, with the first year that writes each.
struct Component {
    // There is a first year but no last one: once introduced, a component is given for every later
    // year the program holds.
    int lcis;
    const char* lnaz;
    bool lnetisk;
    int from;
};
constexpr Component kComponents[] = {
    {460, "Penzijní připojištění", false, 2015},
    {465, "Dodanění penz.a živ.poj.", false, 2015},
    {470, "Živ.poj - osvobozené od DP", false, 2015},
    {471, "Živ.poj - zdaněné", false, 2015},
    {496, "Základ pro zdrav.poj.", true, 2015},
    {497, "Základ SP (po krácení MVZ)", false, 2012},
    {498, "Základ pro zdrav.poj.", false, 2012},
    {571, "Sleva DP-základní", false, 2012},
    {572, "Sleva DP-část.invalidita", false, 2012},
    {573, "Sleva DP-plná invalidita", false, 2012},
    {574, "Sleva DP- ZTP/P", false, 2012},
    {575, "Sleva DP-přípr.povolání", false, 2012},
    {579, "Sleva DP-§ 35ba celkem", false, 2012},
    {580, "Daň.zvýhod.-děti", false, 2012},
    {581, "Vypočt.zál.na DP", false, 2012},
    {582, "Sleva na dani-vlastní", false, 2012},
    {585, "Daň po slevě", false, 2012},
    {586, "Sleva na dani-děti", false, 2012},
    {590, "Sražená záloha", false, 2012},
    {596, "Daňový bonus", false, 2012},
    {641, "Nemoc", false, 2012},
    {642, "Ošetřování", false, 2012},
    {643, "Mateřská", false, 2012},
    {644, "Vyrovnávací příspěvek", false, 2012},
    {645, "Otcovská poporodní péče", false, 2018},
    {646, "Dlouhodobé ošetřovné", false, 2018},
    {493, "Základ 7% zvýšení", false, 2013},
    {555, "Důchodové spoření", false, 2013},
    {792, "Neodvedené důch.spoř.", false, 2013},
    {892, "Přeplacené důch.spoř.", false, 2013},
    {782, "Odvod ZP do min.mzdy", false, 2015},
    {494, "Základ 23% DP", false, 2021},
    {651, "Komp. karanténa - IZOLAČKA", false, 2022},
    {551, "Sleva SP 6.5% star.důch. ze mzdy", false, 2025},
};

Decimal whole(int v) { return Decimal(v); }
// Scales by two decimal places, so the hourly 12440 of 2025 becomes 124.40.
Decimal cents(int v) { return Decimal::fromMantissa(v, 2); }
std::optional<Decimal> maybe(int v)
{
    return v == kNone ? std::nullopt : std::optional<Decimal>(Decimal(v));
}

const Row* rowOf(int year)
{
    // The result points into a constant table and stays valid for the whole run; null means that
    // the year is not held.
    for (const Row& r : kYears)
        if (r.year == year)
            return &r;
    return nullptr;
}

}  // namespace

int firstValuesYear() { return std::begin(kYears)->year; }
int lastValuesYear() { return std::prev(std::end(kYears))->year; }
bool hasYearValues(int year) { return rowOf(year) != nullptr; }

std::optional<YearValues> yearValues(int year)
{
    const Row* r = rowOf(year);
    if (!r)
        return std::nullopt;
    YearValues v;
    v.year = year;
    v.dnum = r->dnum;
    v.dnus = r->dnus;
    v.dsvat = r->dsvat ? QString::fromLatin1(kUsual).arg(QLatin1String(r->dsvat)) : QString::fromLatin1(kList2015);
    v.dmzdab = whole(r->dmzdab);
    v.dmzda = whole(r->dmzda);
    v.dmzdah = cents(r->dmzdah100);
    v.dmzdar = whole(r->dmzdar);
    v.max_vz = whole(r->max_vz);
    v.max_vz_zp = whole(r->max_vz_zp);
    // From here to dzv_dite3 a kNone in the table becomes an empty optional: 2015 leaves the three
    // child amounts unset, whereas 2016 gives 1117, 1317 and 1417.
    v.prum_mzda = maybe(r->prum_mzda);
    v.zp_odecet = maybe(r->zp_odecet);
    v.dzv_dite1 = maybe(r->dite1);
    v.dzv_dite2 = maybe(r->dite2);
    v.dzv_dite3 = maybe(r->dite3);
    v.redhr1 = whole(r->redhr1);
    v.redhr2 = whole(r->redhr2);
    v.redhr3 = whole(r->redhr3);
    v.ex_zm = whole(r->ex_zm);
    v.ex_nnb = whole(r->ex_nnb);
    // Years up to 2020 have no row in kGuaranteed, so their list stays empty and
    // legalValueFields() adds no DMZAR or DMZARH field for them.
    for (const GuaranteedRow& g : kGuaranteed)
        if (g.year == year)
            for (int i = 0; i < g.count; ++i)
                v.guaranteed << GuaranteedPay{whole(g.groups[i].monthly), cents(g.groups[i].hourly100)};
    v.guaranteedCheckOff = year >= 2025;

    // The unit changes with the number: 20 is in days, 4 is in weeks. The holiday rule below
    // changes at the same year, so the two limits have to move together.
    v.defaultHoliday = year <= 2020 ? 20 : 4;
    v.holidayWeeksFromDays = year == 2021;
    v.holiday = year <= 2020 ? HolidayRule::DaysForNewHires
              : year == 2021 ? HolidayRule::HoursFromDays
                             : HolidayRule::WeeksForNewHires;
    v.weeklyHoursFromDaily = year == 2020 || year == 2021;
    v.children = year <= 2014 ? ChildRule::WholeYear : year == 2015 ? ChildRule::Renumber : ChildRule::MoveDecember;
    v.childRowsCleaned = year >= 2015;
    v.endedByFlagOnly = year <= 2014;
    v.studentCredit = year >= 2024;
    // 2014 to 2020 and the years from 2023 match no branch; basicCredit then stays empty.
    if (year <= 2013)
        v.basicCredit = Decimal(2070);
    else if (year == 2021)
        v.basicCredit = Decimal(2320);
    else if (year == 2022)
        v.basicCredit = Decimal(2570);
    v.childCreditFrom967 = year <= 2013;
    v.childCredit = year >= 2015;
    v.creditNeedsNoWithholding = year >= 2022;
    v.clearsAgreementHours = year >= 2018;
    v.clearsRemainderTaken = year >= 2021;
    return v;
}

QList<BuiltInComponent> builtInComponents(int year)
{
    QList<BuiltInComponent> out;
    if (!hasYearValues(year))
        return out;
    for (const Component& c : kComponents) {
        // Skips the entry instead of ending the loop, because the table is in writing order and
        // not by year: 493, from 2013, stands after 646, from 2018.
        if (c.from > year)
            continue;
        BuiltInComponent b{c.lcis, QString::fromUtf8(c.lnaz), c.lnetisk};
        // Component 498 changes its text and flag by year: 2012 has the ZP name and is printed,
        // 2013 and 2014 have the same name with lnetisk set, and from 2015 the table's own name
        // and false apply. By then 496 exists too, under the name 498 has in the table.
        if (c.lcis == 498 && year <= 2014) {
            b.lnaz = QStringLiteral("Základ ZP (po krácení MVZ)");
            b.lnetisk = year >= 2013;  // 2013 and 2014 mark it not printed after the list
        }
        out << b;
    }
    return out;
}

QList<std::pair<QString, Value>> legalValueFields(const YearValues& v)
{
    // DNUM, DNUS and the zp_odecet value are not in this list. A caller that wants them sets them
    // itself, as the sample company does with DNUM and DNUS counted for its own period.
    QList<std::pair<QString, Value>> out{
        {QStringLiteral("DSVAT"), Value(v.dsvat)},   {QStringLiteral("DMZDAB"), Value(v.dmzdab)},
        {QStringLiteral("DMZDA"), Value(v.dmzda)},   {QStringLiteral("DMZDAH"), Value(v.dmzdah)},
        {QStringLiteral("DMZDAR"), Value(v.dmzdar)}, {QStringLiteral("MAX_VZ"), Value(v.max_vz)},
        {QStringLiteral("MAX_VZ_ZP"), Value(v.max_vz_zp)},
        {QStringLiteral("REDHR1"), Value(v.redhr1)}, {QStringLiteral("REDHR2"), Value(v.redhr2)},
        {QStringLiteral("REDHR3"), Value(v.redhr3)}, {QStringLiteral("EX_ZM"), Value(v.ex_zm)},
        {QStringLiteral("EX_NNB"), Value(v.ex_nnb)},
    };
    // std::pair deduces const char* from literals of different lengths, which gives the four pairs
    // the one type that a braced list needs.
    for (const auto& [name, value] : {std::pair{"PRUM_MZDA", v.prum_mzda}, std::pair{"DZV_DITE1", v.dzv_dite1},
                                      std::pair{"DZV_DITE2", v.dzv_dite2}, std::pair{"DZV_DITE3", v.dzv_dite3}})
        if (value)
            out.append({QString::fromLatin1(name), Value(*value)});
    // Field numbers start at 1 while the list starts at 0: in 2025 the last fields are DMZAR4 and
    // DMZARH4, and no higher group is named.
    for (int g = 0; g < v.guaranteed.size(); ++g) {
        out.append({QStringLiteral("DMZAR%1").arg(g + 1), Value(v.guaranteed[g].monthly)});
        out.append({QStringLiteral("DMZARH%1").arg(g + 1), Value(v.guaranteed[g].hourly)});
    }
    return out;
}

QString periodText(int period)
{
    const Period p(period);
    // The month is padded to two digits, so 202503 reads 2025/03.
    return QStringLiteral("%1/%2").arg(p.year()).arg(p.month(), 2, 10, QLatin1Char('0'));
}

}  // namespace dufo
