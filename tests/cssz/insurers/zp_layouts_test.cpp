// The insurers' notice forms over ZP_PRAC1 as the print builds it: four notices a page, the
// employer's section from POJ and DOD, the numbered boxes of each notice. DUFO_LAYOUT_PNG=<folder>
// writes the pages to look at.

#include "tests/payroll/run_fixture.h"
#include "tests/platform/report/layout_run_fixture.h"

#include "cssz/insurers/zp_notices.h"
#include "platform/expr/context.h"
#include "platform/report/layout.h"
#include "platform/report/runner.h"

using namespace dufo;
using namespace dufo::cssz;
using dufo::testing::inBox;

namespace {

// Sets up one employer, one insurer and four employees, prints a notice form over them and reads
// the printed page back. print() takes the whole path from the employee list through the padded
// selection to the pages, and column() then finds the values by where they lie in the drawn boxes.
// The tests compare texts by box, so a box may move on the form as long as its label and its value
// stay inside it.
struct ZpLayouts : dufo::test::RunFixture {
    void SetUp() override
    {
        // The base fixture comes first, because area() and put() below work on the company it
        // prepares.
        RunFixture::SetUp();
        WorkArea& dod = area("DOD");
        ASSERT_TRUE(dod.replace(u"DICO", Value(QStringLiteral("12345678"))));
        ASSERT_TRUE(dod.replace(u"DNA1", Value(QStringLiteral("Novák & syn"))));
        ASSERT_TRUE(dod.replace(u"DNA2", Value(QStringLiteral("s.r.o."))));
        ASSERT_TRUE(dod.replace(u"DULI", Value(QStringLiteral("Husova"))));
        ASSERT_TRUE(dod.replace(u"DULIC", Value(QStringLiteral("5"))));
        ASSERT_TRUE(dod.replace(u"DOBE", Value(QStringLiteral("Brno"))));
        // Stored as the number 60200; the employer's address box is expected to show it as "602
        // 00".
        ASSERT_TRUE(dod.replace(u"DPSC", Value(Decimal(60200))));
        WorkArea& poj = area("POJ");
        // Only insurer 11 gets a code and a variable symbol. It is the insurer of every employee
        // below and the one print() selects.
        for (bool more = poj.goTop(); more && !poj.eof(); more = poj.skip(1))
            if (poj.value(u"JCIS")->number().toInt() == 11)
                ASSERT_TRUE(poj.replace({{poj.fieldIndex(u"JKOD"), Value(Decimal(111))},
                                         {poj.fieldIndex(u"JVAR"), Value(Decimal(1234567890))}}));
        // In period 2025/03 these four give five notices: the first and the last only start (P),
        // the second only ends (O), the third does both. The second row also has a slash in its
        // birth number and no house number, to show how the form prints each.
        const struct {
            const char *pri, *jme, *rodc, *uli, *culic;
            QDate start, end;
        } people[] = {
            {"Šťastná", "Žofie", "8551011234", "Dlouhá", "12", QDate(2025, 3, 3), {}},
            {"Bílý", "Petr", "530101/123", "Krátká", "", QDate(2010, 1, 1), QDate(2025, 3, 31)},
            {"Adamová", "Jana", "8001011238", "Nábřeží Kapitána Jaroše", "1000/12a", QDate(2025, 3, 10), QDate(2025, 3, 20)},
            {"Dvořák", "Jiří", "7001010050", "Polní", "7", QDate(2025, 3, 17), {}},
        };
        // Numbers follow the order of the rows above, which is not the order of surnames, so the
        // printed order can only come from the selection's sorting.
        qint64 ccis = 1;
        for (const auto& p : people)
            put("PRAC", employee(ccis++)
                            .with(u"CPRI", Value(QString::fromUtf8(p.pri)))
                            .with(u"CJME", Value(QString::fromUtf8(p.jme)))
                            .with(u"CRODC", Value(QString::fromLatin1(p.rodc)))
                            .with(u"CPOJ", Value(Decimal(11)))
                            .with(u"CULI", Value(QString::fromUtf8(p.uli)))
                            .with(u"CULIC", Value(QString::fromUtf8(p.culic)))
                            .with(u"COBE", Value(QStringLiteral("Praha")))
                            .with(u"CPSC", Value(Decimal(11000)))
                            .with(u"CDATZ", Value(p.start))
                            .with(u"CDATK", Value(p.end)));
    }

    // The layout over ZP_PRAC1 of insurer 11 (padded to four a page), POJ on that insurer.
    std::optional<report::PageList> print(const QString& name)
    {
        QString error;
        auto layout = report::Layout::load(QStringLiteral(DUFO_SOURCE_DIR "/rep/") + name + ".json", &error);
        EXPECT_TRUE(layout) << error.toStdString();
        // EXPECT_TRUE lets the function run on, and ASSERT_TRUE cannot be used in a function that
        // returns a value, so the early return keeps a null layout from being dereferenced below.
        if (!layout)
            return std::nullopt;
        WorkArea* zp = buildZpPrac(*s, 202503);
        WorkArea* sel = buildZpPrac1(*s, *zp, 11, true, true);
        WorkArea& poj = area("POJ");
        // The empty body is intended: the loop is run for its side effect of leaving POJ standing
        // on insurer 11 when the report starts.
        for (bool more = poj.goTop(); more && poj.value(u"JCIS")->number().toInt() != 11; more = poj.skip(1)) {
        }
        // The selection goes back to its first row and becomes the current area before the run,
        // since the POJ search above worked in another area.
        sel->goTop();
        s->select(sel->slot());
        expr::Variables scope;
        scope.set("tdate", Value(QDate(2025, 3, 7)));
        scope.set("tmesic", Value(QStringLiteral("03/2025")));
        report::RunInput input;
        input.session = s;
        input.driving = sel;
        input.scope = &scope;
        report::ReportError err;
        auto pages = report::runReport(*layout, input, &err);
        EXPECT_TRUE(pages) << name.toStdString() << ": " << err.toString().toStdString();
        if (pages)
            dufo::testing::writePages(*pages, name);
        return pages;
    }

    // The values of box `label` on a page, top to bottom (one per notice).
    static QStringList column(const report::Page& page, const QString& label)
    {
        // Pointers into page.items stay valid here because the page is const and the list is not
        // changed.
        QList<const report::Item*> labels;
        for (const report::Item& i : page.items)
            if (i.kind == report::Item::Kind::Text && i.text.trimmed() == label)
                labels << &i;
        QStringList out;
        for (const report::Item* l : labels) {
            // Boxes can be nested, so the smallest one by area that holds the label's centre is
            // taken. An outer frame would bring in the texts of neighbouring boxes.
            const report::Item* around = nullptr;
            for (const report::Item& b : page.items)
                if (b.kind == report::Item::Kind::Box && b.rect.contains(l->rect.center()) &&
                    (!around || b.rect.width() * b.rect.height() < around->rect.width() * around->rect.height()))
                    around = &b;
            QString v;
            for (const report::Item& t : page.items)
                if (around && t.kind == report::Item::Kind::Text && &t != l && around->rect.contains(t.rect.center()))
                    v += t.text.trimmed();
            // A notice whose box holds only its label still adds an empty string, so positions in
            // the result match the notices on the page.
            out << v;
        }
        return out;
    }
};

TEST_F(ZpLayouts, everyFormPrintsFourNoticesAPageInNumberedBoxes)
{
    // Each form prints the same data, so one set of expectations serves all eight. The trace adds
    // the form's name to a failure.
    for (const char* name : {"r0zpvzp", "r0zpvozp", "r0zpcpzp", "r0zpozp", "r0zpzps", "r0zpzpmvcr", "r0zprbp", "r0zp1"}) {
        SCOPED_TRACE(name);
        const auto pages = print(QString::fromLatin1(name));
        ASSERT_TRUE(pages);
        // five notices (Adamová starts and ends in March): two pages, the second with one notice
        ASSERT_EQ(pages->pageCount(), 2);
        const report::Page& first = pages->pages[0];
        EXPECT_TRUE(first.texts().contains(QStringLiteral("HROMADNÉ OZNÁMENÍ ZAMĚSTNAVATELE")));
        EXPECT_EQ(inBox(first, QStringLiteral("2  IČO")), QStringLiteral("12345678"));
        EXPECT_EQ(inBox(first, QStringLiteral("1  Variabilní symbol zaměstnavatele")), QStringLiteral("1234567890"));
        EXPECT_EQ(inBox(first, QStringLiteral("3  Za období (MM/RRRR)")), QStringLiteral("03/2025"));
        EXPECT_EQ(inBox(first, QStringLiteral("5  Název zaměstnavatele")), QStringLiteral("Novák & syn s.r.o."));
        EXPECT_EQ(inBox(first, QStringLiteral("6  Sídlo zaměstnavatele")), QStringLiteral("Husova 5, 602 00 Brno"));
        // by code, then surname: O Adamová, O Bílý, P Adamová, P Dvořák | P Šťastná and three blank
        EXPECT_EQ(column(first, QStringLiteral("7  Kód změny")).join(u','), QStringLiteral("O,O,P,P"));
        EXPECT_EQ(column(first, QStringLiteral("9  Příjmení")).join(u','), QStringLiteral("Adamová,Bílý,Adamová,Dvořák"));
        // The slash of "530101/123" is gone in print, leaving nine digits.
        EXPECT_EQ(column(first, QStringLiteral("8  Číslo pojištěnce")).join(u','),
                  QStringLiteral("8001011238,530101123,8001011238,7001010050"));
        EXPECT_EQ(column(first, QStringLiteral("11  Datum změny")).join(u','),
                  QStringLiteral("20.03.2025,31.03.2025,10.03.2025,17.03.2025"));
        // Index 1 is the employee without a house number: the street stands alone, with no blank
        // or number after it.
        EXPECT_EQ(column(first, QStringLiteral("12  Ulice a číslo domu")).value(1), QStringLiteral("Krátká"));
        EXPECT_EQ(column(first, QStringLiteral("14  PSČ")).value(0), QStringLiteral("110 00"));
        const report::Page& second = pages->pages[1];
        // Five notices are padded to eight rows, so the second page has one filled notice and
        // three empty ones; the three commas stand for those.
        EXPECT_EQ(column(second, QStringLiteral("9  Příjmení")).join(u','), QStringLiteral("Šťastná,,,"));
        EXPECT_EQ(column(second, QStringLiteral("7  Kód změny")).join(u','), QStringLiteral("P,,,"));
    }
}

TEST_F(ZpLayouts, eachInsurerFormCarriesItsCode)
{
    const struct {
        const char *layout, *code;
    } forms[] = {{"r0zpvzp", "111"}, {"r0zpvozp", "201"}, {"r0zpcpzp", "205"}, {"r0zpozp", "207"},
                 {"r0zpzps", "209"}, {"r0zpzpmvcr", "211"}, {"r0zprbp", "213"}, {"r0zp1", "111"}};
    // print() leaves POJ on the same insurer with code 111 for every form, so a code such as 201
    // or 205 can only come from the layout itself.
    for (const auto& f : forms) {
        const auto pages = print(QString::fromLatin1(f.layout));
        ASSERT_TRUE(pages);
        EXPECT_EQ(inBox(pages->pages[0], QStringLiteral("Kód pojišťovny")), QString::fromLatin1(f.code)) << f.layout;
    }
}

}  // namespace
