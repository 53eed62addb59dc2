#pragma once
// Z_BANKY: the rows a statement reader gives, one header row for each statement of a file and one
// item row for each movement, in the order of the file. ZBankyRow is one row in memory; the set
// itself can be made in a data session for a host that wants it as a table.

#include "platform/table/file/dbf.h"
#include "platform/value/decimal.h"

#include <QDate>
#include <QList>
#include <QString>

namespace dufo {
class DataSession;
class WorkArea;
}

namespace dufo::bank {

inline const QString kZBanky = QStringLiteral("Z_BANKY");

struct ZBankyRow {
    bool hlavicka = false;     // a statement's header row
    Decimal pocatek;           // N(14,2) opening balance
    Decimal konec;             // N(14,2) closing balance
    QString menauctu;          // C(3) currency of the account
    QString kl_nazev;          // C(30) name of the account
    qint64 kl_predc = 0;       // N(6) own account: prefix
    qint64 kl_nucet = 0;       // N(10) number
    qint64 kl_banka = 0;       // N(4) bank code
    QString kl_ucet;           // C(23) as text
    qint64 c_vypisu = 0;       // N(5) statement number
    QDate d_vypisu;            // statement date (or the movement's own date)
    qint64 ps_predc = 0;       // N(6) counter-account: prefix
    qint64 ps_nucet = 0;       // N(10) number
    qint64 ps_banka = 0;       // N(4) bank code
    QString ps_ucet;           // C(23) as text
    QString mena;              // C(3) currency of the movement
    Decimal castka;            // N(14,2) credit positive, debit negative
    bool storno = false;       // cancels an earlier posting
    qint64 vs = 0;             // N(10) variable symbol
    qint64 ks = 0;             // N(4) constant symbol
    qint64 ss = 0;             // N(10) specific symbol
    QString text1;             // C(30)
    QString text2;             // C(30)
    friend bool operator==(const ZBankyRow&, const ZBankyRow&) = default;
};

QList<FieldDef> zBankyFields();

// The texts cut to their columns' widths, without the blanks that pad them. A number too wide for its column is not cut: the
// reader refuses the record (see fitsColumns).
void cutTexts(ZBankyRow& row);
// Empty when every number fits its column, else the Czech name of the first one that does not.
QString columnTooNarrow(const ZBankyRow& row);

// Z_BANKY made empty in `session`, replacing a set of that alias; null with the session's error
// when it cannot be made.
WorkArea* createZBanky(DataSession& session);
bool appendRow(WorkArea& set, const ZBankyRow& row);
bool appendRows(WorkArea& set, const QList<ZBankyRow>& rows);
// The current row of the set.
ZBankyRow readRow(WorkArea& set);

}  // namespace dufo::bank
