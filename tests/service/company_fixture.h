#pragma once
// A small generated company in a scratch installation, with scripted dialogs, and helpers to
// add rows, read fields back and take the bytes of its tables.

#include "platform/table/engine/session.h"
#include "platform/table/engine/table.h"
#include "platform/table/file/dbf.h"
#include "platform/table/file/paths.h"
#include "platform/ui/dialogs.h"
#include "shell/demo/sample_company.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace dufo::test {

struct CompanyFixture : ::testing::Test {
    QTemporaryDir dir;
    ui::ScriptedDialogs dialogs;
    AppState app;

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(sample::prepareInstallation(app, dir.path()));
        app.dialogs = &dialogs;
        QString error;
        sample::CompanyOptions o;
        o.employees = 8;
        o.wageRows = 3;
        ASSERT_TRUE(sample::makeCompany(app, o, nullptr, &error)) << error.toStdString();
        EXPECT_TRUE(app.vq->session().closeAll());
    }

    QString folder() const { return QDir::cleanPath(app.ccfcis); }
    QString tablePath(const QString& name) const
    {
        return paths::resolveExisting(QDir(folder()).filePath(name + QStringLiteral(".DBF")))
            .value_or(QDir(folder()).filePath(name + QStringLiteral(".DBF")));
    }

    std::unique_ptr<Table> open(const QString& name)
    {
        QString why;
        auto t = Table::open(tablePath(name), {}, &why);
        EXPECT_TRUE(t) << name.toStdString() << ": " << why.toStdString();
        return t;
    }

    // Appends a row (field name -> value); its record number.
    std::uint32_t append(const QString& table, const QMap<QString, Value>& row, bool deleted = false)
    {
        auto t = open(table);
        if (!t)
            return 0;
        FieldValues values;
        for (auto it = row.begin(); it != row.end(); ++it) {
            const int i = t->fieldIndex(it.key());
            EXPECT_GE(i, 0) << table.toStdString() << "." << it.key().toStdString();
            if (i >= 0)
                values.emplace_back(i, it.value());
        }
        const auto recno = t->append(values);
        EXPECT_TRUE(recno) << t->lastError().toStdString();
        if (recno && deleted) {
            EXPECT_TRUE(t->setDeleted(*recno, true));
        }
        return recno.value_or(0);
    }

    // A table of one numeric field, as a program that is not in the dictionary makes it.
    void makeTable(const QString& name, const QString& field)
    {
        CreateOptions co;
        co.replace = true;
        auto t = DbfFile::create(QDir(folder()).filePath(name + QStringLiteral(".DBF")),
                                 {FieldDef{field, 'N', 10, 0}, FieldDef{QStringLiteral("POZN"), 'C', 10, 0}}, co);
        ASSERT_TRUE(t);
    }

    // Every table and memo file of a folder with its bytes (indexes are derived and left out).
    static QMap<QString, QByteArray> tables(const QString& folder)
    {
        QMap<QString, QByteArray> out;
        for (const QFileInfo& f : QDir(folder).entryInfoList(QDir::Files)) {
            const QString ext = f.suffix().toUpper();
            if (ext != QLatin1String("DBF") && ext != QLatin1String("FPT"))
                continue;
            QFile file(f.absoluteFilePath());
            if (file.open(QIODevice::ReadOnly))
                out.insert(f.fileName().toUpper(), file.readAll());
        }
        return out;
    }
};

}  // namespace dufo::test
