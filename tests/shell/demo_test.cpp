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

    auto users = openTable(inst.settingsFolder(), QStringLiteral("UZIVATEL"));
    ASSERT_TRUE(users);
    ASSERT_EQ(users->recordCount(), 1u);
    EXPECT_EQ(field(*users, 1, "JM_CISLO").integer(), demo::ADMIN_NUMBER);
    EXPECT_EQ(field(*users, 1, "JM_UZIV").text().trimmed(), QStringLiteral("Správce"));
    EXPECT_TRUE(field(*users, 1, "ADMIN").logical());
    EXPECT_FALSE(field(*users, 1, "JM_ZRUSEN").logical());
    EXPECT_TRUE(field(*users, 1, "JM_HASH").text().trimmed().isEmpty());
    EXPECT_TRUE(field(*users, 1, "JM_HESLO").text().trimmed().isEmpty());

    auto prg = openTable(inst.settingsFolder(), QStringLiteral("PRG_NAST"));
    ASSERT_TRUE(prg);
    ASSERT_EQ(prg->recordCount(), 1u);
    EXPECT_EQ(field(*prg, 1, "VERZE").text().trimmed(), QStringLiteral("9.25.10"));
    EXPECT_GE(field(*prg, 1, "STRU_NAST").integer(), 1);

    // The company list's row names a plain folder below the settings folder's parent that
    // holds the company, at a period this version accepts.
    auto firmy = openTable(inst.settingsFolder(), QStringLiteral("FIRMY"));
    ASSERT_TRUE(firmy);
    ASSERT_EQ(firmy->recordCount(), 1u);
    const QString cesta = field(*firmy, 1, "CESTA").text().trimmed();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-Z_]+$")).match(cesta).hasMatch()) << cesta.toStdString();
    EXPECT_FALSE(field(*firmy, 1, "NAZEV").text().trimmed().isEmpty());
    const qint64 obdobi = field(*firmy, 1, "OBDOBI").integer();
    EXPECT_GE(obdobi, 202413);
    EXPECT_LE(obdobi, 202513);
    const QString company = root + u'/' + cesta;
    auto dod = openTable(company, QStringLiteral("DOD"));
    ASSERT_TRUE(dod);
    EXPECT_EQ(field(*dod, 1, "DOBDZ").integer(), obdobi);
    EXPECT_EQ(field(*dod, 1, "DNA1").text().trimmed(), field(*firmy, 1, "NAZEV").text().trimmed());

    for (const char* key : {"PRAC", "MESDATA", "DETI", "TRVDATA", "NEMDATA", "SLM"}) {
        auto t = openTable(company, QString::fromLatin1(key));
        ASSERT_TRUE(t) << key;
        EXPECT_GT(t->recordCount(), 0u) << key;
    }
    users.reset();
    prg.reset();
    firmy.reset();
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
