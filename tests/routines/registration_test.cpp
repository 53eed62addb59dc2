// The birth-number rule, the date texts of the printed forms, the years of an employment and the
// post office of a postcode.
#include "routines/registration.h"
#include "routines/tables/registration_tables.h"

#include "session_fixture.h"

#include "platform/table/engine/workarea.h"
#include "records/psc.h"
#include "tests/table_rows.h"

namespace dufo {
namespace {

using testing::d;

TEST(BirthNumber, ValidityAndFault)
{
    struct Case {
        const char* rc;
        BirthNumber result;
    };
    const Case cases[] = {
        {"8001011238", BirthNumber::Valid},
        {"8001011234", BirthNumber::CheckDigit},
        {"7001010050", BirthNumber::Valid},  // first nine digits leave 10, check digit 0
        {"7001010051", BirthNumber::CheckDigit},
        {"530101123", BirthNumber::Valid},   // nine digits: 1953, no check digit
        {"540101123", BirthNumber::Valid},   // nine digits with 54: 1854
        {"0472011243", BirthNumber::Valid},  // 2004, month 72 is February
        {"0452011241", BirthNumber::Valid},  // 2004, month 52 is February
        {"8022011239", BirthNumber::BadDate},  // month 22 only from 2004
        {"8001321234", BirthNumber::BadDate},
        {"800101123", BirthNumber::Valid},   // nine digits with 80: 1880
        {"80010112345", BirthNumber::BadLength},
        {"800101-123", BirthNumber::BadLength},
        {"", BirthNumber::BadLength},
    };
    for (const Case& c : cases)
        EXPECT_EQ(checkBirthNumber(QString::fromLatin1(c.rc)), c.result) << c.rc;
    EXPECT_EQ(birthNumberFault(checkBirthNumber(QStringLiteral("8022011239"))), QStringLiteral(" (neplatné datum)"));
    // A number loses its leading zero: 0472011243 as a number has nine digits and no date.
    EXPECT_EQ(checkBirthNumber(Value(Decimal(8001011238LL))), BirthNumber::Valid);
    EXPECT_EQ(checkBirthNumber(Value(Decimal(472011243LL))), BirthNumber::BadDate);
}

TEST(RegistrationTexts, DigitsAndDates)
{
    EXPECT_EQ(valrc(QStringLiteral(" 12/34 5 ")), QStringLiteral("12345"));
    EXPECT_EQ(cssz_dat(d(1, 1, 2009)), QStringLiteral("1.1.2009"));
    EXPECT_EQ(cssz_dat(d(1, 1, 2009), true), QStringLiteral("1.1."));
    EXPECT_EQ(cssz_dat(QDate()), QString());
    EXPECT_EQ(cssz_dat(Value(QStringLiteral("x"))), QString());
    EXPECT_EQ(den_mes(d(31, 12, 2024)), QStringLiteral("31.12."));
    EXPECT_EQ(den_mes(d(1, 2, 2024)), QStringLiteral("01.02."));
    EXPECT_EQ(den_mes(QDate()), QStringLiteral("00.00."));
}

TEST(RegistrationTexts, WholeYearsAndDaysLeft)
{
    struct Case {
        QDate start, end;
        int years, days;
    };
    const QDate today = d(15, 6, 2025);
    const Case cases[] = {
        {d(1, 1, 2020), d(31, 12, 2020), 1, 0},    // the end day counts: a whole year
        {d(1, 1, 2020), d(1, 1, 2021), 1, 1},
        {d(1, 1, 2020), d(1, 1, 2020), 0, 1},
        {d(1, 1, 2020), d(30, 12, 2020), 0, 365},
        {d(29, 2, 2020), d(28, 2, 2024), 4, 1},    // anniversaries on 28 February from 2021
        {d(1, 1, 1925), d(31, 12, 2024), 100, 0},  // 100 whole years still count
        {d(15, 3, 2020), d(14, 6, 2025), 5, 92},
        {d(29, 2, 2024), d(28, 2, 2025), 1, 1},    // twelve months from 29 February end on 28 February
        {d(1, 6, 2025), QDate(), 0, 15},           // no end: today
        {QDate(), d(1, 1, 2025), 0, 0},
        {d(1, 1, 2025), d(1, 1, 2024), 0, 0},
        {d(1, 1, 1900), d(1, 1, 2025), 0, 0},      // more than 100 years
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rokdny(c.start, c.end, true, today), c.years) << c.start.toString().toStdString();
        EXPECT_EQ(rokdny(c.start, c.end, false, today), c.days) << c.start.toString().toStdString();
    }
}

struct Posta5Test : testing::SessionFixture {
    void SetUp() override
    {
        SessionFixture::SetUp();
        const QString path = dir.filePath(QStringLiteral("psc.dbf"));
        test::makeTable(path, rec::tableFields<rec::PSC>(), {TagDef{QStringLiteral("PSC"), QStringLiteral("PSC")}},
                        {{Value(Decimal(50002)), Value(QStringLiteral("Hradec Králové 2"))},
                         {Value(Decimal(11000)), Value(QStringLiteral("Praha 1"))}});
        ASSERT_TRUE(app.vq->use(QStringLiteral("PSC"), path, true));
    }
};

TEST_F(Posta5Test, StoredTextWinsElseTheListCutToFive)
{
    EXPECT_EQ(posta5(*app.vq, Value(Decimal(50002))), QStringLiteral("Hrade"));
    EXPECT_EQ(posta5(*app.vq, Value(QStringLiteral(" 11000 "))), QStringLiteral("Praha"));
    EXPECT_EQ(posta5(*app.vq, Value(Decimal(99999)), QStringLiteral("Brno")), QStringLiteral("Brno"));
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_EQ(posta5(*app.vq, Value(Decimal(99999))), QString());
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("V seznamu nebyla nalezena pošta PSČ: 99999"));
}

}  // namespace
}  // namespace dufo
