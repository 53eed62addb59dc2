/*
 * Prepares a company whose data pass the checks of the record sheet export, and gives tests short
 * ways to add employees and pay rows and to read the resulting sheets. SetUp() opens the tables
 * and selects their orders, after which tests fill them through addEmployee() and pay().
 * Everything works on the shared work areas of one session, so each helper may move a table's
 * current row. Tests make use of that: sheet() leaves ELDP on the record it found, ready to be
 * changed.
 */
#pragma once
// A company with the tables of the record sheets: employees, their PRAC_CSSZ rows, the postcode
// list, the year's pay rows in ROKDATA, and the sheets of ELDP.

#include "tests/payroll/run_fixture.h"
#include "tests/table_rows.h"

#include "records/eldp.h"
#include "records/psc.h"

#include "vq_class/vq_proc.h"

namespace dufo::test {

inline QDate d(int day, int month, int year) { return QDate(year, month, day); }

struct EldpFixture : RunFixture {
    void SetUp() override
    {
        RunFixture::SetUp();
        // The postcode table is created here with its tag, before the loop opens it with the
        // others.
        makeTable(tableFile(app, u"PSC"_qs, true), rec::tableFields<rec::PSC>(), {TagDef{u"PSC"_qs, u"PSC"_qs}}, {});
        for (const char* t : {"PRAC_CSSZ", "PSC", "ELDP", "ROKDATA"})
            ASSERT_TRUE(openTable(app, QString::fromLatin1(t), {.inCompanyFolder = true})) << t;
        // Seeking by number or postcode works on the selected order, so the orders are set once
        // for all tests.
        area("PRAC").setOrder(u"CCIS"_qs);
        area("PRAC_CSSZ").setOrder(u"CCIS"_qs);
        area("PSC").setOrder(u"PSC"_qs);
        put("PSC", FieldRow().with(u"PSC", Value(Decimal(50002))).with(u"NAZPOST", Value(u"Hradec Králové 2"_qs)));
        company({{u"OSSZ_DEP", Value(Decimal(601))}, {u"DVARS", Value(Decimal(12345678))}, {u"DICO", Value(u"25596641"_qs)},
                 {u"DNA1", Value(u"Novák & syn"_qs)}, {u"DNA2", Value(u"s.r.o."_qs)}, {u"DSOCM", Value(u"OSSZ Hradec Králové"_qs)},
                 {u"DOBE", Value(u"Hradec Králové"_qs)}, {u"DULI", Value(u"Dlouhá"_qs)}, {u"DULIC", Value(u"12"_qs)},
                 {u"DPSC", Value(Decimal(50002))}, {u"ZKR_FM", Value(u"ABC"_qs)}, {u"DCESTA_PL", Value(u""_qs)}});
        // Drops whatever the preparation reported, so that tests can count their own messages.
        dialogs.clear();
    }

    // Replaces only the named fields on the first row of DOD. A test can break two values and
    // later restore them while the rest of the company stays valid.
    void company(std::initializer_list<std::pair<const char16_t*, Value>> values)
    {
        WorkArea& dod = area("DOD");
        dod.goTop();
        for (const auto& [f, v] : values)
            ASSERT_TRUE(dod.replace(QStringView(f), v)) << QString::fromUtf16(f).toStdString();
    }

    // An employee with everything a sheet writes.
    void addEmployee(qint64 ccis, const QDate& nastup, const QString& prijmeni = u"Novák"_qs, const QDate& konec = QDate())
    {
        FieldRow r = employee(ccis)
                         .with(u"CRODC", Value(u"800101/1238"_qs))
                         .with(u"CPRI", Value(prijmeni))
                         .with(u"CJME", Value(u"Jan"_qs))
                         .with(u"CTITL", Value(u"Ing."_qs))
                         .with(u"CRPRI", Value(prijmeni))
                         .with(u"CNAR", Value(d(1, 1, 1980)))
                         .with(u"CULI", Value(u"Dlouhá"_qs))
                         .with(u"CULIC", Value(u"1234"_qs))
                         .with(u"CPSC", Value(Decimal(50002)))
                         .with(u"COBE", Value(u"Hradec Králové"_qs))
                         .with(u"CDATZ", Value(nastup));
        // An end date and the flag CVYR are set together; without an end the employee has neither.
        if (konec.isValid())
            r = r.with(u"CDATK", Value(konec)).with(u"CVYR", Value(true));
        put("PRAC", r);
        put("PRAC_CSSZ", FieldRow().with(u"CCIS", Value(Decimal(ccis))).with(u"CNARM", Value(u"Jičín"_qs)));
    }

    // The amount is passed as text so that "50.25" becomes an exact Decimal. It must be a valid
    // number, since the parse result is dereferenced unchecked by design of the helper. The dates
    // od and doo delimit a spell and stay empty for ordinary rows.
    void pay(qint64 ccis, int period, int component, const char* amount, int days = 0, QDate od = QDate(), QDate doo = QDate())
    {
        put("ROKDATA", FieldRow()
                           .with(u"DOBD", Value(Decimal(period)))
                           .with(u"DPRAC", Value(Decimal(ccis)))
                           .with(u"DSLM", Value(Decimal(component)))
                           .with(u"DATOD", Value(od))
                           .with(u"DATDO", Value(doo))
                           .with(u"DDNU", Value(Decimal(days)))
                           .with(u"DCASTKA", Value(*Decimal::parse(QString::fromLatin1(amount)))));
    }

    // The sheet of the year and employee (ELDP left on it); an empty record when there is none.
    rec::ELDP sheet(int rok, qint64 ccis)
    {
        WorkArea& e = area("ELDP");
        e.setOrder(u"ROKPRAC"_qs);
        rec::ELDP r;
        // The tag's key is the year in 4 characters and the number in 10, both padded from the
        // left. Without the padding the seek would miss: employee 1 of 2024 is "2024", nine spaces
        // and "1".
        const QString key = QString::number(rok).rightJustified(4) + QString::number(ccis).rightJustified(10);
        if (e.seek(Value(key)))
            rec::read(r, e);
        return r;
    }

    QStringList messages() const
    {
        QStringList out;
        for (const auto& m : dialogs.messages())
            out << m.box.text;
        return out;
    }
};

}  // namespace dufo::test
