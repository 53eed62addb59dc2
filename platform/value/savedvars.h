#pragma once
// Saved-variable files: the typed name-value settings the program keeps between runs
// (icesty.cfg, LOGIN.CFG, tiskw.cfg, vqftp.cfg) and the arrays kept in a user's memo fields.
// Our own UTF-8 text format, one variable a line; write() replaces the file atomically.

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

    void set(const QString& name, const Value& v);
    void setArray(const QString& name, const QList<Value>& items, int rows, int cols = 1);
    bool contains(const QString& name) const;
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

private:
    QMap<QString, Var> vars_;
};

}  // namespace dufo
