// The code-page conversion: a company whose tables are in 852 ends in windows-1250 with every
// mark flipped, the streets split and DWIN set; killed at any moment it is, once recovered,
// wholly as before or wholly converted; the street split and the refusals.

#include "dictionary/repair.h"
#include "platform/codepage/codepage.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/table.h"
#include "platform/table/engine/transaction.h"
#include "platform/table/file/paths.h"
#include "platform/table/process_support.h"
#include "platform/ui/dialogs.h"
#include "settings/conversion/konverze.h"
#include "shell/demo/sample_company.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <iostream>
#include <map>
#include <random>

using namespace dufo;

namespace {

// Every converted table: its header mark and its rows as text.
using Snapshot = std::map<QString, std::pair<int, QStringList>>;

// Reads each table listed by konverzeTables() back through Table and records its code-page mark
// with its rows as decoded text. Because the text is decoded, two snapshots can be compared across
// a change of code page. A table that will not open fails the test and is missing from the map.
Snapshot snapshot(const QString& folder)
{
    Snapshot out;
    for (const QString& name : konverzeTables()) {
        QString err;
        auto t = Table::open(folder + name, {}, &err);
        EXPECT_TRUE(t) << name.toStdString() << ": " << err.toStdString();
        if (!t)
            continue;
        QStringList rows;
        // Records count from 1, so the loop runs up to and including recordCount().
        for (std::uint32_t r = 1; r <= t->recordCount(); ++r) {
            QStringList v;
            // The deletion flag leads the row text, so a row that only became deleted or was
            // recalled also makes two snapshots differ.
            v << (*t->isDeleted(r) ? QStringLiteral("*") : QStringLiteral(" "));
            for (int f = 0; f < t->fieldCount(); ++f)
                v << t->value(r, f)->toText();
            rows << v.join(u'|');
        }
        out[name] = {t->file().codePageMark(), rows};
    }
    return out;
}

// The target is emptied first because QFile::copy refuses to overwrite, and because files left by
// an earlier run must not stay beside the fresh tables. Only plain files directly in the folder
// are copied, not subfolders. A failed ASSERT here leaves just this helper, and the caller goes
// on.
void copyFolder(const QString& from, const QString& to)
{
    QDir(to).removeRecursively();
    QDir().mkpath(to);
    for (const QString& f : QDir(from).entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(from + u'/' + f, to + u'/' + f)) << f.toStdString();
}

// The bytes of a table file, found whatever the case of its name.
QByteArray fileBytes(const QString& folder, const char* table)
{
    // A table that is not found or cannot be read gives an empty array, so the contains() checks
    // built on it fail instead of passing by chance.
    const auto path = paths::resolveExisting(QString::fromLatin1(table), folder, QStringLiteral("dbf"));
    QFile f(path.value_or(QString()));
    return path && f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// An app on the company's folders with scripted dialogs.
struct ConvRun {
    // Declared before app, and so destroyed after it, because app keeps a plain pointer to these
    // dialogs.
    ui::ScriptedDialogs dialogs;
    AppState app;
    explicit ConvRun(const QString& root)
    {
        sample::prepareInstallation(app, root);
        app.dialogs = &dialogs;
    }
    // Yes to both questions of the conversion; No to the structure repair and the reindex.
    bool konverze(const RepairShell& shell = {})
    {
        // Answers are queued in the order the questions come: two confirmations, then the offers
        // of repair and reindex. A change in that order in the conversion has to be followed here.
        dialogs.answerNext(ui::Answer::Yes);
        dialogs.answerNext(ui::Answer::Yes);
        dialogs.answerNext(ui::Answer::No);
        dialogs.answerNext(ui::Answer::No);
        // The name is qualified because this member function hides the free function of the same
        // name.
        return dufo::konverze(app, shell);
    }
};

// The suite makes one 852 company in pristine and each test works on its own copy in work.
// Generating and recoding the company is done once, and a test that changes its tables cannot
// affect the next one.
class Konverze : public ::testing::Test {
protected:
    // Owned by the suite: created in SetUpTestSuite and deleted in TearDownTestSuite, which
    // removes the folder from disk. Tests only read from it.
    static inline QTemporaryDir* pristine = nullptr;
    QTemporaryDir work;

    // A generated company with every converted table rewritten in 852, DWIN and DCP false, the
    // company's and some employees' streets with their numbers in them.
    static void SetUpTestSuite()
    {
        pristine = new QTemporaryDir;
        const QString root = pristine->path();
        ConvRun r(root);
        sample::CompanyOptions o;
        o.employees = 40;
        o.wageRows = 10;
        QString err;
        ASSERT_TRUE(sample::makeCompany(r.app, o, nullptr, &err)) << err.toStdString();
        // The session has to let go of the tables first, as the exclusive opens below would be
        // refused while it holds them.
        EXPECT_TRUE(r.app.vq->session().closeAll());
        TableOptions ex;
        ex.share = ShareMode::Exclusive;
        for (const QString& name : konverzeTables()) {
            auto t = Table::open(r.app.ccfcis + name, ex, &err);
            ASSERT_TRUE(t) << err.toStdString();
            ASSERT_TRUE(t->recode(CodePage::Cp852)) << t->lastError().toStdString();
            if (name == QStringLiteral("DOD")) {
                // With DWIN and DCP both false the company counts as not yet converted. The street
                // gets a number at its end and DULIC is left empty, which is the case where the
                // split has to act.
                ASSERT_TRUE(t->replace(1, {{t->fieldIndex(u"DWIN"), Value(false)}, {t->fieldIndex(u"DCP"), Value(false)},
                                           {t->fieldIndex(u"DULI"), Value(QStringLiteral("Hlavní 12"))},
                                           {t->fieldIndex(u"DULIC"), Value(QString())}}));
            }
            if (name == QStringLiteral("PRAC")) {
                const int uli = t->fieldIndex(u"CULI");
                const int ulic = t->fieldIndex(u"CULIC");
                // Four cases for the split, in records 1 to 4: no number at all, a plain trailing
                // number, a number whose own field is already filled, and a number with a slash
                // and a letter.
                const char* streets[][2] = {{"Na Výsluní", ""}, {"Dlouhá 12", ""}, {"Krátká 5", "7"}, {"Šumavská 1234/5a", ""}};
                for (std::uint32_t i = 0; i < 4; ++i)
                    ASSERT_TRUE(t->replace(i + 1, {{uli, Value(QString::fromUtf8(streets[i][0]))},
                                                   {ulic, Value(QString::fromUtf8(streets[i][1]))}}));
            }
        }
    }
    static void TearDownTestSuite()
    {
        delete pristine;
        pristine = nullptr;
    }

    void SetUp() override
    {
        for (const char* sub : {"DATA_NAST", "DATA", "PRAC"})
            QDir(work.path()).mkpath(QString::fromLatin1(sub));
        // copyFolder deletes and recreates its target, so each test starts from exactly the files
        // of the pristine company.
        copyFolder(pristine->path() + QStringLiteral("/DATA"), data());
        copyFolder(pristine->path() + QStringLiteral("/DATA_NAST"), work.path() + QStringLiteral("/DATA_NAST"));
    }
    QString data() const { return work.path() + QStringLiteral("/DATA/"); }

    // Opens the table afresh for each read, so the value comes from the file as the conversion
    // left it and not from a session of the run. After a failed open it returns an empty Value.
    static Value field(const QString& folder, const char* table, std::uint32_t row, const char* name)
    {
        auto t = Table::open(folder + QString::fromLatin1(table));
        EXPECT_TRUE(t);
        return t ? *t->value(row, t->fieldIndex(QString::fromLatin1(name))) : Value();
    }
};

TEST_F(Konverze, TheTablesEndInWindows1250WithTheStreetsSplitAndDwinSet)
{
    const Snapshot before = snapshot(data());
    // Checks the starting point: without the 852 mark on each table, the later check for the new
    // mark would prove nothing.
    for (const auto& [name, state] : before)
        ASSERT_EQ(state.first, 0x64) << name.toStdString();
    // The mark is only a header byte, so the encoded street is looked for in the raw file as well.
    // The same search with windows-1250 bytes after the run shows that the text was rewritten and
    // not merely relabelled.
    ASSERT_TRUE(fileBytes(data(), "PRAC").contains(encode(QStringLiteral("Na Výsluní"), CodePage::Cp852)));

    ConvRun r(work.path());
    ASSERT_TRUE(r.konverze());
    // The count in the closing message covers all converted tables; the test with one table held
    // open expects 12 instead.
    EXPECT_EQ(r.dialogs.lastText(), QStringLiteral("Konverze dat byla provedena u 13 tabulek"));
    EXPECT_EQ(r.dialogs.messages()[0].box.caption, QStringLiteral(" P O Z O R konverze dat"));
    EXPECT_EQ(r.dialogs.messages()[0].box.defaultAnswer, ui::Answer::No);
    EXPECT_TRUE(r.dialogs.waitTexts().contains(QStringLiteral("Konverze tabulky ROKDATA")));

    const Snapshot after = snapshot(data());
    for (const auto& [name, state] : after) {
        EXPECT_EQ(state.first, 0xC8) << name.toStdString();
        // DOD, PRAC and SLM are left out because the conversion also changes values in them:
        // flags, streets and the base of percentage components. The other tables must hold the
        // same characters as before.
        if (name != QStringLiteral("DOD") && name != QStringLiteral("PRAC") && name != QStringLiteral("SLM"))
            EXPECT_EQ(state.second, before.at(name).second) << name.toStdString();  // the same characters
    }
    EXPECT_TRUE(fileBytes(data(), "PRAC").contains(encode(QStringLiteral("Na Výsluní"), CodePage::Windows1250)));

    EXPECT_TRUE(field(data(), "DOD", 1, "DWIN").logical());
    EXPECT_TRUE(field(data(), "DOD", 1, "DCP").logical());
    EXPECT_EQ(field(data(), "DOD", 1, "DULI").text().trimmed(), QStringLiteral("Hlavní"));
    EXPECT_EQ(field(data(), "DOD", 1, "DULIC").text().trimmed(), QStringLiteral("12"));
    // The third street keeps its 5 because CULIC already holds 7. In the fourth, the whole of
    // 1234/5a moves, not just the digits before the slash.
    const char* expected[][2] = {{"Na Výsluní", ""}, {"Dlouhá", "12"}, {"Krátká 5", "7"}, {"Šumavská", "1234/5a"}};
    for (std::uint32_t i = 0; i < 4; ++i) {
        EXPECT_EQ(field(data(), "PRAC", i + 1, "CULI").text().trimmed(), QString::fromUtf8(expected[i][0]));
        EXPECT_EQ(field(data(), "PRAC", i + 1, "CULIC").text().trimmed(), QString::fromUtf8(expected[i][1]));
    }
    // the percentage components got their base
    auto slm = Table::open(data() + QStringLiteral("SLM"));
    ASSERT_TRUE(slm);
    int percentages = 0;
    for (std::uint32_t row = 1; row <= slm->recordCount(); ++row) {
        const qint64 n = slm->value(row, slm->fieldIndex(u"LCIS"))->number().toInt64();
        if (slm->value(row, slm->fieldIndex(u"LTYP"))->text().trimmed() == QStringLiteral("P") && n >= 300 && n <= 399) {
            // For type P the base depends on the component's number: 300 to 349 gets 1 and 350 to
            // 399 gets 2, so 349 gives 1 and 350 gives 2.
            EXPECT_EQ(slm->value(row, slm->fieldIndex(u"LSKU"))->number(), Decimal(n <= 349 ? 1 : 2)) << n;
            ++percentages;
        }
    }
    // Without a matching row the loop above would pass without checking anything.
    EXPECT_GT(percentages, 0);

    // a second run stops and changes nothing
    ConvRun again(work.path());
    // DWIN and DCP are both true by now. The message differs from the one given when DCP alone is
    // set, which the refusals test covers.
    EXPECT_FALSE(again.konverze());
    EXPECT_EQ(again.dialogs.lastText(), QStringLiteral("Konverze již byla dříve provedena !"));
    EXPECT_EQ(snapshot(data()), after);
}

TEST_F(Konverze, RefusalsLeaveEverythingAsItWas)
{
    const Snapshot before = snapshot(data());
    int toolbarOn = 0, toolbarOff = 0;
    RepairShell shell;
    // The conditional yields the counter itself, not a copy, so the increment lands on toolbarOn
    // or toolbarOff.
    shell.enableToolbar = [&](bool on) { ++(on ? toolbarOn : toolbarOff); };
    // Round 0 declines the first question. Round 1 accepts it and declines the second. Hence no +
    // 1 messages: the refused run shows the questions and nothing after them.
    for (int no = 0; no < 2; ++no) {
        ConvRun r(work.path());
        if (no == 1)
            r.dialogs.answerNext(ui::Answer::Yes);
        r.dialogs.answerNext(ui::Answer::No);
        EXPECT_FALSE(konverze(r.app, shell));
        EXPECT_EQ(r.dialogs.messages().size(), no + 1);
    }
    // Two refused runs switched the toolbar off twice and on twice, so a refusal does not leave it
    // disabled.
    EXPECT_EQ(toolbarOff, 2);
    EXPECT_EQ(toolbarOn, 2);
    {
        // A nonzero result from posledni makes the conversion stop and ask for the windows to be
        // closed. The hook is removed afterwards so that it cannot decide later runs.
        shell.posledni = [] { return 1; };
        ConvRun r(work.path());
        EXPECT_FALSE(konverze(r.app, shell));
        EXPECT_EQ(r.dialogs.lastText(), QStringLiteral("Nejprve uzavřete všechny okna aplikace !"));
        shell.posledni = nullptr;
    }
    {
        // the settings row's texts converted already, the company not marked: nothing is done
        auto dod = Table::open(data() + QStringLiteral("DOD"));
        // Only DCP is set while DWIN stays false. The block closes the table again before the
        // conversion runs.
        ASSERT_TRUE(dod->replace(1, {{dod->fieldIndex(u"DCP"), Value(true)}}));
    }
    // A new baseline is needed because the edit above changed DOD, so the first snapshot no longer
    // matches it.
    const Snapshot dcpSet = snapshot(data());
    {
        ConvRun r(work.path());
        EXPECT_FALSE(r.konverze());
        EXPECT_EQ(r.dialogs.lastText(), QStringLiteral("Konverze již byla provedena, nebo nemáte provedenu opravu struktur"));
        EXPECT_EQ(r.dialogs.messages().last().box.caption, QStringLiteral("Ukončení konverze"));
    }
    EXPECT_EQ(snapshot(data()), dcpSet);
    // PRAC was not edited by the test, so it can still be compared with the very first snapshot,
    // which covers all the refusals above, mark included.
    EXPECT_EQ(dcpSet.at(QStringLiteral("PRAC")), before.at(QStringLiteral("PRAC")));
}

TEST_F(Konverze, ATableThatCannotBeOpenedIsPassedOverAndLeftIn852)
{
    // This handle stays open during the run and is what keeps the conversion from opening UCTO.
    auto held = Table::open(data() + QStringLiteral("UCTO"));
    ASSERT_TRUE(held);
    ConvRun r(work.path());
    // One table passed over does not make the run fail; it lowers the reported count from 13 to
    // 12.
    ASSERT_TRUE(r.konverze());
    EXPECT_EQ(r.dialogs.lastText(), QStringLiteral("Konverze dat byla provedena u 12 tabulek"));
    held.reset();
    const Snapshot s = snapshot(data());
    EXPECT_EQ(s.at(QStringLiteral("UCTO")).first, 0x64);
    EXPECT_EQ(s.at(QStringLiteral("ROKDATA")).first, 0xC8);
}

TEST_F(Konverze, KilledAtAnyMomentTheCompanyIsWhollyBeforeOrWhollyConverted)
{
    const Snapshot before = snapshot(data());
    QElapsedTimer clock;
    clock.start();
    // An undisturbed run in a child process gives both the converted state to compare with and the
    // time that the kills are spread over. The child builds its own ConvRun, so the parent holds
    // none of its tables.
    ASSERT_EQ(proctest::waitChild(proctest::forkChild([this] { return ConvRun(work.path()).konverze() ? 0 : 1; })), 0);
    const qint64 runMicros = clock.nsecsElapsed() / 1000;
    const Snapshot after = snapshot(data());
    ASSERT_NE(after, before);

    // The fixed seed repeats the same delays on each run, though where a kill lands still depends
    // on the speed of the machine.
    std::mt19937 rng(20251228);
    // The delay goes up to a quarter beyond the measured time, so kills can also come after the
    // end: a run of 200000 microseconds gives delays from 0 to 250000.
    std::uniform_int_distribution<qint64> wait(0, runMicros + runMicros / 4);
    int seen[2] = {0, 0};
    for (int round = 0; round < 24; ++round) {
        SCOPED_TRACE(round);
        // Restores the 852 tables and clears away what the previous round left in the folder, a
        // journal included.
        copyFolder(pristine->path() + QStringLiteral("/DATA"), data());
        const pid_t kid = proctest::forkChild([this] { return ConvRun(work.path()).konverze() ? 0 : 1; });
        ::usleep(useconds_t(wait(rng)));
        ::kill(kid, SIGKILL);
        const int code = proctest::waitChild(kid);
        // Zero means the child finished before the signal, and 128 + SIGKILL that it was killed.
        // Any other code, such as 1 for a refused conversion, is a failure.
        ASSERT_TRUE(code == 0 || code == 128 + SIGKILL) << code;
        QString err;
        // Recovery has to come before the snapshot, since a killed run may leave tables half
        // written until its transaction is settled.
        ASSERT_TRUE(Transaction::recover(data(), &err)) << err.toStdString();
        const Snapshot now = snapshot(data());
        // The only accepted states are 0 for the old company and 1 for the converted one; a
        // mixture gives -1 and fails.
        const int state = now == before ? 0 : now == after ? 1 : -1;
        ASSERT_GE(state, 0) << "the company is neither as before nor converted";
        ++seen[state];
        // The counter has just been raised, so the rerun happens on the 1st, 4th, 7th and so on of
        // the rounds that rolled back, which limits the time the test takes.
        if (state == 0 && seen[0] % 3 == 1) {
            // a rerun finishes the conversion
            ASSERT_EQ(proctest::waitChild(proctest::forkChild([this] { return ConvRun(work.path()).konverze() ? 0 : 1; })), 0);
            EXPECT_EQ(snapshot(data()), after);
        }
    }
    // The split between the two outcomes is only printed, not asserted, because it depends on
    // timing.
    std::cout << "[ info ] " << seen[0] << " kills rolled back, " << seen[1] << " after the commit\n";
}

TEST(SplitStreet, OnlyATrailingNumberMovesAndOnlyIntoAnEmptyField)
{
    struct Case {
        const char* street;
        const char* number;
        int width;
        // No value means that splitStreet leaves both fields alone, which is different from a
        // split that yields an empty street, as for "12".
        std::optional<std::pair<const char*, const char*>> split;
    };
    // Spaces alone count as an empty number field, and surplus spaces around the parts are
    // dropped. With a width of 4, 1234/56 is cut to 1234. In the last case the 5 stands inside the
    // name and not at its end, so nothing moves.
    const Case cases[] = {
        {"Hlavní 12", "", 10, std::pair{"Hlavní", "12"}},
        {"  Dlouhá   12  ", "", 10, std::pair{"Dlouhá", "12"}},
        {"Na Výsluní", "", 10, std::nullopt},
        {"Dlouhá 12", "7", 10, std::nullopt},
        {"Dlouhá 12", "   ", 10, std::pair{"Dlouhá", "12"}},
        {"Náměstí Míru 1234/56", "", 4, std::pair{"Náměstí Míru", "1234"}},
        {"12", "", 10, std::pair{"", "12"}},
        {"Lhota", "", 10, std::nullopt},
        {"", "", 10, std::nullopt},
        {"Tř. 5. května", "", 10, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.street);
        const auto got = splitStreet(QString::fromUtf8(c.street), QString::fromUtf8(c.number), c.width);
        // Must hold before the values are compared, as c.split is dereferenced below whenever got
        // has a value.
        ASSERT_EQ(got.has_value(), c.split.has_value());
        if (got) {
            EXPECT_EQ(got->first, QString::fromUtf8(c.split->first));
            EXPECT_EQ(got->second, QString::fromUtf8(c.split->second));
        }
    }
}

}  // namespace
