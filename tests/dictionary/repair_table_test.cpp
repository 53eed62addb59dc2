// One table at a time: a structure that differs is re-created with its rows, deleted rows go,
// memos stay, values that no longer fit are left blank, a tag on a missing field is skipped,
// and the failures keep the old table.

#include "dictionary/repair_data.h"
#include "repair_fixture.h"

#include <QElapsedTimer>
#include <csignal>
#include <random>

using namespace dufo;
using namespace dufo::test;

namespace {

using RepairTable = RepairFolders;

// The PRAC layout of an older version: CPOJ_TX missing, CPRI narrower, CCIS narrower, one field
// the dictionary no longer has.
QList<FieldDef> olderPrac()
{
    QList<FieldDef> fields;
    for (FieldDef f : dictionaryFields("PRAC")) {
        if (f.name == u"CPOJ_TX")
            continue;
        if (f.name == u"CPRI")
            f.width = 20;
        if (f.name == u"CCIS")
            f.width = 6;
        fields << f;
    }
    fields << FieldDef{QStringLiteral("STARE"), 'C', 10, 0};
    return fields;
}

}  // namespace

TEST_F(RepairTable, DifferingTableIsRecreatedKeepingItsRowsByName)
{
    const QString note = QStringLiteral("Poznámka k pracovníkovi\r\nna dva řádky");
    makeCompanyTable(QStringLiteral("PRAC"), olderPrac(),
                     {{{"CCIS", Decimal(1)}, {"CPRI", QStringLiteral("Novák")}, {"STARE", QStringLiteral("pryč")},
                       {"POZNAMKA", note}},
                      {{"CCIS", Decimal(2)}, {"CPRI", QStringLiteral("Smazaný")}},
                      {{"CCIS", Decimal(123456)}, {"CPRI", QStringLiteral("Dvořáková")}, {"CPOJ", Decimal(11)}}},
                     {2});

    EXPECT_EQ(oprstruResult(vq(), QStringLiteral("PRAC")), RepairResult::Repaired);

    auto t = openCompany(QStringLiteral("PRAC"));
    ASSERT_TRUE(t);
    EXPECT_EQ(t->fields(), dictionaryFields("PRAC"));
    ASSERT_EQ(t->recordCount(), 2u);  // the deleted row is gone
    EXPECT_EQ(valueOf(*t, 1, "CCIS"), Value(Decimal(1)));
    EXPECT_EQ(valueOf(*t, 1, "CPRI").text().trimmed(), QStringLiteral("Novák"));
    EXPECT_EQ(valueOf(*t, 1, "POZNAMKA").text(), note);
    EXPECT_EQ(valueOf(*t, 1, "CPOJ_TX").text().trimmed(), QString());
    EXPECT_EQ(valueOf(*t, 2, "CCIS"), Value(Decimal(123456)));
    EXPECT_EQ(valueOf(*t, 2, "CPRI").text().trimmed(), QStringLiteral("Dvořáková"));
    EXPECT_EQ(valueOf(*t, 2, "CPOJ"), Value(Decimal(11)));
    EXPECT_EQ(t->fieldIndex(u"STARE"), -1);
    EXPECT_EQ(valueOf(*t, 2, "POZNAMKA").text(), QString());
    QStringList tags = tagsOf(*t);
    tags.sort();
    QStringList want = tagNames("PRAC");
    want.sort();
    EXPECT_EQ(tags, want);

    EXPECT_TRUE(scratchFiles().isEmpty());
    EXPECT_TRUE(dialogs.waitTexts().contains(QStringLiteral("Provádím kontrolu struktury tabulky PRAC")));
    EXPECT_TRUE(dialogs.waitTexts().contains(QStringLiteral(" Opravuji soubor ") + app.ccfcis + QStringLiteral("PRAC")));
    EXPECT_TRUE(dialogs.messages().isEmpty());

    // The widened employee number takes ten digits.
    ASSERT_TRUE(t->replace(1, {{t->fieldIndex(u"CCIS"), Value(Decimal(1000000))}})) << t->lastError().toStdString();
    EXPECT_EQ(valueOf(*t, 1, "CCIS"), Value(Decimal(1000000)));

    // Now equal to the dictionary: left alone.
    t.reset();
    EXPECT_EQ(oprstruResult(vq(), QStringLiteral("PRAC")), RepairResult::Unchanged);
}

TEST_F(RepairTable, ValuesThatNoLongerFitStayBlankAndTheRestIsKept)
{
    // STR: SCIS N 6 -> N 3, SNAZ C 10 -> C 20; POJ: JCIS C 4 -> N 2.
    makeCompanyTable(QStringLiteral("STR"),
                     {{QStringLiteral("SCIS"), 'N', 6, 0}, {QStringLiteral("SNAZ"), 'C', 10, 0}},
                     {{{"SCIS", Decimal(12)}, {"SNAZ", QStringLiteral("Dílna")}},
                      {{"SCIS", Decimal(12345)}, {"SNAZ", QStringLiteral("Sklad")}}});
    makeCompanyTable(QStringLiteral("POJ"),
                     {{QStringLiteral("JCIS"), 'C', 4, 0}, {QStringLiteral("JNAZ"), 'C', 20, 0}},
                     {{{"JCIS", QStringLiteral(" 11")}, {"JNAZ", QStringLiteral("VZP")}},
                      {{"JCIS", QStringLiteral("xx")}, {"JNAZ", QStringLiteral("Jiná")}}});

    EXPECT_EQ(oprstruResult(vq(), QStringLiteral("STR")), RepairResult::Repaired);
    EXPECT_EQ(oprstruResult(vq(), QStringLiteral("POJ")), RepairResult::Repaired);

    auto str = openCompany(QStringLiteral("STR"));
    ASSERT_TRUE(str);
    ASSERT_EQ(str->recordCount(), 2u);
    EXPECT_EQ(valueOf(*str, 1, "SCIS"), Value(Decimal(12)));
    EXPECT_EQ(valueOf(*str, 2, "SCIS"), Value(Decimal(0)));
    EXPECT_EQ(valueOf(*str, 1, "SNAZ").text().trimmed(), QStringLiteral("Dílna"));
    EXPECT_EQ(valueOf(*str, 2, "SNAZ").text().trimmed(), QStringLiteral("Sklad"));
    EXPECT_EQ(str->fields().at(0), (FieldDef{QStringLiteral("SCIS"), 'N', 3, 0}));

    auto poj = openCompany(QStringLiteral("POJ"));
    ASSERT_TRUE(poj);
    ASSERT_EQ(poj->recordCount(), 2u);
    EXPECT_EQ(valueOf(*poj, 1, "JCIS"), Value(Decimal(11)));
    EXPECT_EQ(valueOf(*poj, 2, "JCIS"), Value(Decimal(0)));
    EXPECT_EQ(valueOf(*poj, 2, "JNAZ").text().trimmed(), QStringLiteral("Jiná"));
}

// The attachments' income of small-scale employment, N(6,2) up to 999.99 in older companies,
// takes the amounts of 2025 once the table is repaired, and the stored amounts stay.
TEST_F(RepairTable, AttachmentsTakeTheSmallScaleIncomesOf2025)
{
    QList<FieldDef> older = dictionaryFields("NEM_PRIL");
    for (FieldDef& f : older)
        if (f.name == u"PRIJ_MR")
            f.width = 6;
    makeCompanyTable(QStringLiteral("NEM_PRIL"), older,
                     {{{"ID", QStringLiteral("_A00000001")}, {"PRIJ_MR", Decimal::parse(u"999.99").value()}}});

    EXPECT_EQ(oprstruResult(vq(), QStringLiteral("NEM_PRIL")), RepairResult::Repaired);
    auto t = openCompany(QStringLiteral("NEM_PRIL"));
    ASSERT_TRUE(t);
    EXPECT_EQ(t->fields(), dictionaryFields("NEM_PRIL"));
    EXPECT_EQ(valueOf(*t, 1, "PRIJ_MR"), Value(Decimal::parse(u"999.99").value()));
    for (const char* amount : {"4500.00", "11500.00", "999999.99"}) {
        const Decimal v = Decimal::parse(QString::fromLatin1(amount)).value();
        ASSERT_TRUE(t->replace(1, {{t->fieldIndex(u"PRIJ_MR"), Value(v)}})) << amount;
        EXPECT_EQ(valueOf(*t, 1, "PRIJ_MR"), Value(v));
    }
}

TEST_F(RepairTable, ReindexPacksAndSkipsATagWhoseFieldIsMissing)
{
    QList<FieldDef> fields;
    for (const FieldDef& f : dictionaryFields("PRAC"))
        if (f.name != u"CSTR")
            fields << f;
    makeCompanyTable(QStringLiteral("PRAC"), fields,
                     {{{"CCIS", Decimal(2)}}, {{"CCIS", Decimal(1)}}, {{"CCIS", Decimal(3)}}}, {1});

    vq().opravtyp = 1;
    EXPECT_EQ(oprstruResult(vq(), QStringLiteral("PRAC")), RepairResult::Reindexed);
    EXPECT_TRUE(dialogs.waitTexts().contains(QStringLiteral("Soubor PRAC - neexistující složka indexu CSTR")));
    EXPECT_TRUE(dialogs.waitTexts().contains(QStringLiteral("Čistím soubor PRAC")));
    EXPECT_TRUE(dialogs.waitTexts().contains(QStringLiteral("Indexuji PRAC podle CPRI+CJME do souboru ") + app.ccfcis
                                             + QStringLiteral("PRAC")));
    EXPECT_TRUE(vq().session().areas().empty());

    auto t = openCompany(QStringLiteral("PRAC"));
    ASSERT_TRUE(t);
    EXPECT_EQ(t->fields(), fields);  // the reindex pass changes no structure
    EXPECT_EQ(t->recordCount(), 2u);
    QStringList want = tagNames("PRAC");
    want.removeAll(QStringLiteral("CSTR"));
    want.sort();
    QStringList have = tagsOf(*t);
    have.sort();
    EXPECT_EQ(have, want);
    auto order = t->order(u"CCIS");
    ASSERT_TRUE(order);
    ASSERT_TRUE(order->first());
    EXPECT_EQ(valueOf(*t, order->recno(), "CCIS"), Value(Decimal(1)));
}

TEST_F(RepairTable, WithoutAScratchCopyTheTableKeepsItsStructureAndRows)
{
    // The work folder cannot be had: a plain file stands where it should be.
    ASSERT_TRUE(QDir(root).rmdir(QStringLiteral("PRAC")));
    QFile blocker(root + QStringLiteral("/PRAC"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    const QList<FieldDef> old{{QStringLiteral("SCIS"), 'N', 6, 0}, {QStringLiteral("SNAZ"), 'C', 10, 0}};
    makeCompanyTable(QStringLiteral("STR"), old,
                     {{{"SCIS", Decimal(1)}, {"SNAZ", QStringLiteral("A")}}, {{"SCIS", Decimal(2)}}}, {2});

    EXPECT_EQ(oprstruResult(vq(), QStringLiteral("STR")), RepairResult::NotRepaired);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Nemohu opravit strukturu souboru ") + app.ccfcis + QStringLiteral("STR"));

    auto t = openCompany(QStringLiteral("STR"));
    ASSERT_TRUE(t);
    EXPECT_EQ(t->fields(), old);
    EXPECT_EQ(t->recordCount(), 1u);  // packed all the same
    EXPECT_EQ(valueOf(*t, 1, "SNAZ").text().trimmed(), QStringLiteral("A"));
    QStringList have = tagsOf(*t);
    have.sort();
    EXPECT_EQ(have, (QStringList{QStringLiteral("SCIS"), QStringLiteral("SNAZ")}));
}

TEST_F(RepairTable, LookupFillsTheEntryOfTheServiceObject)
{
    souboryVq(vq(), QStringLiteral("OPRAC"));
    EXPECT_EQ(vq().f_alias, QStringLiteral("OPRAC"));
    EXPECT_EQ(vq().f_path, app.ccfcis + QStringLiteral("OPRAC"));
    EXPECT_EQ(vq().f_index[1], QStringLiteral("COBDZ"));
    EXPECT_EQ(vq().f_index[3], QStringLiteral("str(COBDZ,6)+str(CCIS,10)\\obdcis"));
    EXPECT_EQ(vq().f_index[4], QString());
    EXPECT_EQ(vq().f_pocpol, soubory(u"PRAC")->fields.size());

    souboryVq(vq(), QStringLiteral("UZIVATEL"));
    EXPECT_EQ(vq().f_path, app.cappuziv);

    // An unknown key: nothing is repaired, nothing is created.
    EXPECT_EQ(oprstruResult(vq(), QStringLiteral("NEZNAMY")), RepairResult::Unknown);
    EXPECT_EQ(vq().f_alias, QStringLiteral("NEZNAMY"));
    EXPECT_TRUE(vq().f_path.isEmpty());
    EXPECT_TRUE(QDir(app.ccfcis).entryList(QDir::Files).isEmpty());
}

// A repair killed at any moment leaves the table whole: the old structure with every row, or the
// new one with every row.
TEST_F(RepairTable, KilledRepairNeverLosesRows)
{
    constexpr int kRows = 3000;
    const QList<FieldDef> older{{QStringLiteral("SCIS"), 'N', 3, 0}, {QStringLiteral("SNAZ"), 'C', 10, 0},
                                {QStringLiteral("STARE"), 'C', 5, 0}};
    QList<QMap<QString, Value>> rows;
    for (int i = 1; i <= kRows; ++i)
        rows.append({{"SCIS", Decimal(i % 1000)}, {"SNAZ", QStringLiteral("S%1").arg(i)}});
    // A child runs the repair; killAfterUs < 0 lets it finish. Returns how long it ran.
    auto runRepair = [&](int killAfterUs) {
        QElapsedTimer clock;
        clock.start();
        const pid_t child = fork();
        if (child == 0) {
            oprstruResult(vq(), QStringLiteral("STR"));
            _exit(0);
        }
        if (killAfterUs >= 0) {
            usleep(useconds_t(killAfterUs));
            kill(child, SIGKILL);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return int(clock.nsecsElapsed() / 1000);
    };
    makeCompanyTable(QStringLiteral("STR"), older, rows);
    const int whole = std::max(1000, runRepair(-1));

    std::mt19937 rng(7);
    for (int round = 0; round < 16; ++round) {
        makeCompanyTable(QStringLiteral("STR"), older, rows);
        runRepair(std::uniform_int_distribution<int>(0, whole)(rng));

        QString why;
        auto t = DbfFile::open(companyFile(QStringLiteral("STR")), {}, &why);
        ASSERT_TRUE(t) << why.toStdString();
        const bool isNew = t->fields() == dictionaryFields("STR");
        EXPECT_TRUE(isNew || t->fields() == older) << "round " << round;
        ASSERT_EQ(t->recordCount(), std::uint32_t(kRows)) << "round " << round;
        const int snaz = t->fieldIndex(u"SNAZ");
        for (std::uint32_t r : {1u, 1500u, std::uint32_t(kRows)})
            EXPECT_EQ(t->value(r, snaz)->text().trimmed(), QStringLiteral("S%1").arg(r)) << "round " << round;
    }
}

// In the moment the re-created table takes the place of the old one, another workstation cannot
// write into the old file (a row it added there would be gone with it), whichever way the table
// is re-created: changing its structure itself (STR: a text widened) or from the rows converted
// value by value (POJ: a text number becomes a number).
TEST_F(RepairTable, NoOtherWorkstationWritesWhileTheTableIsReplaced)
{
    struct Case {
        const char* key;
        QList<FieldDef> older;
        QMap<QString, Value> row;
    };
    const Case cases[] = {
        {"STR", {{QStringLiteral("SCIS"), 'N', 3, 0}, {QStringLiteral("SNAZ"), 'C', 10, 0}},
         {{"SCIS", Decimal(7)}, {"SNAZ", QStringLiteral("Dílna")}}},
        {"POJ", {{QStringLiteral("JCIS"), 'C', 4, 0}, {QStringLiteral("JNAZ"), 'C', 20, 0}},
         {{"JCIS", QStringLiteral(" 11")}, {"JNAZ", QStringLiteral("VZP")}}},
    };
    for (const Case& c : cases) {
        const QString key = QString::fromLatin1(c.key);
        makeCompanyTable(key, c.older, {c.row});
        int moments = 0;
        bool written = false;
        setRepairReplaceHook([&](const QString& file) {
            ++moments;  // POJ: the held table's own change is tried first and refused
            const pid_t child = fork();
            if (child == 0) {
                auto t = DbfFile::open(file);
                _exit(t && t->append({}) ? 1 : 0);
            }
            int status = 0;
            waitpid(child, &status, 0);
            written = !WIFEXITED(status) || WEXITSTATUS(status) != 0;
        });
        EXPECT_EQ(oprstruResult(vq(), key), RepairResult::Repaired) << c.key;
        setRepairReplaceHook({});
        EXPECT_GE(moments, 1) << c.key;
        EXPECT_FALSE(written) << c.key;

        auto t = openCompany(key);
        ASSERT_TRUE(t);
        EXPECT_EQ(t->fields(), dictionaryFields(c.key));
        EXPECT_EQ(t->recordCount(), 1u) << c.key;
    }
    EXPECT_TRUE(scratchFiles().isEmpty());
}

// A table of the dictionary's structure whose tags are not the dictionary's (a repair killed
// between dropping and creating them) gets them back from the structure pass.
TEST_F(RepairTable, TagsThatDifferFromTheDictionaryAreMadeAgain)
{
    struct Case {
        const char* name;
        std::function<void(Table&)> change;
    };
    const Case cases[] = {
        {"no tags", [](Table&) {}},
        {"one tag missing", [](Table& t) { t.dropTag(u"CCIS"); }},
        {"one tag of another key", [](Table& t) {
             t.dropTag(u"CCIS");
             ASSERT_TRUE(t.createTag({"CCIS", "CPRI", "", false, false})) << t.lastError().toStdString();
         }},
    };
    QStringList want = tagNames("PRAC");
    want.sort();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makeCompanyTable(QStringLiteral("PRAC"), dictionaryFields("PRAC"),
                         {{{"CCIS", Decimal(2)}, {"CPRI", QStringLiteral("Novák")}},
                          {{"CCIS", Decimal(1)}, {"CPRI", QStringLiteral("Dvořák")}}});
        if (std::string(c.name) != "no tags") {
            ASSERT_EQ(oprstruResult(vq(), QStringLiteral("PRAC")), RepairResult::Reindexed);
            auto t = openCompany(QStringLiteral("PRAC"));
            ASSERT_TRUE(t);
            c.change(*t);
        }

        EXPECT_EQ(oprstruResult(vq(), QStringLiteral("PRAC")), RepairResult::Reindexed);
        auto t = openCompany(QStringLiteral("PRAC"));
        ASSERT_TRUE(t);
        QStringList have = tagsOf(*t);
        have.sort();
        EXPECT_EQ(have, want);
        EXPECT_EQ(t->tagDef(u"CCIS")->keyExpr.toUpper(), QStringLiteral("CCIS"));
        EXPECT_EQ(t->recordCount(), 2u);
        t.reset();
        EXPECT_EQ(oprstruResult(vq(), QStringLiteral("PRAC")), RepairResult::Unchanged);
    }
}

// Scratch copies left in the work folder by a killed repair go at the next pass; one that
// another process holds open, or that was written a moment ago, stays.
TEST_F(RepairTable, StaleScratchCopiesAreRemovedByTheNextPass)
{
    const QString work = root + QStringLiteral("/PRAC/");
    auto makeScratch = [&](const QString& stem, bool old) {
        CreateOptions co;
        auto t = DbfFile::create(work + stem + QStringLiteral(".dbf"),
                                 {{QStringLiteral("SNAZ"), 'C', 10, 0}, {QStringLiteral("POZN"), 'M', 4, 0}}, co);
        ASSERT_TRUE(t);
        ASSERT_TRUE(t->append({{0, QStringLiteral("řádek")}}));
        ASSERT_TRUE(t->close());
        QFile staged(work + stem + QStringLiteral(".dbf.new~"));
        ASSERT_TRUE(staged.open(QIODevice::WriteOnly));
        staged.close();
        if (!old)
            return;
        const QDateTime then = QDateTime::currentDateTimeUtc().addSecs(-3600);
        for (const QString& name : QDir(work).entryList({stem + QStringLiteral("*")}, QDir::Files)) {
            QFile f(work + name);
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            ASSERT_TRUE(f.setFileTime(then, QFileDevice::FileModificationTime));
        }
    };
    makeScratch(QStringLiteral("xxyyzz1_STALE0001"), true);
    makeScratch(QStringLiteral("xxyyzz1_HELD00001"), true);
    makeScratch(QStringLiteral("xxyyzz1_FRESH0001"), false);
    ASSERT_EQ(scratchFiles().size(), 9);
    TableHolder holder(work + QStringLiteral("xxyyzz1_HELD00001.dbf"));
    ASSERT_TRUE(holder.holding());

    oprsoub(vq(), COMPANY_TABLES);

    const QStringList left = scratchFiles();
    EXPECT_TRUE(left.filter(QStringLiteral("STALE")).isEmpty()) << left.join(' ').toStdString();
    for (const char* kept : {"xxyyzz1_FRESH0001.dbf", "xxyyzz1_FRESH0001.fpt", "xxyyzz1_HELD00001.dbf",
                             "xxyyzz1_HELD00001.fpt"})
        EXPECT_TRUE(left.contains(QString::fromLatin1(kept))) << kept;
}
