/*
 * Builds small tables on disk for the employee tests and opens them as work areas in the session
 * that the tested code uses. A derived fixture calls the base SetUp first and then table() for
 * each layout it needs, which creates the file, fills it, closes it and opens it again through the
 * session. Tests then read the current row with get, text and number, or a given record with
 * stored. TearDown closes whatever the session still has open.
 */
#pragma once
// Company tables of the dictionary's layouts in a temporary folder, open in the service
// object's session with the scripted dialogs; tags given by name and expression.

#include "dictionary/layouts.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/table.h"
#include "platform/table/engine/workarea.h"
#include "platform/ui/dialogs.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

namespace dufo::test {

using Cells = std::initializer_list<std::pair<const char*, Value>>;

// The order of the members matters: they are destroyed from the last to the first, so app goes
// before the dialogs it points to, and the folder is removed last.
struct EmployeeTables : ::testing::Test {
    QTemporaryDir dir;
    ui::ScriptedDialogs dialogs;
    AppState app;

    void SetUp() override
    {
        app.startFolder = dir.path();
        app.dialogs = &dialogs;
        app.uz_datum = QDate(2025, 3, 14);
        app.datum = QDate(2025, 3, 1);
        app.vq->session().setSettings(SessionSettings::window());
    }
    void TearDown() override { EXPECT_TRUE(app.vq->session().closeAll()); }
    DataSession& session() { return app.vq->session(); }

    static QList<FieldDef> fieldsOf(const char* layout)
    {
        QList<FieldDef> fields;
        // Names are trimmed and put in upper case, so the rows given to table() can name fields in
        // the plain form, such as CISLO.
        for (const layouts::Row& r : layouts::rawLayout(QString::fromLatin1(layout)))
            fields.push_back({QString::fromLatin1(r.name).trimmed().toUpper(), r.type, r.width, r.decimals});
        return fields;
    }

    // The table of `layout` holding `rows` with the tags {name, expression}; open under its
    // layout's name, ordered by the first tag, buffered when `buffered`.
    WorkArea* table(const char* layout, std::vector<std::pair<QString, QString>> tags, std::vector<Cells> rows,
                    bool buffered = false)
    {
        const QList<FieldDef> fields = fieldsOf(layout);
        TableCreateOptions o;
        o.replace = true;
        for (const auto& [name, expr] : tags)
            o.tags.push_back({name, expr, QString()});
        const QString path = QDir(dir.path()).filePath(QString::fromLatin1(layout) + QStringLiteral(".dbf"));
        auto t = Table::create(path, fields, o);
        EXPECT_TRUE(t);
        // A row names only the fields it needs; the others keep the blank value of a new record.
        for (const Cells& row : rows) {
            FieldValues v;
            for (const auto& [name, value] : row)
                v.push_back({t->fieldIndex(QString::fromLatin1(name)), value});
            EXPECT_TRUE(t->append(v));
        }
        // The file is closed here so that the session opens it afresh, under the alias and order
        // set below.
        EXPECT_TRUE(t->close());
        UseOptions u;
        u.alias = QString::fromLatin1(layout);
        // Without tags no order is set.
        if (!tags.empty())
            u.order = tags.front().first;
        WorkArea* a = session().use(path, u);
        EXPECT_TRUE(a);
        if (a) {
            a->setBuffering(buffered ? Buffering::OptimisticTable : Buffering::None);
            // Going to the top after the order is set puts the area on the first row of that
            // order, which need not be record 1.
            a->goTop();
        }
        return a;
    }
    // For the usual tag on a single field, whose name is also its expression.
    static std::pair<QString, QString> tag(const char* name) { return {QString::fromLatin1(name), QString::fromLatin1(name)}; }

    // A field that cannot be read gives an empty Value, so a misspelt name shows up as a failed
    // comparison and not as a crash.
    static Value get(WorkArea* a, const char* field) { return a->value(QString::fromLatin1(field)).value_or(Value()); }
    static QString text(WorkArea* a, const char* field) { return get(a, field).text().trimmed(); }
    static int number(WorkArea* a, const char* field) { return get(a, field).number().toInt(); }
    // Reads by record number straight from the table, so it neither depends on the current row of
    // a work area nor moves it.
    static Value stored(Table& t, std::uint32_t recno, const char* field)
    {
        return t.value(recno, t.fieldIndex(QString::fromLatin1(field))).value_or(Value());
    }
};

}  // namespace dufo::test
