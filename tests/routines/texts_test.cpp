/*
 * Tests the routines that turn plain values into Czech report texts, with no data session
 * involved. Most tests are tables of inputs and expected strings walked in a loop that prints the
 * failing input. They cover amounts in words, names and labels chosen by code, numbers as text,
 * removal of diacritics and the description of a pay row. Strings are compared exactly, so
 * leading, doubled and trailing blanks in the expected values are part of the result and must
 * survive any edit.
 */
#include "routines/texts.h"

#include <gtest/gtest.h>

using namespace dufo;

namespace {

// value() throws when the text is no number, so a mistyped row fails the test instead of comparing
// garbage.
Decimal dec(const char* s)
{
    return Decimal::parse(QString::fromLatin1(s)).value();
}

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

}  // namespace

// Words are joined without blanks. The units are feminine (jedna, dvě) and so are the thousands of
// millions, while thousands and millions are masculine (jeden, dva). 1234567 splits into 1, 234
// and 567, each spelled out and followed by the name of its group.
TEST(AmountInWords, WorkedExamplesAndEdges)
{
    // Amounts are kept as text so that decimals stay exact; 0.29 as a double could come out one
    // hundredth short.
    struct Row { const char* amount; const char* words; };
    // The group name follows the last digits: 1 and 21 take milion, 22 takes miliony, but 12 takes
    // milionů and 114 takes tisíc. Hundredths are written without a leading zero, so 12.05 ends in
    // 5/100. A zero whole part is left out when hundredths follow, and nula appears only when
    // nothing is left after rounding, as with 0.004.
    const Row rows[] = {
        {"1", "jedna"},
        {"21", "dvacetjedna"},
        {"112", "jednostodvanáct"},
        {"1000", "jedentisíc"},
        {"3000", "třitisíce"},
        {"21000", "dvacetjedentisíc"},
        {"12345", "dvanácttisíctřistačtyřicetpět"},
        {"1234567", "jedenmiliondvěstětřicetčtyřitisícepětsetšedesátsedm"},
        {"2500000", "dvamilionypětsettisíc"},
        {"11000000", "jedenáctmilionů"},
        {"12.50", "dvanáct50/100"},
        {"1234.56", "jedentisícdvěstětřicetčtyři56/100"},
        {"0.50", "50/100"},
        {"-12.05", "mínusdvanáct5/100"},
        {"0.00", "nula"},
        {"1000000", "jedenmilion"},
        {"22000000", "dvacetdvamiliony"},
        {"5000000", "pětmilionů"},
        {"7.56", "sedm56/100"},
        {"0.29", "29/100"},
        {"12000", "dvanácttisíc"},
        {"14002", "čtrnácttisícdvě"},
        {"999999999.99", "devětsetdevadesátdevětmilionůdevětsetdevadesátdevěttisícdevětsetdevadesátdevět99/100"},
        // small numbers, feminine units
        {"2", "dvě"}, {"5", "pět"}, {"11", "jedenáct"}, {"19", "devatenáct"}, {"20", "dvacet"},
        {"100", "jednosto"}, {"101", "jednostojedna"}, {"1001", "jedentisícjedna"},
        // plural forms by the last digits, masculine groups
        {"2000", "dvatisíce"}, {"22000", "dvacetdvatisíce"}, {"101000", "jednostojedentisíc"},
        {"114000", "jednostočtrnácttisíc"}, {"12000000", "dvanáctmilionů"}, {"21000000", "dvacetjedenmilion"},
        {"1002003", "jedenmiliondvatisícetři"}, {"1000001", "jedenmilionjedna"},
        // more than two decimals are rounded half away first
        {"12.505", "dvanáct51/100"},
        {"0.004", "nula"},
        // thousands of millions
        {"1000000000", "jednamiliarda"},
        {"2500000000", "dvěmiliardypětsetmilionů"},
        {"5000000001", "pětmiliardjedna"},
        {"1000000000000", "jedentisícmiliard"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(cslovy(dec(r.amount)), u(r.words)) << r.amount;
}

TEST(StatisticRowNames, BothWordingsAndTheBlankRest)
{
    // A code without a name gives twenty blanks rather than an empty text.
    EXPECT_EQ(nazevsl(400), QString(20, QLatin1Char(' ')));
    EXPECT_EQ(nazevsl1(-11, true), QString(20, QLatin1Char(' ')));
    EXPECT_EQ(nazevsl(-10), u("Počet kal. dnů v PP"));
    EXPECT_EQ(nazevsl(-10, true), u("Kalend.dny v PP, hrubá mzda"));
    // The names have no common width: this one is filled up to 20 characters, while the name for
    // code 0 has just 8. Each string has to be kept as it is.
    EXPECT_EQ(nazevsl(-5), u("Odpracované hodiny  "));
    EXPECT_EQ(nazevsl(-3), u("Počet svátků        "));
    EXPECT_EQ(nazevsl(-6, true), u("Proplacená dovolená "));
    EXPECT_EQ(nazevsl1(-6, true), u("Proplacená dovolená hod"));
    // The second routine words the same codes in hours where the first one counts days or leaves
    // the unit out; the flag switches to another wording in both.
    EXPECT_EQ(nazevsl1(-6), u("Počet hod proplac. dovolené"));
    EXPECT_EQ(nazevsl1(-4), u("Počet hodin dovolené "));
    EXPECT_EQ(nazevsl1(-2, true), u("Placené překážky hod."));
    EXPECT_EQ(nazevsl1(-1, true), u("Ostatní náhrady počet hod"));
    EXPECT_EQ(nazevsl(0, true), u("Přesčasy"));
    EXPECT_EQ(nazevsl1(0, true), u("Přesčasy-hod."));
    EXPECT_EQ(nazevsl(901), u("Částka k výplatě z účtu"));
    EXPECT_EQ(nazevsl(-9), u("Počet dnů nemoc. dávek"));
    EXPECT_EQ(nazevsl(-8, true), u("Neomluvené absence"));
    EXPECT_EQ(nazevsl1(-7), u("Počet dnů neplac. volna"));
    EXPECT_EQ(nazevsl(-4, true), u("Počet dovolené"));
    EXPECT_EQ(nazevsl(-4), u("Počet dnů dovolené  "));
    EXPECT_EQ(nazevsl1(-4, true), u("Počet hodin dovolené"));
    EXPECT_EQ(nazevsl(-1, true), u("Ostatní náhrady počet"));
}

TEST(Labels, EmploymentTypeAndTaxDeclaration)
{
    // The position in the array is the code itself, so the order of these labels must not change.
    const char* plain[] = {"HLAVNÍ", "DALŠÍ", "D.PRAC.Č.", "D.PROV.PR.", "KRÁTK.ZAM.", "NEUV.FCE",
                           "PRAXE STUD.", "SML.,ZAHR.", "JEDNATEL", "EVIDOVANÝ", "JEDN.EU,..."};
    for (int t = 0; t <= 10; ++t)
        EXPECT_EQ(dpom(t), u(plain[t])) << t;
    // The flag changes the label of types 1 and 2 but leaves type 3 as it was.
    EXPECT_EQ(dpom(1, true), u("DALŠÍ-MR"));
    EXPECT_EQ(dpom(2, true), u("DPČ-MR"));
    EXPECT_EQ(dpom(3, true), u("D.PROV.PR."));
    // Codes outside 0 to 10 give question marks, negative ones too, so no index outside the labels
    // is used.
    EXPECT_EQ(dpom(11), u("??"));
    EXPECT_EQ(dpom(-1, true), u("??"));

    EXPECT_EQ(ddan(0), u("ANO-prohl"));
    EXPECT_EQ(ddan(1), u("NE-prohl "));
    EXPECT_EQ(ddan(0, true), u("Pracovník podepsal prohlášení  "));
    // The first flag picks the long sentence and the second appends the note on residence,
    // independently of each other.
    EXPECT_EQ(ddan(2, true, true), u("Pracovník nepodepsal prohlášení (daň. nerezident)"));
    // Two blanks stand before the bracket: one ends the short label, the other begins the appended
    // note.
    EXPECT_EQ(ddan(1, false, true), u("NE-prohl  (daň. nerezident)"));

    // The codes are mapped, not printed: 2 becomes 3, while 6 and 9 fall together with 0. A code
    // without a mapping, such as 3, shows a question mark.
    EXPECT_EQ(druhcin(0), u("0"));
    EXPECT_EQ(druhcin(6), u("0"));
    EXPECT_EQ(druhcin(9), u("0"));
    EXPECT_EQ(druhcin(1), u("1"));
    EXPECT_EQ(druhcin(2), u("3"));
    EXPECT_EQ(druhcin(3), u("?"));
}

TEST(Labels, UnitOfAComponentType)
{
    struct Row { Value type; int component; const char* label; };
    // The type may come as a letter or as its number, so P and 2 are the same. Only for
    // percentages does the component decide the label: up to 399 it is %ZM, from 400 to 599 %HM,
    // from 600 %ČM. A fraction, a null, a logical value or an unknown code gives one blank, never
    // an empty text.
    const Row rows[] = {
        {Value("S"), 100, "Kč"}, {Value(1), 100, "Kč"},
        {Value("P"), 399, "%ZM"}, {Value("P"), 400, "%HM"}, {Value("P"), 599, "%HM"},
        {Value("P"), 600, "%ČM"}, {Value(2), 650, "%ČM"},
        {Value("H"), 1, "Kč/H"}, {Value(3), 1, "Kč/H"}, {Value("D"), 1, "Kč/D"}, {Value("M"), 1, "Kč/M"},
        {Value("N"), 1, "prům"}, {Value(6), 1, "prům"}, {Value("F"), 1, "Kč/F"}, {Value(7), 1, "Kč/F"},
        {Value("X"), 1, " "}, {Value(""), 1, " "}, {Value(8), 1, " "}, {Value(0), 1, " "},
        {Value(dec("2.5")), 1, " "}, {Value(), 1, " "}, {Value(true), 1, " "},
    };
    for (const Row& r : rows)
        EXPECT_EQ(pslmp(r.type, r.component), u(r.label)) << r.type.toText().toStdString() << " " << r.component;
}

TEST(Labels, SubtotalGroups)
{
    // Pairs at the edges of the groups. Up to 439 the group is the number of whole hundreds, so
    // 439 gives 4. The range 440 to 489 is split off: 440 to 449 give 6, 450 alone gives 5, and
    // 451 to 489 give 7. From 490 on the group is the hundreds plus ten, so 490 gives 14 and 999
    // gives 19. Zero and below give -1.
    const std::pair<int, int> rows[] = {{-5, -1}, {0, -1}, {1, 0}, {99, 0}, {100, 1}, {439, 4}, {440, 6},
                                        {449, 6}, {450, 5}, {451, 7}, {489, 7}, {490, 14}, {500, 15}, {999, 19}};
    for (const auto& [component, group] : rows)
        EXPECT_EQ(podtrh(component), group) << component;
}

TEST(Labels, NumberAsTextAndProgress)
{
    // The second argument only selects the format: 400 or no argument rounds to a whole number,
    // zero or less gives two decimals with a comma.
    EXPECT_EQ(rpt::vq(dec("1234.5"), 400), u("1235"));
    EXPECT_EQ(rpt::vq(dec("1234.5"), -5), u("1234,50"));
    EXPECT_EQ(rpt::vq(dec("1234.5"), 0), u("1234,50"));
    EXPECT_EQ(rpt::vq(dec("1234.5")), u("1235"));
    // Halves are rounded away from zero, so -0.5 becomes -1 and not 0.
    EXPECT_EQ(rpt::vq(dec("-0.5")), u("-1"));
    // 1234567.895 is rounded up to ,90; the trailing zero is kept and the thousands are not
    // separated.
    EXPECT_EQ(rpt::vq(dec("1234567.895"), -1), u("1234567,90"));

    // The number is padded to three places, so the percent sign stays in the same column from 1 to
    // 100.
    EXPECT_EQ(procent_text(5, Value(10)), u(" 50 %"));
    EXPECT_EQ(procent_text(1, Value(3)), u(" 33 %"));
    EXPECT_EQ(procent_text(2, Value(3)), u(" 67 %"));
    EXPECT_EQ(procent_text(3, Value(3)), u("100 %"));
    // A total that is zero, a text or null gives an empty string, which also avoids a division by
    // zero.
    EXPECT_EQ(procent_text(3, Value(0)), QString());
    EXPECT_EQ(procent_text(3, Value("10")), QString());
    EXPECT_EQ(procent_text(3, Value()), QString());
}

TEST(Labels, Diacritics)
{
    EXPECT_EQ(winnic(u("Účetní období")), u("Ucetni obdobi"));
    // Each letter is replaced by exactly one, so the length and the letter case do not change.
    EXPECT_EQ(winnic(u("áÁčČďĎéěÉĚíÍĺĹňŇóÓřŘšŠťŤúÚůŮýÝžŽ")), u("aAcCdDeeEEiIlLnNoOrRsStTuUuUyYzZ"));
    // The letter ü is not among the replaced ones and passes through, as do digits and
    // punctuation.
    EXPECT_EQ(winnic(u("Müller 12/3")), u("Müller 12/3"));
    EXPECT_EQ(winnic(Value(u("Žluťoučký"))), Value(u("Zlutoucky")));
    // Only text values are converted; numbers and dates come back with their type unchanged.
    EXPECT_EQ(winnic(Value(dec("12.5"))), Value(dec("12.5")));
    EXPECT_EQ(winnic(Value(QDate(2025, 3, 1))), Value(QDate(2025, 3, 1)));
}

// The component number chooses the kind of text first, and the component's type matters within it.
// Days are printed with one decimal, hours and amounts with two, and parts without a value are
// mostly left out together with their unit.
TEST(PayRowText, EveryKindOfRow)
{
    // The members are filled by position. The row holds component, days, hours, rate, percent,
    // account, symbol and both dates; the component holds type, group and unit. The days of the
    // month default to 21, and the one case that sets 9 shows the padding to two places.
    struct Row {
        const char* what;
        PayRowText row;
        ComponentText comp;
        const char* text;
        int daysOfMonth = 21;
    };
    const QDate from(2025, 3, 3), to(2025, 3, 7);
    // For type P, group 1 prints the percentage of the base; other groups need hours for the bonus
    // wording, so 2 days without hours give just 5,0% z 1000,00 Kč. In the deductions around 710,
    // type D multiplies the days (3,0) even when hours are present, while type S takes the hours
    // (5,00). The unit is trimmed, and a blank one falls back to the payee account. From 800 up a
    // given unit replaces the day, hour or month wording.
    const Row rows[] = {
        {"amount with days and hours", {100, dec("2"), dec("16"), {}, {}, {}, 0, {}, {}}, {"S", 0, ""},
         "2,0 dnů, 16,00 hod., sazba v Kč "},
        {"amount, blank type", {100, {}, {}, {}, {}, {}, 0, {}, {}}, {" ", 0, ""}, "sazba v Kč "},
        {"daily rate", {110, dec("3.5"), dec("28"), dec("850"), {}, {}, 0, {}, {}}, {"D", 0, ""},
         "3,5 dnů x 850,00 Kč/den"},
        {"daily rate without days", {110, {}, dec("4"), dec("850"), {}, {}, 0, {}, {}}, {"D", 0, ""},
         "4,00 hod x 850,00 Kč/den"},
        {"monthly wage", {101, dec("20"), dec("160"), dec("30000"), {}, {}, 0, {}, {}}, {"M", 0, ""},
         "20,0 dnů (160,00 hod.) z 21 dnů x 30000,00 Kč/měs."},
        {"monthly wage, hours only", {101, {}, dec("160"), dec("30000"), {}, {}, 0, {}, {}}, {"M", 0, ""},
         "160,00 hod. z  9 dnů x 30000,00 Kč/měs.", 9},
        {"hourly wage", {102, dec("1"), dec("8"), dec("200.5"), {}, {}, 0, {}, {}}, {"H", 0, ""},
         "1,0 dnů, 8,00 hod. x 200,50 Kč/hod."},
        {"average", {103, {}, dec("8"), dec("250"), {}, {}, 0, {}, {}}, {"N", 0, ""},
         "8,00 hod. x 250,00 Kč/hod."},
        {"percent of the base", {200, {}, dec("8"), dec("250"), dec("10"), {}, 0, {}, {}}, {"P", 1, ""},
         "10,0 % ze základu (sl. 1-199)"},
        {"bonus with days and hours", {201, dec("2"), dec("16"), dec("250"), dec("25"), {}, 0, {}, {}}, {"P", 2, ""},
         "2,0 dnů, 16,00 hod.přípl. 25,0% z 250,00 Kč/hod."},
        {"bonus with hours", {201, {}, dec("16"), dec("250"), dec("25"), {}, 0, {}, {}}, {"P", 3, ""},
         "16,00 hod.přípl. 25,0% z 250,00 Kč/hod."},
        {"percent of an amount", {201, dec("2"), {}, dec("1000"), dec("5"), {}, 0, {}, {}}, {"P", 2, ""},
         "5,0% z 1000,00 Kč"},
        {"fund share", {300, {}, dec("80"), dec("30000"), {}, {}, 0, {}, {}}, {"F", 0, ""},
         "80,00 hod. ze zákl. 30000,00 Kč/měs.)"},
        {"fund share with percent", {300, {}, dec("80"), dec("30000"), dec("50"), {}, 0, {}, {}}, {"F", 0, ""},
         "80,00 hod. 50,0% ze zákl. 30000,00 Kč/měs.)"},
        {"unknown type below 400", {300, {}, dec("80"), {}, {}, {}, 0, {}, {}}, {"X", 0, ""}, " "},
        {"payee account", {471, {}, {}, {}, {}, u("123456789/0100   "), 0, {}, {}}, {"S", 0, ""},
         "123456789/0100"},
        {"payee account and symbol", {474, {}, {}, {}, {}, u("123/0300"), 987, {}, {}}, {"S", 0, ""},
         "123/0300 x 987"},
        {"sickness benefit", {610, {}, {}, {}, {}, {}, 0, from, to}, {"S", 0, ""}, "03.03.2025-07.03.2025"},
        {"sick pay", {641, {}, dec("16"), {}, {}, {}, 0, from, to}, {"S", 0, ""},
         "03.03.2025-07.03.2025, Zapl.: 16,00hod."},
        {"other below 702", {640, {}, dec("16"), {}, {}, {}, 0, from, to}, {"S", 0, ""}, " "},
        {"deduction per unit, days", {710, dec("3"), dec("5"), dec("12.5"), {}, {}, 0, {}, {}}, {"D", 0, "ks"},
         "3,0 x 12,50 ks"},
        {"deduction per unit, hours", {710, dec("3"), dec("5"), dec("12.5"), {}, {}, 0, {}, {}}, {"S", 0, " obědy "},
         "5,00 x 12,50 obědy"},
        {"deduction without unit", {710, {}, {}, {}, {}, u("99/0800"), 0, {}, {}}, {"S", 0, "  "}, "99/0800"},
        {"800+, days with unit", {810, dec("3"), {}, dec("100"), {}, {}, 0, {}, {}}, {"D", 0, "den"},
         "3,0 x 100,00 den"},
        {"800+, days without unit", {810, dec("3"), {}, dec("100"), {}, {}, 0, {}, {}}, {"D", 0, ""},
         "3,0 dnů x 100,00 Kč/den"},
        {"800+, month with unit", {820, {}, dec("2"), dec("100"), {}, {}, 0, {}, {}}, {"M", 0, "ks"},
         "2,00 x 100,00 ks"},
        {"800+, month without unit", {820, {}, dec("2"), dec("100"), {}, {}, 0, {}, {}}, {"M", 0, ""},
         "2,00 hod. z 21 dnů x 100,00 Kč/měs."},
        {"800+, hours without unit", {830, {}, dec("2"), dec("100"), {}, {}, 0, {}, {}}, {"H", 0, ""},
         "2,00 hod. x 100,00 Kč/hod."},
        {"800+, other type", {830, {}, dec("2"), dec("100"), {}, {}, 0, {}, {}}, {"N", 0, ""}, ""},
    };
    // The name of the case is printed on failure, since many rows differ in a single member.
    for (const Row& r : rows)
        EXPECT_EQ(vypltext(r.row, r.comp, r.daysOfMonth), u(r.text)) << r.what;
}
