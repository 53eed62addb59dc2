#pragma once
// The year opening of a year the program holds values for: the legal values into DOD, the cash
// denominations, the identifiers of deductions and child rows, the employees' tax and holiday
// year, the child credits and the built-in wage components. It asks nothing and shows nothing:
// the menu program (year_program.h) and the year close ask first and run it inside their
// transaction.

#include "routines/calendar.h"

#include <QString>
#include <functional>
#include <optional>

namespace dufo {

class DataSession;
class Transaction;
struct CompanySettings;

// Needs open in `session` (exclusively, inside `txn` when given, whose journal then takes every
// row's image at once): DOD, DODM, TRVDATA, PRAC, DETI and SLM. `days` are January's weekdays
// and weekday holidays (nullopt: those of the year's table). DNASTAV = year is written last.
// False, with *error naming the table, when the year is not held or a write fails; the caller
// rolls back. `step`, when given, is told each step's name as it begins ("DOD", "DODM",
// "TRVDATA", "PRACOVNÍCI", "SLM").
bool writeYearOpening(DataSession& session, Transaction* txn, int year, const std::optional<WorkingDays>& days,
                      QString* error = nullptr, const std::function<void(const QString&)>& step = {});

// Why the year opening of `year` may not run on this company, or nullopt when it may: the
// period is before January of the year ("Nebyla provedena uzávěrka na 2025/01."), the settings
// row has no numeric VER_STRU ("Nejprve proveďte opravu struktur !"), the year is set already
// ("Údaje pro rok 2025 již byly dříve nastaveny !"), or the period is past January of the year
// or rows of the year are stored in ROKDATA. `verStru`: the row has VER_STRU as a number.
std::optional<QString> yearOpeningRefusal(const CompanySettings& dod, bool verStru, bool rowsOfYearStored, int year);

// Whether ROKDATA, open in `session`, holds a live row of a period of `year` (looked up in its
// tag DOBD). nullopt when ROKDATA is not open or cannot be read.
std::optional<bool> rowsOfYearStored(DataSession& session, int year);

}  // namespace dufo
