#include "forms/registry.h"

#include "fakes.h"
#include "platform/table/engine/session.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <QSet>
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
    std::vector<std::unique_ptr<FakeWindow>> made;
    QList<QList<Value>> arguments;
    QStringList codes;
    bool fail = false;
    int holds = 0;

    FakeMaker(AppState& a, frm_admin& f) : app(a), forms(f) {}
    RegisteredWindow* create(const RegistryEntry& e, const QString&, const QList<Value>& args) override
    {
        codes << e.code;
        arguments << args;
        if (fail)
            return nullptr;
        const int s = app.sessions->create().id();
        app.vq->nastavds(Value(s));
        made.push_back(std::make_unique<FakeWindow>(forms, s));
        return made.back().get();
    }
    void holdUpdates(bool hold) override { holds += hold ? 1 : -1; }
};

struct Registry : ::testing::Test {
    ui::ScriptedDialogs dialogs;
    AppState app;
    frm_admin forms{app};
    FakeToolbar tool;
    FakeMaker maker{app, forms};

    void SetUp() override
    {
        app.dialogs = &dialogs;
        forms.tool = &tool;
    }
    RegisteredWindow* reg(const Value& code, const Value& first = Value(), const Value& second = Value())
    {
        return frm_reg(app, forms, maker, code, first, second);
    }
};

}  // namespace

TEST(RegistryTable, TitlesAndArguments)
{
    struct Case {
        const char* code;
        Value first, second;
        const char* title;
        QList<Value> passed;
    };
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
        const RegistryEntry* e = findRegistryEntry(QString::fromUtf8(c.code));
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(registryTitle(*e, c.first, c.second), QString::fromUtf8(c.title));
        EXPECT_EQ(registryArguments(*e, c.first, c.second), c.passed);
    }
    EXPECT_EQ(findRegistryEntry(QStringLiteral("FMPRACX")), nullptr);
    EXPECT_EQ(findRegistryEntry(QStringLiteral("FM PRAC")), nullptr);
}

// Titles are the windows' keys: two codes must not share a fixed title.
TEST(RegistryTable, CodesAndFixedTitlesAreDistinct)
{
    QSet<QString> codes, titles;
    for (const RegistryEntry& e : registryTable()) {
        EXPECT_FALSE(codes.contains(e.code)) << e.code.toStdString();
        codes << e.code;
        const QString t = registryTitle(e, Value(), Value());
        EXPECT_FALSE(titles.contains(t)) << t.toStdString();
        titles << t;
    }
    EXPECT_EQ(codes.size(), 55);
}

TEST_F(Registry, OpensATitleOnceAndBringsItForward)
{
    RegisteredWindow* w = reg(Value(QStringLiteral("fmprac")));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(forms.posledni(), 1);
    EXPECT_EQ(w->caption(), QStringLiteral("Pracovníci"));
    EXPECT_EQ(tool.titles, QStringList{QStringLiteral("Pracovníci")});
    EXPECT_EQ(maker.holds, 0);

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
    EXPECT_EQ(maker.made.back()->ipracCalls, QList<Value>{Value(15)});
    reg(Value(QStringLiteral("FMPRAC")), Value(15));
    EXPECT_TRUE(maker.made.front()->ipracCalls.isEmpty());

    // one employee's sick notes open beside the list of all of them
    reg(Value(QStringLiteral("FMNEMDATA")), Value(0));
    reg(Value(QStringLiteral("FMNEMDATA")), Value(15));
    EXPECT_EQ(forms.posledni(), 4);
}

TEST_F(Registry, RefusedCodesOpenNothing)
{
    struct Case {
        Value code;
        const char* text;
    };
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
    EXPECT_EQ(maker.codes.size(), 2);
    EXPECT_EQ(forms.posledni(), 1);
    EXPECT_EQ(tool.titles, QStringList{QStringLiteral("Pracovníci")});
    EXPECT_EQ(maker.holds, 0);
}

// The caller's exact setting comes back on every way out, in the caller's own session, even
// when the window opened moved vq to its session.
TEST_F(Registry, CallersExactSettingIsRestored)
{
    const int caller = app.sessions->create().id();
    const Value codes[] = {Value(QStringLiteral("FMPRAC")), Value(QStringLiteral("FMPRAC")), Value(1),
                           Value(QStringLiteral("FMXX"))};
    for (bool exact : {false, true}) {
        for (const Value& code : codes) {
            app.vq->nastavds(Value(caller));
            app.vq->session().settings().exact = exact;
            reg(code);
            EXPECT_EQ(app.sessions->session(caller)->settings().exact, exact) << code.toText().toStdString();
        }
        forms.konec();
    }
}
