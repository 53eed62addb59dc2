// Permanent deductions: the non-seizable amount of the editor, the editor's component choice
// and save rules, and the list's table work on a generated company.

#include "employees/deductions/deductions.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "settings/company_settings.h"
#include "shell/demo/sample_company.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace dufo;
using namespace dufo::deductions;

namespace {

Decimal dec(const char* t) { return *Decimal::parse(QString::fromLatin1(t)); }

}  // namespace

TEST(Deductions, NonSeizableAmountByThePeriodsRule)
{
    CompanySettings dod;
    dod.ex_zm = 4860;
    dod.ex_nnb = 14680;
    struct Case {
        int period, dependants;
        bool withoutBasic;
        const char* amount;
    };
    const Case cases[] = {
        {202501, 0, false, "14655"}, {202501, 1, false, "19540"}, {202501, 2, false, "24425"},
        {202501, 0, true, "0"},      {202501, 1, true, "4885"},
        // Before July 2020: two thirds and a quarter, raised to a whole crown.
        {202006, 2, false, "19541"},  // 13026.67 + 2 x 3256.67 = 19540.01
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.period * 100 + c.dependants);
        EXPECT_EQ(vypoc_castku(dod, c.period, c.dependants, c.withoutBasic), dec(c.amount));
    }
}

TEST(Deductions, ChoosingAComponent)
{
    const Component percent{730, QStringLiteral("Odbory"), QStringLiteral("P"), dec("1.5")};
    const Component sum{720, QStringLiteral("Spoření"), QStringLiteral("S"), 0};
    const Component sumWithRate{721, QStringLiteral("Půjčka"), QStringLiteral("S"), 250};

    // A percent component picked after typing 500: its rate into the percent; the typed
    // amount stays (the month computes the amount from the percent).
    rec::TRVDATA r;
    r.dcastka = 100;
    ChoiceResult c = applyChoice(r, 500, 0, percent, std::nullopt);
    EXPECT_EQ(c.dslm, 730);
    EXPECT_TRUE(c.percent);
    EXPECT_EQ(r.dproc, dec("1.5"));
    EXPECT_EQ(r.dcastka, Decimal(100));
    EXPECT_EQ(r.dslm, Decimal(730));

    // A sum component without a rate keeps the typed amount and clears the percent.
    r.dcastka = 400;
    c = applyChoice(r, 500, 730, sum, percent);
    EXPECT_FALSE(c.percent);
    EXPECT_EQ(r.dcastka, Decimal(400));
    EXPECT_EQ(r.dproc, Decimal(0));

    // With a rate, a different number takes it; the same number typed keeps the amount.
    c = applyChoice(r, 500, 720, sumWithRate, sum);
    EXPECT_EQ(r.dcastka, Decimal(250));
    r.dcastka = 300;
    c = applyChoice(r, 721, 720, sumWithRate, sum);
    EXPECT_EQ(r.dcastka, Decimal(300));

    // The picker closed: a typed number of the ranges that SLM lacks becomes 0; any other
    // falls back to the component chosen before.
    c = applyChoice(r, 755, 721, std::nullopt, sumWithRate);
    EXPECT_EQ(c.dslm, 0);
    EXPECT_EQ(c.name, QStringLiteral("???"));
    EXPECT_EQ(c.kind, QStringLiteral("S"));
    c = applyChoice(r, 500, 721, std::nullopt, sumWithRate);
    EXPECT_EQ(c.dslm, 721);
    EXPECT_EQ(c.name, QStringLiteral("Půjčka"));

    for (int n : {470, 474, 701, 899})
        EXPECT_TRUE(isAllowedComponent(n)) << n;
    for (int n : {0, 469, 475, 700, 900})
        EXPECT_FALSE(isAllowedComponent(n)) << n;
}

TEST(Deductions, SaveRulesOfAComputedRow)
{
    struct Case {
        bool pocitat;
        int type;
        const char* dcastka;
        const char* vyz;
        const char* claim;
    };
    const Case cases[] = {
        {true, 0, "3000", "3000", "0"},
        {true, 1, "500", "3000", "0"},
        {true, 2, "500", "0", "7000"},
        {true, 3, "500", "0", "7000"},
        {false, 0, "500", "3000", "7000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type + (c.pocitat ? 10 : 0));
        rec::TRVDATA r;
        r.pocitat = c.pocitat;
        r.trv_typ = c.type;
        r.dcastka = 500;
        r.vyz_bezne = 3000;
        r.vyz_nedopl = 3000;
        r.pohl_celk = r.pohl_pocr = r.pohl_zbyt = 7000;
        prepareForSave(r);
        EXPECT_EQ(r.dcastka, dec(c.dcastka));
        EXPECT_EQ(r.vyz_bezne, dec(c.vyz));
        EXPECT_EQ(r.vyz_nedopl, dec(c.vyz));
        EXPECT_EQ(r.pohl_celk, dec(c.claim));
        EXPECT_EQ(r.pohl_pocr, dec(c.claim));
        EXPECT_EQ(r.pohl_zbyt, dec(c.claim));
    }
}

TEST(Deductions, HeaderText)
{
    EXPECT_EQ(headerText(QStringLiteral("Novák "), QStringLiteral("Jan "), false),
              QStringLiteral("Novák  Jan       Bude se uplatňovat pravidlo 4 exekucí, pokud nastane automaticky!!"));
    EXPECT_EQ(headerText(QStringLiteral("Novák"), QStringLiteral("Jan"), true),
              QStringLiteral("Novák  Jan       Pravidlo 4 exekucí se nebude uplatňovat z důvodu !!"));
}

struct DeductionTables : ::testing::Test {
    QTemporaryDir dir;
    AppState app;
    WorkArea* trv = nullptr;

    void SetUp() override
    {
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("DATA")));
        app.ccfcis = dir.path() + QStringLiteral("/DATA/");
        app.searchPath = {app.ccfcis};
        sample::CompanyOptions o;
        o.employees = 2;
        QString error;
        ASSERT_TRUE(sample::makeCompany(app, o, nullptr, &error)) << error.toStdString();
        for (const char* t : {"TRVDATA", "SLM", "ROKDATA"})
            ASSERT_TRUE(vquse(app, QString::fromLatin1(t), QString::fromLatin1(t)));
        trv = session().area(QStringLiteral("TRVDATA"));
        ASSERT_TRUE(trv);
    }
    DataSession& session() { return app.vq->session(); }

    // Appends a TRVDATA row directly.
    void row(const char* id, qint64 ccis, int dslm, bool neplat = false, bool deleted = false)
    {
        rec::TRVDATA r;
        r.trv_id = QString::fromLatin1(id);
        r.dprac = Decimal(ccis);
        r.dslm = dslm;
        r.neplat = neplat;
        ASSERT_TRUE(rec::append(*trv, r));
        if (deleted)
            ASSERT_TRUE(trv->deleteRecord());
    }
    QStringList ids(WorkArea* a)
    {
        QStringList out;
        for (a->goTop(); !a->eof(); a->skip(1))
            out << a->value(u"TRV_ID")->text().trimmed() + (a->value(u"NEPLAT")->logical() ? QStringLiteral("!") : QString());
        return out;
    }
};

TEST_F(DeductionTables, ListSaveInvalidAndHistory)
{
    row("T_A", 7001, 720);
    row("T_B", 7002, 720);
    row("T_C", 7001, 999, true);
    row("T_D", 7001, 720, false, true);

    WorkArea* list = naplnTrvdatap(session(), 7001);
    ASSERT_TRUE(list);
    EXPECT_EQ(ids(list), (QStringList{"T_A", "T_C!"}));
    list->goTop();
    const std::optional<Component> c720 = findComponent(session(), 720);
    EXPECT_EQ(list->value(u"DSLN")->text().trimmed(), c720 ? c720->lnaz.left(25) : QString());
    list->skip(1);
    EXPECT_EQ(list->value(u"DSLN")->text().trimmed(), QString());  // 999 is not a component

    // A new row gets an identifier of 11 characters and comes at the end of the list.
    rec::TRVDATA added;
    added.dslm = 720;
    added.dcastka = 150;
    ASSERT_TRUE(ulozRadek(session(), added, true, 7001));
    EXPECT_EQ(added.trv_id.size(), 11);
    EXPECT_TRUE(added.trv_id.startsWith(QStringLiteral("T_")));
    EXPECT_EQ(added.dprac, Decimal(7001));
    EXPECT_EQ(ids(list).last(), added.trv_id);

    // Saving it again changes the same rows.
    const std::uint32_t rows = trv->recordCount();
    added.dcastka = 175;
    ASSERT_TRUE(ulozRadek(session(), added, false, 7001));
    EXPECT_EQ(trv->recordCount(), rows);
    EXPECT_EQ(ids(list).size(), 3);
    ASSERT_TRUE(najdiRadek(session(), added.trv_id));
    EXPECT_EQ(trv->value(u"DCASTKA")->number(), Decimal(175));

    // Invalid, never deleted: the row stays in the table and in the list, marked.
    ASSERT_TRUE(zneplatni(session(), QStringLiteral("T_A")));
    EXPECT_EQ(trv->recordCount(), rows);
    ASSERT_TRUE(najdiRadek(session(), QStringLiteral("T_A")));
    EXPECT_TRUE(trv->value(u"NEPLAT")->logical());
    EXPECT_FALSE(trv->isDeleted().value_or(true));
    EXPECT_EQ(ids(list).first(), QStringLiteral("T_A!"));
    EXPECT_FALSE(najdiRadek(session(), QStringLiteral("T_D")));  // deleted rows are not found

    // The history: the closed periods' rows of the identifier by period.
    WorkArea* rok = session().area(QStringLiteral("ROKDATA"));
    for (int period : {202502, 202501}) {
        ASSERT_TRUE(rok->appendBlank());
        rok->replace(u"TRV_ID", Value(QStringLiteral("T_A")));
        rok->replace(u"DOBD", Value(Decimal(period)));
        rok->replace(u"DPRAC", Value(Decimal(7001)));
    }
    WorkArea* opis = naplnOpisTrv(session(), QStringLiteral("T_A"));
    ASSERT_TRUE(opis);
    QList<qint64> periods;
    for (opis->goTop(); !opis->eof(); opis->skip(1))
        periods << opis->value(u"DOBD")->number().toInt64();
    EXPECT_EQ(periods, (QList<qint64>{202501, 202502}));
    EXPECT_EQ(naplnOpisTrv(session(), QStringLiteral("T_X"))->recordCount(), 0u);
}
