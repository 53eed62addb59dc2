/*
 * Turns the settings row DOD into plain values, so the computation depends on these structures and
 * not on field names. Component lists are kept as text in the row and parsed once here.
 */
#include "payroll/legal_values.h"

namespace dufo {

LegalValues LegalValues::fromDod(const FieldRow& dod)
{
    LegalValues v;
    v.dobdz = static_cast<int>(dod.integer(u"DOBDZ"));
    v.dmzda = dod.num(u"DMZDA");
    v.dmzdab = dod.num(u"DMZDAB");
    v.max_vz = dod.num(u"MAX_VZ");
    v.prum_mzda = dod.num(u"PRUM_MZDA");
    v.zp_odecet = dod.num(u"ZP_ODECET");
    v.ex_zm = dod.num(u"EX_ZM");
    v.ex_nnb = dod.num(u"EX_NNB");
    v.dzv_dite1 = dod.num(u"DZV_DITE1");
    v.dzv_dite2 = dod.num(u"DZV_DITE2");
    v.dzv_dite3 = dod.num(u"DZV_DITE3");
    return v;
}

ComponentRoles ComponentRoles::fromDod(const FieldRow& dod)
{
    ComponentRoles r;
    r.ddov = static_cast<int>(dod.integer(u"DDOV"));
    r.ddovp = static_cast<int>(dod.integer(u"DDOVP"));
    r.dsva = static_cast<int>(dod.integer(u"DSVA"));
    r.dpren = static_cast<int>(dod.integer(u"DPREN"));
    r.dnaho = parseComponentList(dod.text(u"DNAHO"));
    return r;
}

bool ComponentRoles::isPaidAbsence(int n) const
{
    // Roles that are not set hold 0, so without this test component 0 would match them and count
    // as paid absence.
    if (n == 0)
        return false;
    return n == ddov || n == ddovp || n == dsva || n == dpren || dnaho.contains(n);
}

QList<int> parseComponentList(const QString& text)
{
    QList<int> numbers;
    for (const QString& part : text.split(QLatin1Char(','))) {
        const QString item = part.trimmed();
        if (item.isEmpty())
            continue;
        // The text "310, x,,330" gives 310 and 330: x fails the conversion and the empty part is
        // skipped. Order and duplicates are kept.
        bool ok = false;
        const int n = item.toInt(&ok);
        if (ok)
            numbers << n;
    }
    return numbers;
}

}  // namespace dufo
