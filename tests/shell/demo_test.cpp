// The demo installation: settings tables with an administrator without a password, a company
// list whose one row names the generated company, made once and never half-way.

#include "shell/demo/demo.h"

#include "platform/table/engine/table.h"
#include "platform/table/file/paths.h"
#include "shell/installation.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace dufo;

namespace {

std::unique_ptr<Table> openTable(const QString& folder, const QString& name)
{
    const auto path = paths::resolveExisting(folder + u'/' + name, {}, QStringLiteral("dbf"));
    return path ? Table::open(*path) : nullptr;
}

Value field(Table& t, std::uint32_t recno, const char* name)
{
    const auto v = t.value(recno, t.fieldIndex(QString::fromLatin1(name)));
    return v ? *v : Value();
}

// The rows of a table as an independent dBase reader sees them (texts trimmed, logicals as
// booleans, numbers as numbers).
QJsonArray peerRows(const QString& folder, const QString& name)
{
    const char* script = R"PY(
import json, sys, dbfread
t = dbfread.DBF(sys.argv[1], encoding='cp1250', char_decode_errors='strict', ignorecase=True)
rows = [{k: (v.strip() if isinstance(v, str) else v) for k, v in r.items() if not isinstance(v, bytes)}
        for r in t]
print(json.dumps(rows, default=str))
)PY";
    const auto path = paths::resolveExisting(folder + u'/' + name, {}, QStringLiteral("dbf"));
    EXPECT_TRUE(path) << name.toStdString();
    if (!path)
        return {};
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromUtf8(script), *path});
    EXPECT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(p.readAllStandardOutput()).array();
}

// Every file of a tree with its size and content digest, so that any write shows.
QStringList treeState(const QString& root)
{
    QStringList out;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        QFile f(p);
        f.open(QIODevice::ReadOnly);
        out << QDir(root).relativeFilePath(p) + u' '
                + QString::fromLatin1(QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1).toHex());
    }
    out.sort();
    return out;
}

demo::DemoOptions small()
{
    demo::DemoOptions o;
    o.version = QStringLiteral("9.25.10");
    o.employees = 20;
    return o;
}

}  // namespace

TEST(Demo, MakesSettingsAndACompanyOnceOnly)
{
    QTemporaryDir tmp;
    const QString root = tmp.path() + QStringLiteral("/demo");
    QString error;
    ASSERT_TRUE(demo::ensureDemo(root, small(), &error)) << error.toStdString();
    const Installation inst{root};

    // The settings tables as another dBase reader sees them.
    const QJsonArray users = peerRows(inst.settingsFolder(), QStringLiteral("UZIVATEL"));
    ASSERT_EQ(users.size(), 1);
    const QJsonObject admin = users[0].toObject();
    EXPECT_EQ(admin[QStringLiteral("JM_CISLO")].toInt(), demo::ADMIN_NUMBER);
    EXPECT_EQ(admin[QStringLiteral("JM_UZIV")].toString(), QStringLiteral("Správce"));
    EXPECT_EQ(admin[QStringLiteral("ADMIN")], QJsonValue(true));
    EXPECT_NE(admin[QStringLiteral("JM_ZRUSEN")], QJsonValue(true));
    EXPECT_EQ(admin[QStringLiteral("JM_HASH")].toString(), QString());
    EXPECT_EQ(admin[QStringLiteral("JM_HESLO")].toString(), QString());

    const QJsonArray prg = peerRows(inst.settingsFolder(), QStringLiteral("PRG_NAST"));
    ASSERT_EQ(prg.size(), 1);
    EXPECT_EQ(prg[0][QStringLiteral("VERZE")].toString(), QStringLiteral("9.25.10"));
    EXPECT_GE(prg[0][QStringLiteral("STRU_NAST")].toInt(), 1);

    // The company list's row names a plain folder below the settings folder's parent that
    // holds the company, at a period this version accepts.
    const QJsonArray firmy = peerRows(inst.settingsFolder(), QStringLiteral("FIRMY"));
    ASSERT_EQ(firmy.size(), 1);
    const QString cesta = firmy[0][QStringLiteral("CESTA")].toString();
    const QString nazev = firmy[0][QStringLiteral("NAZEV")].toString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-Z_]+$")).match(cesta).hasMatch()) << cesta.toStdString();
    EXPECT_FALSE(nazev.isEmpty());
    const int obdobi = firmy[0][QStringLiteral("OBDOBI")].toInt();
    EXPECT_GE(obdobi, 202413);
    EXPECT_LE(obdobi, 202513);
    const QString company = root + u'/' + cesta;
    auto dod = openTable(company, QStringLiteral("DOD"));
    ASSERT_TRUE(dod);
    EXPECT_EQ(field(*dod, 1, "DOBDZ").integer(), obdobi);
    EXPECT_EQ(field(*dod, 1, "DNA1").text().trimmed(), nazev);

    for (const char* key : {"PRAC", "MESDATA", "DETI", "TRVDATA", "NEMDATA", "SLM"}) {
        auto t = openTable(company, QString::fromLatin1(key));
        ASSERT_TRUE(t) << key;
        EXPECT_GT(t->recordCount(), 0u) << key;
    }
    dod.reset();

    // Nothing lies beside the demo once it is made, and a second call writes nothing.
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("demo")});
    const QStringList before = treeState(root);
    ASSERT_TRUE(demo::ensureDemo(root, small(), &error)) << error.toStdString();
    EXPECT_EQ(treeState(root), before);
}

TEST(Demo, TheStartFolderItLandsIn)
{
    struct Case {
        const char* what;
        QStringList files;   // made under the start folder beforehand ("/" ending: a folder)
        bool made;
    } const cases[] = {
        {"empty folders give way", {QStringLiteral("DATA_NAST/"), QStringLiteral("PRAC/")}, true},
        {"another's files are kept", {QStringLiteral("DATA/mine.txt")}, false},
    };
    for (const Case& c : cases) {
        QTemporaryDir tmp;
        const QString root = tmp.path() + QStringLiteral("/demo");
        for (const QString& f : c.files) {
            QDir(root).mkpath(f.endsWith(u'/') ? f : QFileInfo(f).path());
            if (!f.endsWith(u'/')) {
                QFile file(root + u'/' + f);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                file.write("x");
            }
        }
        QString error;
        EXPECT_EQ(demo::ensureDemo(root, small(), &error), c.made) << c.what;
        EXPECT_EQ(demo::demoExists(root), c.made) << c.what;
        EXPECT_EQ(error.isEmpty(), c.made) << c.what;
        if (!c.made) {
            const QString x = QString::fromLatin1(QCryptographicHash::hash("x", QCryptographicHash::Sha1).toHex());
            EXPECT_EQ(treeState(root), QStringList{QStringLiteral("DATA/mine.txt ") + x}) << c.what;
        }
        // No build folder is left beside it either way.
        EXPECT_EQ(QDir(tmp.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{QStringLiteral("demo")})
            << c.what;
    }
}
