// The small rules of the payslips, as tables of cases.
#include "outputs/payslips/payslip_names.h"
#include "routines/texts.h"

#include <gtest/gtest.h>

using namespace dufo;
using namespace dufo::outputs;

// Checks the rules that turn an employee's data into a file name, an address and a subject, each
// as a table of input and expected result. The functions need no session or panel, so the base
// fixture is not used. Texts are UTF-8 literals and go through QString::fromUtf8, and each failure
// prints the input of its case.
TEST(PayslipNames, FileNamesKeepLettersDigitsBlanksAndDashesOnly)
{
    const struct {
        qint64 ccis;
        const char* surname;
        const char* expected;
    } cases[] = {
        {7, "Hrubá Skalická Novotná", "P_7_Hruba Skalicka Novot_202503"},
        {12, "  Dvořák ", "P_12_Dvorak_202503"},
        {15, "Novák-Řezníček", "P_15_Novak-Reznicek_202503"},
        {16, "../../etc/passwd", "P_16_etcpasswd_202503"},
        {17, "C:\\Temp\\x:*?\"<>|", "P_17_CTempx_202503"},
        {18, "Müller\tO'Brien", "P_18_MullerOBrien_202503"},
        {1234567890, "Ťuťková", "P_1234567890_Tutkova_202503"},
    };
    // Accents go first, then other characters are dropped and the surname is cut to 20 characters.
    // Dots, slashes, backslashes and colons vanish, so the name cannot lead into another folder:
    // "../../etc/passwd" gives "etcpasswd". The blanks around Dvořák are trimmed.
    for (const auto& c : cases)
        EXPECT_EQ(payslipBaseName(c.ccis, QString::fromUtf8(c.surname), 202503), QString::fromUtf8(c.expected)) << c.surname;
    // winnic() only replaces accented letters, one for one; the blank, ä and ß pass unchanged.
    EXPECT_EQ(winnic(QStringLiteral("áÁčČďĎéěÉĚíÍĺĹňŇóÓřŘšŠťŤúÚůŮýÝžŽ äß")),
              QStringLiteral("aAcCdDeeEEiIlLnNoOrRsStTuUuUyYzZ äß"));
}

TEST(PayslipNames, ExactlyOneTrimmedAddress)
{
    const struct {
        const char* email;
        const char* address;  // null: refused
    } cases[] = {
        {"  jana@example.cz ", "jana@example.cz"},
        {"a@x.cz, b@y.cz", nullptr},
        {"a@x.cz;b@y.cz", nullptr},
        {"a@x.cz\r\nBcc: c@z.cz", nullptr},
        {"a@x.cz\n", "a@x.cz"},  // trailing line end trimmed away
        {"-oQ/tmp/x@y.cz", nullptr},
        {"Jana <jana@example.cz>", nullptr},
        {"jana example.cz", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        QString why;
        // Trimming comes before the check: a line end after the address is harmless, while one
        // inside it, a second address, a leading dash or a display name refuses the whole text.
        const auto a = singleAddress(QString::fromUtf8(c.email), &why);
        if (c.address) {
            // value_or() lets a wrongly refused address fail as an unequal text instead of reading
            // an empty optional.
            EXPECT_EQ(a.value_or(QString()), QString::fromUtf8(c.address)) << c.email;
        } else {
            EXPECT_FALSE(a) << c.email;
            // A refusal must give its reason, as the mailing reports it to the user.
            EXPECT_FALSE(why.isEmpty()) << c.email;
        }
    }
}

TEST(PayslipNames, TheSubjectIsFilledInOnePass)
{
    PomEml row;
    row.dprac = 12;
    row.email = QStringLiteral("jiri@example.cz");
    row.prij = winnic(QStringLiteral("Dvořák"));
    row.jme = winnic(QStringLiteral("Jiří"));
    row.obdobi = 202503;
    row.cheslo_pdf = QStringLiteral("tajne");
    const struct {
        const char* templ;
        const char* expected;
    } cases[] = {
        {"Páska {OBDOBI} {prij} {Jme}", "Páska 202503 Dvorak Jiri"},
        {"Výplatní páska", "Výplatní páska"},
        {"{dprac}/{obdobi} {email}", "12/202503 jiri@example.cz"},
        {"{neznámé} {cheslo_pdf} {prij", "{neznámé} {cheslo_pdf} {prij"},
        {"{{prij}}", "{Dvorak}"},
    };
    // Field names match in any case. An unknown name, the password field and a brace that is not
    // closed stay as written, and in "{{prij}}" only the inner pair is replaced, giving
    // "{Dvorak}".
    for (const auto& c : cases)
        EXPECT_EQ(text_m(QString::fromUtf8(c.templ), row), QString::fromUtf8(c.expected)) << c.templ;
    // A value holding braces is not filled again.
    row.prij = QStringLiteral("{jme}{");
    // The text put in for {prij} is itself "{jme}{". It must stay as it is, while the {jme} of the
    // template becomes Jiri; filling field after field over the whole text would replace both.
    EXPECT_EQ(text_m(QStringLiteral("{prij} {jme}"), row), QStringLiteral("{jme}{ Jiri"));
}
