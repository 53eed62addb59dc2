#pragma once
// vqSql: the connection to the attendance portal's SQL Server database over ODBC. The connection
// text is built from the properties, never spliced raw (odbc::connectionText); the driver's name is the installation's
// setting (SQL.CFG in the settings folder, OVLADAC; "FreeTDS" when not set). The object owns one
// connection: Pripojeni opens it, Ukonceni (or the object's end) closes it.

#include "platform/odbc/odbc.h"

#include <QDate>
#include <QString>
#include <QVariantList>

#include <optional>

namespace dufo {

struct AppState;

// The ODBC driver name for the portal's server: OVLADAC of SQL.CFG in the settings folder.
inline const QString kSqlDefaultDriver = QStringLiteral("FreeTDS");
QString sqlConfigPath(const AppState& app);
QString sqlDriverName(const AppState& app);

class vqSql {
public:
    explicit vqSql(AppState& app);
    ~vqSql();
    vqSql(const vqSql&) = delete;
    vqSql& operator=(const vqSql&) = delete;

    QString lcAdresa;
    QString lcDatabaze;
    QString lcJmeno;   // empty: a trusted login
    QString lcHeslo;   // used only inside the connection text
    QString lcOvladac; // the ODBC driver's name (from the installation's setting)
    int lnSpojeni = 0; // 1 while connected, negative after a failed connect

    // The connection text of the properties (trimmed values, braced).
    QString connectionText() const;  // values through odbc::connectionValue

    // Connects. No address: false without a message. A failed connect: "Spojení s SQL serverem
    // se nezdařilo." and false.
    bool Pripojeni();
    void Ukonceni();
    bool connected() const { return connection_.isOpen(); }

    // A statement with bound parameters on the open connection; nullopt with the driver's text.
    std::optional<odbc::Rows> dotaz(const QString& sql, const QVariantList& parameters, QString* error);

    // A date as an SQL literal: 'YYYY/MM/DD', the empty date NULL.
    static QString VratDatum(const QDate& date);

private:
    AppState& app_;
    odbc::Connection connection_;
};

}  // namespace dufo
