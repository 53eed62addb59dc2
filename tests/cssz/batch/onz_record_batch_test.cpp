// A batch of real notices of a company: the record's checks and elements, the file read by
// xmllint against the authority's schema; the chapter-9 earnings and the severance multiple.

#include "cssz/batch/batch_states.h"
#include "cssz/batch/notice_calc.h"
#include "cssz/batch/onz_batch.h"
#include "cssz/cssz.h"
#include "payroll/tables/prac_tables.h"
#include "settings/company_settings.h"
#include "tests/cssz/batch/record_fixture.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

namespace dufo::test {

// Three start notices are stored, loaded into the working table with the record's own check and
// exported through the record's writer. The sequence numbers in the file have to run 1, 2, 3, and
// xmllint judges the result independently of the program.
TEST_F(RecordBatch, EmployeesFiveThreeNineWrittenInOrderAndValidByXmllint)
{
    onz::cssz z(app, *s);
    const int davka = storedBatch({5, 3, 9}, z);
    WorkArea* pom1 = cssz::createPom1(*s);
    ASSERT_TRUE(cssz::loadBatch(area("CSSZP"), davka, *pom1, cssz::recordCheck(z)));
    cssz::Batch b = *cssz::readBatch(area("CSSZ"), davka);
    const CompanySettings dod = CompanySettings::read(area("DOD"));
    // The export proposes a name with today's date, so this expectation follows the clock. The
    // format itself is pinned with a fixed day: ABC and 7 March 2025 give onz_ABC_2025-03-07.XML.
    const QString name = cssz::onzFileName(dod.zkr_fm, QDate::currentDate());
    EXPECT_EQ(cssz::onzFileName(dod.zkr_fm, d(7, 3, 2025)), u"onz_ABC_2025-03-07.XML"_s);
    const QString target = dir.filePath(name);
    // The answer to the save dialog must be queued before the export, which asks for its target
    // through these dialogs.
    dialogs.fileNext(target);
    ASSERT_TRUE(cssz::exportBatch(app, dod, area("CSSZ"), *pom1, b, cssz::recordWriter(z))) << dialogs.lastText().toStdString();
    EXPECT_EQ(dialogs.saveQuestions().first().proposed, name);

    QFile f(target);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The searches below look for ASCII markup, so Latin-1 is enough here even if accented letters
    // come out as other characters.
    const QString text = QString::fromLatin1(f.readAll());
    QStringList order;
    static const QRegularExpression e(u"<employee sqnr=\"(\\d+)\""_s);
    for (auto m = e.globalMatch(text); m.hasNext();)
        order << m.next().captured(1);
    EXPECT_EQ(order, (QStringList{u"1"_s, u"2"_s, u"3"_s}));
    EXPECT_TRUE(text.indexOf(u"sqnr=\"1\""_s) < text.indexOf(u"sqnr=\"2\""_s));
    // the program's own copy of the schema, with the base types it imports, for xmllint
    for (const QString& xsd : {u"ONZ2022_20230616.xsd"_s, u"baseTypes2.xsd"_s})
        ASSERT_TRUE(QFile::copy(u":/schemas/"_s + xsd, dir.filePath(xsd))) << xsd.toStdString();
    QProcess xmllint;
    xmllint.start(u"xmllint"_s, {u"--noout"_s, u"--schema"_s, dir.filePath(u"ONZ2022_20230616.xsd"_s), target});
    ASSERT_TRUE(xmllint.waitForFinished());
    EXPECT_EQ(xmllint.exitCode(), 0) << xmllint.readAllStandardError().toStdString();
    // Read again from the table rather than from b, so it proves that the export stored the new
    // state.
    EXPECT_EQ(cssz::readBatch(area("CSSZ"), davka)->cstav, u"ODESLANO"_s);

    // one employee with a refused notice (no birth surname) fails the whole batch
    dialogs.clear();
    // Row two of the working table is the one spoilt; the other two stay valid, hence the count of
    // 1 in the message.
    pom1->goTop();
    pom1->skip(1);
    ASSERT_TRUE(pom1->replace(u"CLB_NAM"_s, Value(QString())));
    // Without this removal the file of the first export would still be there and the last check
    // could not tell whether the failed export wrote anything.
    ASSERT_TRUE(QFile::remove(target));
    dialogs.fileNext(target);
    EXPECT_FALSE(cssz::exportBatch(app, dod, area("CSSZ"), *pom1, b, cssz::recordWriter(z)));
    EXPECT_EQ(dialogs.lastText(), u"Počet chybně vyplněných pracovníků: 1\n\nExportní soubor nebyl vytvořen."_s);
    EXPECT_FALSE(QFile::exists(target));
}

// The quarter is chosen by the end date jb_to, not by the month passed in: 202503 is the argument
// both times, yet an end in March reads the first quarter and one in May the second.
TEST_F(RecordBatch, ChapterNineGrossFromTheQuarterAverageAndTheNetMonth)
{
    WorkArea& prac = area("PRAC");
    prac.setOrder(u"CCIS"_s);
    // The seek needs the CCIS order, and both replaces below write to the row it finds.
    ASSERT_TRUE(prac.seek(Value(Decimal(5))));
    ASSERT_TRUE(prac.replace(u"CPRUH1"_s, Value(*Decimal::parse(u"200.00"))));
    ASSERT_TRUE(prac.replace(u"CHODD"_s, Value(Decimal(0))));  // no hours a day: 8
    onz::cssz z(app, *s);
    ASSERT_TRUE(z.napln(5));
    z.act = Decimal(2);
    z.jb_to = d(31, 3, 2025);
    PracTables p(app, *s);
    ASSERT_TRUE(cssz::vyp_cisty(z, p, prac, 5, 202503));
    EXPECT_EQ(z.un_hprum, *Decimal::parse(u"200.00"));
    EXPECT_EQ(z.un_qhodd, Decimal(8));
    // 200.00 an hour × 8 hours × 21.74 = 34784.
    EXPECT_EQ(z.un_hruba, Decimal(34784));
    EXPECT_EQ(z.qvartal, u"za 1Q"_s);
    // The net pay is bracketed, not pinned: above 20000 and below the gross.
    EXPECT_GT(z.un_avgmone, Decimal(20000));
    EXPECT_LT(z.un_avgmone, z.un_hruba);

    // an end in May takes the second quarter's average, which is missing
    z.jb_to = d(15, 5, 2025);
    // A missing average does not make the call fail. It still returns true, with the gross set to
    // 0, the reason in qvartal and a message shown, so callers can't rely on the result alone.
    ASSERT_TRUE(cssz::vyp_cisty(z, p, prac, 5, 202503));
    EXPECT_EQ(z.un_hruba, Decimal(0));
    EXPECT_EQ(z.qvartal, u"za 2Q není prům"_s);
    EXPECT_EQ(dialogs.lastText(), u"Není vypočtený hodinový průměr za dané čtvrtletí!"_s);
}

// The multiple is the number of completed years plus one, with the end day counted as worked. From
// 1 January 2021, an end on 30 December 2021 is one day short and gives 1, while 31 December gives
// 2.
TEST(Severance, UnderAYearOnceFromAYearTwiceCountingTheEndDay)
{
    // A fixed today keeps the two open-ended rows stable: a start on 8 March 2024 completes its
    // year on 7 March 2025, a start on 9 March does not.
    const QDate today(2025, 3, 7);
    const struct {
        QDate start, end;
        // The result is text, and without a start date it is empty rather than zero.
        const char* multiple;
    } cases[] = {
        {QDate(2022, 1, 1), QDate(2022, 3, 31), "1"},  // 90 days: under a year is still once
        {QDate(2022, 1, 1), QDate(2022, 1, 1), "1"},
        {QDate(2021, 1, 1), QDate(2021, 12, 30), "1"},
        {QDate(2021, 1, 1), QDate(2021, 12, 31), "2"},  // the end day completes the year
        {QDate(2021, 1, 1), QDate(2022, 12, 30), "2"},
        {QDate(2021, 1, 1), QDate(2022, 12, 31), "3"},
        {QDate(2024, 3, 9), QDate(), "1"},  // no end: today
        {QDate(2024, 3, 8), QDate(), "2"},
        {QDate(), QDate(2022, 1, 1), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cssz::nasobek(c.start, c.end, today), QString::fromLatin1(c.multiple))
            << c.start.toString(Qt::ISODate).toStdString() << " " << c.end.toString(Qt::ISODate).toStdString();
}

// The code is trimmed before it is looked up, so " 1 " finds its text. A code without a text comes
// back alone, and an empty one stays empty.
TEST(KindOfActivity, CodeAndTextOrTheCodeAlone)
{
    EXPECT_EQ(cssz::vrat_cinnost(u"A"_s), u"A - dohoda o pracovní činnosti"_s);
    EXPECT_EQ(cssz::vrat_cinnost(u" 1 "_s), u"1 - pracovní poměr"_s);
    EXPECT_EQ(cssz::vrat_cinnost(u"T"_s), u"T"_s);
    EXPECT_EQ(cssz::vrat_cinnost(QString()), QString());
}

}  // namespace dufo::test

namespace dufo::test {

TEST_F(RecordBatch, ConfirmingMarksTheNotifiedStartsOnceAndDeletingKeepsTheNotices)
{
    onz::cssz z(app, *s);
    storedBatch({5, 3, 9}, z);
    WorkArea& pc = area("PRAC_CSSZ");
    ASSERT_TRUE(pc.seek(Value(Decimal(3))));
    // Employee 3 is marked beforehand with an older date, to show that confirming does not
    // overwrite it.
    ASSERT_TRUE(pc.replace({{pc.fieldIndex(u"ONZ_ANO"), Value(true)}, {pc.fieldIndex(u"ONZ_DAT"), Value(d(1, 1, 2025))}}));
    // The variable shares its name with the namespace. In front of :: the language ignores
    // variables, so cssz::readBatch(cssz, 1) still finds the function.
    WorkArea& cssz = area("CSSZ");
    // potvrdit is given no batch number, so the batch has to come from where the area stands;
    // batch 1 is read first.
    ASSERT_TRUE(cssz::readBatch(cssz, 1));
    ASSERT_TRUE(cssz::potvrdit(cssz, area("CSSZP"), pc, d(10, 3, 2025)));
    const cssz::Batch b = *cssz::readBatch(cssz, 1);
    EXPECT_EQ(b.stav, 2);
    EXPECT_EQ(b.cstav, u"POTVRZENO"_s);
    EXPECT_EQ(cssz.value(u"DAT_POTVRZ")->date(), d(10, 3, 2025));
    // The lambda returns a value, so it uses EXPECT; the ASSERT macros work just in functions
    // returning void. It also moves the PRAC_CSSZ area to the employee asked for.
    const auto marked = [&](qint64 e) {
        EXPECT_TRUE(pc.seek(Value(Decimal(e))));
        return std::pair{pc.value(u"ONZ_ANO")->logical(), pc.value(u"ONZ_DAT")->date()};
    };
    // the notice's date, not the confirmation's; an earlier mark stays
    EXPECT_EQ(marked(5), std::pair(true, d(7, 3, 2025)));
    EXPECT_EQ(marked(3), std::pair(true, d(1, 1, 2025)));

    // Deleting changes the state of the batch row and leaves the three notice rows in CSSZP. The
    // call succeeds on a confirmed batch; which states offer deletion is decided separately, in
    // offeredFor.
    ASSERT_TRUE(cssz::vymazat(cssz, d(11, 3, 2025)));
    EXPECT_EQ(cssz::readBatch(cssz, 1)->cstav, u"VYMAZÁNO"_s);
    EXPECT_EQ(area("CSSZP").recordCount(), 3u);
}

// Confirming is offered from state 1 upwards and deleting in states 0 and 1, so state 1 offers
// both. Without a batch neither is offered, whatever the state number.
TEST(BatchStates, ConfirmAndDeleteOfferedByTheState)
{
    const struct {
        bool has;
        int stav;
        bool potvrdit, vymazat;
    } cases[] = {{false, 0, false, false}, {true, 0, false, true}, {true, 1, true, true}, {true, 2, true, false}, {true, 3, true, false}};
    for (const auto& c : cases) {
        const cssz::Offered o = cssz::offeredFor(c.has, c.stav);
        EXPECT_EQ(o.potvrdit, c.potvrdit) << c.stav;
        EXPECT_EQ(o.vymazat, c.vymazat) << c.stav;
    }
}

}  // namespace dufo::test
