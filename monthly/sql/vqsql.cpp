// The attendance portal's SQL link.
#include "monthly/sql/vqsql.h"

#include "platform/value/savedvars.h"
#include "vq_class/app_state.h"
#include "vq_class/folders.h"
#include "vq_class/vq_proc.h"

#include <QDir>

namespace dufo {

QString sqlConfigPath(const AppState& app)
{
    // the settings folder as stored ("DATA_NAST\"), on this system and from the start folder
    const QString folder = app.ccfnas.isEmpty() ? QStringLiteral("DATA_NAST") : app.ccfnas;
    return QDir(localFolder(app, folder)).filePath(QStringLiteral("SQL.CFG"));
}

QString sqlDriverName(const AppState& app)
{
    // A file that cannot be read and a blank OVLADAC both end at the default driver.
    SavedVars v;
    if (v.read(sqlConfigPath(app))) {
        const QString name = v.value(QStringLiteral("OVLADAC")).text().trimmed();
        if (!name.isEmpty())
            return name;
    }
    return kSqlDefaultDriver;
}

vqSql::vqSql(AppState& app) : app_(app)
{
    // Looked up once, here; connectionText reads the property at connect time, so a value the
    // caller sets afterwards takes effect.
    lcOvladac = sqlDriverName(app);
}

vqSql::~vqSql()
{
    // Closed directly and not through Ukonceni, so no wait text appears when the object goes out
    // of scope.
    connection_.close();
}

QString vqSql::connectionText() const
{
    std::vector<std::pair<QString, QString>> parts{{QStringLiteral("Driver"), lcOvladac.trimmed()},
                                                   {QStringLiteral("Server"), lcAdresa.trimmed()},
                                                   {QStringLiteral("Database"), lcDatabaze.trimmed()}};
    // The name decides the login: with one, uid and pwd are sent; with only blanks in it,
    // Trusted_Connection is sent as Yes and lcHeslo is ignored.
    if (!lcJmeno.trimmed().isEmpty()) {
        parts.emplace_back(QStringLiteral("uid"), lcJmeno.trimmed());
        parts.emplace_back(QStringLiteral("pwd"), lcHeslo.trimmed());
    } else {
        parts.emplace_back(QStringLiteral("Trusted_Connection"), QStringLiteral("Yes"));
    }
    return odbc::connectionText(parts);
}

bool vqSql::Pripojeni()
{
    if (lcAdresa.trimmed().isEmpty())
        return false;
    // Ends an earlier connection first, as the object holds a single one and the properties may
    // have changed since.
    Ukonceni();
    app_.vq->wait(QStringLiteral("Navazuji spojení s SQL serverem ..."));
    QString error;
    const bool ok = connection_.open(connectionText(), 15, &error);
    app_.vq->wait(QString());
    if (!ok) {
        lnSpojeni = -1;
        app_.vq->zprava({QStringLiteral("Spojení s SQL serverem se nezdařilo."), QStringLiteral("Upozornění ... "),
                         ui::Icon::Exclamation, ui::Buttons::Ok, ui::Answer::Ok});
        return false;
    }
    lnSpojeni = 1;
    return true;
}

void vqSql::Ukonceni()
{
    // Without an open connection nothing changes, so a second call does nothing and the -1 of a
    // failed Pripojeni stays in lnSpojeni.
    if (!connection_.isOpen())
        return;
    app_.vq->wait(QStringLiteral("Ukončuji spojení s SQL serverem ..."));
    connection_.close();
    lnSpojeni = 0;
    app_.vq->wait(QString());
}

std::optional<odbc::Rows> vqSql::dotaz(const QString& sql, const QVariantList& parameters, QString* error)
{
    return connection_.query(sql, parameters, error);
}

QString vqSql::VratDatum(const QDate& date)
{
    if (!date.isValid())
        return QStringLiteral("NULL");
    // 5 March 2024 gives '2024/03/05' with the quotes; month and day are padded to two digits. The
    // NULL above is unquoted.
    return QStringLiteral("'%1/%2/%3'")
        .arg(date.year())
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.day(), 2, 10, QLatin1Char('0'));
}

}  // namespace dufo
