// Agency hours: the preparation of the month, the save that replaces the month's rows under a
// lock, the rounding of imported minutes, and both imports over the other programs' tables.

#include "linecosting/agency/agency.h"

#include "../foreign_tables.h"
#include "tests/settings/codelists/codelists_fixture.h"

#include <QDir>

using namespace dufo;
using namespace dufo::linecosting;

namespace {

struct Agency : test::CodeListsFixture {
    DataSession& s() { return app.vq->session(); }

    void SetUp() override
    {
        // GoogleTest calls only the most derived SetUp(), so the base one is called here, and
        // first, because the folder and the session used below come from it.
        CodeListsFixture::SetUp();
        table("LINKY", {"CISLO"},
              {{{"CISLO", Value(Decimal(7))}, {"NAZEV", Value(QStringLiteral("Rohlíky"))}, {"AGENTURA", Value(true)}},
               {{"CISLO", Value(Decimal(5))}, {"NAZEV", Value(QStringLiteral("Chleba"))}},
               {{"CISLO", Value(Decimal(120))}, {"NAZEV", Value(QStringLiteral("Koláče"))}, {"AGENTURA", Value(true)}}});
        table("PRAC", {"CCIS"},
              {{{"CCIS", Value(Decimal(1000000))}, {"CPRI", Value(QStringLiteral("Novák"))}, {"CJME", Value(QStringLiteral("Jan"))},
                {"AGENTURA", Value(true)}, {"AGENT_JM", Value(QStringLiteral("Práce s.r.o."))}, {"AGENT_KC", test::num("180.50")}},
               {{"CCIS", Value(Decimal(12))}, {"CPRI", Value(QStringLiteral("Dvořák"))}, {"AGENTURA", Value(true)},
                {"CVYR", Value(true)}, {"AGENT_KC", test::num("200")}},
               {{"CCIS", Value(Decimal(3))}, {"CPRI", Value(QStringLiteral("Svoboda"))}}});
        ASSERT_TRUE(vytvorZirAgent(dir.path()));
        UseOptions o;
        o.alias = QStringLiteral("ZIR_AGENT");
        zir = s().use(QDir(dir.path()).filePath(QStringLiteral("ZIR_AGENT.dbf")), o);
        ASSERT_TRUE(zir);
    }

    // Appends a row by field position and leaves NAKLADY unset, which is why an untouched row
    // shows 0.00 as its last value in rows().
    void stored(int obdobi, int linka, qint64 ccis, const char* kc, const char* hodiny)
    {
        ASSERT_TRUE(zir->append({{0, Value(Decimal(obdobi))}, {1, Value(Decimal(linka))}, {2, Value(Decimal(ccis))},
                                 {3, test::num(kc)}, {4, test::num(hodiny)}}));
    }

    // The rows of ZIR_AGENT as "obdobi/linka/ccis/kc_hod/hodiny/naklady", in record order.
    QStringList rows()
    {
        QStringList out;
        zir->setOrder(QString());
        // Moves the record pointer of zir and leaves it at the end of the file, so a caller must
        // position it again before reading a record.
        for (zir->goTop(); !zir->eof(); zir->skip(1)) {
            QStringList r;
            for (const char* f : {"OBDOBI", "LINKA", "CCIS", "KC_HOD", "HODINY", "NAKLADY"})
                r << number(zir, f).toString();
            out << r.join(u'/');
        }
        return out;
    }

    // Looked up at each call, because the cursor exists only after pripravAgenty() has succeeded;
    // before that, or after a refusal, the result is null.
    WorkArea* a1() { return s().area(QStringLiteral("ZIR_AGENT1")); }
    WorkArea* celk() { return s().area(QStringLiteral("CELK_AGENT1")); }
    WorkArea* zir = nullptr;
};

TEST_F(Agency, MonthPreparedEditedAndSaved)
{
    // One row each for a flagged line of the month, an unflagged line of the month and another
    // month. The three have to fare differently in the preparation and in the save.
    stored(202503, 7, 12, "200", "2");
    stored(202503, 5, 1000000, "180.5", "3");
    stored(202502, 7, 1000000, "170", "4");
    ASSERT_TRUE(pripravAgenty(*app.vq, s(), 202503));
    // The stored row on the unflagged line 5 is announced and left out.
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.messages()[0].box.text,
              QStringLiteral("Linka 5 není označená pro zadávání agentur.\nPři uložení budou data této linky vymazána."));
    EXPECT_EQ(agentLinky(*a1()), (QList<int>{7, 120}));
    EXPECT_EQ(column(a1(), "CCIS"), (QStringList{"12", "1000000"}));
    EXPECT_EQ(column(a1(), "JMENO"), (QStringList{"Neznámý pracovník", "Novák Jan"}));
    EXPECT_EQ(column(a1(), "L007"), (QStringList{"2.00", "0.00"}));

    // The hours typed for the worker numbered 1,000,000, then the totals.
    a1()->goBottom();
    ASSERT_TRUE(a1()->replace(u"L007", test::num("7.5")));
    ASSERT_TRUE(a1()->replace(u"L120", test::num("2")));
    // Typing hours does not update the sums by itself, so they are computed before being read: 7.5
    // + 2 = 9.5 hours, and 9.5 x 180.50 = 1714.75.
    spocti(s(), false);
    EXPECT_EQ(number(a1(), "HODINY").toString(), "9.50");
    EXPECT_EQ(number(a1(), "NAKLADY").toString(), "1714.75");
    EXPECT_EQ(column(celk(), "L007"), (QStringList{"9.50", "1753.75"}));   // 2 h at 200 + 7.5 h at 180.50
    // The first row of the totals holds hours and the second costs, so HODINY is filled only in
    // the first, with 2 + 9.5 = 11.5, and NAKLADY only in the second, with 400 + 1714.75 =
    // 2114.75.
    EXPECT_EQ(column(celk(), "HODINY"), (QStringList{"11.50", "0.00"}));
    EXPECT_EQ(column(celk(), "NAKLADY"), (QStringList{"0.00", "2114.75"}));

    ASSERT_TRUE(ulozitAgenty(*app.vq, s(), 202503));
    EXPECT_EQ(rows(), (QStringList{"202503/7/12/200.00/2.00/400.00", "202503/7/1000000/180.50/7.50/1353.75",
                                   "202502/7/1000000/170.00/4.00/0.00", "202503/120/1000000/180.50/2.00/361.00"}));

    // Saving nothing deletes the month's rows and keeps the other months.
    for (a1()->goTop(); !a1()->eof(); a1()->skip(1))
        for (const char* f : {"L007", "L120"})
            ASSERT_TRUE(a1()->replace(QString::fromLatin1(f), Value(Decimal(0))));
    ASSERT_TRUE(ulozitAgenty(*app.vq, s(), 202503));
    EXPECT_EQ(rows(), (QStringList{"202502/7/1000000/170.00/4.00/0.00"}));
}

TEST_F(Agency, NoFlaggedLineNoDialog)
{
    WorkArea* linky = s().area(QStringLiteral("LINKY"));
    for (linky->goTop(); !linky->eof(); linky->skip(1))
        ASSERT_TRUE(linky->replace(u"AGENTURA", Value(false)));
    // The refusal comes before any working cursor is made, so a1() has to be null afterwards.
    EXPECT_FALSE(pripravAgenty(*app.vq, s(), 202503));
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Vyberte v seznamu linek, kde pracují zaměstnanci agentur."));
    EXPECT_FALSE(a1());
}

TEST_F(Agency, SaveWaitsForTheOtherWorkstation)
{
    ASSERT_TRUE(pripravAgenty(*app.vq, s(), 202503));
    a1()->goBottom();
    ASSERT_TRUE(a1()->replace(u"L007", test::num("1")));
    // Another workstation is saving the table.
    DataSession& other = app.sessions->create(SessionSettings::window());
    UseOptions o;
    o.alias = QStringLiteral("ZIR_AGENT");
    WorkArea* theirs = other.use(QDir(dir.path()).filePath(QStringLiteral("ZIR_AGENT.dbf")), o);
    ASSERT_TRUE(theirs && theirs->lockTable());
    EXPECT_FALSE(ulozitAgenty(*app.vq, s(), 202503));
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Tabulku ZIR_AGENT právě používá jiná stanice.\nZkuste to za chvíli."));
    // The refused save must not have written part of the month.
    EXPECT_TRUE(rows().isEmpty());
    ASSERT_TRUE(theirs->unlockAll());
    EXPECT_TRUE(ulozitAgenty(*app.vq, s(), 202503));
    EXPECT_EQ(rows(), (QStringList{"202503/7/1000000/180.50/1.00/180.50"}));
    EXPECT_TRUE(other.closeAll());
}

TEST(AgencyRounding, MonthlyMinutesToHours)
{
    struct C { qint64 minutes; const char* hours; };
    // Rounds to the nearest half hour, with the middle going up. The pairs sit on both sides of
    // the limits: 435 minutes are 7.25 hours and give 7.5, while 434 give 7; 465 minutes are 7.75
    // hours and give 8, while 464 give 7.5.
    for (const C& c : {C{420, "7"}, C{434, "7"}, C{435, "7.5"}, C{464, "7.5"}, C{465, "8"}, C{0, "0"}, C{60, "1"}})
        EXPECT_EQ(hodinyZMinut(c.minutes), *Decimal::parse(QString::fromLatin1(c.hours))) << c.minutes;
}

// The other programs' folders: stored with "\" and written in another case than on disk.
struct AgencyImport : Agency {
    QString folder(const char* name)
    {
        QDir(dir.path()).mkpath(QString::fromLatin1(name));
        return QDir(dir.path()).filePath(QString::fromLatin1(name));
    }
    void cesty(const char* field, const QString& path)
    {
        // Creates a cursor with one row in which only the named field is filled; the other path
        // stays blank. Calling it again starts over with a new row. A path has to fit into the 60
        // characters of the field.
        WorkArea* d = s().createCursor(QStringLiteral("D_CESTY"), {{QStringLiteral("P_DATA"), 'C', 60}, {QStringLiteral("DOCHAZKA"), 'C', 60}});
        ASSERT_TRUE(d->append({{d->fieldIndex(QString::fromLatin1(field)), Value(path)}}));
    }
};

TEST_F(AgencyImport, AttendanceProgramMinutesRoundedPerMonth)
{
    // Five agency lines, one worker; a month's minutes per line are summed, then rounded.
    WorkArea* linky = s().area(QStringLiteral("LINKY"));
    for (int n : {1, 2, 3, 4, 6})
        ASSERT_TRUE(linky->append({{0, Value(Decimal(n))}, {linky->fieldIndex(u"AGENTURA"), Value(true)}}));
    const QString f = folder("dochazka");
    test::writeForeignTable(f + "/dochazka.dbf", "ID C(10); ID_STR C(10); ID_PRAC C(10); DATUM D; PLAC_DOBA N(6,0)",
                            {"('1','S1','W1',D(2025,3,3),200)", "('2','S1','W1',D(2025,3,4),220)",
                             "('3','S2','W1',D(2025,3,3),434)", "('4','S3','W1',D(2025,3,3),435)",
                             "('5','S4','W1',D(2025,3,3),464)", "('6','S6','W1',D(2025,3,3),465)",
                             "('7','S1','W1',D(2025,4,1),600)", "('8','S1','W3',D(2025,3,3),600)"},
                            "cp852", "db3");
    test::writeForeignTable(f + "/Prac.dbf", "ID C(10); CCIS N(10,0)", {"('W1',1000000)", "('W3',3)"}, "cp852", "db3");
    test::writeForeignTable(f + "/STR.DBF", "ID C(10); CISLO N(4,0); NAZEV C(30)",
                            {"('S1',1,'Pekárna')", "('S2',2,'')", "('S3',3,'')", "('S4',4,'')", "('S6',6,'')"}, "cp852", "db3");
    ASSERT_TRUE(pripravAgenty(*app.vq, s(), 202503));
    // Turns the path into the form described above, with a trailing backslash as well, so on a
    // case-sensitive disk the import has to find the folder regardless of case.
    cesty("DOCHAZKA", QString(f).replace(u'/', u'\\').replace(QStringLiteral("dochazka"), QStringLiteral("DOCHAZKA")) + u'\\');
    // The import asks before it runs, so the answer has to be queued before the call.
    dialogs.answerNext(ui::Answer::Yes);
    ASSERT_TRUE(import_ma(*app.vq, s(), 202503)) << dialogs.lastText().toStdString();
    // The cursor is ordered by worker number, so 1000000 is the last row.
    a1()->goBottom();
    EXPECT_EQ(text(a1(), "JMENO"), QStringLiteral("Novák Jan"));
    QStringList hours;
    for (const char* c : {"L001", "L002", "L003", "L004", "L006"})
        hours << number(a1(), c).toString();
    EXPECT_EQ(hours, (QStringList{"7.00", "7.00", "7.50", "7.50", "8.00"}));
}

TEST_F(AgencyImport, BakeryPunchesThroughTheLineTable)
{
    const QString f = folder("zirw");
    test::writeForeignTable(f + "/VYR_DOCH.DBF",
                            "ID C(10); ID_LINKA C(10); ID_POZICE C(10); CISLO_PR N(10,0); CAS_OD T; CAS_DO T; MINUTY N(10,0)",
                            {"('1','B1','P',1000000,T(2025,3,3,8,0),T(2025,3,3,8,20),20)",
                             "('2','B1','P',1000000,T(2025,3,4,8,0),T(2025,3,4,8,20),20)",
                             "('3','B1','P',1000000,T(2025,3,5,8,0),T(2025,3,5,8,20),20)",
                             "('4','B2','P',1000000,T(2025,3,6,6,0),T(2025,3,6,13,45),465)",
                             "('5','B1','P',3,T(2025,3,6,6,0),T(2025,3,6,13,0),420)"});
    test::writeForeignTable(f + "/vyr_linky.dbf", "ID C(10); CISLO N(4,0); POPIS C(50)", {"('B1',901,'Rohlíkárna')", "('B2',120,'Koláče')"});
    WorkArea* zl = s().createCursor(QStringLiteral("ZIR_LINKY"), {{QStringLiteral("ID"), 'C', 10}, {QStringLiteral("LINKA"), 'N', 10}});
    ASSERT_TRUE(zl->append({{0, Value(QStringLiteral("B1"))}, {1, Value(Decimal(7))}}));
    ASSERT_TRUE(pripravAgenty(*app.vq, s(), 202503));
    a1()->goBottom();
    ASSERT_TRUE(a1()->replace(u"L007", test::num("99")));  // typed before: replaced
    cesty("P_DATA", QString(f).replace(u'/', u'\\').replace(QStringLiteral("zirw"), QStringLiteral("ZIRW")));

    dialogs.answerNext(ui::Answer::No);
    // A refusal by the user gives false like an error does; the message is what tells them apart.
    EXPECT_FALSE(import_zir(*app.vq, s(), 202503));
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Import z docházky nebyl proveden."));

    dialogs.answerNext(ui::Answer::Yes);
    ASSERT_TRUE(import_zir(*app.vq, s(), 202503)) << dialogs.lastText().toStdString();
    a1()->goBottom();
    // 3 x 20 minutes summed, then rounded: 1 hour; 465 minutes less the break of 30: 7.25 -> 7.5.
    EXPECT_EQ(number(a1(), "L007").toString(), "1.00");
    EXPECT_EQ(number(a1(), "L120").toString(), "7.50");
    EXPECT_EQ(number(a1(), "HODINY").toString(), "8.50");
    // The working alias of the import must be closed again, also after a successful run.
    EXPECT_FALSE(s().area(QStringLiteral("xDOCH")));
}

TEST_F(AgencyImport, MissingFolderOrTable)
{
    ASSERT_TRUE(pripravAgenty(*app.vq, s(), 202503));
    // One row serves both checks: P_DATA gets no path and DOCHAZKA is left blank by cesty(), so
    // each import has to name its own setting.
    cesty("P_DATA", QString());
    EXPECT_FALSE(import_zir(*app.vq, s(), 202503));
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Nastavte cestu k datům pekárny v nabídce SPRÁVA."));
    EXPECT_FALSE(import_ma(*app.vq, s(), 202503));
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Nastavte cestu k datům docházky v nabídce SPRÁVA."));
    // The folder exists this time but holds no table, which must give a different message from a
    // path that is not set.
    cesty("P_DATA", folder("empty"));
    EXPECT_FALSE(import_zir(*app.vq, s(), 202503));
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Na zadané cestě nebyl nalezen soubor VYR_DOCH.DBF."));
}

}  // namespace
