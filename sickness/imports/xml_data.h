#pragma once
// XML_DATA: the notifications of one import, one row a notification, in the sick-note list's data
// session. Each import makes the set anew in a layout of its own: the e-sick-note layout (kinds 1
// to 6 of the sick-note notifications, ordered by surname and kind) and the benefit layout (care
// allowance and maternity, in the order read). The entry form fills a new or changed item from the
// current row; readSickNoteRow and readBenefitRow give that row typed.
//
// A text longer than its field is stored cut to the field's width. Field names have at most ten
// characters: the cared-for person's surname is the field OS_PRIJMEN.

#include "platform/table/file/dbf.h"

#include <QDate>
#include <QList>
#include <QString>

namespace dufo {
class DataSession;
class WorkArea;
}

namespace dufo::sickness {

inline const QString kXmlData = QStringLiteral("XML_DATA");

// One e-sick-note notification: the fields of the e-sick-note layout, in its order.
struct SickNoteRow {
    int tagg = 0;            // kind 1-6
    QString vs;              // C(20) variable symbol as read
    QString notifikace;      // C(20) kind name
    QString cislo_r;         // C(20) the e-sick-note's number
    QString jmeno;           // C(30)
    QString prijmeni;        // C(30)
    QDate dat_nar;
    QString rod_cislo;       // C(12)
    QDate nemoc_od;          // first day of incapacity
    QDate trvani;            // date as of which a continuing incapacity was confirmed
    QDate nemoc_do;          // last day of incapacity
    QString kod_n;           // C(3) code of the kind of illness
    QString poznamka;        // C(60) remark of the notification
    QString uraz;            // C(1) work injury
    QString uraz_jo;         // C(1) injury caused by another person
    QString uraz_alk;        // C(1) under alcohol or drugs
    QString pozn;            // C(75) the changed attributes (kind 5), or the period remark
    bool nezpr = false;      // excluded from processing
    friend bool operator==(const SickNoteRow&, const SickNoteRow&) = default;
};

// One benefit notification: the fields of the benefit layout, in its order.
struct BenefitRow {
    QString tagg;            // C(3) "OSE" or "PPM"
    QString podani;          // C(13) "OSE-Vznik", "OSE-Ukonceni", "OSE-Trvani", "PPM-potvrzeni"
    QString oprava;          // C(1) corrective filing mark
    QString vs;              // C(20)
    QString cislo_r;         // C(20) decision number
    QString jmeno;           // C(30) the employee's given name (maternity: as notified)
    QString prijmeni;        // C(30)
    QString rod_cislo;       // C(12)
    QDate dat_nar;           // the employee's birth date (maternity only)
    qint64 ccis = 0;         // employee number, 0 until identified
    QDate datum_v;           // the day it was made out (vystavení)
    QDate datum_t;           // date as of which the care continues
    QDate datum_od;          // first day (maternity: the day the clerk enters)
    QDate datum_do;          // last day
    QString os_jmeno;        // C(30) the cared-for person
    QString os_prijmeni;     // C(30)
    QString os_rdc;          // C(12)
    QDate os_dat_nar;
    QString onemocnela;      // C(1) "A": the cared-for person fell ill
    QString karantena;       // C(1) "A": quarantine ordered
    QString nemuze;          // C(1) "A": cannot care for the child
    QString poznamka;        // C(60) the closing tag that produced the row ("/PodaniRpop1" ...)
    bool nezpr = false;      // excluded from processing
    QString pozn;            // C(75) the period remark
    QDate datum_p;           // date of delivery
    QDate datum_pp;          // expected date of delivery
    friend bool operator==(const BenefitRow&, const BenefitRow&) = default;
};

QList<FieldDef> sickNoteFields();
QList<FieldDef> benefitFields();

// XML_DATA made empty in `session` in the layout, replacing a set of that alias; the e-sick-note
// layout with its tag PRIJMENI (surname in 30 characters, then TAGG right-aligned in 10) set as
// the order. Null with the session's error when it cannot be made.
WorkArea* createSickNoteSet(DataSession& session);
WorkArea* createBenefitSet(DataSession& session);

bool appendRow(WorkArea& set, const SickNoteRow& row);
bool appendRow(WorkArea& set, const BenefitRow& row);
// The current row (texts as stored, trailing blanks trimmed).
SickNoteRow readSickNoteRow(WorkArea& set);
BenefitRow readBenefitRow(WorkArea& set);
// Writes every field of the current row.
bool writeRow(WorkArea& set, const SickNoteRow& row);
bool writeRow(WorkArea& set, const BenefitRow& row);

}  // namespace dufo::sickness
