#pragma once
// The payroll computation of one employee for the current period. The object's properties are
// the columns of the working record PRAC_V (inherited from PracRecord) plus the personal and
// legal values below. Life cycle: nacti (load), optionally set properties, vypocet, uloz.

#include "payroll/compute/payroll_env.h"
#include "payroll/compute/prac_record.h"
#include "payroll/compute/rates.h"

#include <QDate>
#include <QString>

namespace dufo {

class prac : public PracRecord {
public:
    explicit prac(PayrollEnv& env);

    // --- properties beyond the columns
    Decimal dmzda;   // monthly minimum wage (DOD.DMZDA)
    Decimal dmzdab;  // minimum wage for the tax bonus (DOD.DMZDAB)
    Decimal mden;    // daily minimum base: dmzda / dny_mes, 2 decimals
    // personal data for printing
    QString ctitl, crodc, crpri;
    QDate cnar;
    QString culi, culic, cobe;
    Decimal cpsc;
    QString cstatp, ctel, cis_pasu, sml_ozn;
    Decimal cdpppoj, prisp_15;
    QDate dat_15;
    Decimal doch_slm, doch_cast;  // attendance component and its rate
    bool duch_spor = false;       // pension savings, always false
    bool zp_odecet = false;       // deduct the state amount from the health base
    bool jen_potvrzeni = false;   // a hypothetical month for a certificate
    // Whether nacti_prac copies the personal data for printing; the payroll run, which prints
    // nothing, switches it off (the flags the computation reads are copied either way).
    bool personalData = true;

    // --- life cycle
    // Every column to its empty value, then nacti_prac.
    void nuluj();
    // Loads one employee from a row of PRAC_V or PRAC (null: not found, the record stays
    // cleared), then sets the period, the calendar, vyp_d, the allowances and the legal values.
    bool nacti(const FieldRow* row);
    // The same from a working record held in memory (a row of PRAC_V as stored).
    bool nacti(const PracRecord& stored);
    // Writes every column into the row's field of the same name, where the row has it.
    void uloz(FieldRow& row) const;
    // The personal data of the employee from PRAC (cleared when not found).
    void nacti_prac();
    // Calendar days of the period inside the employment.
    int kal_dny() const;

    // --- computation
    // The inputs of vypocet whose columns it overwrites with results, kept apart: the insurance
    // bases (it adds the car, the excess of old-age contributions and the life insurance, and
    // holds the health base to the minimum), the declaration (an employee outside employment is
    // taxed as not signed) and the ceiling mark. nacti takes them from the row; a caller that
    // computes other bases on the same record sets them here (the columns hold the last results).
    struct Vstup {
        Decimal S495, S496;
        Decimal czdan;
        QString mvz_ano;
    } vstup;

    // The month from vstup and the other columns: old-age contribution, its excess, car minimum,
    // insurance, tax, net pay and the deductions. Running it again gives the same month.
    // Each part by the rates the engine computes the period by (rates::engine).
    void vypocet();
    void vypocsp(const rates::Rates& r);  // social insurance
    void vypoczp(const rates::Rates& r);  // health insurance
    void vypocdp(const rates::Rates& r);  // income tax, credits and bonus
    // The monthly credits are claimed on this row: the declaration is signed, the tax is
    // computed here and it is not the withholding of a non-resident executive. The rows 571 to
    // 580 follow the same rule.
    bool uplatnuje_slevy() const;

    PayrollEnv& env() { return env_; }

private:
    void afterLoad();
    // vstup from the columns as loaded.
    void takeInputs();

    PayrollEnv& env_;
};

}  // namespace dufo
