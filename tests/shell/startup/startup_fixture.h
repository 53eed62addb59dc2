/*
 * Gives each startup test a start folder and an AppState of its own, so that no test sees the
 * files or globals of another. SetUp() makes the folders, connects the scripted dialogs and fills
 * the folder globals; the helpers then create, fill and read tables through app.vq, the session
 * the tested code works with. Each helper closes its table again after its work, because that code
 * opens the same files afterwards.
 */
#pragma once
// A start folder in a temporary directory with the settings folder, a company folder and PRAC,
// the folder globals at their defaults, and helpers that make tables of the dictionary's layouts.

#include "dictionary/soubory.h"
#include "dictionary/repair.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/table/file/dbf.h"
#include "forms/folders.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <initializer_list>

namespace dufo::test {

// `without` leaves fields out by their exact names, which gives the layout of a table that lacks
// them.
inline QList<FieldDef> layoutFields(const char* key, QStringList without = {})
{
    QList<FieldDef> out = tableFields(QString::fromLatin1(key));
    out.removeIf([&](const FieldDef& f) { return without.contains(f.name); });
    return out;
}

using Row = std::initializer_list<std::pair<const char*, Value>>;

struct StartFolder : ::testing::Test {
    // Members are destroyed in reverse order: app goes first, then the dialogs it points to, and
    // the folder with the files last.
    QTemporaryDir dir;
    ui::ScriptedDialogs dialogs;
    AppState app;

    void SetUp() override
    {
        for (const char* sub : {"DATA_NAST", "DATA", "PRAC"})
            QDir(dir.path()).mkpath(QString::fromLatin1(sub));
        app.startFolder = dir.path();
        // Messages are recorded here and answered from the queue filled by answerNext(), so no
        // window waits for a user.
        app.dialogs = &dialogs;
        app.vq_verze = QStringLiteral("9.25.10");
        // Defaults before deriving, since paths such as ccfuzi are put together from them.
        setFolderDefaults(app);
        deriveFolders(app);
        // The company folder stands last; a test with another company expects its folder in that
        // place.
        app.searchPath = {dir.path() + QStringLiteral("/PRAC"), dir.path() + QStringLiteral("/DATA")};
    }
    QString path(const QString& rel) const { return QDir(dir.path()).filePath(rel); }
    void makeTable(const QString& rel, const QList<FieldDef>& fields)
    {
        // Also makes a folder that SetUp() did not, such as BETA for a second company.
        QDir(dir.path()).mkpath(QFileInfo(path(rel)).path());
        // A second call for the same file therefore starts again without rows. An ASSERT in this
        // helper ends the helper, not the test that called it.
        QFile::remove(path(rel));
        ASSERT_TRUE(DbfFile::create(path(rel), fields));
    }
    // Appends a row (values by field name) to the table file `rel` and closes it again.
    void appendRow(const QString& rel, Row values, bool deleted = false)
    {
        const QString alias = QStringLiteral("FILL_ROW");
        ASSERT_TRUE(app.vq->use(alias, rel));
        WorkArea* a = app.vq->session().area(alias);
        FieldValues row;
        for (const auto& [name, v] : values) {
            const int f = a->fieldIndex(QString::fromLatin1(name));
            // A misspelt field name fails here with its name instead of leaving the field empty
            // unnoticed.
            ASSERT_GE(f, 0) << name;
            row.emplace_back(f, v);
        }
        ASSERT_TRUE(a->append(row)) << a->lastError().toStdString();
        // append() leaves the new row current, so the deletion applies to it.
        if (deleted) {
            ASSERT_TRUE(a->deleteRecord());
        }
        EXPECT_TRUE(app.vq->session().close(alias));
    }
    // The value of `field` in row `recno` of the table file `rel`.
    Value valueOf(const QString& rel, const char* field, int recno = 1)
    {
        const QString alias = QStringLiteral("READ_ROW");
        if (!app.vq->use(alias, rel))
            return Value();
        WorkArea* a = app.vq->session().area(alias);
        // Rows count from 1.
        a->go(recno);
        // An unknown field gives an empty Value, as does a table that cannot be opened. The value
        // is copied out before the table is closed.
        const Value v = a->value(QString::fromLatin1(field)).value_or(Value());
        EXPECT_TRUE(app.vq->session().close(alias));
        return v;
    }
    QStringList fieldNamesOf(const QString& rel)
    {
        QStringList out;
        const QString alias = QStringLiteral("READ_ROW");
        if (!app.vq->use(alias, rel))
            return out;
        for (const FieldDef& f : app.vq->session().area(alias)->fields())
            out << f.name;
        EXPECT_TRUE(app.vq->session().close(alias));
        return out;
    }
    // Texts in the order shown, questions that were answered included.
    QStringList shownTexts() const
    {
        QStringList out;
        for (const auto& m : dialogs.messages())
            out << m.box.text;
        return out;
    }
};

}  // namespace dufo::test
