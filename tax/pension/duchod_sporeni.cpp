/*
 * Turns the rows of xDUCH_SPOR into the bytes of a PDSHL1 or PDSNA1 document. radky copies the
 * cursor into plain rows; generuj sums them and then writes the sentences in a fixed order through
 * PdsDocument. The gen_ methods assemble attributes from the members, so rok, mesic and nasledne
 * must be set before generuj, and the totals must be summed before gen_vd or gen_vs runs.
 */
#include "tax/pension/duchod_sporeni.h"

#include "platform/table/engine/workarea.h"
#include "settings/company_settings.h"

namespace dufo::tax::pension {

namespace {

Value num(const Decimal& d) { return Value(d); }
Value text(const QString& s) { return Value(s); }

}  // namespace

std::vector<DuchSporRow> radky(WorkArea& x)
{
    std::vector<DuchSporRow> rows;
    // A field that gives no value is read as an empty Value, so one missing field does not end the
    // pass.
    const auto v = [&x](const char* f) { return x.value(QString::fromLatin1(f)).value_or(Value()); };
    for (bool more = x.goTop(); more && !x.eof(); more = x.skip(1)) {
        DuchSporRow r;
        r.poradi = int(v("PORADI").integer());
        r.ccis = v("CCIS").integer();
        r.crodc = v("CRODC").text();
        r.prijmeni = v("PRIJMENI").text();
        r.jmeno = v("JMENO").text();
        r.duch_sml = v("DUCH_SML").text();
        r.zaklad = v("ZAKLAD").number();
        r.zaloha = v("ZALOHA").number();
        r.preplatek = v("PREPLATEK").number();
        rows.push_back(r);
    }
    // The pass leaves the cursor behind the last row, so it is put back on the first one; the
    // position before the call is not kept.
    x.goTop();
    return rows;
}

Attributes duchod_sporeni::gen_vd(const CompanySettings& dod) const
{
    Attributes a;
    a << pridej_tag(QStringLiteral("dokument"), text(nasledne ? QStringLiteral("NA1") : QStringLiteral("HL1")));
    a << pridej_tag(QStringLiteral("k_uladis"), text(QStringLiteral("PDS")));
    a << pridej_tag(QStringLiteral("c_ufo_cil"), num(dod.xc_ufo));
    // The subsequent report ends its VetaD here: its month goes into each VetaC and into VetaS,
    // and its premium total into VetaS. The base total is not written in that form.
    if (nasledne) {
        a << pridej_tag(QStringLiteral("rok"), num(rok));
        return a;
    }
    a << pridej_tag(QStringLiteral("hlas_typ"), text(hlas_typ));
    a << pridej_tag(QStringLiteral("rok"), num(rok));
    a << pridej_tag(QStringLiteral("mesic"), num(mesic));
    a << pridej_tag(QStringLiteral("kc_pojzaklcelk"), num(kc_pojzaklcelk));
    a << pridej_tag(QStringLiteral("kc_pojcelk"), num(kc_pojcelk));
    return a;
}

Attributes duchod_sporeni::gen_vc(const DuchSporRow& r) const
{
    Attributes a;
    if (nasledne) {
        a << pridej_tag(QStringLiteral("prijmeni"), text(r.prijmeni));
        a << pridej_tag(QStringLiteral("jmeno"), text(r.jmeno));
        a << pridej_tag(QStringLiteral("c_popl"), text(r.duch_sml));
        a << pridej_tag(QStringLiteral("mesic"), num(mesic));
    } else {
        a << pridej_tag(QStringLiteral("c_rad"), num(r.poradi));
        a << pridej_tag(QStringLiteral("c_popl"), text(r.duch_sml));
        a << pridej_tag(QStringLiteral("prijmeni"), text(r.prijmeni));
        a << pridej_tag(QStringLiteral("jmeno"), text(r.jmeno));
    }
    a << pridej_tag(QStringLiteral("ozn_vz"), text(QStringLiteral("1")));
    a << pridej_tag(QStringLiteral("kc_pojzaklad"), num(r.zaklad));
    a << pridej_tag(QStringLiteral("kc_pojzaloha"), num(r.zaloha));
    if (nasledne) {
        a << pridej_tag(QStringLiteral("kc_zalohapopl"), num(0));
        a << pridej_tag(QStringLiteral("kc_rozdilpopl"), num(r.zaloha));
    } else {
        // preplatek is positive for an overpayment and negative for premium not remitted: a
        // premium of 500 gives 450 with a preplatek of 50, and 600 with one of -100.
        a << pridej_tag(QStringLiteral("kc_srazaloha"), num(r.zaloha - r.preplatek));
    }
    return a;
}

Attributes duchod_sporeni::gen_vs() const
{
    // With kc_poslzaloha fixed at 0, the difference is the whole premium total.
    return {pridej_tag(QStringLiteral("s_mesic"), num(mesic)), pridej_tag(QStringLiteral("kc_poslzaloha"), num(0)),
            pridej_tag(QStringLiteral("kc_pojcelk"), num(kc_pojcelk)), pridej_tag(QStringLiteral("kc_rozdil"), num(kc_pojcelk))};
}

bool duchod_sporeni::generuj(const std::vector<DuchSporRow>& rows, const CompanySettings& dod, QString* error)
{
    vymaz();
    // The totals restart from zero so that a second call does not add to the first, and they need
    // their own pass because VetaD, the first sentence written, already carries them.
    kc_pojcelk = Decimal();
    kc_pojzaklcelk = Decimal();
    for (const DuchSporRow& r : rows) {
        kc_pojcelk = kc_pojcelk + r.zaloha;
        kc_pojzaklcelk = kc_pojzaklcelk + r.zaklad;
    }
    PdsDocument doc(nasledne ? QStringLiteral("PDSNA1") : QStringLiteral("PDSHL1"), QStringLiteral("01.01"));
    doc.veta(QStringLiteral("VetaD"), gen_vd(dod));
    doc.veta(QStringLiteral("VetaP"), gen_vp(dod));
    for (const DuchSporRow& r : rows)
        doc.veta(QStringLiteral("VetaC"), gen_vc(r));
    if (nasledne)
        doc.veta(QStringLiteral("VetaS"), gen_vs());
    txt = doc.finish(error);
    return !txt.isEmpty();
}

}  // namespace dufo::tax::pension
