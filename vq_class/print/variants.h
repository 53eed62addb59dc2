#pragma once
// Layout names and their variants: the "!" and "\" forms, the key a layout's variants are kept
// under, where a layout file is found, and the rows of UREPORTY.

#include "platform/value/decimal.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace dufo {
struct AppState;
}

namespace dufo::print {

class ReportOutput;

// A layout name as a caller passes it: a first "!" or "\" asks for printing at once.
struct LayoutName {
    QString name;            // without the prefix
    bool immediate = false;
};
LayoutName parseLayoutName(const QString& text);

// The key of a layout's variants: everything up to the last "\" (or "/") dropped, trimmed, in
// capitals ("reports\eldp10_2" -> "ELDP10_2").
QString layoutKey(const QString& name);

// One row of UREPORTY.
struct VariantRow {
    QString report;   // REPORT, trimmed, in capitals
    Decimal poradi;
    QString ureport;  // UREPORT, trimmed
    QString upopis;   // UPOPIS, trailing blanks dropped
    bool uhlavni = false;
};

// Where layouts are looked for. A base layout: the start folder, the work folder and the
// company folder (the search path), then the variant folder. A variant: the variant folder
// (ccfrep, where the variant editor creates them) first, then the same folders as a base layout.
// Either way the layouts the program ships come last, so a user's file of the same name wins.
class LayoutFinder {
public:
    LayoutFinder(const AppState& app, const ReportOutput& output);

    std::optional<QString> findBase(const QString& name) const;
    std::optional<QString> findVariant(const QString& name) const;

    // The rows of UREPORTY (found in the start folder or along the search path) for the key and
    // with a layout name, in PORADI order; empty without the table.
    QList<VariantRow> variants(const QString& key) const;

private:
    std::optional<QString> find(const QString& name, const QStringList& folders) const;

    const ReportOutput& output_;
    QStringList baseFolders_;
    QStringList variantFolders_;
    QStringList tableFolders_;
};

}  // namespace dufo::print
