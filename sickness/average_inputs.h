#pragma once
// The stored bases of the averages of the rules before 2009, typed or corrected month by month
// for one employee (the logic of the window FMPRNEM), and the average the viewer of an average's
// months shows.
//
// Per employee and month ROKDATA holds the assessment base (component 495, DCASTKA) and the days
// in employment, of sickness benefit and of unpaid leave (statistic rows -10, -9, -7, DDNU).
// zadani_prumeru shows them in the result set ZAD_PRUM (rec::ZAD_PRUM, tag OBDOBI), one row per
// month from January of the year before the open period to the month before it, and stores the
// edited rows back: a month and kind without a row gets a new row only for a value other than 0;
// a stored row is rewritten only while it still holds the same period, employee and component.

#include "records/zad_prum.h"

#include "platform/value/decimal.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace dufo {
struct AppState;
class DataSession;
class WorkArea;
}  // namespace dufo

namespace dufo::sickness {

// The months shown for the open period: January of the previous year to the period before it
// (December of the previous year for a January; a period YYYY13 counts as the next January).
struct AverageMonths {
    int obd1 = 0, obd2 = 0;
};
AverageMonths averageMonths(int dobdz);

// The average the viewer shows: the amount over the days, rounded to two decimals; 0 without days.
Decimal vypocteny_prumer(const Decimal& castka, const Decimal& dny);

class zadani_prumeru {
public:
    // For employee `cislo` in `session` (the window's own data session).
    zadani_prumeru(AppState& app, DataSession& session, qint64 cislo);

    // Opens DOD, ROKDATA and PRAC through the service object; false when one fails (reported).
    bool usefiles();
    // ZAD_PRUM and the employee's stored rows of the range, read once (the window's opening).
    bool nacti();

    qint64 cislo() const { return cislo_; }
    int obd1() const { return months_.obd1; }
    int obd2() const { return months_.obd2; }
    // The number in 5 characters, the surname and the first name; empty when not in PRAC.
    QString hlavicka() const { return header_; }
    WorkArea* area() const;
    std::vector<rec::ZAD_PRUM> rows() const;

    enum class Result { Saved, Declined, Invalid };
    // The save of "Uložit": the question "Uložit zadané údaje ?"; on Yes every month is checked
    // (the first wrong one reported with the stop sign: Invalid, nothing stored), then stored.
    // Declined on No.
    Result uloz();
    // One value of one month and component into ROKDATA (495: DCASTKA, else DDNU).
    void uloz_slm(int period, int component, const Decimal& value);

private:
    struct Stored {
        int period = 0;
        int component = 0;
        std::uint32_t recno = 0;
    };

    AppState& app_;
    DataSession& session_;
    qint64 cislo_ = 0;
    AverageMonths months_;
    QString header_;
    std::vector<Stored> stored_;  // RD1: the rows as they were at the opening
};

}  // namespace dufo::sickness
