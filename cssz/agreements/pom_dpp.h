#pragma once
// The rows of the report on agreements to perform work (POM_DPP): one row per reported worker
// of a period, with the worker's data, the income settled in the period and the actions of the
// report. The rows live in the result set POM_DPP of a window's data session; this file turns
// them into plain rows and back, derives the actions of a row from its dates, and names the
// rows that cannot be reported.

#include "platform/table/file/dbf.h"
#include "platform/value/decimal.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

namespace dufo {
class DataSession;
class WorkArea;
}

namespace dufo::cssz {

struct DppRow {
    qint64 prac = 0;     // employee number
    Decimal hruba;       // income settled in the period (sum of the gross-pay rows)
    int obdobi = 0;      // the period, filled only in MESIC_DPP.DBF
    QString prijmeni, jmeno;
    QDate cnar, cdatz, cdatk;
    QString cnarm;       // place of birth
    int cpojz = 0;       // the health insurer's code; 0 when not found
    QString crpri, cstatp, id_pohlavi, crodc;
    bool v_dpp = false;   // income report
    bool nv_dpp = false;  // start with an income report
    bool sv_dpp = false;  // end with an income report
    bool o_dpp = false;   // correction
    bool s_dpp = false;   // cancellation
    bool ps_dpp = false;  // income settled after the agreement ended
    bool czmr_dpp = false;
    QString ckod_dpp = QStringLiteral("T");
    bool ozn = false;     // the start has already been reported
    qint64 recno = 0;     // the row's number in POM_DPP (form number of the file)

    bool hasAction() const { return v_dpp || nv_dpp || sv_dpp || o_dpp || s_dpp; }
};

// The DPP code of CKOD_DPP: positions 2 to 8 of the card's list give "T" to "Z", any other "T".
QString kod_dpp(int ckod);

// The actions of a row of period [first, last] from its start, end and `ozn`. False when the
// row is to be removed (the agreement ended before the period and nothing was settled in it).
bool akce_dpp(DppRow& row, const QDate& first, const QDate& last);

// The fields of POM_DPP and of MESIC_DPP.DBF, in their order.
const QList<FieldDef>& pomDppFields();

// POM_DPP made anew in `session` with `rows` (their record numbers are their positions).
WorkArea* vytvor_pom_dpp(DataSession& session, const std::vector<DppRow>& rows);
// The values of one row for POM_DPP.
FieldValues pomDppValues(const DppRow& row);
// The row on the current record of `pom`.
DppRow pomDppRow(WorkArea& pom);
// Every row of POM_DPP that was not removed, in record order, with its record number.
std::vector<DppRow> radky_pom_dpp(WorkArea& pom);

// The rows that cannot be reported (no start, income or end action; insurer 0): one line each,
// "číslo – příjmení jméno: reason". Empty when every row can be reported.
QStringList chybne_radky(const std::vector<DppRow>& rows);

}  // namespace dufo::cssz
