#pragma once
// The activity rows of the sheet editors (the 2009 editor and the one up to 2008): the counted
// days of a row from its dates and its ticks of months without insurance, the dates moved into
// the sheet year, and the sums under the rows.

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>

namespace dufo::cssz::eldp {

struct SheetRow {
    QString kod;
    QString mr;
    QDate od;
    QDate do_;
    int dni = 0;
    std::array<bool, 13> n{};  // months 1..12, then "1-12" (the whole year)
    int vyldob = 0;
    qint64 vymzak = 0;
    int dobod = 0;
    bool filled() const { return !kod.trimmed().isEmpty(); }
};

// valrok: a date of another year moved into the sheet year (day and month kept); an empty date
// stays empty, 29 February into a year without it gives an empty date.
QDate valrok(const QDate& date, int rok);

// valdat: the row's counted days: To - From + 1 less the days of each ticked month inside the
// row; a tick outside the row (or "1-12" on a row that is not the whole year) is cleared and its
// message ("Měsíc 2 neleží v zadaném intervalu Od - Do") returned for the wait window. Without
// both dates the days are 0. The result stays within 0..999.
QStringList valdat(SheetRow& row, int rok);

// val_mr: "A" and "N" stay, anything else becomes one blank.
void val_mr(SheetRow& row);

struct SheetSums {
    int vyldoby = 0;
    qint64 vymzakl = 0;
    int dobod = 0;
};
// prepocet: the sums over the rows whose code is not blank.
SheetSums prepocet(const std::array<SheetRow, 3>& rows);

}  // namespace dufo::cssz::eldp
