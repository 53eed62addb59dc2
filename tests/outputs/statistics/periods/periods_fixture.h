#pragma once
// The statistics over closed periods on the company of the statistics' tests, opened in 2025/04
// so that 2025/01 to 2025/03 are closed; each export goes to a fresh file and is read back.

#include "outputs/statistics/periods/periods.h"
#include "statistics/statistics_fixture.h"

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << '{' << l.join(QStringLiteral(", ")).toStdString() << '}'; }
QT_END_NAMESPACE

namespace dufo::test {

struct PeriodStats : StatisCompany {
    QString xlsx;
    int fileQuestions = 0;

    void SetUp() override
    {
        StatisCompany::SetUp();
        setPeriod(202504);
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
    void stored(int period, qint64 ccis, int component, const char* amount, const char* hours = "0", const char* days = "0",
                const QDate& from = {}, const QDate& to = {}, bool old = false)
    {
        put("ROKDATA", yearRow(period, ccis, component, dec(amount), dec(hours), dec(days))
                           .with(u"DATOD", Value(from))
                           .with(u"DATDO", Value(to))
                           .with(u"DOVOL_S", Value(old)));
    }
    static FieldRow person(qint64 ccis, const char* surname, const char* name = "Jan")
    {
        return employee(ccis).with(u"CPRI", Value(QString::fromUtf8(surname))).with(u"CJME", Value(QString::fromUtf8(name)));
    }
    // The rows of the sheet after its column names, each cut to the named columns.
    QStringList rows(const QStringList& columns)
    {
        QList<QStringList> all;
        for (const auto& r : readXlsx(xlsx))
            all << texts(r.toArray());
        QStringList out;
        if (all.isEmpty())
            return out;
        QList<int> at;
        for (const QString& c : columns)
            at << all[0].indexOf(c.toUpper());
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
