/*
 * SetUp builds the company through app and leaves its tables closed and the dialog record empty,
 * so that each test starts from the same state. post then writes to the UCTO file directly, past
 * the session, and the code under test reads the rows through app. Results are checked at two
 * levels: bytes gives the raw file, for comparisons and header bytes, and dbfread gives fields and
 * rows as a separate Python process sees them. A derived SetUp has to call this one first, because
 * the tables do not exist before it.
 */
#pragma once
// A small generated company (sample::makeCompany) in a folder of its own, with ledger postings
// of a few periods appended to UCTO, and a reader of dBase files through dbfread.

#include "platform/table/engine/session.h"
#include "platform/table/engine/table.h"
#include "platform/ui/dialogs.h"
#include "shell/demo/sample_company.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// GoogleTest finds this overload by the argument's type and prints a failed comparison as readable
// text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace dufo::test {

// The parse result is used unchecked, so the text has to be a valid number.
inline Decimal dec(const char* text) { return *Decimal::parse(QString::fromUtf8(text)); }

struct Posting {
    int obdobi;
    int ucet;
    int str;
    const char* md;
    const char* dal;
    const char* pozn;
    bool exported = false;
};

struct LedgerFixture : ::testing::Test {
    // Declared before app and so destroyed after it: the folder is removed last.
    QTemporaryDir dir;
    ui::ScriptedDialogs dialogs;
    AppState app;

    void SetUp() override
    {
        for (const char* sub : {"DATA_NAST", "DATA", "PRAC", "EXPORT"})
            QDir(dir.path()).mkpath(QString::fromLatin1(sub));
        app.startFolder = dir.path();
        app.ccfnas = dir.path() + QStringLiteral("/DATA_NAST/");
        app.ccfcis = dir.path() + QStringLiteral("/DATA/");
        app.ccfexp = QStringLiteral("EXPORT\\");
        app.searchPath = {dir.path() + QStringLiteral("/PRAC"), app.ccfcis};
        app.dialogs = &dialogs;
        sample::CompanyOptions o;
        o.employees = 4;
        o.wageRows = 3;
        QString error;
        ASSERT_TRUE(sample::makeCompany(app, o, nullptr, &error)) << error.toStdString();
        EXPECT_TRUE(app.vq->session().closeAll());
        // Tests look at the first wait text and the number of messages, so nothing from building
        // the company may remain.
        dialogs.clear();
    }

    QString table(const char* name) const { return app.ccfcis + QString::fromLatin1(name) + QStringLiteral(".DBF"); }

    void post(const std::vector<Posting>& rows)
    {
        QString err;
        auto t = Table::open(table("UCTO"), {}, &err);
        ASSERT_TRUE(t) << err.toStdString();
        // Fields are addressed by position, 0 to 7 in the column order of UCTO, and all postings
        // share one date.
        for (const Posting& p : rows)
            ASSERT_TRUE(t->append({{0, Value(QDate(2025, 4, 2))}, {1, Value(Decimal(p.obdobi))}, {2, Value(Decimal(p.ucet))},
                                   {3, Value(Decimal(p.str))}, {4, Value(dec(p.md))}, {5, Value(dec(p.dal))},
                                   {6, Value(QString::fromUtf8(p.pozn))}, {7, Value(p.exported)}}))
                << t->lastError().toStdString();
    }

    static QByteArray bytes(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // The rows of a dBase file as dbfread reads them in `encoding`: {"fields": [...], "rows": [...]}.
    static QJsonObject dbfread(const QString& path, const QString& encoding)
    {
        // Strict decoding makes the script fail on a byte that the given encoding lacks, which
        // shows below as an exit code other than 0. Records marked as deleted are not returned by
        // dbfread.
        const QString script = QStringLiteral(
            "import json, sys, datetime, decimal\n"
            "from dbfread import DBF\n"
            "t = DBF(sys.argv[1], encoding=sys.argv[2], char_decode_errors='strict')\n"
            "def v(x):\n"
            "    if isinstance(x, (datetime.date, decimal.Decimal)): return str(x)\n"
            "    return x\n"
            "print(json.dumps({'fields': [f.name for f in t.fields], "
            "'rows': [[v(r[f.name]) for f in t.fields] for r in t]}))\n");
        QProcess p;
        p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, path, encoding});
        EXPECT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    }
};

}  // namespace dufo::test
