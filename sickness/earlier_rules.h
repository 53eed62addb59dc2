#pragma once
// The sick-pay items of the years before 2009, when the payroll itself paid the sickness
// benefits (components 610 sickness, 611 care, 621 maternity; 620 and 630-639 typed amounts):
//   nemoc      the rules of 2004 (illnesses begun before 2008, and every item of a small
//              organisation, which keeps only dates and days: n_mala_org);
//   nemoc2008  the rules of 2008.
// Each object holds one NEMDATA item in its n_ properties, computes the average daily earnings
// of the employee from the stored rows of the twelve previous periods (prumer, into the result
// set PRUM1), reduces it by the company's two limits DMAXZ and DMAXZH into two daily bases, and
// counts the benefit day by day over the range to pay in the item's period (prepocet).
//
// The objects work on DOD, PRAC (found by its tag CCIS), ROKDATA and NEMDATA open in the caller's
// data session. Their bases, rates and day counts per rate are shown by the entry forms and not
// stored; uloz writes the item's fields back (in small-organisation mode only its dates and days).

#include "platform/value/decimal.h"

#include <QDate>
#include <QString>
#include <cstdint>

namespace dufo {
struct AppState;
class DataSession;
class WorkArea;
}  // namespace dufo

namespace dufo::sickness {

class nemoc {
public:
    // A new item of the open period DOBDZ, both illness dates on its first day.
    nemoc(AppState& app, DataSession& session);
    virtual ~nemoc() = default;

    std::uint32_t n_precn = 0;   // the item's row in NEMDATA; 0 not stored yet
    int n_obd = 0;               // DOBD
    bool n_mala_org = false;     // small-organisation mode: dates and days only
    QDate n_dat1, n_dat2;        // first and last day of n_obd
    qint64 n_prac = 0;           // DPRAC
    QString n_jmp;               // DJMP
    int n_slm = 0;               // DSLM
    QString n_sln;               // DSLN
    QDate n_datod, n_datdo;      // DATOD, DATDO (the last day within the period)
    bool n_ukon = false;         // UKON
    QString n_cislo;             // DCISLO
    Decimal n_dnu;               // DDNU: days of the illness in the period
    Decimal n_dnu_plac;          // DDNU_PLAC: paid days
    Decimal n_prum;              // DPRUM: average daily earnings used (kept unrounded)
    Decimal n_prump;             // DPRUMP: average as computed
    Decimal n_vz90, n_vz100;     // the reduced daily bases (90 % and 100 % below the first limit)
    // Daily rates in whole crowns: 25, 60, 66, 69 and 72 % of n_vz90, 69 % of n_vz100.
    Decimal n_cas25, n_cas60, n_cas66, n_cas69, n_cas72, n_cas691;
    // Days counted at each rate; n_dnu0 the days without benefit.
    Decimal n_dnu0, n_dnu25, n_dnu60, n_dnu66, n_dnu69, n_dnu72, n_dnu691;
    Decimal n_castka;            // DCASTKA
    QDate n_datzapl;             // DATZAPL
    bool n_zaplat = false;       // DZAPLAT
    bool n_pokrac = false;       // DPOKRAC
    int n_pokrd = 0;             // DPOKRD
    Decimal n_hodp;              // DHODP: hours worked on the first day
    QDate n_datzod, n_datzdo;    // DATZOD, DATZDO: the range to pay in this period
    Decimal n_prumcas;           // PRUMCAS: the bases behind the average
    Decimal n_prumdny;           // PRUMDNY: the days behind it
    bool pr_uraz = false;        // PR_URAZ
    bool n_novy = true;          // DNOVY

    // The average daily earnings of n_prac from the periods n_obd − 100 to the one before n_obd:
    // n_prum, n_prump, n_prumcas, n_prumdny, and PRUM1 left open in the data session for the
    // viewer of its months. Nothing in small-organisation mode.
    void prumer();
    // The current row of NEMDATA into the properties; n_precn = `recno`, or the current row's
    // number (0 at end of file) without it. False at end of file.
    bool nacti(std::uint32_t recno = 0);
    // The properties into row n_precn of NEMDATA, or into a new row when n_precn is not a row of
    // the table (n_precn then names the new row). False when the write failed.
    bool uloz();
    // Days in the period, the bases, the rates, the day counts, the paid days and the amount.
    void prepocet();

protected:
    // The rates of the item's component from the bases, and a day of sickness or care counted at
    // order k, date d (maternity counts every day the same in both rules).
    virtual void rates();
    virtual void countDay(int k, const QDate& d, const Decimal& firstDayShare, bool hoursOnFirstDay);
    // Paid days of sickness or care from the day counts.
    virtual Decimal paidDays() const;
    // One day at a rate: into its day count and the amount.
    void count(Decimal& days, const Decimal& rate);
    // The care days paid: 16 to a lone person, 9 otherwise.
    int careLimit() const;

    AppState& app_;
    DataSession& session_;
    bool lonePerson_ = false;

private:
    WorkArea* area(const char* alias) const;
};

class nemoc2008 : public nemoc {
public:
    using nemoc::nemoc;

protected:
    void rates() override;
    void countDay(int k, const QDate& d, const Decimal& firstDayShare, bool hoursOnFirstDay) override;
    Decimal paidDays() const override;
};

// The reduced daily bases of an average A with the limits L1 and L2: n_vz90 and n_vz100, each
// rounded up to whole crowns (nothing above L2 counts).
struct ReducedBases {
    Decimal vz90, vz100;
};
ReducedBases reducedBases(const Decimal& average, const Decimal& l1, const Decimal& l2);

}  // namespace dufo::sickness
