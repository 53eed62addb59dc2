// The ODBC layer over Qt's QODBC driver.
#include "platform/odbc/odbc.h"

#include <QDateTime>
#include <QLocale>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

#include <atomic>

namespace dufo::odbc {

namespace {

// Keeps one named Qt database connection for each open Connection object and turns query results
// into Values. The text for open() comes from the helpers that quote keyword and value pairs.
// open() registers the connection with Qt under the object's own name, query() looks it up by that
// name and copies the rows out through toValue, and close() takes it out of Qt's registry again.
// The two counters are shared by all objects: one gives each object its name, the other counts the
// open connections.
std::atomic<int> g_open{0};
// Only ever grows, so a name is not given out twice in one process, even after its object is gone.
std::atomic<int> g_serial{0};

QString driverText(const QSqlError& e)
{
    // Falls back to the driver's part alone when the full text is blank, so that the caller gets a
    // message whenever either part has one.
    QString t = e.text().trimmed();
    if (t.isEmpty())
        t = e.driverText().trimmed();
    return t;
}

// A column's value: numbers exact from the driver's text, dates as dates, NULL as null.
Value toValue(const QSqlField& field, const QVariant& v)
{
    // Must come before the switch: a NULL still carries its column's type, and an integer column's
    // NULL would otherwise come out as 0.
    if (v.isNull() || !v.isValid())
        return Value();
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return Value(Decimal(static_cast<long long>(v.toLongLong())));
    case QMetaType::Double:
    case QMetaType::Float: {
        // The shortest text that reads back as the same double, so 0.1 becomes the Decimal 0.1 and
        // not its long binary expansion. Text that is no decimal number is kept as text.
        const auto d = Decimal::parse(QString::number(v.toDouble(), 'f', QLocale::FloatingPointShortest));
        return d ? Value(*d) : Value(v.toString());
    }
    case QMetaType::Bool:
        return Value(v.toBool());
    case QMetaType::QDate:
        return Value(v.toDate());
    case QMetaType::QDateTime:
        return Value(v.toDateTime());
    default:
        break;
    }
    const QString text = v.toString();
    // With the high-precision policy the driver hands decimal columns over as text.
    const int declared = field.metaType().id();
    // The declared column type decides, not the look of the text: "12.50" from a Double column
    // becomes a Decimal, while "007" from a text column stays text.
    if (declared == QMetaType::Double || declared == QMetaType::Float || declared == QMetaType::LongLong ||
        declared == QMetaType::Int) {
        if (const auto d = Decimal::parse(text))
            return Value(*d);
    }
    return Value(text);
}

}  // namespace

QString braced(const QString& value)
{
    QString out;
    out.reserve(value.size() + 2);
    out += QLatin1Char('{');
    for (const QChar c : value) {
        // Each "}" is written twice: a}b becomes {a}}b}.
        out += c;
        if (c == QLatin1Char('}'))
            out += QLatin1Char('}');
    }
    out += QLatin1Char('}');
    return out;
}

QString connectionValue(const QString& value)
{
    // An empty value needs no braces and gives "key=;". The emptiness test also guards front() and
    // back(), which need at least one character.
    bool needs = !value.isEmpty() && (value.front().isSpace() || value.back().isSpace());
    for (const QChar c : value)
        if (c == QLatin1Char(';') || c == QLatin1Char('{') || c == QLatin1Char('}') || c == QLatin1Char('=') ||
            c.category() == QChar::Other_Control)
            needs = true;
    return needs ? braced(value) : value;
}

QString connectionText(const std::vector<std::pair<QString, QString>>& pairs)
{
    QString out;
    for (const auto& [key, value] : pairs) {
        // The keyword is matched in any case. Example: Driver = My Driver and PWD = a;b give
        // "Driver={My Driver};PWD={a;b};". Keys are written as they are, so the caller must pass
        // plain keywords.
        const bool driver = key.compare(QLatin1String("Driver"), Qt::CaseInsensitive) == 0;
        out += key + QLatin1Char('=') + (driver ? braced(value) : connectionValue(value)) + QLatin1Char(';');
    }
    return out;
}

int Rows::column(const QString& name) const
{
    for (int i = 0; i < columns.size(); ++i)
        if (columns.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// The name is fixed for the object's life and used again at each open(), which works because
// close() and a failed open() both remove it from Qt's registry.
Connection::Connection()
    : name_(QStringLiteral("dufo-odbc-%1").arg(++g_serial))
{
}

Connection::~Connection()
{
    close();
}

bool Connection::open(const QString& text, int loginTimeoutSeconds, QString* error)
{
    // Opening again replaces the old connection, which is gone even when the new login fails.
    close();
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QODBC"))) {
        if (error)
            *error = QStringLiteral("Ovladač ODBC není k dispozici.");
        return false;
    }
    bool ok = false;
    QString failure;
    {
        // The inner block ends the life of db before removeDatabase below; Qt expects no
        // QSqlDatabase copy to be left when a name is removed.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), name_);
        db.setDatabaseName(text);
        if (loginTimeoutSeconds > 0)
            db.setConnectOptions(QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=%1").arg(loginTimeoutSeconds));
        ok = db.open();
        if (!ok)
            failure = driverText(db.lastError());
    }
    if (!ok) {
        QSqlDatabase::removeDatabase(name_);
        if (error)
            *error = failure;
        return false;
    }
    open_ = true;
    ++g_open;
    return true;
}

bool Connection::isOpen() const
{
    return open_;
}

std::optional<Rows> Connection::query(const QString& sql, const QVariantList& parameters, QString* error)
{
    if (!open_) {
        if (error)
            *error = QStringLiteral("Spojení není otevřeno.");
        return std::nullopt;
    }
    // With false, Qt only looks the connection up and does not try to open it.
    QSqlDatabase db = QSqlDatabase::database(name_, false);
    QSqlQuery q(db);
    // Rows are read once from first to last, so the driver need not keep them for going back. This
    // and the precision policy have to be set before the statement runs.
    q.setForwardOnly(true);
    q.setNumericalPrecisionPolicy(QSql::HighPrecision);
    if (!q.prepare(sql)) {
        if (error)
            *error = driverText(q.lastError());
        return std::nullopt;
    }
    for (const QVariant& p : parameters)
        q.addBindValue(p);
    if (!q.exec()) {
        if (error)
            *error = driverText(q.lastError());
        return std::nullopt;
    }
    Rows out;
    // Taken before the first row, so an empty result still has its column names. A statement that
    // returns no result set gives Rows without columns, not nullopt.
    const QSqlRecord header = q.record();
    for (int i = 0; i < header.count(); ++i)
        out.columns << header.fieldName(i);
    while (q.next()) {
        const QSqlRecord r = q.record();
        QList<Value> row;
        row.reserve(r.count());
        for (int i = 0; i < r.count(); ++i)
            row << toValue(r.field(i), r.value(i));
        out.rows << row;
    }
    // next() returns false at the end of the rows and on an error alike. Without this check a read
    // broken off halfway would pass for a complete result.
    if (q.lastError().isValid()) {
        if (error)
            *error = driverText(q.lastError());
        return std::nullopt;
    }
    return out;
}

void Connection::close()
{
    // Makes a second call harmless and keeps g_open right, since the destructor and open() call
    // close() whatever the state.
    if (!open_)
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(name_, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(name_);
    open_ = false;
    --g_open;
}

int Connection::openCount()
{
    return g_open;
}

}  // namespace dufo::odbc
