// The settlement sheets r0vyp2012 ... r0vyp2025 over the company row, the employee and the
// settlement record as `in`: the title of the year, the numbered rows in the sheet's order with
// each figure in its box at the right, the child months. DUFO_LAYOUT_PNG=<folder> writes the pages.

#include "tests/platform/report/layout_run_fixture.h"
#include "tests/tax/settlement/settlement_fixture.h"

#include "tax/settlement/settlement_print.h"

using namespace dufo;
using namespace dufo::test;
using dufo::testing::joined;

namespace {

class RecordIn : public report::PropertySource {
public:
    explicit RecordIn(const Settlement& r) : r_(r) {}
    bool hasProperty(const QString& name) const override { return r_.property(name).has_value(); }
    Value property(const QString& name) const override { return r_.property(name).value_or(Value()); }

private:
    const Settlement& r_;
};

struct SettlementSheets : SettlementFixture {
    std::optional<report::PageList> print(const Settlement& r)
    {
        const QString name = tax::sestavaVypoctu(r.qrok);
        QString error;
        auto layout = report::Layout::load(QStringLiteral(DUFO_SOURCE_DIR "/rep/") + name + ".json", &error);
        EXPECT_TRUE(layout) << error.toStdString();
        if (!layout)
            return std::nullopt;
        WorkArea& dod = area("DOD");
        dod.goTop();
        s->select(QStringLiteral("DOD"));
        RecordIn in(r);
        report::RunInput input;
        input.session = s;
        input.driving = &dod;
        input.in = &in;
        report::ReportError err;
        auto pages = report::runReport(*layout, input, &err);
        EXPECT_TRUE(pages) << name.toStdString() << ": " << err.toString().toStdString();
        if (pages)
            dufo::testing::writePages(*pages, name);
        return pages;
    }
};

// The text on the line of `caption` right of it (the row's figure) or left of it (the row's
// number); "<...>" when there is none.
QString onLine(const report::Page& page, const QString& caption, bool right = true)
{
    const report::Item* c = nullptr;
    for (const report::Item& i : page.items)
        if (i.kind == report::Item::Kind::Text && i.text.trimmed() == caption)
            c = &i;
    if (!c)
        return QStringLiteral("<%1 chybí>").arg(caption);
    for (const report::Item& i : page.items)
        if (i.kind == report::Item::Kind::Text && (right ? i.rect.left() > c->rect.right() : i.rect.right() < c->rect.left()) &&
            qAbs(i.rect.center().y() - c->rect.center().y()) < 300)
            return i.text.trimmed();
    return QStringLiteral("<%1: nic vedle>").arg(caption);
}
QString beside(const report::Page& page, const QString& caption) { return onLine(page, caption); }
QString numberOf(const report::Page& page, const QString& caption) { return onLine(page, caption, false); }

}  // namespace

TEST_F(SettlementSheets, EveryYearPrintsItsRowsAndFigures)
{
    put("PRAC", employee(7).with(u"CRODC", Value(QStringLiteral("855101/1234"))));
    ASSERT_TRUE(area("DOD").replace(u"DNA1", Value(QStringLiteral("Strojírny Vrbno"))));
    area("PRAC").goTop();
    const struct {
        int year;
        const char* taxRow;      // the number of "Daň podle § 16 zákona"
        const char* refundRow;   // of "a) přeplatek na dani po slevě"
    } years[] = {{2012, "12", "31a"}, {2013, "12", "31a"}, {2014, "12", "31a"}, {2015, "12", "31a"},
                 {2016, "12", "31a"}, {2017, "12", "31a"}, {2018, "12", "31a"}, {2019, "12", "31a"},
                 {2020, "12", "31a"}, {2021, "12", "31a"}, {2022, "10", "31a"}, {2023, "10", "31a"},
                 {2024, "13", "32a"}, {2025, "13", "32a"}};
    for (const auto& y : years) {
        SCOPED_TRACE(y.year);
        Settlement r = record2024(600000, 62000, 12);
        r.qrok = y.year;  // the figures of 2024 on every sheet: the sheet only prints them
        const auto pages = print(r);
        ASSERT_TRUE(pages);
        ASSERT_EQ(pages->pageCount(), 1);
        const report::Page& p = pages->pages[0];
        const QStringList t = p.texts();
        EXPECT_TRUE(t.contains(QStringLiteral("Výpočet daně a daňového zvýhodnění"))) << joined(t);
        EXPECT_TRUE(t.contains(QStringLiteral("z příjmů ze závislé činnosti za zdaňovací období (kalendářní rok) %1").arg(y.year)));
        EXPECT_TRUE(t.contains(QStringLiteral("Strojírny Vrbno"))) << joined(t);
        EXPECT_TRUE(t.contains(QStringLiteral("Nováková Eva")));
        EXPECT_TRUE(t.contains(QStringLiteral("855101/1234")));
        EXPECT_EQ(numberOf(p, QStringLiteral("Daň podle § 16 zákona")), QString::fromLatin1(y.taxRow));
        EXPECT_EQ(beside(p, QStringLiteral("Daň podle § 16 zákona")), QStringLiteral("90 000,00"));
        EXPECT_EQ(numberOf(p, QStringLiteral("a) přeplatek na dani po slevě")), QString::fromLatin1(y.refundRow));
        EXPECT_EQ(beside(p, QStringLiteral("a) přeplatek na dani po slevě")), QStringLiteral("18 044,00"));
        EXPECT_EQ(beside(p, QStringLiteral("Daňové zvýhodnění celkem")), QStringLiteral("15 204,00"));
        EXPECT_EQ(beside(p, QStringLiteral("1. dítě")), QStringLiteral("12"));
        // the income row of the years with the employers' premiums in the base
        EXPECT_EQ(t.contains(QStringLiteral("Úhrn zdanitelných příjmů ze závislé činnosti od všech plátců")), y.year <= 2020);
        EXPECT_EQ(t.contains(QStringLiteral("   dlouhodobý investiční produkt")), y.year >= 2024);
        EXPECT_EQ(t.contains(QStringLiteral("f) sleva na studenta")), y.year <= 2023);
        EXPECT_EQ(t.contains(QStringLiteral("g) sleva za umístění dítěte")), y.year >= 2014 && y.year <= 2023);
        EXPECT_EQ(t.contains(QStringLiteral("Sleva na dani za zastavenou exekuci (§ 35 odst. 4)")), y.year >= 2022);
    }
    // an underpayment shows its sign
    Settlement under = record2024(600000, 50000, 0);
    const auto pages = print(under);
    ASSERT_TRUE(pages);
    EXPECT_EQ(beside(pages->pages[0], QStringLiteral("Přeplatek (+) / nedoplatek (−) bez daňového zvýhodnění (ř. 22 − ř. 21)")),
              QStringLiteral("-9 160,00"));
}
