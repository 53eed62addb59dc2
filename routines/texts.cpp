// Texts and labels for payslips, lists and reports.
#include "routines/texts.h"

#include "platform/value/dates.h"

#include <QHash>
#include <array>

namespace dufo {

namespace {

// For literals with Czech letters, which must be decoded as UTF-8.
QString u8(const char* s)
{
    return QString::fromUtf8(s);
}

// Numbers of report texts: fixed decimals, decimal comma, no grouping, no blanks.
QString num(const Decimal& d, int places)
{
    return d.format(places, false);
}

}  // namespace

// ---- labels --------------------------------------------------------------------------------

QString dpom(int cpom, bool small)
{
    // small changes the label of types 1 and 2 only: dpom(2, true) gives "DPČ-MR" and dpom(2,
    // false) "D.PRAC.Č.", while type 3 reads the same either way.
    switch (cpom) {
    case 0: return u8("HLAVNÍ");
    case 1: return small ? u8("DALŠÍ-MR") : u8("DALŠÍ");
    case 2: return small ? u8("DPČ-MR") : u8("D.PRAC.Č.");
    case 3: return u8("D.PROV.PR.");
    case 4: return u8("KRÁTK.ZAM.");
    case 5: return u8("NEUV.FCE");
    case 6: return u8("PRAXE STUD.");
    case 7: return u8("SML.,ZAHR.");
    case 8: return u8("JEDNATEL");
    case 9: return u8("EVIDOVANÝ");
    case 10: return u8("JEDN.EU,...");
    default: return QStringLiteral("??");
    }
}

QString ddan(int czdan, bool longForm, bool nonresident)
{
    QString s;
    // The trailing blanks bring the signed and unsigned texts to one length, 31 characters in the
    // long form and 9 in the short one.
    if (longForm)
        s = czdan == 0 ? u8("Pracovník podepsal prohlášení  ") : u8("Pracovník nepodepsal prohlášení");
    else
        s = czdan == 0 ? u8("ANO-prohl") : u8("NE-prohl ");
    // Appended after the padding, so the signed long form shows three blanks before the
    // parenthesis.
    if (nonresident)
        s += u8(" (daň. nerezident)");
    return s;
}

namespace {

// One statistic row in four wordings: recap or detail, each in the usual form and in the form for
// holidays in hours.
struct StatRowNames {
    int component;
    const char* recap;
    const char* detail;
    const char* recapHours;
    const char* detailHours;
};

// The count in the type must follow the table: a surplus row does not compile, while too large a
// count leaves zeroed entries with null names.
constexpr std::array<StatRowNames, 12> kStatRows = {{
    {-10, "Kalend.dny v PP, hrubá mzda", "Počet kal. dnů v PP", "Kalend.dny v PP, hrubá mzda", "Počet kal. dnů v PP"},
    {-9, "Nemocenské dávky", "Počet dnů nemoc. dávek", "Nemocenské dávky", "Počet dnů nemoc. dávek"},
    {-8, "Neomluvené absence", "Počet dnů neomluv. absencí", "Neomluvené absence", "Počet dnů neomluv. absencí"},
    {-7, "Neplacené volno", "Počet dnů neplac. volna", "Neplacené volno", "Počet dnů neplac. volna"},
    {-6, "Proplacená dovolená ", "Počet dnů proplac. dovolené", "Proplacená dovolená hod", "Počet hod proplac. dovolené"},
    {-5, "Odpracováno, hr.mzda-náhrady", "Odpracované hodiny  ", "Odpracováno, hr.mzda-náhrady", "Odpracované hodiny  "},
    {-4, "Počet dovolené", "Počet dnů dovolené  ", "Počet hodin dovolené", "Počet hodin dovolené "},
    {-3, "Svátky", "Počet svátků        ", "Svátky", "Počet svátků        "},
    {-2, "Placené překážky", "Počet hod. plac. překážek", "Placené překážky hod.", "Počet hod. plac. překážek"},
    {-1, "Ostatní náhrady počet", "Ostatní náhrady počet hod", "Ostatní náhrady počet hod", "Ostatní náhrady počet hod"},
    {0, "Přesčasy", "Přesčasy-hod.", "Přesčasy-hod.", "Přesčasy-hod."},
    {901, "Částka k výplatě z účtu", "Částka k výplatě z účtu", "Částka k výplatě z účtu", "Částka k výplatě z účtu"},
}};

QString statRowName(int component, bool recap, bool hours)
{
    for (const auto& r : kStatRows) {
        // hours picks the pair of columns and recap the one within it: -6 with recap and without
        // hours gives "Proplacená dovolená ", with hours and without recap "Počet hod proplac.
        // dovolené".
        if (r.component == component)
            return u8(hours ? (recap ? r.recapHours : r.detailHours) : (recap ? r.recap : r.detail));
    }
    // An unknown component gives 20 blanks, not an empty text, so a test with isEmpty() does not
    // detect it.
    return QString(20, QLatin1Char(' '));
}

}  // namespace

QString nazevsl(int component, bool recap)
{
    return statRowName(component, recap, false);
}

// Differs from nazevsl in the hours columns alone: for -4 without recap it gives "Počet hodin
// dovolené " instead of "Počet dnů dovolené  ".
QString nazevsl1(int component, bool recap)
{
    return statRowName(component, recap, true);
}

// Base 0 has no caption here, although percentText treats 0 like 1.
QString lsku(int base)
{
    switch (base) {
    case 1: return u8("Ze základu");
    case 2: return u8("Z průměrné mzdy");
    case 3: return u8("Ze zadané částky");
    default: return QString();
    }
}

// A letter and a number both lead to one code from 1 to 7, and the switch below knows only that
// code.
QString pslmp(const Value& type, int component)
{
    int code = 0;
    if (type.type() == Value::Type::Text) {
        // The position of a letter plus one is its code (S = 1, P = 2, up to F = 7), so the order
        // must match the switch below. Lower-case letters are not found.
        static const QString letters = QStringLiteral("SPHDMNF");
        const QString t = type.text().trimmed();
        if (t.size() == 1 && letters.contains(t.at(0)))
            code = static_cast<int>(letters.indexOf(t.at(0))) + 1;
    } else if (type.isNumeric()) {
        const Decimal n = type.number();
        // A fraction is refused rather than cut: 2.5 keeps code 0 and gives the blank. The range
        // is checked before the conversion to int.
        if (n == n.trunc() && n >= Decimal(1) && n <= Decimal(7))
            code = n.toInt();
    }
    switch (code) {
    case 1: return u8("Kč");
    case 2:
        // Only the percentage code looks at the component: 399 gives "%ZM", 400 to 599 "%HM", 600
        // and above "%ČM".
        if (component < 400)
            return QStringLiteral("%ZM");
        return component < 600 ? QStringLiteral("%HM") : u8("%ČM");
    case 3: return u8("Kč/H");
    case 4: return u8("Kč/D");
    case 5: return u8("Kč/M");
    case 6: return u8("prům");
    case 7: return u8("Kč/F");
    default: return QStringLiteral(" ");
    }
}

QString druhcin(int cpom)
{
    switch (cpom) {
    case 0:
    case 6:
    case 9: return QStringLiteral("0");
    case 1: return QStringLiteral("1");
    case 2: return QStringLiteral("3");
    default: return QStringLiteral("?");
    }
}

int podtrh(int component)
{
    // The tests must stay in ascending order, since each one checks only its upper bound.
    // Examples: 99 gives 0, 439 gives 4, 440 gives 6, 450 gives 5, 451 gives 7, 490 gives 14 and
    // 901 gives 19.
    if (component <= 0)
        return -1;
    if (component <= 439)
        return component / 100;
    if (component <= 449)
        return 6;
    if (component == 450)
        return 5;
    if (component <= 489)
        return 7;
    return component / 100 + 10;
}

QString procent_text(int recno, const Value& ccrec)
{
    // The zero test also guards the division below.
    if (!ccrec.isNumeric() || ccrec.number().isZero())
        return {};
    // Multiplied before dividing, because the quotient keeps no decimals: 50 of 200 is 5000 / 200
    // = 25, shown as " 25 %".
    const Decimal share = (Decimal(recno) * Decimal(100)).divide(ccrec.number(), 0);
    return num(share, 0).rightJustified(3, QLatin1Char(' ')) + QStringLiteral(" %");
}

QString winnic(const QString& text)
{
    // The two strings run in parallel, 32 characters each: the letter at a position here is
    // replaced by the one at the same position in to. An addition must go into both at the same
    // place.
    static const QString from = u8("áÁčČďĎéěÉĚíÍĺĹňŇóÓřŘšŠťŤúÚůŮýÝžŽ");
    static const QString to = QStringLiteral("aAcCdDeeEEiIlLnNoOrRsStTuUuUyYzZ");
    QString out = text;
    for (QChar& c : out) {
        const qsizetype i = from.indexOf(c);
        // Characters outside the list stay as they are, and one character replaces one, so the
        // length does not change.
        if (i >= 0)
            c = to.at(i);
    }
    return out;
}

Value winnic(const Value& v)
{
    // A .NULL. comes back unchanged too, which is why WINNIC is registered without the null
    // wrapper.
    if (v.type() != Value::Type::Text)
        return v;
    return Value(winnic(v.text()));
}

// ---- amount in words ----------------------------------------------------------------------

namespace {

using Whole = unsigned __int128;

// Matters for 1 and 2 only: jeden and dva against jedna and dvě.
enum class Gender { Masculine, Feminine };

// 1 to 999 in words.
QString hundreds(int n, Gender g)
{
    // Indexed by n / 100 without a bounds check, so n must not exceed 999. The empty first entry
    // lets numbers below 100 add nothing.
    static const std::array<const char*, 10> hundredWords = {
        "", "jednosto", "dvěstě", "třista", "čtyřista", "pětset", "šestset", "sedmset", "osmset", "devětset"};
    static const std::array<const char*, 10> teens = {
        "deset", "jedenáct", "dvanáct", "třináct", "čtrnáct", "patnáct", "šestnáct", "sedmnáct", "osmnáct", "devatenáct"};
    static const std::array<const char*, 10> tens = {
        "", "", "dvacet", "třicet", "čtyřicet", "padesát", "šedesát", "sedmdesát", "osmdesát", "devadesát"};
    // The entries for 1 and 2 are empty because their word depends on the gender and is chosen
    // below.
    static const std::array<const char*, 10> units = {
        "", "", "", "tři", "čtyři", "pět", "šest", "sedm", "osm", "devět"};

    QString s = u8(hundredWords[static_cast<size_t>(n / 100)]);
    const int rest = n % 100;
    // 10 to 19 are single words, so the text ends here: 112 gives "jednostodvanáct".
    if (rest >= 10 && rest <= 19)
        return s + u8(teens[static_cast<size_t>(rest - 10)]);
    s += u8(tens[static_cast<size_t>(rest / 10)]);
    const int u = rest % 10;
    if (u == 1)
        s += g == Gender::Masculine ? u8("jeden") : u8("jedna");
    else if (u == 2)
        s += g == Gender::Masculine ? u8("dva") : u8("dvě");
    else
        s += u8(units[static_cast<size_t>(u)]);
    return s;
}

// Plural form by the last digits: "ends in 1 but not 11" / "ends in 2-4 but not 12-14" / other.
int pluralClass(Whole n)
{
    // Two digits are needed to set 11 to 14 apart: 21 is class 0 and 22 class 1, but 11, 12 and
    // 112 are class 2.
    const int last2 = static_cast<int>(n % 100);
    const int last = last2 % 10;
    if (last == 1 && last2 != 11)
        return 0;
    if (last >= 2 && last <= 4 && (last2 < 12 || last2 > 14))
        return 1;
    return 2;
}

// Joins the groups without blanks; 0 gives an empty text. unitsGender applies to the last three
// digits only. 2345678 gives "dvamilionytřistačtyřicetpěttisícšestsetsedmdesátosm".
QString wholeWords(Whole w, Gender unitsGender)
{
    QString s;
    const Whole billion = 1000000000;
    if (w >= billion) {
        const Whole g = w / billion;
        static const std::array<const char*, 3> forms = {"miliarda", "miliardy", "miliard"};
        // Recursive because the count of billions can itself exceed 999, more than hundreds
        // accepts. Each level divides by a billion, so the recursion ends.
        s += wholeWords(g, Gender::Feminine) + u8(forms[static_cast<size_t>(pluralClass(g))]);
        // Keeps the count of millions below at 999 or less, as hundreds requires.
        w %= billion;
    }
    if (w >= 1000000) {
        const int m = static_cast<int>(w / 1000000);
        static const std::array<const char*, 3> forms = {"milion", "miliony", "milionů"};
        s += hundreds(m, Gender::Masculine) + u8(forms[static_cast<size_t>(pluralClass(m))]);
    }
    // The remainder is needed because the branch for millions does not reduce w.
    const int t = static_cast<int>((w % 1000000) / 1000);
    // Two forms are enough here, classes 0 and 2 sharing one: 1000 gives "jedentisíc", 3000
    // "třitisíce".
    if (t >= 1)
        s += hundreds(t, Gender::Masculine) + (pluralClass(t) == 1 ? u8("tisíce") : u8("tisíc"));
    const int u = static_cast<int>(w % 1000);
    if (u >= 1)
        s += hundreds(u, unitsGender);
    return s;
}

}  // namespace

QString cslovy(const Decimal& amount)
{
    // At scale 2 the mantissa counts hundredths: 12.5 becomes 1250, split below into 12 and 50.
    const Decimal cents = amount.withScale(2);
    // Tested after the rescaling, so an amount such as -0.001 reads "nula" without a sign.
    if (cents.isZero())
        return QStringLiteral("nula");
    Decimal::Mantissa m = cents.mantissa();
    QString s;
    if (m < 0) {
        s = u8("mínus");
        // The sign must go before the cast to the unsigned type.
        m = -m;
    }
    const Whole total = static_cast<Whole>(m);
    s += wholeWords(total / 100, Gender::Feminine);
    const int hundredths = static_cast<int>(total % 100);
    // Written in digits without a leading zero, and left out when zero: -3.05 gives
    // "mínustři5/100", 0.50 gives just "50/100".
    if (hundredths != 0)
        s += QString::number(hundredths) + QStringLiteral("/100");
    return s;
}

// ---- describing text of a pay row ---------------------------------------------------------

namespace {

// Days and percentages are printed with one decimal, hours and prices with two.
QString textD(const PayRowText& r) { return num(r.ddnu, 1); }
QString textH(const PayRowText& r) { return num(r.dhod, 2); }
QString textC(const PayRowText& r) { return num(r.dcena, 2); }
QString textP(const PayRowText& r) { return num(r.dproc, 1); }

QString dates(const PayRowText& r)
{
    return formatDate(r.datod) + QLatin1Char('-') + formatDate(r.datdo);
}

QString account(const PayRowText& r)
{
    QString s = r.dsru;
    // Only trailing blanks are cut; leading ones stay part of the text.
    while (!s.isEmpty() && s.back().isSpace())
        s.chop(1);
    if (r.dsrs == 0)
        return s;
    return s + QStringLiteral(" x ") + QString::number(r.dsrs);
}

QString byDays(const PayRowText& r)
{
    if (!r.ddnu.isZero())
        return textD(r) + u8(" dnů x ") + textC(r) + u8(" Kč/den");
    return textH(r) + QStringLiteral(" hod x ") + textC(r) + u8(" Kč/den");
}

QString byMonth(const PayRowText& r, int daysOfMonth)
{
    // Padded to two characters, so a one-digit day count takes the same width.
    const QString n = QString::number(daysOfMonth).rightJustified(2, QLatin1Char(' '));
    if (!r.ddnu.isZero())
        return textD(r) + u8(" dnů (") + textH(r) + QStringLiteral(" hod.) z ") + n + u8(" dnů x ") + textC(r) + u8(" Kč/měs.");
    return textH(r) + QStringLiteral(" hod. z ") + n + u8(" dnů x ") + textC(r) + u8(" Kč/měs.");
}

QString byHours(const PayRowText& r)
{
    if (!r.ddnu.isZero())
        return textD(r) + u8(" dnů, ") + textH(r) + QStringLiteral(" hod. x ") + textC(r) + u8(" Kč/hod.");
    return textH(r) + QStringLiteral(" hod. x ") + textC(r) + u8(" Kč/hod.");
}

// The count arrives already formatted, so the caller decides between days and hours.
QString perUnit(const QString& count, const PayRowText& r, const QString& unit)
{
    return count + QStringLiteral(" x ") + textC(r) + QLatin1Char(' ') + unit;
}

QString percentText(const PayRowText& r, int lsku)
{
    // For these bases the days, hours and price of the row are left out of the text.
    if (lsku == 0 || lsku == 1)
        return textP(r) + u8(" % ze základu (sl. 1-199)");
    // Must come before the test for hours alone, which would also match such a row. Days without
    // hours are not printed: that row falls to the last form.
    if (!r.dhod.isZero() && !r.ddnu.isZero())
        return textD(r) + u8(" dnů, ") + textH(r) + u8(" hod.přípl. ") + textP(r) + QStringLiteral("% z ") + textC(r) + u8(" Kč/hod.");
    if (!r.dhod.isZero())
        return textH(r) + u8(" hod.přípl. ") + textP(r) + QStringLiteral("% z ") + textC(r) + u8(" Kč/hod.");
    return textP(r) + QStringLiteral("% z ") + textC(r) + u8(" Kč");
}

QString belowFourHundred(const PayRowText& r, const ComponentText& comp, const QString& type, int daysOfMonth)
{
    // type arrives trimmed from vypltext, so a blank type is empty here. Days and hours each
    // appear only when not zero; with both zero just "sazba v Kč " remains.
    if (type.isEmpty() || type == QLatin1String("S")) {
        QString s;
        if (!r.ddnu.isZero())
            s += textD(r) + u8(" dnů, ");
        if (!r.dhod.isZero())
            s += textH(r) + QStringLiteral(" hod., ");
        return s + u8("sazba v Kč ");
    }
    if (type == QLatin1String("D"))
        return byDays(r);
    if (type == QLatin1String("M"))
        return byMonth(r, daysOfMonth);
    if (type == QLatin1String("H") || type == QLatin1String("N"))
        return byHours(r);
    if (type == QLatin1String("P"))
        return percentText(r, comp.lsku);
    if (type == QLatin1String("F")) {
        if (r.dproc.isZero())
            return textH(r) + u8(" hod. ze zákl. ") + textC(r) + u8(" Kč/měs.)");
        return textH(r) + QStringLiteral(" hod. ") + textP(r) + u8("% ze zákl. ") + textC(r) + u8(" Kč/měs.)");
    }
    return QStringLiteral(" ");   // an unknown type falls to "any other component below 702"
}

}  // namespace

QString vypltext(const PayRowText& row, const ComponentText& component, int daysOfMonth)
{
    const int c = row.dslm;
    const QString type = component.ltyp.trimmed();
    const QString unit = component.jednotka.trimmed();

    // The ranges are tested from low to high and each branch returns, so the later tests rely on
    // the earlier ones. Zero and negative components end here as well.
    if (c < 400)
        return belowFourHundred(row, component, type, daysOfMonth);
    if (c >= 470 && c <= 474)
        return account(row);
    if ((c >= 610 && c <= 639) || (c >= 642 && c <= 646) || c == 651)
        return dates(row);
    if (c == 641)
        return dates(row) + QStringLiteral(", Zapl.: ") + textH(row) + QStringLiteral("hod.");
    // Catches what the branches above left: 400-469, 475-609, 640, 647-650 and 652-701.
    if (c < 702)
        return QStringLiteral(" ");
    if (c <= 799) {
        if (unit.isEmpty())
            return account(row);
        // With a unit, type D counts days and every other type counts hours.
        return perUnit(type == QLatin1String("D") ? textD(row) : textH(row), row, unit);
    }
    // From 800 up a unit replaces the usual wording: type H with 3 hours, price 50 and unit "ks"
    // gives "3,00 x 50,00 ks".
    if (type == QLatin1String("D"))
        return unit.isEmpty() ? byDays(row) : perUnit(textD(row), row, unit);
    if (type == QLatin1String("M"))
        return unit.isEmpty() ? byMonth(row, daysOfMonth) : perUnit(textH(row), row, unit);
    if (type == QLatin1String("H"))
        return unit.isEmpty() ? byHours(row) : perUnit(textH(row), row, unit);
    // Other types from 800 up give an empty text, not the single blank used below 702.
    return {};
}

namespace rpt {

QString vq(const Decimal& amount, std::optional<int> component)
{
    // Two decimals only for a given component of 0 or below; a positive or omitted one prints a
    // whole number.
    const int places = (component && *component <= 0) ? 2 : 0;
    return amount.round(places).format(places, false);
}

}  // namespace rpt

}  // namespace dufo
