// The tax page's rules: the declaration switch, the discount notices' dates, insurer names.
#include "employees/children/children.h"
#include "employees/tax/tax_page.h"
#include "tests/employees/card_fixture.h"

namespace dufo::test {
namespace {

using TaxTest = CardFixture;

// Every field the switch must clear is first given a value other than zero, so the zeros checked
// afterwards can only come from prepniZdaneni and not from a blank row.
TEST_F(TaxTest, UnsignedDeclarationClearsTheCreditsAndTheChildrensOrders)
{
    child(kEmployee, "D_A", "Anna", 1);
    child(kEmployee, "D_B", "Bedřich", 2, true);
    WorkArea& p = area("PRAC");
    for (const char* f : {"CODPOC", "CODPOCD", "CODPOCM", "CODPOCC", "CODPOCI", "CODPOCP", "CODPOCS", "CODPOCH"})
        ASSERT_TRUE(p.replace(QString::fromLatin1(f), Value(100)));
    employees::ChildrenLists lists(*s, p, area("DETI"), *app.vq);
    // The credits and their period are set before open and prepoc_zv, which need them to work out
    // the children's amounts.
    lists.setCredit({1267, 1860, 2320}, 202503);
    ASSERT_TRUE(lists.open(kEmployee));
    lists.prepoc_zv();
    // The child of order 1 gives 1267 and the second, added with true, counts twice: 1267 + 2 x
    // 1860 = 4987.
    ASSERT_EQ(prac("CDAN_ZV").integer(), 4987);

    employees::prepniZdaneni(*s, p, 2);
    EXPECT_EQ(prac("CZDAN").integer(), 1);
    EXPECT_EQ(prac("CZDAN_TX").text().trimmed(), QStringLiteral("NE-prohl"));
    // CDAN_ZV joins the eight fields filled above; it got its 4987 from prepoc_zv.
    for (const char* f : {"CODPOC", "CODPOCD", "CODPOCM", "CODPOCC", "CODPOCI", "CODPOCP", "CODPOCS", "CODPOCH", "CDAN_ZV"})
        EXPECT_EQ(prac(f).integer(), 0) << f;
    // The children's working list is cleared along with the card: each row loses both its order
    // and its amount.
    WorkArea& d = *lists.detip();
    for (bool more = d.goTop(); more && !d.eof(); more = d.skip(1)) {
        EXPECT_EQ(d.value(u"PORADI")->integer(), 0);
        EXPECT_EQ(d.value(u"DCASTKA")->integer(), 0);
    }
    // switching back restores nothing
    employees::prepniZdaneni(*s, p, 1);
    // Only the flag and its text go back. CODPOC held 100 before the first switch and stays 0.
    EXPECT_EQ(prac("CZDAN").integer(), 0);
    EXPECT_EQ(prac("CZDAN_TX").text().trimmed(), QStringLiteral("ANO-prohl"));
    EXPECT_EQ(prac("CODPOC").integer(), 0);
}

TEST_F(TaxTest, NoticeNeedsItsDate)
{
    struct Case {
        int typ;
        QDate od, dokdy;
        const char* message;  // null: ready
    };
    const QDate day(2025, 3, 1);
    // Type 2 asks for the end date alone, so it is ready without a start date; types 1 and 3 ask
    // for the start date, and type 1 is ready without an end date.
    const Case cases[] = {
        {2, day, QDate(), "Zadejte ukončení datum uplatnění do."},
        {3, QDate(), day, "Zadejte datum uplatnění od."},
        {1, QDate(), QDate(), "Zadejte datum uplatnění od."},
        {1, day, QDate(), nullptr},
        {2, QDate(), day, nullptr},
    };
    WorkArea& p = area("PRAC");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typ);
        // Messages pile up in the shared recorder, so it is emptied for each case; otherwise the
        // count of exactly one would include earlier cases.
        answering.clear();
        ASSERT_TRUE(p.replace(u"CDATSLOD", Value(c.od)));
        ASSERT_TRUE(p.replace(u"CDATSLDO", Value(c.dokdy)));
        EXPECT_EQ(employees::slevaSpReady(*app.vq, p, c.typ), c.message == nullptr);
        if (c.message) {
            ASSERT_EQ(answering.messages().size(), 1u);
            EXPECT_EQ(answering.messages()[0].box.text, QString::fromUtf8(c.message));
        } else {
            EXPECT_TRUE(answering.messages().empty());
        }
    }
}

TEST_F(TaxTest, InsurerNames)
{
    put("POJ", FieldRow()
                   .with(u"JCIS", Value(41))
                   .with(u"JNAZ", Value(QStringLiteral("Penzijní a.s.")))
                   .with(u"JDPP", Value(true)));
    // JDPP is left out here, so insurer 42 exists but is not marked for that use.
    put("POJ", FieldRow().with(u"JCIS", Value(42)).with(u"JNAZ", Value(QStringLiteral("Zdravotní"))));
    WorkArea& poj = area("POJ");
    EXPECT_EQ(employees::insurerName(poj, 41, QStringLiteral("JDPP")), QStringLiteral("Penzijní a.s."));
    // A name is given only when the row exists and the named field is true in it: 42 lacks the
    // JDPP mark, 41 lacks DUCH_SP, and 0 has no row.
    EXPECT_FALSE(employees::insurerName(poj, 42, QStringLiteral("JDPP")));
    EXPECT_FALSE(employees::insurerName(poj, 41, QStringLiteral("DUCH_SP")));
    EXPECT_FALSE(employees::insurerName(poj, 0, QStringLiteral("JDPP")));
}

}  // namespace
}  // namespace dufo::test
