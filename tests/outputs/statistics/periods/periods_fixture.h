#pragma once
// A company of hand-made employees, snapshots and stored rows of closed periods (the open period
// 2025/04), the statistics window's state over the service object's session, prints written to
// a PDF and read back, exports read back by an independent reader (openpyxl).

#include "outputs/statistics/periods/periods.h"
#include "outputs/statistics/statis.h"
#include "period_print_fixture.h"

#include "platform/value/decimal.h"

#include <QJsonArray>
#include <QJsonDocument>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << '{' << l.join(QStringLiteral(", ")).toStdString() << '}'; }
QT_END_NAMESPACE

namespace dufo::test {

inline Decimal dec(const char* text) { return *Decimal::parse(QString::fromLatin1(text)); }

struct PeriodStats : PeriodPrint {
    std::unique_ptr<outputs::statis> st;
    QString xlsx;
    int fileQuestions = 0;

    void SetUp() override
    {
        PeriodPrint::SetUp();
        setDod("DOBDZ", Value(Decimal(202504)));
        app.obdobi = Period(202504);
        st = std::make_unique<outputs::statis>(app, *s);
        ASSERT_TRUE(st->open());
        st->Init();
        st->obd1 = 202501;
        st->obd2 = 202503;
        st->chk_excel = true;
        xlsx = dir.path() + QStringLiteral("/vystup.xlsx");
        st->chooseFile = [this](const QString&, const QString&, const QString&) {
            ++fileQuestions;
            QFile::remove(xlsx);  // each export writes a fresh file without the overwrite question
            return xlsx;
        };
    }
    void TearDown() override
    {
        st->close();
        PeriodPrint::TearDown();
    }
    void setDod(const char* field, const Value& v)
    {
        WorkArea& dod = area("DOD");
        dod.goTop();
        ASSERT_TRUE(dod.replace({{dod.fieldIndex(QString::fromLatin1(field)), v}}));
    }
    void stored(int period, qint64 ccis, int component, const char* amount, const char* hours = "0", const char* days = "0",
                const QDate& from = {}, const QDate& to = {}, bool old = false)
    {
        put("ROKDATA", FieldRow()
                           .with(u"DOBD", Value(Decimal(period)))
                           .with(u"DPRAC", Value(Decimal(ccis)))
                           .with(u"DSLM", Value(Decimal(component)))
                           .with(u"DCASTKA", Value(dec(amount)))
                           .with(u"DHOD", Value(dec(hours)))
                           .with(u"DDNU", Value(dec(days)))
                           .with(u"DATOD", Value(from))
                           .with(u"DATDO", Value(to))
                           .with(u"DOVOL_S", Value(old)));
    }
    static FieldRow person(qint64 ccis, const char* surname, const char* name = "Jan")
    {
        return employee(ccis).with(u"CPRI", Value(QString::fromUtf8(surname))).with(u"CJME", Value(QString::fromUtf8(name)));
    }
    void snapshot(int period, const FieldRow& row) { put("OPRAC", FieldRow(row).with(u"COBDZ", Value(Decimal(period)))); }
    // The exported sheet as rows of trimmed texts (numbers without trailing zeros).
    QList<QStringList> sheet()
    {
        QProcess read;
        read.start(QStringLiteral("/usr/bin/python3"),
                   {QStringLiteral("-c"),
                    QStringLiteral("import json,sys,openpyxl\n"
                                   "ws=openpyxl.load_workbook(sys.argv[1]).active\n"
                                   "print(json.dumps([[c if isinstance(c,(int,float,str)) or c is None else str(c)[:10] for c in r]"
                                   " for r in ws.iter_rows(values_only=True)]))"),
                    xlsx});
        EXPECT_TRUE(read.waitForFinished(30000));
        QList<QStringList> out;
        for (const auto& r : QJsonDocument::fromJson(read.readAllStandardOutput()).array()) {
            QStringList row;
            for (const auto& v : r.toArray())
                row << (v.isString() ? v.toString().trimmed() : v.isNull() ? QString() : QString::number(v.toDouble(), 'g', 15));
            out << row;
        }
        return out;
    }
    // The rows of the sheet after its column names, each cut to the named columns.
    QStringList rows(const QStringList& columns)
    {
        const QList<QStringList> all = sheet();
        QStringList out;
        if (all.isEmpty())
            return out;
        QList<int> at;
        for (const QString& c : columns)
            at << all[0].indexOf(c.toUpper()) ;
        for (qsizetype i = 1; i < all.size(); ++i) {
            QStringList cells;
            for (int k : at)
                cells << (k < 0 ? QStringLiteral("?") : all[i].value(k));
            out << cells.join(u'|');
        }
        return out;
    }
};

}  // namespace dufo::test
