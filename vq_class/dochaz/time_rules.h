#pragma once
// The rules of the attendance time controls: times are numbers HHMM (7:30 is 730, the end of a
// day 2400); a time on the day after the one it belongs to is stored with 10000 added, and the
// boxes show the stored value modulo 10000.

#include <QString>

namespace dufo::dochaz {

inline constexpr int kNextDay = 10000;

// What was typed into a time box "99:99": the number HHMM, and whether it was a bare number of
// at most two digits without minutes (whole hours).
struct TypedTime {
    int value = 0;
    bool bareHours = false;
};
TypedTime parseTypedTime(const QString& text);
// "08:05" for 805 (modulo 10000); durations "0012:30" for 1230 with four hour digits.
QString timeText(int hhmm);
QString durationText(int hhhhmm);

// Leaving tx_cas: the time shown and the time stored into its source.
struct TxCasResult {
    int shown = 0;
    int stored = 0;
    bool changed = false;  // the box shows a corrected value
};
// Bare hours become HH00; minutes of 60 and more go to the next full hour; hours above 24
// become 24:00; a time earlier than the day start `xpocatek` is stored on the next day.
TxCasResult leaveTxCas(TypedTime typed, int xpocatek);

// Leaving tx_hhmm: minutes of 60 and more go to the next full hour (5:75 becomes 6:00).
int leaveTxHhmm(int hhhhmm);

// Minutes from one HHMM time to the other, over midnight when `to` is earlier.
int spocti_minuty(int from, int to);

// The from-to pair of casy.
struct CasySettings {
    int xpocatek = 0;     // the time at which the day begins
    int ppulnoc_h = 16;   // the longest span over midnight, in hours
    bool nechat_nulu = false;  // a zero time stays zero (not filled in)
};
struct CasyState {
    int od = 0;       // shown start
    int do_ = 0;      // shown end
    int value1 = 0;   // stored start
    int value2 = 0;   // stored end
    int minuty = 0;
    bool nd = false;  // the next-day label
};
// Init/Refresh: the boxes from the stored values.
CasyState showCasy(int stored1, int stored2);
// The time typed into either box kept within 0..2400 and 59 minutes.
int limitCasyTime(int hhmm);
// Leaving the start box with the (already limited) shown times; the stored values follow the
// shown ones, the end's too, so that the pair never disagrees with what is shown.
CasyState leaveCasOd(CasyState state, const CasySettings& settings);
// Leaving the end box.
CasyState leaveCasDo(CasyState state, const CasySettings& settings);

}  // namespace dufo::dochaz
