// The attendance portal's preliminary hourly pay.
#include "monthly/sql/portal_pay.h"

#include "employees/rows/rows.h"
#include "monthly/sql/vqsql.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/table/file/paths.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <QHash>

namespace dufo {

namespace {

const QString kNast = QStringLiteral("NAST_DOCH");

// A value that cannot be read becomes a default Value here, so callers have one case to test:
// empty text.
QString textOf(WorkArea& a, QStringView field)
{
    return a.value(field).value_or(Value()).text().trimmed();
}

using employees::commitRow;

}  // namespace

QString portalPayText(const Decimal& payment)
{
    // A payment of 187.6 gives "Předběžně: 188 Kč/hod."; the rounding touches only this text.
    return QStringLiteral("Předběžně: ") + payment.round(0).toString() + QStringLiteral(" Kč/hod.");
}

std::optional<QList<PortalPay>> readPortalPay(vqSql& link, int period, QString* error)
{
    const auto rows = link.dotaz(QStringLiteral("SELECT * FROM WorkerPayment WHERE Month = ?"), {QVariant(period)}, error);
    if (!rows)
        return std::nullopt;
    // The query selects all columns, so the two needed are located by name and their order in the
    // table does not matter.
    const int worker = rows->column(QStringLiteral("WorkerNumber")), pay = rows->column(QStringLiteral("PAYMENT"));
    QList<PortalPay> out;
    // A result without either column is an empty list and not a failure, so the caller shows no
    // error text for it.
    if (worker < 0 || pay < 0)
        return out;
    for (const QList<Value>& r : rows->rows) {
        const Value& w = r.at(worker);
        const Value& p = r.at(pay);
        if (!w.isNumeric() || !p.isNumeric())
            continue;
        out << PortalPay{w.integer(), p.number()};
    }
    return out;
}

std::optional<PortalServer> portalServer(AppState& app, DataSession& session)
{
    const bool hadPaths = session.area(QStringLiteral("D_CESTY"));
    if (!hadPaths) {
        // openTable takes no session and opens in vq's current one, so vq is switched to this
        // session for the call. The former number is put back before ok is tested, so a failed
        // open does not leave vq in the wrong session.
        const int keep = app.vq->vratds();
        app.vq->nastavds(Value(session.id()));
        const bool ok = openTable(app, QStringLiteral("D_CESTY"));
        app.vq->nastavds(Value(keep));
        if (!ok)
            return std::nullopt;
    }
    WorkArea* paths = session.area(QStringLiteral("D_CESTY"));
    paths->goTop();
    // The folder is copied out before the area is closed below. D_CESTY is closed only when it was
    // opened here, so a table the caller had open stays open.
    const QString folder = paths->eof() ? QString() : textOf(*paths, u"DOCHAZKA");
    if (!hadPaths && !app.vq->closeReported(session, QStringLiteral("D_CESTY"), QStringLiteral("PORTAL")))
        return std::nullopt;
    if (folder.isEmpty())
        return std::nullopt;
    const auto dir = paths::resolveExisting(folder, app.startFolder);
    const auto file = dir ? paths::resolveExisting(QStringLiteral("NAST.DBF"), *dir) : std::nullopt;
    if (!file)
        return std::nullopt;
    if (!app.vq->closeReported(session, kNast, QStringLiteral("PORTAL")))
        return std::nullopt;
    UseOptions o;
    o.alias = kNast;
    o.readOnly = true;
    o.select = false;
    WorkArea* nast = session.use(*file, o);
    if (!nast)
        return std::nullopt;
    PortalServer s;
    nast->goTop();
    // An empty NAST.DBF still yields a PortalServer, with four empty strings; Pripojeni then
    // returns false for the empty address without a message.
    if (!nast->eof()) {
        s.adresa = textOf(*nast, u"SQLADRESA");
        s.jmeno = textOf(*nast, u"SQLJMENO");
        s.heslo = textOf(*nast, u"SQLHESLO");
        s.databaze = textOf(*nast, u"SQLDATA");
    }
    if (!app.vq->closeReported(session, kNast, QStringLiteral("PORTAL")))
        return std::nullopt;
    return s;
}

std::optional<QList<PortalPay>> fetchPortalPay(AppState& app, DataSession& session, int period)
{
    const auto server = portalServer(app, session);
    if (!server)
        return std::nullopt;
    vqSql link(app);
    link.lcAdresa = server->adresa;
    link.lcJmeno = server->jmeno;
    link.lcHeslo = server->heslo;
    link.lcDatabaze = server->databaze;
    if (!link.Pripojeni())
        return std::nullopt;
    QString error;
    auto pay = readPortalPay(link, period, &error);
    // Closed before the message, so the connection is not held open while the user reads it.
    link.Ukonceni();
    if (!pay)
        app.vq->zprava({error, QString(), ui::Icon::None, ui::Buttons::Ok, ui::Answer::Ok});
    return pay;
}

bool nactiPortal(AppState& app, DataSession& session, WorkArea& prac, int period)
{
    const qint64 at = prac.recno();
    QHash<qint64, std::uint32_t> rowOf;
    const QString blank(30, QLatin1Char(' '));
    const std::uint32_t count = prac.recordCount();
    for (std::uint32_t r = 1; r <= count; ++r) {
        if (!prac.go(r) || prac.isDeleted().value_or(true))
            continue;
        // A live row is entered before the test for empty DNAZ, otherwise an employee whose text
        // is already blank would get no pay. With a repeated CCIS the last row replaces the
        // earlier one.
        rowOf.insert(prac.value(u"CCIS").value_or(Value()).integer(), r);
        if (textOf(prac, u"DNAZ").isEmpty())
            continue;
        if (!prac.replace(u"DNAZ", Value(blank)) || !commitRow(prac))
            app.vq->chyba(1, prac.lastError(), QStringLiteral("FMVYPLATY/DNAZ"));
    }
    // Both exits after the loop go through here, which puts prac back on the record it stood on at
    // entry.
    auto done = [&](bool ok) {
        prac.go(at);
        return ok;
    };
    const auto pay = fetchPortalPay(app, session, period);
    if (!pay)
        return done(false);
    for (const PortalPay& p : *pay) {
        const auto r = rowOf.constFind(p.worker);
        if (r == rowOf.constEnd() || !prac.go(*r))
            continue;
        if (!prac.replace(u"DNAZ", Value(portalPayText(p.payment))) || !commitRow(prac))
            app.vq->chyba(1, prac.lastError(), QStringLiteral("FMVYPLATY/DNAZ"));
    }
    // True also when the list is empty or matches no employee.
    return done(true);
}

}  // namespace dufo
