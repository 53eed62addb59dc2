#pragma once
// Tables of the other programs for tests, written by a second dBase writer (python3-dbf), so
// that reading them is checked against files this system did not write.

#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace dufo::test {

// Runs `rows` (Python tuples, one a line) into a new table at `path` with the python3-dbf
// field list ("ID C(10); CAS_OD T; ..."), in `codepage` ("cp1250", "cp852").
inline void writeForeignTable(const QString& path, const QString& fields, const QStringList& rows,
                              const QString& codepage = QStringLiteral("cp1250"), const QString& type = QStringLiteral("vfp"))
{
    const QString script = QStringLiteral(
        "import sys, datetime, dbf\n"
        "from datetime import datetime as T, date as D\n"
        "t = dbf.Table(sys.argv[1], sys.argv[2], dbf_type=sys.argv[3], codepage=sys.argv[4])\n"
        "t.open(mode=dbf.READ_WRITE)\n"
        "for line in sys.argv[5:]:\n"
        "    t.append(eval(line))\n"
        "t.close()\n");
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral("-c"), script, path, fields, type, codepage} + rows);
    ASSERT_TRUE(p.waitForFinished(30000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
}

}  // namespace dufo::test
