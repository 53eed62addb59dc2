// The wage-sheet editor: its recomputation with each period's rates and its save into ROKDATA.

#include "service/wagesheet/wage_sheet.h"

#include "dictionary/soubory.h"
#include "platform/table/engine/table.h"
#include "platform/ui/dialogs.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>

using namespace dufo;
using namespace dufo::wagesheet;

namespace {

Decimal dec(const char* t) { return *Decimal::parse(QString::fromLatin1(t)); }

Decimal amount(const WageSheet& s, int dslm)
{
    const int i = s.find(dslm);
    return i < 0 ? Decimal(-999999) : s.rows()[i].dcastka;
}

}  // namespace

TEST(WageSheet, RecomputesWithThePeriodsRates)
{
    struct Case {
        int period;
        const char* gross;
        std::map<int, const char*> expected;
    };
    const Case cases[] = {
        {202401, "25333", {{480, "0"}, {490, "25400"}, {495, "25333"}, {496, "25333"}, {497, "25333"}, {498, "25333"},
                           {500, "6283"}, {510, "2280"}, {550, "1799"}, {560, "1140"}, {581, "3810"}}},
        {202401, "30000", {{560, "1350"}, {510, "2700"}, {550, "2130"}}},
        {202312, "30000", {{550, "1950"}, {490, "30000"}, {581, "4500"}}},
        {202006, "30000", {{480, "40140"}, {490, "40200"}, {581, "6030"}}},
        {201906, "30000", {{480, "40200"}, {500, "7500"}}},
        // before 2009 the sheet bears the rates of 2009
        {200812, "30000", {{480, "40200"}, {490, "40200"}, {500, "7500"}, {550, "1950"}, {581, "6030"}}},
        {202101, "30000", {{480, "0"}, {490, "30000"}}},
        // above three times the average wage (43 967) the part beyond is taxed at 23 %
        {202401, "150000", {{490, "150000"}, {581, "23948"}}},
    };
    for (const Case& c : cases) {
        WageSheet s(5, c.period, Decimal(43967));
        s.rows()[s.pridej_slm(100, true)].dcastka = dec(c.gross);
        s.prepocitej();
        for (const auto& [dslm, value] : c.expected)
            EXPECT_EQ(amount(s, dslm), dec(value)) << c.period << " " << c.gross << " row " << dslm;
    }
}

TEST(WageSheet, NetPayAndAgreementSetting)
{
    WageSheet s(5, 202401, Decimal(43967));
    s.rows()[s.pridej_slm(100, true)].dcastka = 25333;
    s.rows()[s.pridej_slm(590, false)].dcastka = 2000;
    s.rows()[s.pridej_slm(710, true)].dcastka = 500;
    s.rows()[s.pridej_slm(420, true)].dcastka = 0;
    s.prepocitej();
    EXPECT_EQ(amount(s, 600), Decimal(25333 - 1799 - 1140 - 2000));
    EXPECT_EQ(amount(s, 900), Decimal(25333 - 1799 - 1140 - 2000 - 500));
    EXPECT_FALSE(s.spocti(s.find(710)));  // typed by hand

    // an agreement under the withholding limit: no insurance, no advance; 600 without them
    s.dpp_ano = true;
    s.nastav();
    for (int n : {495, 496, 497, 498, 500, 510, 550, 560, 581}) {
        EXPECT_EQ(amount(s, n), Decimal(0)) << n;
        EXPECT_FALSE(s.rows()[s.find(n)].ulozit) << n;
    }
    EXPECT_EQ(amount(s, 600), Decimal(25333 - 2000));
    ASSERT_GE(s.find(591), 0);
    EXPECT_FALSE(s.rows()[s.find(591)].ulozit);

    EXPECT_FALSE(s.smaz(s.find(480)));
    EXPECT_FALSE(s.smaz(s.find(499) < 0 ? s.pridej_slm(499, false) : s.find(499)));
    EXPECT_TRUE(s.smaz(s.find(590)));
    EXPECT_EQ(s.find(590), -1);
}

struct WageSheetSave : ::testing::Test {
    QTemporaryDir dir;
    AppState app;
    ui::ScriptedDialogs dialogs;
    std::unique_ptr<Table> rok;

    void SetUp() override
    {
        app.dialogs = &dialogs;
        QList<FieldDef> fields;
        for (const FieldSpec& f : layoutFields(u"ROKDATA"))
            fields << FieldDef{f.name, f.type, f.width, f.decimals};
        QString error;
        rok = Table::create(dir.filePath(QStringLiteral("ROKDATA.DBF")), fields, {}, &error);
        ASSERT_TRUE(rok) << error.toStdString();
        // two periods; employee 5 has two rows in 202401 between employees 3 and 7
        row(202401, 3, 100, 1000);
        row(202401, 5, 100, 25333);
        row(202401, 5, 900, 20000, "123456/0100");
        row(202401, 7, 100, 3000);
        row(202402, 5, 100, 4000);
    }
    void row(int period, int cislo, int dslm, int amount, const char* account = "")
    {
        auto f = [this](const char* name) { return rok->fieldIndex(QString::fromLatin1(name)); };
        ASSERT_TRUE(rok->append({{f("DOBD"), Value(Decimal(period))}, {f("DPRAC"), Value(Decimal(cislo))},
                                 {f("DSLM"), Value(Decimal(dslm))}, {f("DCASTKA"), Value(Decimal(amount))},
                                 {f("DSRU"), Value(QString::fromLatin1(account))}, {f("TYP"), Value(Decimal(1))}}));
    }
    // period/employee/component of every row in file order (deleted rows marked "x")
    QStringList contents()
    {
        QStringList out;
        for (std::uint32_t r = 1; r <= rok->recordCount(); ++r) {
            auto v = [&](const char* f) { return rok->value(r, rok->fieldIndex(QString::fromLatin1(f)))->number().toString(0); };
            out << (*rok->isDeleted(r) ? QStringLiteral("x") : QString())
                    + v("DOBD") + QLatin1Char('/') + v("DPRAC") + QLatin1Char('/') + v("DSLM");
        }
        return out;
    }
};

TEST_F(WageSheetSave, GrowingKeepsTheFileOrderAndTheUnseenFields)
{
    WageSheet s(5, 202401, Decimal(43967));
    ASSERT_TRUE(s.load(*rok));
    EXPECT_EQ(s.pocet_pol(), 2);
    s.prepocitej();
    dialogs.answerNext(ui::Answer::Yes);
    ASSERT_TRUE(s.uloz(app, *rok));
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Změny byly uloženy."));

    // rows of amount 0 that are not ticked (590) are dropped; 585 is computed, so stored
    const QStringList got = contents();
    QStringList want{QStringLiteral("202401/3/100")};
    for (int n : {100, 400, 480, 490, 495, 496, 497, 498, 500, 510, 550, 560, 581, 585, 600, 900})
        want << QStringLiteral("202401/5/%1").arg(n);
    want << QStringLiteral("202401/7/100") << QStringLiteral("202402/5/100");
    EXPECT_EQ(got, want);
    EXPECT_EQ(s.pocet_pol(), 16);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("transaction.tjn"))));

    // the pay row keeps its account and origin; an added row has origin 0
    for (std::uint32_t r = 1; r <= rok->recordCount(); ++r) {
        const int dslm = rok->value(r, rok->fieldIndex(u"DSLM"))->number().toInt();
        const int dprac = rok->value(r, rok->fieldIndex(u"DPRAC"))->number().toInt();
        if (dprac != 5 || rok->value(r, rok->fieldIndex(u"DOBD"))->number() != Decimal(202401))
            continue;
        EXPECT_EQ(rok->value(r, rok->fieldIndex(u"TYP"))->number(), Decimal(dslm == 100 || dslm == 900 ? 1 : 0)) << dslm;
        if (dslm == 900)
            EXPECT_EQ(rok->value(r, rok->fieldIndex(u"DSRU"))->text().trimmed(), QStringLiteral("123456/0100"));
        if (dslm == 581)
            EXPECT_EQ(rok->value(r, rok->fieldIndex(u"DCASTKA"))->number(), Decimal(3810));
    }

    // shrinking writes in place and deletes the slots left over
    ASSERT_TRUE(s.smaz(s.find(581)));
    ASSERT_TRUE(s.smaz(s.find(490)));
    dialogs.answerNext(ui::Answer::Yes);
    ASSERT_TRUE(s.uloz(app, *rok));
    EXPECT_EQ(s.pocet_pol(), 14);
    const QStringList after = contents();
    EXPECT_EQ(after.size(), got.size());
    EXPECT_EQ(after.filter(QStringLiteral("x")).size(), 2);
    EXPECT_EQ(after[15], QStringLiteral("x202401/5/600"));
    EXPECT_EQ(after[14], QStringLiteral("202401/5/900"));

    // a sheet loaded again sees the stored rows only
    WageSheet again(5, 202401, Decimal(43967));
    ASSERT_TRUE(again.load(*rok));
    EXPECT_EQ(again.pocet_pol(), 14);
}

TEST_F(WageSheetSave, NotConfirmedWritesNothing)
{
    WageSheet s(5, 202401, Decimal(43967));
    ASSERT_TRUE(s.load(*rok));
    s.prepocitej();
    const QStringList before = contents();
    dialogs.answerNext(ui::Answer::No);
    EXPECT_FALSE(s.uloz(app, *rok));
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Změny nebyly uloženy."));
    EXPECT_EQ(contents(), before);
}
