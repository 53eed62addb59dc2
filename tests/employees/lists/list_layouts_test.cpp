// The employee list layouts over a small PRAC0P with its insurer.

#include "tests/platform/report/layout_run_fixture.h"

#include "platform/report/context.h"
#include "routines/report/report_texts.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

using namespace dufo;
using namespace dufo::testing;

namespace {

// Prepares PRAC0P by hand instead of running the selection, so the layouts are tested on their
// own. The two employees differ in pay centre, insurer and end date, and share cost centre 5.
struct ListLayouts : LayoutRun {
    WorkArea* prac = nullptr;
    void SetUp() override
    {
        // the program's text functions (DPOM ...), once
        static AppState* app = [] {
            // Created in the first SetUp and never deleted: the functions are registered with this
            // object's vq in a registry that outlives a single test, so both have to last until
            // the process ends.
            auto* a = new AppState;
            QString error;
            EXPECT_TRUE(registerReportTexts(report::reportFunctions(), *a->vq, &error)) << error.toStdString();
            return a;
        }();
        (void)app;
        // Layouts read the subtitle from the scope under this name; the test of the lists expects
        // it on each of them.
        scope.set("txpodm", Value(QStringLiteral("Smlouvy na dobu určitou")));
        WorkArea* poj = dictionaryCursor("POJ", "POJ");
        add(poj, {{"JCIS", 1}, {"JNAZ", "VZP"}});
        prac = dictionaryCursor("PRAC0P", "PRAC");
        add(prac, {{"CCIS", 12}, {"CPRI", "Dvořáková"}, {"CJME", "Jana"}, {"CTITL", "Ing."}, {"CSTR", 2}, {"CNAKL", 5},
                   {"CPOJ", 1}, {"CNAR", QDate(1980, 5, 17)}, {"CDATZ", QDate(2020, 1, 1)}, {"CULI", "Dlouhá"},
                   {"CULIC", "12a"}, {"CPSC", 11000}, {"COBE", "Praha 1"}, {"EMAIL", "jana@firma.cz"},
                   {"CTEL", "777 111 222"}, {"CHODD", 8}, {"CPOM", 0}, {"CUCT", "123/0100"}});
        // CPOJ 7 has no row in POJ, so the layouts also run over an employee whose insurer is not
        // found.
        add(prac, {{"CCIS", 3}, {"CPRI", "Řezník"}, {"CJME", "Petr"}, {"CSTR", 1}, {"CNAKL", 5}, {"CPOJ", 7},
                   {"CDATZ", QDate(2024, 3, 1)}, {"CDATK", QDate(2025, 1, 31)}, {"CPOM", 3}});
        relate(prac, QStringLiteral("CPOJ"), poj, QStringLiteral("JCIS"));
        prac->goTop();
    }
    // Gives the trimmed, non-blank texts of all pages in page order. That order matters to the
    // callers: the title is expected first and a count right after its label.
    QStringList texts(const char* name)
    {
        // The same area serves every layout in turn, so it is put back on the first row before
        // each run.
        prac->goTop();
        auto pages = run(QString::fromLatin1(name), prac);
        EXPECT_TRUE(pages);
        // A fatal assertion cannot be used in a function that returns a value, hence the check
        // followed by an empty list, which the caller then treats as failure.
        if (!pages)
            return {};
        QStringList t;
        for (int i = 0; i < pages->pageCount(); ++i)
            for (const QString& s : pages->pages[i].texts())
                if (!s.trimmed().isEmpty())
                    t << s.trimmed();
        return t;
    }
};

}  // namespace

TEST_F(ListLayouts, EachListShowsItsColumnsHeadingAndCount)
{
    // The expected texts are the formatted values, not the stored ones: PSC 11000 prints as 110 00
    // and CHODD 8 as 8,00. For r1pracs both pay centres must get a heading, while r1pracn has one
    // centre for both employees.
    const struct { const char* layout; const char* title; QStringList shown; } cases[] = {
        {"r3prac", "Jména pracovníků", {"12", "Dvořáková Jana, Ing.", "3", "Řezník Petr"}},
        {"r1prac", "Seznam pracovníků", {"Dvořáková Jana, Ing.", "17.05.1980", "01.01.2020", "VZP"}},
        {"r0prac", "Přehled nastavení pracovníků", {"VZP", "8,00", "123/0100", "zálohová"}},
        {"r0pracv", "Přehled nastavení pracovníků", {"Ukončen", "31.01.2025"}},
        {"r1prac_adr", "Adresy pracovníků", {"Dlouhá 12a, 110 00 Praha 1"}},
        {"r1pracs", "Seznam pracovníků dle výplatního střediska", {"Výplatní středisko 2", "Výplatní středisko 1"}},
        {"r1pracn", "Seznam pracovníků dle nákladového střediska", {"Nákladové středisko 5"}},
        {"r1prac_e", "Seznam emailových adres", {"jana@firma.cz", "777 111 222"}},
    };
    for (const auto& c : cases) {
        const QStringList t = texts(c.layout);
        ASSERT_FALSE(t.isEmpty()) << c.layout;
        EXPECT_EQ(t.first(), QString::fromUtf8(c.title)) << c.layout;
        EXPECT_TRUE(t.contains(QStringLiteral("Smlouvy na dobu určitou"))) << c.layout;
        for (const QString& s : c.shown)
            EXPECT_TRUE(t.contains(s)) << c.layout << ": " << s.toStdString() << " in " << joined(t);
        const int count = int(t.indexOf(QStringLiteral("Počet pracovníků:")));
        // A missing label gives -1, and count + 1 would then point at the title, so the test stops
        // here with the layout's name.
        ASSERT_GE(count, 0) << c.layout;
        EXPECT_EQ(t.value(count + 1), QStringLiteral("2")) << c.layout;
    }
}

TEST_F(ListLayouts, ChildrenListsShowTheEmployeeAndThePeriod)
{
    scope.set("qobd", Value(202503));
    // The children layouts take the employee through a relation from DCIS to CCIS, so this area
    // only has to hold the number and the name.
    WorkArea* emp = dictionaryCursor("PRAC0", "PRAC");
    add(emp, {{"CCIS", 12}, {"CPRI", "Dvořáková"}, {"CJME", "Jana"}});
    WorkArea* all = dictionaryCursor("DETIP1", "DETI");
    add(all, {{"DCIS", 12}, {"DJME", "Eliška"}, {"DNAR", QDate(2015, 3, 1)}, {"DOOD", 202401}, {"DODO", 203303}});
    // A spouse without dates or birth date: the flag alone must produce the text manžel(ka).
    add(all, {{"DCIS", 12}, {"DJME", "Pavel"}, {"DMANZ", true}});
    relate(all, QStringLiteral("DCIS"), emp, QStringLiteral("CCIS"));
    all->goTop();
    auto pages = run(QStringLiteral("r0deti"), all);
    ASSERT_TRUE(pages);
    QStringList t = pages->pages[0].texts();
    for (QString& x : t)
        x = x.trimmed();
    EXPECT_EQ(t.value(0), QStringLiteral("Seznam dětí a manželek"));
    for (const char* s : {"Platné v období 2025/03", "12 Dvořáková Jana", "Eliška", "01.03.2015", "2024/01", "2033/03",
                          "manžel(ka)"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << " in " << joined(t);
    // Without the label the index becomes 0 and the title is compared with 2, so the check still
    // fails.
    EXPECT_EQ(t.value(int(t.indexOf(QStringLiteral("Počet záznamů:"))) + 1), QStringLiteral("2"));
    // The second layout needs an area of the same name with other columns, so the first one has to
    // be closed before it is created.
    EXPECT_TRUE(session().close(QStringLiteral("DETIP1")));

    // Built field by field because r1deti also prints VEK, the age that the selection computes. It
    // is set to 9 here, so the layout is tested without any date arithmetic.
    WorkArea* cur = cursor(QStringLiteral("DETIP1"),
                           {{"DCIS", 'N', 10, 0}, {"DJME", 'C', 25, 0}, {"DNAR", 'D', 8, 0}, {"DRODC", 'C', 12, 0},
                            {"DOOD", 'N', 6, 0}, {"DODO", 'N', 6, 0}, {"DMANZ", 'L', 1, 0}, {"VEK", 'N', 3, 0}},
                           {{Value(Decimal(12)), Value(QStringLiteral("Eliška")), Value(QDate(2015, 3, 1)), Value(QString()),
                             Value(Decimal(202401)), Value(Decimal(203303)), Value(false), Value(Decimal(9))}});
    ASSERT_TRUE(cur->setRelation(QStringLiteral("DCIS"), *emp));
    pages = run(QStringLiteral("r1deti"), cur);
    ASSERT_TRUE(pages);
    t = pages->pages[0].texts();
    for (QString& x : t)
        x = x.trimmed();
    EXPECT_EQ(t.value(0), QStringLiteral("Seznam dětí"));
    EXPECT_TRUE(t.contains(QStringLiteral("12 Dvořáková Jana"))) << joined(t);
    EXPECT_TRUE(t.contains(QStringLiteral("9"))) << joined(t);
}

TEST_F(ListLayouts, CreditOverviewShowsTheMonths)
{
    scope.set("qobd", Value(202503));
    // Rebuilds the structure of the overview: the DETI fields except those of type M, then the
    // employee's name and twelve monthly amounts. POR03, filled below, comes from the DETI part.
    QList<FieldDef> fields;
    for (const layouts::Row& r : layouts::rawLayout(QStringLiteral("DETI")))
        if (r.type != 'M')
            fields.append({QString::fromLatin1(r.name).trimmed().toUpper(), r.type, r.width, r.decimals});
    fields.append({{"CCIS", 'N', 10, 0}, {"CJME", 'C', 15, 0}, {"CPRI", 'C', 30, 0}});
    for (int m = 1; m <= 12; ++m)
        fields.append({QStringLiteral("CDAN_ZV%1").arg(m, 2, 10, QLatin1Char('0')), 'N', 7, 0});
    WorkArea* a = session().createCursor(QStringLiteral("DETIP1"), fields);
    ASSERT_NE(a, nullptr);
    // Only the first and last month have an amount, which checks both ends of the row of columns.
    add(a, {{"DCIS", 12}, {"DJME", "Eliška"}, {"CPRI", "Dvořáková"}, {"CJME", "Jana"}, {"CDAN_ZV01", 1267},
            {"CDAN_ZV12", 2320}, {"POR03", 2}});
    a->goTop();
    auto pages = run(QStringLiteral("r0deti2"), a);
    ASSERT_TRUE(pages);
    QStringList t = pages->pages[0].texts();
    for (QString& x : t)
        x = x.trimmed();
    EXPECT_EQ(t.value(0), QStringLiteral("Přehled daňového zvýhodnění na děti"));
    // The year is taken from qobd 202503. POR03 is 2 and the other months are unset, so the 2
    // stands third among twelve numbers and the rest print as 0.
    for (const char* s : {"Rok 2025", "12 Dvořáková Jana", "Eliška", "1267", "2320", "Pořadí: 0 0 2 0 0 0 0 0 0 0 0 0"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << " in " << joined(t);
}
