#pragma once
// The value that table fields and expressions carry.
//
// Conversion rules (the one place they are stated):
// - Number and Integer are both numeric: they compare and combine with each other, the result is a
//   Number unless both are Integer. number() of an Integer is exact; integer() of a Number drops
//   the decimals (towards zero, saturating at the qint64 range).
// - Text never converts silently to a number or a date; VAL and CTOD do that explicitly.
// - Null compares equal only to Null and sorts before every other value.
// - Date and DateTime compare with each other by the date-time (a date is its midnight); the
//   empty date sorts before every date. dateTime() of a Date is its local midnight.
// - toText() is the display form: numbers with a point and their own scale, dates DD.MM.YYYY
//   (the empty date "  .  .    "), date-times "DD.MM.YYYY HH:MM:SS" (empty: ""), logicals
//   ".T."/".F.", null as "".
// - Logical: .F. sorts before .T.
// - isEmpty() is the runtime's EMPTY(): blank text, zero, empty date, .F., null.

#include "platform/value/decimal.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <variant>

namespace dufo {

class Value {
public:
    enum class Type { Null, Text, Number, Integer, Date, DateTime, Logical };

    Value() = default;
    Value(const QString& s) : v_(s) {}                 // NOLINT
    Value(const char* s) : v_(QString::fromUtf8(s)) {} // NOLINT
    Value(const Decimal& d) : v_(d) {}                 // NOLINT
    Value(int i) : v_(static_cast<qint64>(i)) {}       // NOLINT
    Value(qint64 i) : v_(i) {}                         // NOLINT
    Value(const QDate& d) : v_(d) {}                   // NOLINT
    Value(const QDateTime& dt) : v_(dt) {}             // NOLINT
    Value(bool b) : v_(b) {}                           // NOLINT

    Type type() const { return static_cast<Type>(v_.index()); }
    bool isNull() const { return type() == Type::Null; }
    bool isNumeric() const { return type() == Type::Number || type() == Type::Integer; }

    // Typed accessors: the value when it has that type (numbers convert between Number and
    // Integer, Date and DateTime convert), else the type's empty value.
    QString text() const;
    Decimal number() const;
    qint64 integer() const;
    QDate date() const;
    QDateTime dateTime() const;
    bool logical() const;

    QString toText() const;
    bool isEmpty() const;

    // Ordering within a type; values of different type order by type. Text compares by code
    // points here (collation is the index's business). With exact == false the runtime's
    // SET EXACT OFF rule applies to text: a is equal when it starts with b (so anything equals "");
    // with exact == true trailing blanks are ignored. With exact == false and b empty, or when a
    // does not start with b, the exact rule decides.
    static int compare(const Value& a, const Value& b, bool exact = true);
    friend bool operator==(const Value& a, const Value& b) { return compare(a, b, true) == 0; }

private:
    std::variant<std::monostate, QString, Decimal, qint64, QDate, QDateTime, bool> v_;
};

const char* typeName(Value::Type t);
// Type and display form, for test output and logs.
std::ostream& operator<<(std::ostream& os, const Value& v);

}  // namespace dufo
