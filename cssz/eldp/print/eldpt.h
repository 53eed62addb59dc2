#pragma once
// eldpt: the marked sheets of the year list as the prints and the mail read them, every ELDP
// column and the employee's data beside it. Built in the list's data session, dropped by the
// caller when the action ends.
//
// The employee's PDF password is not copied into it: the mail reads it from PRAC when the
// sheet's PDF is made, and no template can put it into a mail.

#include "platform/table/file/dbf.h"

#include <QDate>
#include <QList>
#include <QString>

namespace dufo {
struct AppState;
class DataSession;
class WorkArea;
}  // namespace dufo

namespace dufo::cssz::eldp {

inline const QString kEldpt = QStringLiteral("ELDPT");

// The list's base condition: its year and employee range (bounds included).
struct SheetRange {
    int rok = 0;
    qint64 prac1 = 1;
    qint64 prac2 = 99999;
};

enum class EldptUse { Print, Mail };

// The columns added to the ELDP ones.
QList<FieldDef> eldptExtraFields();

// The birth number's digits grouped 3, 3 and the rest with blanks ("800 101 1238").
QString groupedBirthNumber(const QString& crodc);

// Makes ELDPT from the marked ELDP rows of the range, ordered by surname when `byName`, else by
// employee number. `vyhot`, when valid, stands as DAT_VYHOT in the set (the stored sheets are
// not changed here). Null with the error shown when it cannot be made.
WorkArea* makeEldpt(AppState& app, DataSession& s, const SheetRange& range, EldptUse use, bool byName,
                    const QDate& vyhot = QDate());

// "Některá položky nebyly dosud exportovány ..." when a row of the set has no EXPD: true to go
// on (also when every row was exported), false when the user answered No.
bool confirmUnexported(AppState& app, WorkArea& eldpt);

}  // namespace dufo::cssz::eldp
