#pragma once
// Code-list tables of the dictionary's layouts in a temporary folder, open in the service
// object's session, with the scripted dialogs.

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

inline Value num(const char* text) { return Value(*Decimal::parse(QString::fromLatin1(text))); }

struct CodeListsFixture : ::testing::Test {
    QTemporaryDir dir;
    ui::ScriptedDialogs dialogs;
    AppState app;

    void SetUp() override
    {
        app.startFolder = dir.path();
        app.dialogs = &dialogs;
        app.vq->session().setSettings(SessionSettings::window());
    }
    void TearDown() override { EXPECT_TRUE(app.vq->session().closeAll()); }

    // The table of `layout` with tags on the given fields (and DEL on the deletion mark),
    // holding `rows`; open under its layout's name, ordered by the first tag.
    WorkArea* table(const char* layout, std::vector<QString> tagFields, std::vector<Cells> rows)
    {
        QList<FieldDef> fields;
        for (const layouts::Row& r : layouts::rawLayout(QString::fromLatin1(layout)))
            fields.push_back({QString::fromLatin1(r.name).trimmed().toUpper(), r.type, r.width, r.decimals});
        TableCreateOptions o;
        o.replace = true;
        for (const QString& f : tagFields)
            o.tags.push_back({f, f, QString()});
        const QString path = QDir(dir.path()).filePath(QString::fromLatin1(layout) + QStringLiteral(".dbf"));
        auto t = Table::create(path, fields, o);
        EXPECT_TRUE(t);
        for (const Cells& row : rows) {
            FieldValues v;
            for (const auto& [name, value] : row)
                v.push_back({t->fieldIndex(QString::fromLatin1(name)), value});
            EXPECT_TRUE(t->append(v));
        }
        EXPECT_TRUE(t->close());
        UseOptions u;
        u.alias = QString::fromLatin1(layout);
        if (!tagFields.empty())
            u.order = tagFields.front();
        WorkArea* a = app.vq->session().use(path, u);
        EXPECT_TRUE(a);
        if (a)
            a->goTop();
        return a;
    }

    static Value get(WorkArea* a, const char* field) { return a->value(QString::fromLatin1(field)).value_or(Value()); }
    static QString text(WorkArea* a, const char* field) { return get(a, field).text().trimmed(); }
    static Decimal number(WorkArea* a, const char* field) { return get(a, field).number(); }

    // The values of `field` of the visible rows in the area's order.
    static QStringList column(WorkArea* a, const char* field)
    {
        QStringList out;
        const qint64 at = a->recno();
        for (a->goTop(); !a->eof(); a->skip(1)) {
            const Value v = get(a, field);
            out << (v.isNumeric() ? v.number().toString() : v.text().trimmed());
        }
        a->go(at);
        return out;
    }
};

}  // namespace dufo::test
