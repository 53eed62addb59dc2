// The import settings: the employees the window lists, the preview, the components a setting may
// name, the writes of an employee's and the company's settings, and the load from the standing
// components.
#include "attendance_fixture.h"

namespace dufo::test {
namespace {

using namespace attendance;

// One employee of each kind: 1 hourly with a second component for the hours above the fund, 2
// monthly without one, 3 with no setting at all.
struct AttendanceSettings : ::testing::Test, AttendanceCompany {
    void SetUp() override
    {
        makeAttendance();
        employee(1, "H", "200", 102, 103);
        employee(2, "M", "30000", 101, 0);
        employee(3, "", "0", 0, 0);
    }
};

TEST_F(AttendanceSettings, ListAndPreviewOfTheOpenPeriod)
{
    // The open period is January 2025, so a start on 1 February is one day too late.
    append("PRAC", {{"CCIS", num(5)}, {"CDATZ", Value(QDate(2025, 2, 1))}, {"DOCH_TYPM", Value(QStringLiteral("H"))}});  // starts later
    append("PRAC", {{"CCIS", num(6)}, {"CDATZ", Value(QDate(2020, 1, 1))}, {"CDATK", Value(QDate(2024, 12, 31))},
                    {"CVYR", Value(true)}, {"DOCH_TYPM", Value(QStringLiteral("H"))}});  // left before
    append("PRAC", {{"CCIS", num(7)}, {"CDATK", Value(QDate(2025, 1, 15))}, {"CVYR", Value(true)},
                    {"DOCH_TYPM", Value(QStringLiteral("M"))}, {"DOCH_SLM", num(101)}});  // no start date, leaves in the month
    const ImportContext ctx = context();
    QList<qint64> listed;
    const auto prac1 = activeEmployees(ctx);
    for (const auto& e : prac1)
        listed << e.ccis;
    // Employee 3 is listed although he has no setting: the window must show him so that he can be
    // given one.
    EXPECT_EQ(listed, (QList<qint64>{1, 2, 3, 7}));
    // Four employees are listed but only three rows come out, those of 1, 2 and 7, because 3 has
    // neither type nor component. The second component of employee 1, 103, gets no row in the
    // preview.
    EXPECT_EQ(rowTexts(previewRows(prac1, ctx)), (QStringList{"102/0/0/0/0/0", "101/0/0/0/0/0", "101/0/0/0/0/0"}));
    EXPECT_EQ(previewRows(prac1, ctx)[0].slm_typ, QStringLiteral("H"));
}

// The employees are those the PRAC area shows, with the values it shows: its filter and the
// session's hiding of deleted rows count, and so do edits still held in its buffer.
TEST_F(AttendanceSettings, ContextTakesTheEmployeesAsTheAreaShowsThem)
{
    employee(4, "H", "150", 102, 0);
    context();
    DataSession& s = app.vq->session();
    SessionSettings hiding = s.settings();
    hiding.deletedHidden = true;
    s.setSettings(hiding);
    WorkArea* prac = s.area(QStringLiteral("PRAC"));
    // Leaves the area standing on the employee found, and the deletion and the replacement below
    // act on that record. It walks the area itself, so it finds only rows that the area shows at
    // that moment.
    const auto to = [&](qint64 ccis) {
        for (prac->goTop(); !prac->eof(); prac->skip())
            if (prac->value(u"CCIS")->integer() == ccis)
                return true;
        return false;
    };
    ASSERT_TRUE(to(4));
    ASSERT_TRUE(prac->deleteRecord());
    // Employee 4 is now hidden as deleted and 3 by the filter, each for its own reason, which
    // leaves 1 and 2.
    prac->setFilter([](WorkArea& a) { return a.value(u"CCIS")->integer() != 3; });
    auto ctx = loadImportContext(s);
    ASSERT_TRUE(ctx);
    EXPECT_EQ(QSet<qint64>(ctx->employees.keyBegin(), ctx->employees.keyEnd()), (QSet<qint64>{1, 2}));
    EXPECT_EQ(ctx->employees.value(1).doch_cast, Decimal(200));

    // From here on a replacement stays in the buffer. The context must give the 250 of the buffer
    // and not the 200 stored in the table.
    ASSERT_TRUE(prac->setBuffering(Buffering::OptimisticTable));
    ASSERT_TRUE(to(1));
    ASSERT_TRUE(prac->replace(u"DOCH_CAST", num(250)));
    ctx = loadImportContext(s);
    ASSERT_TRUE(ctx);
    EXPECT_EQ(ctx->employees.value(1).doch_cast, Decimal(250));
    EXPECT_EQ(ctx->employees.value(2).doch_typm, QStringLiteral("M"));
    EXPECT_EQ(ctx->employees.size(), 2);
}

TEST_F(AttendanceSettings, OnlyEntryComponentsOfTheCodeListAreAccepted)
{
    // These three are put into the code list, so being listed is not enough: the number must also
    // lie in a range open to entry.
    append("SLM", {{"LCIS", num(500)}, {"LTYP", Value(QStringLiteral("S"))}});
    append("SLM", {{"LCIS", num(400)}, {"LTYP", Value(QStringLiteral("S"))}});
    append("SLM", {{"LCIS", num(900)}, {"LTYP", Value(QStringLiteral("S"))}});
    const ImportContext ctx = context();
    // 0 stands for no component and is accepted. The others lie in three of the allowed ranges:
    // 101 and 301 in 1-399, 475 in 475-479, 801 in 701-899.
    for (int ok : {0, 101, 301, 475, 801})
        EXPECT_EQ(componentRefusal(ok, ctx), QString()) << ok;
    // Several lie right at an edge: 400 after 399, 430 after 429, 900 after 899.
    for (int computed : {400, 430, 500, 600, 900})
        EXPECT_TRUE(componentRefusal(computed, ctx).contains(QStringLiteral("povoleny jsou složky 1-399, 402-429, 475-479 a 701-899")))
            << computed;
    // 199 is inside an allowed range but not in the code list, so it gets the other refusal.
    EXPECT_EQ(componentRefusal(199, ctx), QStringLiteral("Složka 199 není v číselníku mzdových složek."));

    // An employee's setting naming a computed component is refused and nothing is written.
    auto prac1 = activeEmployees(ctx);
    // Only the last number, 500, is wrong; the stored 103 must survive although the rest of the
    // setting is valid.
    EXPECT_FALSE(saveEmployeeSetting(app, app.vq->session(), ctx, 1, {QStringLiteral("H"), Decimal(210), 102, 500}, &prac1));
    EXPECT_EQ(rowsOf("PRAC", "CCIS", 1, "DOCH_SLMP"), QList<Value>{num(103)});
    // The list passed along is updated together with the table, so the window need not load the
    // employees again; prac1[0] is employee 1. The call for employee 99 below shows that the list
    // may be left out.
    ASSERT_TRUE(saveEmployeeSetting(app, app.vq->session(), ctx, 1, {QStringLiteral("M"), Decimal(31000), 101, 150}, &prac1));
    EXPECT_EQ(rowsOf("PRAC", "CCIS", 1, "DOCH_TYPM"), QList<Value>{Value(QStringLiteral("M"))});
    EXPECT_EQ(rowsOf("PRAC", "CCIS", 1, "DOCH_CAST")[0].number(), Decimal(31000));
    EXPECT_EQ(prac1[0].doch_slmp, 150);
    EXPECT_FALSE(saveEmployeeSetting(app, app.vq->session(), ctx, 99, {QStringLiteral("H"), Decimal(1), 102, 0}));
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Nebyl nalezen pracovník v souboru PRAC."));

    // The company's numbers: one refused box refuses them all.
    QMap<QString, int> numbers = readCompanyComponents(*app.vq->session().area(QStringLiteral("DOD")));
    EXPECT_EQ(numbers.value(QStringLiteral("D_PRESC")), 304);
    // 302 is acceptable by itself. That D_NOCNI still holds 0 after the refusal shows that no
    // number is written before all have been checked.
    numbers[QStringLiteral("D_NOCNI")] = 302;
    numbers[QStringLiteral("D_ODMENA")] = 600;
    EXPECT_FALSE(saveCompanyComponents(app, app.vq->session(), ctx, numbers));
    EXPECT_TRUE(dialogs.lastText().startsWith(QStringLiteral("Mim. odměny: Složku 600 nelze importovat")));
    EXPECT_EQ(rowsOf("DOD", "DOBDZ", 202501, "D_NOCNI"), QList<Value>{num(0)});
    numbers[QStringLiteral("D_ODMENA")] = 305;
    ASSERT_TRUE(saveCompanyComponents(app, app.vq->session(), ctx, numbers));
    EXPECT_EQ(rowsOf("DOD", "DOBDZ", 202501, "D_NOCNI"), QList<Value>{num(302)});
}

TEST_F(AttendanceSettings, LoadFromStandingComponentsLooksAtTheLowestOnly)
{
    // The higher component is stored first, so the lowest must be found by its number and not by
    // its position.
    append("ZALDATA", {{"DPRAC", num(1)}, {"DSLM", num(105)}, {"DCENA", num(9)}});
    append("ZALDATA", {{"DPRAC", num(1)}, {"DSLM", num(102)}, {"DCENA", num(250)}}); // the lowest, hourly
    // 104 is the lowest for employee 2 but is neither an hourly nor a monthly wage, so he is
    // passed over: the search does not go on to 150, and his 101 stays.
    append("ZALDATA", {{"DPRAC", num(2)}, {"DSLM", num(104)}, {"DCENA", num(500)}}); // the lowest, a day wage
    append("ZALDATA", {{"DPRAC", num(2)}, {"DSLM", num(150)}, {"DCENA", num(1)}});   // monthly, but not the lowest
    append("ZALDATA", {{"DPRAC", num(3)}, {"DSLM", num(101)}, {"DCENA", num(28000)}});
    const ImportContext ctx = context();
    auto prac1 = activeEmployees(ctx);
    // The answer is queued before the call, which asks while it runs. After No it returns false
    // and employee 3 still has no type.
    dialogs.answerNext(ui::Answer::No);
    EXPECT_FALSE(settingsFromStanding(app, app.vq->session(), ctx, prac1));
    EXPECT_EQ(rowsOf("PRAC", "CCIS", 3, "DOCH_TYPM"), QList<Value>{Value(QString())});

    dialogs.answerNext(ui::Answer::Yes);
    ASSERT_TRUE(settingsFromStanding(app, app.vq->session(), ctx, prac1));
    EXPECT_EQ(rowsOf("PRAC", "CCIS", 1, "DOCH_CAST")[0].number(), Decimal(250));
    EXPECT_EQ(rowsOf("PRAC", "CCIS", 1, "DOCH_SLMP"), QList<Value>{num(103)});  // never touched
    EXPECT_EQ(rowsOf("PRAC", "CCIS", 2, "DOCH_SLM"), QList<Value>{num(101)});   // kept
    EXPECT_EQ(rowsOf("PRAC", "CCIS", 3, "DOCH_TYPM"), QList<Value>{Value(QStringLiteral("M"))});
    EXPECT_EQ(rowsOf("PRAC", "CCIS", 3, "DOCH_SLM"), QList<Value>{num(101)});
    // The list in memory follows the table here too; index 2 is employee 3.
    EXPECT_EQ(prac1[2].doch_cast, Decimal(28000));
}

}  // namespace
}  // namespace dufo::test
