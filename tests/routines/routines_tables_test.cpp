/*
 * Exercises the routines that work on the tables of a data session. Each test builds the cursors a
 * routine needs, such as DOD with the month's day counts, holidays and child rates, SLM with
 * components, DETI with children or PRAC with employees, then checks the result together with
 * written fields, record pointers and the selected table. A newly created cursor becomes the
 * selected one, and some routines read the selected table, so the order of creating and selecting
 * matters. Absent tables are checked through the error log and the scripted dialogs.
 */
#include "routines/tables/routines_tables.h"

#include "session_fixture.h"

#include <initializer_list>

using namespace dufo;
using namespace dufo::testing;

namespace {

Decimal dec(const char* text)
{
    return *Decimal::parse(QString::fromLatin1(text));
}

struct SessionRoutines : SessionFixture {
    DataSession& session() { return app.vq->session(); }

    // A result set of the current data session with one row per initializer list.
    WorkArea* table(const char* alias, const QList<FieldDef>& fields,
                    std::initializer_list<std::initializer_list<Value>> rows)
    {
        WorkArea* a = session().createCursor(QString::fromLatin1(alias), fields);
        EXPECT_TRUE(a);
        // Values are matched to fields by position, so a row must list them in the order of the
        // field definitions; a shorter row leaves the last fields unset.
        for (const auto& row : rows) {
            FieldValues values;
            int i = 0;
            for (const Value& v : row)
                values.emplace_back(i++, v);
            EXPECT_TRUE(a->append(values)) << a->lastError().toStdString();
        }
        // Appending moves the record pointer, so the table is handed over standing on its first
        // row.
        a->goTop();
        return a;
    }
    // One-row DOD for the period dobdz, given as year times 100 plus month. The last three fields
    // are the child rates: 1267 for the first child, 1860 for the second, 2320 from the third on.
    void dod(int dnum, int dnus, int dobdz = 202505, const QString& dsvat = kHolidays2025)
    {
        table("DOD", {{"DOBDZ", 'N', 6, 0}, {"DSVAT", 'C', 80, 0}, {"DNUM", 'N', 3, 0}, {"DNUS", 'N', 3, 0},
                      {"DZV_DITE1", 'N', 6, 0}, {"DZV_DITE2", 'N', 6, 0}, {"DZV_DITE3", 'N', 6, 0}},
              {{Decimal(dobdz), dsvat, Decimal(dnum), Decimal(dnus), Decimal(1267), Decimal(1860), Decimal(2320)}});
    }
};

// The tests address the first seven fields by index, 0 to 6, so their order must stay. The month
// columns behind them are found by name.
QList<FieldDef> detiFields()
{
    QList<FieldDef> f = {{"DCIS", 'N', 10, 0}, {"DMANZ", 'L', 1, 0}, {"DOOD", 'N', 6, 0}, {"DODO", 'N', 6, 0},
                         {"PORADI", 'N', 2, 0}, {"ZTPP", 'L', 1, 0}, {"DCASTKA", 'N', 6, 0}};
    // The month is padded to two digits, so m = 5 gives POR05, the name the tests look up.
    for (int m = 1; m <= 12; ++m)
        f << FieldDef{QStringLiteral("POR%1").arg(m, 2, 10, QLatin1Char('0')), 'N', 2, 0};
    for (int m = 1; m <= 12; ++m)
        f << FieldDef{QStringLiteral("ZTPP%1").arg(m, 2, 10, QLatin1Char('0')), 'L', 1, 0};
    return f;
}

}  // namespace

TEST_F(SessionRoutines, WorkingDaysOfTheOpenPeriodFromDod)
{
    // DNUM includes the holidays held in DNUS: 22 - 2 leaves 20 working days, and the text names
    // both parts.
    dod(22, 2);
    EXPECT_EQ(pocdnu(*app.vq), 20);
    EXPECT_EQ(pocdnu_text(*app.vq), QStringLiteral(" 20 pracovních dnů +2 svátky"));
    EXPECT_TRUE(log().isEmpty());

    // without DOD in the session: logged, read as empty
    EXPECT_TRUE(session().close(QStringLiteral("DOD")));
    // A missing DOD is not fatal: the count falls to 0 and the log names the alias and the
    // routine, while no error dialog appears.
    EXPECT_EQ(pocdnu(*app.vq), 0);
    EXPECT_TRUE(log().contains(QStringLiteral("Alias DOD nebyl nalezen. PROGRAM: POCDNU")));
    EXPECT_TRUE(dialogs.errors().isEmpty());
}

TEST_F(SessionRoutines, DayCountsFollowTheHolidaysOfTheSession)
{
    // without DOD: the built-in holidays
    EXPECT_EQ(pdnu(*app.vq, d(1, 5, 2025), d(31, 5, 2025), 2), 2);
    EXPECT_TRUE(psvatek(*app.vq, d(8, 5, 2025)));

    // This list leaves out 0805, so the results below show that DOD replaces the built-in
    // holidays.
    dod(22, 1, 202505, QStringLiteral("0101,1804,2104,0105"));
    EXPECT_EQ(pdnu(*app.vq, d(1, 5, 2025), d(31, 5, 2025), 2), 1);
    // May 2025 has 22 weekdays; less the one holiday in the list, mode 0 gives 21. Mode 3 counts
    // all 31 calendar days.
    EXPECT_EQ(pdnu(*app.vq, d(1, 5, 2025), d(31, 5, 2025), 0), 21);
    EXPECT_EQ(pdnu(*app.vq, d(1, 5, 2025), d(31, 5, 2025), 3), 31);
    EXPECT_FALSE(psvatek(*app.vq, d(8, 5, 2025)));
    // The list of DOD holds for the year of DOBDZ, here 2025. For a date in 2024 the built-in
    // holidays apply, and 8 May is among them.
    EXPECT_TRUE(psvatek(*app.vq, d(8, 5, 2024)));   // another year
    EXPECT_FALSE(psvatek(*app.vq, d(28, 9, 2025)));  // a Sunday
}

TEST_F(SessionRoutines, PodminkaReadsTheCurrentRowOfTheSelectedTable)
{
    const QDate first = d(1, 5, 2025), last = d(31, 5, 2025);
    struct Case { const char* what; int cpom; bool cvyr; QDate cdatz; QDate cdatk; bool employed; };
    // The interval is May 2025. An end date counts only together with CVYR, and a discharge on 1
    // May still overlaps the interval while one on 30 April does not. CPOM 9 lifts the check of
    // the start date but not that of the discharge. An empty start or end date never excludes
    // anyone here.
    const Case cases[] = {
        {"registered only, starts later", 9, false, d(1, 6, 2025), {}, true},
        {"registered only, discharged before", 9, true, d(1, 1, 2020), d(30, 4, 2025), false},
        {"starts after the interval", 0, false, d(1, 6, 2025), {}, false},
        {"discharged without an end date", 0, true, d(1, 1, 2020), {}, true},
        {"discharged before the interval", 0, true, d(1, 1, 2020), d(30, 4, 2025), false},
        {"discharged on the first day", 0, true, d(1, 1, 2020), d(1, 5, 2025), true},
        {"end date of one not discharged", 1, false, d(1, 1, 2020), d(30, 4, 2025), true},
        {"no start date", 0, false, {}, {}, true},
    };
    WorkArea* prac = session().createCursor(QStringLiteral("PRAC"), {{"CPOM", 'N', 2, 0}, {"CVYR", 'L', 1, 0},
                                                                     {"CDATZ", 'D', 8, 0}, {"CDATK", 'D', 8, 0}});
    for (const Case& c : cases)
        ASSERT_TRUE(prac->append({{0, Decimal(c.cpom)}, {1, c.cvyr}, {2, c.cdatz}, {3, c.cdatk}}));
    dod(22, 2);   // another table open and selected later
    // Rows were appended in the order of the cases, so record numbers from 1 upwards match them.
    qint64 recno = 1;
    for (const Case& c : cases) {
        // PODMINKA reads the selected table, and dod() has left DOD selected; without this the
        // fields would be looked up in the wrong table.
        session().select(QStringLiteral("PRAC"));
        ASSERT_TRUE(prac->go(recno++));
        EXPECT_EQ(podminka(*app.vq, first, last), c.employed) << c.what;
    }
    EXPECT_TRUE(log().isEmpty());

    // nothing selected: false, logged
    session().select(session().lowestFreeSlot());
    EXPECT_FALSE(podminka(*app.vq, first, last));
    EXPECT_TRUE(log().contains(QStringLiteral("PROGRAM: PODMINKA")));
}

TEST_F(SessionRoutines, VypltextReadsThePayRowItsComponentAndTheDaysOfTheMonth)
{
    dod(21, 0);
    // Component 101 is there twice. If the deleted first row were read, its type H would give the
    // hourly wording instead of the monthly one.
    WorkArea* slm = table("SLM", {{"LCIS", 'N', 3, 0}, {"LTYP", 'C', 1, 0}, {"LSKU", 'N', 1, 0}, {"JEDNOTKA", 'C', 10, 0}},
                          {{Decimal(101), "H", Decimal(0), ""},   // deleted below: never read
                           {Decimal(101), "M", Decimal(0), ""},
                           {Decimal(710), "D", Decimal(0), "  ks  "},
                           {Decimal(641), "S", Decimal(0), ""}});
    ASSERT_TRUE(slm->go(1));
    ASSERT_TRUE(slm->deleteRecord());
    // The pointer is parked on a row that the first cases do not look for, so the check at the end
    // can notice a lookup that moves it.
    ASSERT_TRUE(slm->go(3));

    // Created after SLM so that it is the selected table when the texts are built.
    WorkArea* pay = table("VYPLATY", {{"DSLM", 'N', 3, 0}, {"DDNU", 'N', 6, 1}, {"DHOD", 'N', 7, 2}, {"DCENA", 'N', 10, 2},
                                      {"DPROC", 'N', 6, 2}, {"DSRU", 'C', 23, 0}, {"DSRS", 'N', 10, 0},
                                      {"DATOD", 'D', 8, 0}, {"DATDO", 'D', 8, 0}},
                          {{Decimal(101), dec("20"), dec("160"), dec("30000"), Decimal(), "", Decimal(), QDate(), QDate()},
                           {Decimal(641), Decimal(), dec("16"), Decimal(), Decimal(), "", Decimal(), d(3, 3, 2025), d(7, 3, 2025)},
                           {Decimal(710), dec("3"), Decimal(), dec("12.5"), Decimal(), "", Decimal(), QDate(), QDate()},
                           {Decimal(120), Decimal(), dec("8"), dec("200"), Decimal(), "", Decimal(), QDate(), QDate()}});

    struct Case { qint64 recno; std::optional<int> pocetDnum; const char* text; };
    // Record 1 runs twice: without a count the text takes 21 from DNUM, with 20 passed in that
    // number wins. Record 3 also shows the blanks around the unit being trimmed.
    const Case cases[] = {
        {1, std::nullopt, "20,0 dnů (160,00 hod.) z 21 dnů x 30000,00 Kč/měs."},   // DNUM of DOD
        {1, 20, "20,0 dnů (160,00 hod.) z 20 dnů x 30000,00 Kč/měs."},             // the print's pocet_dnum
        {2, std::nullopt, "03.03.2025-07.03.2025, Zapl.: 16,00hod."},
        {3, std::nullopt, "3,0 x 12,50 ks"},
        {4, std::nullopt, "8,00 hod., sazba v Kč "},                                 // not in SLM: blank type
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(pay->go(c.recno));
        EXPECT_EQ(vypltext(*app.vq, c.pocetDnum), QString::fromUtf8(c.text)) << c.recno;
    }
    EXPECT_EQ(slm->recno(), 3);   // SLM's pointer stays where it was
    EXPECT_EQ(session().current(), pay);
    EXPECT_TRUE(log().isEmpty());
}

TEST_F(SessionRoutines, ChildCreditIsWrittenIntoTheRowsOfTheEmployee)
{
    dod(22, 2);
    struct Child { qint64 dcis; bool dmanz; int dood; int dodo; int poradi; bool ztpp; int dcastka; bool deleted; };
    // For May 2025 only rows 1, 2, 8 earn credit. Row 1 takes the first rate, 1267. Row 2 has ZTPP
    // set, which doubles the second rate to 3720. Row 8 has order 4 and takes the third rate,
    // 2320. Together that is 7307.
    const Child children[] = {
        {7, false, 202401, 202612, 1, false, 0, false},
        {7, false, 202401, 202612, 2, true, 0, false},
        {7, true, 202001, 209912, 1, false, 555, false},     // the spouse: never changed
        {7, false, 202001, 202504, 3, false, 999, false},    // expired: keeps DCASTKA
        {8, false, 202001, 209912, 1, false, 0, false},      // another employee
        {7, false, 202001, 209912, 4, false, 0, true},       // deleted
        {7, false, 202001, 209912, 0, true, 77, false},      // order 0
        {7, false, 202001, 209912, 4, false, 0, false},      // a fourth child: the third rate
    };
    // The rows walked in record order, or found through the DCIS tag; with a filter hiding the
    // fourth child, both leave it alone.
    struct Way { bool tagged; bool filtered; };
    for (const Way way : {Way{false, false}, Way{true, false}, Way{false, true}, Way{true, true}}) {
        SCOPED_TRACE(::testing::Message() << "tagged " << way.tagged << " filtered " << way.filtered);
        // The cursor is built anew for each way, because the routine writes into the rows and
        // leftovers would hide a difference between the ways.
        WorkArea* deti = session().createCursor(QStringLiteral("DETI"), detiFields());
        for (const Child& c : children) {
            // POR05 and ZTPP05 start as 9 and true, so a row the routine never touched can be told
            // from one it wrote a zero to.
            ASSERT_TRUE(deti->append({{0, Decimal(c.dcis)}, {1, c.dmanz}, {2, Decimal(c.dood)}, {3, Decimal(c.dodo)},
                                      {4, Decimal(c.poradi)}, {5, c.ztpp}, {6, Decimal(c.dcastka)},
                                      {deti->fieldIndex(u"POR05"), Decimal(9)}, {deti->fieldIndex(u"ZTPP05"), true}}));
            if (c.deleted)
                ASSERT_TRUE(deti->deleteRecord());
        }
        if (way.tagged)
            ASSERT_TRUE(deti->table().createTag(TagDef{QStringLiteral("DCIS"), QStringLiteral("DCIS"), {}, false, false}));
        // Record 8 is the fourth child; hiding it lowers the total by 2320, from 7307 to 4987.
        if (way.filtered)
            deti->setFilter([](WorkArea& a) { return a.recno() != 8; });
        // DETI must not be the selected table at the call, so that the check below proves the
        // routine selects it itself.
        session().select(QStringLiteral("DOD"));

        const auto total = prepoc_dan_zv(*app.vq, 7, 202505);
        ASSERT_TRUE(total);
        EXPECT_EQ(*total, Decimal(1267 + 2 * 1860 + (way.filtered ? 0 : 2320)));
        EXPECT_EQ(session().current(), deti);
        EXPECT_TRUE(deti->eof());

        struct Expected { int dcastka; int por05; bool ztpp05; };
        // An expired child (row 4) gets its month columns cleared but keeps DCASTKA, while order 0
        // (row 7) sets DCASTKA to 0. The spouse, the other employee and the deleted row keep 9 and
        // true, as does the filtered one.
        const Expected expected[] = {
            {1267, 1, false}, {3720, 2, true}, {555, 9, true}, {999, 0, false},
            {0, 9, true}, {0, 9, true}, {0, 0, true}, way.filtered ? Expected{0, 9, true} : Expected{2320, 4, false},
        };
        for (qint64 r = 1; r <= 8; ++r) {
            // Going by record number also reaches the deleted and the filtered row, which a walk
            // through the table would skip.
            ASSERT_TRUE(deti->go(r));
            const Expected& e = expected[r - 1];
            EXPECT_EQ(deti->value(u"DCASTKA")->number(), Decimal(e.dcastka)) << r;
            EXPECT_EQ(deti->value(u"POR05")->integer(), e.por05) << r;
            EXPECT_EQ(deti->value(u"ZTPP05")->logical(), e.ztpp05) << r;
            // Only the columns of the period's month may change; the neighbouring April stays 0.
            EXPECT_EQ(deti->value(u"POR04")->integer(), 0) << r;
        }

        // a closed December counts as December and writes no month column
        ASSERT_TRUE(deti->go(4));
        // Row 4 becomes valid through 202512. Compared as it stands, 202513 would lie past that
        // end, so its extra 2320 proves that month 13 is taken as 12.
        ASSERT_TRUE(deti->replace(u"DODO", Decimal(202512)));
        const auto closed = prepoc_dan_zv(*app.vq, 7, 202513);
        ASSERT_TRUE(closed);
        EXPECT_EQ(*closed, Decimal(1267 + 2 * 1860 + 2320 + (way.filtered ? 0 : 2320)));
        ASSERT_TRUE(deti->go(4));
        EXPECT_EQ(deti->value(u"DCASTKA")->number(), Decimal(2320));
        EXPECT_EQ(deti->value(u"POR12")->integer(), 0);

        // an employee without children
        EXPECT_EQ(prepoc_dan_zv(*app.vq, 99, 202505), Decimal(0));
        EXPECT_TRUE(log().isEmpty());
        // The alias has to be free again before the next way creates its own DETI.
        ASSERT_TRUE(session().close(QStringLiteral("DETI")));
    }
}

TEST_F(SessionRoutines, StoredChildCreditFollowsTheTaxDeclaration)
{
    dod(22, 2);
    WorkArea* deti = session().createCursor(QStringLiteral("DETI"), detiFields());
    ASSERT_TRUE(deti->append({{0, Decimal(7)}, {2, Decimal(202401)}, {3, Decimal(202612)}, {4, Decimal(1)}}));
    // Employee 8 has a valid child too, so a zero credit in the cases below comes from the tax
    // fields and not from a lack of children.
    ASSERT_TRUE(deti->append({{0, Decimal(8)}, {2, Decimal(202401)}, {3, Decimal(202612)}, {4, Decimal(1)}}));
    WorkArea* prac = session().createCursor(QStringLiteral("PRAC"), {{"CCIS", 'N', 10, 0}, {"CZDAN", 'N', 1, 0},
                                                                     {"CPOM_SD", 'L', 1, 0}, {"CDAN_ZV", 'N', 5, 0}});
    struct Case { int ccis; int czdan; bool sd; int before; int after; };
    // The old amounts of 500 show that a refused credit is written as 0 rather than left standing.
    const Case cases[] = {
        {7, 0, false, 0, 1267},
        {8, 1, false, 500, 0},     // no signed declaration
        {8, 0, true, 500, 0},      // an executive taxed by withholding
    };
    for (const Case& c : cases) {
        // Appending makes the new row current, and this is the row the routine reads and writes
        // back to.
        ASSERT_TRUE(prac->append({{0, Decimal(c.ccis)}, {1, Decimal(c.czdan)}, {2, c.sd}, {3, Decimal(c.before)}}));
        const auto credit = storeChildCredit(*app.vq, 202505);
        ASSERT_TRUE(credit) << c.ccis;
        EXPECT_EQ(*credit, Decimal(c.after));
        EXPECT_EQ(prac->value(u"CDAN_ZV")->number(), Decimal(c.after)) << c.ccis;
    }
}

TEST_F(SessionRoutines, ChildCreditWithoutItsTablesStops)
{
    dod(22, 2);
    // A table that cannot be opened gives an empty result, which callers can tell from the 0 of an
    // employee without children.
    EXPECT_FALSE(prepoc_dan_zv(*app.vq, 7, 202505));   // DETI cannot be opened
    EXPECT_TRUE(dialogs.lastText().startsWith(QStringLiteral("VQ.USE: Nepodařilo se otevřít soubor  DETI")));
    EXPECT_FALSE(storeChildCredit(*app.vq, 202505));   // no PRAC
}
