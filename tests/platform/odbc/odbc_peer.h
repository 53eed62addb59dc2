#pragma once
// A real ODBC peer for tests: Debian's SQLite ODBC driver registered under a chosen driver name
// in a private odbcinst.ini (ODBCSYSINI / ODBCINSTINI), and a SQLite database file holding the
// attendance portal's table WorkerPayment.

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>

#include <gtest/gtest.h>

#include <initializer_list>

namespace dufo::test {

inline QString sqliteOdbcDriver()
{
    for (const char* p : {"/usr/lib/x86_64-linux-gnu/odbc/libsqlite3odbc.so", "/usr/lib/aarch64-linux-gnu/odbc/libsqlite3odbc.so",
                          "/usr/lib/odbc/libsqlite3odbc.so"})
        if (QFile::exists(QString::fromLatin1(p)))
            return QString::fromLatin1(p);
    return {};
}

struct PaymentRow {
    int month;
    qint64 worker;
    const char* payment;  // nullptr: NULL
};

struct OdbcPeer {
    QTemporaryDir dir;
    QString driverName;
    QString database;

    // Registers the SQLite driver as `name` and makes the database with the rows.
    bool make(const QString& name, std::initializer_list<PaymentRow> rows)
    {
        driverName = name;
        const QString lib = sqliteOdbcDriver();
        if (lib.isEmpty() || !dir.isValid())
            return false;
        QFile ini(dir.filePath(QStringLiteral("odbcinst.ini")));
        if (!ini.open(QIODevice::WriteOnly))
            return false;
        ini.write(QStringLiteral("[%1]\nDescription=test\nDriver=%2\n").arg(name, lib).toUtf8());
        ini.close();
        qputenv("ODBCSYSINI", dir.path().toLocal8Bit());
        qputenv("ODBCINSTINI", "odbcinst.ini");
        database = dir.filePath(QStringLiteral("portal.db"));
        bool ok = true;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("peer-setup"));
            db.setDatabaseName(database);
            ok = db.open();
            QSqlQuery q(db);
            ok = ok && q.exec(QStringLiteral("CREATE TABLE WorkerPayment (Month INTEGER, WorkerNumber INTEGER, PAYMENT NUMERIC(10,2), Note TEXT)"));
            for (const PaymentRow& r : rows) {
                ok = ok && q.prepare(QStringLiteral("INSERT INTO WorkerPayment VALUES (?, ?, ?, 'x')"));
                q.addBindValue(r.month);
                q.addBindValue(r.worker);
                q.addBindValue(r.payment ? QVariant(QString::fromLatin1(r.payment)) : QVariant());
                ok = ok && q.exec();
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("peer-setup"));
        return ok;
    }
};

}  // namespace dufo::test
