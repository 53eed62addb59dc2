/*
 * Builds the XML submissions DPZVD6 and DPSVD2 for a year and DPZMB1 for a month from tax rows and
 * the company settings. xdane_rows() reads the rows; the gen_ methods each turn data into one
 * Veta, an element name with its attributes, formatted by hodnota(). The three generuj methods
 * check their input, put the elements in order and pass them to build(), which leaves the result
 * in bytes_ and txt. Refusals go through refuse(), which empties that result and shows the reason.
 * The caller sets rok, or the period and amounts of the bonus, before generating.
 */
#include "tax/efile/hlaseni_fu.h"

#include "platform/codepage/codepage.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "vq_class/app_state.h"
#include "vq_class/export/authority/xml_document.h"
#include "vq_class/vq_proc.h"

#include <QRegularExpression>

namespace dufo::tax {

namespace {

const QString kBezDani = QStringLiteral("Nejsou načteny daně.");

// Whole crowns (the amounts of DPZVD6 and DPZMB1).
Value kc(const Decimal& d) { return Value(d.round(0)); }
Value num(qint64 n) { return Value(Decimal(n)); }
Value tx(const QString& s) { return Value(s); }

struct Sums {
    Decimal d, v, b, t;
};

// bonus_st is counted in b and again by itself in t, so t is a part of b and must not be
// subtracted beside it. A bonus of 300 with bonus_st of 50 gives b = 350 and t = 50.
Sums sums(const std::vector<DaneRow>& rows)
{
    Sums s;
    for (const DaneRow& r : rows) {
        s.d += r.dan;
        s.v += r.vratka;
        s.b += r.bonus + r.bonus_st;
        s.t += r.bonus_st;
    }
    return s;
}

// Types other than "P" and "L", a blank one included, are written by gen_vp() as a natural person.
bool isLegal(const QString& typ) { return typ == QLatin1String("P") || typ == QLatin1String("L"); }

}  // namespace

// No value means that xDANE is not open, which the generuj methods refuse; an open table without
// rows gives an empty vector, which they accept.
std::optional<std::vector<DaneRow>> xdane_rows(DataSession& session)
{
    WorkArea* a = session.area(QStringLiteral("xDANE"));
    if (!a)
        return std::nullopt;
    const auto n = [a](QStringView f) { return a->value(f).value_or(Value()).number(); };
    // The presence of VRATKA stands for all three further columns. Without it those members keep
    // their initial values, which is enough for DPSVD2, as its elements use only mesic and dan.
    const bool full = a->fieldIndex(QStringLiteral("VRATKA")) >= 0;
    std::vector<DaneRow> rows;
    for (bool more = a->goTop(); more && !a->eof(); more = a->skip(1)) {
        DaneRow r;
        r.mesic = n(u"MESIC").toInt();
        r.pocet = n(u"POCET").toInt();
        r.dan = n(u"DAN");
        if (full) {
            r.vratka = n(u"VRATKA");
            r.bonus = n(u"BONUS");
            r.bonus_st = n(u"BONUS_ST");
        }
        rows.push_back(r);
    }
    return rows;
}

// The prefix may be empty, the number needs 1 to 10 digits and the bank code exactly 4. The ok
// flag comes first, so an account that could not be split fails at once.
bool UcetParts::valid() const
{
    static const QRegularExpression kPbu(QStringLiteral("^[0-9]{0,6}$"));
    static const QRegularExpression kCislo(QStringLiteral("^[0-9]{1,10}$"));
    static const QRegularExpression kBanka(QStringLiteral("^[0-9]{4}$"));
    return ok && kPbu.match(pbu).hasMatch() && kCislo.match(c_komds).hasMatch() && kBanka.match(k_bank).hasMatch();
}

// Splits at the slash and then at the first dash: "123-4567890/0100" gives ucet "123-4567890",
// k_bank "0100", pbu "123" and c_komds "4567890". Without a dash pbu is empty and c_komds is the
// whole account.
UcetParts rozdel_ucet(const QString& duct)
{
    UcetParts p;
    // The search starts at the second character, so text such as "/0100", with nothing before the
    // slash, is returned with ok unset and the parts empty.
    const qsizetype slash = duct.indexOf(QLatin1Char('/'), 1);
    if (slash < 1)
        return p;
    p.ok = true;
    p.ucet = duct.left(slash).trimmed();
    // Text after the first four characters of the bank code is cut off; a shorter code is kept and
    // left for valid() to reject.
    p.k_bank = duct.mid(slash + 1).trimmed().left(4);
    const qsizetype dash = p.ucet.indexOf(QLatin1Char('-'));
    p.pbu = dash < 0 ? QString() : p.ucet.left(dash).trimmed();
    p.c_komds = dash < 0 ? p.ucet : p.ucet.mid(dash + 1, 30).trimmed();
    return p;
}

// An empty optional value drops the attribute, while a required one is written empty. A zero
// number formats as "0", which is not empty, so zero amounts are written even without the required
// flag.
void Veta::add(const QString& attribute, const Value& value, bool required)
{
    const QString t = hlaseni_fu::hodnota(value);
    if (!t.isEmpty() || required)
        attributes.push_back({attribute, t});
}

hlaseni_fu::hlaseni_fu(AppState& app, CompanySettings dod) : app_(app), dod_(std::move(dod)) {}

// The one place where values become text. A whole number loses its decimals, so 1250.00 gives
// "1250", while 1250.5 is rounded and written to two places. Null and an invalid date give an
// empty string, which Veta::add() relies on to leave attributes out.
QString hlaseni_fu::hodnota(const Value& value)
{
    switch (value.type()) {
    case Value::Type::Number:
    case Value::Type::Integer: {
        const Decimal d = value.number();
        if (d == d.round(0))
            return QString::number(d.toInt64());
        return d.round(2).toString(2);
    }
    case Value::Type::Date: {
        const QDate date = value.date();
        return date.isValid() ? date.toString(QStringLiteral("dd.MM.yyyy")) : QString();
    }
    case Value::Type::Null: return QString();
    default: return value.text().trimmed();
    }
}

// Unlike Veta::add(), this writes the attribute even when the value is empty. The trailing space
// lets several results be joined directly.
QString hlaseni_fu::pridej_tag(const QString& name, const Value& value)
{
    return name + QStringLiteral("=\"") + authority::xmlEscape(hodnota(value)) + QStringLiteral("\" ");
}

// chyba is left alone, so refuse() can set the reason and still clear the output.
void hlaseni_fu::vymaz()
{
    txt.clear();
    bytes_.clear();
}

// The result is false in every case, so that a caller can report and leave in one return
// statement. Clearing the output keeps an earlier document from being taken for the refused one.
bool hlaseni_fu::refuse(const QString& text)
{
    chyba = text;
    vymaz();
    app_.vq->stop(text);
    return false;
}

// Wraps the elements in the form element inside Pisemnost, in the order given. The text is encoded
// in Windows-1250, and characters that this code page lacks are set to be refused, not replaced.
bool hlaseni_fu::build(const QString& form, const QString& verze, const std::vector<Veta>& vety)
{
    authority::XmlFormat format;
    format.codePage = CodePage::Windows1250;
    format.lineEnd = "\n";
    format.indent = 0;
    format.unmappable = authority::Unmappable::Refuse;
    authority::XmlDocument doc(format);
    doc.start(QStringLiteral("Pisemnost"));
    doc.attribute(QStringLiteral("nazevSW"), QStringLiteral("VIrizidozu"));
    doc.attribute(QStringLiteral("verzeSW"), QStringLiteral("1.0.0"));
    doc.start(form);
    doc.attribute(QStringLiteral("verzePis"), verze);
    for (const Veta& v : vety)
        doc.emptyElement(v.name, v.attributes);
    // The first end() closes the form element and the second closes Pisemnost.
    doc.end();
    doc.end();
    if (!doc.ok())
        return refuse(QStringLiteral("Soubor %1 nelze vytvořit: %2.").arg(form, doc.error()));
    // The members are replaced only once the document is known to be complete. txt is decoded from
    // the final bytes, so the text shown matches what is stored.
    chyba.clear();
    bytes_ = doc.bytes();
    txt = decode(bytes_, CodePage::Windows1250);
    return true;
}

// Describes the employer, the person who prepared the document and a representative, if there is
// one. It is shared by the three submissions; DPZMB1 passes false for email and so leaves
// sest_email out.
Veta hlaseni_fu::gen_vp(bool email) const
{
    const CompanySettings& d = dod_;
    Veta v{QStringLiteral("VetaP"), {}};
    v.add(QStringLiteral("c_pracufo"), num(d.xc_ufo_up));
    v.add(QStringLiteral("dic"), tx(d.taxNumber()), true);
    v.add(QStringLiteral("typ_ds"), tx(d.xtyp_ds), true);
    if (isLegal(d.xtyp_ds)) {
        v.add(QStringLiteral("zkrobchjm"), tx(d.xpo_nazev));
    } else {
        v.add(QStringLiteral("prijmeni"), tx(d.xfo_pri));
        v.add(QStringLiteral("jmeno"), tx(d.xfo_jme));
        v.add(QStringLiteral("titul"), tx(d.xfo_tit));
    }
    v.add(QStringLiteral("naz_obce"), tx(d.dobe));
    // A postal code of 0 means that none is entered; without this test it would be written as "0".
    if (d.dpsc != 0)
        v.add(QStringLiteral("psc"), num(d.dpsc));
    v.add(QStringLiteral("ulice"), tx(d.duli));
    v.add(QStringLiteral("c_pop"), tx(d.dulic));
    v.add(QStringLiteral("c_orient"), tx(d.dulic_or));
    v.add(QStringLiteral("sest_prijmeni"), tx(d.djme));
    v.add(QStringLiteral("sest_jmeno"), tx(d.djme_jm));
    v.add(QStringLiteral("sest_titul"), tx(d.djme_tit));
    v.add(QStringLiteral("sest_telef"), tx(d.dtel));
    if (email)
        v.add(QStringLiteral("sest_email"), tx(d.demail));

    const QString kod = d.xzast_kod.trimmed();
    // The authorised person is written in two cases, for a representative that is a legal person
    // and for a legal-person employer without a usable representative, so the three attributes are
    // kept in one place.
    const auto opravneny = [&] {
        v.add(QStringLiteral("opr_prijmeni"), tx(d.xopr_pri));
        v.add(QStringLiteral("opr_jmeno"), tx(d.xopr_jme));
        v.add(QStringLiteral("opr_postaveni"), tx(d.xopr_post));
    };
    static const QStringList kPravnicka{QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4a"), QStringLiteral("4c")};
    static const QStringList kFyzicka{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4a"),
                                      QStringLiteral("4b")};
    // Type and code must agree for the representative to be written. Type "P" with code "1", for
    // example, matches neither list and is handled as if there were no representative.
    if (d.xzast_typ == QLatin1String("P") && kPravnicka.contains(kod)) {
        v.add(QStringLiteral("zast_kod"), tx(kod));
        v.add(QStringLiteral("zast_typ"), tx(QStringLiteral("P")));
        v.add(QStringLiteral("zast_nazev"), tx(d.xzast_naz));
        v.add(QStringLiteral("zast_ic"), tx(d.xzast_ic));
        opravneny();
    } else if (d.xzast_typ == QLatin1String("F") && kFyzicka.contains(kod)) {
        v.add(QStringLiteral("zast_kod"), tx(kod));
        v.add(QStringLiteral("zast_typ"), tx(QStringLiteral("F")));
        v.add(QStringLiteral("zast_prijmeni"), tx(d.xzast_pri));
        v.add(QStringLiteral("zast_jmeno"), tx(d.xzast_jme));
        v.add(QStringLiteral("zast_dat_nar"), Value(d.xzast_dat));
        v.add(QStringLiteral("zast_ev_cislo"), tx(d.xzast_cis));
    } else if (isLegal(d.xtyp_ds)) {
        opravneny();
    }
    return v;
}

// Needs rok to be set, as it gives both ends of the period. The amounts are sums over the rows,
// each rounded to whole crowns after the calculation.
Veta hlaseni_fu::gen_vd(const std::vector<DaneRow>& rows) const
{
    const Sums s = sums(rows);
    Veta v{QStringLiteral("VetaD"), {}};
    v.add(QStringLiteral("dokument"), tx(QStringLiteral("VD6")), true);
    v.add(QStringLiteral("k_uladis"), tx(QStringLiteral("DPZ")), true);
    v.add(QStringLiteral("c_ufo_cil"), num(dod_.xc_ufo), true);
    v.add(QStringLiteral("vdadpz_typ"), tx(QStringLiteral("B")), true);
    v.add(QStringLiteral("zdobd_od"), tx(QStringLiteral("01.01.%1").arg(rok, 4, 10, QLatin1Char('0'))), true);
    v.add(QStringLiteral("zdobd_do"), tx(QStringLiteral("31.12.%1").arg(rok, 4, 10, QLatin1Char('0'))), true);
    // The month is part of the attribute name, so month 3 fills poc_zam3. Rows must not repeat a
    // month, because XML does not allow the same attribute twice in an element.
    for (const DaneRow& r : rows)
        v.add(QStringLiteral("poc_zam%1").arg(r.mesic), num(r.pocet));
    v.add(QStringLiteral("uhrnprepl"), kc(s.v));
    v.add(QStringLiteral("uhrndopl"), kc(s.t));
    v.add(QStringLiteral("kc_dpzii01"), kc(s.d));
    v.add(QStringLiteral("kc_dpzii02"), kc(s.v));
    v.add(QStringLiteral("kc_dpzii03a"), kc(s.b));
    // With tax of 10000, refunds of 1200 and bonuses of 800 this is 8000. The sum t is not taken
    // off, since b already contains it.
    v.add(QStringLiteral("kc_dpzii08"), kc(s.d - s.v - s.b));
    v.add(QStringLiteral("kc_dpzii09"), kc(s.d - s.v - s.b));
    v.add(QStringLiteral("kc_dpzii10"), num(0));
    return v;
}

// One month of the statement. Tax 5000, refund 300, bonus 400 and bonus_st 100 give rr = 800 and a
// remainder of 4200; the remainder is negative when rr exceeds the tax.
Veta hlaseni_fu::gen_vo(const DaneRow& r) const
{
    const Decimal rr = r.vratka + r.bonus + r.bonus_st;
    Veta v{QStringLiteral("VetaO"), {}};
    v.add(QStringLiteral("mesic"), num(r.mesic), true);
    v.add(QStringLiteral("kc_dpzi01"), kc(r.dan));
    v.add(QStringLiteral("kc_dpzi02"), kc(r.dan));
    v.add(QStringLiteral("kc_dpzi04"), kc(r.vratka));
    v.add(QStringLiteral("kc_dpzi05"), kc(r.bonus + r.bonus_st));
    v.add(QStringLiteral("kc_dpzi08"), kc(rr));
    v.add(QStringLiteral("kc_dpzi09"), kc(r.dan - rr));
    v.add(QStringLiteral("kc_dpzi11"), kc(r.dan - rr));
    return v;
}

Veta hlaseni_fu::gen_vb(const std::vector<DaneRow>& rows) const
{
    // The municipality code belongs to xnaz_obce, so it is written only with that name; when the
    // town of the address stands in, the code is left out.
    const bool obec = !dod_.xnaz_obce.trimmed().isEmpty();
    const QString nazev = obec ? dod_.xnaz_obce.trimmed() : dod_.dobe.trimmed();
    Veta v{QStringLiteral("VetaB"), {}};
    v.add(QStringLiteral("naz_vykonu"), tx(nazev));
    v.add(QStringLiteral("naz_obce_zuj"), tx(nazev));
    if (obec)
        v.add(QStringLiteral("c_obce_zuj"), num(dod_.xkod_obce));
    // Only the last row is looked at, so the rows must be in ascending order of months. If they
    // end with November, the number of employees is written as 0.
    const bool prosinec = !rows.empty() && rows.back().mesic == 12;
    v.add(QStringLiteral("poc_zam"), num(prosinec ? rows.back().pocet : 0), true);
    v.add(QStringLiteral("naz_zko"), tx(dod_.xnaz_okr));
    return v;
}

Veta hlaseni_fu::gen_vg(const DaneRow& r) const
{
    Veta v{QStringLiteral("VetaG"), {}};
    // The refund counts in the month after the one it was stored in; one stored in December
    // stays in December, the last month the statement has.
    v.add(QStringLiteral("mesic_06"), num(std::min(r.mesic + 1, 12)), true);
    v.add(QStringLiteral("uhrnprepl_c"), kc(r.vratka));
    return v;
}

// The totals are rounded once from the unrounded sums, so with fractions they can differ from the
// rounded months: two months of 0.40 are written as 0 each, but their total 0.80 as 1.
Veta hlaseni_fu::gen_vs(const std::vector<DaneRow>& rows) const
{
    const Sums s = sums(rows);
    Veta v{QStringLiteral("VetaS"), {}};
    v.add(QStringLiteral("s_kc_dpzi01"), kc(s.d));
    v.add(QStringLiteral("s_kc_dpzi02"), kc(s.d));
    v.add(QStringLiteral("s_kc_dpzi04"), kc(s.v));
    v.add(QStringLiteral("s_kc_dpzi05"), kc(s.b));
    v.add(QStringLiteral("s_kc_dpzi08"), kc(s.v + s.b));
    v.add(QStringLiteral("s_kc_dpzi09"), kc(s.d - s.v - s.b));
    v.add(QStringLiteral("s_kc_dpzi11"), kc(s.d - s.v - s.b));
    return v;
}

bool hlaseni_fu::generuj(const std::optional<std::vector<DaneRow>>& xdane)
{
    if (!xdane)
        return refuse(kBezDani);
    // The list follows the order in which the elements are written: VetaD, VetaP, a VetaO for each
    // row, VetaB, the VetaG elements and VetaS.
    std::vector<Veta> vety{gen_vd(*xdane), gen_vp()};
    for (const DaneRow& r : *xdane)
        vety.push_back(gen_vo(r));
    vety.push_back(gen_vb(*xdane));
    // A second pass is needed because the refunds stand after VetaB. A month without a positive
    // refund gets no VetaG.
    for (const DaneRow& r : *xdane)
        if (r.vratka > Decimal(0))
            vety.push_back(gen_vg(r));
    vety.push_back(gen_vs(*xdane));
    return build(QStringLiteral("DPZVD6"), QStringLiteral("03.01"), vety);
}

// Here the tax is rounded to two decimals, not to whole crowns, though hodnota() still writes a
// whole sum without decimals. The same value fills three attributes because this form has no
// refunds or bonuses to take off.
Veta hlaseni_fu::gen_vd_sr(const std::vector<DaneRow>& rows) const
{
    const Value d(sums(rows).d.round(2));
    Veta v{QStringLiteral("VetaD"), {}};
    v.add(QStringLiteral("dokument"), tx(QStringLiteral("VD2")), true);
    v.add(QStringLiteral("k_uladis"), tx(QStringLiteral("DPS")), true);
    v.add(QStringLiteral("dapdps_forma"), tx(QStringLiteral("B")), true);
    v.add(QStringLiteral("zdobd_od"), tx(QStringLiteral("01.01.%1").arg(rok, 4, 10, QLatin1Char('0'))), true);
    v.add(QStringLiteral("zdobd_do"), tx(QStringLiteral("31.12.%1").arg(rok, 4, 10, QLatin1Char('0'))), true);
    v.add(QStringLiteral("c_drp"), num(772), true);
    v.add(QStringLiteral("c_ufo_cil"), num(dod_.xc_ufo), true);
    v.add(QStringLiteral("kc_dpsii01"), d);
    v.add(QStringLiteral("kc_dpsii03"), d);
    v.add(QStringLiteral("kc_dpsii04"), d);
    v.add(QStringLiteral("kc_dpsii05"), num(0));
    return v;
}

// One rounded amount fills the four attributes of the month; gen_vs_sr() does the same with the
// sum for the year.
Veta hlaseni_fu::gen_vo_sr(const DaneRow& r) const
{
    const Value d(r.dan.round(2));
    Veta v{QStringLiteral("VetaO"), {}};
    v.add(QStringLiteral("mesic"), num(r.mesic), true);
    for (const char* a : {"kc_dpsi01", "kc_dpsi02", "kc_dpsi08a", "kc_dpsi10"})
        v.add(QString::fromLatin1(a), d);
    return v;
}

Veta hlaseni_fu::gen_vs_sr(const std::vector<DaneRow>& rows) const
{
    const Value d(sums(rows).d.round(2));
    Veta v{QStringLiteral("VetaS"), {}};
    for (const char* a : {"s_kc_dpsi01", "s_kc_dpsi02", "s_kc_dpsi08a", "s_kc_dpsi10"})
        v.add(QString::fromLatin1(a), d);
    return v;
}

// Takes the same rows as generuj() but reads only the month and the tax from them, and writes
// neither VetaB nor VetaG.
bool hlaseni_fu::generuj_sr(const std::optional<std::vector<DaneRow>>& xdane)
{
    if (!xdane)
        return refuse(kBezDani);
    std::vector<Veta> vety{gen_vd_sr(*xdane), gen_vp()};
    for (const DaneRow& r : *xdane)
        vety.push_back(gen_vo_sr(r));
    vety.push_back(gen_vs_sr(*xdane));
    return build(QStringLiteral("DPSVD2"), QStringLiteral("03.01"), vety);
}

// Period 202504 gives bonus_mesic 4 and bonus_rok 2025. zad_typ is set by generuj_bo() beforehand;
// left empty, its attribute would be dropped, as it is not required.
Veta hlaseni_fu::gen_vd_bo() const
{
    Veta v{QStringLiteral("VetaD"), {}};
    v.add(QStringLiteral("dokument"), tx(QStringLiteral("MB1")), true);
    v.add(QStringLiteral("k_uladis"), tx(QStringLiteral("DPZ")), true);
    v.add(QStringLiteral("zad_typ"), tx(zad_typ));
    v.add(QStringLiteral("d_bonus"), Value(d_bonus), true);
    v.add(QStringLiteral("bonus_mesic"), num(obdobi_bo % 100), true);
    v.add(QStringLiteral("bonus_rok"), num(obdobi_bo / 100), true);
    v.add(QStringLiteral("c_ufo_cil"), num(dod_.xc_ufo), true);
    v.add(QStringLiteral("kc_bonus_celk"), kc(kc_bonus_celk), true);
    v.add(QStringLiteral("kc_zalohy"), kc(kc_zalohy), true);
    v.add(QStringLiteral("kc_bonus_vl"), kc(kc_bonus_vl), true);
    return v;
}

// Relies on generuj_bo() having filled the vr_ members from the employer's account. The amount
// asked back is the same kc_bonus_vl that VetaD states. An account without a prefix simply has no
// vr_pbu.
Veta hlaseni_fu::gen_vv_bo() const
{
    Veta v{QStringLiteral("VetaV"), {}};
    v.add(QStringLiteral("vr_naz_bank"), tx(dod_.dban.trimmed()));
    v.add(QStringLiteral("vr_pbu"), tx(vr_pbu));
    v.add(QStringLiteral("vr_k_bank"), tx(vr_k_bank));
    v.add(QStringLiteral("vr_c_komds"), tx(vr_c_komds));
    v.add(QStringLiteral("kc_vraceni"), kc(kc_bonus_vl));
    v.add(QStringLiteral("vr_zpusob"), tx(QStringLiteral("U")));
    return v;
}

// The caller first sets the period, the three amounts, the payment date and zad_typ1. The checks
// then run from the amount through the date to the account, and the first that fails ends the
// request with its own message.
bool hlaseni_fu::generuj_bo()
{
    // Kind 1 becomes "B" and kind 2 becomes "D"; with any other number zad_typ keeps the value it
    // had.
    if (zad_typ1 == 1)
        zad_typ = QStringLiteral("B");
    else if (zad_typ1 == 2)
        zad_typ = QStringLiteral("D");
    // The amount is tested as rounded, because that is how it is written: a remainder of 0.40
    // would appear as 0, so it is refused like none at all.
    if (kc_bonus_vl.round(0) <= Decimal(0))
        return refuse(QStringLiteral("Žádost DPZMB1 nelze vytvořit: v období %1/%2 nebyl vyplacen žádný daňový bonus "
                                     "z vlastních prostředků, není o co žádat.")
                          .arg(obdobi_bo % 100, 2, 10, QLatin1Char('0'))
                          .arg(obdobi_bo / 100));
    // d_bonus is a required attribute, so an invalid date would otherwise be written as an empty
    // one.
    if (!d_bonus.isValid())
        return refuse(QStringLiteral("Žádost DPZMB1 nelze vytvořit: není zadáno datum vyplacení bonusu."));
    const UcetParts u = rozdel_ucet(dod_.duct);
    if (!u.valid())
        return refuse(QStringLiteral("Žádost DPZMB1 nelze vytvořit: účet zaměstnavatele „%1“ v nastavení firmy není "
                                     "ve tvaru předčíslí-číslo/kód banky (např. 123-4567890/0100).")
                          .arg(dod_.duct.trimmed()));
    // The account parts are taken over only after valid() has accepted them, and before the braces
    // below call gen_vv_bo(), which reads them.
    vr_ucet = u.ucet;
    vr_pbu = u.pbu;
    vr_k_bank = u.k_bank;
    vr_c_komds = u.c_komds;
    return build(QStringLiteral("DPZMB1"), QStringLiteral("03.02"), {gen_vd_bo(), gen_vp(false), gen_vv_bo()});
}

}  // namespace dufo::tax
