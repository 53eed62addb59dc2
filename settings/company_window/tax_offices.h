#pragma once
// The tax offices of the choice list "Číslo finančního úřadu (kraj):" (fin_urady): the name
// shown, the office code stored in XC_UFO and the hint of its territorial workplaces.

#include <QList>
#include <QString>

namespace dufo {

struct TaxOffice {
    QString name;
    int code = 0;
    QString hint;  // the first three digits of the regional number and "x"
};

// f_urad: the row of an office with its regional number (0: three blanks and "x").
TaxOffice f_urad(const QString& name, int code, int regionalNumber);
// The sixteen rows, "Vyberte fin.úřad" first.
const QList<TaxOffice>& fin_urady();
// The row of a stored XC_UFO; -1 when it is none of the codes.
int taxOfficeRow(int code);
// What the wait window shows when a row is chosen: "Číslo územního pracoviště: " and the hint.
QString taxOfficeHintText(int row);

}  // namespace dufo
