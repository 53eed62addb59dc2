// Renumbering an employee: every field that holds his number, in one transaction.
#include "service/renumber/renumber.h"

#include "dictionary/soubory.h"
#include "platform/table/engine/transaction.h"
#include "service/company_fixture.h"
#include "service/presence/presence.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

#include <csignal>
#include <random>
#include <tuple>
#include <sys/wait.h>
#include <unistd.h>

using namespace dufo;
using namespace dufo::test;
using renumber::employeeNumberFields;

namespace {

// A company in which number 5 stands in the listed fields of the tables present, so a field
// forgotten by the renumbering shows up as a row still holding 5.
struct Renumber : CompanyFixture {
    void SetUp() override
    {
        // The base must run first: it creates the company folder into which the extra tables are
        // written.
        CompanyFixture::SetUp();
        makeTable(QStringLiteral("MESIC"), QStringLiteral("DPRAC"));
        // the agreements report's hand-over to the month close, with the fields the close reads
        CreateOptions co;
        co.replace = true;
        ASSERT_TRUE(DbfFile::create(QDir(folder()).filePath(QStringLiteral("MESIC_DPP.DBF")),
                                    {FieldDef{QStringLiteral("PRAC"), 'N', 10, 0}, FieldDef{QStringLiteral("OBDOBI"), 'N', 6, 0},
                                     FieldDef{QStringLiteral("NV_DPP"), 'L', 1, 0}},
                                    co));
        // one live row holding 5 in every field of the list, whatever the generator made
        for (const auto& f : employeeNumberFields()) {
            const QString table = QString::fromLatin1(f.table);
            // The list also names tables this company may not have. MESIC and MESIC_DPP were
            // created above so that they are covered and not skipped here.
            if (!QFile::exists(tablePath(table)))
                continue;
            if (table == QLatin1String("PRAC") && QLatin1String(f.field) == QLatin1String("CCISH")) {
                // a further employment of employee 5
                append(table, {{"CCIS", Value(Decimal(9))}, {"CCISH", Value(Decimal(5))}, {"CPRI", Value("Další")}});
                continue;
            }
            // PRAC gets no further row, because the generated company already has employee 5 and a
            // second row with that number would be a duplicate.
            if (table != QLatin1String("PRAC"))
                append(table, {{QString::fromLatin1(f.field), Value(Decimal(5))}});
        }
        // a deleted row of the old number keeps it
        deletedMesdata = append(QStringLiteral("MESDATA"), {{"DPRAC", Value(Decimal(5))}}, true);
    }

    // (table.field, record) of every row holding `number` (deleted ones included)
    QSet<QString> holders(qint64 number)
    {
        // Each entry looks like "MESDATA.DPRAC#12". With the record number in it, comparing two
        // sets shows that the same rows changed, not just equally many.
        QSet<QString> out;
        for (const auto& f : employeeNumberFields()) {
            const QString table = QString::fromLatin1(f.table);
            if (!QFile::exists(tablePath(table)))
                continue;
            auto t = open(table);
            const int i = t->fieldIndex(QString::fromLatin1(f.field));
            // Record numbers start at 1, and the upper bound is inclusive.
            for (std::uint32_t r = 1; r <= t->recordCount(); ++r)
                if (t->value(r, i).value_or(Value()).number() == Decimal(number))
                    out << QStringLiteral("%1.%2#%3").arg(table, QString::fromLatin1(f.field)).arg(r);
        }
        return out;
    }

    // The employee numbers of ROKDATA in stored record order, used to show that renumbering leaves
    // the rows where they were.
    QList<Decimal> rokdataOrder()
    {
        auto t = open(QStringLiteral("ROKDATA"));
        QList<Decimal> out;
        for (std::uint32_t r = 1; r <= t->recordCount(); ++r)
            out << t->value(r, t->fieldIndex(u"DPRAC")).value_or(Value()).number();
        return out;
    }

    // Record number of the deleted MESDATA row that must keep the old number. append returns 0 on
    // failure, and real records start at 1.
    std::uint32_t deletedMesdata = 0;
};

}  // namespace

TEST(RenumberFields, EveryEmployeeNumberFieldOfTheDictionaryIsInTheList)
{
    // the employee-number fields of the company layouts: N(10) under these names
    const QSet<QString> numberNames{"CCIS", "CCISH", "DCIS", "DPRAC", "PRAC", "CISP", "BCIS"};
    QSet<QString> listed;
    for (const auto& f : employeeNumberFields())
        listed << QStringLiteral("%1.%2").arg(QLatin1String(f.table), QLatin1String(f.field));
    // First direction: a company table in the dictionary with such a field must be in the list, so
    // a newly added table cannot be forgotten.
    for (const QString& key : tableKeys()) {
        const auto entry = soubory(key);
        if (!entry || entry->folder != Folder::Company)
            continue;
        for (const FieldSpec& f : entry->fields) {
            if (f.type == 'N' && f.width == 10 && numberNames.contains(f.name)) {
                EXPECT_TRUE(listed.contains(key + QLatin1Char('.') + f.name))
                    << key.toStdString() << "." << f.name.toStdString();
            }
        }
    }
    // Opposite direction: a listed field must exist in the dictionary, which catches misspelt
    // names. An optional table is passed over only when the dictionary lacks it; otherwise its
    // field is checked too.
    for (const auto& f : employeeNumberFields()) {
        const auto entry = soubory(QString::fromLatin1(f.table));
        if (f.optional && !entry)
            continue;  // tables of other programs and of the payroll run
        ASSERT_TRUE(entry) << f.table;
        EXPECT_TRUE(std::any_of(entry->fields.begin(), entry->fields.end(),
                                [&](const FieldSpec& s) { return s.name == QLatin1String(f.field); }))
            << f.table << "." << f.field;
    }
}

TEST_F(Renumber, FiveToFiftyChangesEveryFieldKeepsDeletedRowsAndTheStoredOrder)
{
    const QSet<QString> before = holders(5);
    // Guards the comparisons below, which would also hold if hardly any row had contained 5.
    ASSERT_GE(before.size(), 20);
    QList<Decimal> order = rokdataOrder();
    // The employee being worked with is the one renumbered, so the application state has to follow
    // to 50.
    app.aktiv_p = 5;
    // Answers are queued before the call, because the question is asked and answered inside it.
    dialogs.answerNext(ui::Answer::Yes);
    const auto out = renumber::precislovat(app, 5, 50);
    EXPECT_TRUE(out.done) << dialogs.lastText().toStdString();

    // The expected result is the old set without the deleted row. As the entries carry record
    // numbers, equality means each row changed in place.
    QSet<QString> moved = before;
    const QString kept = QStringLiteral("MESDATA.DPRAC#%1").arg(deletedMesdata);
    moved.remove(kept);
    QSet<QString> after50;
    for (const QString& h : holders(50))
        after50 << h;
    EXPECT_EQ(after50, moved);
    EXPECT_EQ(holders(5), QSet<QString>{kept});
    // Replaces 5 by 50 at the same positions, so 1, 5, 6 is expected to become 1, 50, 6. A table
    // rewritten in the order of the numbers would fail here.
    for (Decimal& d : order)
        if (d == Decimal(5))
            d = Decimal(50);
    EXPECT_EQ(rokdataOrder(), order);
    EXPECT_EQ(app.aktiv_p, 50);
    EXPECT_TRUE(dialogs.lastText().startsWith(QStringLiteral("Převod čísla byl dokončen.")));
    EXPECT_TRUE(dialogs.lastText().contains(QStringLiteral("cislo_rid")));
    // A remaining journal would mean that the transaction was not finished.
    EXPECT_FALSE(QFile::exists(Transaction::journalPath(folder())));
}

TEST_F(Renumber, TheAgreementsHandOverFollowsTheNewNumber)
{
    // the month close marks CNS_DPP by MESIC_DPP.PRAC: a row left on 5 would mark nobody
    append(QStringLiteral("MESIC_DPP"), {{"PRAC", Value(Decimal(5))}, {"OBDOBI", Value(Decimal(202503))}, {"NV_DPP", Value(true)}});
    // A bystander: employee 7 must come through unchanged.
    append(QStringLiteral("MESIC_DPP"), {{"PRAC", Value(Decimal(7))}, {"OBDOBI", Value(Decimal(202503))}, {"NV_DPP", Value(true)}});
    dialogs.answerNext(ui::Answer::Yes);
    ASSERT_TRUE(renumber::precislovat(app, 5, 50).done) << dialogs.lastText().toStdString();
    auto t = open(QStringLiteral("MESIC_DPP"));
    ASSERT_TRUE(t);
    QList<std::tuple<Decimal, Decimal, bool>> rows;
    for (std::uint32_t r = 1; r <= t->recordCount(); ++r)
        rows.append({t->value(r, t->fieldIndex(u"PRAC"))->number(), t->value(r, t->fieldIndex(u"OBDOBI"))->number(),
                     t->value(r, t->fieldIndex(u"NV_DPP"))->logical()});
    // the fixture's own row of 5 first, then the two above
    const QList<std::tuple<Decimal, Decimal, bool>> expected{{Decimal(50), Decimal(0), false},
                                                             {Decimal(50), Decimal(202503), true},
                                                             {Decimal(7), Decimal(202503), true}};
    // The fixture filled only PRAC in its own row, so OBDOBI reads as 0 and NV_DPP as false.
    // Comparing whole rows also shows that the other fields and the order are untouched.
    EXPECT_EQ(rows, expected);
}

TEST_F(Renumber, RefusalsChangeNothing)
{
    // One refusal: the numbers asked for, the rows to add first and the expected answer. When
    // first is empty, the message only has to contain the new number.
    struct Case {
        const char* what;
        qint64 from, to;
        std::function<void(Renumber&)> prepare;
        QString first;  // the first message
        renumber::Focus focus;
    };
    const Case cases[] = {
        {"no old number", 0, 50, {}, "Vyplňte původní číslo pracovníka.", renumber::Focus::From},
        {"no new number", 5, 0, {}, "Vyplňte nové číslo pracovníka.", renumber::Focus::To},
        {"old number unknown", 77, 50, {}, "Pracovník číslo 77 nebyl nalezen.\nVyplňte platné číslo pracovníka.",
         renumber::Focus::From},
        {"same numbers", 5, 5, {}, "", renumber::Focus::To},
        {"50 is an employee", 5, 50,
         [](Renumber& f) { f.append("PRAC", {{"CCIS", Value(Decimal(50))}, {"CJME", Value("Jan")}, {"CPRI", Value("Novák")}}); },
         "Pracovník číslo 50 již existuje.\nJe to pracovník Jan Novák.\nVyplňte volné číslo pracovníka.",
         renumber::Focus::To},
        {"50 in a deleted wage row", 5, 50, [](Renumber& f) { f.append("MESDATA", {{"DPRAC", Value(Decimal(50))}}, true); },
         "", renumber::Focus::To},
        {"50 only in the year's history", 5, 50, [](Renumber& f) { f.append("ROKDATA", {{"DPRAC", Value(Decimal(50))}}); },
         "", renumber::Focus::To},
        {"50 in the children of a past year", 5, 50, [](Renumber& f) { f.append("DETI_R", {{"DCIS", Value(Decimal(50))}}); },
         "", renumber::Focus::To},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.prepare)
            c.prepare(*this);
        // Taken after prepare, so the added row belongs to the starting state and is not mistaken
        // for a change.
        const auto before = tables(folder());
        dialogs.clear();
        // No answer is queued, because a refusal has to come before the question whether to go on.
        const auto out = renumber::precislovat(app, c.from, c.to);
        EXPECT_FALSE(out.done);
        EXPECT_EQ(out.focus, c.focus);
        const QStringList texts = [&] {
            QStringList t;
            for (const auto& m : dialogs.messages())
                t << m.box.text;
            return t;
        }();
        // Exactly two messages are expected, the reason and then the closing notice. The assertion
        // also protects the indexing below.
        ASSERT_EQ(texts.size(), 2) << texts.join('|').toStdString();
        if (!c.first.isEmpty())
            EXPECT_EQ(texts[0], c.first);
        else
            EXPECT_TRUE(texts[0].contains(QStringLiteral("%1").arg(c.to))) << texts[0].toStdString();
        EXPECT_EQ(texts[1], QStringLiteral("Převod čísla nebyl proveden."));
        EXPECT_EQ(tables(folder()), before);
    }
}

TEST_F(Renumber, TheAnswerNoAMissingTableAndAnotherWorkstationChangeNothing)
{
    const auto before = tables(folder());
    // Answering No ends silently after the question, without the closing notice that follows a
    // refusal.
    dialogs.answerNext(ui::Answer::No);
    EXPECT_FALSE(renumber::precislovat(app, 5, 50).done);
    EXPECT_EQ(dialogs.messages().size(), 1);  // the question only
    EXPECT_EQ(tables(folder()), before);

    // the tables of the payroll run may be missing; the dictionary's may not
    QFile::remove(tablePath("MESIC"));
    // Renamed rather than deleted, so that it can be put back below. MESIC stays missing to the
    // end, and the last run still succeeds without it.
    QFile::rename(tablePath("SMLOUVY"), folder() + "/SMLOUVY.OLD");
    dialogs.clear();
    EXPECT_FALSE(renumber::precislovat(app, 5, 50).done);
    EXPECT_TRUE(dialogs.lastText().startsWith(QStringLiteral("Nepodařilo se otevřít soubory s výhradním přístupem.")));
    QFile::rename(folder() + "/SMLOUVY.OLD", folder() + "/SMLOUVY.DBF");

    // another program of this company somewhere else
    const pid_t other = ::fork();
    // The child holds its announcement until it is killed and never returns into the test
    // framework.
    if (other == 0) {
        auto p = CompanyPresence::enter(folder(), QStringLiteral("STANICE2"), QStringLiteral("Účetní"));
        for (;;)
            ::pause();
    }
    // Waits for the child's announcement for at most 200 times 10 ms, about two seconds, instead
    // of hanging if it never comes.
    for (int i = 0; i < 200 && otherWorkstations(folder(), nullptr).isEmpty(); ++i)
        ::usleep(10000);
    dialogs.clear();
    EXPECT_FALSE(renumber::precislovat(app, 5, 50).done);
    EXPECT_TRUE(dialogs.lastText().contains(QStringLiteral("STANICE2 – Účetní"))) << dialogs.lastText().toStdString();
    ::kill(other, SIGKILL);
    ::waitpid(other, nullptr, 0);
    dialogs.clear();
    // The killed workstation no longer blocks the company, so the same call now goes through.
    dialogs.answerNext(ui::Answer::Yes);
    EXPECT_TRUE(renumber::precislovat(app, 5, 50).done);
}

namespace {

// Copies the files of one folder over those of another.
bool copyFiles(const QString& from, const QString& to)
{
    for (const QFileInfo& f : QDir(from).entryInfoList(QDir::Files)) {
        const QString target = QDir(to).filePath(f.fileName());
        // QFile::copy does not overwrite an existing file, so the target has to go first. Files
        // that exist only in the target folder are left alone.
        QFile::remove(target);
        if (!QFile::copy(f.filePath(), target))
            return false;
    }
    return true;
}

}  // namespace

// Each round starts a renumbering in a child process, kills it, recovers the folder and accepts
// just two results: nothing changed, or everything did.
TEST_F(Renumber, KilledAtAnyMomentTheCompanyIsAsBeforeOrAsAfter)
{
    const QSet<QString> old5 = holders(5);
    const QString kept = QStringLiteral("MESDATA.DPRAC#%1").arg(deletedMesdata);
    QTemporaryDir start;
    // The tables are closed before copying, so the saved start is taken from files the session no
    // longer holds open.
    EXPECT_TRUE(app.vq->session().closeAll());
    ASSERT_TRUE(copyFiles(folder(), start.path()));
    // The fixed seed repeats the same delays in each run, though where a kill lands still depends
    // on the speed of the machine.
    std::mt19937 rng(7);
    int sawBefore = 0, sawAfter = 0;
    for (int round = 0; round < 24; ++round) {
        SCOPED_TRACE(round);
        const bool atStep = round < 12;  // killed at a table's step, then at random moments
        // The child works on its own copy of the fixture's memory. Only the files are shared, so
        // the parent judges the result from disk alone.
        const pid_t child = ::fork();
        if (child == 0) {
            // A static can be used in the hook without a capture. The step counter starts at 0, so
            // in round 3 three steps pass and the fourth kills the child; -1 never matches.
            static int stopAt;
            stopAt = atStep ? round : -1;
            renumber::setStepHook([](const char*) {
                static int n = 0;
                if (n++ == stopAt)
                    ::raise(SIGKILL);
            });
            dialogs.answerNext(ui::Answer::Yes);
            renumber::precislovat(app, 5, 50);
            ::_exit(0);
        }
        if (!atStep) {
            ::usleep(std::uniform_int_distribution<int>(0, 60000)(rng));
            ::kill(child, SIGKILL);
        }
        ::waitpid(child, nullptr, 0);
        // Recovery must come before any table is read, since the killed child may have left a
        // half-written transaction with its journal.
        ASSERT_TRUE(Transaction::recover(folder()));
        const QSet<QString> now5 = holders(5), now50 = holders(50);
        // Nothing changed, so the company is still at the start and the next round needs no
        // restoring.
        if (now5 == old5 && now50.isEmpty()) {
            ++sawBefore;
            continue;
        }
        ASSERT_EQ(now5, QSet<QString>{kept}) << "a half-renumbered company";
        // All former holders of 5 except the deleted row, hence one fewer.
        ASSERT_EQ(now50.size(), old5.size() - 1);
        ++sawAfter;
        // back to the start for the next round: the deleted row still holds 5, so 5 is no
        // free number any more and the files are put back instead
        EXPECT_TRUE(app.vq->session().closeAll());
        ASSERT_TRUE(copyFiles(start.path(), folder()));
        // Confirms the restored start. Otherwise the next round would compare against a state that
        // is not there.
        ASSERT_EQ(holders(5), old5);
    }
    // The twelve rounds killed at a step are expected to end as before; rounds killed at random
    // may add to them.
    EXPECT_GE(sawBefore, 12);
}
