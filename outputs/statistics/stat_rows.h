#pragma once
// The stored wage rows of closed periods (ROKDATA) as the statistics read them: one pass over the
// table through the bulk reader, the rows of the periods from..to handed over one by one.

#include "platform/value/decimal.h"

#include <QDate>

#include <functional>

namespace dufo {
class DataSession;
}

namespace dufo::outputs {

struct StoredRow {
    int dobd = 0;
    qint64 dprac = 0;
    int dslm = 0;
    int dstr = 0;
    int dnakl = 0;
    Decimal dhod, ddnu, dcastka;
    QDate datod, datdo;
    bool dovol_s = false;  // a row that draws old holiday counted in days
};

// False when ROKDATA is not open in the session.
bool scanStoredRows(DataSession& session, int from, int to, const std::function<void(const StoredRow&)>& visit);

}  // namespace dufo::outputs
