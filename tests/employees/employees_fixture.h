/*
 * Builds a throwaway company in a temporary directory and gives a test its own way into the
 * tables, apart from the session held in app. make has to run first, because table resolves each
 * key against app.ccfcis, which make fills in, and the other helpers go through table. Every
 * helper call opens the table again, so a test can compare what is stored with what a session
 * holds.
 */
#pragma once
// A company made by the demo generator (every table, no employees unless asked for), with the
// rows a test needs written outside every session, as another workstation would.

#include "platform/table/engine/session.h"
#include "platform/table/engine/table.h"
#include "platform/table/file/paths.h"
#include "platform/ui/dialogs.h"
#include "shell/demo/sample_company.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

namespace dufo::test {

using Named = std::initializer_list<std::pair<const char*, Value>>;

// Members are destroyed in reverse order, so app goes before the dialogs it points to and before
// the directory its tables lie in. Keep dir first and app last.
struct EmployeeCompany {
    QTemporaryDir dir;
    ui::ScriptedDialogs dialogs;
    AppState app;

    // A failed ASSERT leaves only make; the rest of the calling SetUp still runs.
    void make(int employees = 0, int period = 202503)
    {
        ASSERT_TRUE(dir.isValid());
        const QString root = dir.path();
        for (const char* sub : {"DATA_NAST", "DATA", "PRAC"})
            ASSERT_TRUE(QDir(root).mkpath(QString::fromLatin1(sub)));
        app.startFolder = root;
        app.ccfnas = root + QStringLiteral("/DATA_NAST/");
        app.ccfcis = root + QStringLiteral("/DATA/");
        app.searchPath = {root + QStringLiteral("/PRAC"), app.ccfcis};
        app.dialogs = &dialogs;
        sample::CompanyOptions o;
        o.employees = employees;
        o.period = period;
        QString error;
        ASSERT_TRUE(sample::makeCompany(app, o, nullptr, &error)) << error.toStdString();
        app.uz_cislo = 7;
        // Drops whatever the generator reported, so that tests can count their own messages from
        // zero.
        dialogs.clear();
    }

    std::unique_ptr<Table> table(const char* key)
    {
        const auto path = paths::resolveExisting(QString::fromLatin1(key) + QStringLiteral(".dbf"), app.ccfcis);
        EXPECT_TRUE(path) << key;
        // ASSERT cannot be used in a function that returns a value, so a missing table is reported
        // by EXPECT and callers must test for null.
        return path ? Table::open(*path) : nullptr;
    }
    void append(const char* key, Named values)
    {
        auto t = table(key);
        ASSERT_TRUE(t);
        FieldValues row;
        for (const auto& [name, v] : values) {
            // An unknown field name stops the append before any row is written.
            const int f = t->fieldIndex(QString::fromLatin1(name));
            ASSERT_GE(f, 0) << name;
            row.emplace_back(f, v);
        }
        ASSERT_TRUE(t->append(row));
        EXPECT_TRUE(t->close());
    }
    // The live rows of a table whose `key` field is n, as a list of one field's values.
    QList<Value> rowsOf(const char* key, const char* keyField, qint64 n, const char* field)
    {
        QList<Value> out;
        auto t = table(key);
        if (!t)
            return out;
        const int k = t->fieldIndex(QString::fromLatin1(keyField)), f = t->fieldIndex(QString::fromLatin1(field));
        // Record numbers start at 1. A row whose deleted flag cannot be read is treated as deleted
        // and skipped.
        for (std::uint32_t r = 1; r <= t->recordCount(); ++r)
            if (!t->isDeleted(r).value_or(true) && t->value(r, k).value_or(Value()).integer() == n)
                out << t->value(r, f).value_or(Value());
        return out;
    }
    // Writes fields of the live row whose `keyField` is n.
    void writeElsewhere(const char* key, const char* keyField, qint64 n, Named values)
    {
        auto t = table(key);
        ASSERT_TRUE(t);
        const int k = t->fieldIndex(QString::fromLatin1(keyField));
        for (std::uint32_t r = 1; r <= t->recordCount(); ++r)
            if (!t->isDeleted(r).value_or(true) && t->value(r, k).value_or(Value()).integer() == n) {
                FieldValues row;
                for (const auto& [name, v] : values)
                    row.emplace_back(t->fieldIndex(QString::fromLatin1(name)), v);
                ASSERT_TRUE(t->replace(r, row));
            }
        EXPECT_TRUE(t->close());
    }
};

inline Value num(qint64 n)
{
    return Value(Decimal(n));
}

}  // namespace dufo::test
