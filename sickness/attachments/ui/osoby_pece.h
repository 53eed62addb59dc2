#pragma once
// The building blocks of the 2025 windows of care (fmpriloha_os25, fmpriloha_dl25) and of the children
// (fmpriloha_ot25, fmpriloha_pp25), each bound to the attachment: the cared-for person and the
// relation, the claimed period, the care days, the statements on other persons, the work during
// the care and its last day, a child.

#include "records/nem_pril.h"

#include <QStringList>

class QWidget;

namespace dufo {
class RecordControls;
}

namespace dufo::sickness {

class nem_pril;

namespace pece {

// "Příjmení ošt. osoby", "Jméno ošt. osoby", "Rodné číslo ošt. osoby**)", "Datum narození ošt.",
// each with "(o kterou je nutné pečovat)" under it.
QWidget* osetrovanaOsoba(RecordControls& c, nem_pril& p, QWidget* parent);
// "Vztah ošet. osoby k zaměstnaci (ošetřujíci osobě)" with its legend; `upper`: typed in capitals.
QWidget* vztah(RecordControls& c, nem_pril& p, const QStringList& legend, bool upper, QWidget* parent);
// "Zaměstnanec (ošetr. osoba) má společnou domácnost s ošetřovanou osobou".
QWidget* domacnost(RecordControls& c, nem_pril& p, QWidget* parent);
// "Zaměstnanec žádá o výplatu ošetřovného za období od " … "do".
QWidget* zadanaDoba(RecordControls& c, nem_pril& p, const rec::Field<rec::NEM_PRIL, QDate>& od,
                    const rec::Field<rec::NEM_PRIL, QDate>& do_, QWidget* parent);
// "Ošetřování/péči zamětnanec osobně poskytoval v techto dnech:" with the ten pairs OS_DATOD1 ...
QWidget* dnyPece(RecordControls& c, nem_pril& p, QWidget* parent);
// OS_PEN_ANO: the maternity benefit or the parental allowance of another person.
QWidget* jinaPenezitaPomoc(RecordControls& c, nem_pril& p, QWidget* parent);
// OS_JIN_ANO: that other person fell ill, was injured, gave birth or is in quarantine.
QWidget* jinaOsobaNemocna(RecordControls& c, nem_pril& p, QWidget* parent);
// OS_PRA_ANO, the four pairs of days worked, the last day (OS_PSD_ANO, OS_P_HOD) and its working
// time (OS_P_DEL), as the care windows' last page asks them.
QWidget* praceBehemPece(RecordControls& c, nem_pril& p, QWidget* parent);
// A child: "Příjmení dítěte", "Jméno dítěte", "Rodné číslo ditěte**)", "Datum narození dítěte".
struct DiteFields {
    rec::Field<rec::NEM_PRIL, QString> prijmeni, jmeno, rodneCislo;
    rec::Field<rec::NEM_PRIL, QDate> narozeni;
};
QWidget* dite(RecordControls& c, nem_pril& p, const DiteFields& f, QWidget* parent);
inline const DiteFields kPrvniDite{rec::NEM_PRIL::F::os_prij, rec::NEM_PRIL::F::os_jmeno, rec::NEM_PRIL::F::os_rdc,
                                   rec::NEM_PRIL::F::os_datnar};
inline const DiteFields kDruheDite{rec::NEM_PRIL::F::os_prij1, rec::NEM_PRIL::F::os_jmeno1, rec::NEM_PRIL::F::os_rdc1,
                                   rec::NEM_PRIL::F::os_datnar1};

}  // namespace pece
}  // namespace dufo::sickness
