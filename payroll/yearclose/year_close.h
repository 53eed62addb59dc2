#pragma once
// The year close puzavr: from YYYY13 to January of the next year, together with the year
// opening of that year, in one transaction. Refused unless December is closed, and refused when
// the program holds no legal values of the new year; every question, the year opening's and
// January's day counts included, comes before the first write.

#include "dictionary/repair.h"
#include "payroll/close/month_close.h"
#include "routines/calendar.h"

#include <QString>
#include <functional>

namespace dufo {

struct AppState;
class DataSession;
class Transaction;

// January of `year`: its weekdays (pracdnu) and the weekday holidays of the year's holiday
// list (the built-in holidays for a year the program holds no values of).
WorkingDays januaryDays(int year);

// The table work of the year close from DOD.DOBDZ (YYYY13), without questions. Needs open in
// `session`, exclusively inside `txn` when given: DOD, PRAC, DETI, DETI_R, SLM, MESDATA,
// ZALDATA, TRVDATA, and with `openYear` DODM. Holiday remainders carried, yearly holiday fields
// cleared, claims' start-of-year balances fixed, children archived in DETI_R with their month
// flags cleared, the period (YYYY+1)01 with `days`, January's wage rows from every standing row
// (fillNewMonthRows for January), then with `openYear` the year opening of YYYY+1. False with *error.
bool writeYearClose(DataSession& session, Transaction* txn, const WorkingDays& days, bool openYear,
                    QString* error = nullptr);

// The menu program "Uzavření roku" from `shown`, the period this workstation shows (refused when
// the company has moved on from it). `fmuzavm` asks for January's day counts in the year-close
// form (empty: the computed ones are kept). False when refused, declined or failed (nothing changed then).
bool puzavr(AppState& app, Period shown, const RepairShell& shell, const DayCountDialog& fmuzavm = {});

}  // namespace dufo
