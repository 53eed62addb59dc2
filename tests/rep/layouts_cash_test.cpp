// The cash outputs of a period: the pay lists, the coin breakdowns, the payment items.

#include "layout_fixture.h"
#include "settings/lists.h"

using namespace dufo;
using namespace dufo::testing;

namespace {

// Holds what the cash tests share: the centre names in STR, the period in scope, and a builder for
// the coin breakdown. The driving cursors of the other outputs are made in the tests themselves,
// which relate them to STR where the layout groups by centre.
struct Cash : LayoutFixture {
    WorkArea* str = nullptr;
    void SetUp() override
    {
        // The base set-up comes first: it registers the report functions that run hands to every
        // layout.
        LayoutFixture::SetUp();
        // The tag on SCIS gives STR the order in which relations from STRED, DSTR and CSTR look up
        // a centre.
        str = cursor("STR", {{"SCIS", 'N', 3, 0}, {"SNAZ", 'C', 20, 0}}, "SCIS");
        ASSERT_TRUE(str);
        ASSERT_TRUE(str->append({{0, Value(qint64(1))}, {1, Value("Výroba")}}));
        ASSERT_TRUE(str->append({{0, Value(qint64(2))}, {1, Value("Správa")}}));
        // Year and month in one number; the pay lists print 202503 as 03/2025.
        scope.set("obdobiX", Value(qint64(202503)));
    }

    // MINC as the breakdown fills it: one row per employee, a count per slot.
    WorkArea* minc(const Denominations& d, const std::vector<std::tuple<qint64, const char*, qint64, Decimal>>& rows)
    {
        // Four fixed fields, then POC01 to POC15, so the count of slot i (from 0) lies at field 4
        // + i. The names count from 1 and are padded to two digits.
        QList<FieldDef> fields{{"PRAC", 'N', 10, 0}, {"JMENO", 'C', 30, 0}, {"STRED", 'N', 3, 0}, {"CAST", 'N', 12, 2}};
        for (int i = 1; i <= 15; ++i)
            fields.append({QStringLiteral("POC%1").arg(i, 2, 10, QLatin1Char('0')), 'N', 5, 0});
        WorkArea* a = cursor("MINC", fields);
        for (const auto& [prac, name, centre, amount] : rows) {
            FieldValues v{{0, Value(prac)}, {1, Value(QString::fromUtf8(name))}, {2, Value(centre)}, {3, Value(amount)}};
            // The counts come from the same Denominations object as the headings set below, so
            // each column of counts stands under its own denomination.
            const auto counts = d.counts(amount);
            for (int i = 0; i < 15; ++i)
                v.push_back({4 + i, Value(counts[size_t(i)])});
            // EXPECT rather than ASSERT, because a fatal assertion returns without a value and so
            // cannot be used in a function that returns a pointer.
            EXPECT_TRUE(a->append(v));
        }
        // Rows with centre 0 find no partner here, as STR holds only centres 1 and 2.
        EXPECT_TRUE(a->setRelation("STRED", *str));
        // The headings are not fields of the cursor: the layout takes them from the variables
        // minc01 to minc15. Calling minc again replaces those of the previous breakdown.
        for (int i = 0; i < 15; ++i)
            scope.set(QStringLiteral("minc%1").arg(i + 1, 2, 10, QLatin1Char('0')), Value(d.heading(i)));
        return a;
    }
};

// The counts of a detail row: the texts after its amount.
QStringList after(const QStringList& texts, const QString& amount, int n = 15)
{
    // Looks for the first text equal to the amount, leading blanks included, so callers must pass
    // it padded to the column width. An amount that is not found gives an empty list, which then
    // fails the caller's comparison and prints the page.
    const qsizetype at = texts.indexOf(amount);
    return at < 0 ? QStringList{} : texts.mid(at + 1, n);
}

}  // namespace

TEST_F(Cash, CoinBreakdownPerEmployeeTakesTheSlotsInOrderAndDropsTheRest)
{
    const QString empty;
    {
        scope.set("napis1", Value(QString::fromUtf8("- DOBÍRKA")));
        // Both rows have centre 0, the case without centres, for which no centre heading may
        // appear. The amount keeps its 0,50 in print although no default slot can pay it out.
        WorkArea* a = minc(Denominations::defaults(), {{1234567890, "Nováková Jana", 0, dec("18763.50")}, {2, "Černý Petr", 0, dec("7.00")}});
        auto pages = run("r0minc", a);
        ASSERT_TRUE(pages);
        const QStringList t = pages->pages[0].texts();
        EXPECT_TRUE(t.contains(QString::fromUtf8("Mincovka - DOBÍRKA"))) << join(t);
        EXPECT_FALSE(t.contains(QString::fromUtf8("Středisko 0  "))) << join(t);
        EXPECT_TRUE(t.contains("1234567890")) << "ten-digit employee numbers print whole: " << join(t);
        // the headings: 5000 … 1 and three empty slots, which print nothing
        EXPECT_EQ(t.mid(t.indexOf(QString::fromUtf8("Částka")) + 1, 12),
                  (QStringList{" 5000", " 2000", " 1000", "  500", "  200", "  100", "   50", "   20", "   10", "    5",
                               "    2", "    1"}))
            << join(t);
        // 3 × 5000, then 2000, 1000, 500, 200, 50, 10, 2 and 1 once; the 0,50 is dropped
        EXPECT_EQ(after(t, "     18 763,50"),
                  (QStringList{"    3", "    1", "    1", "    1", "    1", "     ", "    1", "     ", "    1", "     ", "    1", "    1", "     ", "     ", "     "}))
            << join(t);
        // the totals add the 7,00 = 5 + 2
        EXPECT_EQ(after(t, "     18 770,50"),
                  (QStringList{"    3", "    1", "    1", "    1", "    1", "     ", "    1", "     ", "    1", "    1", "    2", "    1", "     ", "     ", "     "}))
            << join(t);
    }
    {
        Denominations d = Denominations::defaults();
        // Index 12 is the thirteenth slot, the first of the three left empty by default. With 0.50
        // in it, the remainder dropped above is now counted as one coin.
        d.slot[12] = dec("0.50");
        // This text starts with a blank and the one above does not, yet both titles are expected
        // with a single blank before the dash.
        scope.set("napis1", Value(QString::fromUtf8(" - ZÁLOHA")));
        // The alias MINC is still in use from the first breakdown, so it is closed before minc
        // creates it again. The earlier pointer must not be used after this.
        EXPECT_TRUE(session().close("MINC"));
        // One employee in each centre, so every centre total equals a single row and the grand
        // total is 18763.50 + 0.50 = 18764.00.
        WorkArea* a = minc(d, {{1, "Nováková Jana", 1, dec("18763.50")}, {2, "Černý Petr", 2, dec("0.50")}});
        auto pages = run("r0minc", a);
        ASSERT_TRUE(pages);
        const QStringList t = pages->pages[0].texts();
        EXPECT_TRUE(t.contains(QString::fromUtf8("Mincovka - ZÁLOHA"))) << join(t);
        EXPECT_TRUE(t.contains(" 0,50")) << join(t);
        EXPECT_EQ(after(t, "     18 763,50"),
                  (QStringList{"    3", "    1", "    1", "    1", "    1", "     ", "    1", "     ", "    1", "     ", "    1", "    1", "    1", "     ", "     "}))
            << join(t);
        // grouped by centre, each with its own total
        for (const char* s : {"Středisko 1  Výroba", "Celkem za středisko 1", "Středisko 2  Správa", "Celkem za středisko 2"})
            EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << join(t);
        // The second employee adds nothing but one 0.50 coin, so the thirteenth count goes from 1
        // to 2 and the others stay as in the first row.
        EXPECT_EQ(after(t, "     18 764,00"),
                  (QStringList{"    3", "    1", "    1", "    1", "    1", "     ", "    1", "     ", "    1", "     ", "    1", "    1", "    2", "     ", "     "}))
            << join(t);
    }
}

TEST_F(Cash, CoinTotalsListEachDenominationWithItsValue)
{
    WorkArea* a = cursor("MINCC", {{"MINC", 'N', 8, 2}, {"POCX", 'N', 3, 0}});
    const Denominations d = Denominations::defaults();
    const auto counts = d.counts(dec("18763.50"));
    // A row is appended for all fifteen slots, the empty ones included, to check that the layout
    // leaves those out. The counts are doubled, so 3 pieces of 5000 become 6.
    for (int i = 0; i < 15; ++i)
        ASSERT_TRUE(a->append({{0, Value(d.slot[size_t(i)])}, {1, Value(counts[size_t(i)] * 2)}}));
    scope.set("napis1", Value(QString::fromUtf8("- DOBÍRKA")));
    auto pages = run("r1minc", a);
    ASSERT_TRUE(pages);
    const QStringList t = pages->pages[0].texts();
    EXPECT_TRUE(t.contains(QString::fromUtf8("Mincovka celkem - DOBÍRKA")));
    // The value is the denomination times the count: 5000 x 6 = 30 000.
    EXPECT_EQ(after(t, "  5 000,00", 2), (QStringList{"      6", "     30 000,00"})) << join(t);
    // A denomination that exists but is not needed keeps its row with a zero count, unlike an
    // empty slot.
    EXPECT_EQ(after(t, "    100,00", 2), (QStringList{"      0", "          0,00"})) << join(t);
    // The match is on the whole text: ten characters is the width of the denomination column, so
    // the wider zero value in the row of 100 does not count as a hit.
    EXPECT_FALSE(t.contains("      0,00")) << "empty slots print no row: " << join(t);
    // 11 pieces make up 18763, so twice that is 22 pieces worth 37 526; the 0.50 is missing from
    // the sum because no slot took it.
    EXPECT_EQ(t.mid(t.indexOf("Celkem") + 1, 2), (QStringList{"     22", "     37 526,00"})) << join(t);
}

TEST_F(Cash, PayListsGroupByCentreWithTotalsOrPrintFlat)
{
    WorkArea* v = cursor("VYPL", {{"DPRAC", 'N', 10, 0}, {"DSTR", 'N', 3, 0}, {"DSLM", 'N', 3, 0}, {"DCASTKA", 'N', 12, 2},
                                  {"CPRI", 'C', 30, 0}});
    // Centre 1 has two employees, one of them with nothing to pay out, and centre 2 has one. The
    // rows are already in order of centre.
    const std::tuple<qint64, qint64, const char*, const char*> rows[] = {
        {3, 1, "1500.50", "Nováková Jana"}, {5, 1, "0", "Dvořák Jan"}, {8, 2, "2000", "Černý Petr"}};
    for (const auto& [prac, centre, amount, name] : rows)
        ASSERT_TRUE(v->append({{0, Value(prac)}, {1, Value(centre)}, {2, Value(qint64(900))}, {3, Value(dec(amount))},
                               {4, Value(QString::fromUtf8(name))}}));
    ASSERT_TRUE(v->setRelation("DSTR", *str));
    auto pages = run("r0vyplat", v);
    ASSERT_TRUE(pages);
    QStringList t = pages->pages[0].texts();
    EXPECT_EQ(t.mid(0, 2), (QStringList{QString::fromUtf8("Výplatní listina - DOBÍRKA"), QString::fromUtf8("Období: 03/2025")}));
    EXPECT_EQ(after(t, QString::fromUtf8("Celkem za středisko 1"), 1), QStringList{"      1 500,50"}) << join(t);
    EXPECT_EQ(after(t, QString::fromUtf8("Celkem za středisko 2"), 1), QStringList{"      2 000,00"}) << join(t);
    EXPECT_TRUE(t.contains(QString::fromUtf8("Dvořák Jan"))) << "a zero pay-out is listed";
    // The count includes the zero pay-out: three employees, though only two amounts make up
    // 1500.50 + 2000.
    EXPECT_EQ(after(t, "Celkem", 2), (QStringList{"      3 500,50", QString::fromUtf8("Počet zaměstnanců: 3")})) << join(t);

    // the advance list under a sort without centres: no centre groups
    WorkArea* z = cursor("ZAL", {{"CSTR", 'N', 3, 0}, {"CCIS", 'N', 10, 0}, {"CPRI", 'C', 30, 0}, {"CJME", 'C', 15, 0},
                                 {"CZAL", 'N', 10, 0}});
    // Sixty rows are enough to run over to a second page, which brings in the page numbering and
    // puts the total on the last page. Centre 0 stands for no centre.
    for (qint64 i = 1; i <= 60; ++i)
        ASSERT_TRUE(z->append({{0, Value(qint64(0))}, {1, Value(i)}, {2, Value(QString::fromUtf8("Šťastný"))},
                               {3, Value("Karel")}, {4, Value(Decimal(1000))}}));
    ASSERT_TRUE(z->setRelation("CSTR", *str));
    pages = run("r1vyplat", z);
    ASSERT_TRUE(pages);
    ASSERT_EQ(pages->pageCount(), 2);
    t = pages->pages[0].texts();
    EXPECT_EQ(t[0], QString::fromUtf8("Výplatní listina - ZÁLOHA"));
    EXPECT_TRUE(t.contains(QString::fromUtf8("Šťastný Karel"))) << join(t);
    // The filter matches parts of texts, so neither a centre heading nor a caption that begins
    // with the word may occur.
    EXPECT_FALSE(t.filter(QString::fromUtf8("Středisko")).size()) << join(t);
    // The first page already states the number of pages, so that number has to be known when its
    // texts are read.
    EXPECT_EQ(t.last(), "Strana 1 z 2");
    const QStringList t2 = pages->pages[1].texts();
    // 60 x 1000, taken over both pages and not just over the rows of the second.
    EXPECT_EQ(after(t2, "Celkem", 2), (QStringList{"     60 000,00", QString::fromUtf8("Počet zaměstnanců: 60")})) << join(t2);
}

TEST_F(Cash, PaymentItemsListEveryItemWithItsBankDataAndTheTotal)
{
    WorkArea* p = cursor("POMSS1", {{"TYP", 'C', 10, 0}, {"UCET", 'C', 23, 0}, {"VARS", 'N', 10, 0}, {"KONS", 'N', 4, 0},
                                    {"SPEC", 'N', 10, 0}, {"TISK", 'N', 2, 0}, {"CAST", 'N', 12, 2}, {"POPIS", 'C', 40, 0}});
    // The account begins with a dash, with no prefix before it, and has to be printed exactly so.
    // SPEC and TISK are left unset.
    ASSERT_TRUE(p->append({{0, Value("SP")}, {1, Value("-123456789/0710")}, {2, Value(qint64(1234567890))},
                           {3, Value(qint64(1158))}, {6, Value(dec("12345.00"))}, {7, Value(QString::fromUtf8("Sociální pojištění"))}}));
    ASSERT_TRUE(p->append({{0, Value("VY")}, {1, Value("19-2000145399/0800")}, {2, Value(qint64(7))},
                           {6, Value(dec("-100.25"))}, {7, Value(QString::fromUtf8("Výplata Nováková Jana"))}}));
    auto pages = run("r0srazky", p);
    ASSERT_TRUE(pages);
    const QStringList t = pages->pages[0].texts();
    // The description is the last field of the cursor but prints right after the type, before the
    // account and the symbols.
    EXPECT_EQ(after(t, "SP", 4), (QStringList{QString::fromUtf8("Sociální pojištění"), "-123456789/0710", "1234567890", "1158"}))
        << join(t);
    EXPECT_TRUE(t.contains("     12 345,00")) << join(t);
    // Three texts only, since this row has no KONS. The short symbol is padded on the left to the
    // ten places of its field.
    EXPECT_EQ(after(t, "VY", 3), (QStringList{QString::fromUtf8("Výplata Nováková Jana"), "19-2000145399/0800", "         7"}))
        << join(t);
    // The negative item is subtracted: 12345.00 - 100.25 = 12 244,75.
    EXPECT_EQ(after(t, "Celkem", 1), QStringList{"     12 244,75"}) << join(t);
}

TEST_F(Cash, AmountInWordsThroughALayout)
{
    // The layout is built in memory, so the test needs no file of rep/ and goes past run.
    report::Layout l;
    l.detail.height = 1700;
    report::Object o;
    o.kind = report::ObjectKind::Field;
    o.width = 60000;
    o.height = 1700;
    o.text = "CSLOVY(1234567)";
    l.detail.objects.push_back(o);
    // Neither a session nor a driving cursor is set: the expression reads no field, and the detail
    // band is expected to print exactly once. The function registry is needed, as CSLOVY is looked
    // up there.
    report::RunInput in;
    in.functions = &functions;
    auto pages = report::runReport(l, in);
    ASSERT_TRUE(pages);
    EXPECT_EQ(pages->pages[0].texts(), QStringList{QString::fromUtf8("jedenmiliondvěstětřicetčtyřitisícepětsetšedesátsedm")});
}

TEST_F(Cash, CollectivePaymentOrderPrintsFifteenRowsASheetWithTheSheetsTotal)
{
    // DOD gets no relation from the items. The payer's name and account are still expected on the
    // sheet, so the layout has to reach them through the session.
    WorkArea* dod = cursor("DOD", {{"DNA1", 'C', 30, 0}, {"DNA2", 'C', 30, 0}, {"DUCT", 'C', 23, 0}, {"DBAN", 'C', 30, 0}});
    ASSERT_TRUE(dod->append({{0, Value(QString::fromUtf8("Účetní firma s.r.o."))}, {1, Value("Praha")},
                             {2, Value("43-1234567890/0100")}, {3, Value(QString::fromUtf8("Komerční banka"))}}));
    // One row per sheet with its sum; the tag on TISK is what the relation from the items seeks
    // in.
    WorkArea* sheets = cursor("POMSP", {{"TISK", 'N', 4, 0}, {"CAST", 'N', 14, 2}}, "TISK");
    WorkArea* p = cursor("POMSS10", {{"UCET", 'C', 23, 0}, {"VARS", 'N', 10, 0}, {"KONS", 'N', 4, 0}, {"SPEC", 'N', 10, 0},
                                     {"TISK", 'N', 4, 0}, {"CAST", 'N', 14, 2}, {"VYBER", 'L', 1, 0}, {"POPIS", 'C', 40, 0}});
    // Items 1 to 15 fill sheet 1 and item 16 opens sheet 2. Rows 17 to 30 carry nothing but the
    // sheet number 2 and fill that sheet up to its fifteen lines.
    for (int i = 1; i <= 30; ++i) {
        if (i <= 16)
            ASSERT_TRUE(p->append({{0, Value("19-2000145399/0800")}, {1, Value(qint64(202512))}, {2, Value(qint64(138))},
                                   {4, Value(i <= 15 ? 1 : 2)}, {5, Value(dec("1000.50"))},
                                   {7, Value(QString::fromUtf8("Výplata Šťastný Karel %1").arg(i))}}));
        else
            ASSERT_TRUE(p->append({{4, Value(2)}}));
    }
    // 15 x 1000.50 = 15 007.50 for the full sheet; the second holds the single item of 1000.50.
    ASSERT_TRUE(sheets->append({{0, Value(1)}, {1, Value(dec("15007.50"))}}));
    ASSERT_TRUE(sheets->append({{0, Value(2)}, {1, Value(dec("1000.50"))}}));
    ASSERT_TRUE(p->setRelation("TISK", *sheets));
    scope.set("TDATUM", Value(QDate(2025, 12, 15)));
    auto pages = run("r0prikaz", p);
    ASSERT_TRUE(pages);
    ASSERT_EQ(pages->pages.size(), 2u);
    const QStringList t1 = pages->pages[0].texts(), t2 = pages->pages[1].texts();
    EXPECT_TRUE(t1.contains(QString::fromUtf8("HROMADNÝ PŘÍKAZ K ÚHRADĚ"))) << join(t1);
    EXPECT_TRUE(t1.contains("43-1234567890/0100") && t1.contains("15.12.2025")) << join(t1);
    EXPECT_EQ(after(t1, QString::fromUtf8("Celkem za list:"), 3),
              (QStringList{"    15 007,50", QString::fromUtf8("Počet položek:"), " 15"})) << join(t1);
    EXPECT_TRUE(t2.contains(QString::fromUtf8("List č. 2"))) << join(t2);
    // The payer's account differs from this one, so the hits are item lines alone: the fourteen
    // filler rows must print no account.
    EXPECT_EQ(t2.filter("19-2000145399/0800").size(), 1) << join(t2);
    // The fillers do not count as items either, so the sheet reports 1 and not 15.
    EXPECT_EQ(after(t2, QString::fromUtf8("Celkem za list:"), 3),
              (QStringList{"     1 000,50", QString::fromUtf8("Počet položek:"), "  1"})) << join(t2);
}
