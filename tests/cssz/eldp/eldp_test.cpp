// The record sheets: the checks shared by every year, the build of a year's sheets from the pay
// rows, the day count of a line, the RELDP documents of 2009 and of the years before, and the
// export that reports only a file written whole.
#include "cssz/eldp/eldp09.h"
#include "cssz/eldp/eldp_rok.h"
#include "cssz/eldp/prehled_eldz.h"
#include "cssz/eldp/reldp08.h"

#include "tests/cssz/eldp/eldp_fixture.h"

#include "platform/codepage/codepage.h"
#include "vq_class/export/authority/checked_write.h"

#include <QFile>
#include <QProcess>
#include <cerrno>

namespace dufo::test {
namespace {

using namespace dufo::cssz;

TEST(EldpChecks, IcoByItsWeightedSum)
{
    // The first seven digits are weighted 8 down to 2 and the sum is taken modulo 11. For 1234567
    // it is 112, remainder 2, so the check digit is 11 - 2 = 9: 12345679 passes and 12345678 does
    // not. Wrong length or a letter fails outright.
    const std::pair<const char*, bool> cases[] = {
        {"12345678", false}, {"12345679", true}, {"10001000", true},  // r = 1: check digit 0
        {"25596641", true},                                           // r = 0: check digit 1
        {"25596640", false}, {"1234567", false}, {"1234567A", false},
    };
    for (const auto& [ico, ok] : cases)
        EXPECT_EQ(icoPlatne(QString::fromLatin1(ico)), ok) << ico;
}

TEST(EldpChecks, BirthNumbersOfRemainderTenWithLastDigitZeroAreValid)
{
    // The first nine digits, 700101005, leave remainder 10 modulo 11, which no single digit can
    // express, so 0 is accepted in its place. For 800101123 the remainder is 8, which makes
    // 8001011238 valid and the ending 4 wrong.
    EXPECT_EQ(rodneCisloNalez(u"7001010050"_qs), QString());
    EXPECT_EQ(rodneCisloNalez(u"8001011238"_qs), QString());
    EXPECT_EQ(rodneCisloNalez(u"8001011234"_qs), u" (kontrolní číslice)"_qs);
    // The check digit is right here, as 802201123 leaves remainder 9, so it is the month 22 alone
    // that gets the number refused.
    EXPECT_EQ(rodneCisloNalez(u"8022011239"_qs), u" (neplatné datum)"_qs);
}

TEST(EldpChecks, FileNameOfTheYearWithTheShortName)
{
    EXPECT_EQ(eldpFileName(2024, u"ABC"_qs, d(15, 1, 2025)), u"eldp_2024_ABC_2025-01-15.xml"_qs);
    // A short name of blanks counts as none and takes its underscore with it.
    EXPECT_EQ(eldpFileName(2024, u"  "_qs, d(15, 1, 2025)), u"eldp_2024_2025-01-15.xml"_qs);
    // Characters that would act as a path are removed, leaving AB.
    EXPECT_EQ(eldpFileName(2024, u"../A/B"_qs, d(15, 1, 2025)), u"eldp_2024_AB_2025-01-15.xml"_qs);
}

struct EldpTest : EldpFixture {
    // Employees of 2024: 1 from 15 March, 2 since 2020 left on 30 June, 3 left in 2023, 4 from 2025.
    void year2024()
    {
        addEmployee(1, d(15, 3, 2024), u"O'Brien"_qs);
        addEmployee(2, d(1, 1, 2020), u"Dvořák"_qs, d(30, 6, 2024));
        addEmployee(3, d(1, 1, 2020), u"Starý"_qs, d(31, 12, 2023));
        addEmployee(4, d(1, 1, 2025), u"Nový"_qs);
        pay(1, 202403, 495, "50.25");
        pay(1, 202404, 495, "50.25");
        pay(1, 202404, 400, "20000");
        // Employee 1 has both a wage and a spell over all of April, employee 2 has a spell that
        // starts a day late. The pair separates the two ways the excluded days are counted.
        pay(1, 202404, 641, "0", 30, d(1, 4, 2024), d(30, 4, 2024));  // the whole of April, with wage
        pay(2, 202405, 400, "20000");
        pay(2, 202405, 641, "0", 30, d(2, 5, 2024), d(31, 5, 2024));  // from the 2nd: not whole
        pay(2, 202406, 642, "0", 4);
        pay(2, 202312, 495, "9999");  // another year
    }
    void mark(int rok, qint64 ccis, bool on = true)
    {
        // Called for its side effect: it moves ELDP to the sheet, and the flag is then set on that
        // row.
        sheet(rok, ccis);
        ASSERT_TRUE(area("ELDP").replace(u"EXP", Value(on)));
    }
    QString file(const char* name) const { return dir.path() + QLatin1Char('/') + QString::fromLatin1(name); }
};

// Builds sheets for the number range 1 to 99999; the last argument asks for existing sheets to be
// recomputed, which does not matter in an empty table.
TEST_F(EldpTest, BuildOfTheYearFromStartDatesAndPayRows)
{
    year2024();
    const Sestaveni b = sestav(*s, 2024, 1, 99999, false);
    EXPECT_EQ(b.nove, 2);
    const rec::ELDP a = sheet(2024, 1);
    EXPECT_EQ(a.dod1, d(15, 3, 2024));
    EXPECT_EQ(a.ddo1, d(31, 12, 2024));
    // From 15 March there are 17 days in March and 275 from April to December, together 292.
    EXPECT_EQ(a.dni1, Decimal(292));
    EXPECT_EQ(a.vymzak1, Decimal(101)) << "100.50 in whole crowns";
    EXPECT_EQ(a.vyldob1, Decimal(0)) << "the whole-April sickness in a month with wage lowers the 30 days by 30";
    EXPECT_EQ(a.pri.trimmed(), u"O'Brien"_qs);
    const rec::ELDP b2 = sheet(2024, 2);
    // Employed since 2020, so the line starts with the year and not with the employment, and it
    // ends on the leaving date.
    EXPECT_EQ(b2.dod1, d(1, 1, 2024));
    EXPECT_EQ(b2.ddo1, d(30, 6, 2024));
    // The 30 days of May and the 4 of June are added up in full.
    EXPECT_EQ(b2.vyldob1, Decimal(34)) << "a spell from the 2nd lowers nothing";
    EXPECT_TRUE(b2.vyr);
    // sheet() returns an empty record when nothing is found, so a zero number means no sheet was
    // built.
    EXPECT_EQ(sheet(2024, 3).prac, Decimal(0)) << "left in an earlier year";
    EXPECT_EQ(sheet(2024, 4).prac, Decimal(0)) << "starts in a later year";
}

// The sheets are found through the tag, or read from the table's rows where deleted rows are
// hidden: both ways give the same build.
struct EldpRefresh : EldpTest, ::testing::WithParamInterface<bool> {};

TEST_P(EldpRefresh, RecomputesOnlyUnmarkedSheetsAndKeepsTheirDays)
{
    // Runs the whole test once with deleted rows visible and once with them hidden, which switches
    // the way existing sheets are looked up.
    s->settings().deletedHidden = GetParam();
    year2024();
    sestav(*s, 2024, 1, 99999, false);
    // Plants values the build would never compute, so that any later change shows which sheets
    // were recomputed and which fields were touched.
    for (qint64 c : {1, 2}) {
        sheet(2024, c);
        ASSERT_TRUE(area("ELDP").replace({{area("ELDP").fieldIndex(u"VYMZAK1"), Value(Decimal(7))},
                                          {area("ELDP").fieldIndex(u"DNI1"), Value(Decimal(100))}}));
    }
    mark(2024, 2);
    sestav(*s, 2024, 1, 99999, false);
    EXPECT_EQ(sheet(2024, 1).vymzak1, Decimal(7)) << "without refresh nothing is recomputed";
    sestav(*s, 2024, 1, 99999, true);
    EXPECT_EQ(sheet(2024, 1).vymzak1, Decimal(101));
    EXPECT_EQ(sheet(2024, 1).dni1, Decimal(100)) << "the counted days stay";
    EXPECT_EQ(sheet(2024, 2).vymzak1, Decimal(7)) << "a marked sheet is never recomputed";
    mark(2024, 2, false);
    sheet(2024, 1);
    ASSERT_TRUE(area("ELDP").replace(u"VYMZAK1", Value(Decimal(7))));
    // The range is now employee 2 alone, so the count of recomputed sheets is 1 although both are
    // unmarked.
    EXPECT_EQ(sestav(*s, 2024, 2, 2, true).prepoctene, 1);
    // The only insurance base of employee 2, 9999, belongs to 202312, so in 2024 the planted 7
    // gives way to 0.
    EXPECT_EQ(sheet(2024, 2).vymzak1, Decimal(0)) << "no base of 2 in 2024";
    EXPECT_EQ(sheet(2024, 1).vymzak1, Decimal(7)) << "outside the range";
}

INSTANTIATE_TEST_SUITE_P(DeletedShownOrHidden, EldpRefresh, ::testing::Bool());

TEST_F(EldpTest, RebuildFindsTheSheetsOfItsYearAndTakesChangedNames)
{
    s->settings().deletedHidden = true;  // as in a window: a deleted sheet is no sheet
    year2024();
    // Gives sheets to employees 2 and 3, both employed in 2023. Together with 1 and 2 for 2024
    // that makes the four records counted below.
    sestav(*s, 2023, 1, 99999, false);
    sestav(*s, 2024, 1, 99999, false);
    // The name is changed after both years are built, so the repeated build has something to carry
    // over. It does so without the refresh argument, and only into the year being built.
    ASSERT_TRUE(area("PRAC").seek(Value(Decimal(2))));
    ASSERT_TRUE(area("PRAC").replace(u"CPRI", Value(u"Dvořáková"_qs)));
    const Sestaveni again = sestav(*s, 2024, 1, 99999, false);
    EXPECT_EQ(again.nove, 0) << "the sheets of 2024 are found, those of 2023 are not taken for them";
    EXPECT_EQ(area("ELDP").recordCount(), 4u);
    EXPECT_EQ(sheet(2024, 2).pri.trimmed(), u"Dvořáková"_qs);
    EXPECT_EQ(sheet(2024, 1).pri.trimmed(), u"O'Brien"_qs);
    EXPECT_EQ(sheet(2023, 2).pri.trimmed(), u"Dvořák"_qs) << "another year's sheet stays";

    sheet(2024, 1);
    ASSERT_TRUE(area("ELDP").deleteRecord());
    // One new sheet: the deleted one of employee 1 is not revived, while that of employee 2 is
    // still found. The 292 days show it was computed from the start.
    EXPECT_EQ(sestav(*s, 2024, 1, 99999, false).nove, 1);
    EXPECT_EQ(sheet(2024, 1).dni1, Decimal(292)) << "a new sheet in place of the deleted one";
}

TEST_F(EldpTest, FirstEmployeeWithASheetOfTheYear)
{
    // No sheets are built in this test, so the answer comes from the employees' start and end
    // dates. Zero means that nobody in the range qualifies.
    year2024();
    const struct {
        int rok;
        qint64 od;
        qint64 cislo;
    } cases[] = {
        {2024, 1, 1}, {2024, 2, 2}, {2024, 3, 0},  // 3 left in 2023, 4 starts in 2025
        {2023, 1, 2},                              // 1 starts in 2024
        {2025, 1, 1},                              // 2 left in 2024
    };
    for (const auto& c : cases)
        EXPECT_EQ(prvniPracovnik(*s, c.rok, c.od, 99999), c.cislo) << c.rok << " from " << c.od;
}

// The list opens either with current employees only or with all of them. A marked sheet of someone
// who has left must not be hidden, as it would then be exported unseen or lose its mark.
TEST_F(EldpTest, ListStartsWithAllWhenAnEndedSheetIsMarked)
{
    year2024();
    sestav(*s, 2024, 1, 99999, false);
    EldpSeznam list(app, *s, 2024, 1, 99999);
    mark(2024, 2);  // 2 left on 30 June
    // The call also settles what radky() returns, two rows now and one after the marks are
    // swapped, so it has to come before the rows are counted.
    EXPECT_FALSE(list.pocatecniAktualni());
    EXPECT_EQ(list.radky().size(), 2);
    EXPECT_EQ(list.pocet(), 1) << "the marked ended sheet stays marked";
    mark(2024, 2, false);
    mark(2024, 1);
    EXPECT_TRUE(list.pocatecniAktualni());
    EXPECT_EQ(list.radky().size(), 1);
    EXPECT_EQ(list.pocet(), 1);
}

TEST_F(EldpTest, DatesTypedInTheListStayInTheYear)
{
    year2024();
    sestav(*s, 2024, 1, 99999, false);
    EldpSeznam list(app, *s, 2024, 1, 99999);
    sheet(2024, 1);
    // The list addresses sheets by record number. It is read while ELDP still stands on the sheet
    // that sheet() has just found.
    const auto recno = std::uint32_t(area("ELDP").recno());
    // True means the start date, false the end date. Only the year of the typed date is replaced,
    // so 5 May 2023 becomes 5 May 2024.
    list.zadejDatum(recno, true, d(5, 5, 2023));
    EXPECT_EQ(sheet(2024, 1).dod1, d(5, 5, 2024));
    // The previous 292 days no longer fit: 27 days of May and 214 from June to December allow 241.
    EXPECT_EQ(sheet(2024, 1).dni1, Decimal(241)) << "at most the days of 5.5.-31.12.";
    list.zadejDatum(recno, false, d(1, 3, 2024));
    EXPECT_EQ(sheet(2024, 1).ddo1, d(5, 5, 2024)) << "an end before the start becomes the start";
    // A cleared start falls back to the first day of the sheet's year.
    list.zadejDatum(recno, true, QDate());
    EXPECT_EQ(sheet(2024, 1).dod1, d(1, 1, 2024));
}

TEST_F(EldpTest, CountedDaysOfALineLessItsTickedMonths)
{
    auto o = eldp09::create(app, *s);
    ASSERT_TRUE(o);
    o->rok = 2024;
    o->dod1 = d(1, 1, 2024);
    o->ddo1 = d(31, 12, 2024);
    // The ticks stand for months 3 and 4, whose 31 and 30 days come off the 366 of the leap year,
    // leaving 305.
    o->n1_3 = o->n1_4 = true;
    EXPECT_TRUE(o->valdat(1).isEmpty());
    EXPECT_EQ(o->dni1, Decimal(305));

    o->dod1 = d(1, 3, 2024);
    o->n1_3 = o->n1_4 = false;
    // February lies before the new start of 1 March. The tick is reported and cleared, and nothing
    // is subtracted: March to December has 306 days.
    o->n1_2 = true;
    EXPECT_EQ(o->valdat(1), QStringList{u"Měsíc 2 neleží v zadaném intervalu Od - Do"_qs});
    EXPECT_FALSE(o->n1_2) << "the refused tick is cleared";
    EXPECT_EQ(o->dni1, Decimal(306));

    o->dod1 = d(1, 1, 2024);
    // Tick 13 stands for the whole year. It brings the days to 0 and makes the single month 5
    // redundant, so that tick is removed without a message.
    o->n1_13 = o->n1_5 = true;
    EXPECT_TRUE(o->valdat(1).isEmpty());
    EXPECT_EQ(o->dni1, Decimal(0)) << "the whole year ticked";
    EXPECT_FALSE(o->n1_5);
}

TEST_F(EldpTest, ExportWritesEntitiesAndReportsOnlyAfterTheWrite)
{
    year2024();
    sestav(*s, 2024, 1, 99999, false);
    mark(2024, 1);
    EldpSeznam list(app, *s, 2024, 1, 99999);
    list.nastav(false);
    // The scripted answers are used up in the order the export asks: the question about the old
    // year, the file, then the export date. Queuing them differently would answer the wrong
    // question.
    dialogs.answerNext(ui::Answer::Yes);  // older than a year: go on
    dialogs.fileNext(file("eldp.xml"));
    dialogs.answerNext(ui::Answer::Yes);  // the export date
    ASSERT_TRUE(list.exportuj()) << messages().join(u'\n').toStdString();
    ASSERT_EQ(dialogs.saveQuestions().size(), 1);
    EXPECT_EQ(dialogs.saveQuestions()[0].proposed, eldpFileName(2024, u"ABC"_qs, QDate::currentDate()));
    EXPECT_TRUE(messages().last().startsWith(u"Exportní soubor byl vytvořen v adresáři:\n"_qs)) << messages().last().toStdString();
    // The date of export is stored on the sheet only once the file is complete; the next test
    // checks the opposite case.
    EXPECT_EQ(sheet(2024, 1).expd, QDate::currentDate());

    QFile f(file("eldp.xml"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_FALSE(bytes.contains('\n')) << "lines end with CR alone";
    // The file is in windows-1250, so it must be decoded before it is compared with accented text.
    const QString text = decode(bytes, CodePage::Windows1250);
    EXPECT_TRUE(text.startsWith(u"<?xml version=\"1.0\" encoding=\"windows-1250\"?>\r<RELDP version=\"2009.1\" xmlns=\"http://schemas.cssz.cz/ELDP09\">\r"_qs))
        << text.toStdString();
    EXPECT_TRUE(text.contains(u"sur=\"O&apos;Brien\""_qs)) << text.toStdString();
    // The two company name fields are joined by a space and then escaped, so "Novák & syn" and
    // "s.r.o." arrive as one attribute.
    EXPECT_TRUE(text.contains(u"<comp nam=\"Novák &amp; syn s.r.o.\" id=\"25596641\" vs=\"12345678\""_qs)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"     <eldp09 sqnr=\"1\" yer=\"2024\" typ=\"01\" dep=\"601\" nam=\"OSSZ Hradec Králové\">\r"_qs));
    EXPECT_TRUE(text.contains(u"<adr str=\"Dlouhá\" num=\"1234\" cit=\"Hradec Králové\" pos=\"Hrade\" pnu=\"50002\" cnt=\"CZ\"/>"_qs));
    // These are the values computed by the build: 292 days from 15 March and 100.50 rounded to
    // 101. A difference here may thus start in sestav() and not in the export.
    EXPECT_TRUE(text.contains(u"<t1 row=\"1\" cod=\"1++\" sre=\"N\" fro=\"2024-03-15\" to=\"2024-12-31\" din=\"292\" inc=\"101\"/>"_qs))
        << text.toStdString();
}

TEST_F(EldpTest, FailedWriteReportsNoFileAndSetsNoExportDate)
{
    year2024();
    sestav(*s, 2024, 1, 99999, false);
    mark(2024, 1);
    EldpSeznam list(app, *s, 2024, 1, 99999);
    list.nastav(false);
    // Stands in for the system write and fails as a full disk does, with -1 and ENOSPC. The file
    // can be opened, so this tests a failure in the middle of the work.
    authority::setWriteCall([](int, const void*, size_t) -> ssize_t {
        errno = ENOSPC;
        return -1;
    });
    dialogs.answerNext(ui::Answer::Yes);
    dialogs.fileNext(file("eldp.xml"));
    EXPECT_FALSE(list.exportuj());
    // The replacement is global, so it is removed at once; otherwise the writes of later tests
    // would fail too.
    authority::setWriteCall({});
    // The started file is removed, so no partial document is left that could be taken for a
    // finished one.
    EXPECT_FALSE(QFile::exists(file("eldp.xml")));
    for (const QString& m : messages())
        EXPECT_FALSE(m.contains(u"byl vytvořen"_qs)) << m.toStdString();
    EXPECT_FALSE(sheet(2024, 1).expd.isValid());

    // A cancelled save question writes nothing and says nothing.
    dialogs.clear();
    dialogs.answerNext(ui::Answer::Yes);
    dialogs.fileNext(QString());
    EXPECT_FALSE(list.exportuj());
    // The cancelled question adds no message of its own, so only the one about the year, answered
    // above, is recorded.
    EXPECT_EQ(messages().size(), 1) << "only the question about the year";
}

TEST_F(EldpTest, CompanyAndSheetFindingsRefuseTheDocument)
{
    year2024();
    sestav(*s, 2024, 1, 99999, false);
    mark(2024, 1);
    // Both values are wrong in one go: 12345678 should end in 9 by its weighted sum, and the
    // symbol has only seven digits. The message must list them together.
    company({{u"DICO", Value(u"12345678"_qs)}, {u"DVARS", Value(Decimal(1234567))}});
    EldpSeznam list(app, *s, 2024, 1, 99999);
    list.nastav(false);
    dialogs.answerNext(ui::Answer::Yes);  // older than a year
    dialogs.answerNext(ui::Answer::No);   // "Chybné IČO - pokračovat ?"
    EXPECT_FALSE(list.exportuj());
    // The checks run before the file question, so the user is not asked for a name in vain.
    EXPECT_TRUE(dialogs.saveQuestions().isEmpty());
    ASSERT_FALSE(dialogs.messages().isEmpty());
    EXPECT_EQ(dialogs.messages().last().box.caption, u"Chybné údaje"_qs);
    EXPECT_EQ(dialogs.messages().last().box.text,
              u"Exportní soubor se nepodařilo vytvořit - chybné údaje\n     Organizace:\nChybné IČO: 12345678\nChybný variabilní symbol: 1234567\n"_qs);

    // A sheet without any code is missing its line.
    company({{u"DICO", Value(u"25596641"_qs)}, {u"DVARS", Value(Decimal(12345678))}});
    sheet(2024, 1);
    // Clearing the base is enough to leave the sheet with no filled line, which is reported as a
    // missing code under the employee's number.
    ASSERT_TRUE(area("ELDP").replace(u"VYMZAK1", Value(Decimal(0))));
    dialogs.clear();
    dialogs.answerNext(ui::Answer::Yes);
    EXPECT_FALSE(list.exportuj());
    EXPECT_EQ(dialogs.messages().last().box.text,
              u"Exportní soubor se nepodařilo vytvořit - není vyplněno\n     Pracovník č. 1:\n  Žádný kód činnosti nebyl vyplněn\n"_qs);
}

TEST_F(EldpTest, SheetChecksOfTheLines)
{
    addEmployee(1, d(1, 1, 2020));
    auto o = eldp09::create(app, *s);
    ASSERT_TRUE(o);
    // Each case starts from the same valid line, 1 January to 30 June 2024 with 182 days, and
    // setup changes it. errK is emptied after radky() and before k_prac(), so the result holds
    // only what k_prac() finds.
    const auto findings = [&](auto setup) {
        o->nuluj();
        o->rok = 2024;
        o->typ = u"01"_qs;
        o->prac = 1;
        o->kod1 = u"1++"_qs;
        o->mr1 = u"N"_qs;
        o->dod1 = d(1, 1, 2024);
        o->ddo1 = d(30, 6, 2024);
        o->dni1 = 182;
        setup(*o);
        o->radky();
        o->errK.clear();
        o->k_prac();
        return o->errK;
    };
    // The unchanged line must give no finding; only then can the findings below be put down to the
    // change made in each case.
    EXPECT_EQ(findings([](eldp09&) {}), QString());
    EXPECT_EQ(findings([](eldp09& e) {
                  e.kod2 = u"1++"_qs;
                  e.mr2 = u"N"_qs;
                  // The second line starts on 1 June while the first runs to 30 June, so June
                  // would be counted twice.
                  e.dod2 = d(1, 6, 2024);
                  e.ddo2 = d(31, 12, 2024);
              }),
              u"Chybně zadaný intervaly - doby se překrývají\r"_qs);
    // A code has three characters, so two are refused for length before anything else is judged.
    EXPECT_EQ(findings([](eldp09& e) { e.kod1 = u"1P"_qs; }), u"Chybný kód: 1P (chybná délka)\r"_qs);
    EXPECT_EQ(findings([](eldp09& e) { e.n1_8 = true; }), u"Odečtený měsíc 8 mimo časový interval\r"_qs);
    EXPECT_EQ(findings([](eldp09& e) { e.mr1 = u" "_qs; }), u"Malý rozsah - vyplňte A/N\r"_qs);
    // With the full code 1P+ a line without dates and days is accepted as a settlement of income,
    // but then the base must be filled in.
    EXPECT_EQ(findings([](eldp09& e) {
                  e.kod1 = u"1P+"_qs;
                  e.dod1 = e.ddo1 = QDate();
                  e.dni1 = 0;
              }),
              u"Zúčtování příjmů - nevyplněný vyměřovací základ\r"_qs);
    // A correcting sheet needs its own date, which the ordinary type 01 used in the other cases
    // does not.
    EXPECT_EQ(findings([](eldp09& e) { e.typ = u"52"_qs; }), u"Nevyplněné datum opravného ELDP\r"_qs);
}

TEST_F(EldpTest, DocumentBefore2009WithItsOwnChecks)
{
    addEmployee(7, d(1, 1, 2000), u"O'Brien"_qs);
    // The sheet is written directly and not built by sestav(), so it can carry a correcting type,
    // its date and an excluded spell all at once.
    put("ELDP", FieldRow()
                    .with(u"EXP", Value(true))
                    .with(u"ROK", Value(Decimal(2008)))
                    .with(u"PRAC", Value(Decimal(7)))
                    .with(u"TYP", Value(u"51"_qs))
                    .with(u"DRE", Value(d(1, 2, 2009)))
                    .with(u"KOD1", Value(u"1++"_qs))
                    .with(u"DOD1", Value(d(1, 1, 2008)))
                    .with(u"DDO1", Value(d(31, 12, 2008)))
                    .with(u"DNI1", Value(Decimal(366)))
                    .with(u"VYMZAK1", Value(Decimal(250000)))
                    .with(u"DRUDO1", Value(u"V"_qs))
                    .with(u"DPO1", Value(d(1, 3, 2008)))
                    .with(u"DKO1", Value(d(31, 3, 2008))));
    sheet(2008, 7);
    const QList<std::uint32_t> rows{std::uint32_t(area("ELDP").recno())};
    QByteArray txt;
    ASSERT_TRUE(xml(app, *s, rows, txt)) << messages().join(u'\n').toStdString();
    const QString text = decode(txt, CodePage::Windows1250);
    EXPECT_TRUE(text.contains(u"\r<RELDP id=\"25596641\" vs=\"12345678\" nam=\"Novák &amp; syn s.r.o.\" cit=\"Hradec Králové\" str=\"Dlouhá\" num=\"12\" pnu=\"50002\">\r"_qs))
        << text.toStdString();
    // The header sums up the sheet: two items, with one coded line and one excluded spell, and the
    // base of 250000.
    EXPECT_TRUE(text.contains(u"<items coun=\"2\" sinc=\"250000\">"_qs)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"<t2 row=\"1\" cod=\"V\" fro=\"2008-03-01\" to=\"2008-03-31\"/>"_qs)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"<name sur=\"O&apos;Brien\""_qs));

    company({{u"DICO", Value(u"12345678"_qs)}, {u"DVARS", Value(Decimal(1234567))}});
    EXPECT_FALSE(xml(app, *s, rows, txt));
    // txt still held the first document, so a refused call has to empty it; a caller cannot then
    // save the old content by mistake.
    EXPECT_TRUE(txt.isEmpty());
    EXPECT_EQ(dialogs.messages().last().box.text,
              u"Exportní soubor se nepodařilo vytvořit - chybné údaje\n     Organizace:\nChybné IČO: 12345678\nChybný variabilní symbol: 1234567\n"_qs);
}

// ELDP09.xsd of the program makes every attribute required, also those a sheet leaves out when
// empty and `tco`, which the document of version 2009.1 does not carry: it checks the shape, and
// the export does not depend on it.
TEST_F(EldpTest, FullSheetAgainstTheSchemaCopy)
{
    addEmployee(1, d(1, 1, 2020));
    put("ELDP", FieldRow()
                    .with(u"EXP", Value(true))
                    .with(u"ROK", Value(Decimal(2024)))
                    .with(u"PRAC", Value(Decimal(1)))
                    .with(u"TYP", Value(u"51"_qs))
                    .with(u"DRE", Value(d(1, 2, 2025)))
                    .with(u"KOD1", Value(u"1++"_qs))
                    .with(u"MR1", Value(u"N"_qs))
                    .with(u"DOD1", Value(d(1, 1, 2024)))
                    .with(u"DDO1", Value(d(31, 12, 2024)))
                    .with(u"DNI1", Value(Decimal(335)))
                    .with(u"N1_2", Value(true))
                    .with(u"VYLDOB1", Value(Decimal(5)))
                    .with(u"VYMZAK1", Value(Decimal(250000)))
                    .with(u"DOBOD1", Value(Decimal(1))));
    sheet(2024, 1);
    auto o = eldp09::create(app, *s);
    QByteArray txt;
    // Calls the generator directly with the record number, which leaves out the list, its
    // questions and its file handling.
    ASSERT_TRUE(o->gen_xml({std::uint32_t(area("ELDP").recno())}, txt)) << messages().join(u'\n').toStdString();
    const QString path = file("full.xml");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(txt);
    // Closed explicitly because xmllint runs while f is still in scope and must find the whole
    // content.
    f.close();
    QProcess p;
    QString schemas = QStringLiteral(DUFO_SOURCE_DIR "/../shared/schemas");
    // The shared folder is looked for at two depths above the source folder, whichever holds the
    // schema.
    if (!QFile::exists(schemas + u"/ELDP09.xsd"_qs))
        schemas = QStringLiteral(DUFO_SOURCE_DIR "/../../shared/schemas");
    p.start(u"xmllint"_qs, {u"--noout"_qs, u"--schema"_qs, schemas + u"/ELDP09.xsd"_qs, path});
    ASSERT_TRUE(p.waitForFinished(20000));
    QStringList missing;
    const QStringList lines = QString::fromUtf8(p.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
    // Each line of xmllint is either the closing verdict, which is skipped, or must name a missing
    // attribute. Any other complaint, such as a wrong order or a bad value, stops the test.
    for (const QString& l : lines) {
        if (l.endsWith(u"validates"_qs) || l.endsWith(u"fails to validate"_qs))
            continue;
        const qsizetype at = l.indexOf(u"The attribute '"_qs);
        ASSERT_GE(at, 0) << "only required attributes may be missing: " << l.toStdString();
        // The text "The attribute '" has 15 characters, so the name starts at at + 15 and runs to
        // the next quote.
        missing << l.mid(at + 15, l.indexOf(u'\'', at + 15) - at - 15);
    }
    missing.sort();
    missing.removeDuplicates();
    // The month ticks not set, the title, and tco: nothing else is short of the copy's demands.
    EXPECT_EQ(missing, (QStringList{u"m1"_qs, u"m10"_qs, u"m11"_qs, u"m12"_qs, u"m13"_qs, u"m3"_qs, u"m4"_qs, u"m5"_qs, u"m6"_qs,
                                    u"m7"_qs, u"m8"_qs, u"m9"_qs, u"tco"_qs}))
        << lines.join(u'\n').toStdString();
}

TEST_F(EldpTest, OverviewOfInsuredMonths)
{
    year2024();
    // Number 5 has a wage row but no base or spell, so it is listed with no insured month. Number
    // 6 has a base but is left out because of its employment kind.
    addEmployee(5, d(1, 1, 2020), u"Dohoda"_qs);
    put("PRAC", employee(6, 3).with(u"CPRI", Value(u"Krátký"_qs)));
    pay(5, 202401, 400, "1000");  // wage rows, none insured
    pay(6, 202401, 495, "1000");  // employment kind 3: not listed
    WorkArea* pom4 = prehledEldz(*s, 2024, 1, 99999);
    ASSERT_TRUE(pom4);
    QMap<qint64, QStringList> rows;
    // Turns each row into name, days, excluded days, base and a picture of the 13 month fields,
    // with X for a filled one and a dot for an empty one. The map sorts the rows by employee
    // number.
    for (pom4->goTop(); !pom4->eof(); pom4->skip()) {
        QStringList r;
        r << pom4->value(u"JMENO")->text().trimmed();
        for (const char* f : {"DNY", "VYLDOBY", "VYMZAKL"})
            r << pom4->value(QString::fromLatin1(f))->number().toString(0);
        QString m;
        for (int i = 1; i <= 13; ++i)
            m += pom4->value(QStringLiteral("M%1").arg(i, 2, 10, QLatin1Char('0')))->text().trimmed().isEmpty() ? u'.' : u'X';
        r << m;
        rows[pom4->value(u"PRAC")->integer()] = r;
    }
    EXPECT_EQ(rows.keys(), (QList<qint64>{1, 2, 5}));
    // The overview stores each addition in whole crowns: 50.25 + 50.25 gives 50 + 50.
    EXPECT_EQ(rows[1], (QStringList{u"O'Brien Jan"_qs, u"292"_qs, u"0"_qs, u"100"_qs, u"XX..XXXXXXXX."_qs}));
    // The dots fall on May and June, the two months of 2024 with pay rows for this employee; the
    // other months are marked. The 182 days run from 1 January to the leaving date of 30 June.
    EXPECT_EQ(rows[2], (QStringList{u"Dvořák Jan"_qs, u"182"_qs, u"34"_qs, u"0"_qs, u"XXXX..XXXXXX."_qs}));
    // With no insured month at all the thirteenth field is filled in place of the twelve single
    // ones.
    EXPECT_EQ(rows[5], (QStringList{u"Dohoda Jan"_qs, u"366"_qs, u"0"_qs, u"0"_qs, u"............X"_qs}));
}

}  // namespace
}  // namespace dufo::test
