/*
 * Holds the structure of the working table POM_DPP, converts its records to DppRow and back, and
 * decides which actions a worker's row reports in a period. Writing goes by position, through
 * pomDppFields and pomDppValues, while reading goes by field name. The same two functions also
 * shape MESIC_DPP.DBF, so a change of fields alters both tables.
 */
#include "cssz/agreements/pom_dpp.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"

namespace dufo::cssz {

// Code 2 gives T and code 8 gives Z. Codes outside 2 to 8 give T as well, so the letter alone does
// not show that a code was missing.
QString kod_dpp(int ckod)
{
    static const QString letters = QStringLiteral("TUVWXYZ");
    return ckod >= 2 && ckod <= 8 ? QString(letters.at(ckod - 2)) : QStringLiteral("T");
}

// Sets the actions from the dates, the income and `ozn`, which turns a start (nv_dpp) into a plain
// report (v_dpp). False comes back only for an employment that ended before the period and has no
// income; true does not promise that an action was set.
bool akce_dpp(DppRow& r, const QDate& first, const QDate& last)
{
    // The empty date lies before every date.
    const auto before = [](const QDate& a, const QDate& b) { return !a.isValid() ? b.isValid() : b.isValid() && a < b; };
    // Equal dates count, and so does an empty `a`: a row without a start date is treated as
    // already begun.
    const auto atMost = [&](const QDate& a, const QDate& b) { return !before(b, a); };
    // Only these four are worked out anew; o_dpp and s_dpp keep what the row had.
    r.v_dpp = r.nv_dpp = r.sv_dpp = r.ps_dpp = false;
    const QDate& s = r.cdatz;
    const QDate& e = r.cdatk;
    // No end date: for March 2025 a start on 10 March gives nv_dpp, or v_dpp when `ozn` is set. A
    // start on 5 April sets nothing.
    if (!e.isValid()) {
        if (atMost(s, last))
            (r.ozn ? r.v_dpp : r.nv_dpp) = true;
        return true;
    }
    if (before(last, e)) {
        (r.ozn ? r.v_dpp : r.nv_dpp) = true;
        return true;
    }
    if (atMost(first, e)) {  // ends within the period
        // With an end on 20 March, a start not yet reported gives both nv_dpp and sv_dpp, and a
        // reported one gives sv_dpp alone.
        if (!r.ozn && atMost(s, last))
            r.nv_dpp = r.sv_dpp = true;
        else if (r.ozn)
            r.sv_dpp = true;
        return true;
    }
    // ended before the period
    if (r.hruba.isZero())
        return false;
    // Income paid after the end: an employment that ended on 28 February with income in March is
    // reported with both flags.
    r.v_dpp = r.ps_dpp = true;
    return true;
}

// The order is shared with pomDppValues. A new field must go to the same place in both lists, or
// values land in the wrong columns.
const QList<FieldDef>& pomDppFields()
{
    static const QList<FieldDef> fields = {
        {QStringLiteral("PRAC"), 'N', 10, 0},       {QStringLiteral("HRUBA"), 'N', 12, 2},
        {QStringLiteral("OBDOBI"), 'N', 6, 0},      {QStringLiteral("PRIJMENI"), 'C', 30, 0},
        {QStringLiteral("JMENO"), 'C', 15, 0},      {QStringLiteral("CNAR"), 'D', 8, 0},
        {QStringLiteral("CDATZ"), 'D', 8, 0},       {QStringLiteral("CDATK"), 'D', 8, 0},
        {QStringLiteral("CNARM"), 'C', 20, 0},      {QStringLiteral("CPOJZ"), 'N', 4, 0},
        {QStringLiteral("CRPRI"), 'C', 30, 0},      {QStringLiteral("CSTATP"), 'C', 2, 0},
        {QStringLiteral("ID_POHLAVI"), 'C', 1, 0},  {QStringLiteral("CRODC"), 'C', 12, 0},
        {QStringLiteral("V_DPP"), 'L', 1, 0},       {QStringLiteral("NV_DPP"), 'L', 1, 0},
        {QStringLiteral("SV_DPP"), 'L', 1, 0},      {QStringLiteral("O_DPP"), 'L', 1, 0},
        {QStringLiteral("S_DPP"), 'L', 1, 0},       {QStringLiteral("PS_DPP"), 'L', 1, 0},
        {QStringLiteral("CZMR_DPP"), 'L', 1, 0},    {QStringLiteral("CKOD_DPP"), 'C', 1, 0},
        {QStringLiteral("OZN"), 'L', 1, 0},
    };
    return fields;
}

FieldValues pomDppValues(const DppRow& r)
{
    const std::vector<Value> v = {
        Value(Decimal(r.prac)), Value(r.hruba),    Value(Decimal(r.obdobi)), Value(r.prijmeni), Value(r.jmeno),
        Value(r.cnar),          Value(r.cdatz),    Value(r.cdatk),           Value(r.cnarm),    Value(Decimal(r.cpojz)),
        Value(r.crpri),         Value(r.cstatp),   Value(r.id_pohlavi),      Value(r.crodc),    Value(r.v_dpp),
        Value(r.nv_dpp),        Value(r.sv_dpp),   Value(r.o_dpp),           Value(r.s_dpp),    Value(r.ps_dpp),
        Value(r.czmr_dpp),      Value(r.ckod_dpp), Value(r.ozn)};
    FieldValues out;
    // The index is the field's position in pomDppFields, counted from 0, so HRUBA is 1.
    for (int i = 0; i < int(v.size()); ++i)
        out.push_back({i, v[size_t(i)]});
    return out;
}

WorkArea* vytvor_pom_dpp(DataSession& session, const std::vector<DppRow>& rows)
{
    WorkArea* pom = session.createCursor(QStringLiteral("POM_DPP"), pomDppFields());
    if (!pom)
        return nullptr;
    for (const DppRow& r : rows)
        if (!pom->append(pomDppValues(r)))
            return nullptr;
    // Appending leaves the table on the last row; callers get it on the first.
    pom->goTop();
    return pom;
}

DppRow pomDppRow(WorkArea& a)
{
    // A field that cannot be read gives an empty value instead of stopping the reading of the row.
    const auto val = [&](QStringView n) { return a.value(n).value_or(Value()); };
    const auto text = [&](QStringView n) { return val(n).text().trimmed(); };
    const auto flag = [&](QStringView n) { return val(n).logical(); };
    DppRow r;
    r.prac = val(u"PRAC").integer();
    r.hruba = val(u"HRUBA").number();
    r.obdobi = int(val(u"OBDOBI").integer());
    r.prijmeni = text(u"PRIJMENI");
    r.jmeno = text(u"JMENO");
    r.cnar = val(u"CNAR").date();
    r.cdatz = val(u"CDATZ").date();
    r.cdatk = val(u"CDATK").date();
    r.cnarm = text(u"CNARM");
    r.cpojz = int(val(u"CPOJZ").integer());
    r.crpri = text(u"CRPRI");
    r.cstatp = text(u"CSTATP");
    r.id_pohlavi = text(u"ID_POHLAVI");
    r.crodc = text(u"CRODC");
    r.v_dpp = flag(u"V_DPP");
    r.nv_dpp = flag(u"NV_DPP");
    r.sv_dpp = flag(u"SV_DPP");
    r.o_dpp = flag(u"O_DPP");
    r.s_dpp = flag(u"S_DPP");
    r.ps_dpp = flag(u"PS_DPP");
    r.czmr_dpp = flag(u"CZMR_DPP");
    r.ckod_dpp = text(u"CKOD_DPP");
    r.ozn = flag(u"OZN");
    // Not a field of the table: the record number lets uloz_radek return to the record it has to
    // rewrite.
    r.recno = a.recno();
    return r;
}

// Returns the rows in the order of their record numbers. The walk moves the table, so the position
// is remembered and put back afterwards.
std::vector<DppRow> radky_pom_dpp(WorkArea& pom)
{
    std::vector<DppRow> rows;
    const qint64 at = pom.recno();
    const std::uint32_t count = pom.recordCount();
    for (std::uint32_t n = 1; n <= count; ++n) {
        // A record whose deletion mark cannot be read is left out like a deleted one.
        if (!pom.go(n) || pom.isDeleted().value_or(true))
            continue;
        rows.push_back(pomDppRow(pom));
    }
    // In an empty table, or when the pointer stood past the end, there is no record to go back to.
    if (at > 0 && at <= qint64(count))
        pom.go(at);
    return rows;
}

// A row lacking both an action and an insurer gives two messages; an empty list means that neither
// is missing anywhere.
QStringList chybne_radky(const std::vector<DppRow>& rows)
{
    QStringList out;
    for (const DppRow& r : rows) {
        const QString who = QString::number(r.prac) + QStringLiteral(" – ") + r.prijmeni + u' ' + r.jmeno;
        if (!r.hasAction())
            out << who + QStringLiteral(": nemá zadanou žádnou akci");
        if (r.cpojz == 0)
            out << who + QStringLiteral(": nemá zadanou zdravotní pojišťovnu");
    }
    return out;
}

}  // namespace dufo::cssz
