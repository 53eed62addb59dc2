#pragma once
// The record object of one sick-pay item of the rules from 2009: one row of NEMDATA (one
// employee, one sickness-insurance component, one payroll period) held in the properties of
// rec::NEMDATA, the employee's data beside them, and the employer's wage compensation for the
// first weeks of an incapacity (component 641).
//
// The object works on the tables of the caller's data session: NEMDATA, DOD, PRAC (found by its
// tag CCIS), SLM (by its tag LCIS) and the day plan PLAN_HOD (sickness/day_plan.h). The entry form
// creates it, loads an item (nacti) or prepares a new one (nova), lets the day plan decide the
// hours to pay (HOD_CELKEM), calls prepocet after every change and uloz to store.
//
// Items of the open period (DOBD = DOBDZ of DOD) are computed and stored whole. An item of any
// other period keeps what was computed and paid in its period: prepocet changes nothing and uloz
// writes only its notes, flags and report data, never its days, averages, amounts or day plan.
//
// DATDO is the sick note's own last day and stays so; the days of the item within its period are
// counted to the earlier of DATDO and the period's last day, and an item without DATDO counts to
// the period's last day.

#include "records/nemdata.h"

#include "platform/value/decimal.h"
#include "platform/value/value.h"

#include <QDate>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <memory>

namespace dufo {
struct AppState;
class DataSession;
class WorkArea;
}  // namespace dufo

namespace dufo::sickness {

// The sick-pay components from 2009, and the payroll's component of the isolation allowance.
inline constexpr int kNemoc = 641;          // wage compensation for sickness or quarantine
inline constexpr int kOsetrovani = 642;     // care of a family member
inline constexpr int kMaterska = 643;       // maternity
inline constexpr int kVyrovnavaci = 644;    // compensatory allowance in pregnancy and maternity
inline constexpr int kOtcovska = 645;       // paternity
inline constexpr int kDlouhodobe = 646;     // long-term care
inline constexpr int kIzolacka = 651;       // isolation allowance (a wage row of the payroll)

// The message of every operation that needs the item's employee and does not find him.
QString neznamyPracovnik();  // "Neznámý pracovník."

class nemoc2009 : public rec::Record<rec::NEMDATA> {
public:
    // The object over NEMDATA open in `session`. Without NEMDATA there the message
    // "Třída NEMOC2009.NASTAV_PROP(): není otevřena tabulka NEMDATA.DBF." (stop sign) and null.
    // Its date properties start as the user's working date uz_datum, the others empty.
    static std::unique_ptr<nemoc2009> create(AppState& app, DataSession& session);

    // --- further properties, not stored in NEMDATA
    QDate datod_puvodni;   // DATOD as loaded
    QDate datdo_puvodni;   // DATDO as loaded: the day plan restores the stored hours up to it
    QString jmeno, prijmeni, titul;
    QString rod_cislo, rod_zp;  // birth number, and the one kept for the health insurer
    QDate dat_nar;
    QString telefon, email;

    // Every NEMDATA property empty (texts empty, numbers 0, dates empty, logicals false); the
    // further properties stay.
    void nuluj();
    // A new item of the open period: nuluj, DOBD = DOBDZ, DATOD = DATDO = its first day, DSLM 641.
    void nova();
    // The current row of NEMDATA into the properties; DATOD_PUVODNI and DATDO_PUVODNI as loaded;
    // PLAN_HOD emptied. False at end of file (the properties then empty).
    bool nacti();
    // Stores the object into its row of NEMDATA: the day plan into DEN01, HODnn and PLACnn, the
    // component's name into DSLN; a new item gets its identifier and row. Refused with
    // "Neznámý pracovník." when the employee DPRAC is not in PRAC (employee 0 included). False
    // when refused or not stored (the message has been shown).
    bool uloz();
    // The employee's names, birth numbers, birth date, phone and e-mail from PRAC; false (all of
    // them cleared) when DPRAC is not there.
    bool pracovnik();
    // The days of the item within its period (DDNU), the hourly average of the quarter (DPRUM,
    // with the guaranteed-wage check when the company asks for it), the reduced average
    // (DPRUM_RED, three decimals) and the compensation DCASTKAV for HOD_CELKEM, whole crowns
    // rounded up; DCASTKA = DCASTKAV unless RUCNE. Returns the reduced average. An item of
    // another period than the open one is left as stored (its DPRUM_RED returned).
    // A 641 item whose employee has no average for the quarter is warned about once per object.
    Decimal prepocet();

    // --- helpers of the day plan, the isolation allowance and the windows
    AppState& app() const { return app_; }
    DataSession& session() const { return session_; }
    // The open period DOBDZ of DOD (0 without a settings row).
    int openPeriod() const;
    // The item belongs to the open period: it may be computed and stored whole.
    bool isOpenPeriod() const { return dobd.toInt() == openPeriod(); }
    // Days of the day plan: 15, or 22 when DATOD lies in 2011 to 2013.
    int planLength() const;
    // Plan day n (1 to 22): hours HODnn and state PLACnn (2 paid earlier, 1 paid now, 0 not).
    Decimal hod(int n) const;
    int plac(int n) const;
    void setHod(int n, const Decimal& hours);
    void setPlac(int n, int state);
    // A property by name, any case: a NEMDATA column or a further property (DATOD_PUVODNI,
    // JMENO ... EMAIL); null for an unknown name. For layouts and expressions over the object.
    Value property(QStringView name) const;
    // The record number of the item's row in NEMDATA (0 before its first save).
    std::uint32_t recno() const { return recno_; }

private:
    nemoc2009(AppState& app, DataSession& session);
    WorkArea* area(const char* alias) const;

    AppState& app_;
    DataSession& session_;
    std::uint32_t recno_ = 0;
    qint64 warnedQuarter_ = 0;  // employee * 10 + quarter of the last missing-average warning
};

}  // namespace dufo::sickness
