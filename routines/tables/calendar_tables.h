#pragma once
// The calendar routines over the service object's current data session: within the year of the
// open period the holiday list is the one of the settings row DOD when DOD is open there.

#include "routines/calendar.h"
#include "platform/value/value.h"

#include <QDate>
#include <optional>

namespace dufo {

class DataSession;
class vq_proc;

// The holiday list of DOD open in `session` (DOBDZ and DSVAT of its current row; empty values
// at end of file); nullopt when the session has no DOD.
std::optional<Holidays> sessionHolidays(DataSession& session);

// ptyp_dne and nem_pd with the holidays of the current data session of `vq`.
int ptyp_dne(vq_proc& vq, const QDate& d);
int nem_pd(vq_proc& vq, int period, const QDate& d1, const QDate& d2);

// The period of a date or date-time; any other value shows and logs (error number 0)
// "Chyba v použití funkce OBDOBI." and gives 0.
int obdobi(vq_proc& vq, const Value& v);

}  // namespace dufo
