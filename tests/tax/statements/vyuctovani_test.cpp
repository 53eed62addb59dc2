// The yearly tax statements over the stored rows of closed periods: the headcount of each month,
// the month rows of the advances and of the withholding tax, the files DPZVD6 and DPSVD2 saved
// through the save step, and the layouts r0vyuctd and r0vyuctds.

#include "tax/statements/vyuctovani.h"

#include "tax/statements/statements_fixture.h"
#include "tax/efile/podani.h"

#include <QRegularExpression>

using namespace dufo;
using namespace dufo::tax;
using namespace dufo::testing;

namespace {

// Follows the statements from stored rows to their final form. Headcounts from poc_zam feed
// dane_zaloh, while dane_srazek needs none; vytvor_xdane turns the resulting month rows into the
// cursor that a layout runs over. fmvyuc_logic covers the same ground up to the saved XML. The
// tables start without snapshots and amounts, so a test adds its own before it calls any of these.
struct Statements : TaxCompany {
    // Five employees in every month of 2024: advances, a refund in March, bonuses, a top-up, a
    // withholding tax in May.
    void year()
    {
        // The expected figures below come from these amounts. Component 590 gives 5 × 3003 = 15015
        // in March and 5 × (12 × 3000 + 78) = 180390 for the year. Component 596, for employee 1
        // only, gives 12 × 1267 = 15204.
        for (qint64 e = 1; e <= 5; ++e)
            for (int m = 1; m <= 12; ++m) {
                const int obd = 202400 + m;
                snap(e, obd);
                amount(obd, e, 490, Decimal(30000));
                amount(obd, e, 590, Decimal(3000 + m));
                if (e == 1)
                    amount(obd, e, 596, Decimal(1267));
            }
        // The odd hellers are deliberate test data: the advances show this as 50, while the
        // withholding tax below keeps its 1234.50.
        amount(202403, 2, 899, dec("50.01"));
        amount(202404, 3, 897, Decimal(7524));
        amount(202405, 4, 591, dec("1234.50"));
    }
    QByteArray read(const QString& path)
    {
        // A file that cannot be opened reads as empty, so the content checks that follow fail
        // instead of the test crashing.
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QStringList pageTexts(const QString& layout, WorkArea* driving)
    {
        // EXPECT_TRUE lets the test go on after a failed run, hence the second check of pages
        // before its texts are read. Texts are trimmed because the callers compare whole items,
        // not parts of them.
        auto pages = run(layout, driving);
        EXPECT_TRUE(pages && pages->pages.size() == 1u);
        QStringList t;
        if (pages)
            for (const QString& s : pages->pages[0].texts())
                t << s.trimmed();
        return t;
    }
};

}  // namespace

TEST_F(Statements, HeadcountOfEachMonth)
{
    for (int m = 1; m <= 12; ++m) {
        snap(1, 202400 + m);                                                          // all year
        snap(5, 202400 + m, 3);                                                       // agreement: by its base only
        snap(6, 202400 + m, 1, 1);                                                    // a further employment
        if (m <= 3) {
            snap(2, 202400 + m, 0, 0, QDate(2020, 1, 1), QDate(2024, 3, 31), true);  // ends on the last day
            snap(3, 202400 + m, 0, 0, QDate(2020, 1, 1), QDate(2024, 3, 15), true);  // ends earlier, base in March
            snap(4, 202400 + m, 0, 0, QDate(2020, 1, 1), QDate(2024, 3, 15), true);  // ends earlier, no base
        }
        if (m >= 5)
            snap(7, 202400 + m, 0, 0, QDate(2024, 6, 10));  // starts in June
    }
    // A snapshot of the year before; it must not add a thirteenth key or raise any month of 2024.
    snap(9, 202312);
    // Component 490 is the base that decides the doubtful cases. It keeps employee 3 in March
    // despite the early end and brings in employee 5 for May alone. The zero row of employee 6
    // changes nothing.
    amount(202403, 3, 490, Decimal(10000));
    amount(202405, 5, 490, Decimal(8000));
    amount(202405, 6, 490, Decimal(0));
    const auto pocty = poc_zam(session(), 2024);
    ASSERT_TRUE(pocty);
    // January and February count employees 1 to 4. March loses 4, who left early without a base,
    // but keeps 2 and 3. April has only 1, May has 1 and 5, and from June it is 1 and 7. Employee
    // 7 already has a snapshot in May but is not counted before the start date.
    const std::map<int, int> expected{{1, 4}, {2, 4}, {3, 3}, {4, 1}, {5, 2}, {6, 2}, {7, 2}, {8, 2}, {9, 2}, {10, 2}, {11, 2}, {12, 2}};
    EXPECT_EQ(*pocty, expected);
}

TEST_F(Statements, MonthRowsOfTheAdvancesAndOfTheWithholdingTax)
{
    // Components 590 and 592 add up to the tax (1000 + 200 = 1200), 899 is the refund, 596 the
    // bonus and 897 its top-up. The row of 202501 lies outside the year and must not show up
    // anywhere.
    amount(202401, 1, 590, Decimal(1000));
    amount(202401, 2, 592, Decimal(200));
    amount(202402, 1, 899, Decimal(300));
    amount(202403, 1, 596, Decimal(500));
    amount(202403, 1, 897, Decimal(100));
    amount(202501, 1, 590, Decimal(9999));
    // Rows on both sides of the turn of the year, so that counting by period and by payment date
    // give different results.
    amount(202312, 8, 591, Decimal(100));
    amount(202401, 8, 591, Decimal(200));
    amount(202411, 8, 591, Decimal(300));
    amount(202412, 8, 591, Decimal(400));

    // The headcount is passed in by hand and has no entry for February. That month still gets a
    // row, with a count of 0, because of its refund of 300.
    const auto zal = dane_zaloh(session(), 2024, {{1, 2}, {3, 1}});
    ASSERT_TRUE(zal);
    ASSERT_EQ(zal->size(), 3u);  // no row for a month with neither employees nor amounts
    const auto is = [](const DaneRow& r, int m, int n, int dan, int vratka, int bonus, int st) {
        return r.mesic == m && r.pocet == n && r.dan == Decimal(dan) && r.vratka == Decimal(vratka) && r.bonus == Decimal(bonus)
               && r.bonus_st == Decimal(st);
    };
    EXPECT_TRUE(is((*zal)[0], 1, 2, 1200, 0, 0, 0));
    EXPECT_TRUE(is((*zal)[1], 2, 0, 0, 300, 0, 0));
    EXPECT_TRUE(is((*zal)[2], 3, 1, 0, 0, 500, 100));

    const auto byPeriod = dane_srazek(session(), 2024, false);
    const auto byPayment = dane_srazek(session(), 2024, true);
    ASSERT_TRUE(byPeriod && byPayment);
    // Unlike the advances, the withholding tax has a row for each of the twelve months, including
    // those without an amount.
    ASSERT_EQ(byPeriod->size(), 12u);
    ASSERT_EQ(byPayment->size(), 12u);
    const auto dan = [](const std::vector<DaneRow>& rows) {
        QStringList out;
        for (const DaneRow& r : rows)
            out << r.dan.toString(0);
        return out.join(u' ');
    };
    // By payment date an amount moves to the following month: the 100 of December 2023 lands in
    // January 2024, the 300 of November in December, and the 400 of December 2024 drops out of the
    // year.
    EXPECT_EQ(dan(*byPeriod), "200 0 0 0 0 0 0 0 0 0 300 400");
    EXPECT_EQ(dan(*byPayment), "100 200 0 0 0 0 0 0 0 0 0 300");
}

TEST_F(Statements, TheWindowStartsOnThePastYearWithinItsRange)
{
    fmvyuc_logic w(app);
    w.Init();
    EXPECT_EQ(w.rok, 2024);
    EXPECT_EQ(w.t_rok1, 2023);
    EXPECT_EQ(w.t_rok2, 2024);
    // A year out of range is pulled to the nearest limit, not refused, and t_rok1 follows the
    // corrected year: 2026 becomes 2025 with 2024 beside it.
    w.setRok(2026);
    EXPECT_EQ(w.rok, 2025);
    EXPECT_EQ(w.t_rok1, 2024);
    w.setRok(2009);
    EXPECT_EQ(w.rok, 2010);
}

TEST_F(Statements, SavedStatementsPassTheirSchemas)
{
    year();
    fmvyuc_logic w(app);
    w.Init();
    const QString zal = dir.filePath(QStringLiteral("zalohy.xml")), srz = dir.filePath(QStringLiteral("srazky.xml"));
    // The answer to the save question has to be queued before the call that asks it; without one
    // the question counts as cancelled.
    dialogs.fileNext(zal);
    ASSERT_TRUE(w.zalohy(true)) << dialogs.lastText().toStdString();
    dialogs.fileNext(srz);
    ASSERT_TRUE(w.srazky(true)) << dialogs.lastText().toStdString();

    const QByteArray z = read(zal), s = read(srz);
    EXPECT_EQ(schemaVerdict(z, QStringLiteral("dpzvd6.xsd")), "valid");
    EXPECT_EQ(schemaVerdict(s, QStringLiteral("dpsvd2.xsd")), "valid");
    // March holds 15015 of advances, the refund of 50.01 as whole crowns and one bonus of 1267.
    EXPECT_TRUE(z.contains("<VetaO mesic=\"3\" kc_dpzi01=\"15015\" kc_dpzi02=\"15015\" kc_dpzi04=\"50\" kc_dpzi05=\"1267\""));
    // The March refund is reported here with mesic_06 equal to 4, not 3.
    EXPECT_TRUE(z.contains("<VetaG mesic_06=\"4\" uhrnprepl_c=\"50\"/>"));
    EXPECT_TRUE(z.contains("poc_zam12=\"5\""));
    EXPECT_TRUE(s.contains("<VetaO mesic=\"5\" kc_dpsi01=\"1234.50\""));

    ASSERT_EQ(dialogs.saveQuestions().size(), 2);
    const ui::SaveQuestion q = dialogs.saveQuestions()[0];
    EXPECT_EQ(q.caption, "Vytvořit soubor");
    EXPECT_EQ(q.type, "xml");
    // Matched by pattern because the date and time parts vary between runs. The digits are those
    // of the tax number without its CZ prefix.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^DPZVD6-12345678-\\d{8}-\\d{6}\\.xml$")).match(q.proposed).hasMatch())
        << q.proposed.toStdString();
    EXPECT_TRUE(dialogs.saveQuestions()[1].proposed.startsWith(QStringLiteral("DPSVD2-12345678-")));
    QStringList texts;
    for (const auto& m : dialogs.messages())
        texts << m.box.text;
    // The order matters: the reminder about EPO follows the saved advances only, and the
    // withholding tax ends with its file message.
    EXPECT_EQ(texts, QStringList({QStringLiteral("Byl uložen soubor:\n") + zal,
                                  QStringLiteral("Po načtení do EPO na MFin si upravte skutečné částky odvodů."),
                                  QStringLiteral("Byl uložen soubor:\n") + srz}));
}

TEST_F(Statements, ARefusedOrCancelledFileIsNotWritten)
{
    year();
    CompanySettings d = taxCompany();
    d.xnaz_obce.clear();  // the place of work then has no municipality code, which the schema requires
    // Remakes DOD, so it comes before the logic object is made and started.
    putCompany(d);
    fmvyuc_logic w(app);
    w.Init();
    // No file name is queued, so the question is cancelled and no message follows. Reaching the
    // question also shows that the missing code does not stop this statement.
    EXPECT_FALSE(w.srazky(true));  // the question answered by cancelling
    EXPECT_EQ(dialogs.saveQuestions().size(), 1);
    EXPECT_TRUE(dialogs.messages().isEmpty());

    const QString target = dir.filePath(QStringLiteral("zalohy.xml"));
    // Queued so that a wrongly offered document would really be written and caught by the last
    // check.
    dialogs.fileNext(target);
    EXPECT_FALSE(w.zalohy(true));
    EXPECT_EQ(dialogs.saveQuestions().size(), 1);  // the refused document is not offered
    EXPECT_TRUE(dialogs.lastText().contains(QStringLiteral("VetaB"))) << dialogs.lastText().toStdString();
    EXPECT_TRUE(dialogs.lastText().contains(QStringLiteral("c_obce_zuj"))) << dialogs.lastText().toStdString();
    EXPECT_FALSE(QFile::exists(target));
}

TEST_F(Statements, FileNamesKeepOnlySafeCharacters)
{
    CompanySettings d = taxCompany();
    d.ddic = QStringLiteral("CZ12/../4 5*");
    // CZ, the slashes, the dots and the asterisk disappear and the space becomes an underscore,
    // which leaves 124_5. The fixed time makes the whole name comparable.
    EXPECT_EQ(nazev_podani(QStringLiteral("DPZVD6"), d, QDateTime(QDate(2025, 3, 15), QTime(9, 30, 5))),
              "DPZVD6-124_5-20250315-093005.xml");
}

TEST_F(Statements, StatementOfAdvancesLayout)
{
    year();
    const auto pocty = poc_zam(session(), 2024);
    const auto rows = dane_zaloh(session(), 2024, *pocty);
    WorkArea* x = vytvor_xdane(session(), *rows, false);
    ASSERT_TRUE(x);
    // The layout prints these two variables, so they are set before it runs.
    scope.set(QStringLiteral("NADPIS"), Value(QStringLiteral("Zálohy na DPZČ")));
    scope.set(QStringLiteral("qrok"), num(2024));
    const QStringList t = pageTexts(QStringLiteral("r0vyuctd"), x);
    // March pays out 50 + 1267 = 1317 and April 1267 + 7524 = 8791. Over the year the bonuses and
    // top-up make 15204 + 7524 = 22728, and 180390 - 50 - 22728 leaves 157612.
    for (const char* s : {"VYÚČTOVÁNÍ DANĚ Z PŘÍJMŮ FYZICKÝCH OSOB ZE ZÁVISLÉ ČINNOSTI",
                          "za zdaňovací období (kalendářní rok) 2024", "Zálohy na DPZČ", "CZ12345678",
                          "Dílna & \"syn\" s.r.o.", "I. ODDÍL - Údaje o plátci daně", "3.", "15 015", "1 267", "50",
                          "7 524", "1 317", "8 791", "III. ODDÍL - Souhrnné údaje za zdaňovací období (Kč)",
                          "180 390", "22 728", "157 612"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << "\n" << join(t);
}

TEST_F(Statements, StatementOfWithholdingTaxLayout)
{
    year();
    WorkArea* x = vytvor_xdane(session(), *dane_srazek(session(), 2024, false), true);
    ASSERT_TRUE(x);
    scope.set(QStringLiteral("NADPIS"), Value(QStringLiteral("Daň vybíraná srážkou")));
    scope.set(QStringLiteral("qrok"), num(2024));
    const QStringList t = pageTexts(QStringLiteral("r0vyuctds"), x);
    // Only May has an amount, yet the row numbered 12. must be printed too.
    for (const char* s : {"VYÚČTOVÁNÍ DANĚ VYBÍRANÉ SRÁŽKOU PODLE ZVLÁŠTNÍ SAZBY DANĚ", "Daň vybíraná srážkou",
                          "12.", "1 234,50", "Úhrn sražené daně za zdaňovací období"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << "\n" << join(t);
    EXPECT_EQ(t.count(QStringLiteral("1 234,50")), 6) << join(t);  // the month twice, the totals, the two rows
}
