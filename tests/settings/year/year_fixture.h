/*
 * Builds a throwaway company in a temporary folder and lets a test edit and read its tables
 * through the session of app.vq. A test calls make() first; after that the row helpers go through
 * table(), which opens a table on first use. The helpers share that session and move its record
 * pointers, so no position should be relied on between calls. Closing the session is harmless to
 * later helpers, because table() opens again what they need.
 */
#pragma once
// A company folder made by the structure repair and the sample generator (no employees unless
// asked for), with small helpers to put rows in, read them back and take the folder's bytes.

#include "shell/demo/sample_company.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/ui/dialogs.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <utility>

namespace dufo::test {

using Fields = std::initializer_list<std::pair<const char*, Value>>;

inline Value n(double v) { return Value(Decimal::fromDoubleAtEdge(v, 2)); }

struct YearFixture : ::testing::Test {
    QTemporaryDir dir;
    ui::ScriptedDialogs dialogs;
    // Comes after dialogs so that it is destroyed first, as it points to them.
    AppState app;

    void make(int period, int employees = 0)
    {
        ASSERT_TRUE(dir.isValid());
        const QString root = dir.path();
        ASSERT_TRUE(sample::prepareInstallation(app, root));
        app.dialogs = &dialogs;
        sample::CompanyOptions o;
        o.employees = employees;
        o.period = period;
        QString error;
        ASSERT_TRUE(sample::makeCompany(app, o, nullptr, &error)) << error.toStdString();
        EXPECT_TRUE(app.vq->session().closeAll());
        // Drops the messages of the generator, so the first message a test sees comes from the
        // code it runs.
        dialogs.clear();
    }

    DataSession& session() { return app.vq->session(); }

    // The table open in the service object's session (opened shared when it is not).
    WorkArea& table(const char* alias)
    {
        const QString name = QString::fromLatin1(alias);
        if (!session().area(name)) {
            EXPECT_TRUE(app.vq->use(name, app.ccfcis + name));
        }
        // Relies on the open above: if use() fails, the expectation is recorded but there is no
        // area to return.
        return *session().area(name);
    }

    // Turns field names into the indexes that append and replace take. A misspelt name fails the
    // test and is left out, while the remaining fields are still written.
    static FieldValues values(WorkArea& a, Fields fields)
    {
        FieldValues out;
        for (const auto& [name, v] : fields) {
            const int i = a.fieldIndex(QString::fromLatin1(name));
            EXPECT_GE(i, 0) << name;
            if (i >= 0)
                out.emplace_back(i, v);
        }
        return out;
    }

    std::uint32_t add(const char* alias, Fields fields)
    {
        WorkArea& a = table(alias);
        EXPECT_TRUE(a.append(values(a, fields))) << a.lastError().toStdString();
        // After an append the area stands on the new record, so its number identifies the row for
        // later set() and get() calls.
        return static_cast<std::uint32_t>(a.recno());
    }

    void set(const char* alias, std::uint32_t recno, Fields fields)
    {
        WorkArea& a = table(alias);
        ASSERT_TRUE(a.go(recno));
        ASSERT_TRUE(a.replace(values(a, fields))) << a.lastError().toStdString();
    }

    Value get(const char* alias, std::uint32_t recno, const char* field)
    {
        WorkArea& a = table(alias);
        EXPECT_TRUE(a.go(recno));
        return a.value(QString::fromLatin1(field)).value_or(Value());
    }

    Value dod(const char* field) { return get("DOD", 1, field); }
    void setDod(Fields fields) { set("DOD", 1, fields); }

    // The live rows of a table whose `field` equals `value`.
    std::vector<std::uint32_t> rowsWhere(const char* alias, const char* field, const Value& value)
    {
        std::vector<std::uint32_t> out;
        WorkArea& a = table(alias);
        const std::uint32_t count = a.recordCount();
        for (std::uint32_t r = 1; r <= count; ++r) {
            a.go(r);
            // Both sides are compared as numbers, so this suits numeric fields only. Deleted rows
            // are skipped.
            if (!a.isDeleted().value_or(false) && a.value(QString::fromLatin1(field))->number() == value.number())
                out.push_back(r);
        }
        return out;
    }

    void closeAll() { EXPECT_TRUE(session().closeAll()); }

    // The bytes of the company's tables and memo files (not their indexes) by name.
    std::map<QString, QByteArray> files()
    {
        std::map<QString, QByteArray> out;
        for (const QFileInfo& fi : QDir(app.ccfcis).entryInfoList(QDir::Files)) {
            // Names and suffixes are upper-cased, so the comparison does not depend on how the
            // files are spelt on disk. The tests call closeAll() before taking the first set of
            // bytes.
            const QString suffix = fi.suffix().toUpper();
            if (suffix != QLatin1String("DBF") && suffix != QLatin1String("FPT"))
                continue;
            QFile f(fi.filePath());
            if (f.open(QIODevice::ReadOnly))
                out[fi.fileName().toUpper()] = f.readAll();
        }
        return out;
    }

    QStringList texts() const
    {
        QStringList out;
        for (const auto& m : dialogs.messages())
            out << m.box.text;
        return out;
    }
};

}  // namespace dufo::test
