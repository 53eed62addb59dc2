#pragma once
// The members of the settlement dialog by their window codes: which lines each one has and the
// caption of every line (the lines are numbered as on the settlement sheet of its years).

#include <QString>

namespace dufo::tax {

struct DanClen {
    QString code;
    bool pojisteni = false;  // the premium rows before line 1 (2012 to 2020)
    bool exekuce = false;    // the credit for a ceased garnishment, sleva11 (from 2022)
    bool produkty = false;   // the six tax-supported products, cas9 to cas14 under a heading (from 2024)
    bool student = false;    // the student credit sleva6 and the credit for placing a child sleva7 (to 2023)
};

// The member of `code` ("FMDAN2007" ... "FMDAN2025"); null for another code.
const DanClen* danClen(const QString& code);
// Every member code.
const QStringList& danCleny();

// The caption of a line (`field` as the record names it, or "hlava_cas", "hlava_prispevky",
// "hlava_slevy", "hlava_deti", "hlava_doplatek") in the member `code`.
QString popisek(const QString& code, const QString& field);

}  // namespace dufo::tax
