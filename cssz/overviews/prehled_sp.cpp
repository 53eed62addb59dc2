/*
 * Checks the month's social insurance amounts held by prehled_sp and turns them into the text of a
 * pvpoj XML document. The checks return the first fault as a Czech message, or an empty text when
 * they find none. The builders do not call the checks, so a caller has to check first. One builder
 * writes the 2023 and 2025 schemas and another the seven from 2010 to 2021, and both share the
 * helpers for the header, the payment data and the root. Each leaves its text in xml, which bytes
 * encodes, so bytes has to follow a builder.
 */
#include "cssz/overviews/prehled_sp.h"

#include "vq_class/export/authority/xml_document.h"

#include <QRegularExpression>

namespace dufo::cssz {

QString alltstr(const Decimal& value)
{
    const Decimal whole = value.trunc(0);
    const QString text = value == whole ? whole.toString(0) : value.round(2).toString(2);
    return text.left(16);
}

QString alltstr(const Value& value)
{
    switch (value.type()) {
    case Value::Type::Logical:
        return value.logical() ? QStringLiteral("ANO") : QStringLiteral("NE");
    case Value::Type::Date: {
        const QDate d = value.date();
        // A null date gives an empty text.
        return d.isNull() ? QString() : d.toString(QStringLiteral("dd.MM.yyyy"));
    }
    // Both numeric types share the Decimal form above, so an amount looks the same whichever type
    // carried it.
    case Value::Type::Number:
    case Value::Type::Integer:
        return alltstr(value.number());
    default:
        return value.text().trimmed();
    }
}

namespace {

// Takes crodc and falls back to crodc_zp only when the first is blank, then drops the slash:
// "123456/7890" gives "1234567890". The check and the builder both call it, so the number that was
// checked is the number that is written.
QString rodneCislo(const SlspRow& r)
{
    QString rc = r.crodc.trimmed();
    if (rc.isEmpty())
        rc = r.crodc_zp.trimmed();
    return rc.remove(u'/').trimmed();
}

// Two decimals even for whole hours: 40 gives "40.00", where alltstr would give "40".
QString hodiny(const Decimal& h) { return h.round(2).toString(2); }

// Zero passes; 100.50 and -1 do not.
bool isWholeNonNegative(const Decimal& d) { return !d.isNegative() && d == d.trunc(0); }

// Expects a value that has already failed a check: whatever is not negative is reported as having
// haléře.
QString amountFault(const char* element, const Decimal& d)
{
    if (d.isNegative())
        return QStringLiteral("Prvek %1: záporná částka %2 nelze odeslat, částky přehledu musí být nezáporné.")
            .arg(QLatin1String(element), d.toString());
    return QStringLiteral("Prvek %1: částka %2 není v celých korunách, přehled nesmí obsahovat haléře.")
        .arg(QLatin1String(element), d.toString(2));
}

// The PVPOJ layout: a carriage return alone, two blanks a level, empty texts on one line.
authority::XmlFormat pvpojFormat()
{
    authority::XmlFormat format;
    // sRootem looks for this carriage return to find the end of the declaration, so the two have
    // to change together.
    format.lineEnd = "\r";
    format.indent = 2;
    // build_old counts on the expanded form when it looks for the empty note to shorten.
    format.expandEmpty = true;
    return format;
}

// The overview's start: its attributes, the office, the period (`mesicText`) and the employer
// up to the end of its address; `zamestnavatel` stays open for what a year adds to it.
void zahlavi(authority::XmlDocument& x, const CompanySettings& d, const QString& verze, const QString& mesicText,
             const QString& rok, bool corrIDStorna)
{
    // The root and the overview both stand at the left margin: the overview is built as the
    // document and the root's lines are set around it.
    x.start(QStringLiteral("prehled"));
    x.attribute(QStringLiteral("typPrehledu"), QStringLiteral("N"));
    x.attribute(QStringLiteral("verze"), verze);
    // Has to stay the last attribute: build_old later searches for it together with the closing
    // bracket of the tag.
    if (corrIDStorna)
        x.attribute(QStringLiteral("corrIDStorna"), QString());
    x.start(QStringLiteral("okres"));
    // Written without padding; the range in checkCompany is what guarantees three digits here, and
    // ten digits for vs below.
    x.element(QStringLiteral("kodOSSZ"), QString::number(d.ossz_dep));
    x.element(QStringLiteral("nazevOSSZ"), d.dsocm.trimmed());
    x.end();
    x.start(QStringLiteral("obdobi"));
    x.element(QStringLiteral("mesic"), mesicText);
    x.element(QStringLiteral("rok"), rok.trimmed());
    x.end();
    x.start(QStringLiteral("zamestnavatel"));
    x.element(QStringLiteral("vs"), QString::number(d.dvars));
    x.element(QStringLiteral("IC"), d.dico.trimmed());
    x.element(QStringLiteral("nazev"), d.dna1.trimmed());
    x.start(QStringLiteral("adresa"));
    x.element(QStringLiteral("ulice"), d.duli.trimmed());
    x.element(QStringLiteral("cisloDomu"), d.dulic.trimmed());
    x.element(QStringLiteral("obec"), d.dobe.trimmed());
    x.element(QStringLiteral("PSC"), QString::number(d.dpsc));
    x.element(QStringLiteral("stat"), d.co_cnt.trimmed());
    x.end();
}

void platebniUdaje(authority::XmlDocument& x, const CompanySettings& d)
{
    x.start(QStringLiteral("platebniUdaje"));
    x.element(QStringLiteral("bankaCisloUctu"), d.duct.trimmed());
    x.end();
}

// The document's text with the root `pvpoj` of `ns` set around the overview.
QString sRootem(const authority::XmlDocument& x, const QString& ns)
{
    // The writer hands out encoded bytes, so they are decoded to let the root be inserted as text;
    // bytes() encodes the result again.
    QString text = decode(x.bytes(), CodePage::Windows1250);
    // Position just after the first carriage return, which ends the declaration. Without one,
    // indexOf gives -1 and the root would land at position 0, before the declaration.
    const qsizetype afterDeclaration = text.indexOf(u'\r') + 1;
    text.insert(afterDeclaration, QStringLiteral("<pvpoj xmlns=\"%1\">\r").arg(ns));
    return text + QStringLiteral("</pvpoj>\r");
}

}  // namespace

// The bounds are the smallest and largest numbers of ten and of three digits, so 999999999 is
// refused as a variable symbol and 99 as an office code. The symbol's upper bound does not fit in
// 32 bits, hence the LL constants.
QString prehled_sp::checkCompany() const
{
    if (dod_.dvars < 1000000000LL || dod_.dvars > 9999999999LL)
        return QStringLiteral("Prvek vs: variabilní symbol zaměstnavatele „%1“ musí mít deset číslic (nastavení firmy).")
            .arg(dod_.dvars);
    if (dod_.ossz_dep < 100 || dod_.ossz_dep > 999)
        return QStringLiteral("Prvek kodOSSZ: kód OSSZ „%1“ musí být číslo od 100 do 999 (nastavení firmy).")
            .arg(dod_.ossz_dep);
    return {};
}

// Goes from the company settings to the amounts, the amount to pay and last the employees, and
// stops at the first fault. A user who corrects one fault may therefore meet another on the next
// run.
QString prehled_sp::check(bool y2025) const
{
    if (const QString company = checkCompany(); !company.isEmpty())
        return company;
    struct Amount {
        const char* element;
        const Decimal* value;
    };
    // Each entry pairs a pointer to the member with the element name of the chosen schema, so that
    // a message names the element build would write. The order follows the document and decides
    // which fault is reported first.
    std::vector<Amount> amounts = {
        {y2025 ? "zakladZamestnavateleA" : "uhrnVymerovacichZakladuBezni", &p_sp23_01},
        {y2025 ? "pojistneZamestnavateleA" : "pojistneZamestnavateleBezni", &p_sp23_02},
        {y2025 ? "zakladZamestnavateleB" : "uhrnVymerovacichZakladuZachranari", &p_sp23_03},
        {y2025 ? "pojistneZamestnavateleB" : "pojistneZamestnavateleZachranari", &p_sp23_04},
        {"pojistneZamestnavateleCelkem", &p_sp23_05},
        {"pojistneZamestnance", &p_sp23_06},
        {"pojistneCelkem", &p_sp23_07},
        {"pocetZamestnancu", &p_sp23_08},
        {"uhrnVymerovacichZakladu", &p_sp23_09},
        {"pojistneSleva", &p_sp23_10},
    };
    if (y2025) {
        // Index 4 is the place after the A and B pairs and before pojistneZamestnavateleCelkem.
        // Adding or removing an entry among the first four above means changing this offset.
        amounts.insert(amounts.begin() + 4, {{"zakladZamestnavateleC", &p_sp25_03}, {"pojistneZamestnavateleC", &p_sp25_04}});
        // The employees' discount is checked even when its count is zero and build leaves the
        // group out, so a stray negative in p_sp25_09 still refuses the overview.
        amounts.push_back({"pocetZamestnancu", &p_sp25_08});
        amounts.push_back({"uhrnVymerovacichZakladu", &p_sp25_09});
        amounts.push_back({"pojistneSleva", &p_sp25_10});
    }
    for (const Amount& a : amounts)
        if (!isWholeNonNegative(*a.value))
            return amountFault(a.element, *a.value);
    // The amount to pay is a whole number of either sign.
    if (p_sp23_11 != p_sp23_11.trunc(0))
        return amountFault("pojistneUhrada", p_sp23_11);
    // With a zero count build writes no list of employees, so their rows are not checked either.
    if (p_sp23_08.isZero())
        return {};
    // Matched against the number without its slash; static, so the pattern is compiled once.
    static const QRegularExpression kRc(QStringLiteral("^[0-9]{9,10}$"));
    for (const SlspRow& r : prac_slsp) {
        const QString who = QStringLiteral("zaměstnanec č. %1 %2").arg(r.ccis).arg(r.cpri.trimmed());
        const QString okruh = r.sl_okruh.trimmed();
        // Exactly one capital letter from A to G passes. The size is tested first, so at(0) is not
        // reached on an empty text.
        if (okruh.size() != 1 || okruh.at(0) < u'A' || okruh.at(0) > u'G')
            return QStringLiteral("Prvek duvodSlevy: %1 nemá okruh osob A až G („%2“).").arg(who, okruh);
        const QString rc = rodneCislo(r);
        if (!rc.isEmpty() && !kRc.match(rc).hasMatch())
            return QStringLiteral("Prvek rodneCislo: %1 nemá rodné číslo ani EČP o 9 nebo 10 číslicích („%2“).")
                .arg(who, rc);
        // Somebody without any number and without a birth date gets the message naming all three.
        // The next test then catches those who have a number but no date, because build writes
        // datumNarozeni for every row.
        if (rc.isEmpty() && r.cnar.isNull())
            return QStringLiteral("Prvek rodneCislo: %1 nemá rodné číslo, EČP ani datum narození.").arg(who);
        if (r.cnar.isNull())
            return QStringLiteral("Prvek datumNarozeni: %1 nemá datum narození.").arg(who);
        if (!isWholeNonNegative(r.czaklad))
            return amountFault("vymerovaciZaklad", r.czaklad) + QStringLiteral(" (%1)").arg(who);
        // Group G is exempt because build writes no hours for it. The limit is mantissa 9999 with
        // two decimals, that is 99.99, and it is compared with the rounded hours, the form that is
        // written: 99.994 passes as 99.99, while 99.996 becomes 100.00 and is refused.
        if (okruh != u"G" && (r.chodt.isNegative() || r.chodt.round(2) > Decimal::fromMantissa(9999, 2)))
            return QStringLiteral("Prvek kratsiPracovniDoba: %1 má týdně %2 hodin, nejvýše lze 99.99.")
                .arg(who, hodiny(r.chodt));
    }
    return {};
}

QString prehled_sp::chyba_2025() const { return check(true); }
QString prehled_sp::chyba_2023() const { return check(false); }

void prehled_sp::generuj_2025() { build(true); }
void prehled_sp::generuj_2023() { build(false); }

// Writes the elements in a fixed order for both schemas. The 2025 one renames the first two pairs
// of employer amounts, which come from the same fields, and adds the C pair and a separate
// discount of the employees.
void prehled_sp::build(bool y2025)
{
    authority::XmlDocument x(pvpojFormat());
    const auto n = [](const Decimal& d) { return alltstr(d); };
    // The month is padded to two digits: "3" becomes "03" and "11" stays.
    zahlavi(x, dod_, y2025 ? QStringLiteral("2025.0") : QStringLiteral("2023.0"), mesic.trimmed().rightJustified(2, u'0'),
            rok, false);
    // Closes zamestnavatel, which zahlavi leaves open; these two schemas add nothing to it.
    x.end();

    x.start(QStringLiteral("pojistne"));
    if (y2025) {
        x.element(QStringLiteral("zakladZamestnavateleA"), n(p_sp23_01));
        x.element(QStringLiteral("pojistneZamestnavateleA"), n(p_sp23_02));
        x.element(QStringLiteral("zakladZamestnavateleB"), n(p_sp23_03));
        x.element(QStringLiteral("pojistneZamestnavateleB"), n(p_sp23_04));
        x.element(QStringLiteral("zakladZamestnavateleC"), n(p_sp25_03));
        x.element(QStringLiteral("pojistneZamestnavateleC"), n(p_sp25_04));
    } else {
        x.element(QStringLiteral("uhrnVymerovacichZakladuBezni"), n(p_sp23_01));
        x.element(QStringLiteral("pojistneZamestnavateleBezni"), n(p_sp23_02));
        x.element(QStringLiteral("uhrnVymerovacichZakladuZachranari"), n(p_sp23_03));
        x.element(QStringLiteral("pojistneZamestnavateleZachranari"), n(p_sp23_04));
    }
    x.element(QStringLiteral("pojistneZamestnavateleCelkem"), n(p_sp23_05));
    x.element(QStringLiteral("pojistneZamestnance"), n(p_sp23_06));
    x.element(QStringLiteral("pojistneCelkem"), n(p_sp23_07));
    x.end();

    // Both discount groups hold the same three elements, so only the group's name and the amounts
    // differ.
    const auto sleva = [&](const QString& group, const Decimal& pocet, const Decimal& zaklad, const Decimal& castka) {
        x.start(group);
        x.element(QStringLiteral("pocetZamestnancu"), n(pocet));
        x.element(QStringLiteral("uhrnVymerovacichZakladu"), n(zaklad));
        x.element(QStringLiteral("pojistneSleva"), n(castka));
        x.end();
    };
    // A zero count leaves out the whole group rather than writing zeros.
    if (!p_sp23_08.isZero())
        sleva(y2025 ? QStringLiteral("slevaZamestnavatele") : QStringLiteral("sleva"), p_sp23_08, p_sp23_09, p_sp23_10);
    // Depends on its own count, so either discount can appear without the other.
    if (y2025 && !p_sp25_08.isZero())
        sleva(QStringLiteral("slevyZamestnancu"), p_sp25_08, p_sp25_09, p_sp25_10);
    x.element(QStringLiteral("pojistneUhrada"), n(p_sp23_11));
    platebniUdaje(x, dod_);
    x.start(QStringLiteral("pracovnik"));
    x.element(QStringLiteral("jmeno"), dod_.djme_jm.trimmed());
    x.element(QStringLiteral("prijmeni"), dod_.djme.trimmed());
    x.element(QStringLiteral("telefon"), dod_.dtel.trimmed());
    x.element(QStringLiteral("email"), dod_.demail.trimmed());
    x.end();
    x.element(QStringLiteral("datumVyplneni"), dnes.toString(Qt::ISODate));

    // Needs both a count and rows, so an empty slevaZamestnanci is never written.
    if (!p_sp23_08.isZero() && !prac_slsp.empty()) {
        x.start(QStringLiteral("slevaZamestnanci"));
        for (const SlspRow& r : prac_slsp) {
            x.start(QStringLiteral("zamestnanec"));
            x.element(QStringLiteral("jmeno"), r.cjme.trimmed());
            x.element(QStringLiteral("prijmeni"), r.cpri.trimmed());
            // Left out when there is neither number; the birth date below then stands alone, which
            // is why the check insists on it.
            if (const QString rc = rodneCislo(r); !rc.isEmpty())
                x.element(QStringLiteral("rodneCislo"), rc);
            x.element(QStringLiteral("datumNarozeni"), r.cnar.toString(Qt::ISODate));
            x.element(QStringLiteral("vymerovaciZaklad"), n(r.czaklad));
            const QString okruh = r.sl_okruh.trimmed();
            if (!okruh.isEmpty())
                x.element(QStringLiteral("duvodSlevy"), okruh);
            // The same exemption of G as in the check.
            if (okruh != u"G")
                x.element(QStringLiteral("kratsiPracovniDoba"), hodiny(r.chodt));
            x.end();
        }
        x.end();
    }
    // Closes prehled itself; the root is put around the finished text afterwards.
    x.end();
    xml = sRootem(x, y2025 ? kPvpoj2025Namespace : kPvpoj2023Namespace);
}

namespace {

// The amounts of an earlier schema year in the order of the document; `withSign` those that may
// be negative (the amount to pay and the difference after the compensations).
struct OldAmount {
    const char* element;
    // Points into the object being checked, so no amount is copied.
    const Decimal* value;
    bool withSign = false;
};

}  // namespace

// Lists just the amounts the chosen schema writes, so a field that another year uses may hold
// anything. A new element in build_old needs its entry here, or it goes out unchecked.
QString prehled_sp::chyba(Schema schema) const
{
    if (const QString company = checkCompany(); !company.isEmpty())
        return company;
    std::vector<OldAmount> amounts;
    switch (schema) {
    case Schema::v2010:
        amounts = {{"pocetZamestnancu", &pocet_zam},
                   {"uhrnVymerovacichZakladu", &uhrn_vz},
                   {"uhrnPojistneho", &uhrn_poj},
                   {"uhrnVymerovacichZakladuDuchodove", &duch_vz},
                   {"uhrnPojistnehoDuchodove", &duch_poj},
                   {"pojistneCelkem", &celk_poj}};
        break;
    case Schema::v2012:
        amounts = {{"uhrnVymerovacichZakladu", &uhrn_vz}, {"pojistneCelkem", &celk_poj}};
        break;
    case Schema::v2013:
    case Schema::v2015:
        amounts = {{"uhrnVymerovacichZakladuPbezDS", &uhrn_vz_bez}, {"uhrnPojistnehoPbezDS", &uhrn_poj_bez},
                   {"uhrnVymerovacichZakladuPsDS", &uhrn_vz_ds},    {"uhrnPojistnehoPsDS", &uhrn_poj_ds},
                   {"uhrnVymerovacichZakladu", &uhrn_vz},           {"uhrnPojistneho", &uhrn_poj},
                   {"pojistneCelkem", &celk_poj}};
        break;
    case Schema::v2016:
    case Schema::v2020:
    case Schema::v2021:
        amounts = {{"uhrnVymerovacichZakladu", &uhrn_vz}, {"pojistneZamestnance", &poj_zamestnance}};
        // Added between the employee's and the employer's insurance, where build_old also writes
        // it.
        if (schema == Schema::v2020)
            amounts.push_back({"snizenyVymerovaciZakladZamestnavatele", &snizeny_vz_zamestnavatel});
        amounts.push_back({"pojistneZamestnavatele", &poj_zamestnavatele});
        amounts.push_back({"pojistneCelkem", &celk_poj});
        if (schema == Schema::v2021) {
            amounts.push_back({"pocetZamestnancu", &poc_iz});
            amounts.push_back({"uhrnOdecitanychKarantennichPrispevku", &celk_iz, true});
        }
        break;
    }
    // The same three schemas as do2013 in build_old, which writes the compensations; the two
    // conditions have to stay in step.
    if (schema == Schema::v2010 || schema == Schema::v2012 || schema == Schema::v2013) {
        amounts.push_back({"uhrnZuctovanychNahrad", &nahrady_celk});
        amounts.push_back({"polovinaZuctovanychNahrad", &nahrady_pol});
        amounts.push_back({"rozdilPojistneNahrady", &rozdil_poj, true});
    }
    for (const OldAmount& a : amounts) {
        const Decimal& d = *a.value;
        // The whole-number test applies to every entry and the sign test only to those without
        // withSign: -200 passes as rozdilPojistneNahrady but not as uhrnVymerovacichZakladu.
        if (d != d.trunc(0) || (!a.withSign && d.isNegative()))
            return amountFault(a.element, d);
    }
    return {};
}

// One routine serves all the older schemas: the switch picks the insurance amounts, and the two
// flags cover what the early years share. do2013 stands for the schemas up to 2013 and do2012 for
// those up to 2012.
void prehled_sp::build_old(Schema schema)
{
    authority::XmlDocument x(pvpojFormat());
    const auto n = [](const Decimal& d) { return alltstr(d); };
    const bool do2013 = schema == Schema::v2010 || schema == Schema::v2012 || schema == Schema::v2013;
    const bool do2012 = schema == Schema::v2010 || schema == Schema::v2012;
    // The starting values are those of 2021, which is why its case below only breaks.
    int year = 2021;
    const char* verze = "2021.0";
    switch (schema) {
    case Schema::v2010: year = 2010; verze = "2010.1"; break;
    case Schema::v2012: year = 2012; verze = "2012.0"; break;
    case Schema::v2013: year = 2013; verze = "2013.0"; break;
    case Schema::v2015: year = 2015; verze = "2015.0"; break;
    case Schema::v2016: year = 2016; verze = "2016.0"; break;
    case Schema::v2020: year = 2020; verze = "2020.0"; break;
    case Schema::v2021: break;
    }

    // Up to 2013 the month is written as a plain number, so "03" becomes "3", and a text that is
    // not a number becomes "0". From 2015 on it is padded, so "3" becomes "03".
    zahlavi(x, dod_, QString::fromLatin1(verze),
            do2013 ? QString::number(mesic.trimmed().toInt()) : mesic.trimmed().rightJustified(2, u'0'), rok, do2012);
    // The rate, and for 2010 the number of employees, belong inside zamestnavatel, so they have to
    // be written before the end() that closes it.
    if (do2013)
        x.element(QStringLiteral("sazba"), sazba.trimmed());
    if (schema == Schema::v2010)
        x.element(QStringLiteral("pocetZamestnancu"), n(pocet_zam));
    x.end();

    x.start(QStringLiteral("pojistne"));
    switch (schema) {
    case Schema::v2010:
        x.element(QStringLiteral("uhrnVymerovacichZakladu"), n(uhrn_vz));
        x.element(QStringLiteral("uhrnPojistneho"), n(uhrn_poj));
        x.element(QStringLiteral("uhrnVymerovacichZakladuDuchodove"), n(duch_vz));
        x.element(QStringLiteral("uhrnPojistnehoDuchodove"), n(duch_poj));
        break;
    case Schema::v2012:
        x.element(QStringLiteral("uhrnVymerovacichZakladu"), n(uhrn_vz));
        break;
    // Both years carry the same amounts; they part only at the compensations, which 2015 no longer
    // has.
    case Schema::v2013:
    case Schema::v2015:
        x.element(QStringLiteral("uhrnVymerovacichZakladuPbezDS"), n(uhrn_vz_bez));
        x.element(QStringLiteral("uhrnPojistnehoPbezDS"), n(uhrn_poj_bez));
        x.element(QStringLiteral("uhrnVymerovacichZakladuPsDS"), n(uhrn_vz_ds));
        x.element(QStringLiteral("uhrnPojistnehoPsDS"), n(uhrn_poj_ds));
        x.element(QStringLiteral("uhrnVymerovacichZakladu"), n(uhrn_vz));
        x.element(QStringLiteral("uhrnPojistneho"), n(uhrn_poj));
        break;
    case Schema::v2016:
    case Schema::v2020:
    case Schema::v2021:
        x.element(QStringLiteral("uhrnVymerovacichZakladu"), n(uhrn_vz));
        x.element(QStringLiteral("pojistneZamestnance"), n(poj_zamestnance));
        if (schema == Schema::v2020) {
            // A constant for 2020: it is written whatever the reduced base is, even zero.
            x.element(QStringLiteral("uplatneniSnizeniVymerovacihoZakladu"), QStringLiteral("A"));
            x.element(QStringLiteral("snizenyVymerovaciZakladZamestnavatele"), n(snizeny_vz_zamestnavatel));
        }
        x.element(QStringLiteral("pojistneZamestnavatele"), n(poj_zamestnavatele));
        break;
    }
    // Common to all the schemas and the last element of pojistne, hence outside the switch.
    x.element(QStringLiteral("pojistneCelkem"), n(celk_poj));
    x.end();
    if (schema == Schema::v2021) {
        x.start(QStringLiteral("odecty"));
        x.element(QStringLiteral("pocetZamestnancu"), n(poc_iz));
        x.element(QStringLiteral("uhrnOdecitanychKarantennichPrispevku"), n(celk_iz));
        x.end();
        // Worked out here and not held in a field: 5000 less 1200 gives 3800, and the result is
        // negative when the deduction is the larger. chyba requires both parts to be whole, so the
        // difference is whole too.
        x.element(QStringLiteral("pojistneUhrada"), n(celk_poj - celk_iz));
    }
    if (do2013) {
        x.start(QStringLiteral("nahradyMzdy"));
        x.element(QStringLiteral("uhrnZuctovanychNahrad"), n(nahrady_celk));
        x.element(QStringLiteral("polovinaZuctovanychNahrad"), n(nahrady_pol));
        x.end();
        x.element(QStringLiteral("rozdilPojistneNahrady"), n(rozdil_poj));
    }
    platebniUdaje(x, dod_);
    x.start(QStringLiteral("pracovnik"));
    x.element(QStringLiteral("jmeno"), dod_.djme_jm.trimmed());
    x.element(QStringLiteral("prijmeni"), dod_.djme.trimmed());
    x.element(QStringLiteral("telefon"), dod_.dtel.trimmed());
    // Up to 2013 the date of filling in stands inside pracovnik and no e-mail is written. Later
    // schemas put the e-mail there and the date after the closed element.
    if (do2013) {
        x.element(QStringLiteral("datumVyplneni"), dnes.toString(Qt::ISODate));
    } else {
        x.element(QStringLiteral("email"), dod_.demail.trimmed());
    }
    x.end();
    if (!do2013)
        x.element(QStringLiteral("datumVyplneni"), dnes.toString(Qt::ISODate));
    // Written <poznamka></poznamka> by the writer and shortened below: the only empty note.
    x.element(QStringLiteral("poznamka"), QString());
    x.end();

    // The namespace follows the year set in the switch above, so year and verze have to be changed
    // as a pair.
    QString text = sRootem(x, pvpojNamespace(year));
    // Only the note is shortened; other empty elements, such as a blank telefon, keep their
    // opening and closing tags.
    text.replace(QStringLiteral("<poznamka></poznamka>"), QStringLiteral("<poznamka/>"));
    // Sets a blank before the bracket of the start tag. It applies to the schemas for which
    // zahlavi was told to write the attribute, and finds it only while that is the last one.
    if (do2012)
        text.replace(QStringLiteral("corrIDStorna=\"\">"), QStringLiteral("corrIDStorna=\"\" >"));
    xml = text;
}

// Uses the code page sRootem decoded from, so the text goes back to the encoding it came in. The
// result reflects the last builder that was run.
QByteArray prehled_sp::bytes() const { return encode(xml, CodePage::Windows1250); }

}  // namespace dufo::cssz
