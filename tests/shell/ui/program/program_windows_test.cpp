// The program's windows as their declarations give them: the registry made from them, the
// desktop's factories and the pictures.
#include "forms/ui/desktop.h"
#include "shell/ui/program/program_table.h"
#include "vq_class/app_state.h"

#include "ui_application.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace dufo;
using namespace dufo::forms;

TEST(RegistryTable, TitlesAndArguments)
{
    // The field passed lists the values the window would receive. They follow a rule of their own,
    // so a value may be passed on without showing in the title, or be dropped altogether.
    struct Case {
        const char* code;
        Value first, second;
        const char* title;
        QList<Value> passed;
    };
    // FMNEMDATA treats no value, 0 and "" alike: the plain title and nothing passed on, while 15
    // appears in both. FMCSSZ1 differs, as its 0 is kept in the title and passed. FMPRAC drops the
    // 5 it is given, and FMKALKUL passes its 15 under a fixed title. FMSMLOUVAPR trims " A7 " to
    // "(A7)" for the title only; the window still gets the blanks. The period 202503 is shown as
    // 2025/03.
    const Case cases[] = {
        {" fmprac ", {}, {}, "Pracovníci", {}},
        {"FMPRAC", Value(5), {}, "Pracovníci", {}},
        {"FMNEMDATA", {}, {}, "Dočasné prac. neschopnosti", {}},
        {"FMNEMDATA", Value(0), {}, "Dočasné prac. neschopnosti", {}},
        {"FMNEMDATA", Value(""), {}, "Dočasné prac. neschopnosti", {}},
        {"FMNEMDATA", Value(15), {}, "Dočasné prac. neschopnosti pracovníka 15", {Value(15)}},
        {"FMKALKUL", Value(15), {}, "Mzdová kalkulačka", {Value(15)}},
        {"FMKALKUL", {}, {}, "Mzdová kalkulačka", {}},
        {"FMPRACEDIT", Value(Decimal(7)), {}, "Oprava údajů pracovníka 7", {Value(Decimal(7))}},
        {"fmstdata", Value(123456), {}, "Stálé složky mzdy pracovníka 123456", {Value(123456)}},
        {"FMSMLOUVA", Value(3), {}, "Nastavení tiskopisu smlouvy 3", {Value(3)}},
        {"FMSMLOUVAPR", Value(12), Value(" A7 "), "Oprava smlouvy pracovníka 12 (A7)", {Value(12), Value(" A7 ")}},
        {"FMELDP", Value(2025), Value(true), "Evidenční listy 2025", {Value(2025), Value(true)}},
        {"FMCSSZ1", Value(0), {}, "Hlášení na ČSSZ - dávka: 0", {Value(0)}},
        {"FMEDIT_MZDY", Value(7), Value(202503), "Úprava mzdového listu pracovníka 7 za období 2025/03",
         {Value(7), Value(202503)}},
        {"FMKERU", {}, {}, "KERU - výkony po linkách", {}},
        {"FMKERU_MA", {}, {}, "KERU - výkony po linkách z TORGELU", {}},
        {"FMEXPORT", {}, {}, "Export do učetnictví", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // The lookup ignores case and outer blanks, as " fmprac " and "fmstdata" show.
        const RegistryEntry* e = programRegistry().find(QString::fromUtf8(c.code));
        // Has to be an ASSERT, since the next checks dereference the entry.
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(registryTitle(*e, c.first, c.second), QString::fromUtf8(c.title));
        EXPECT_EQ(registryArguments(*e, c.first, c.second), c.passed);
    }
    // A code must match as a whole: a known code with one more letter finds nothing, and below, a
    // blank inside the code is not skipped.
    EXPECT_EQ(programRegistry().find(QStringLiteral("FMPRACX")), nullptr);
    EXPECT_EQ(programRegistry().find(QStringLiteral("FM PRAC")), nullptr);
}

// Titles are the windows' keys: two codes must not share a fixed title.
TEST(RegistryTable, CodesAndFixedTitlesAreDistinct)
{
    QSet<QString> codes, titles;
    for (const RegistryEntry& e : programRegistry().entries()) {
        EXPECT_FALSE(codes.contains(e.code)) << e.code.toStdString();
        codes << e.code;
        // With empty values a title that takes an argument is reduced to its fixed part, or to its
        // alternative as for FMNEMDATA, so these forms are compared with the fixed titles too.
        const QString t = registryTitle(e, Value(), Value());
        EXPECT_FALSE(titles.contains(t)) << t.toStdString();
        titles << t;
    }
    // The number is pinned by hand: adding or removing a registry window means changing it
    // together with the table in EveryCodeAsBefore.
    EXPECT_EQ(codes.size(), 56);
}

// Every code of the registry with its title, rules and rights, as the program has always had them.
TEST(RegistryTable, EveryCodeAsBefore)
{
    using R = TitleRule;
    using P = PassedOn;
    // Mirrors the fields of RegistryEntry in their order. The alternative is the title used when
    // no value is given; of the rows below only FMNEMDATA has one. An empty admin means that the
    // window asks for no right.
    struct Row {
        const char* code;
        const char* title;
        TitleRule rule;
        PassedOn passed;
        const char* alternative;
        std::optional<Sprava> admin;
    };
    // A title ending in a blank is a prefix to which the value is added, so the blank belongs to
    // it: "Evidenční listy " with 2025 gives "Evidenční listy 2025".
    const Row rows[] = {
        {"FMINFO", "Nastavení údajů o firmě", R::Fixed, P::Nothing, "", {}},
        {"FMSLOZKYM", "Složky mzdy", R::Fixed, P::Nothing, "", {}},
        {"FMPOJ", "Seznam pojišťoven", R::Fixed, P::Nothing, "", {}},
        {"FMSTRED", "Seznam středisek", R::Fixed, P::Nothing, "", {}},
        {"FMLINKY", "Seznam výrobních linek", R::Fixed, P::Nothing, "", {}},
        {"FMSMLOUVY", "Nastavení tiskopisů smluv", R::Fixed, P::Nothing, "", {}},
        {"FMRIZIKA", "Rizikové faktory", R::Fixed, P::Nothing, "", {}},
        {"FMSEST", "Nastavení sestav", R::Fixed, P::Nothing, "", {}},
        {"FMZARAZENI", "Pracovní zařazení", R::Fixed, P::Nothing, "", {}},
        {"FMBENEFITY", "Zaměstnanecké benefity", R::Fixed, P::Nothing, "", {}},
        {"FMPRAC", "Pracovníci", R::Fixed, P::Nothing, "", {}},
        {"FMVYPLATY", "Zadání a výpočet výplat", R::Fixed, P::Nothing, "", {}},
        {"FMZADEJSL", "Zadání mzdové složky", R::Fixed, P::Nothing, "", {}},
        {"FMNEMDATA", "Dočasné prac. neschopnosti pracovníka ", R::FirstWhenGiven, P::FirstWhenGiven,
         "Dočasné prac. neschopnosti", {}},
        {"FMKALKUL", "Mzdová kalkulačka", R::Fixed, P::First, "", {}},
        {"FMIMP_DOCH", "Import dat z docházky", R::Fixed, P::Nothing, "", {}},
        {"FMPRACEDIT", "Oprava údajů pracovníka ", R::First, P::First, "", {}},
        {"FMTRVSRAZ", "Trvalé srážky pracovníka ", R::First, P::First, "", {}},
        {"FMMESDATA", "Měsíční data pracovníka ", R::First, P::First, "", {}},
        {"FMSTDATA", "Stálé složky mzdy pracovníka ", R::First, P::First, "", {}},
        {"FMPRNEM", "Zadání podkladů pro půměry pracovníka ", R::First, P::First, "", {}},
        {"FMBENLIMPR", "Nastavení výše benefitů", R::Fixed, P::Nothing, "", {}},
        {"FMTISKBEN", "Tiskové sestavy benefitů", R::Fixed, P::Nothing, "", {}},
        {"FMSMLOUVA", "Nastavení tiskopisu smlouvy ", R::First, P::First, "", {}},
        {"FMSMLOUVAPR", "Oprava smlouvy pracovníka ", R::FirstSecond, P::Both, "", {}},
        {"FMMZDLIST", "Mzdové listy", R::Fixed, P::Nothing, "", {}},
        {"FMARCHIV", "Archiv výplat", R::Fixed, P::Nothing, "", {}},
        {"FMSTATIS", "Statistiky", R::Fixed, P::Nothing, "", {}},
        {"FMPOTVRZ", "Potvrzení", R::Fixed, P::Nothing, "", {}},
        {"FMNEMOC", "Dočasné pracovní neschopnosti", R::Fixed, P::Nothing, "", {}},
        {"FMELDZ1", "Evid.listy důchod.pojištění", R::Fixed, P::Nothing, "", {}},
        {"FMELDP", "Evidenční listy ", R::First, P::Both, "", {}},
        {"FMPOVRUC", "Výpočet zákonného pojištění", R::Fixed, P::Nothing, "", {}},
        {"FMDPP", "Příspěvky na penzijní připojištění", R::Fixed, P::Nothing, "", {}},
        {"FMCSSZ", "ONZ - Přihlášky a odhlášky na ČSSZ", R::Fixed, P::Nothing, "", {}},
        {"FMCSSZ1", "Hlášení na ČSSZ - dávka: ", R::First, P::First, "", {}},
        {"FMHROMO", "Hromadné oznámení ZP", R::Fixed, P::Nothing, "", {}},
        {"FMOSDPP", "Oprav, storno výkaz příjmů DPP", R::Fixed, P::Nothing, "", {}},
        {"FMDANE", "Výpočet daně z příjmů FO", R::Fixed, P::Nothing, "", {}},
        {"FMVYUC", "Vyúčtování daně z příjmů FO", R::Fixed, P::Nothing, "", {}},
        {"FMVYUCT_DS", "Vyúčtování pojistného na důchodové spoření", R::Fixed, P::Nothing, "", {}},
        {"FMEXPOBD", "Export dat za období", R::Fixed, P::Nothing, "", {}},
        {"FMISPV", "Export dat pro ISPV", R::Fixed, P::Nothing, "", {}},
        {"FMPRUM", "Hodinové průměry", R::Fixed, P::Nothing, "", {}},
        {"FMEXPDAT", "Export dat do XLS", R::Fixed, P::Nothing, "", {}},
        {"FMANTIVIR", "Program Antivirus", R::Fixed, P::Nothing, "", {}},
        {"FMEXPORT", "Export do učetnictví", R::Fixed, P::Nothing, "", {}},
        {"FMHLAK", "Deník", R::Fixed, P::Nothing, "", {}},
        {"FMPRG_NAST", "Nastavení programu", R::Fixed, P::Nothing, "", Sprava::NastaveniProgramu},
        {"FM_DCESTY", "Nastavení ostatních cest", R::Fixed, P::Nothing, "", Sprava::DalsiCesty},
        {"FMADMIN", "Administrátorské činnosti", R::Fixed, P::Nothing, "", Sprava::Precislovani},
        {"FMEDIT_MZDY", "Úprava mzdového listu pracovníka ", R::EmployeePeriod, P::Both, "",
         Sprava::EditorMzdovehoListu},
        {"FMKERU", "KERU - výkony po linkách", R::Fixed, P::Nothing, "", {}},
        {"FMKERU_MA", "KERU - výkony po linkách z TORGELU", R::Fixed, P::Nothing, "", {}},
        {"FMFILTR1", "Filtr ", R::FirstSecond, P::Both, "", {}},
        {"FMPOHL1", "Pohled ", R::FirstSecond, P::Both, "", {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.code);
        const RegistryEntry* e = programRegistry().find(QString::fromUtf8(r.code));
        ASSERT_NE(e, nullptr);
        // The whole entry is compared at once, so a change to its title, rules or right fails
        // here. An empty alternative equals a null QString, so it does not matter which of the two
        // the registry holds.
        EXPECT_EQ(*e, (RegistryEntry{QString::fromUtf8(r.code), QString::fromUtf8(r.title), r.rule, r.passed,
                                     QString::fromUtf8(r.alternative), r.admin}));
    }
    // The loop proves only that each row is in the registry. As the codes are distinct, equal
    // sizes then prove that the registry has no entry beyond these rows.
    EXPECT_EQ(programRegistry().entries().size(), std::size(rows));
}

// Each declaration has a code of its own; what the registry or a caller opens by its code has a
// title; every such window is built but the registry's unbuilt codes; a dialog declares pictures.
// Every picture has its own name.
TEST(Declarations, EveryCodeHasATitleAFactoryAndItsOwnCode)
{
    // Gathered first, because a registry declaration may lack a factory only if its code is in
    // this set.
    QSet<QString> unbuilt;
    for (const RegistryEntry& e : unbuiltWindows())
        unbuilt << e.code;
    QSet<QString> codes, pictures;
    for (const WindowDeclaration& d : programWindows()) {
        // Codes are compared trimmed and in capitals, so two declarations that differ only in case
        // or outer blanks count as duplicates.
        const QString code = d.entry.code.trimmed().toUpper();
        SCOPED_TRACE(code.toStdString());
        EXPECT_FALSE(code.isEmpty());
        EXPECT_FALSE(codes.contains(code));
        codes << code;
        // How a window is reached decides what its declaration must carry. One opened by code
        // outside the registry always needs a factory; one that exists only for its pictures must
        // have none, but at least one screen.
        switch (d.reach) {
        case Reach::Registry:
            EXPECT_FALSE(d.entry.title.isEmpty());
            // The comparison works both ways: a window without a factory must be listed as
            // unbuilt, and one that has gained a factory must leave that list.
            EXPECT_EQ(bool(d.factory), !unbuilt.contains(code));
            break;
        case Reach::Code:
            EXPECT_FALSE(d.entry.title.isEmpty());
            EXPECT_TRUE(d.factory);
            break;
        case Reach::Pictures:
            EXPECT_FALSE(d.factory);
            EXPECT_FALSE(d.screens.empty());
            break;
        }
        for (const Screen& s : d.screens) {
            EXPECT_TRUE(s.show) << s.name.toStdString();
            // The set is shared by all declarations, so a picture name may not come back in
            // another window either.
            EXPECT_FALSE(pictures.contains(s.name)) << s.name.toStdString();
            pictures << s.name;
        }
    }
}

// The program's desktop makes every built window by its code, and no other.
TEST(Declarations, TheDesktopKnowsEveryBuiltWindow)
{
    // Qt allows widgets only once a QApplication exists, so this call comes before the desktop is
    // made.
    dufo::test::application();
    AppState app;
    Desktop desktop(app);
    registerProgramWindows(desktop);
    QStringList unbuilt;
    for (const RegistryEntry& e : unbuiltWindows())
        unbuilt << e.code;
    // Two lists are compared, so the order of the codes must agree as well as their content.
    EXPECT_EQ(desktop.unbuiltCodes(), unbuilt);
    // Runs over every declaration, including those that exist only for pictures; these have no
    // factory, so the desktop must not know their codes.
    for (const WindowDeclaration& d : programWindows())
        EXPECT_EQ(desktop.hasWindow(d.entry.code), bool(d.factory)) << d.entry.code.toStdString();
    // FMTISKV is the example of a window that the desktop can make although the registry has no
    // entry for it, so the two lookups are not interchangeable.
    EXPECT_TRUE(desktop.hasWindow(QStringLiteral("FMTISKV")));
    EXPECT_EQ(desktop.registry().find(QStringLiteral("FMTISKV")), nullptr);
}
