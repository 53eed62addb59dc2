/*
 * Builds the costing tables' layouts and moves the amounts through them. Pay rows become
 * contributions in NAKL1, these are summed per line into NAKLADY0, and its rows from all sources
 * are summed again into one LineValues per line, which ends up in NAKLS. The enum Col ties it
 * together: the same number indexes the column definitions, the values of a line and the looked-up
 * field positions. A failed write is reported as false, and rows written before it stay in the
 * table.
 */
#include "linecosting/costing/naklady_sets.h"

#include "platform/table/engine/record_io.h"
#include "platform/table/engine/workarea.h"

namespace dufo::linecosting {

namespace {

struct ColDef {
    const char* name;
    int width, decimals;
};
// The rows must follow the order of Col, since colField indexes them by its number. Two swapped
// rows would still compile and put amounts under the wrong field names.
constexpr ColDef kColDefs[kCols] = {
    {"POCET", 5, 0},       {"HODINY", 12, 2},    {"HRUBA", 13, 2},     {"SOCPOJ", 13, 2},   {"ZDRPOJ", 13, 2},
    {"SHRUBA", 13, 2},     {"CISTA", 13, 2},     {"KC1", 13, 2},       {"KC2", 13, 2},      {"KC3", 13, 2},
    {"KC4", 13, 2},        {"NAHRADY", 13, 2},   {"FA_POCET", 6, 0},   {"FA_HODINY", 12, 2}, {"FA_CASTKA", 14, 2},
    {"NAKL_OST", 14, 2},   {"VYNOS_KC", 14, 2},  {"VYNOS_POC", 10, 0}, {"VYNOS_KC1", 14, 2}, {"VYNOS_POC1", 10, 0},
    {"VYNOS_KC2", 14, 2},  {"VYNOS_POC2", 10, 0}, {"SOCPOJ_S", 13, 2},
};

// The wage columns of NAKL1, in its order after CLINKY, CCIS.
constexpr Col kWageCols[] = {Col::Pocet, Col::Hodiny, Col::Hruba, Col::Socpoj, Col::SocpojS, Col::Zdrpoj,
                             Col::Shruba, Col::Cista, Col::Kc1, Col::Kc2, Col::Kc3, Col::Kc4, Col::Nahrady};
// The columns NAKLADY0 adds after PUVOD.
constexpr Col kSourceCols[] = {Col::FaPocet, Col::FaHodiny, Col::FaCastka, Col::NaklOst, Col::VynosKc,
                               Col::VynosPoc, Col::VynosKc1, Col::VynosKc2, Col::VynosPoc1, Col::VynosPoc2};

FieldDef field(const char* name, char type, int width, int decimals = 0)
{
    return FieldDef{QString::fromLatin1(name), type, width, decimals};
}

}  // namespace

FieldDef colField(Col c)
{
    const ColDef& d = kColDefs[size_t(c)];
    return field(d.name, 'N', d.width, d.decimals);
}

QList<FieldDef> nakl1Fields()
{
    QList<FieldDef> f{field("CLINKY", 'N', 4), field("CCIS", 'N', 10)};
    for (Col c : kWageCols)
        f << colField(c);
    return f;
}

QList<FieldDef> naklady0Fields()
{
    QList<FieldDef> f{field("CLINKY", 'N', 4)};
    for (Col c : kWageCols)
        f << colField(c);
    f << field("PUVOD", 'C', 20);
    for (Col c : kSourceCols)
        f << colField(c);
    return f;
}

// The loop ends before SocpojS, which works only while that is the last value of Col. A new column
// for NAKLS and C_SUMY therefore has to be placed ahead of it.
QList<FieldDef> lineValueFields()
{
    QList<FieldDef> f;
    for (int c = 0; c < int(Col::SocpojS); ++c)
        f << colField(Col(c));
    return f;
}

QList<FieldDef> naklsFields()
{
    QList<FieldDef> f{field("MSOUCET", 'N', 2), field("CLINKY", 'N', 4)};
    f << lineValueFields();
    f << field("NAZLINKY", 'C', 30) << field("NAKL_CELK", 'N', 14, 2) << field("FAKT_NAKL", 'N', 14, 5)
      << field("NAKL_FAKT", 'N', 14, 5) << field("NAKL_KS", 'N', 14, 2) << field("SUM_KC", 'N', 14, 2);
    return f;
}

// Field positions are looked up once here and not for each row. NAKL1 has only the wage columns,
// so the others get a negative index, which add skips. The columns object is held by reference and
// must outlive this one.
Nakl1Pridej::Nakl1Pridej(WorkArea& nakl1, const outputs::SestavaColumns& columns, Nakl1Rezim rezim)
    : columns_(columns), rezim_(rezim), b_(nakl1.table())
{
    for (int c = 0; c < kCols; ++c)
        idx_[size_t(c)] = nakl1.fieldIndex(colField(Col(c)).name);
    fLinka_ = nakl1.fieldIndex(u"CLINKY");
    fCcis_ = nakl1.fieldIndex(u"CCIS");
    b_.batch(512);
}

void Nakl1Pridej::add(qint64 linka, qint64 ccis, std::initializer_list<std::pair<Col, Decimal>> values)
{
    b_.start();
    b_.setNumber(fLinka_, Decimal(linka));
    b_.setNumber(fCcis_, Decimal(ccis));
    // The write stands to the left of ok_, so it is still carried out after an earlier failure,
    // while ok_ stays false once it has become false.
    for (const auto& [c, v] : values)
        if (idx_[size_t(c)] >= 0)
            ok_ = b_.setNumber(idx_[size_t(c)], v) && ok_;
    ok_ = b_.append() && ok_;
}

// One pay amount can give several rows: one for its fixed column and one for each list that holds
// the component. A component found in neither adds nothing. Shruba collects the labour cost: 1000
// under 400, 248 under 500, 90 under 510 and 50 under 501 give 1000 + 248 + 90 - 50 = 1288 in mode
// Fmkeru.
void Nakl1Pridej::pridej(qint64 linka, qint64 ccis, int slm, const Decimal& castka, const Decimal& hodiny)
{
    bool listed = false;
    for (const ComponentList& l : columns_.lists)
        listed = listed || l.contains(slm);
    switch (slm) {
    case 641:
        add(linka, ccis, {{Col::Nahrady, castka}});
        break;
    case 400:
        add(linka, ccis, {{Col::Hruba, castka}, {Col::Shruba, castka}});
        break;
    case 500:
        add(linka, ccis, {{Col::Socpoj, castka}, {Col::Shruba, castka}});
        break;
    case 501:
        // The amount is kept positive in SocpojS and taken off Shruba. In the other modes this row
        // is left out, but the list check below still applies to 501.
        if (rezim_ == Nakl1Rezim::Fmkeru)
            add(linka, ccis, {{Col::SocpojS, castka}, {Col::Shruba, Decimal() - castka}});
        break;
    case 510:
        add(linka, ccis, {{Col::Zdrpoj, castka}, {Col::Shruba, castka}});
        break;
    case 600:
        add(linka, ccis, {{Col::Cista, castka}});
        break;
    // Each such pay row adds 1 to Pocet, so an employee with two of them counts twice.
    case -5:
        if (rezim_ != Nakl1Rezim::Prodejny)
            add(linka, ccis, {{Col::Pocet, Decimal(1)}, {Col::Hodiny, hodiny}});
        else if (listed)
            add(linka, ccis, {{Col::Pocet, Decimal(1)}, {Col::Hodiny, castka}});
        break;
    default:
        break;
    }
    constexpr Col kc[] = {Col::Kc1, Col::Kc2, Col::Kc3, Col::Kc4};
    for (int i = 0; i < 4; ++i)
        if (columns_.lists[size_t(i)].contains(slm))
            add(linka, ccis, {{kc[i], castka}});
}

// The flush comes first, so the last, partly filled batch is written even when an earlier row
// failed.
bool Nakl1Pridej::dokonci() { return b_.flush() && ok_; }

bool fillNakl1(WorkArea& vyplaty, WorkArea& nakl1, const outputs::SestavaColumns& columns,
               const std::function<qint64(qint64 ccis)>& lineOf, Nakl1Rezim rezim)
{
    const FieldSet in(vyplaty.table(), {"DPRAC", "DSLM", "DHOD", "DCASTKA"});
    Nakl1Pridej add(nakl1, columns, rezim);
    const bool scanned = scanRows(vyplaty.table(), [&](std::uint32_t, const RecordView& r) {
        const qint64 ccis = r.integer(in[0]);
        // The amount is field 3 and the hours field 2, the reverse of their order in the
        // parameters' field list, so the two must not be swapped.
        add.pridej(lineOf(ccis), ccis, int(r.integer(in[1])), r.num(in[3]), r.num(in[2]));
    });
    return scanned && add.dokonci();
}

// Expects a fresh NAKLADY0, as vypocet creates for each run: a second call on the same table would
// append the DUFO rows again and double the wages in sumNaklady0.
bool sumNakl1(WorkArea& nakl1, WorkArea& naklady0)
{
    std::map<qint64, LineValues> lines;
    std::array<int, kCols> in{};
    for (int c = 0; c < kCols; ++c)
        in[size_t(c)] = nakl1.fieldIndex(colField(Col(c)).name);
    const int fLinka = nakl1.fieldIndex(u"CLINKY");
    if (!scanRows(nakl1.table(), [&](std::uint32_t, const RecordView& r) {
            LineValues& l = lines[r.integer(fLinka)];
            for (Col c : kWageCols)
                l[c] = l[c] + r.num(in[size_t(c)]);
        }))
        return false;
    for (const auto& [linka, l] : lines) {
        FieldValues row{{naklady0.fieldIndex(u"CLINKY"), Value(Decimal(linka))},
                        {naklady0.fieldIndex(u"PUVOD"), Value(QStringLiteral("DUFO"))}};
        for (Col c : kWageCols)
            row.push_back({naklady0.fieldIndex(colField(c).name), Value(l[c])});
        if (!naklady0.append(row))
            return false;
    }
    return true;
}

std::map<qint64, LineValues> sumNaklady0(WorkArea& naklady0)
{
    std::map<qint64, LineValues> lines;
    std::array<int, kCols> in{};
    for (int c = 0; c < kCols; ++c)
        in[size_t(c)] = naklady0.fieldIndex(colField(Col(c)).name);
    const int fLinka = naklady0.fieldIndex(u"CLINKY");
    scanRows(naklady0.table(), [&](std::uint32_t, const RecordView& r) {
        LineValues& l = lines[r.integer(fLinka)];
        // The 13 wage and 10 source columns of NAKLADY0 together cover all 23 values of Col, so no
        // index is checked here. PUVOD is not read: a line with 500 from one source and 200 from
        // another gets 700.
        for (int c = 0; c < kCols; ++c)
            l.v[size_t(c)] = l.v[size_t(c)] + r.num(in[size_t(c)]);
    });
    return lines;
}

// Needs a current row, since it replaces and does not append. Value columns the area lacks are
// skipped, as SOCPOJ_S is for C_SUMY.
void writeLineValues(WorkArea& area, const LineValues& values)
{
    FieldValues row;
    for (int c = 0; c < kCols; ++c)
        if (const int i = area.fieldIndex(colField(Col(c)).name); i >= 0)
            row.push_back({i, Value(values.v[size_t(c)])});
    area.replace(row);
}

bool writeNakls(WorkArea& nakls, const std::map<qint64, NaklsRow>& rows)
{
    // The map gives the rows in ascending line order, and CLINKY is taken from its key, not from
    // the linka of the row.
    for (const auto& [linka, r] : rows) {
        FieldValues row{{nakls.fieldIndex(u"MSOUCET"), Value(Decimal(r.msoucet))},
                        {nakls.fieldIndex(u"CLINKY"), Value(Decimal(linka))},
                        {nakls.fieldIndex(u"NAZLINKY"), Value(r.nazev)},
                        {nakls.fieldIndex(u"NAKL_CELK"), Value(r.nakl_celk)},
                        {nakls.fieldIndex(u"FAKT_NAKL"), Value(r.pomery.fakt_nakl)},
                        {nakls.fieldIndex(u"NAKL_FAKT"), Value(r.pomery.nakl_fakt)},
                        {nakls.fieldIndex(u"NAKL_KS"), Value(r.pomery.nakl_ks)},
                        {nakls.fieldIndex(u"SUM_KC"), Value(r.sum_kc)}};
        for (int c = 0; c < int(Col::SocpojS); ++c)
            row.push_back({nakls.fieldIndex(colField(Col(c)).name), Value(r.values.v[size_t(c)])});
        // The layout from naklsFields has none of these three columns, so they are written only
        // for a table created with a wider layout.
        if (const int i = nakls.fieldIndex(u"OT_DOBA"); i >= 0)
            row.push_back({i, Value(r.ot_doba)});
        if (const int i = nakls.fieldIndex(u"PLAN_HOD"); i >= 0)
            row.push_back({i, Value(r.plan_hod)});
        if (const int i = nakls.fieldIndex(u"SOUCET"); i >= 0)
            row.push_back({i, Value(r.soucet)});
        if (!nakls.append(row))
            return false;
    }
    return true;
}

}  // namespace dufo::linecosting
