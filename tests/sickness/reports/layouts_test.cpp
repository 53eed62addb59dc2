// The layouts of the sickness reports and of the end-of-incapacity form, over small result sets:
// what each prints where, and its totals. DUFO_LAYOUT_PNG=<folder> writes the pages to look at.

#include "tests/platform/report/layout_run_fixture.h"

using namespace dufo;
using namespace dufo::testing;

namespace {

// The day comes first and the year defaults to 2025, so d(3, 11) is 3 November 2025.
QDate d(int day, int month, int year = 2025) { return QDate(year, month, day); }

// Takes the columns from the table's own layout, so a cursor of a test has the field names, types
// and widths of NEMDATA. Fields of type 'M' are left out, and the names are trimmed so that
// padding does not become part of a column name.
QList<FieldDef> nemdataFields()
{
    QList<FieldDef> f;
    for (const layouts::Row& r : layouts::rawLayout(u"NEMDATA"))
        if (r.type != 'M')
            f.push_back({QString::fromLatin1(r.name).trimmed(), r.type, r.width, r.decimals});
    return f;
}

// Holds the employees that the result cursors are related to. Each report test fills a cursor of
// its own, relates it to PRAC0 by the employee's number, goes to the first row, sets the variables
// of the heading and then runs the layout.
class SicknessLayouts : public LayoutRun {
protected:
    void SetUp() override
    {
        // The second number is above 2147483647, the largest signed 32-bit value, so a relation
        // that narrowed the numbers to int would lose this employee.
        prac0 = cursor("PRAC0", {{"CCIS", 'N', 10, 0}, {"CPRI", 'C', 30, 0}, {"CJME", 'C', 15, 0}},
                       {{Value(1), "Novák", "Jan"}, {Value(2345678901LL), "Dvořáková", "Eva"}});
    }
    WorkArea* prac0 = nullptr;
};

}  // namespace

TEST_F(SicknessLayouts, DaysOfSicknessByMonthWithTotals)
{
    QList<FieldDef> f{{"PRAC", 'N', 10, 0}, {"JMENO", 'C', 30, 0}, {"CELKEM", 'N', 6, 2}};
    // The month is padded to two digits, so m = 3 gives M03, the name the rows below use. A month
    // needs five characters at most (31.00), while the total has six, enough for 120.00.
    for (int m = 1; m <= 12; ++m)
        f.push_back({QStringLiteral("M%1").arg(m, 2, 10, QLatin1Char('0')), 'N', 5, 2});
    WorkArea* pomd1 = cursor("POMD1", f, {});
    // JMENO is left empty in both rows, so the names expected below can only come from PRAC0
    // through the relation.
    add(pomd1, {{"PRAC", 1}, {"CELKEM", 13}, {"M01", 3}, {"M03", 8}, {"M04", 2}});
    add(pomd1, {{"PRAC", Value(2345678901LL)}, {"CELKEM", 120}, {"M01", 31}, {"M02", 28}, {"M03", 31}, {"M04", 30}});
    relate(pomd1, "PRAC", prac0, "CCIS");
    pomd1->goTop();
    scope.set("qrok", Value(2025));
    // With qrok this text makes up the second heading line, which tells the reader whether
    // calendar or working days were counted.
    scope.set("qtext", Value("kalendářní dny"));
    auto pages = run("R2NEMOC", pomd1);
    ASSERT_TRUE(pages);
    const report::Page& page = pages->pages[0];
    const QStringList t = page.texts();
    EXPECT_EQ(t.mid(0, 2), (QStringList{"Dny pracovní neschopnosti", "Rok 2025, dny nemoci v měsících: kalendářní dny"}))
        << joined(t);
    // Months without a day stay blank; a year's total of more than 99 days is whole.
    EXPECT_EQ(following(page, "Novák Jan", 4), (QStringList{"3", "8", "2", "13"})) << joined(t);
    EXPECT_EQ(following(page, "Dvořáková Eva", 5), (QStringList{"31", "28", "31", "30", "120"})) << joined(t);
    // The sums run by column over both employees: 3 + 31 = 34, 28 alone, 8 + 31 = 39, 2 + 30 = 32,
    // and 13 + 120 = 133 for the year.
    EXPECT_EQ(following(page, "Celkem (pracovníků: 2)", 5), (QStringList{"34", "28", "39", "32", "133"})) << joined(t);
}

TEST_F(SicknessLayouts, ItemsOfEachEmployeeWithTheirTotals)
{
    QList<FieldDef> f = nemdataFields();
    // These four columns are not part of the table; the list adds them to the item's own fields.
    f << FieldDef{"POCET_DNU", 'N', 8, 2} << FieldDef{"PP_DNU", 'N', 8, 2} << FieldDef{"JMENO", 'C', 30, 0}
      << FieldDef{"RECN", 'N', 10, 0};
    WorkArea* pnemd = cursor("PNEMD", f, {});
    // The day counts are passed in as finished numbers and not derived from the dates, so they
    // only have to be printed and added up. The certificate number and the stored component name
    // are the same for each item.
    auto item = [&](qint64 prac, int slm, int obd, QDate od, QDate to, bool ukon, int kal, int pp, const char* castka) {
        add(pnemd, {{"DPRAC", Value(prac)}, {"DSLM", slm}, {"DOBD", obd}, {"DATOD", od}, {"DATDO", to}, {"UKON", ukon},
                    {"POCET_DNU", kal}, {"PP_DNU", pp}, {"DCASTKA", dec(castka)}, {"DCISLO", "ENP123"}, {"DSLN", "nemoc"}});
    };
    item(1, 641, 202502, d(10, 2), d(20, 2), true, 11, 9, "2100");
    item(1, 642, 202503, d(3, 3), d(12, 3), false, 10, 8, "0");
    item(2345678901LL, 641, 202503, d(3, 3), QDate(), false, 29, 21, "1500.50");
    // Only component 641 is in this cursor. Its item prints the name found here, while 642 has no
    // match and falls back to the name stored in the item, giving "642 nemoc".
    WorkArea* slm = cursor("SLM", {{"LCIS", 'N', 3, 0}, {"LNAZ", 'C', 40, 0}}, {{Value(641), "Náhrada mzdy"}});
    relate(pnemd, "DPRAC", prac0, "CCIS");
    relate(pnemd, "DSLM", slm, "LCIS");
    pnemd->goTop();
    // The four limits appear in the second heading line, where the period 202502 prints as
    // 2025/02.
    scope.set("qobd1", Value(202502));
    scope.set("qobd2", Value(202503));
    scope.set("qprac1", Value(0));
    scope.set("qprac2", Value(9999999999LL));
    auto pages = run("r1nemocm", pnemd);
    ASSERT_TRUE(pages);
    const report::Page& page = pages->pages[0];
    const QStringList t = page.texts();
    EXPECT_EQ(t.mid(0, 2), (QStringList{"Nemocenské dávky pracovníků",
                                        "Období: 2025/02 - 2025/03    Pracovníci: 0 - 9999999999"}))
        << joined(t);
    EXPECT_EQ(following(page, "Pracovník: 1  Novák Jan", 9),
              (QStringList{"2025/02", "641 Náhrada mzdy", "10.02.2025", "20.02.2025", "ano", "ENP123", "11,00", "9,00",
                           "2 100,00"}))
        << joined(t);
    // This item has not ended: the certificate number follows the end date directly, so the column
    // that says "ano" for an ended item stays blank and does not say "ne".
    EXPECT_EQ(following(page, "642 nemoc", 3), (QStringList{"03.03.2025", "12.03.2025", "ENP123"})) << joined(t);
    // The first employee's two items give 11 + 10 = 21 calendar days, 9 + 8 = 17 working days and
    // 2100 + 0 in money. The number in brackets counts the items.
    EXPECT_EQ(following(page, "Celkem za pracovníka (2)", 3), (QStringList{"21,00", "17,00", "2 100,00"})) << joined(t);
    // The grand total adds the open item of the other employee: 21 + 29 = 50, 17 + 21 = 38 and
    // 2100 + 1500.50 = 3600.50.
    EXPECT_EQ(following(page, "Celkem", 3), (QStringList{"50,00", "38,00", "3 600,50"})) << joined(t);
}

TEST_F(SicknessLayouts, CompensationCheckListsTheDifferences)
{
    QList<FieldDef> f = nemdataFields();
    // The recomputed average, reduced average and hours have one column for each quarter, numbered
    // 1 to 4; the recomputed amount is a single column for the item.
    for (const char* stem : {"K_PRUMER", "K_RED"})
        for (int q = 1; q <= 4; ++q)
            f << FieldDef{QLatin1String(stem) + QString::number(q), 'N', 10, 3};
    for (int q = 1; q <= 4; ++q)
        f << FieldDef{QStringLiteral("K_HOD%1").arg(q), 'N', 10, 2};
    f << FieldDef{"K_CASTKA", 'N', 12, 2};
    WorkArea* nem1 = cursor("NEM1", f, {});
    // Just one reduced average and one quarter's hours are filled. The expected row goes straight
    // from 261,480 to 8,00, so quarters without a value leave no text.
    add(nem1, {{"DPRAC", 1}, {"DOBD", 202511}, {"DATOD", d(3, 11)}, {"DATDO", d(7, 11)}, {"DPRUM", dec("300")},
               {"K_RED1", dec("261.48")}, {"K_HOD4", 8}, {"DCASTKAV", 1255}, {"K_CASTKA", 1256}});
    add(nem1, {{"DPRAC", 6}, {"DJMP", "Starý Karel"}, {"DOBD", 202507}, {"DATOD", d(7, 7)}, {"DATDO", d(9, 7)},
               {"DPRUM", dec("300")}, {"DCASTKAV", 100}, {"K_CASTKA", 0}});
    relate(nem1, "DPRAC", prac0, "CCIS");
    nem1->goTop();
    scope.set("qrok", Value(2025));
    auto pages = run("r_knahrady", nem1);
    ASSERT_TRUE(pages);
    const report::Page& page = pages->pages[0];
    const QStringList t = page.texts();
    EXPECT_EQ(t.value(0), QStringLiteral("Kontrola výpočtu náhrady za neschopnost - vyčíslení chyb")) << joined(t);
    // The last column is the stored amount less the recomputed one: 1255 - 1256 = -1. A negative
    // difference means that too little was stored.
    EXPECT_EQ(following(page, "Novák Jan", 9),
              (QStringList{"2025/11", "03.11.2025", "07.11.2025", "300,00", "261,480", "8,00", "1 255,00", "1 256,00",
                           "-1,00"}))
        << joined(t);
    // An employee no longer in PRAC is named as the item stored him.
    EXPECT_EQ(following(page, "Starý Karel", 1), QStringList{"2025/07"}) << joined(t);
    // The differences are added with their signs, so they offset each other: -1 + 100 = 99, which
    // is also 1355 - 1256.
    EXPECT_EQ(following(page, "Celkem položek s rozdílem: 2", 3), (QStringList{"1 355,00", "1 256,00", "99,00"}))
        << joined(t);
}

namespace {

// The end-of-incapacity form over the item's record object and the company settings.
class EndReportForm : public SicknessLayouts {
protected:
    // Sets up a return to work reported by the employer. A test changes single properties
    // afterwards and before the run.
    void SetUp() override
    {
        SicknessLayouts::SetUp();
        // The two name fields are joined with a space in box 8, and the ampersand has to be
        // printed as it stands.
        dod = cursor("DOD", {{"DNA1", 'C', 30, 0}, {"DNA2", 'C', 30, 0}, {"DICO", 'C', 8, 0}, {"DVARS", 'N', 10, 0},
                             {"OSSZ_DEP", 'N', 3, 0}, {"DSOCM", 'C', 20, 0}},
                     {{"Novák & syn", "s.r.o.", "12345678", Value(1234567890LL), Value(150), "OSSZ Praha-východ"}});
        // The row carries nothing but the employee's number. The decision number in box 1
        // therefore comes from the property DCISLO and not from the column of that name.
        nemdata = cursor("NEMDATA", nemdataFields(), {});
        add(nemdata, {{"DPRAC", 1}});
        nemdata->goTop();
        // A reason for not returning is given although PRACE_ANO is true, so that the form has to
        // suppress it in box 15. ZAM_ANO selects the ticked report: 1 for the employer's, 2 for
        // that of the voluntarily insured person.
        const std::pair<const char*, Value> in[] = {
            {"DCISLO", "EA1234567"}, {"ZAHR_ANO", false}, {"ZAM_ANO", 1},
            {"JMENO", "Jana"}, {"PRIJMENI", "Šťastná"}, {"TITUL", "Mgr."}, {"ROD_CISLO", "855101/1234"},
            {"DAT_NAR", d(1, 1, 1985)}, {"PRACE_ANO", true}, {"PRACE_OD", d(11, 4)}, {"POSL_DEN", dec("4.25")},
            {"SMENA", 8}, {"PRACE_DUV", "nemá se vrátit"},
        };
        for (const auto& [name, value] : in)
            props.set(QString::fromLatin1(name), value);
        // The numbered pairs 0 to 5 are the intervals of work. PRACE_OD without a number is a
        // different property, the day of return in box 12.
        for (int k = 0; k < 6; ++k) {
            props.set(QStringLiteral("PRACE_OD%1").arg(k), Value(QDate()));
            props.set(QStringLiteral("PRACE_DO%1").arg(k), Value(QDate()));
        }
        // This has to follow the loop, which would otherwise empty the first interval again.
        props.set("PRACE_OD0", Value(d(24, 3)));
        props.set("PRACE_DO0", Value(d(25, 3)));
    }
    // Not handed to the run by the tests; the layout reaches the company's row by itself.
    WorkArea* dod = nullptr;
    WorkArea* nemdata = nullptr;
};

}  // namespace

TEST_F(EndReportForm, TheFormsSectionsAndNumberedBoxesInOrder)
{
    auto pages = run("priloha_h20", nemdata);
    ASSERT_TRUE(pages);
    ASSERT_EQ(pages->pageCount(), 1);
    const report::Page& page = pages->pages[0];
    QStringList t = page.texts();
    for (QString& s : t)
        s = s.trimmed();
    // The comparison starts at the second text of the page; the first one is not checked.
    EXPECT_EQ(t.mid(1, 2), (QStringList{"Hlášení zaměstnavatele / osoby dobrovolně nemocensky pojištěné",
                                        "při ukončení dočasné pracovní neschopnosti"}))
        << joined(t);
    // The sections A to E and the boxes 1 to 16 follow each other down the page.
    QStringList order;
    // A section is a letter, a full stop and a space; a box is a leading digit with two spaces
    // somewhere after it. A date such as 11.04.2025 or the interval mark "1." has no double space
    // and is passed over. Of a match only the part before the first space is kept, "A." or "10".
    for (const QString& s : t)
        if (s.size() > 2 && ((s[0].isLetter() && s[1] == u'.' && s[2] == u' ') || (s[0].isDigit() && s.contains(u"  "))))
            order << s.section(u' ', 0, 0);
    EXPECT_EQ(order, (QStringList{"A.", "1", "2", "B.", "3", "4", "5", "6", "7", "C.", "8", "9", "10", "D.", "11",
                                  "12", "13", "14", "15", "E.", "16"}))
        << joined(t);
    // Each label is the printed caption with its number and two spaces, each value the text as
    // formatted: false becomes "ne", and 4.25 becomes "4,25".
    const struct {
        const char *label, *value;
    } boxes[] = {
        {"1  Číslo rozhodnutí o dočasné pracovní neschopnosti", "EA1234567"},
        {"2  Zahraniční pojištěnec (mimo Slovenska)", "ne"},
        {"3  Příjmení", "Šťastná"},
        {"4  Jméno", "Jana"},
        {"5  Titul", "Mgr."},
        {"6  Rodné číslo", "855101/1234"},
        {"7  Datum narození", "01.01.1985"},
        {"8  Název zaměstnavatele", "Novák & syn s.r.o."},
        {"9  IČ zaměstnavatele", "12345678"},
        {"10  Variabilní symbol zaměstnavatele", "1234567890"},
        {"11  Pojištěnec nastoupil do zaměstnání", "ano"},
        {"12  Den nástupu do zaměstnání", "11.04.2025"},
        {"13  Počet odpracovaných hodin v poslední den pracovní neschopnosti", "4,25"},
        {"14  Pracovní doba (směna) v poslední den pracovní neschopnosti, hodin", "8,00"},
        {"15  Důvod, proč pojištěnec do zaměstnání nenastoupil", ""},  // a return to work: no reason
    };
    for (const auto& b : boxes)
        EXPECT_EQ(inBox(page, QString::fromUtf8(b.label)), QString::fromUtf8(b.value)) << b.label;
    // The employer's report is ticked, the other not; the first interval is filled, the others blank.
    EXPECT_EQ(tickedBeside(page), QStringLiteral("Hlášení zaměstnavatele"));
    // No further date stands between the first interval and the marks, since the other five pairs
    // are empty.
    EXPECT_EQ(following(page, "pracoval do", 4), (QStringList{"24.03.2025", "25.03.2025", "1.", "2."})) << joined(t);
}

TEST_F(EndReportForm, NoReturnShowsTheReasonOnly)
{
    // The day of return and the hours of the last day keep their values from SetUp, so boxes 12
    // and 13 are blank because of this switch and not for lack of data.
    props.set("PRACE_ANO", Value(false));
    props.set("ZAM_ANO", Value(2));
    props.set("ZAHR_ANO", Value(true));
    auto pages = run("priloha_h20", nemdata);
    ASSERT_TRUE(pages);
    const report::Page& page = pages->pages[0];
    EXPECT_EQ(inBox(page, "11  Pojištěnec nastoupil do zaměstnání"), "ne");
    EXPECT_EQ(inBox(page, "12  Den nástupu do zaměstnání"), "");
    EXPECT_EQ(inBox(page, "13  Počet odpracovaných hodin v poslední den pracovní neschopnosti"), "");
    EXPECT_EQ(inBox(page, "15  Důvod, proč pojištěnec do zaměstnání nenastoupil"), "nemá se vrátit");
    EXPECT_EQ(inBox(page, "2  Zahraniční pojištěnec (mimo Slovenska)"), "ano");
    EXPECT_EQ(tickedBeside(page), QStringLiteral("Hlášení osoby dobrovolně nemocensky pojištěné"));
}
