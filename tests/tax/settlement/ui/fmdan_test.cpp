// The settlement dialog over a closed year: its figures, the quick choices beside the credits and
// the child rows, the deduction check on leaving a line, and "Tisk" printing the year's sheet
// with the record as `in` before the write-back.

#include "tests/tax/settlement/settlement_fixture.h"
#include "tests/vq_class/print/print_only_output.h"

#include "forms/ui/desktop.h"
#include "platform/table/engine/session.h"
#include "tax/settlement/ui/declarations.h"
#include "tax/settlement/ui/fmdan.h"

#include "ui_application.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace dufo;
using namespace dufo::test;
using namespace dufo::tax;

namespace {

struct Printed : PrintOnlyOutput {
    QStringList layouts;
    QList<Value> refunds;  // in.PREPL_DP at each print
    print::OutputResult print(const print::ReportJob& job, const QString&, int, int, int) override
    {
        layouts << job.layout + QLatin1Char('@') + job.alias;
        refunds << (job.in ? job.in->property(QStringLiteral("PREPL_DP")).value_or(Value()) : Value());
        return {};
    }
};

struct FmdanTest : SettlementFixture {
    std::unique_ptr<forms::Desktop> desktop;
    Printed out;

    void SetUp() override
    {
        application();
        SettlementFixture::SetUp();
        app.reportOutput = &out;
        app.tiskwDialog = &out;
        desktop = std::make_unique<forms::Desktop>(app);
        desktop->declare(settlementDialogs());
        app.shared_datasession = app.vq->vratds();
    }
    void TearDown() override { desktop.reset(); }

    fmdan* open(const char* code, qint64 ccis, int year)
    {
        auto* w = static_cast<fmdan*>(fmdan::create(*desktop, QString::fromLatin1(code)));
        if (!w->open({Value(Decimal(ccis)), Value(Decimal(year))})) {
            delete w;
            return nullptr;
        }
        QApplication::processEvents();
        return w;
    }
    static void type(vq_tbox* box, const QString& text)
    {
        box->setText(text);
        emit box->editingFinished();
    }
};

}  // namespace

TEST_F(FmdanTest, FiguresQuickChoicesChecksAndPrint)
{
    year2024();
    fmdan* w = open("FMDAN2024", 1, 2024);
    ASSERT_TRUE(w);
    Settlement& r = w->record();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Výpočet daně - Nováková Eva"));
    EXPECT_EQ(w->box("prepl_dp")->text(), QStringLiteral("18 044,00"));
    EXPECT_EQ(w->box("dan")->text(), QStringLiteral("90 000,00"));
    EXPECT_EQ(w->box("td1")->text(), QStringLiteral("12"));
    EXPECT_TRUE(w->box("caszz")->isReadOnly());
    EXPECT_EQ(w->box("caszz")->focusPolicy(), Qt::NoFocus);
    EXPECT_FALSE(w->box("sleva6"));  // no student credit in 2024
    EXPECT_EQ(w->quick("sleva5")->text(), QStringLiteral("(16 140)"));

    QTest::mouseClick(w->quick("sleva5"), Qt::LeftButton);
    EXPECT_EQ(r.sleva5, Decimal(16140));
    EXPECT_EQ(w->box("dp_sl19")->text(), QStringLiteral("43 020,00"));
    QTest::mouseClick(w->clear("sleva5"), Qt::LeftButton);
    EXPECT_EQ(r.sleva5, Decimal(0));

    QTest::mouseClick(w->clear("td1"), Qt::LeftButton);
    EXPECT_EQ(r.td1, 0);
    EXPECT_EQ(w->box("dzv_580")->text(), QStringLiteral("0,00"));
    EXPECT_EQ(w->box("preplatek")->text(), QStringLiteral("2 840,00"));
    QTest::mouseClick(w->quick("td1"), Qt::LeftButton);
    EXPECT_EQ(r.td1, 12);
    EXPECT_EQ(r.prepl_dp, Decimal(18044));

    // a typed line 25 shows the computed value again
    type(w->box("dzv_586"), QStringLiteral("1"));
    EXPECT_EQ(w->box("dzv_586")->text(), QStringLiteral("15 204,00"));

    dialogs.clear();
    type(w->box("cas7"), QStringLiteral("999"));
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Příliš nízká hodnota darů."));
    EXPECT_FALSE(w->box("cas7")->styleSheet().isEmpty());
    type(w->box("cas7"), QStringLiteral("1000"));
    EXPECT_TRUE(w->box("cas7")->styleSheet().isEmpty());
    type(w->box("cas7"), QStringLiteral("0"));
    EXPECT_EQ(r.prepl_dp, Decimal(18044));

    dialogs.clear();
    dialogs.answerNext(ui::Answer::Yes);
    QTest::mouseClick(w->tisk(), Qt::LeftButton);
    EXPECT_EQ(out.layouts, QStringList{QStringLiteral("r0vyp2024@DOD")});
    ASSERT_EQ(out.refunds.size(), 1);
    EXPECT_EQ(out.refunds[0].number(), Decimal(18044));
    EXPECT_EQ(mesdata(1), (QList<QPair<int, Decimal>>{{899, Decimal(18044)}}));
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Vratka DP:     18044.00 Kč\nDoplatek bonusu:         0.00 Kč"));
    QTest::mouseClick(w->konec(), Qt::LeftButton);
    QApplication::processEvents();
}

// The older members: the premium rows up to 2020, the student and pre-school credits up to 2023
// with the minimum wage as the quick choice, the captions of their own lines.
TEST_F(FmdanTest, OlderMembersHaveTheirOwnLines)
{
    put("PRAC", employee(1).with(u"CVYUCTD", Value(true)));
    fmdan* w2020 = open("FMDAN2007", 1, 2020);
    ASSERT_TRUE(w2020);
    EXPECT_TRUE(w2020->box("poj_celk"));
    EXPECT_FALSE(w2020->box("sleva11"));
    EXPECT_EQ(w2020->quick("sleva1")->text(), QStringLiteral("(24 840)"));
    // (closing would close the session's tables: no registered window shares it in the test)

    fmdan* w2023 = open("FMDAN2022", 1, 2023);
    ASSERT_TRUE(w2023);
    EXPECT_FALSE(w2023->box("poj_celk"));
    EXPECT_TRUE(w2023->box("sleva11"));
    EXPECT_EQ(w2023->quick("sleva1")->text(), QStringLiteral("30840"));
    EXPECT_EQ(w2023->quick("sleva6")->text(), QStringLiteral("(4 020)"));
    EXPECT_EQ(w2023->quick("sleva7")->text(), QStringLiteral("max.min.mzda"));
    QTest::mouseClick(w2023->quick("sleva7"), Qt::LeftButton);
    EXPECT_EQ(w2023->record().sleva7, Decimal(18900));
    QTest::mouseClick(w2023->quick("sleva1"), Qt::LeftButton);
    EXPECT_EQ(w2023->record().sleva1, Decimal(30840));

    // an employee the dialog cannot find: it does not open and says nothing
    dialogs.clear();
    EXPECT_FALSE(open("FMDAN2024", 99, 2024));
    EXPECT_TRUE(dialogs.messages().isEmpty());
}
