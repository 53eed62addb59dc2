/*
 * Builds on the payroll run fixture and adds what a notice needs: the postcode table, the
 * employer's data and three complete employees, each with a row in PRAC and one in PRAC_CSSZ.
 * SetUp creates and opens the tables before it fills them, and clears the dialogs last so that a
 * test sees just its own messages. A test then calls storedBatch, which fills one record per
 * employee from these tables and stores it as a row of CSSZP under a single row of CSSZ.
 */
#pragma once
// A company with three employees (5, 3, 9) whose notices pass the record's checks and the 2022
// schema: the employer in DOD (short name ABC), a postcode with its post office, an insurer.

#include "cssz/cssz.h"
#include "records/psc.h"
#include "tests/payroll/run_fixture.h"
#include "tests/table_rows.h"

namespace dufo::test {

using namespace Qt::Literals::StringLiterals;


inline QDate d(int day, int month, int year) { return QDate(year, month, day); }

struct RecordBatch : RunFixture {
    void SetUp() override
    {
        RunFixture::SetUp();
        // The PSC file must exist before the loop below opens it.
        makeTable(tableFile(app, u"PSC"_s, true), rec::tableFields<rec::PSC>(), {TagDef{u"PSC"_s, u"PSC"_s}}, {});
        for (const char* t : {"PRAC_CSSZ", "CSSZ", "CSSZP", "PSC"})
            ASSERT_TRUE(openTable(app, QString::fromLatin1(t), {.inCompanyFolder = true})) << t;
        // Employees are sought by number in both tables, which needs the CCIS order.
        area("PRAC_CSSZ").setOrder(u"CCIS"_s);
        area("PRAC").setOrder(u"CCIS"_s);
        put("PSC", FieldRow().with(u"PSC", Value(Decimal(50002))).with(u"NAZPOST", Value(u"Hradec Králové 2"_s)));
        put("POJ", FieldRow().with(u"JCIS", Value(Decimal(1))).with(u"JKOD", Value(Decimal(111))));
        WorkArea& dod = area("DOD");
        dod.goTop();
        // The list type is spelled out because a loop can't deduce it from nested braces.
        for (const auto& [f, v] : std::initializer_list<std::pair<const char16_t*, Value>>{
                 {u"OSSZ_DEP", Value(Decimal(601))}, {u"DVARS", Value(Decimal(12345678))}, {u"DICO", Value(u"25596641"_s)},
                 {u"DNA1", Value(u"Novák & syn"_s)}, {u"DOBE", Value(u"Hradec Králové"_s)}, {u"DULIC", Value(u"12"_s)},
                 {u"DPSC", Value(Decimal(50002))}, {u"ZKR_FM", Value(u"ABC"_s)}})
            ASSERT_TRUE(dod.replace(QStringView(f), v));
        app.uz_datum = d(7, 3, 2025);
        for (qint64 ccis : {5, 3, 9})
            addEmployee(ccis);
        // Without buffering each write goes straight to the table, so no separate update is needed
        // before the rows are read again.
        area("CSSZ").setBuffering(Buffering::None);
        area("CSSZP").setBuffering(Buffering::None);
        dialogs.clear();
    }

    // Adds both rows of one employee; they are tied by the same CCIS. The birth number fits the
    // birth date of 1 January 1980 and, as 8001011238, divides by 11, so it passes the check.
    void addEmployee(qint64 ccis)
    {
        put("PRAC", employee(ccis)
                        .with(u"CRODC", Value(u"800101/1238"_s))
                        .with(u"CPRI", Value(u"Novák"_s))
                        .with(u"CJME", Value(u"Jan"_s))
                        .with(u"CRPRI", Value(u"Novák"_s))
                        .with(u"CNAR", Value(d(1, 1, 1980)))
                        .with(u"CSTAV", Value(u"ženatý"_s))
                        .with(u"CSTATP", Value(u"CZ"_s))
                        .with(u"CULI", Value(u"Dlouhá"_s))
                        .with(u"CULIC", Value(u"1234"_s))
                        .with(u"CPSC", Value(Decimal(50002)))
                        .with(u"COBE", Value(u"Hradec Králové"_s))
                        .with(u"CDATZ", Value(d(1, 2, 2025)))
                        .with(u"CPOJ", Value(Decimal(1))));
        put("PRAC_CSSZ", FieldRow()
                             .with(u"CCIS", Value(Decimal(ccis)))
                             .with(u"CNARM", Value(u"Jičín"_s))
                             .with(u"JB_REL", Value(u"1"_s))
                             .with(u"JB_PER", Value(u"CZ"_s)));
    }

    // A stored batch of start notices of the employees in this order.
    int storedBatch(const QList<qint64>& employees, onz::cssz& z)
    {
        // The batch number is fixed at 1, so a second call in one test would add another batch row
        // with the same number.
        WorkArea& cssz = area("CSSZ");
        EXPECT_TRUE(cssz.append({{cssz.fieldIndex(u"DAVKA"), Value(Decimal(1))},
                                 {cssz.fieldIndex(u"CSTAV"), Value(u"ZALOŽENO"_s)},
                                 {cssz.fieldIndex(u"VERZE"), Value(Decimal(3))}}));
        WorkArea& csszp = area("CSSZP");
        for (qint64 e : employees) {
            // The same record serves all employees: napln refills it, then the kind of notice,
            // batch and version are set again before storing.
            EXPECT_TRUE(z.napln(e));
            z.act = Decimal(1);
            z.davka = Decimal(1);
            z.verze = Decimal(3);
            // uloz writes into the current row, so a blank one must be appended first.
            EXPECT_TRUE(csszp.appendBlank());
            EXPECT_TRUE(z.uloz(csszp));
        }
        return 1;
    }
};

}  // namespace dufo::test
