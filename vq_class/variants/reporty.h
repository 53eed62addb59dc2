#pragma once
// REPORTY: the program's standard reports, read from the catalogue file reporty.json that
// ships with the layouts (one line per report: code, layout name, driving table, description,
// notes).

#include <QList>
#include <QString>

#include <optional>

namespace dufo {
struct AppState;
}

namespace dufo::variants {

struct ReportEntry {
    int kod = 0;
    QString report;  // the layout name
    QString popis;
    QString info;
    QString table;   // the driving table (alias and file), may be empty
};

inline constexpr auto kCatalogueFile = "reporty.json";

// The entries in the order of their codes; nullopt with a Czech message in *error.
std::optional<QList<ReportEntry>> parseCatalogue(const QByteArray& json, QString* error = nullptr);
std::optional<QList<ReportEntry>> loadCatalogue(const QString& path, QString* error = nullptr);

// Where the standard layouts are: the start folder, then its "reports\" folder.
QStringList standardFolders(const AppState& app);
// The report folder ccfrep as a path (created when missing); empty when it cannot be made.
QString variantFolder(const AppState& app);
// A file of the standard folders (then of the report folder, then the one the program ships);
// nullopt when none holds it.
std::optional<QString> findStandardFile(const AppState& app, const QString& fileName);

}  // namespace dufo::variants
