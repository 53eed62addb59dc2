#pragma once
// What the import's dialogs do with the caller's tables: the employee picker fmvypracdpn (the
// employees of one surname), fmdavky25 (the employee of a care allowance) and fmdavky25p (the
// first day of a maternity benefit). The windows (sickness/imports/ui) show this and call it.

#include <QDate>
#include <QString>
#include <QStringList>

namespace dufo {
struct AppState;
class WorkArea;
}

namespace dufo::sickness {

struct BenefitRow;

// fmvypracdpn: `prac` limited to the employees not retired whose trimmed surname is `surname`,
// ordered by number (tag CCIS), standing on `first` (the first row when it is not there).
bool openSurnamePicker(WorkArea& prac, qint64 first, const QString& surname);
// On closing: the limit off, the order by number, on the row chosen.
void closeSurnamePicker(WorkArea& prac);

// The six benefit kinds the dialogs show, and the one a row's kind marks (0-based; -1 none).
QStringList benefitKinds();
int benefitKindIndex(const QString& tagg);

// fmdavky25: the first of the three care marks that holds "A" (1 the person fell ill, 2
// quarantine, 3 cannot care), 0 when none.
int careReason(const BenefitRow& row);

// Moves `prac` (order CCIS) onto the employee of that number; false when there is none.
bool seekEmployee(WorkArea& prac, qint64 number);
// The name shown beside the number: the current employee's trimmed surname, a blank and the
// trimmed given name.
QString employeeCaption(WorkArea& prac);

// fmdavky25 "Uložit": with employee 0 (or a number of no employee) the message, false; otherwise
// the current XML_DATA row takes the employee's given name, surname, birth number and number.
bool saveCareEmployee(AppState& app, WorkArea& set, WorkArea& prac, qint64 number);

// fmdavky25p "Uložit": a date of the current period goes into DATUM_OD of the current XML_DATA
// row; any other (or none) gives the warning, false.
bool saveMaternityStart(AppState& app, WorkArea& set, const QDate& start, int dobdz);

}  // namespace dufo::sickness
