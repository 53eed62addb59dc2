/*
 * Turns the rows of xDS1 and xDS2 into the bytes of the PDSVD1 document. radkyDs1 and radkyDs2
 * copy the two tables into plain rows; generuj takes those rows and the company settings, has the
 * attributes of each sentence built and collects the sentences in a PdsDocument. The year comes
 * from the member rok, so it has to be set before generuj runs. The result stays in txt until the
 * next generuj or vymaz.
 */
#include "tax/pension/vyuctovani_ds.h"

#include "platform/table/engine/workarea.h"
#include "settings/company_settings.h"

namespace dufo::tax::pension {

namespace {

Value num(const Decimal& d) { return Value(d); }
Value text(const QString& s) { return Value(s); }
// A field for which the work area returns nothing becomes an empty Value, so the readers below
// need no check of their own.
Value field(WorkArea& a, const QString& f) { return a.value(f).value_or(Value()); }

}  // namespace

std::vector<Ds1Row> radkyDs1(WorkArea& x)
{
    std::vector<Ds1Row> rows;
    for (bool more = x.goTop(); more && !x.eof(); more = x.skip(1)) {
        Ds1Row r;
        r.ccis = field(x, QStringLiteral("CCIS")).integer();
        r.cpri = field(x, QStringLiteral("CPRI")).text();
        r.cjme = field(x, QStringLiteral("CJME")).text();
        r.duch_sml = field(x, QStringLiteral("DUCH_SML")).text();
        // The column number is padded to two digits: m = 0 reads M01, m = 11 reads M12.
        for (int m = 0; m < 12; ++m)
            r.m[std::size_t(m)] = field(x, QStringLiteral("M%1").arg(m + 1, 2, 10, QLatin1Char('0'))).logical();
        r.zaklad = field(x, QStringLiteral("ZAKLAD")).number();
        r.zalohy = field(x, QStringLiteral("ZALOHY")).number();
        r.dodatecne = field(x, QStringLiteral("DODATECNE")).number();
        rows.push_back(r);
    }
    // The cursor ends on the first row, not on the row where it stood before the call.
    x.goTop();
    return rows;
}

std::vector<Ds2Row> radkyDs2(WorkArea& x)
{
    std::vector<Ds2Row> rows;
    for (bool more = x.goTop(); more && !x.eof(); more = x.skip(1))
        rows.push_back({int(field(x, QStringLiteral("MESIC")).integer()), field(x, QStringLiteral("ZAKLAD")).number(),
                        field(x, QStringLiteral("ZALOHY")).number(), field(x, QStringLiteral("DODATECNE")).number()});
    x.goTop();
    return rows;
}

Attributes vyuctovani_ds::gen_vd(const CompanySettings& dod) const
{
    const QString y = QString::number(rok);
    return {pridej_tag(QStringLiteral("dokument"), text(QStringLiteral("VD1"))),
            pridej_tag(QStringLiteral("k_uladis"), text(QStringLiteral("PDS"))),
            pridej_tag(QStringLiteral("c_ufo_cil"), num(dod.xc_ufo)),
            pridej_tag(QStringLiteral("vda_typ"), text(QStringLiteral("B"))),
            pridej_tag(QStringLiteral("pojobd_od"), text(QStringLiteral("01.01.") + y)),
            pridej_tag(QStringLiteral("pojobd_do"), text(QStringLiteral("31.12.") + y))};
}

Attributes vyuctovani_ds::gen_vc(const Ds1Row& r)
{
    Attributes a{pridej_tag(QStringLiteral("c_popl"), text(r.duch_sml)), pridej_tag(QStringLiteral("prijmeni"), text(r.cpri)),
                 pridej_tag(QStringLiteral("jmeno"), text(r.cjme)), pridej_tag(QStringLiteral("kc_pojzaloha"), num(r.zalohy))};
    // Unlike the table columns, the attribute numbers are not padded: zal_obd_1 to zal_obd_12.
    for (int m = 0; m < 12; ++m)
        a << pridej_tag(QStringLiteral("zal_obd_%1").arg(m + 1), text(r.m[std::size_t(m)] ? QStringLiteral("A") : QStringLiteral("N")));
    return a;
}

// The last amount is the premiums without the supplementary part: zalohy 12 000 and dodatecne 1
// 500 give kc_poslzaloha 10 500.
Attributes vyuctovani_ds::gen_vs(const Ds2Row& r)
{
    return {pridej_tag(QStringLiteral("mesic"), num(r.mesic)), pridej_tag(QStringLiteral("kc_pojcelk"), num(r.zalohy)),
            pridej_tag(QStringLiteral("kc_poslzaloha"), num(r.zalohy - r.dodatecne))};
}

bool vyuctovani_ds::generuj(const std::vector<Ds1Row>& ds1, const std::vector<Ds2Row>& ds2, const CompanySettings& dod,
                            QString* error)
{
    vymaz();
    PdsDocument doc(QStringLiteral("PDSVD1"), QStringLiteral("01.02"));
    doc.veta(QStringLiteral("VetaD"), gen_vd(dod));
    doc.veta(QStringLiteral("VetaP"), gen_vp(dod));
    for (const Ds1Row& r : ds1)
        doc.veta(QStringLiteral("VetaC"), gen_vc(r));
    // The base is tested although gen_vs does not write it, so a month with zaklad 30 000 and no
    // premiums still gets its sentence, with zero amounts.
    for (const Ds2Row& r : ds2)
        if (!r.zaklad.isZero() || !r.zalohy.isZero() || !r.dodatecne.isZero())
            doc.veta(QStringLiteral("VetaS"), gen_vs(r));
    // Empty bytes are the only sign of failure that is tested here; the reason is left in error.
    txt = doc.finish(error);
    return !txt.isEmpty();
}

}  // namespace dufo::tax::pension
