#pragma once
// A company folder with DOD, DODM, PRAC and DETI in the dictionary's layouts, opened through the
// service object; rows are written by field name.

#include "dictionary/soubory.h"
#include "dictionary/repair.h"
#include "platform/table/engine/session.h"
#include "platform/table/file/dbf.h"
#include "platform/ui/dialogs.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

namespace dufo::test {

using NamedValues = std::initializer_list<std::pair<const char*, Value>>;

inline QList<FieldDef> dictionaryFields(const char* key)
{
    return tableFields(QString::fromLatin1(key));
}

inline FieldValues named(WorkArea& a, NamedValues values)
{
    FieldValues row;
    for (const auto& [name, v] : values) {
        const int f = a.fieldIndex(QString::fromLatin1(name));
        EXPECT_GE(f, 0) << name;
        if (f >= 0)
            row.emplace_back(f, v);
    }
    return row;
}

struct CompanyFolder {
    QTemporaryDir dir;
    AppState app;

    explicit CompanyFolder(ui::Dialogs& dialogs)
    {
        QDir(dir.path()).mkpath(QStringLiteral("DATA"));
        app.startFolder = dir.path();
        app.searchPath = {data()};
        app.dialogs = &dialogs;
        for (const char* key : {"DOD", "DODM", "PRAC", "DETI"})
            EXPECT_TRUE(DbfFile::create(QDir(data()).filePath(QString::fromLatin1(key).toLower() + QStringLiteral(".dbf")),
                                        dictionaryFields(key)));
    }
    QString data() const { return QDir(dir.path()).filePath(QStringLiteral("DATA")); }

    // Appends a row to a table of the folder, outside every session.
    void append(const char* key, NamedValues values)
    {
        auto t = Table::open(QDir(data()).filePath(QString::fromLatin1(key).toLower() + QStringLiteral(".dbf")));
        ASSERT_TRUE(t);
        FieldValues row;
        for (const auto& [name, v] : values) {
            const int f = t->fieldIndex(QString::fromLatin1(name));
            ASSERT_GE(f, 0) << name;
            row.emplace_back(f, v);
        }
        ASSERT_TRUE(t->append(row));
        ASSERT_TRUE(t->close());
    }
    // The stored value of a field of row `recno`, read by a table of its own.
    Value stored(const char* key, const char* field, std::uint32_t recno = 1)
    {
        auto t = Table::open(QDir(data()).filePath(QString::fromLatin1(key).toLower() + QStringLiteral(".dbf")));
        if (!t)
            return {};
        return t->value(recno, t->fieldIndex(QString::fromLatin1(field))).value_or(Value());
    }
    // Writes fields of row 1 as another workstation would, through a table of its own.
    void writeElsewhere(const char* key, NamedValues values, std::uint32_t recno = 1)
    {
        auto t = Table::open(QDir(data()).filePath(QString::fromLatin1(key).toLower() + QStringLiteral(".dbf")));
        ASSERT_TRUE(t);
        FieldValues row;
        for (const auto& [name, v] : values)
            row.emplace_back(t->fieldIndex(QString::fromLatin1(name)), v);
        ASSERT_TRUE(t->replace(recno, row));
        ASSERT_TRUE(t->close());
    }
};

inline const QString kHolidays2025 = QStringLiteral("0101,1804,2104,0105,0805,0507,0607,2809,2810,1711,2412,2512,2612");

}  // namespace dufo::test
