#include "forms/frm_admin.h"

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

struct Manager : ::testing::Test {
    ui::ScriptedDialogs dialogs;
    AppState app;
    std::unique_ptr<frm_admin> forms;
    FakeToolbar tool;
    std::vector<std::unique_ptr<FakeWindow>> windows;

    void SetUp() override
    {
        app.dialogs = &dialogs;
        forms = std::make_unique<frm_admin>(app);
        forms->tool = &tool;
    }
    FakeWindow* open(const QString& title, int session = 1)
    {
        windows.push_back(std::make_unique<FakeWindow>(*forms, session));
        forms->login(windows.back().get(), title);
        return windows.back().get();
    }
    QStringList captions() const
    {
        QStringList out;
        for (int i = 1; i <= forms->posledni(); ++i)
            out << forms->form(i)->caption();
        return out;
    }
};

}  // namespace

TEST_F(Manager, RegistrationAndTheEmptyState)
{
    EXPECT_EQ(app.frm_app, forms.get());
    EXPECT_EQ(forms->aForm().size(), 1);
    EXPECT_EQ(forms->aParam.size(), 1);
    EXPECT_EQ(forms->aParam.at(0), Value(false));

    FakeWindow* a = open(QStringLiteral("Pracovníci"));
    // the first registration: both slots 1
    EXPECT_EQ(forms->active_form(), 1);
    EXPECT_EQ(forms->pre_form(), 1);
    EXPECT_EQ(a->caption(), QStringLiteral("Pracovníci"));
    open(QStringLiteral("Složky mzdy"));
    EXPECT_EQ(forms->active_form(), 2);
    EXPECT_EQ(forms->pre_form(), 1);
    EXPECT_EQ(tool.titles, forms->aCapt());
    EXPECT_EQ(tool.current(), QStringLiteral("Složky mzdy"));

    // the key is the exact caption
    EXPECT_EQ(forms->index(QStringLiteral("Složky mzdy")), 2);
    EXPECT_EQ(forms->index(QStringLiteral("Složky mzdy ")), 0);
    EXPECT_EQ(forms->index(QStringLiteral("složky mzdy")), 0);

    // closing every window leaves one empty slot in each array
    forms->konec();
    EXPECT_EQ(forms->posledni(), 0);
    EXPECT_EQ(forms->aForm(), QList<RegisteredWindow*>{nullptr});
    EXPECT_EQ(forms->aCapt(), QStringList{QString()});
    EXPECT_TRUE(tool.titles.isEmpty());
    EXPECT_EQ(tool.selected, -1);
}

// Closing a window keeps the active and previous slots on the windows they named, so that
// closing the active window closes the window that is active.
TEST_F(Manager, SlotsFollowTheirWindowsWhenOneCloses)
{
    struct Case {
        const char* name;
        int activate;      // slot made active after opening A, B, C (0: leave C active)
        int close;         // slot closed
        const char* active;
        const char* pre;   // "" when none
    };
    const Case cases[] = {
        {"middle closed, last active", 0, 2, "C", ""},
        {"first closed, last active", 0, 1, "C", "B"},
        {"active closed: the previous takes over", 0, 3, "B", ""},
        {"middle closed, first active", 1, 2, "A", "C"},
        {"first closed while active after C", 1, 1, "C", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        windows.clear();
        forms = std::make_unique<frm_admin>(app);
        forms->tool = &tool;
        tool.titles.clear();
        FakeWindow* w[] = {open("A"), open("B"), open("C")};
        if (c.activate) {
            forms->deactivated(w[2]);
            forms->activated(w[c.activate - 1]);
        }
        w[c.close - 1]->release_form();
        ASSERT_EQ(forms->posledni(), 2);
        EXPECT_EQ(tool.titles, forms->aCapt());
        EXPECT_EQ(captions(), forms->aCapt());
        ASSERT_NE(forms->activeWindow(), nullptr);
        EXPECT_EQ(forms->activeWindow()->caption(), QString::fromUtf8(c.active));
        const RegisteredWindow* pre = forms->form(forms->pre_form());
        EXPECT_EQ(pre ? pre->caption() : QString(), QString::fromUtf8(c.pre));

        // "Zavřít aktuální formulář" closes the window that was named active
        const QString expected = forms->activeWindow()->caption();
        forms->closeActive();
        EXPECT_EQ(forms->posledni(), 1);
        EXPECT_FALSE(captions().contains(expected));
    }
}

TEST_F(Manager, ActivationBookkeeping)
{
    FakeWindow* a = open("A");
    FakeWindow* b = open("B");
    // switching from B to A: deactivation and activation both leave B as the previous window
    forms->deactivated(b);
    forms->activated(a);
    EXPECT_EQ(forms->active_form(), 1);
    EXPECT_EQ(forms->pre_form(), 2);
    EXPECT_EQ(tool.current(), QStringLiteral("A"));
    // the active window activated again (focus back from a dialog) keeps the previous slot
    forms->activated(a);
    EXPECT_EQ(forms->pre_form(), 2);
    // back to the previous window
    ASSERT_TRUE(forms->preForm());
    EXPECT_EQ(b->forward, 1);
    EXPECT_EQ(forms->active_form(), 2);
    EXPECT_EQ(forms->pre_form(), 1);
    // a minimised window is restored by preForm and by the list, and minAll minimises all
    forms->minAll();
    EXPECT_TRUE(a->isMinimised() && b->isMinimised());
    ASSERT_TRUE(forms->activateTitle(QStringLiteral("A")));
    EXPECT_FALSE(a->isMinimised());
    EXPECT_TRUE(b->isMinimised());
    EXPECT_FALSE(forms->activateTitle(QStringLiteral("A ")));

    // a window that is no longer registered leaves the previous slot alone
    FakeWindow gone(*forms);
    gone.title = QStringLiteral("X");
    forms->deactivated(&gone);
    EXPECT_EQ(forms->pre_form(), 2);

    // activation hands vq the window's data session
    const int s = app.sessions->create().id();
    FakeWindow* c = open("C", s);
    forms->activated(c);
    EXPECT_EQ(app.vq->datses, s);
}

TEST_F(Manager, PreFormOutsideTheSlotsDoesNothing)
{
    FakeWindow* a = open("A");
    FakeWindow* b = open("B");
    forms->deactivated(b);
    forms->activated(a);   // pre_form 2
    b->release_form();     // the previous window is gone
    EXPECT_FALSE(forms->preForm());
    a->release_form();
    EXPECT_FALSE(forms->preForm());
    forms->closeActive();  // nothing registered: nothing happens
    EXPECT_EQ(forms->posledni(), 0);
}

TEST_F(Manager, KonecAsksLastFirstAndStopsAtARefusal)
{
    const int s1 = app.sessions->create().id();
    const int s2 = app.sessions->create().id();
    const int s3 = app.sessions->create().id();
    FakeWindow* a = open("A", s1);
    FakeWindow* b = open("B", s2);
    FakeWindow* c = open("C", s3);
    b->refuse = true;
    EXPECT_FALSE(forms->konec());
    EXPECT_EQ(c->closed, 1);
    EXPECT_EQ(a->closed, 0);
    EXPECT_EQ(captions(), (QStringList{"A", "B"}));
    // vq was working in the refusing window's session when it answered
    EXPECT_EQ(app.vq->datses, s2);

    b->refuse = false;
    EXPECT_TRUE(forms->konec());
    EXPECT_EQ(forms->posledni(), 0);
    EXPECT_EQ(app.vq->datses, s1);
}

TEST_F(Manager, SessionUsersAndRetitle)
{
    const int s = app.sessions->create().id();
    FakeWindow* a = open("A", s);
    open("B", s);
    open("C");
    EXPECT_EQ(forms->sessionUsers(s), 2);
    a->release_form();
    EXPECT_EQ(forms->sessionUsers(s), 1);

    FakeWindow* c = windows.back().get();
    forms->retitle(c, QStringLiteral("Měsíční data pracovníka 8"));
    EXPECT_EQ(forms->index(QStringLiteral("Měsíční data pracovníka 8")), 2);
    EXPECT_EQ(tool.titles, forms->aCapt());
}

TEST(VratPole, FieldsOfAText)
{
    struct Case {
        Value text, n, separator;
        const char* field;
    };
    const Case cases[] = {
        {Value(" PRAC ; CCIS ;x"), Value(2), Value(";"), "CCIS"},
        {Value("a;b"), Value(1), Value(";"), "a"},
        {Value("a;b"), Value(3), Value(";"), ""},
        {Value("a;;b"), Value(2), Value(";"), ""},
        {Value("a, b"), Value(2), Value(", "), "b"},
        {Value("a;b"), Value(0), Value(";"), ""},
        {Value("a;b"), Value(Decimal::fromMantissa(15, 1)), Value(";"), ""},
        {Value(5), Value(1), Value(";"), ""},
        {Value("a;b"), Value("1"), Value(";"), ""},
        {Value("a;b"), Value(1), Value(1), ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(frm_admin::vrat_pole(c.text, c.n, c.separator), QString::fromUtf8(c.field))
            << c.text.toText().toStdString() << " " << c.n.toText().toStdString();
}
