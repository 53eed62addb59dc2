#pragma once
// A company of hand-made employees and stored rows of closed periods, the statistics' shared
// state over the service object's session, the print written to a PDF and read back, and a
// spreadsheet read back by an independent reader (openpyxl).

#include "outputs/statistics/statis.h"
#include "period_print_fixture.h"

#include "platform/value/decimal.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace dufo::test {

inline Decimal dec(const char* text) { return *Decimal::parse(QString::fromLatin1(text)); }

struct StatisCompany : PeriodPrint {
    std::unique_ptr<outputs::statis> st;

    void SetUp() override
    {
        PeriodPrint::SetUp();
        setPeriod(202501);
        st = std::make_unique<outputs::statis>(app, *s);
        ASSERT_TRUE(st->open());
        st->Init();
    }
    void TearDown() override
    {
        st->close();
        PeriodPrint::TearDown();
    }
    // The company's current period DOBDZ.
    void setPeriod(int period)
    {
        WorkArea& dod = area("DOD");
        dod.goTop();
        ASSERT_TRUE(dod.replace({{dod.fieldIndex(u"DOBDZ"), Value(Decimal(period))}}));
        app.obdobi = Period(period);
    }
    void setDod(const char* field, const Value& v)
    {
        WorkArea& dod = area("DOD");
        dod.goTop();
        ASSERT_TRUE(dod.replace({{dod.fieldIndex(QString::fromLatin1(field)), v}}));
    }
    void stored(int period, qint64 ccis, int component, const Decimal& amount, const Decimal& hours = 0,
                const Decimal& days = 0, const QDate& from = {}, const QDate& to = {})
    {
        put("ROKDATA", yearRow(period, ccis, component, amount, hours, days)
                           .with(u"DATOD", Value(from))
                           .with(u"DATDO", Value(to)));
    }
    // A snapshot row of PRAC as of a period.
    void snapshot(int period, const FieldRow& employeeRow)
    {
        put("OPRAC", FieldRow(employeeRow).with(u"COBDZ", Value(Decimal(period))));
    }
    // The rows of a spreadsheet, dates as YYYY-MM-DD.
    QJsonArray readXlsx(const QString& file)
    {
        QProcess read;
        read.start(QStringLiteral("/usr/bin/python3"),
                   {QStringLiteral("-c"),
                    QStringLiteral("import json,sys,openpyxl\n"
                                   "ws=openpyxl.load_workbook(sys.argv[1]).active\n"
                                   "print(json.dumps([[c if isinstance(c,(int,float,str)) or c is None else str(c)[:10] for c in r]"
                                   " for r in ws.iter_rows(values_only=True)]))"),
                    file});
        EXPECT_TRUE(read.waitForFinished(30000));
        return QJsonDocument::fromJson(read.readAllStandardOutput()).array();
    }
    static QStringList texts(const QJsonArray& row)
    {
        QStringList out;
        for (const auto& v : row)
            out << (v.isString() ? v.toString().trimmed() : v.isNull() ? QString() : QString::number(v.toDouble(), 'g', 15));
        return out;
    }
};

}  // namespace dufo::test
