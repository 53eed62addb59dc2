#pragma once
// The attendance portal's preliminary hourly pay: read from its table WorkerPayment for one
// period over one vqSql connection, closed after the read, and written as the text DNAZ of each
// employee of PRAC.

#include "platform/value/decimal.h"

#include <QList>
#include <QString>

#include <optional>

namespace dufo {

struct AppState;
class DataSession;
class WorkArea;
class vqSql;

struct PortalPay {
    qint64 worker = 0;
    Decimal payment;
};

// "Předběžně: " + the pay rounded to whole crowns + " Kč/hod.".
QString portalPayText(const Decimal& payment);

// The rows of WorkerPayment whose Month is `period` (bound, never spliced), on a connected link;
// rows with a NULL (or non-numeric) PAYMENT or WorkerNumber are skipped. nullopt with the
// driver's text in *error.
std::optional<QList<PortalPay>> readPortalPay(vqSql& link, int period, QString* error);

// The connection values the attendance program keeps in its NAST.DBF.
struct PortalServer {
    QString adresa, jmeno, heslo, databaze;
};

// The NAST.DBF named by DOCHAZKA of D_CESTY (opened in `session` when not open, through the
// service object), read from its first row under the alias NAST_DOCH, read-only, and closed
// again. nullopt when no folder is set, the folder holds no NAST.DBF or it cannot be read.
std::optional<PortalServer> portalServer(AppState& app, DataSession& session);

// The pay of `period` read from the portal named by portalServer: the link connects, reads and
// is closed. nullopt when there is no server, the connection failed (the link's own message) or
// the query failed (the driver's text shown).
std::optional<QList<PortalPay>> fetchPortalPay(AppState& app, DataSession& session, int period);

// The hub's reading of the portal for `period` (the question is the caller's): DNAZ of every row
// of `prac` becomes blank, then the link connects, reads, and is closed; each employee found gets
// his text. A failed connection leaves DNAZ blank (the link's own message); a failed query shows
// the driver's text. False when nothing was read.
bool nactiPortal(AppState& app, DataSession& session, WorkArea& prac, int period);

}  // namespace dufo
