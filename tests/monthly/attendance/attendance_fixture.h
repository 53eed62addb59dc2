#pragma once
// A company for the attendance import: the demo tables without employees, period 2025/01
// (DNUM 23), a few wage components of our own in SLM and the company's import components in
// DOD; employees added by the test. The tables are opened in the service object's session
// as the window opens them.

#include "../../employees/employees_fixture.h"

#include "monthly/attendance/import_data.h"
#include "platform/table/engine/workarea.h"

#include <QFile>

namespace dufo::test {

struct AttendanceCompany : EmployeeCompany {
    // Components: 101 M monthly, 102 H hourly, 103 H above fund, 104 D days, 105 S sum,
    // 106 N average, 150 M above fund; 201 H doctor, 210 H leave, 211 H holiday, 301 P premium
    // (10 %), 302 H supplement (rate 25), 303 N supplement, 304 P overtime (25 %), 305 S reward,
    // 475 S employer, 801 S allowance.
    void makeAttendance()
    {
        make(0, 202501);
        {
            TableOptions exclusive;
            exclusive.share = ShareMode::Exclusive;
            auto slm = Table::open(*paths::resolveExisting(QStringLiteral("SLM.dbf"), app.ccfcis), exclusive);
            ASSERT_TRUE(slm && slm->zap());
        }
        const std::tuple<int, const char*, const char*, int, const char*> components[] = {
            {101, "Měsíční mzda", "M", 0, "0"},      {102, "Hodinová mzda", "H", 0, "0"},
            {103, "Přesčas hodinově", "H", 0, "0"},  {104, "Denní mzda", "D", 0, "0"},
            {105, "Částka", "S", 0, "0"},            {106, "Náhrada", "N", 2, "0"},
            {150, "Nad fond měsíčně", "M", 0, "0"},  {201, "Lékař", "H", 0, "0"},
            {210, "Dovolená", "N", 2, "0"},          {211, "Svátek", "N", 2, "0"},
            {301, "Prémie", "P", 3, "10"},           {302, "Příplatek", "H", 0, "25"},
            {303, "Příplatek průměrem", "N", 2, "0"}, {304, "Přesčas %", "P", 2, "25"},
            {305, "Odměna", "S", 0, "0"},            {475, "Stravné zam.", "S", 0, "0"},
            {801, "Stravné", "S", 0, "0"},
        };
        for (const auto& [n, name, kind, lsku, lcas] : components)
            append("SLM", {{"LCIS", num(n)}, {"LNAZ", Value(QString::fromUtf8(name))}, {"LTYP", Value(QString::fromLatin1(kind))},
                           {"LSKU", num(lsku)}, {"LCAS", Value(*Decimal::parse(QString::fromLatin1(lcas)))}});
        dod({{"DOBDZ", num(202501)}, {"DNUM", num(23)}, {"DDOV", num(210)}, {"DSVA", num(211)}, {"D_LEKAR", num(201)},
             {"D_SO", num(302)}, {"D_SV", num(303)}, {"D_PRESC", num(304)}, {"D_PREMIE", num(301)},
             {"D_ODMENA", num(305)}, {"D_STR_PA", num(801)}, {"D_STR_PAZ", num(475)}});
    }

    // Fields of the one DOD row.
    void dod(Named values)
    {
        auto t = table("DOD");
        ASSERT_TRUE(t);
        FieldValues row;
        for (const auto& [name, v] : values) {
            const int f = t->fieldIndex(QString::fromLatin1(name));
            ASSERT_GE(f, 0) << name;
            row.emplace_back(f, v);
        }
        ASSERT_TRUE(t->replace(1, row));
        EXPECT_TRUE(t->close());
    }

    // An employee with his import setting.
    void employee(qint64 n, const char* type, const char* wage, int base, int above, const char* chodd = "8",
                  const char* average = "0")
    {
        append("PRAC", {{"CCIS", num(n)}, {"CPRI", Value(QStringLiteral("Novák%1").arg(n))}, {"CJME", Value(QStringLiteral("Jan"))},
                        {"CDATZ", Value(QDate(2020, 1, 1))}, {"CHODD", Value(*Decimal::parse(QString::fromLatin1(chodd)))},
                        {"DOCH_TYPM", Value(QString::fromLatin1(type))}, {"DOCH_CAST", Value(*Decimal::parse(QString::fromLatin1(wage)))},
                        {"DOCH_SLM", num(base)}, {"DOCH_SLMP", num(above)},
                        {"CPRUH1", Value(*Decimal::parse(QString::fromLatin1(average)))}});
    }

    void monthly(qint64 who, int component, const char* amount)
    {
        append("MESDATA", {{"DPRAC", num(who)}, {"DSLM", num(component)}, {"DCASTKA", Value(*Decimal::parse(QString::fromLatin1(amount)))}});
    }

    // DOD, SLM and PRAC open in the service object's session; the context read from them.
    attendance::ImportContext context()
    {
        EXPECT_TRUE(app.vq->session().closeAll());
        for (const char* t : {"DOD", "SLM", "PRAC"})
            EXPECT_TRUE(app.vq->use(QString::fromLatin1(t), app.ccfcis + QString::fromLatin1(t))) << t;
        auto ctx = attendance::loadImportContext(app.vq->session());
        EXPECT_TRUE(ctx);
        return ctx ? *ctx : attendance::ImportContext{};
    }

    // MESDATA's live rows as "employee/component/days/hours/rate/amount/percent", in record order.
    QStringList mesdata()
    {
        QStringList out;
        auto t = table("MESDATA");
        if (!t)
            return out;
        const auto text = [&](std::uint32_t r, const char* f) {
            return t->value(r, t->fieldIndex(QString::fromLatin1(f))).value_or(Value()).number().normalized().toString();
        };
        for (std::uint32_t r = 1; r <= t->recordCount(); ++r)
            if (!t->isDeleted(r).value_or(true))
                out << QStringList{text(r, "DPRAC"), text(r, "DSLM"), text(r, "DDNU"), text(r, "DHOD"), text(r, "DCENA"),
                                   text(r, "DCASTKA"), text(r, "DPROC")}.join(QLatin1Char('/'));
        return out;
    }
    // The raw bytes of MESDATA's file.
    QByteArray mesdataBytes()
    {
        QFile f(*paths::resolveExisting(QStringLiteral("MESDATA.dbf"), app.ccfcis));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

// A row as "component/days/hours/rate/amount/percent".
inline QString rowText(const attendance::DochRow& r)
{
    return QStringList{QString::number(r.dslm), r.ddnu.normalized().toString(), r.dhod.normalized().toString(),
                       r.dcena.normalized().toString(), r.dcastka.normalized().toString(), r.dproc.normalized().toString()}
        .join(QLatin1Char('/'));
}
inline QStringList rowTexts(const attendance::DochRows& rows)
{
    QStringList out;
    for (const auto& r : rows)
        out << rowText(r);
    return out;
}

}  // namespace dufo::test
