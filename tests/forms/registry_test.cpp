/*
 * Checks how registered windows are opened by code: one window per title, a repeated request
 * bringing the open one forward, and refusals reported in a message box. The fixture's reg passes
 * a code through frm_reg, which looks it up in the registry and asks a fake maker for the window.
 * The fake records its calls and moves vq to a new session, so the tests can also see that nothing
 * is made needlessly and that the caller's settings survive.
 */
#include "forms/registry.h"

#include "fakes.h"
#include "platform/table/engine/session.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace dufo;
using namespace dufo::forms;
using namespace dufo::forms::test;

namespace {

// Makes fake windows; each opens in a session of its own, as the real windows do.
struct FakeMaker : WindowMaker {
    AppState& app;
    frm_admin& forms;
    // Owns the windows; create hands out plain pointers that stay valid as the vector grows,
    // because the windows themselves do not move.
    std::vector<std::unique_ptr<FakeWindow>> made;
    QList<QList<Value>> arguments;
    QStringList codes;
    bool fail = false;
    // Goes up on a hold and down on a release, so 0 after a call means that the two were balanced.
    int holds = 0;

    FakeMaker(AppState& a, frm_admin& f) : app(a), forms(f) {}
    // The code and arguments are noted before the failure switch is looked at, so a failed attempt
    // is counted too.
    RegisteredWindow* create(const RegistryEntry& e, const QString&, const QList<Value>& args) override
    {
        codes << e.code;
        arguments << args;
        if (fail)
            return nullptr;
        const int s = app.sessions->create().id();
        // Leaves vq on the new window's session on purpose; the exact-setting test depends on it.
        app.vq->nastavds(Value(s));
        made.push_back(std::make_unique<FakeWindow>(forms, s));
        return made.back().get();
    }
    void holdUpdates(bool hold) override { holds += hold ? 1 : -1; }
};

// The codes the tests open: four windows and the registry's codes not built yet.
WindowRegistry testRegistry()
{
    WindowRegistry r(unbuiltWindows());
    r.add({QStringLiteral("FMPRAC"), QStringLiteral("Pracovníci")});
    r.add({QStringLiteral("FMPOJ"), QStringLiteral("Seznam pojišťoven")});
    r.add({QStringLiteral("FMKALKUL"), QStringLiteral("Mzdová kalkulačka"), TitleRule::Fixed, PassedOn::First});
    // The title depends on whether a first argument was given, so the list of all and the list of
    // one employee count as two different windows.
    r.add({QStringLiteral("FMNEMDATA"), QStringLiteral("Dočasné prac. neschopnosti pracovníka "), TitleRule::FirstWhenGiven,
           PassedOn::FirstWhenGiven, QStringLiteral("Dočasné prac. neschopnosti"), std::nullopt});
    return r;
}

// The order of members matters: forms is built on app and the maker on both, and the maker's
// windows are destroyed before the forms they refer to.
struct Registry : ::testing::Test {
    ui::ScriptedDialogs dialogs;
    AppState app;
    frm_admin forms{app};
    FakeToolbar tool;
    FakeMaker maker{app, forms};
    const WindowRegistry registry = testRegistry();

    void SetUp() override
    {
        app.dialogs = &dialogs;
        forms.tool = &tool;
    }
    RegisteredWindow* reg(const Value& code, const Value& first = Value(), const Value& second = Value())
    {
        return frm_reg(app, forms, registry, maker, code, first, second);
    }
};

}  // namespace

// The registry finds a code trimmed and in any case; a code added again keeps its place.
TEST(WindowRegistry, FindsCodesAndReplacesInPlace)
{
    WindowRegistry r({{QStringLiteral("FMPRAC"), QStringLiteral("Pracovníci")},
                      {QStringLiteral(" fmpoj "), QStringLiteral("Seznam pojišťoven")}});
    ASSERT_NE(r.find(QStringLiteral(" fmprac ")), nullptr);
    // The entry was added as " fmpoj ", so codes are trimmed and put in capitals when stored.
    EXPECT_EQ(r.find(QStringLiteral("FMPOJ"))->code, QStringLiteral("FMPOJ"));
    EXPECT_EQ(r.find(QStringLiteral("FMPRACX")), nullptr);
    // Trimming touches the ends alone; a space inside the code makes it a different one.
    EXPECT_EQ(r.find(QStringLiteral("FM PRAC")), nullptr);

    r.add({QStringLiteral("fmprac"), QStringLiteral("Seznam pracovníků"), TitleRule::First, PassedOn::First});
    // The second "fmprac" took over the first entry, title and rule included, so the size stays at
    // 2.
    ASSERT_EQ(r.entries().size(), 2u);
    EXPECT_EQ(r.entries().front().code, QStringLiteral("FMPRAC"));
    EXPECT_EQ(r.entries().front().title, QStringLiteral("Seznam pracovníků"));
    EXPECT_EQ(r.entries().front().rule, TitleRule::First);
}

TEST_F(Registry, OpensATitleOnceAndBringsItForward)
{
    RegisteredWindow* w = reg(Value(QStringLiteral("fmprac")));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(forms.posledni(), 1);
    EXPECT_EQ(w->caption(), QStringLiteral("Pracovníci"));
    EXPECT_EQ(tool.titles, QStringList{QStringLiteral("Pracovníci")});
    EXPECT_EQ(maker.holds, 0);

    // The same pointer comes back, and the maker's single recorded code shows that it was not
    // asked again.
    EXPECT_EQ(reg(Value(QStringLiteral(" FMPRAC "))), w);
    EXPECT_EQ(forms.posledni(), 1);
    EXPECT_EQ(maker.codes.size(), 1);
    EXPECT_EQ(maker.made.front()->forward, 1);
    EXPECT_TRUE(dialogs.waitTexts().contains(QStringLiteral("Formulář existuje.")));
    EXPECT_TRUE(dialogs.messages().isEmpty());

    // the open calculator is switched to the employee, other windows are not
    reg(Value(QStringLiteral("FMKALKUL")), Value(0));
    reg(Value(QStringLiteral("FMKALKUL")), Value(15));
    ASSERT_EQ(maker.made.size(), 2u);
    // Opening with 0 made no such call; the second request reused the window and passed it 15.
    EXPECT_EQ(maker.made.back()->ipracCalls, QList<Value>{Value(15)});
    reg(Value(QStringLiteral("FMPRAC")), Value(15));
    EXPECT_TRUE(maker.made.front()->ipracCalls.isEmpty());

    // one employee's sick notes open beside the list of all of them
    reg(Value(QStringLiteral("FMNEMDATA")), Value(0));
    reg(Value(QStringLiteral("FMNEMDATA")), Value(15));
    // Employees, calculator and the two sick-note windows make four.
    EXPECT_EQ(forms.posledni(), 4);
}

TEST_F(Registry, RefusedCodesOpenNothing)
{
    struct Case {
        Value code;
        const char* text;
    };
    // A number and an empty value are refused as not being text. An unknown code is named in its
    // message trimmed and in capitals.
    const Case cases[] = {
        {Value(5), "Název registrovaného formuláře není text"},
        {Value(), "Název registrovaného formuláře není text"},
        {Value(QStringLiteral(" fmneznamy ")), "Neznámý název registrovaného formuláře: FMNEZNAMY"},
    };
    for (const Case& c : cases) {
        dialogs.clear();
        reg(c.code);
        ASSERT_EQ(dialogs.messages().size(), 1);
        const ui::MessageBox& box = dialogs.messages().first().box;
        EXPECT_EQ(box.text, QString::fromUtf8(c.text));
        EXPECT_EQ(box.caption, QStringLiteral("ZO-zizodo: FRM_REG"));
        EXPECT_EQ(box.icon, ui::Icon::Stop);
    }
    EXPECT_TRUE(maker.codes.isEmpty());
    EXPECT_EQ(forms.posledni(), 0);
}

TEST_F(Registry, AWindowThatDidNotOpenIsNotRegistered)
{
    reg(Value(QStringLiteral("FMPRAC")));
    maker.fail = true;
    reg(Value(QStringLiteral("FMPOJ")));
    // The maker was asked both times, but the null it returned the second time left the count and
    // the toolbar at one window.
    EXPECT_EQ(maker.codes.size(), 2);
    EXPECT_EQ(forms.posledni(), 1);
    EXPECT_EQ(tool.titles, QStringList{QStringLiteral("Pracovníci")});
    // The hold on updates has to be released on the failing path as well.
    EXPECT_EQ(maker.holds, 0);
}

// The caller's exact setting comes back on every way out, in the caller's own session, even
// when the window opened moved vq to its session.
TEST_F(Registry, CallersExactSettingIsRestored)
{
    const int caller = app.sessions->create().id();
    // Four ways out: a window opened, the same one found open, a code that is not text, and an
    // unknown code.
    const Value codes[] = {Value(QStringLiteral("FMPRAC")), Value(QStringLiteral("FMPRAC")), Value(1),
                           Value(QStringLiteral("FMXX"))};
    // Both values are tried, since a call that simply left the setting at one fixed value would
    // pass with the other missing.
    for (bool exact : {false, true}) {
        for (const Value& code : codes) {
            // The previous call may have left vq in the window's session, and the setting must go
            // into the caller's.
            app.vq->nastavds(Value(caller));
            app.vq->session().settings().exact = exact;
            reg(code);
            // Looked up by number rather than through vq, which may be on another session by now.
            EXPECT_EQ(app.sessions->session(caller)->settings().exact, exact) << code.toText().toStdString();
        }
        forms.konec();
    }
}
