/*
 * Builds a temporary start folder, points an AppState at it and gives tests a way to write users
 * and read them back. SetUp prepares the folders and paths but no table, so makeUsers must run
 * before openUsers or stored. Tests act through the session of app, while stored opens the file
 * separately and therefore sees what really reached the disk.
 */
#pragma once
// A start folder with the users table UZIVATEL (the dictionary's layout), an application state
// on it with scripted dialogs, and helpers to add and read users.

#include "dictionary/soubory.h"
#include "dictionary/repair.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/table.h"
#include "platform/table/file/dbf.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace dufo::test {

struct User {
    User(qint64 c, const QString& j, const QString& plain = {}, const QString& record = {}, bool a = false,
         bool z = false, bool d = false)
        : cislo(c), jmeno(j), heslo(plain), hash(record), admin(a), zrusen(z), deleted(d)
    {
    }
    qint64 cislo = 0;
    QString jmeno;
    QString heslo;  // JM_HESLO (older data)
    QString hash;   // JM_HASH
    bool admin = false;
    bool zrusen = false;
    bool deleted = false;
};

struct UsersFixture : ::testing::Test {
    // Members are destroyed in reverse order, so app goes before the dialogs it points to, and the
    // folder is removed last.
    QTemporaryDir dir;
    ui::ScriptedDialogs dialogs;
    AppState app;

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        for (const char* sub : {"DATA_NAST", "DATA", "PRAC"})
            ASSERT_TRUE(QDir(dir.path()).mkpath(QString::fromLatin1(sub)));
        app.startFolder = dir.path();
        app.ccfnas = QStringLiteral("DATA_NAST\\");
        // Given without an extension and with a backslash, unlike usersFile(); openUsers relies on
        // both leading to the same file.
        app.cappuziv = QStringLiteral("DATA_NAST\\UZIVATEL");
        app.ccfcis = QStringLiteral("DATA\\");
        app.searchPath = {dir.path() + QStringLiteral("/PRAC"), dir.path() + QStringLiteral("/DATA")};
        app.dialogs = &dialogs;
    }

    QString usersFile() const { return dir.filePath(QStringLiteral("DATA_NAST/uzivatel.dbf")); }

    static QList<FieldDef> fields()
    {
        return tableFields(u"UZIVATEL");
    }

    // Rows are appended in list order, so the first user is record 1 whatever its number. An
    // existing file is replaced, which lets a test call this again after its fixture did.
    void makeUsers(const QList<User>& users, QList<FieldDef> layout = fields())
    {
        CreateOptions co;
        co.replace = true;
        auto t = DbfFile::create(usersFile(), layout, co);
        ASSERT_TRUE(t);
        for (const User& u : users) {
            FieldValues v;
            auto put = [&](const char* name, const Value& value) {
                // A field the given layout lacks is skipped, so the same users can be written to a
                // table without, say, JM_HASH.
                const int i = t->fieldIndex(QString::fromLatin1(name));
                if (i >= 0)
                    v.emplace_back(i, value);
            };
            put("JM_CISLO", Value(Decimal(u.cislo)));
            put("JM_UZIV", Value(u.jmeno));
            put("JM_HESLO", Value(u.heslo));
            put("JM_HASH", Value(u.hash));
            put("ADMIN", Value(u.admin));
            put("JM_ZRUSEN", Value(u.zrusen));
            const auto r = t->append(v);
            ASSERT_TRUE(r) << t->lastError().toStdString();
            if (u.deleted) {
                ASSERT_TRUE(t->setDeleted(*r, true));
            }
        }
        // Closed before returning so that the code under test can open the file itself.
        ASSERT_TRUE(t->close());
    }

    WorkArea& openUsers()
    {
        EXPECT_TRUE(app.vq->use(QStringLiteral("UZIVATEL"), app.cappuziv));
        return *app.vq->session().area(QStringLiteral("UZIVATEL"));
    }

    // A field of a stored row, read by a fresh opening.
    Value stored(std::uint32_t recno, const char* field)
    {
        auto t = Table::open(usersFile());
        EXPECT_TRUE(t);
        // A failed opening or reading yields an empty Value, so a caller's comparison fails
        // instead of the test crashing.
        return t ? t->value(recno, t->fieldIndex(QString::fromLatin1(field))).value_or(Value()) : Value();
    }
    QString storedText(std::uint32_t recno, const char* field) { return stored(recno, field).text().trimmed(); }

    QStringList shownTexts() const
    {
        QStringList out;
        for (const auto& m : dialogs.messages())
            out << m.box.text;
        return out;
    }
};

// Whether an independent Argon2 implementation accepts `password` for `record`; nullopt when
// none is installed.
inline std::optional<bool> argon2Verifies(const QString& record, const QString& password)
{
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"),
            {QStringLiteral("-c"),
             QStringLiteral("import sys, argon2\n"
                            "try:\n"
                            "    argon2.PasswordHasher().verify(sys.argv[1], sys.argv[2]); print('yes')\n"
                            "except argon2.exceptions.VerificationError:\n"
                            "    print('no')\n"),
             record, password});
    // A missing interpreter or module ends here, as does an exception other than
    // VerificationError, since Python then exits with a non-zero code. Callers must therefore
    // treat nullopt as "not known", not as a rejected password.
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return std::nullopt;
    const QByteArray out = p.readAllStandardOutput().trimmed();
    if (out == "yes")
        return true;
    if (out == "no")
        return false;
    return std::nullopt;
}

}  // namespace dufo::test
