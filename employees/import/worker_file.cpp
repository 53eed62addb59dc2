/*
 * Turns the bytes of a JSON file into typed staging rows without touching any table.
 * readWorkerFile checks the outer form, maps each object by lower-case key and passes its members
 * through small converters that cut texts to a width and give an empty value or 0 for what they
 * cannot read. So a bad member costs only its own column, while a wrong structure rejects the
 * whole file with a reason.
 */
#include "employees/import/worker_file.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace dufo::employees {

namespace {

// The members of an object by their lower-case key.
QHash<QString, QJsonValue> byKey(const QJsonObject& o)
{
    QHash<QString, QJsonValue> out;
    // If two keys differ only in case, the one met last wins.
    for (auto it = o.begin(); it != o.end(); ++it)
        out.insert(it.key().toLower(), it.value());
    return out;
}

QString text(const QHash<QString, QJsonValue>& m, const char* key, int width)
{
    const QJsonValue v = m.value(QString::fromLatin1(key));
    QString t;
    if (v.isString())
        t = v.toString();
    else if (v.isDouble())
        t = QString::number(v.toDouble(), 'g', 15);
    return t.trimmed().left(width);
}

Decimal number(const QHash<QString, QJsonValue>& m, const char* key, int places)
{
    const QJsonValue v = m.value(QString::fromLatin1(key));
    if (v.isDouble())
        return Decimal::fromDoubleAtEdge(v.toDouble(), places);
    if (v.isString())
        return Decimal::parse(v.toString()).value_or(Decimal(0)).round(places);
    // Null, missing and boolean members end here, as 0.
    return 0;
}

bool flag(const QHash<QString, QJsonValue>& m, const char* key)
{
    const QJsonValue v = m.value(QString::fromLatin1(key));
    // Only a JSON true counts; the text "true" or the number 1 gives false.
    return v.isBool() && v.toBool();
}

}  // namespace

QDate datum2(const QJsonValue& value)
{
    if (!value.isString())
        return {};
    // Anchored at the start only, so a time may follow: "2024-03-05T08:00:00" gives 5 March 2024.
    // "2024-02-30" matches as well but yields an invalid date.
    static const QRegularExpression iso(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})"));
    const auto m = iso.match(value.toString());
    if (!m.hasMatch())
        return {};
    return QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
}

int postcodeFromText(const QString& text)
{
    QString digits = text;
    digits.remove(QRegularExpression(QStringLiteral("\\s")));
    static const QRegularExpression five(QStringLiteral("^\\d{5}$"));
    // The result is a number, so a leading zero is lost: "01234" becomes 1234.
    return five.match(digits).hasMatch() ? digits.toInt() : 0;
}

Decimal hoursFromText(const QString& text)
{
    // Up to three digits and two decimals, with no sign or unit: "37,5" passes, while "37,125",
    // "-8" and "40 h" give 0.
    static const QRegularExpression plain(QStringLiteral("^\\d{1,3}([.,]\\d{1,2})?$"));
    const QString t = text.trimmed();
    if (!plain.match(t).hasMatch())
        return 0;
    return Decimal::parse(QString(t).replace(QLatin1Char(','), QLatin1Char('.'))).value_or(Decimal(0));
}

std::optional<P_DOCH> readWorkerFile(const QByteArray& content, QString* error)
{
    QJsonParseError pe;
    const QJsonDocument doc = QJsonDocument::fromJson(content, &pe);
    auto fail = [&](const QString& why) {
        if (error)
            *error = why;
        return std::nullopt;
    };
    if (pe.error != QJsonParseError::NoError)
        return fail(QStringLiteral("chybný zápis JSON na pozici %1").arg(pe.offset));
    if (!doc.isArray())
        return fail(QStringLiteral("soubor neobsahuje seznam pracovníků"));
    P_DOCH rows;
    const QJsonArray all = doc.array();
    for (const QJsonValue& element : all) {
        if (element.isNull())
            continue;
        // One element of another kind rejects the file, and the rows already read are dropped with
        // it.
        if (!element.isObject())
            return fail(QStringLiteral("položka %1 seznamu není pracovník").arg(rows.size() + 1));
        const auto m = byKey(element.toObject());
        DochRow r;
        // Anything but 1 means a change to an existing employee.
        r.novy = number(m, "new", 0) == Decimal(1) ? 1 : 0;
        const Decimal id = number(m, "personalid", 0);
        // Accepts 1 to 9999999999, at most ten digits; 12345678901 becomes 0, and importWorkers
        // skips rows with 0.
        r.ccis = (id > Decimal(0) && id < Decimal(10000000000LL)) ? id.toString(0).toLongLong() : 0;
        r.cjme = text(m, "name", 30);
        r.cpri = text(m, "surname", 30);
        r.cnar = datum2(m.value(QStringLiteral("birthdate")));
        r.ctel = text(m, "phone", 20);
        r.email = text(m, "email", 45);
        r.crodc = text(m, "birthnumber", 12);
        r.cuct = text(m, "accountnumber", 23);
        r.culi = text(m, "street", 30);
        r.culic = text(m, "streetnumber", 15);
        // Going through text accepts both "110 00" and the number 11000; the width of 20 leaves
        // room for blanks that are dropped later.
        r.cpsc = postcodeFromText(text(m, "zip", 20));
        r.cobe = text(m, "city", 30);
        r.cnarm = text(m, "birthplace", 30);
        r.cpoj = text(m, "insurance", 30);
        r.sleva = flag(m, "discount");
        r.duchod = text(m, "pension", 20);
        r.vzdelani = text(m, "education", 30);
        r.cdatz = datum2(m.value(QStringLiteral("startdate")));
        r.cdatk = datum2(m.value(QStringLiteral("enddate")));
        r.pozice = text(m, "workerposition", 30);
        r.pozicep = text(m, "workeremployment", 60);
        r.stred = text(m, "productionline", 60);
        r.agency = flag(m, "agency");
        r.smlouva = text(m, "contractagreedperiod", 60);
        r.ostatni = text(m, "salaryinformation", 60);
        r.hodm = number(m, "basewage", 2);
        r.fond = hoursFromText(text(m, "weekworktime", 20));
        rows << r;
    }
    // An empty array gives an empty list, not nullopt, so the caller treats the file as read.
    return rows;
}

}  // namespace dufo::employees
