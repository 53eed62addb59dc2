#pragma once
// Saved-variable files: the typed name-value settings the program keeps between runs
// (icesty.cfg, LOGIN.CFG, tiskw.cfg, vqftp.cfg) and the arrays kept in a user's memo fields.
// Our own UTF-8 text format, one variable a line; write() replaces the file atomically.
//
//   NAME = "text with \" \\ \n escaped"      text (\\ \" \n \r \t \uXXXX)
//   NAME = N:-12345.50                        Decimal, exact, with its scale
//   NAME = I:42   D:20240131   D:            integer; date (YYYYMMDD, empty date "D:")
//   NAME = T:2024-01-31T08:30:00.000          date-time (ISO 8601, empty "T:")
//   NAME = .T.   .F.   .NULL.                 logical; null
//   NAME[3] = I:1 I:2 "x"                     one-dimensional array
//   NAME[2,3] = ...                           two-dimensional, row by row
// Blank lines and lines starting with "#" are ignored.

#include "platform/value/value.h"

#include <QList>
#include <QMap>
#include <QString>

namespace dufo {

class SavedVars {
public:
    // A variable is a single value or an array (one- or two-dimensional, rows x cols).
    struct Var {
        Value value;
        QList<Value> array;  // empty for a scalar
        int rows = 0, cols = 0;
        bool isArray() const { return rows > 0; }
    };

    // A name is letters, digits and "_", not starting with a digit, at most 128 characters;
    // set() and setArray() ignore any other name. Both replace what the name held before.
    void set(const QString& name, const Value& v);
    // Dimensions below 1 count as 1; items beyond rows*cols are dropped, missing ones are .F.
    // (as a new array's elements). An array of more than kMaxArrayItems elements is ignored.
    void setArray(const QString& name, const QList<Value>& items, int rows, int cols = 1);
    static constexpr int kMaxArrayItems = 65000;
    bool contains(const QString& name) const;
    // A scalar's value; an array gives its first element; a missing name gives `fallback`.
    Value value(const QString& name, const Value& fallback = Value()) const;
    const Var* var(const QString& name) const;
    QStringList names() const;

    // Names are case-insensitive (stored upper-case).
    QString serialize() const;
    // Parses `text`; every variable it holds replaces the one here, others stay (defaults).
    // A malformed line is skipped; returns false when any line was skipped.
    bool overlay(const QString& text);

    // Reads the file over the values already set; a missing file leaves them and returns false.
    bool read(const QString& path);
    // Writes to a temporary file beside `path` and renames it over `path`.
    bool write(const QString& path) const;

    void clear() { vars_.clear(); }
    void remove(const QString& name);
    // What went wrong in the last overlay(), read() or write() that failed ("" after success).
    const QString& errorText() const { return error_; }

    static bool isValidName(const QString& name);

private:
    QMap<QString, Var> vars_;
    mutable QString error_;
};

}  // namespace dufo
