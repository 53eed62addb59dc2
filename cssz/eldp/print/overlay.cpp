/*
 * Turns a copy of a report layout into one whose fields stand at fixed millimetre positions. The
 * field table is built once, with expressions kept as text for the report to evaluate;
 * overlayFields hands out that shared table and overlayLayout places it in the detail band. The
 * old fields have to be removed before the new ones go in, because the new ones are of the same
 * object kind and would be dropped with them.
 */
#include "cssz/eldp/print/overlay.h"

#include <algorithm>

namespace dufo::cssz::eldp {

namespace {

// A number shown without decimals, its thousands grouped as the mask says, blank when 0.
QString grouped(const QString& expr, const char* mask)
{
    // The blank for 0 comes from @Z in the mask; a mask without it, as for ROK, does not blank a
    // 0. ALLTRIM removes the padding that the mask leaves in front of short numbers.
    return QStringLiteral("ALLTRIM(TRANSFORM(%1,\"%2\"))").arg(expr, QLatin1String(mask));
}

// D.M.YYYY and D.M., day and month without leading zeros, blank for an empty date (as cssz_dat).
QString dayMonth(const QString& field)
{
    // The EMPTY test comes first because DAY and MONTH of an empty date are 0 and would print as
    // 0.0. on the form. 5 March gives 5.3.
    return QStringLiteral("IIF(EMPTY(%1),\"\",ALLTRIM(STR(DAY(%1)))+\".\"+ALLTRIM(STR(MONTH(%1)))+\".\")").arg(field);
}
QString date(const QString& field)
{
    return QStringLiteral("IIF(EMPTY(%1),\"\",ALLTRIM(STR(DAY(%1)))+\".\"+ALLTRIM(STR(MONTH(%1)))+\".\"+STR(YEAR(%1),4))")
        .arg(field);
}

std::vector<OverlayField> makeFields()
{
    std::vector<OverlayField> f;
    auto add = [&f](int down, int right, int length, const QString& expr, QChar type = u'C') {
        f.push_back({Decimal(down), Decimal(right), Decimal(length), expr, type});
    };
    add(19, 100, 20, grouped(QStringLiteral("ROK"), "9999"));
    add(19, 144, 20, QStringLiteral("TYP"));
    add(19, 155, 60, date(QStringLiteral("DRE")));
    add(28, 10, 20, grouped(QStringLiteral("DOD.OSSZ_DEP"), "@Z 999"));
    add(28, 25, 80, QStringLiteral("DOD.DSOCM"));
    add(40, 10, 50, QStringLiteral("cpri"));
    add(40, 70, 35, QStringLiteral("cjme"));
    add(40, 110, 30, QStringLiteral("ctitl"));
    add(40, 142, 25, date(QStringLiteral("cnar")));
    add(40, 175, 30, QStringLiteral("crodc"));
    add(48, 10, 90, QStringLiteral("culi"));
    add(48, 110, 25, QStringLiteral("culic"));
    add(48, 142, 55, QStringLiteral("crpri"));
    add(57, 10, 70, QStringLiteral("cobe"));
    add(57, 92, 12, QStringLiteral("posta"));
    add(57, 110, 25, grouped(QStringLiteral("cpsc"), "@Z 999 99"));
    add(57, 138, 6, QStringLiteral("STAT"));
    add(57, 150, 50, QStringLiteral("cnarm"));
    for (int n = 1; n <= 3; ++n) {
        // Rows 1, 2 and 3 stand at 70, 78 and 86 mm from the top.
        const int line = 70 + 8 * (n - 1);
        const QString s = QString::number(n);
        // The boxes are 5 mm apart: month 1 at 79, month 12 at 134 and the whole-year box 13 at
        // 139.
        for (int m = 1; m <= 13; ++m)
            add(line, 79 + 5 * (m - 1), 6, QStringLiteral("IIF(N%1_%2,\"X\",\" \")").arg(s).arg(m));
        add(line, 10, 6, QStringLiteral("KOD") + s);
        add(line, 23, 4, QStringLiteral("MR") + s);
        add(line, 32, 12, dayMonth(QStringLiteral("DOD") + s));
        add(line, 49, 12, dayMonth(QStringLiteral("DDO") + s));
        add(line, 65, 8, grouped(QStringLiteral("DNI") + s, "@Z 999"), u'N');
        add(line, 146, 7, grouped(QStringLiteral("VYLDOB") + s, "@Z 999"), u'N');
        add(line, 163, 20, grouped(QStringLiteral("VYMZAK") + s, "@Z 99 999 999"), u'N');
        add(line, 190, 7, grouped(QStringLiteral("DOBOD") + s, "@Z 999"), u'N');
    }
    // The report adds up the three rows itself, in the same columns as the addends, so no stored
    // total has to be kept in step.
    add(94, 146, 7, grouped(QStringLiteral("VYLDOB1+VYLDOB2+VYLDOB3"), "@Z 999"), u'N');
    add(94, 163, 20, grouped(QStringLiteral("VYMZAK1+VYMZAK2+VYMZAK3"), "@Z 99 999 999"), u'N');
    add(94, 190, 7, grouped(QStringLiteral("DOBOD1+DOBOD2+DOBOD3"), "@Z 999"), u'N');
    add(107, 10, 100, QStringLiteral("ALLTRIM(DOD.DNA1)+\" \"+ALLTRIM(DOD.DNA2)"));
    add(107, 140, 25, QStringLiteral("DOD.DICO"));
    add(107, 175, 25, grouped(QStringLiteral("DOD.DVARS"), "@Z 9999999999"));
    add(116, 10, 25, date(QStringLiteral("DAT_POC")));
    add(124, 10, 25, date(QStringLiteral("DAT_VYHOT")));
    return f;
}

void dropFields(report::Band& band)
{
    std::erase_if(band.objects, [](const report::Object& o) { return o.kind == report::ObjectKind::Field; });
}

}  // namespace

const std::vector<OverlayField>& overlayFields()
{
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<OverlayField> fields = makeFields();
    return fields;
}

report::Layout overlayLayout(const report::Layout& eldp10, const OverlayShift& shift)
{
    // The work is done on a copy, so the caller's eldp10 keeps its own fields.
    report::Layout l = eldp10;
    for (report::Band* b : {&l.title, &l.pageHeader, &l.detail, &l.pageFooter, &l.summary})
        dropFields(*b);
    for (report::Group& g : l.groups) {
        dropFields(g.header);
        dropFields(g.footer);
    }
    // The fields go into the band that prints once per sheet, whose top is the top of the page.
    for (const OverlayField& f : overlayFields())
        add_repo(l.detail, shift, report::ObjectKind::Field, f.down, f.right, f.length, f.expression, f.type);
    l.name = QStringLiteral("eldp10_2");
    return l;
}

}  // namespace dufo::cssz::eldp
