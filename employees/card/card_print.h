#pragma once
// The employee card's printout: the four names the layout r0karta reads and the result set
// tisk_prac1 (children, spouse, and with SL_ANO the permanent and standing components).

#include "platform/value/value.h"

#include <QString>
#include <QtGlobal>

namespace dufo {

class DataSession;
class WorkArea;

namespace expr {
class Variables;
}

namespace employees {

struct CardNames {
    QString naz_poj, naz_pen_poj, naz_vyp_str, naz_nak_str;
};

// The names of the employee's health insurer, pension insurer, pay and cost centres from POJ
// and STR of the session (each empty when its row or table is missing).
CardNames jmenaKarty(DataSession& session, WorkArea& prac);
// Puts the names into the variables under their names.
void nastavJmena(expr::Variables& scope, const CardNames& names);

// Creates tisk_prac1 in the session and fills it for the employee from the stored DETI rows,
// and with slAno from TRVDATA and ZALDATA (kinds from SLM); the first row current. DETI, TRVDATA,
// ZALDATA and SLM are read when open in the session. Null with the engine's error.
WorkArea* naplnTiskPrac1(DataSession& session, qint64 ccis, bool slAno, QString* error = nullptr);

}  // namespace employees
}  // namespace dufo
