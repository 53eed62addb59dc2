// The administrator's entry points: the programs of the menu "Správa" and the registry codes of
// the administrator's windows refuse a user without ADMIN before anything else happens.
#include "forms/registry.h"
#include "shell/ui/program/program_table.h"
#include "shell/startup/menu_programs.h"
#include "shell/startup/menu_tree.h"
#include "tests/forms/fakes.h"
#include "tests/vq_class/users/users_fixture.h"
#include "vq_class/users/sprava.h"

#include <functional>
#include <memory>
#include <vector>

using namespace dufo;
using namespace dufo::forms;
using namespace dufo::forms::test;

namespace {

// Stands in for the real window maker: it opens a FakeWindow for any registry entry and notes the
// code it was asked for. An empty list after a call therefore proves that the request stopped
// before a window was made.
struct Maker : WindowMaker {
    frm_admin& forms;
    QStringList codes;
    std::vector<std::unique_ptr<FakeWindow>> made;
    explicit Maker(frm_admin& f) : forms(f) {}
    RegisteredWindow* create(const RegistryEntry& e, const QString&, const QList<Value>&) override
    {
        // The code is taken from the registry entry, not from the caller, so a request for "
        // fmadmin " is recorded as "FMADMIN".
        codes << e.code;
        // The list owns the window; the caller gets only a raw pointer, which stays valid as long
        // as this Maker lives.
        made.push_back(std::make_unique<FakeWindow>(forms));
        return made.back().get();
    }
};

// The order of the members matters: maker and the open window are built from forms, so forms is
// declared before them and destroyed after them.
struct Gates : dufo::test::UsersFixture {
    frm_admin forms{app};
    FakeToolbar tool;
    Maker maker{forms};
    FakeWindow open{forms};  // one document window is open
    int pravapRuns = 0;

    void SetUp() override
    {
        UsersFixture::SetUp();
        // User 1 has the last field set to true and user 2 leaves it at its default. The tests
        // switch between the two through app.uz_cislo.
        makeUsers({{1, QStringLiteral("Správce"), {}, {}, true}, {2, QStringLiteral("Účetní")}});
        forms.tool = &tool;
        // This login makes forms.posledni() equal 1, the count that a refused call must leave as
        // it is. It also makes the repairs answer with kCloseFirst once their gate is passed.
        forms.login(&open, QStringLiteral("Pracovníci"));
    }
    void program(const char* name, const char* argument = "")
    {
        MenuPrograms p;
        p.shell = repairShellOf(forms);
        // Only pravap is replaced, by a counter that shows no window; the other programs run with
        // what MenuPrograms holds by default.
        p.pravap = [this](AppState&, const RepairShell&) {
            ++pravapRuns;
            return true;
        };
        runMenuProgram(app, QString::fromLatin1(name), QString::fromLatin1(argument), p);
    }
    void window(const char* code, const Value& first = Value(), const Value& second = Value())
    {
        // The program's real registry meets the fake maker here, so the gate tested is the one
        // declared in the entry.
        frm_reg(app, forms, programRegistry(), maker, Value(QString::fromLatin1(code)), first, second);
    }
    // The wording is written out here on purpose and only the name of the option comes from
    // nazevSpravy, so a changed message makes the test fail.
    QString refusal(Sprava what) const
    {
        return QStringLiteral("Volbu „%1“ smí spustit jen správce programu.\n"
                              "Příznak Správce nastavuje správce v nabídce SPRÁVA / Uživatelé.")
            .arg(nazevSpravy(what));
    }
};

const QString kCloseFirst = QStringLiteral("Nejprve uzavřete všechny okna aplikace !");

TEST_F(Gates, EveryEntryPointRefusesANonAdministratorFirstAndLetsTheAdministratorOn)
{
    // The gate gives the option that the refusal must name; reachedNextStep holds the evidence
    // that the administrator got past it, which differs by entry point.
    struct Case {
        const char* what;
        Sprava gate;
        std::function<void(Gates&)> run;
        std::function<bool(Gates&)> reachedNextStep;
    };
    // Exactly one message is required, so a refusal followed by the expected notice would not
    // pass. The text is captured by value because the returned lambda outlives the parameter.
    const auto shown = [](const QString& text) {
        return [text](Gates& g) { return g.dialogs.messages().size() == 1 && g.dialogs.lastText() == text; };
    };
    const auto opened = [](const char* code) {
        return [code](Gates& g) { return g.maker.codes == QStringList{QString::fromLatin1(code)}; };
    };
    const Case cases[] = {
        // the repairs go on to their own refusal while a window is open
        {"company structure repair", Sprava::OpravaStruktur, [](Gates& g) { g.program("opravas", "1"); },
         shown(kCloseFirst)},
        {"settings structure repair", Sprava::OpravaStruktur, [](Gates& g) { g.program("opravas", "0"); },
         shown(kCloseFirst)},
        {"reindex", Sprava::Reindexace, [](Gates& g) { g.program("opravai"); }, shown(kCloseFirst)},
        {"user administration", Sprava::Uzivatele, [](Gates& g) { g.program("pravap"); },
         [](Gates& g) { return g.pravapRuns == 1 && g.dialogs.messages().isEmpty(); }},
        // not built yet: the gate, then the notice
        {"backup", Sprava::Zaloha, [](Gates& g) { g.program("zuloz"); }, shown(notYetText(QStringLiteral("zuloz")))},
        {"restore", Sprava::Obnova, [](Gates& g) { g.program("zobnov"); },
         shown(notYetText(QStringLiteral("zobnov")))},
        {"remote support", Sprava::VzdalenaPodpora, [](Gates& g) { g.program("stahni_tv"); },
         shown(notYetText(QStringLiteral("stahni_tv")))},
        {"update check", Sprava::KontrolaVerze, [](Gates& g) { g.program("aktual"); },
         shown(notYetText(QStringLiteral("aktual")))},
        {"antivirus data repair", Sprava::OpravaAntivirus, [](Gates& g) { g.program("opr_anti"); },
         shown(notYetText(QStringLiteral("opr_anti")))},
        {"year values", Sprava::RocniHodnoty, [](Gates& g) { g.program("pk2025"); },
         shown(notYetText(QStringLiteral("pk2025")))},
        // the registry itself, whoever calls it
        {"renumbering window", Sprava::Precislovani, [](Gates& g) { g.window(" fmadmin "); }, opened("FMADMIN")},
        {"wage-sheet editor", Sprava::EditorMzdovehoListu,
         [](Gates& g) { g.window("FMEDIT_MZDY", Value(7), Value(202503)); }, opened("FMEDIT_MZDY")},
        {"program settings", Sprava::NastaveniProgramu, [](Gates& g) { g.window("FMPRG_NAST"); },
         opened("FMPRG_NAST")},
        {"other programs' folders", Sprava::DalsiCesty, [](Gates& g) { g.window("FM_DCESTY"); },
         opened("FM_DCESTY")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The user without the right goes first, while the list of codes and the counter are still
        // empty, so the checks for nothing opened and nothing run speak of this call alone.
        app.uz_cislo = 2;
        dialogs.clear();
        c.run(*this);
        // For the repairs this also fixes the order of the checks: a window is open, so testing
        // for that before the right would show kCloseFirst instead.
        EXPECT_EQ(shownTexts(), QStringList{refusal(c.gate)});
        EXPECT_TRUE(maker.codes.isEmpty());
        EXPECT_EQ(pravapRuns, 0);
        EXPECT_TRUE(tool.on);
        EXPECT_EQ(forms.posledni(), 1);

        app.uz_cislo = 1;
        dialogs.clear();
        c.run(*this);
        EXPECT_TRUE(c.reachedNextStep(*this)) << shownTexts().join(u'|').toStdString();
        EXPECT_TRUE(tool.on);
        // back to one open window for the next case
        for (int slot = forms.posledni(); slot > 1; --slot)
            forms.release(forms.form(slot));
        // Both records add up over calls; left uncleared, they would fail the next case's checks
        // for an empty list and a zero count.
        maker.codes.clear();
        pravapRuns = 0;
    }
}

// A window or program open to everyone passes without a question to the rights.
TEST_F(Gates, OrdinaryWindowsAndProgramsAreOpenToEveryone)
{
    app.uz_cislo = 2;
    window("FMPOJ");
    EXPECT_EQ(maker.codes, QStringList{QStringLiteral("FMPOJ")});
    // The notice must be the only text shown: a refusal before it would make the list longer.
    program("puzav");
    EXPECT_EQ(shownTexts(), QStringList{notYetText(QStringLiteral("puzav"))});
}

// The bars that the menu disables for a non-administrator are exactly the bars whose entry
// point is gated: the menu and the gates cannot drift apart.
TEST(AdminMenu, TheAdministratorBarsAreTheGatedOnes)
{
    AppState app;
    for (const MenuPad& pad : mainMenuTree())
        for (const MenuBar& bar : pad.bars) {
            if (bar.separator)
                continue;
            const RegistryEntry* window = programRegistry().find(bar.action.name);
            // A window bar counts as gated when its registry entry names a right, a program bar
            // when spravaProgramu knows its name. A window code missing from the registry and any
            // other kind of action count as not gated.
            const bool gated = bar.action.kind == MenuAction::Kind::Window
                ? window && window->admin.has_value()
                : bar.action.kind == MenuAction::Kind::Program && spravaProgramu(bar.action.name).has_value();
            EXPECT_EQ(bar.adminOnly, gated) << bar.caption.toStdString();
            EXPECT_EQ(isMenuBarEnabled(bar, app, false), !bar.adminOnly && !bar.multiCompanyOnly)
                << bar.caption.toStdString();
            // all of "Správa" but the password change and the environment
            const bool own = bar.caption == QStringLiteral("Změna hesla") || bar.caption == QStringLiteral("Prostředí");
            // Pins the menu from its other side: a bar reserved for the administrator under
            // another pad fails here even if its entry point is gated as well.
            EXPECT_EQ(bar.adminOnly, pad.caption == QStringLiteral("Správa") && !own) << bar.caption.toStdString();
        }
}

}  // namespace
