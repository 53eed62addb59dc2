// The passes over a whole folder: what an empty folder gets, that a second run changes nothing,
// the tables read back by an independent dBase reader, and the key strings of the tags.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "dictionary/repair_data.h"
#include "platform/table/file/paths.h"
#include "repair_fixture.h"
#include "settings/secrets.h"

using namespace dufo;
using namespace dufo::test;

namespace {

using RepairPass = RepairFolders;

// dbfread's view of every table of a folder: file stem (upper case) -> [name, type, length, decimals].
QJsonObject readByDbfread(const QString& folder)
{
    // Prints one JSON object for the folder. With load=True the reader goes through the records
    // too, so a table with a sound header but unreadable rows also makes the script fail.
    const char* script = R"PY(
import json, sys, os, dbfread
out = {}
for name in sorted(os.listdir(sys.argv[1])):
    if not name.lower().endswith('.dbf'):
        continue
    t = dbfread.DBF(os.path.join(sys.argv[1], name), encoding='cp1250', load=True)
    out[os.path.splitext(name)[0].upper()] = {
        'fields': [[f.name, f.type, f.length, f.decimal_count] for f in t.fields],
        'rows': len(t.records),
    }
print(json.dumps(out))
)PY";
    QProcess p;
    // With -c the folder arrives as sys.argv[1]. The interpreter at this path needs the dbfread
    // module.
    p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromUtf8(script), folder});
    // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that returns a
    // value. After a failure the output does not parse, the result is an empty object, and the
    // caller's size check fails as well.
    EXPECT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

}  // namespace

TEST_F(RepairPass, EmptyCompanyFolderGetsEveryTableOfThePassWithItsTagsAndASecondRunChangesNothing)
{
    const RepairReport first = oprsoub(vq(), COMPANY_TABLES);
    const QStringList keys = companyPassKeys();
    // The number is fixed here on purpose of comparison: a table added to or taken from the pass
    // has to be counted in both lines.
    ASSERT_EQ(keys.size(), 36);
    ASSERT_EQ(first.tables.size(), 36);
    for (const auto& item : first.tables)
        EXPECT_EQ(item.result, RepairResult::Created) << item.key.toStdString();
    EXPECT_TRUE(first.failed().isEmpty());
    // PSC is not among the tables the company pass creates.
    EXPECT_FALSE(paths::resolveExisting(companyFile(QStringLiteral("PSC"))));

    for (const QString& key : keys) {
        SCOPED_TRACE(key.toStdString());
        auto t = openCompany(key);
        ASSERT_TRUE(t);
        EXPECT_EQ(t->fields(), dictionaryFields(key.toLatin1().constData()));
        EXPECT_EQ(t->recordCount(), 0u);
        // Both helpers give the names in upper case and both lists are sorted, so neither letter
        // case nor the order in which tags were made matters.
        QStringList want = tagNames(key.toLatin1().constData());
        QStringList have = tagsOf(*t);
        want.sort();
        have.sort();
        EXPECT_EQ(have, want);
    }
    EXPECT_TRUE(scratchFiles().isEmpty());
    // The pass must close the work areas it opened; one left behind would keep its table in use.
    EXPECT_TRUE(vq().session().areas().empty());

    // The tables opened above are closed by now, at the end of each turn of the loop, so the bytes
    // read here are the files at rest.
    const auto before = snapshot(app.ccfcis);
    const RepairReport second = oprsoub(vq(), COMPANY_TABLES);
    for (const auto& item : second.tables)
        EXPECT_EQ(item.result, RepairResult::Unchanged) << item.key.toStdString();
    const auto after = snapshot(app.ccfcis);
    // The names are joined into one string, so a failure shows which file appeared or vanished.
    EXPECT_EQ(QStringList(after.keys()).join(u' ').toStdString(), QStringList(before.keys()).join(u' ').toStdString());
    // Compared as a plain truth value, so a failure prints the file name and not the bytes of the
    // whole file.
    for (auto it = before.begin(); it != before.end(); ++it)
        EXPECT_TRUE(after.value(it.key()) == it.value()) << it.key().toStdString();
}

TEST_F(RepairPass, EmptySettingsFolderGetsItsThreeTablesAndOneSettingsRow)
{
    // Run 0 creates the tables, run 1 must find them unchanged. The count of 1 in both runs shows
    // that the settings row is not added a second time.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        const RepairReport r = oprsoub(vq(), SETTINGS_TABLES);
        ASSERT_EQ(r.tables.size(), 3);
        const RepairResult want = run == 0 ? RepairResult::Created : RepairResult::Unchanged;
        for (const char* key : {"UZIVATEL", "PRG_NAST", "FIRMY"})
            EXPECT_EQ(r.resultOf(QString::fromLatin1(key)), want) << key;

        auto t = Table::open(app.ccfnas + QStringLiteral("PRG_NAST"));
        ASSERT_TRUE(t);
        ASSERT_EQ(t->recordCount(), 1u);
        EXPECT_EQ(valueOf(*t, 1, "K_VERZI"), Value(true));
        EXPECT_EQ(valueOf(*t, 1, "AKTUAL"), Value(Decimal(2)));
        EXPECT_EQ(valueOf(*t, 1, "EML_CHYBY"), Value(true));
        EXPECT_EQ(valueOf(*t, 1, "STRU_NAST"), Value(Decimal(VERZE_NASTAVENI)));
        // This address comes from nast_eml_prg, which the fixture sets before the pass.
        EXPECT_EQ(valueOf(*t, 1, "EML_PRG").text().trimmed(), QStringLiteral("podpora@example.cz"));
        // The user table is found through its own path in the application state, not through the
        // settings folder and a key.
        EXPECT_TRUE(paths::resolveExisting(app.cappuziv, {}, QStringLiteral("dbf")));
        EXPECT_TRUE(paths::resolveExisting(app.ccfnas + QStringLiteral("FIRMY"), {}, QStringLiteral("dbf")));
    }
    // The settings pass touches no company table.
    EXPECT_TRUE(QDir(app.ccfcis).entryList(QDir::Files).isEmpty());
}

TEST_F(RepairPass, ReindexPassAloneCreatesNothingAndRemovesStandAloneIndexes)
{
    // An empty file will do, as the index is removed without its content being of use.
    QFile idx(app.ccfcis + QStringLiteral("PRAC.IDX"));
    ASSERT_TRUE(idx.open(QIODevice::WriteOnly));
    idx.close();
    // Selects the reindex pass; with 0 the same call would create the missing tables.
    vq().opravtyp = 1;
    const RepairReport r = oprsoub(vq(), COMPANY_TABLES);
    for (const auto& item : r.tables)
        EXPECT_EQ(item.result, RepairResult::Missing) << item.key.toStdString();
    // The empty folder proves two things: no table was created and PRAC.IDX is gone.
    EXPECT_TRUE(QDir(app.ccfcis).entryList(QDir::Files).isEmpty());
    // A missing table is reported in the result alone and does not bother the user with a message.
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(RepairPass, CreatedTablesReadByDbfreadHaveTheFieldsOfTheirLayouts)
{
    oprsoub(vq(), COMPANY_TABLES);
    oprsoub(vq(), SETTINGS_TABLES);
    // The two folders are merged by table name. If a name occurred in both, one entry would
    // replace the other and the size check below would fail.
    QJsonObject seen = readByDbfread(app.ccfcis);
    const QJsonObject settings = readByDbfread(app.ccfnas);
    for (auto it = settings.begin(); it != settings.end(); ++it)
        seen.insert(it.key(), it.value());

    QStringList keys = companyPassKeys() + settingsPassKeys();
    ASSERT_EQ(seen.size(), keys.size());
    for (const QString& key : keys) {
        SCOPED_TRACE(key.toStdString());
        ASSERT_TRUE(seen.contains(key));
        const QJsonArray fields = seen[key].toObject()[QStringLiteral("fields")].toArray();
        const QList<FieldSpec>& want = soubory(key)->fields;
        ASSERT_EQ(fields.size(), want.size());
        // Fields are compared by position, so their order in the file has to match the layout too.
        for (qsizetype i = 0; i < want.size(); ++i) {
            const QJsonArray f = fields[i].toArray();
            EXPECT_EQ(f[0].toString(), want[i].name);
            EXPECT_EQ(f[1].toString(), QString(QChar::fromLatin1(want[i].type))) << want[i].name.toStdString();
            EXPECT_EQ(f[2].toInt(), want[i].width) << want[i].name.toStdString();
            EXPECT_EQ(f[3].toInt(), want[i].decimals) << want[i].name.toStdString();
        }
    }
    // The reader also has to see the settings row, not just the header.
    EXPECT_EQ(seen[QStringLiteral("PRG_NAST")].toObject()[QStringLiteral("rows")].toInt(), 1);
}

TEST_F(RepairPass, TagKeysJoinTheNumbersAsRightAlignedText)
{
    oprsoub(vq(), COMPANY_TABLES);
    struct Case {
        const char* key;
        const char* tag;
        QMap<QString, Value> row;
        const char* expected;
    };
    // Numbers are padded on the left to a fixed width. In OPRAC the key is
    // str(COBDZ,6)+str(CCIS,10), so 202412 and 3 give 202412, nine blanks and 3. Without the
    // padding 1 with 23 and 12 with 3 would make the same key, and 10 would sort before 9. Text,
    // as in DETI_R, keeps its blanks on the right.
    const QList<Case> cases = {
        {"ROKDATA", "obdprac", {{"DOBD", Decimal(202501)}, {"DPRAC", Decimal(12)}}, "202501        12"},
        {"BENLIM_PR", "rokprac", {{"BCIS", Decimal(7)}, {"ROK", Decimal(2025)}}, "         72025"},
        {"ELDP", "ROKPRAC", {{"ROK", Decimal(2025)}, {"PRAC", Decimal(42)}}, "2025        42"},
        {"CSSZP", "DPRAC", {{"DAVKA", Decimal(5)}, {"PRAC", Decimal(123)}}, "         5       123"},
        {"OPRAC", "obdcis", {{"COBDZ", Decimal(202412)}, {"CCIS", Decimal(3)}}, "202412         3"},
        {"DETI_R", "ROK_ID", {{"ROK", Decimal(2025)}, {"DETI_ID", QStringLiteral("A1")}}, "2025A1         "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        auto t = openCompany(QString::fromLatin1(c.key));
        ASSERT_TRUE(t);
        FieldValues values;
        for (auto it = c.row.begin(); it != c.row.end(); ++it)
            values.emplace_back(t->fieldIndex(it.key()), it.value());
        const auto recno = t->append(values);
        ASSERT_TRUE(recno) << t->lastError().toStdString();
        QByteArray rec;
        // The key is worked out from the bytes of the record, so the row is read back first and
        // the test covers what was really stored.
        ASSERT_TRUE(t->readRecord(*recno, rec));
        const auto key = t->keyValue(QString::fromLatin1(c.tag), *recno, rec);
        ASSERT_TRUE(key) << t->lastError().toStdString();
        EXPECT_EQ(key->text(), QString::fromLatin1(c.expected));
    }
}

TEST_F(RepairPass, PasswordsStoredInTheClearAreProtectedAndStillOpenToTheSameText)
{
    // PRAC as an older program left it: the payslip password in a narrow field, in the clear
    QList<FieldDef> oldPrac = dictionaryFields("PRAC");
    // The narrowed field makes the structure differ as well, so PRAC has to be re-created and its
    // password protected in the same pass.
    for (FieldDef& f : oldPrac)
        if (f.name == QLatin1String("CHESLO_PDF"))
            f.width = 20;
    const QString longOne = QStringLiteral("příliš-dlouhé-heslo-21");  // more than a secret holds
    makeCompanyTable(QStringLiteral("PRAC"), oldPrac,
                     {{{"CCIS", Value(Decimal(1))}, {"CHESLO_PDF", Value(QStringLiteral("Žluťoučký 1"))}},
                      {{"CCIS", Value(Decimal(2))}}});
    // Sealed with the same application state that opens it below.
    const QString sealedBefore = protectSecret(app, QStringLiteral("už chráněné")).value();
    // One password in the clear, one already protected and one too long. The first two rows share
    // CCIS 1, so the checks go by record number.
    makeCompanyTable(QStringLiteral("OPRAC"), dictionaryFields("OPRAC"),
                     {{{"CCIS", Value(Decimal(1))}, {"CHESLO_PDF", Value(QStringLiteral("stará páska"))}},
                      {{"CCIS", Value(Decimal(1))}, {"CHESLO_PDF", Value(sealedBefore)}},
                      {{"CCIS", Value(Decimal(4))}, {"CHESLO_PDF", Value(longOne)}}});
    // DOD has two password fields, and both must be handled in the one row.
    makeCompanyTable(QStringLiteral("DOD"), dictionaryFields("DOD"),
                     {{{"DOBDZ", Value(Decimal(202503))}, {"HESLO_PDF", Value(QStringLiteral("pdf-heslo"))},
                       {"DFTP_H", Value(QStringLiteral("ftp heslo"))}}});

    // No row is marked deleted, so packing moves nothing and the record numbers used above still
    // hold below.
    oprsoub(vq(), COMPANY_TABLES);

    // The empty password and the one that is too long are not listed, since they stay unprotected;
    // they are checked after the loop.
    const struct {
        const char* table;
        std::uint32_t recno;
        const char* field;
        QString plain;
    } cases[] = {
        {"PRAC", 1, "CHESLO_PDF", QStringLiteral("Žluťoučký 1")},
        {"OPRAC", 1, "CHESLO_PDF", QStringLiteral("stará páska")},
        {"OPRAC", 2, "CHESLO_PDF", QStringLiteral("už chráněné")},
        {"DOD", 1, "HESLO_PDF", QStringLiteral("pdf-heslo")},
        {"DOD", 1, "DFTP_H", QStringLiteral("ftp heslo")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.table) + "." + c.field + "#" + std::to_string(c.recno));
        auto t = openCompany(QString::fromLatin1(c.table));
        ASSERT_TRUE(t);
        const QString stored = valueOf(*t, c.recno, c.field).text().trimmed();
        EXPECT_TRUE(isProtectedSecret(stored));
        // Catches a value that merely gained a mark and still shows the password inside.
        EXPECT_FALSE(stored.contains(c.plain));
        // For the row sealed beforehand this also fails if it was sealed twice, as opening it once
        // would give the inner sealed text.
        EXPECT_EQ(revealSecret(app, stored), c.plain);
    }
    auto prac = openCompany(QStringLiteral("PRAC"));
    EXPECT_TRUE(valueOf(*prac, 2, "CHESLO_PDF").text().trimmed().isEmpty());  // no password stays none
    auto oprac = openCompany(QStringLiteral("OPRAC"));
    EXPECT_EQ(valueOf(*oprac, 2, "CHESLO_PDF").text().trimmed(), sealedBefore);  // not sealed twice
    EXPECT_EQ(valueOf(*oprac, 3, "CHESLO_PDF").text().trimmed(), longOne);  // cannot be sealed: left
}
