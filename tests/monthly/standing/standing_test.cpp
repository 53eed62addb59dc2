// Standing rows and the month's rows: the copying rules, one employee's copies, and the
// all-employee copies, which rewrite the whole table or leave it untouched: refused while the
// table is open elsewhere, refused for a value too wide for its field, and killed at random
// moments in a child process.

#include "monthly/entry/working_cursors.h"
#include "monthly/standing/standing.h"

#include "employees/employees_fixture.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/transaction.h"
#include "platform/table/engine/workarea.h"
#include "platform/table/process_support.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <gtest/gtest.h>

#include <csignal>

using namespace dufo;
using namespace dufo::entry;
using namespace dufo::standing;

namespace {

// For literals that are valid numbers only: the parsed result is dereferenced without a check.
Decimal dec(const char* t) { return *Decimal::parse(QString::fromLatin1(t)); }

// The live rows of a table as "employee component days hours rate amount dates".
QStringList rowsOf(const QString& folder, const char* name)
{
    QStringList out;
    auto t = Table::open(folder + QString::fromLatin1(name) + QStringLiteral(".dbf"));
    if (!t)
        return {QStringLiteral("not opened")};
    // Numbers are written with the decimals of their field, so a rate of 350 reads "350.00" in a
    // field with two. A field the table does not have gives an empty part.
    auto v = [&](std::uint32_t r, const char* f) {
        const int i = t->fieldIndex(QString::fromLatin1(f));
        if (i < 0)
            return QString();
        const FieldDef& d = t->fields().at(i);
        const Value x = t->value(r, i).value_or(Value());
        if (d.type == 'N')
            return x.number().toString(d.decimals);
        if (d.type == 'D')
            return x.date().isValid() ? x.date().toString(QStringLiteral("dd.MM.yyyy")) : QString();
        return x.text().trimmed();
    };
    // Records count from 1. One whose deletion mark cannot be read is left out like a deleted one.
    // An empty DATOD is still joined, which is why the expected texts without a date end with a
    // blank.
    for (std::uint32_t r = 1; r <= t->recordCount(); ++r)
        if (!t->isDeleted(r).value_or(true))
            out << QStringList{v(r, "DPRAC"), v(r, "DSLM"), v(r, "DDNU"), v(r, "DHOD"), v(r, "DCENA"), v(r, "DCASTKA"),
                               v(r, "DATOD")}
                       .join(u' ');
    return out;
}

}  // namespace

TEST(StandingRules, StandingToMonthlyAndBack)
{
    struct Case {
        const char* kind;
        const char *days, *hours, *rate, *amount;
        const char *mDays, *mHours, *mAmount;  // toMonthly with DNUM 21, CHODD 8
        const char* sAmount;                  // toStanding
    };
    // Kinds M and D take the whole month, 21 days and 21 × 8 = 168 hours. M pays its rate once,
    // 840, and D pays it per day, 350 × 21 = 7350. H and S keep their own days, hours and amount.
    // On the way back only S keeps its amount, because the other kinds get theirs from days or
    // hours again.
    const Case cases[] = {
        {"M", "0", "0", "840", "0", "21", "168", "840", "0"},
        {"D", "0", "0", "350", "0", "21", "168", "7350", "0"},
        {"H", "2", "16", "150", "2400", "2", "16", "2400", "0"},
        {"S", "1", "8", "0", "500", "1", "8", "500", "500"},
        {"P", "0", "0", "0", "0", "0", "0", "0", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // The component number is the same in all cases, so the results differ by typ and the
        // values alone.
        RowValues r;
        r.slm = 100;
        r.typ = QString::fromLatin1(c.kind);
        r.dnu = dec(c.days);
        r.hod = dec(c.hours);
        r.cena = dec(c.rate);
        r.castka = dec(c.amount);
        // Both dates are filled so that their clearing can be seen in either direction.
        r.datod = r.datdo = QDate(2025, 5, 5);
        // The rules change the row in place, so each direction gets its own copy of r.
        RowValues m = r;
        toMonthly(m, 21, 8);
        EXPECT_EQ(m.dnu, dec(c.mDays));
        EXPECT_EQ(m.hod, dec(c.mHours));
        EXPECT_EQ(m.castka, dec(c.mAmount));
        EXPECT_FALSE(m.datod.isValid() || m.datdo.isValid());
        EXPECT_EQ(m.cena, r.cena);
        RowValues s = r;
        toStanding(s);
        EXPECT_EQ(s.dnu, Decimal(0));
        EXPECT_EQ(s.hod, Decimal(0));
        EXPECT_EQ(s.castka, dec(c.sAmount));
        EXPECT_EQ(s.cena, r.cena);
        EXPECT_FALSE(s.datod.isValid() || s.datdo.isValid());
    }
}

// A company in May 2025 with four standing rows and two monthly ones. The tests count on these
// rows, their order and their record numbers.
struct StandingCompany : ::testing::Test {
    test::EmployeeCompany co;
    QString folder;

    void SetUp() override
    {
        co.make(0, 202505);
        // Table names are appended to it directly, so the path has to end with a separator.
        folder = co.app.ccfcis;
        // The kind in LTYP decides how a row is copied. As kind D, component 120 is paid by the
        // day.
        co.append("SLM", {{"LCIS", test::num(120)}, {"LNAZ", Value(QStringLiteral("Denní mzda"))}, {"LTYP", Value(QStringLiteral("D"))}});
        co.append("PRAC", {{"CCIS", test::num(1)}, {"CPRI", Value(QStringLiteral("Malá"))}, {"CHODD", Value(Decimal(8))}});
        co.append("PRAC", {{"CCIS", test::num(2)}, {"CPRI", Value(QStringLiteral("Velký"))}, {"CHODD", Value(Decimal(6))}});
        standingRow(1, 100, "30000");  // monthly wage
        standingRow(1, 120, "350");    // daily
        standingRow(2, 110, "200");    // hourly: kept
        // This is record 4 of ZALDATA, which OneEmployeesCopies deletes and expects to be filled
        // again.
        standingRow(2, 0, "0");        // no component
        monthlyRow(1, 330, "1000");
        // Employee 3 has no row in PRAC, yet his monthly row is copied like the others.
        monthlyRow(3, 340, "2000");
    }
    // Only the rate is set. Days, hours and amount stay zero, so whatever a copy shows in them was
    // computed.
    void standingRow(qint64 who, int slm, const char* rate)
    {
        co.append("ZALDATA", {{"DPRAC", test::num(who)}, {"DSLM", test::num(slm)}, {"DCENA", Value(dec(rate))}});
    }
    // Days, hours and a date are filled in, so that a copy to the standing rows has something to
    // clear.
    void monthlyRow(qint64 who, int slm, const char* amount)
    {
        co.append("MESDATA", {{"DPRAC", test::num(who)}, {"DSLM", test::num(slm)}, {"DDNU", Value(Decimal(2))},
                              {"DHOD", Value(Decimal(16))}, {"DCASTKA", Value(dec(amount))},
                              {"DATOD", Value(QDate(2025, 5, 5))}});
    }
};

TEST_F(StandingCompany, AllStandingRowsReplaceTheMonth)
{
    const CopyResult r = standingToMonthlyAll(folder);
    ASSERT_EQ(r.status, CopyStatus::Done) << r.error.toStdString();
    // The row without a component counts and is copied too. The earlier monthly rows of employees
    // 1 and 3 are gone, although 3 has no standing row to put in their place. Component 120 comes
    // to 350 × 22 = 7700.
    EXPECT_EQ(r.rows, 4);
    // DNUM of May 2025 is 22 (1 and 8 May included); employee 2 works 6 hours a day.
    EXPECT_EQ(rowsOf(folder, "MESDATA"), (QStringList{
                                             QStringLiteral("1 100 22.0 176.00 30000.00 30000.00 "),
                                             QStringLiteral("1 120 22.0 176.00 350.00 7700.00 "),
                                             QStringLiteral("2 110 0.0 0.00 200.00 0.00 "),
                                             QStringLiteral("2 0 0.0 0.00 0.00 0.00 "),
                                         }));
    // A finished copy leaves no journal behind, so there is nothing to recover later.
    EXPECT_FALSE(QFile::exists(Transaction::journalPath(folder)));
}

TEST_F(StandingCompany, AllMonthlyRowsReplaceTheStandingRows)
{
    // A third component, of kind H, whose amount must not be carried over: its 999 becomes 0,
    // while 330 and 340 keep theirs.
    co.append("SLM", {{"LCIS", test::num(341)}, {"LTYP", Value(QStringLiteral("H"))}});
    monthlyRow(3, 341, "999");
    const CopyResult r = monthlyToStandingAll(folder);
    ASSERT_EQ(r.status, CopyStatus::Done) << r.error.toStdString();
    // Employee 2 has no monthly row and still loses his standing rows here, because the whole
    // table is replaced. The copy for one employee leaves them alone.
    EXPECT_EQ(rowsOf(folder, "ZALDATA"), (QStringList{
                                             QStringLiteral("1 330 0.0 0.00 0.00 1000.00 "),
                                             QStringLiteral("3 340 0.0 0.00 0.00 2000.00 "),
                                             QStringLiteral("3 341 0.0 0.00 0.00 0.00 "),
                                         }));
}

TEST_F(StandingCompany, AllCopyRefusedWhileOpenOrTooWideChangesNothing)
{
    const QStringList before = rowsOf(folder, "MESDATA");
    {
        // A shared use in the program's own session is enough to have the copy refused, since it
        // needs the table for itself. It is closed again so that the next part fails for its own
        // reason.
        ASSERT_TRUE(co.app.vq->use(QStringLiteral("MESDATA"), QStringLiteral("MESDATA")));
        const CopyResult r = standingToMonthlyAll(folder);
        EXPECT_EQ(r.status, CopyStatus::InUse);
        EXPECT_TRUE(co.app.vq->session().close(QStringLiteral("MESDATA")));
    }
    EXPECT_EQ(rowsOf(folder, "MESDATA"), before);

    // A company whose MESDATA has a narrower amount than the standing rows' rate × DNUM.
    {
        // Changing the structure needs the table exclusively. The block ends before the copy,
        // which could not open the table while this handle holds it.
        TableOptions exclusive;
        exclusive.share = ShareMode::Exclusive;
        auto mes = Table::open(folder + QStringLiteral("MESDATA.dbf"), exclusive);
        ASSERT_TRUE(mes);
        QList<FieldDef> fields = mes->fields();
        fields[mes->fieldIndex(u"DCASTKA")].width = 9;
        ASSERT_TRUE(mes->alterStructure(fields)) << mes->lastError().toStdString();
    }
    // The rate alone takes ten characters and the field has nine, so the amount cannot fit for any
    // number of days.
    standingRow(2, 120, "9999999.99");  // × 21 days does not fit DCASTKA N(9,2)
    const CopyResult r = standingToMonthlyAll(folder);
    EXPECT_EQ(r.status, CopyStatus::Failed);
    // The message has to lead the user to the row, so it names both the field and the employee.
    EXPECT_TRUE(r.error.contains(QStringLiteral("DCASTKA"))) << r.error.toStdString();
    EXPECT_TRUE(r.error.contains(QStringLiteral("Pracovník 2"))) << r.error.toStdString();
    // The rows are compared as texts, which depend on the decimals and not on the width, so the
    // list taken before the field was narrowed still serves.
    EXPECT_EQ(rowsOf(folder, "MESDATA"), before);
    EXPECT_FALSE(QFile::exists(Transaction::journalPath(folder)));
}

TEST_F(StandingCompany, KilledCopyLeavesTheMonthAsBeforeOrFullyWritten)
{
    {
        // 1500 more rows make the copy long enough to be hit in the middle. The block lets the
        // table go before it is copied.
        auto zal = co.table("ZALDATA");
        for (int i = 0; i < 1500; ++i)
            zal->append({{zal->fieldIndex(u"DPRAC"), test::num(1000 + i)}, {zal->fieldIndex(u"DSLM"), test::num(120)},
                         {zal->fieldIndex(u"DCENA"), Value(Decimal(100 + i))}});
    }
    // A pristine copy of the company, and the state after an uninterrupted copy.
    const QString pristine = co.dir.path() + QStringLiteral("/pristine/");
    // QFile::copy does not overwrite, hence the removal first. Subfolders are not copied, and
    // files that exist only in the target stay.
    auto copyFolder = [](const QString& from, const QString& to) {
        QDir().mkpath(to);
        for (const QString& f : QDir(from).entryList(QDir::Files)) {
            QFile::remove(to + f);
            QFile::copy(from + f, to + f);
        }
    };
    copyFolder(folder, pristine);
    const QStringList before = rowsOf(folder, "MESDATA");
    QElapsedTimer timer;
    timer.start();
    // A short sleep at each call from the copy stretches it, so that random kills fall inside it
    // more often.
    const auto slow = [](int) { ::usleep(20); };
    ASSERT_EQ(standingToMonthlyAll(folder, slow).status, CopyStatus::Done);
    // The floor of 20 ms keeps the range of the random delay well above zero. The delay runs in
    // microseconds up to took × 2000, twice the measured time: with 50 ms the kill comes between 0
    // and 100 ms, so some rounds hit the copy and others come after its end.
    const qint64 took = std::max<qint64>(timer.elapsed(), 20);
    const QStringList after = rowsOf(folder, "MESDATA");
    // If both states were equal, the rounds below could not tell an untouched table from a
    // rewritten one.
    ASSERT_NE(before, after);

    int asBefore = 0, asAfter = 0;
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE(round);
        // Each round starts from the pristine files, since the previous one may have finished its
        // copy.
        copyFolder(pristine, folder);
        const pid_t child = proctest::forkChild([&] {
            return standingToMonthlyAll(folder, slow).status == CopyStatus::Done ? 0 : 1;
        });
        ASSERT_GT(child, 0);
        ::usleep(useconds_t(QRandomGenerator::global()->bounded(int(took * 2000))));
        ::kill(child, SIGKILL);
        // The child must be gone before the recovery, or its open files and locks could still
        // stand in the way. Its exit code is not looked at, as it may have finished or been
        // killed.
        proctest::waitChild(child);
        QString error;
        // Has to succeed whatever the child left, whether it died before, during or after the
        // writing. Only then are the rows compared.
        ASSERT_TRUE(Transaction::recover(folder, &error)) << error.toStdString();
        const QStringList now = rowsOf(folder, "MESDATA");
        if (now == before)
            ++asBefore;
        else if (now == after)
            ++asAfter;
        else
            ADD_FAILURE() << "MESDATA half written: " << now.size() << " rows";
    }
    // The counts are recorded and not checked: how the ten rounds divide is a matter of timing.
    RecordProperty("killed_before", asBefore);
    RecordProperty("killed_after", asAfter);
}

TEST_F(StandingCompany, OneEmployeesCopies)
{
    DataSession& s = co.app.vq->session();
    for (const char* t : {"MESDATA", "ZALDATA", "SLM"})
        ASSERT_TRUE(co.app.vq->use(QString::fromLatin1(t), QString::fromLatin1(t)));
    auto kinds = componentKinds(s.area(QStringLiteral("SLM"))->table());
    // References into the session's work areas, good only while MESDATA and ZALDATA stay open in
    // it.
    Table& mes = s.area(QStringLiteral("MESDATA"))->table();
    Table& zal = s.area(QStringLiteral("ZALDATA"))->table();

    // Standing rows of employee 1 into his month: his monthly row goes, rows are appended.
    WorkArea* z = fillZaldataP(s, 1);
    ASSERT_TRUE(z);
    const std::uint32_t count = mes.recordCount();
    QString error;
    ASSERT_TRUE(standingToMonthlyOne(*z, mes, 1, 21, 8, kinds, &error)) << error.toStdString();
    // His old monthly row is only marked deleted and still counts as a record, so the two appended
    // rows raise the count by exactly two.
    EXPECT_EQ(mes.recordCount(), count + 2);
    const QStringList month = rowsOf(folder, "MESDATA");
    EXPECT_TRUE(month.contains(QStringLiteral("1 100 21.0 168.00 30000.00 30000.00 ")));
    EXPECT_TRUE(month.contains(QStringLiteral("1 120 21.0 168.00 350.00 7350.00 ")));
    EXPECT_FALSE(month.contains(QStringLiteral("1 330 2.0 16.00 0.00 1000.00 05.05.2025")));

    // Employee 2 has no monthly row: his standing rows stay, although MESDATA has rows.
    WorkArea* m = fillMesdataP(s, 2);
    ASSERT_TRUE(m);
    // Refused by the rows of this employee, not by those of the table: with none of his own, his
    // standing rows would otherwise be wiped.
    EXPECT_FALSE(monthlyToStandingOne(*m, zal, 2, kinds, &error));
    EXPECT_TRUE(rowsOf(folder, "ZALDATA").contains(QStringLiteral("2 110 0.0 0.00 200.00 0.00 ")));

    // Employee 3's monthly row into his standing rows, into a deleted row first.
    m = fillMesdataP(s, 3);
    const std::uint32_t zcount = zal.recordCount();
    // Employee 3 has no standing rows of his own, so this is the one free record. His row must
    // take it, which leaves the record count as it was.
    zal.setDeleted(4, true);  // employee 2's row without a component
    ASSERT_TRUE(monthlyToStandingOne(*m, zal, 3, kinds, &error)) << error.toStdString();
    EXPECT_EQ(zal.recordCount(), zcount);
    EXPECT_EQ(zal.value(4, zal.fieldIndex(u"DPRAC"))->number(), Decimal(3));
    // The monthly row had 2 days. A standing row keeps none.
    EXPECT_EQ(zal.value(4, zal.fieldIndex(u"DDNU"))->number(), Decimal(0));
}

TEST_F(StandingCompany, MonthlyWindowsCopyAsksOnlyForAnEmployeeWithRows)
{
    DataSession& s = co.app.vq->session();
    for (const char* t : {"MESDATA", "SLM"})
        ASSERT_TRUE(co.app.vq->use(QString::fromLatin1(t), QString::fromLatin1(t)));
    // The copy works from the employee's rows gathered here, so this call comes before
    // doStSlozekOne each time.
    ASSERT_TRUE(fillMesdataP(s, 2));  // MESDATA has rows, none of his
    EXPECT_FALSE(doStSlozekOne(co.app, s, 2, QStringLiteral("Velký  Jan")));
    EXPECT_TRUE(co.dialogs.messages().isEmpty());
    EXPECT_TRUE(rowsOf(folder, "ZALDATA").contains(QStringLiteral("2 110 0.0 0.00 200.00 0.00 ")));

    ASSERT_TRUE(fillMesdataP(s, 1));
    // Answers are queued before the call that asks for them.
    co.dialogs.answerNext(ui::Answer::Yes);
    EXPECT_TRUE(doStSlozekOne(co.app, s, 1, QStringLiteral("Malá  Eva")));
    // One question and one report. The single copy asks once, while the hub's copies ask twice.
    ASSERT_EQ(co.dialogs.messages().size(), 2);
    EXPECT_EQ(co.dialogs.messages().at(0).box.text,
              QStringLiteral("Přejete si uložit měsíční data pracovíka Malá  Eva ?\nPOZOR ! Stálé složky pracovníka budou přepsány!"));
    EXPECT_EQ(co.dialogs.messages().at(1).box.text, QStringLiteral("Uloženo!"));
    QStringList his;
    for (const QString& r : rowsOf(folder, "ZALDATA"))
        if (r.startsWith(QStringLiteral("1 ")))
            his << r;
    // His standing rows 100 and 120 are replaced by the one monthly row, with days, hours and date
    // cleared.
    EXPECT_EQ(his, (QStringList{QStringLiteral("1 330 0.0 0.00 0.00 1000.00 ")}));
    EXPECT_FALSE(s.area(QStringLiteral("ZALDATA")));  // opened for the copy only
}

TEST_F(StandingCompany, HubButtonsAskTwiceAndReport)
{
    // A No to the first question ends it, and the table stays as it was.
    co.dialogs.answerNext(ui::Answer::No);
    const QStringList before = rowsOf(folder, "MESDATA");
    EXPECT_FALSE(doMesDat(co.app));
    EXPECT_EQ(rowsOf(folder, "MESDATA"), before);

    // The program's own use of the table does not block the hub's button, unlike a direct call of
    // standingToMonthlyAll: the button has it closed for the copy and open again after.
    ASSERT_TRUE(co.app.vq->use(QStringLiteral("MESDATA"), QStringLiteral("MESDATA")));
    co.dialogs.clear();
    co.dialogs.answerNext(ui::Answer::Yes);
    co.dialogs.answerNext(ui::Answer::Yes);
    EXPECT_TRUE(doMesDat(co.app));
    const auto& shown = co.dialogs.messages();
    // Two questions and the report, in this order.
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown.at(0).box.caption, QStringLiteral("Stálé složky  >  Měsíční data"));
    EXPECT_EQ(shown.at(0).box.defaultAnswer, ui::Answer::No);
    EXPECT_EQ(shown.at(1).box.text, QStringLiteral("Opravdu přepsat všechna měsíční data ?"));
    EXPECT_EQ(shown.at(2).box.text, QStringLiteral("Stálé složky mezd byly uloženy do měsíčních dat!"));
    EXPECT_TRUE(co.app.vq->session().area(QStringLiteral("MESDATA")));  // open again, shared

    // Open in another session: refused.
    DataSession& other = co.app.sessions->create();
    UseOptions shared;
    shared.alias = QStringLiteral("ZALDATA");
    ASSERT_TRUE(other.use(folder + QStringLiteral("ZALDATA.dbf"), shared));
    co.dialogs.clear();
    co.dialogs.answerNext(ui::Answer::Yes);
    co.dialogs.answerNext(ui::Answer::Yes);
    EXPECT_FALSE(doStSlozek(co.app));
    EXPECT_EQ(co.dialogs.messages().back().box.text,
              QStringLiteral("Měsíčních data SE NEPODAŘILO ULOŽIT do stálých složek mezd!"));
    EXPECT_EQ(co.dialogs.messages().back().box.icon, ui::Icon::Stop);
}
