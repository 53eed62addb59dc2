#pragma once
// Statement files for the readers' tests, written from the layouts' public descriptions: fixed
// records placed by columns, lines joined by CR LF in windows-1250 (or UTF-8), in a folder of the
// test's own.

#include "bank/statements/statements.h"
#include "platform/codepage/codepage.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace dufo::bank::test {

// A fixed record of `width` blanks; put() writes a text from a 1-based column on.
struct Record {
    explicit Record(int width) : text(width, u' ') {}
    Record& put(int from, const QString& value)
    {
        if (text.size() < from - 1 + value.size())
            text = text.leftJustified(from - 1 + value.size(), u' ');
        text.replace(from - 1, value.size(), value);
        return *this;
    }
    Record& num(int from, int to, qint64 value)
    {
        return put(from, QString::number(value).rightJustified(to - from + 1, u'0'));
    }
    QString text;
};

// ABO records as the banks write them (128 characters).
inline QString abo074(const QString& account16, const QString& name, qint64 opening, qint64 closing,
                      int number, const QString& ddmmyy, qint64 debits = 0, qint64 credits = 0)
{
    Record r(128);
    r.put(1, "074").put(4, account16).put(20, name.leftJustified(20, u' ', true)).put(40, ddmmyy);
    r.num(46, 59, std::abs(opening)).put(60, opening < 0 ? "-" : "+");
    r.num(61, 74, std::abs(closing)).put(75, closing < 0 ? "-" : "+");
    r.num(76, 89, debits).put(90, "0").num(91, 104, credits).put(105, "0");
    r.num(106, 108, number).put(109, ddmmyy);
    return r.text;
}

struct Item {
    QString own = "0000000123456789";
    QString counter = "0000190000000123";
    qint64 amount = 0;   // hundredths
    char code = '2';
    qint64 vs = 0, ks = 0, ss = 0;
    int bank = 800;
    QString text;
    QString date = "020415";   // DDMMYY, the GPC item date
};

inline Item item(qint64 amount, char code, const QString& text = {})
{
    Item i;
    i.amount = amount, i.code = code, i.text = text;
    return i;
}

inline QString abo075(const Item& i)
{
    Record r(128);
    r.put(1, "075").put(4, i.own).put(20, i.counter).num(36, 48, 1).num(49, 60, i.amount);
    r.put(61, QString(QChar(i.code))).num(62, 71, i.vs).put(72, "00").num(74, 77, i.bank).num(78, 81, i.ks);
    r.num(82, 91, i.ss).put(92, "000000").put(98, i.text.leftJustified(20, u' ', true)).put(118, "0");
    r.put(119, "0203").put(123, i.date);
    return r.text;
}

struct StatementFiles : ::testing::Test {
    QTemporaryDir dir;

    QString write(const QString& name, const QStringList& lines, CodePage cp = CodePage::Windows1250,
                  const QString& eol = QStringLiteral("\r\n"), bool finalBreak = true)
    {
        QString text = lines.join(eol);
        if (finalBreak && !lines.isEmpty())
            text += eol;
        return writeBytes(name, encode(text, cp));
    }
    QString writeBytes(const QString& name, const QByteArray& bytes)
    {
        const QString path = QDir(dir.path()).filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        return path;
    }
};

}  // namespace dufo::bank::test
