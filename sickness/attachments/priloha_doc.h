#pragma once
// What the writers of an attachment's documents read, apart from the record's table columns:
// the properties that are not stored (the employee's data that pracovnik fills, the item's data
// that the sick-pay item window fills), and the whole input of one document.

#include "records/nem_pril.h"
#include "records/pril_zakl.h"
#include "settings/company_settings.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <vector>

namespace dufo::sickness {

// The attachment's properties that NEM_PRIL does not keep.
struct PrilohaUdaje {
    int rok = 0;             // year of the item's first day (it picks the print layout)
    QString jmeno, prijmeni, rod_cislo, titul;  // as the employee record keeps them (a birth number with "/")
    QString dr_cinnosti;     // kind of gainful activity (JB_REL of PRAC_CSSZ, "0" without a row)
    QString cislo_pn;        // number of the item's sick note or benefit decision
    QDate cdatz, cdatk;      // start and end of the employment
    QDate datod, datdo;      // first and last day of the item
    QDate dat_nar;           // birth date
};

// One document's input: the record's columns and further properties as they stand, the rows of
// PRIL_ZAKL in their order (blank rows, period 0, included), the company settings DOD and the
// user's working date uz_datum.
struct PrilohaDoc {
    const rec::NEM_PRIL& p;
    const PrilohaUdaje& u;
    std::vector<rec::PRIL_ZAKL> zakl;
    CompanySettings dod;
    QDate uz_datum;
};

// A document built, or refused: `chyba` then says why in Czech, naming the field (the message the
// export shows), and `bytes` is empty.
struct XmlVysledek {
    QByteArray bytes;
    QString chyba;
    bool ok() const { return chyba.isEmpty(); }
};

}  // namespace dufo::sickness
