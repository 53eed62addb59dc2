#pragma once
// The rows of a payroll run: the layout shared by the working rows VYPLATC and the result
// VYPLATY (also the layout of MESIC.DBF), and a computed row as the result steps make it.

#include "platform/table/file/dbf.h"
#include "platform/value/decimal.h"

#include <QDate>
#include <QList>
#include <QString>

namespace dufo {

class DataSession;
class WorkArea;

// The columns of VYPLATY in their order.
const QList<FieldDef>& vyplatyFields();

// cre_cur_v: the empty result set VYPLATC (kind 1) or VYPLATY (kind 2), replacing one of that
// name. Null for another kind or when it cannot be created.
WorkArea* cre_cur_v(DataSession& session, int kind);

// A row that the computation appends (result rows, permanent rows, isolation rows): the columns
// it may fill; every other column stays empty.
struct VyplRow {
    qint64 dprac = 0;
    int dstr = 0, dnakl = 0, dslm = 0;
    QString dsku;
    QDate datod, datdo;
    Decimal dhod, ddnu, dproc, dcena, dcastka;
    QString dsru;
    qint64 dsrs = 0, dsrv = 0, dsrk = 0;
    bool pocitat = false, rucne = false;
    int trv_typ = 0;
    QString trv_id;
};

}  // namespace dufo
