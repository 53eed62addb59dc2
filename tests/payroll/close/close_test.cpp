// The month close and the return on a small company made by hand: what the close stores and
// carries, the balances of permanent deductions both ways, the notice file, the refusals.
#include "close_fixture.h"

#include "payroll/close/close_steps.h"
#include "payroll/period/new_month_rows.h"
#include "platform/codepage/codepage.h"
#include "payroll/period/period_action.h"

#include <functional>
#include <utility>

namespace dufo::test {
namespace {

Value d(int y, int m, int day) { return Value(QDate(y, m, day)); }

// A counted deduction delivered on 10 January 2025, so it is already in force in the months tested
// here. Balances, due amounts and typed amounts are left for the caller to add.
FieldRow deduction(const char* id, qint64 ccis, int component, int type)
{
    return FieldRow()
        .with(u"TRV_ID", Value(QString::fromLatin1(id)))
        .with(u"DPRAC", n(int(ccis)))
        .with(u"DSLM", n(component))
        .with(u"POCITAT", Value(true))
        .with(u"TRV_TYP", n(type))
        .with(u"DAT_DOR", d(2025, 1, 10));
}

// Returns the first match, so the key should be unique among the rows passed. A missing row is
// recorded as a failure and an empty row comes back.
StoredRow byKey(const std::vector<StoredRow>& rows, const char* field, const Value& v)
{
    for (const StoredRow& r : rows)
        if (r.at(QString::fromLatin1(field)) == v)
            return r;
    ADD_FAILURE() << "no row with " << field << " = " << v.text().toStdString();
    return {};
}

// Three employees at 202503: a monthly wage with maintenance (2,000 of 3,000 typed for the month)
// and a claim, one so poorly paid that nothing of his maintenance is deducted, one whose
// employment has ended; a sick item paid to the 20th, an ended one, a child whose credit starts.
struct MonthCloseTest : CloseFixture {
    // The base set-up has to run first, since the rows below are added to the company it prepares.
    void SetUp() override
    {
        CloseFixture::SetUp();
        add("PRAC", employee(1).with(u"CPRI", Value(QStringLiteral("Šťastná"))).with(u"CJME", Value(QStringLiteral("Růžena")))
                        .with(u"CDAN_ZV", n(1267)));  // the credit of the child below
        // The 4 hours a day make this employee's new hours differ from those of employee 1: 4 x 21
        // = 84 against 168.
        add("PRAC", employee(2).with(u"CHODD", n(4)).with(u"CDAN_ZV", n(1267)));
        // His employment ended on 28 February, before the month being closed. He must get no new
        // wage row, yet he still belongs in the snapshot of the month.
        add("PRAC", employee(3).with(u"CVYR", Value(true)).with(u"CDATK", d(2025, 2, 28)));
        add("MESDATA", wage(1, 100, 30000, 168).with(u"DCENA", n(30000)));
        add("MESDATA", wage(2, 100, 3000, 84).with(u"DCENA", n(3000)));
        // The rows from which the new month's wages are made, one for each employee, including the
        // one who has left. Their hours of 1 and amount of 5 are deliberately unlike the expected
        // results, so a plain copy of them would be noticed.
        for (int ccis : {1, 2, 3})
            add("ZALDATA", FieldRow().with(u"DPRAC", n(ccis)).with(u"DSLM", n(100)).with(u"DCENA", n(10000 * ccis))
                               .with(u"DHOD", n(1)).with(u"DCASTKA", n(5)));
        add("TRVDATA", deduction("V1", 1, 761, 0).with(u"VYZ_BEZNE", n(3000)).with(u"RUCNE", Value(true))
                           .with(u"DCASTKA", n(2000)));
        // No typed amount here: the deduction is left to the payroll run, and the wage of 3000 is
        // too low for any of it.
        add("TRVDATA", deduction("V2", 2, 761, 0).with(u"VYZ_BEZNE", n(2500)));
        // A claim with 10000 left to pay, of which 500 is typed for this month.
        add("TRVDATA", deduction("E1", 1, 760, 3).with(u"POHL_ZBYT", n(10000)).with(u"POHL_CELK", n(10000))
                           .with(u"RUCNE", Value(true)).with(u"DCASTKA", n(500)));
        // There is no end date, so the item is still open when the month closes. It is paid up to
        // 20 March, and the next payment has to begin the day after.
        add("NEMDATA", FieldRow().with(u"ID", Value(QStringLiteral("N000000001"))).with(u"DOBD", n(202503))
                           .with(u"DPRAC", n(1)).with(u"DSLM", n(641)).with(u"DATOD", d(2025, 3, 10))
                           .with(u"DATZOD", d(2025, 3, 10)).with(u"DATZDO", d(2025, 3, 20)).with(u"DZAPLAT", Value(true))
                           .with(u"PLAC01", n(1)).with(u"DCASTKA", n(900)));
        // This item ended on 7 March, within the month, so it must be marked as closed and not
        // carried on.
        add("NEMDATA", FieldRow().with(u"ID", Value(QStringLiteral("N000000002"))).with(u"DOBD", n(202503))
                           .with(u"DPRAC", n(1)).with(u"DSLM", n(641)).with(u"DATOD", d(2025, 3, 3))
                           .with(u"DATDO", d(2025, 3, 7)).with(u"UKON", Value(true)));
        // The credit of this child begins in the month being closed, while that of the next child
        // ends in it. Each of the two gives one entry in the notice file.
        add("DETI", FieldRow().with(u"DETI_ID", Value(QStringLiteral("D1"))).with(u"DCIS", n(1))
                        .with(u"DJME", Value(QStringLiteral("Jiří Šťastný"))).with(u"DNAR", d(2025, 3, 1))
                        .with(u"DOOD", n(202503)).with(u"DODO", n(204312)).with(u"PORADI", n(1)));
        add("DETI", FieldRow().with(u"DETI_ID", Value(QStringLiteral("D2"))).with(u"DCIS", n(2))
                        .with(u"DJME", Value(QStringLiteral("Eva"))).with(u"DNAR", d(2007, 3, 15))
                        .with(u"DOOD", n(202501)).with(u"DODO", n(202503)).with(u"PORADI", n(1)));
    }
};

// The close runs with every kind of row present and each table is checked, then the return must
// bring back the earlier values, and a second close must store the same rows again.
TEST_F(MonthCloseTest, ClosesTheMonthAndTheReturnUndoesIt)
{
    // The counts answered, 21 and 1, differ from the 22 and 2 proposed, so the checks below can
    // tell that the answer is stored and not the proposal.
    ASSERT_TRUE(close({21, 1})) << answering.texts().join(" | ").toStdString();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].period.toInt(), 202504);
    EXPECT_EQ(asked[0].proposed, (DayCounts{22, 2}));

    const StoredRow settings = dod();
    EXPECT_EQ(settings.at("DOBDZ"), n(202504));
    EXPECT_EQ(settings.at("DNUM"), n(21));
    EXPECT_EQ(settings.at("DNUS"), n(1));
    EXPECT_EQ(app.obdobi.toInt(), 202504);
    EXPECT_EQ(answering.texts().filter(QStringLiteral("Závěrka byla provedena - nové období 2025/04 !!!")).size(), 1);

    // the new month's wage rows: a monthly wage gets CHODD x DNUM hours; nobody whose employment ended
    const auto mes = rows("MESDATA");
    ASSERT_EQ(mes.size(), 2u);
    const StoredRow first = byKey(mes, "DPRAC", n(1));
    EXPECT_EQ(first.at("DDNU"), n(21));
    // 8 hours a day times the 21 days answered in the dialog. With the proposed 22 days it would
    // be 176.
    EXPECT_EQ(first.at("DHOD"), n(168));
    // The amount comes from the price in ZALDATA, 10000 for employee 1, and not from the 30000 of
    // the closed month.
    EXPECT_EQ(first.at("DCASTKA"), n(10000));
    EXPECT_EQ(byKey(mes, "DPRAC", n(2)).at("DHOD"), n(84));

    // balances: 1,000 of 3,000 unpaid, all 2,500 unpaid when nothing was deducted, 500 off the claim
    const auto trv = rows("TRVDATA");
    const StoredRow v1 = byKey(trv, "TRV_ID", Value(QStringLiteral("V1")));
    EXPECT_EQ(v1.at("VYZ_NEDOPL"), n(1000));
    // An amount typed by hand holds for one month only, so the flag and the amount are both
    // cleared for the new one.
    EXPECT_EQ(v1.at("RUCNE"), Value(false));
    EXPECT_EQ(v1.at("DCASTKA"), n(0));
    EXPECT_EQ(byKey(trv, "TRV_ID", Value(QStringLiteral("V2"))).at("VYZ_NEDOPL"), n(2500));
    EXPECT_EQ(byKey(trv, "TRV_ID", Value(QStringLiteral("E1"))).at("POHL_ZBYT"), n(9500));

    // sick items: the open one carried from the 21st, its ID kept; the ended one closed
    const auto carried = rowsWhere("NEMDATA", "DOBD", n(202504));
    ASSERT_EQ(carried.size(), 1u);
    EXPECT_EQ(carried[0].at("ID").text().trimmed(), QStringLiteral("N000000001"));
    // The payment of the closed month ran to the 20th, so the new one opens on the 21st with start
    // and end on the same day. The 20th itself is kept in DATZAPL as the last day paid.
    EXPECT_EQ(carried[0].at("DATZOD"), d(2025, 3, 21));
    EXPECT_EQ(carried[0].at("DATZDO"), d(2025, 3, 21));
    EXPECT_EQ(carried[0].at("DATZAPL"), d(2025, 3, 20));
    EXPECT_EQ(carried[0].at("DZAPLAT"), Value(false));
    // The counter goes on from the 1 of the closed month instead of starting over.
    EXPECT_EQ(carried[0].at("PLAC01"), n(2));
    EXPECT_EQ(byKey(rows("NEMDATA"), "ID", Value(QStringLiteral("N000000002"))).at("UZAV"), Value(true));

    // stored rows, snapshot and postings of the period; no posting row of 0
    const auto stored = rowsWhere("ROKDATA", "DOBD", n(202503));
    // Kept in `stored` to be compared with the rows of the second close at the end of the test.
    EXPECT_FALSE(stored.empty());
    // The snapshot holds all three employees, also the one who gets no new wage row.
    EXPECT_EQ(rowsWhere("OPRAC", "COBDZ", n(202503)).size(), 3u);
    const auto ucto = rows("UCTO");
    ASSERT_FALSE(ucto.empty());
    for (const StoredRow& u : ucto) {
        EXPECT_EQ(u.at("OBDOBI"), n(202503));
        EXPECT_EQ(u.at("DAT"), d(2025, 4, 2));
        // Exactly one side of each posting is nonzero: the two tests for zero must differ, so a
        // row with both sides filled fails just as an empty one does.
        EXPECT_NE(u.at("MD").number().isZero(), u.at("DAL").number().isZero());
        EXPECT_TRUE(u.at("POZN").text().startsWith(QStringLiteral("MZDY-2025/03-")));
    }

    // the notice file: windows-1250, CR line ends, no final line end
    QFile notice(app.startFolder + QStringLiteral("/Oznameni_12345678_202504.txt"));
    ASSERT_TRUE(notice.open(QIODevice::ReadOnly));
    // Every line is preceded by a CR, so the file begins with one and has none at its end. The
    // whole content is compared as bytes, which also fixes the code page of the accented letters.
    const QByteArray expected = encode(
        QStringLiteral("\rPrac. 1 Šťastná Růžena\r- nové zvýhodnění na dítě Jiří Šťastný dat.nar. 01.03.2025"
                       "\rPrac. 2 Nováková Eva\r- končí zvýhodnění na dítě Eva dat.nar. 15.03.2007"),
        CodePage::Windows1250);
    EXPECT_EQ(notice.readAll(), expected);
    EXPECT_EQ(answering.texts().filter(QStringLiteral("Změny v daňovém zvýhodněnína děti:")).size(), 1);

    // the return
    answering.clear();
    ASSERT_TRUE(back()) << answering.texts().join(" | ").toStdString();
    EXPECT_EQ(dod().at("DOBDZ"), n(202503));
    EXPECT_EQ(app.obdobi.toInt(), 202503);
    // The stored rows must go, because a period that has rows in ROKDATA is refused by the next
    // close.
    EXPECT_TRUE(rowsWhere("ROKDATA", "DOBD", n(202503)).empty());
    EXPECT_TRUE(rows("UCTO").empty());
    EXPECT_TRUE(rows("OPRAC").empty());
    const auto trvBack = rows("TRVDATA");
    const StoredRow v1Back = byKey(trvBack, "TRV_ID", Value(QStringLiteral("V1")));
    EXPECT_EQ(v1Back.at("VYZ_NEDOPL"), n(0));
    // The typed amount and its flag come back with the balance. Without them the second close
    // would deduct something other than 2000 and store different rows.
    EXPECT_EQ(v1Back.at("RUCNE"), Value(true));
    EXPECT_EQ(v1Back.at("DCASTKA"), n(2000));
    EXPECT_EQ(byKey(trvBack, "TRV_ID", Value(QStringLiteral("V2"))).at("VYZ_NEDOPL"), n(0));
    const StoredRow e1Back = byKey(trvBack, "TRV_ID", Value(QStringLiteral("E1")));
    EXPECT_EQ(e1Back.at("POHL_ZBYT"), n(10000));
    EXPECT_EQ(e1Back.at("DCASTKA"), n(500));
    // The carried copy is removed and the ended item is opened again, so closing a second time
    // cannot leave two April rows for one sickness.
    EXPECT_TRUE(rowsWhere("NEMDATA", "DOBD", n(202504)).empty());
    EXPECT_EQ(byKey(rows("NEMDATA"), "ID", Value(QStringLiteral("N000000002"))).at("UZAV"), Value(false));
    const auto mesBack = rows("MESDATA");
    ASSERT_EQ(mesBack.size(), 2u);
    // The wage of March, 30000, is back in place of the 10000 made for April.
    EXPECT_EQ(byKey(mesBack, "DPRAC", n(1)).at("DCASTKA"), n(30000));

    // closed again: the same stored rows
    ASSERT_TRUE(close({21, 1}));
    // Equal rows show that the return restored everything these results depend on.
    EXPECT_TRUE(sameRows(rowsWhere("ROKDATA", "DOBD", n(202503)), stored));
}

TEST_F(MonthCloseTest, AnnouncedAgreementsMarkedAndTheirFileDeletedOnlyOnceRead)
{
    // The file lies in the company's data folder and is optional: the other tests close without
    // it.
    const QString path = app.ccfcis + QStringLiteral("MESIC_DPP.DBF");
    {
        // The inner block ends the life of the table before the close, which has to open the file
        // and then delete it.
        QString error;
        auto t = Table::create(path, {{QStringLiteral("OBDOBI"), 'N', 6, 0}, {QStringLiteral("PRAC"), 'N', 10, 0},
                                      {QStringLiteral("NV_DPP"), 'L', 1, 0}},
                               {}, &error);
        ASSERT_TRUE(t) << error.toStdString();
        ASSERT_TRUE(t->append({{0, n(202503)}, {1, n(1)}, {2, Value(true)}}));
        ASSERT_TRUE(t->append({{0, n(202502)}, {1, n(2)}, {2, Value(true)}}));  // another period
    }
    ASSERT_TRUE(close());
    const auto prac = rows("PRAC");
    // Only the row of the closed period counts. Employee 2 is listed under 202502 and stays
    // unmarked.
    EXPECT_EQ(byKey(prac, "CCIS", n(1)).at("CNS_DPP"), Value(true));
    EXPECT_EQ(byKey(prac, "CCIS", n(2)).at("CNS_DPP"), Value(false));
    EXPECT_FALSE(QFile::exists(path));

    // a file that cannot be read stays for the user to look at
    ASSERT_TRUE(back());
    QFile broken(path);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("no table here");
    broken.close();
    // An unreadable file does not stop the close, it is only left where it is.
    ASSERT_TRUE(close());
    EXPECT_TRUE(QFile::exists(path));
}

// A company of its own, open in December 2024, in place of the March one that the base set-up
// gives. The averages 111 and 150 are recognisable old values, the sick item has no end, and the
// child's credit runs out in this very month.
struct DecemberTest : CloseFixture {
    void SetUp() override
    {
        makeCompany(0, 202412);
        add("PRAC", employee(1).with(u"CPRUH1", n(111)).with(u"CPRUH2", n(150)));
        add("MESDATA", wage(1, 100, 30000, 168).with(u"DCENA", n(30000)));
        add("NEMDATA", FieldRow().with(u"ID", Value(QStringLiteral("N000000001"))).with(u"DOBD", n(202412))
                           .with(u"DPRAC", n(1)).with(u"DSLM", n(641)).with(u"DATOD", d(2024, 12, 20)));
        add("DETI", FieldRow().with(u"DETI_ID", Value(QStringLiteral("D1"))).with(u"DCIS", n(1))
                        .with(u"DJME", Value(QStringLiteral("Eva"))).with(u"DNAR", d(2006, 12, 15))
                        .with(u"DOOD", n(202401)).with(u"DODO", n(202412)).with(u"PORADI", n(1)));
    }
};

// After December comes a period 13 of the same year, not January. No day counts are asked for it,
// and the return leads from 13 back to 12.
TEST_F(DecemberTest, LeadsTo13WithoutTheDialogAndTheReturnComesBack)
{
    ASSERT_TRUE(close()) << answering.texts().join(" | ").toStdString();
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(dod().at("DOBDZ"), n(202413));
    // The settings get 20 days and no holidays without any answer from the user.
    EXPECT_EQ(dod().at("DNUM"), n(20));
    EXPECT_EQ(dod().at("DNUS"), n(0));
    // The open sick item skips period 13 and goes straight to January 2025, where the sickness
    // continues.
    EXPECT_EQ(rowsWhere("NEMDATA", "DOBD", n(202501)).size(), 1u);
    const StoredRow closed = rows("PRAC").at(0);
    // The old average of 111 is replaced by a newly computed one. The test asks only for a
    // positive and different value, not for an exact amount.
    EXPECT_GT(closed.at("CPRUH1").number(), Decimal());
    EXPECT_NE(closed.at("CPRUH1"), n(111));
    // The second average is cleared by this close, so the return has to bring back its 150 as
    // well.
    EXPECT_EQ(closed.at("CPRUH2"), n(0));
    EXPECT_FALSE(QFile::exists(app.startFolder + QStringLiteral("/Oznameni_12345678_202413.txt")));  // ends in December

    ASSERT_TRUE(back()) << answering.texts().join(" | ").toStdString();
    EXPECT_EQ(dod().at("DOBDZ"), n(202412));
    const StoredRow returned = rows("PRAC").at(0);
    EXPECT_EQ(returned.at("CPRUH1"), n(111));
    EXPECT_EQ(returned.at("CPRUH2"), n(150));
    EXPECT_TRUE(rowsWhere("NEMDATA", "DOBD", n(202501)).empty());
    // The return deletes the January copy and leaves the original December row alone.
    EXPECT_EQ(rowsWhere("NEMDATA", "DOBD", n(202412)).size(), 1u);
}

// Uses the full company of the month close, so a refused action has real rows it could have
// damaged. Each test changes one condition and passes the action as a member pointer.
struct RefusalTest : MonthCloseTest {
    // The action refused with `message` (none: no further message), every table as before.
    void expectRefused(bool (CloseFixture::*action)(DayCounts), const char* message)
    {
        // The tables are closed first, so that a table still open cannot be the cause of the
        // refusal.
        EXPECT_TRUE(s->closeAll());
        // Taken after the test has changed its condition, so that change is part of the expected
        // state.
        const auto before = std::make_tuple(rows("DOD"), rows("PRAC"), rows("MESDATA"), rows("ROKDATA"), rows("TRVDATA"),
                                            rows("NEMDATA"), rows("UCTO"));
        answering.clear();
        // The counts are passed explicitly because a call through a member pointer cannot use
        // default arguments.
        EXPECT_FALSE((this->*action)({}));
        EXPECT_EQ(std::make_tuple(rows("DOD"), rows("PRAC"), rows("MESDATA"), rows("ROKDATA"), rows("TRVDATA"),
                                  rows("NEMDATA"), rows("UCTO")),
                  before);
        // Every refusal must come before the day counts are asked for.
        EXPECT_TRUE(asked.empty());
        if (message) {
            EXPECT_EQ(answering.texts().filter(QString::fromUtf8(message)).size(), 1)
                << answering.texts().join(" | ").toStdString();
        }
    }
};

// Period 13 has no following month for this action, so the user is sent to the yearly close
// instead.
TEST_F(RefusalTest, CloseInDecember13)
{
    setDod({{"DOBDZ", n(202413)}});
    expectRefused(&CloseFixture::close, "Jsme v prosinci - proveďte roční závěrku !");
}

TEST_F(RefusalTest, CloseOfAPeriodWhoseRowsAreStored)
{
    // A single stored row of the period is enough for it to count as closed.
    add("ROKDATA", FieldRow().with(u"DOBD", n(202503)).with(u"DPRAC", n(1)));
    expectRefused(&CloseFixture::close, "Období 2025/03 již bylo uzavřeno");
}

// The user declines, so no further message is expected and only the unchanged tables are checked.
TEST_F(RefusalTest, CloseAnsweredNo)
{
    answering.yes = false;
    expectRefused(&CloseFixture::close, nullptr);
}

// The company starts in March with nothing stored for February, so there is nothing to return to.
TEST_F(RefusalTest, ReturnWithoutStoredRowsOfThePreviousMonth)
{
    expectRefused(&CloseFixture::back, "V ročních datech nejsou uložena data období 2025/02");
}

// The notice about the amount must appear exactly once, and the No must then leave every compared
// table as it was, with the settings in DOD among them.
TEST_F(RefusalTest, ReturnTo2020AnsweredNoKeepsTheSubsistenceMinimum)
{
    setDod({{"DOBDZ", n(202003)}});
    answering.yes = false;
    expectRefused(&CloseFixture::back, "Životní minimum do března 2020 je 3410Kč !");
}

// The return does not cross into the previous year, unlike the step from period 13 back to
// December, which stays within one.
TEST_F(RefusalTest, ReturnInJanuary)
{
    setDod({{"DOBDZ", n(202501)}});
    expectRefused(&CloseFixture::back, "Aktuální měsíc je leden - není se kam vrátit !");
}

// A second workstation on the same company folder: its own application state, data sessions and
// dialogs, opened in the period the first one had when it started.
struct Clerk {
    AppState app;
    Answering dialogs;
    // Only folders, caption and period are copied. The period is a copy too, so it goes stale when
    // the first workstation moves on, and the tests depend on that.
    explicit Clerk(const AppState& first)
    {
        app.startFolder = first.startFolder;
        app.ccfnas = first.ccfnas;
        app.ccfcis = first.ccfcis;
        app.searchPath = first.searchPath;
        app.msgcap = first.msgcap;
        app.obdobi = first.obdobi;
        // The state points at this object's own member, so a Clerk must stay where it was made and
        // not be copied.
        app.dialogs = &dialogs;
    }
};

// Answers like Answering; on the confirmation of the close it first runs `during` (another
// workstation acting while this one is being asked).
struct AskedWhile : Answering {
    std::function<void()> during;
    ui::Answer message(const ui::MessageBox& box) override
    {
        // The confirmation is recognised by the first word of its text. std::exchange empties
        // `during` before calling it, so the other action runs once even if another confirmation
        // follows.
        if (during && box.text.startsWith(QStringLiteral("Opravdu")))
            std::exchange(during, nullptr)();
        return Answering::message(box);
    }
};

// A clerk whose screen shows an outdated period must not act on it. The close and the return both
// compare the period they are given with the one stored, refuse when they differ, and bring the
// clerk's state up to date.
TEST_F(MonthCloseTest, ASecondClerkIsRefusedOnceTheFirstHasMovedThePeriod)
{
    // Made before the first close, so it holds 2025/03 while the company moves on to April.
    Clerk second(app);
    // Reads the tables afresh on each call, so two results can be compared as the states before
    // and after an action.
    auto company = [&] {
        return std::make_tuple(rows("DOD"), rows("PRAC"), rows("OPRAC"), rows("MESDATA"), rows("ROKDATA"),
                               rows("TRVDATA"), rows("NEMDATA"), rows("UCTO"));
    };
    const CloseHooks secondHooks{[](const DayCountRequest& r) { return r.proposed; }, QDate(2025, 4, 2)};

    // both have 2025/03 open; the first closes it, asked about it by name
    ASSERT_TRUE(close()) << answering.texts().join(" | ").toStdString();
    EXPECT_TRUE(answering.texts().contains(QStringLiteral("Opravdu si přejete provést měsíční závěrku období 2025/03 ?")));
    auto closed = company();
    EXPECT_FALSE(puzav(second.app, second.app.obdobi, RepairShell{}, secondHooks));
    // The whole list is compared, so the notice of the moved period is the only message: the
    // confirmation was never reached.
    EXPECT_EQ(second.dialogs.texts(),
              QStringList{periodMovedText(QStringLiteral("Měsíční závěrka"), Period(202503), Period(202504))});
    EXPECT_EQ(company(), closed);  // April stays open
    // Although refused, the clerk now has the stored period, which is what the return below starts
    // from.
    EXPECT_EQ(second.app.obdobi.toInt(), 202504);

    // both now in 2025/04; the first returns to March, the second's return finds March already
    answering.clear();
    ASSERT_TRUE(back()) << answering.texts().join(" | ").toStdString();
    const auto returned = company();
    second.dialogs.clear();
    // The second clerk passes April, but the company is in March again.
    EXPECT_FALSE(pvratm(second.app, second.app.obdobi, RepairShell{}, secondHooks));
    EXPECT_EQ(second.dialogs.texts(),
              QStringList{periodMovedText(QStringLiteral("Návrat o měsíc zpět"), Period(202504), Period(202503))});
    EXPECT_EQ(company(), returned);  // no return to February
    EXPECT_EQ(second.app.obdobi.toInt(), 202503);

    // started again, the second clerk is asked about the period it now shows
    ui::ScriptedDialogs again;
    // The Yes answers a question that comes before the confirmation, and the No declines the
    // confirmation itself, so nothing is closed and the text can still be checked.
    again.answerNext(ui::Answer::Yes);
    again.answerNext(ui::Answer::No);
    second.app.dialogs = &again;
    EXPECT_FALSE(puzav(second.app, second.app.obdobi, RepairShell{}, secondHooks));
    EXPECT_EQ(again.lastText(), QStringLiteral("Opravdu si přejete provést měsíční závěrku období 2025/03 ?"));
    EXPECT_EQ(company(), returned);
}

// The first clerk's close is run from inside the second clerk's confirmation dialog, which puts
// the two actions in an exact order without threads. The one already asking must finish and the
// other must be turned away.
TEST_F(MonthCloseTest, WhileOneClerkConfirmsTheCloseTheOtherCannotStartIt)
{
    Clerk second(app);
    AskedWhile secondDialogs;
    second.app.dialogs = &secondDialogs;
    EXPECT_TRUE(app.vq->session().closeAll());  // the first workstation's tables are closed, as the close needs
    // Starts as true, so the check for false below also proves that the first clerk's close was
    // really attempted.
    bool firstClosed = true;
    secondDialogs.during = [&] { firstClosed = close(); };
    const CloseHooks secondHooks{[](const DayCountRequest& r) { return r.proposed; }, QDate(2025, 4, 2)};
    ASSERT_TRUE(puzav(second.app, second.app.obdobi, RepairShell{}, secondHooks))
        << secondDialogs.texts().join(" | ").toStdString();
    EXPECT_FALSE(firstClosed);
    EXPECT_TRUE(secondDialogs.texts().contains(QStringLiteral("Opravdu si přejete provést měsíční závěrku období 2025/03 ?")));
    // one close: April open, March stored once
    EXPECT_EQ(dod().at("DOBDZ"), n(202504));
    // If both closes had gone through one after the other, April would have been stored as well.
    EXPECT_TRUE(rowsWhere("ROKDATA", "DOBD", n(202504)).empty());
    // Three rows, one for each employee. A month stored twice would give six.
    EXPECT_EQ(rowsWhere("OPRAC", "COBDZ", n(202503)).size(), 3u);
}

}  // namespace
}  // namespace dufo::test
