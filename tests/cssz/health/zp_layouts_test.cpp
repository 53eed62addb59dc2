// The health-insurance overview's layouts over the result sets the print builds: each insurer's
// form and the general overview with its numbered lines and right-aligned figures, and the
// per-employee list by insurer with its totals. DUFO_LAYOUT_PNG=<folder> writes the pages to
// look at.

#include "tests/outputs/panel_fixture.h"
#include "tests/platform/report/layout_run_fixture.h"

#include "cssz/health/zp_overview.h"
#include "platform/expr/context.h"
#include "platform/report/layout.h"
#include "platform/report/runner.h"

using namespace dufo;
using namespace dufo::cssz;
using dufo::test::money;
using dufo::testing::inBox;

namespace {

// Prints the health-insurance layouts from data made in memory and checks the texts on the pages.
// SetUp stores the company, two insurers and four employees with their wage rows, and builds POM
// from them. The overview test totals insurer 11 and runs the forms over a one-record cursor with
// the totals as variables. The list test lets the print build its rows, copies them from the
// recorded job into a new cursor and runs the list layout over that. Both go through run, which
// loads the layout by name, reports errors and hands the pages to writePages.
struct ZpLayouts : test::PanelFixture {
    void SetUp() override
    {
        PanelFixture::SetUp();
        settings({{"DICO", Value("12345678")},
                  {"DNA1", Value("Novák & syn")},
                  {"DNA2", Value("s.r.o.")},
                  {"DULI", Value("Husova")},
                  {"DULIC", Value("5")},
                  {"DOBE", Value("Brno")},
                  {"DPSC", Value(Decimal(60200))},
                  {"DTEL", Value("543 210 987")}});
        // An employee's CPOJ points to JCIS, the insurer's number in this table, while JKOD is the
        // code printed on paper: here 11 goes with 111.
        ASSERT_TRUE(appendRow(*poj, FieldRow()
                                        .with(u"JCIS", Value(Decimal(11)))
                                        .with(u"JKOD", Value(Decimal(111)))
                                        .with(u"JNAZ", Value("VZP ČR"))
                                        .with(u"JVAR", Value(Decimal(1234567890LL)))));
        ASSERT_TRUE(appendRow(*poj, FieldRow().with(u"JCIS", Value(Decimal(21))).with(u"JKOD", Value(Decimal(211))).with(u"JNAZ", Value("ZPMV ČR"))));
        // Insurer 11 gets two reported employees with bases 32000 + 28500 = 60500 and premiums
        // 2880 + 1440 + 2565 + 1283 = 8168. The fourth employee names the same insurer, but with a
        // base of 3000 and no premiums must stay out of these figures.
        const struct {
            qint64 ccis;
            const char *pri, *jme;
            int cpoj, cpom;
            const char *base, *zpn, *zpm;
        } people[] = {
            {1, "Šťastná", "Žofie", 11, 0, "32000", "2880", "1440"},
            {2, "Bílý", "Petr", 11, 0, "28500", "2565", "1283"},
            {3, "Adamová", "Jana", 21, 0, "41000", "3690", "1845"},
            {4, "Dvořák", "Jiří", 11, 2, "3000", "0", "0"},
        };
        for (const auto& p : people) {
            employee(p.ccis, p.pri, p.jme, {{"CPOJ", Value(Decimal(p.cpoj))}, {"CPOM", Value(Decimal(p.cpom))},
                                            {"CRODC", Value(QStringLiteral("80010112%1").arg(p.ccis))}});
            row(p.ccis, 400, money(p.base));
            row(p.ccis, 498, money(p.base));
            // A zero premium gets no row at all, so the fourth employee has just the rows 400 and
            // 498.
            if (money(p.zpn) != 0) {
                row(p.ccis, 510, money(p.zpn));
                row(p.ccis, 560, money(p.zpm));
            }
        }
        // This comes last because POM is built from the employees and rows added above.
        ASSERT_TRUE(buildZpPom(*panel));
    }

    std::optional<report::PageList> run(const QString& name, WorkArea* driving, const expr::Variables& scope)
    {
        QString error;
        auto layout = report::Layout::load(QStringLiteral(DUFO_SOURCE_DIR "/rep/") + name + ".json", &error);
        EXPECT_TRUE(layout) << error.toStdString();
        // EXPECT_TRUE does not stop the function, and ASSERT_TRUE cannot be used in one that
        // returns a value, so a layout that failed to load is caught here before it is
        // dereferenced.
        if (!layout)
            return std::nullopt;
        report::RunInput input;
        input.session = &session();
        input.driving = driving;
        input.scope = &scope;
        report::ReportError err;
        // Rewound because both callers have just appended to this area.
        driving->goTop();
        auto pages = report::runReport(*layout, input, &err);
        EXPECT_TRUE(pages) << name.toStdString() << ": " << err.toString().toStdString();
        if (pages)
            dufo::testing::writePages(*pages, name);
        return pages;
    }

    // The overview of insurer 11 on `layout`, as the print hands it over.
    std::optional<report::PageList> overview(const QString& layout, bool radny)
    {
        const ZpSoucty t = zpSoucty(*session().area(kPom), 11);
        // One blank record is enough to have the form printed once; the totals come from the
        // variables and not from this cursor.
        WorkArea* x = session().createCursor(kXtisk, {{QStringLiteral("ZAZNAM"), 'C', 2, 0}});
        EXPECT_TRUE(x && x->appendBlank());
        // The empty body is intended: the loop leaves poj standing on insurer 11. The form shows
        // that insurer's symbol 1234567890, which is not among the variables set below.
        for (bool more = poj->goTop(); more && poj->value(u"JCIS")->number() != 11; more = poj->skip()) {
        }
        expr::Variables scope;
        scope.set("obdobiX", Value(Decimal(202503)));
        scope.set("pocet", Value(Decimal(t.pocet)));
        scope.set("zaklad", Value(t.zaklad));
        scope.set("pojist", Value(t.pojist));
        scope.set("lbRadny", Value(radny));
        auto pages = run(layout, x, scope);
        // Closed once the pages are made, so that the next form can create a cursor under the same
        // alias.
        static_cast<void>(session().close(kXtisk));
        return pages;
    }
};

TEST_F(ZpLayouts, everyOverviewFormShowsTheInsurersTotalsInItsNumberedLines)
{
    // All the forms are printed for insurer 11, whatever code the form has, so the same totals are
    // expected on each.
    for (const ZpTiskopis& form : zpTiskopisy()) {
        SCOPED_TRACE(form.layout.toStdString());
        // The form with code 205 is printed as a correction and the others as regular overviews,
        // so both tick boxes get tested.
        const auto pages = overview(form.layout, form.jkod != 205);
        ASSERT_TRUE(pages);
        ASSERT_EQ(pages->pageCount(), 1);
        const report::Page& p = pages->pages[0];
        EXPECT_TRUE(p.texts().contains(QStringLiteral("PŘEHLED O PLATBĚ POJISTNÉHO")));
        // A form with a code of its own prints that code; one with jkod 0 takes 111 from the
        // insurer's row.
        EXPECT_EQ(inBox(p, QStringLiteral("Kód pojišťovny")), form.jkod ? QString::number(form.jkod) : QStringLiteral("111"));
        EXPECT_EQ(inBox(p, QStringLiteral("1  Variabilní symbol zaměstnavatele")), QStringLiteral("1234567890"));
        EXPECT_EQ(inBox(p, QStringLiteral("2  IČO")), QStringLiteral("12345678"));
        EXPECT_EQ(inBox(p, QStringLiteral("3  Za kalendářní měsíc (MM/RRRR)")), QStringLiteral("03/2025"));
        EXPECT_EQ(inBox(p, QStringLiteral("4  Název zaměstnavatele")), QStringLiteral("Novák & syn s.r.o."));
        EXPECT_EQ(inBox(p, QStringLiteral("5  Sídlo zaměstnavatele")), QStringLiteral("Husova 5, 602 00 Brno"));
        // lines 6 to 8 in order, each figure in the box at the right of its line
        QStringList figures;
        // The figures are picked by their right alignment, in the order of the page's items. The
        // comparison takes the first three, so later right-aligned texts do not disturb it.
        for (const report::Item& i : p.items)
            if (i.kind == report::Item::Kind::Text && i.align == report::Align::Right)
                figures << i.text.trimmed();
        EXPECT_EQ(figures.mid(0, 3), QStringList({"2", "60 500", "8 168"}));
        EXPECT_EQ(dufo::testing::tickedBeside(p), form.jkod != 205 ? QStringLiteral("Řádný přehled") : QStringLiteral("Opravný přehled"));
    }
}

TEST_F(ZpLayouts, theListGroupsTheEmployeesByInsurerWithTotals)
{
    ZpVolby v;
    v.obdobi = 202503;
    // pomx as the list builds it (every insurer), kept by the print dialog of the fixture
    zpTiskSestavy(app, session(), v);
    ASSERT_EQ(printing.jobs.size(), 1);
    // The recorded job holds its rows as FieldRow values and not as an open cursor, so a cursor is
    // rebuilt from them. Names and types come from the first row; text fields get a width of 30,
    // others 12, and numbers two decimals.
    WorkArea* pomx = session().createCursor(QStringLiteral("pomx2"), [&] {
        QList<FieldDef> f;
        for (int i = 0; i < printing.jobs[0].rows[0].size(); ++i) {
            const FieldRow& r = printing.jobs[0].rows[0];
            const char t = r.type(i);
            f << FieldDef{r.name(i), t, t == 'C' ? 30 : 12, t == 'N' ? 2 : 0};
        }
        return f;
    }());
    ASSERT_TRUE(pomx);
    // Appended in the job's own order, since the sequence of insurers and names checked below
    // rests on it.
    for (const FieldRow& r : printing.jobs[0].rows)
        ASSERT_TRUE(appendRow(*pomx, r));
    expr::Variables scope;
    scope.set("obdobiX", Value(Decimal(202503)));
    const auto pages = run(kZpSouhrn, pomx, scope);
    ASSERT_TRUE(pages);
    QStringList t = pages->pages[0].texts();
    // The list's contains compares whole strings, so the padding is trimmed off first.
    for (QString& x : t)
        x = x.trimmed();
    const QString all = t.join(u'|');
    // the employee not reported first, then VZP by name, then ZPMV
    const qsizetype none = all.indexOf(QStringLiteral("Nehlášení pracovníci")), vzp = all.indexOf(QStringLiteral("Pojišťovna 11 (111): VZP ČR")),
                    zpmv = all.indexOf(QStringLiteral("Pojišťovna 21 (211): ZPMV ČR"));
    // indexOf gives -1 for a text that is not there. As the first position must be at least 0 and
    // the others must lie further on, the chain also proves that all three headings were printed.
    EXPECT_TRUE(none >= 0 && vzp > none && zpmv > vzp) << all.toStdString();
    EXPECT_LT(all.indexOf(QStringLiteral("Bílý Petr")), all.indexOf(QStringLiteral("Šťastná Žofie")));
    EXPECT_TRUE(t.contains(QStringLiteral("60 500,00"))) << all.toStdString();  // VZP bases
    // 60 500 + 41 000 + 3 000: the grand total includes the base of the employee who is not
    // reported.
    EXPECT_TRUE(t.contains(QStringLiteral("104 500,00"))) << all.toStdString(); // all bases
}

}  // namespace
