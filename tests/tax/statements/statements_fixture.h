#pragma once
// A company for the yearly tax statements: DOD of the generated employer, the employee snapshots
// OPRAC and the stored rows ROKDATA of closed periods, as cursors in the service object's session.

#include "dictionary/repair.h"
#include "period_rows_fixture.h"
#include "tax/efile/company.h"

namespace dufo::testing {

struct TaxCompany : PeriodRows {
    WorkArea* dod = nullptr;
    WorkArea* oprac = nullptr;
    WorkArea* rokdata = nullptr;

    void SetUp() override
    {
        PeriodRows::SetUp();
        oprac = dictionaryTable("OPRAC");
        rokdata = dictionaryTable("ROKDATA");
        ASSERT_TRUE(oprac && rokdata);
        putCompany(taxCompany());
    }

    // A cursor with the fields of the table of the dictionary (memo fields left out).
    WorkArea* dictionaryTable(const char* name)
    {
        QList<FieldDef> fields;
        for (const FieldDef& f : tableFields(QString::fromLatin1(name)))
            if (f.type != 'M')
                fields << f;
        return cursor(QString::fromLatin1(name), fields);
    }

    // DOD made anew with the one row of `d`.
    void putCompany(const CompanySettings& d)
    {
        ASSERT_TRUE(session().close(QStringLiteral("DOD")));
        dod = dictionaryTable("DOD");
        ASSERT_TRUE(dod);
        add(dod, {{"DOBDZ", num(202503)}, {"DDIC", Value(d.ddic)}, {"XTYP_DS", Value(d.xtyp_ds)}, {"XC_UFO", num(d.xc_ufo)},
                  {"XC_UFO_UP", num(d.xc_ufo_up)}, {"XC_UFO_UPN", Value(d.xc_ufo_upn)}, {"XPO_NAZEV", Value(d.xpo_nazev)},
                  {"DOBE", Value(d.dobe)}, {"DPSC", num(d.dpsc)}, {"DULI", Value(d.duli)}, {"DULIC", Value(d.dulic)},
                  {"DULIC_OR", Value(d.dulic_or)}, {"DJME", Value(d.djme)}, {"DJME_JM", Value(d.djme_jm)},
                  {"DTEL", Value(d.dtel)}, {"DEMAIL", Value(d.demail)}, {"XOPR_PRI", Value(d.xopr_pri)},
                  {"XOPR_JME", Value(d.xopr_jme)}, {"XOPR_POST", Value(d.xopr_post)}, {"XNAZ_OBCE", Value(d.xnaz_obce)},
                  {"XKOD_OBCE", num(d.xkod_obce)}, {"XNAZ_OKR", Value(d.xnaz_okr)}, {"DBAN", Value(d.dban)},
                  {"DUCT", Value(d.duct)}, {"DCESTA_PL", Value(dir.path())}});
        dod->goTop();
    }

    void snap(qint64 ccis, int obd, int cpom = 0, qint64 ccish = 0, QDate cdatz = QDate(2020, 1, 1), QDate cdatk = {},
              bool cvyr = false)
    {
        add(oprac, {{"COBDZ", num(obd)}, {"CCIS", num(ccis)}, {"CPOM", num(cpom)}, {"CCISH", num(ccish)},
                    {"CDATZ", Value(cdatz)}, {"CDATK", Value(cdatk)}, {"CVYR", Value(cvyr)}});
    }
    void amount(int obd, qint64 prac, int slm, const Decimal& castka)
    {
        add(rokdata, {{"DOBD", num(obd)}, {"DPRAC", num(prac)}, {"DSLM", num(slm)}, {"DCASTKA", Value(castka)}});
    }
};

}  // namespace dufo::testing
