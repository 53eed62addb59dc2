#pragma once
// The yearly summary of one employee (generuj_rdp1): the closed months of a year, one row per
// month and employment of the person (the employee and his further employments), with the sums
// of the stored rows and the tax and insurance flags of the month's snapshot, for the annual tax
// settlement and the employer's certificates.

#include "platform/value/decimal.h"

#include <QDate>
#include <QStringList>
#include <functional>
#include <span>
#include <vector>

namespace dufo {

class PracTables;

// An employee record as it was in a closed period (OPRAC).
struct Snapshot {
    int cobdz = 0;
    qint64 ccis = 0, ccish = 0;
    int czdan = 0, cpom = 0;
    bool cpom_sp = false, cpom_zp = false, cpom_sd = false, m_rozsah = false;
    bool cpzamslsp = false, cpduchslsp = false, cpzachsp = false, cpsp_iv = false;
    QDate cdatk;
};

// A stored row of ROKDATA as the summary reads it.
struct SummaryInput {
    int dobd = 0;
    qint64 dprac = 0;
    int dslm = 0;
    Decimal dcastka;
};

// A row of RDP1.
struct Rdp1Row {
    qint64 dprac = 0, dprach = 0;
    int dobd = 0;
    int czdan = 0, cpom = 0;
    bool cpom_sp = false, cpom_zp = false, cpom_sd = false, m_rozsah = false;
    bool cpzamslsp = false, cpduchslsp = false, cpzachsp = false, cpsp_iv = false;
    Decimal zaklad, s410, s500, s510, s550, s560, s579, s580, s590, s591, s592, s596;
    Decimal s495, s496, s497, s498, sleva_sp, slv_65_sp, s571, s493, s494, s460;
};

struct Rdp1Result {
    std::vector<Rdp1Row> rows;      // by period, then employment number
    std::vector<qint64> further;    // the further employments, ascending
    QStringList messages;           // what the summary tells the user, in order
};

using SnapshotLookup = std::function<const Snapshot*(int period, qint64 ccis)>;

// The summary of `employee` for `year`. `snapshots` are the year's snapshots (others are left
// out); `rows` the stored rows (only the year's rows of the person's employments count, in the
// order given); `find` gives the snapshot of any employment in a period.
Rdp1Result generuj_rdp1(qint64 employee, int year, std::span<const Snapshot> snapshots,
                        std::span<const SummaryInput> rows, const SnapshotLookup& find);

// generuj_rdp1 of the object's employee over the tables (OPRAC with its tag OBDCIS, ROKDATA):
// RDP1 as the selected result set in the order obd_prac, the messages shown; besides it the
// result sets RDP1_PRAC (the year's snapshots of the person), RDP1_DALSI (the further numbers)
// and RDP1_DATA (the year's stored rows of the person) stay open.
void generuj_rdp1(PracTables& p, int year);

}  // namespace dufo
