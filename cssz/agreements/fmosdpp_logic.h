#pragma once
// What the manual report window (FMOSDPP, "Oprav, storno výkaz příjmů DPP") does apart from its
// controls: the checks of the action boxes, the row of a picked worker, saving a row into
// POM_DPP and removing one. The window never writes MESIC_DPP.DBF nor an employee record.

#include "cssz/agreements/pom_dpp.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace dufo {
class DataSession;
class WorkArea;
}

namespace dufo::cssz {

// The action boxes of the window, in the order of the row's flags.
enum class DppBox { Nastup, Vykaz, Skonceni, Oprava, Storno, PoSkonceni };

// The answer to ticking `box` on `row` (whose flags already hold the box ticked) in the period
// [first, last]: the messages to show (information icon) and whether the box is unticked again.
// Ticking "Storno" with an income sets the income to 0 in `row` and keeps the box.
struct BoxCheck {
    QStringList messages;
    bool untick = false;
};
BoxCheck kontrola_akce(DppBox box, DppRow& row, const QDate& first, const QDate& last);

// The worker's data from the employee table's current row (PRAC), the place of birth of his
// PRAC_CSSZ row when he has no birth number, the insurer's code of POJ and the DPP letter; the
// income and the actions are not touched.
void nacti_pracovnika(DppRow& row, WorkArea& prac, WorkArea* pracCssz, WorkArea* poj);

// Whether the employee number belongs to an agreement worker (CPOM 3) of `prac`; leaves the
// table on him when it does.
bool je_dohodar(WorkArea& prac, qint64 ccis);

// "Uložení zázn.": the row rewritten when POM_DPP has one for its worker ("Pracovník byl
// aktualizován:"), else added at the end ("Pracovník byl uložen do záznamu:"); obdobi 0, ozn and
// czmr_dpp false. The message to show; empty when the worker number is 0 (nothing done).
QString uloz_radek(WorkArea& pom, DppRow row);

}  // namespace dufo::cssz
