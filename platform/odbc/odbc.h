#pragma once
// A small ODBC layer: the connection text built from keyword and value pairs, each value braced,
// and a connection through Qt's ODBC driver that runs queries with bound parameters and gives
// their rows as values. A connection is closed when the object goes (or by close()).

#include "platform/value/value.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace dufo::odbc {

// A value as the connection text carries it: "{" value "}" with every "}" doubled, so that no
// value can end its pair or add a keyword of its own.
QString braced(const QString& value);

// A value as it goes into the connection text: braced when it holds a character that could end
// its pair or start another (";", "{", "}", "=") or blanks at either end, else as it is. (Some
// drivers, SQLite's among them, do not take braces off their own attributes; the driver manager
// and the SQL Server drivers do.)
QString connectionValue(const QString& value);

// "key=value;key=value;..." in the given order, each value through connectionValue and the
// driver's name always braced; a trailing semicolon.
QString connectionText(const std::vector<std::pair<QString, QString>>& pairs);

// A query's result: its column names and its rows, one value a column (SQL NULL is a null
// Value; numbers are exact Decimals read from the driver's text, never through a double).
struct Rows {
    QStringList columns;
    QList<QList<Value>> rows;
    int column(const QString& name) const;  // case-insensitive; -1 when missing
};

class Connection {
public:
    Connection();
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Opens the connection text; false with the driver's text in *error. A login that does not
    // answer within loginTimeoutSeconds fails.
    bool open(const QString& text, int loginTimeoutSeconds = 15, QString* error = nullptr);
    bool isOpen() const;
    // Runs `sql` with the parameters bound in order ("?" placeholders); nullopt with the
    // driver's text in *error.
    std::optional<Rows> query(const QString& sql, const QVariantList& parameters = {}, QString* error = nullptr);
    void close();

    // How many connections of this layer are open in the process (for checks).
    static int openCount();

private:
    QString name_;
    bool open_ = false;
};

}  // namespace dufo::odbc
