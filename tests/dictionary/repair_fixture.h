#pragma once
// A start folder with a settings folder, a company folder and a work folder, an application
// state on it with scripted dialogs, and helpers to make and read tables there.

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include "dictionary/repair.h"
#include "shell/demo/sample_company.h"
#include "dictionary/soubory.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/table.h"
#include "platform/table/file/dbf.h"
#include "platform/table/file/paths.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

namespace dufo {

inline void PrintTo(RepairResult r, std::ostream* os)
{
    static const char* names[] = {"Unchanged", "Repaired", "Created", "Reindexed", "Missing",
                                  "Unknown", "Skipped", "NotRepaired", "Failed"};
    *os << names[int(r)];
}

}  // namespace dufo

namespace dufo::test {

inline QList<FieldDef> dictionaryFields(const char* key)
{
    return tableFields(QString::fromLatin1(key));
}

inline QStringList tagNames(const char* key)
{
    QStringList out;
    for (const IndexSpec& i : soubory(QString::fromLatin1(key))->indexes)
        out << i.tag.toUpper();
    return out;
}

struct RepairFolders : ::testing::Test {
    QTemporaryDir dir;
    ui::ScriptedDialogs dialogs;
    AppState app;
    QString root;

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        root = dir.path();
        ASSERT_TRUE(sample::prepareInstallation(app, root));
        app.cappuziv = app.ccfnas + QStringLiteral("UZIVATEL");
        app.dialogs = &dialogs;
        app.nast_eml_prg = QStringLiteral("podpora@example.cz");
    }

    vq_proc& vq() { return *app.vq; }

    QString companyFile(const QString& key) const { return app.ccfcis + key.toLower() + QStringLiteral(".dbf"); }

    // A company table with the given fields and rows (each row: field name -> value).
    void makeCompanyTable(const QString& key, const QList<FieldDef>& fields,
                          const QList<QMap<QString, Value>>& rows = {}, const QList<int>& deleted = {})
    {
        // Replacing a table: its index goes too, as if an older program had written the file.
        if (auto ix = paths::resolveExisting(app.ccfcis + key + QStringLiteral(".tix")))
            QFile::remove(*ix);
        CreateOptions co;
        co.replace = true;
        auto t = DbfFile::create(companyFile(key), fields, co);
        ASSERT_TRUE(t) << key.toStdString();
        for (const auto& row : rows) {
            FieldValues values;
            for (auto it = row.begin(); it != row.end(); ++it)
                values.emplace_back(t->fieldIndex(it.key()), it.value());
            ASSERT_TRUE(t->append(values)) << t->lastError().toStdString();
        }
        for (int recno : deleted)
            ASSERT_TRUE(t->setDeleted(std::uint32_t(recno), true));
        ASSERT_TRUE(t->close());
    }

    std::unique_ptr<Table> openCompany(const QString& key)
    {
        QString why;
        auto t = Table::open(companyFile(key), {}, &why);
        EXPECT_TRUE(t) << key.toStdString() << ": " << why.toStdString();
        return t;
    }

    Value valueOf(Table& t, std::uint32_t recno, const char* field)
    {
        return t.value(recno, t.fieldIndex(QString::fromLatin1(field))).value_or(Value());
    }

    static QStringList tagsOf(Table& t)
    {
        QStringList out;
        for (const TagDef& d : t.tags())
            out << d.name.toUpper();
        return out;
    }

    // Every table, memo and index file of a folder with its bytes (the engine's write journals,
    // empty between writes, are left out).
    static QMap<QString, QByteArray> snapshot(const QString& folder)
    {
        QMap<QString, QByteArray> out;
        for (const QString& name : QDir(folder).entryList(QDir::Files)) {
            if (name.endsWith(QStringLiteral(".jnl"), Qt::CaseInsensitive))
                continue;
            QFile f(QDir(folder).filePath(name));
            if (f.open(QIODevice::ReadOnly))
                out[name] = f.readAll();
        }
        return out;
    }

    QStringList messageTexts() const
    {
        QStringList out;
        for (const auto& m : dialogs.messages())
            out << m.box.text;
        return out;
    }

    QStringList scratchFiles() const
    {
        return QDir(root + QStringLiteral("/PRAC")).entryList({QStringLiteral("xxyyzz1*")}, QDir::Files);
    }
};

// Another process that keeps a table open shared until destroyed.
class TableHolder {
public:
    explicit TableHolder(const QString& path)
    {
        if (::pipe(toChild_) != 0 || ::pipe(fromChild_) != 0)
            return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(toChild_[1]);
            ::close(fromChild_[0]);
            auto t = DbfFile::open(path);
            char c = t ? '1' : '0';
            (void)!::write(fromChild_[1], &c, 1);
            (void)!::read(toChild_[0], &c, 1);  // returns when the parent closes its end
            ::_exit(0);
        }
        ::close(toChild_[0]);
        ::close(fromChild_[1]);
        char c = '0';
        holding_ = ::read(fromChild_[0], &c, 1) == 1 && c == '1';
    }
    ~TableHolder()
    {
        if (pid_ > 0) {
            ::close(toChild_[1]);
            ::close(fromChild_[0]);
            int status = 0;
            ::waitpid(pid_, &status, 0);
        }
    }
    bool holding() const { return holding_; }

private:
    int toChild_[2] = {-1, -1};
    int fromChild_[2] = {-1, -1};
    pid_t pid_ = -1;
    bool holding_ = false;
};

}  // namespace dufo::test
