#pragma once
// The employee card's rules that need no window: the employment-type options, what each type
// enables, the start of a birth number, the corrections before a save, the top bar's name and
// the removal of a new employee's reserved row.

#include <QDate>
#include <QString>
#include <QtGlobal>

namespace dufo {

class WorkArea;

namespace employees {

// The eleven options of "Pracovní poměr": option positions 1..11 and the types they stand for
// (types 9 and 10 in the opposite order of their numbers).
int typZMoznosti(int option);
int moznostZTypu(int cpom);

// The boxes that an employment type enables on page 1.
struct PovoleniTypu {
    bool hlavniPomer = false;  // CCISH
    bool malyRozsah = false;   // M_ROZSAH
    bool zarucena = false;     // ZARM_SK
    bool kodDpp = false;       // CKOD_DPP
    bool zahranici = false;    // CPOM_SP, CPOM_ZP, CPOM_SD
};
PovoleniTypu povoleniTypu(int cpom);

// The start of a birth number from the date of birth: YYMMDD and "/", the month raised by 50
// for a woman. The sex is IS_POHLAVI ("Z" a woman, "M" a man); only when it is empty does a
// surname ending in "á" count as a woman's. Empty for an empty date.
QString zacatekRodnehoCisla(const QDate& narozen, const QString& prijmeni, const QString& pohlavi);

// The name in the card's top bar: the trimmed surname, a blank and the trimmed first name.
QString jmenoKarty(const QString& prijmeni, const QString& jmeno);

// The corrections of the edited PRAC row before it is stored: M_ROZSAH only for the types 1, 2,
// 4 and 8; CPOM_SP and CPOM_ZP only for 7 and 10; the change text of the import into TXT_DOCH
// (cut to 252 characters) when it is not empty. Only fields whose value changes are written.
bool opravyPredUlozenim(WorkArea& prac, const QString& zmenovyText);

// Removes the stored rows of a new employee whose card was dropped: the PRAC rows and the
// PRAC_CSSZ rows with the number (the areas are the card's buffered ones: the deletions are
// written at once). False with the engine's error.
bool odstranRezervaci(WorkArea& prac, WorkArea* pracCssz, qint64 ccis, QString* error = nullptr);

}  // namespace employees
}  // namespace dufo
