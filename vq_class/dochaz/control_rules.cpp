/*
 * Turns typed bounds, colour parts, day flags, record stamps and rights rows into the values and
 * texts that the small attendance controls show. The bound, colour and text functions work on
 * their arguments alone, while chkGridEditable and nactiStamps read the current row of a work
 * area. nactiStamps is the one with side effects: it may open UZIVATEL in the session of app.vq,
 * and it restores the selected area before it returns from that lookup.
 */
#include "vq_class/dochaz/control_rules.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/value/dates.h"
#include "vq_class/app_state.h"
#include "vq_class/users/security.h"
#include "vq_class/users/user_table.h"
#include "vq_class/vq_proc.h"

#include <algorithm>

namespace dufo::dochaz {

namespace {

std::optional<Decimal> numberOf(const QString& text)
{
    // Blank text is no number rather than zero, so an empty bound is compared as text.
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    return Decimal::parse(t);
}

bool logicalField(WorkArea& a, QStringView name)
{
    // A missing field, or one of another type, counts as false.
    const auto v = a.value(name);
    return v && v->type() == Value::Type::Logical && v->logical();
}

}  // namespace

int compareBounds(const QString& a, const QString& b)
{
    // dates first: "15.01.2025" would also read as a number with thousands points
    const QDate da = parseDate(a.trimmed()), db = parseDate(b.trimmed());
    // Both sides must be dates; a date against anything else falls through to the next comparison.
    if (da.isValid() && db.isValid())
        return da < db ? -1 : (db < da ? 1 : 0);
    const auto na = numberOf(a), nb = numberOf(b);
    // By value 9 is below 10, whereas as text "9" would sort after "10".
    if (na && nb)
        return *na < *nb ? -1 : (*nb < *na ? 1 : 0);
    return QString::compare(a.trimmed(), b.trimmed());
}

void lowerLeft(const QString& lower, QString& upper)
{
    if (compareBounds(lower, upper) > 0)
        upper = lower;
}

void upperLeft(QString& lower, const QString& upper)
{
    if (compareBounds(upper, lower) < 0)
        lower = upper;
}

qint64 barvaHodnota(int red, int green, int blue)
{
    // Clamping keeps a part from spilling into its neighbour: (10, 300, 0) gives 10 + 256 * 255 =
    // 65290. The qint64 result keeps the products out of int arithmetic.
    const auto part = [](int v) { return qint64(std::clamp(v, 0, 255)); };
    return part(red) + 256 * part(green) + 65536 * part(blue);
}

Rgb barvaRgb(qint64 hodnota)
{
    // Bits above the lowest 24 are ignored; 65290 gives red 10, green 255, blue 0.
    return {int(hodnota & 0xff), int((hodnota >> 8) & 0xff), int((hodnota >> 16) & 0xff)};
}

bool chkGridEditable(WorkArea* zadDny)
{
    if (!zadDny || zadDny->eof())
        return false;
    // A row without a ZMENA field is read-only, while one without ZAVRENO counts as not closed.
    return !logicalField(*zadDny, u"ZAVRENO") && logicalField(*zadDny, u"ZMENA");
}

QString stampUserText(qint64 number, const std::optional<QString>& name)
{
    if (number == 0)
        return QString();
    if (!name)
        return QString::number(number) + QStringLiteral(" ?????");
    return QString::number(number) + QLatin1Char(' ') + name->trimmed();
}

QString stampTimeText(const Value& v)
{
    if (v.type() != Value::Type::DateTime || !v.dateTime().isValid())
        return QString();
    return v.dateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
}

StampTexts nactiStamps(AppState& app, const QString& alias)
{
    StampTexts out;
    DataSession& s = app.vq->session();
    WorkArea* row = alias.trimmed().isEmpty() ? s.current() : s.area(alias.trimmed());
    if (!row)
        return out;
    const auto field = [&](QStringView name) -> std::optional<Value> {
        // At the end of the table, or without the field, there is no value and the box stays
        // empty.
        if (row->fieldIndex(name) < 0 || row->eof())
            return std::nullopt;
        return row->value(name);
    };
    if (auto v = field(u"DATZAL"); v && v->type() == Value::Type::DateTime)
        out.datzal = stampTimeText(*v);
    if (auto v = field(u"DATAKT"); v && v->type() == Value::Type::DateTime)
        out.datakt = stampTimeText(*v);
    const auto zal = field(u"UZIVZAL"), akt = field(u"UZIVAKT");
    // Leaves before UZIVATEL is touched; the date texts filled above are still returned.
    if (!zal || !akt || !zal->isNumeric() || !akt->isNumeric())
        return out;

    // the user table in this session, opened for the lookup when needed
    const int selected = s.currentSlot();
    const QString users = QStringLiteral("UZIVATEL");
    const bool wasOpen = s.area(users) != nullptr;
    WorkArea* u = wasOpen || openTable(app, users, {.noupdate = true, .again = true}) ? s.area(users) : nullptr;
    const auto nameOf = [&](qint64 n) -> std::optional<QString> {
        if (!u || n == 0)
            return std::nullopt;
        const qint64 at = u->recno();
        const auto r = users::findByNumber(*u, n);
        // A table that was already open belongs to someone else, so its row is put back after each
        // lookup.
        if (wasOpen && at > 0)
            u->go(at);
        return r ? std::optional<QString>(r->jmeno) : std::nullopt;
    };
    const qint64 nz = zal->number().toInt64(), na = akt->number().toInt64();
    out.uzivzal = stampUserText(nz, nameOf(nz));
    out.uzivakt = stampUserText(na, nameOf(na));
    // Closes only what this call opened.
    if (!wasOpen && u)
        app.vq->closeReported(s, users, QStringLiteral("STAMPS"));
    s.select(selected);
    return out;
}

const QList<ToolbarButton>& attendanceButtons()
{
    static const QList<ToolbarButton> all{
        {"pracovnici", "Pracovníci", "Seznam pracovníků", 10, "FMPRAC"},
        {"stav", "Stav", "Aktuální stav pracovníků", 16, "FMSTAV"},
        {"DOCHAZKA", "Docházka", "Docházka pracovníků", 11, "FMDOCH"},
        {"mesic", "Měsíc", "Měsíc a proplácení přesčasů", 19, "FMPRESCASY"},
        {"TISKY", "Sestavy", "Tisky sestav", 15, "FMTISKY"},
    };
    return all;
}

bool buttonAllowed(const security* rights, int row)
{
    // Rows count from 1 but the list from 0: row 10 reads index 9. A level of exactly 1 is not
    // enough.
    if (!rights || row < 1 || row > rights->aPrava.size())
        return false;
    return rights->aPrava.at(row - 1).level > Decimal(1);
}

}  // namespace dufo::dochaz
