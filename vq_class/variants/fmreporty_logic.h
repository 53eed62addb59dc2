#pragma once
// The report variant editor without its window: the work list UREP built from REPORTY and
// UREPORTY, the edits of its rows, copying a standard layout as a new variant into the report
// folder, and saving the list back into UREPORTY.
//
// The user is told of everything through vq; each action returns whether it did its work.

#include "vq_class/variants/reporty.h"

#include <QList>
#include <QString>

#include <optional>

namespace dufo {
struct AppState;
}

namespace dufo::variants {

// One row of UREP.
struct UrepRow {
    int kod = 0;
    QString report;
    QString popis;
    QString info;
    QString ureport;  // up to 10 characters, capitals
    QString upopis;
    QString uinfo;
    int poradi = 0;
    bool smazat = false;  // shown as "SMAZAT"
    bool uhlavni = false;
    QString smazatText() const { return smazat ? QStringLiteral("SMAZAT") : QString(); }
};

// A typed variant name with diacritics turned plain and the characters that no file name may
// carry removed.
QString cleanVariantName(const QString& typed);

class fmreporty_logic {
public:
    explicit fmreporty_logic(AppState& app);

    // Reads the catalogue (`catalogue` or reporty.json of the standard folders) and UREPORTY
    // (the start folder, then the search path; created in the start folder when missing).
    // False after telling the user why.
    bool usefiles(const QString& catalogue = QString());

    const QList<UrepRow>& rows() const { return rows_; }
    const QList<ReportEntry>& reports() const { return reports_; }
    QString ureportyPath() const { return ureporty_; }

    // The variant name as left in its box: capitals, at most 10 characters, cleaned (with the
    // message when that changed it).
    void setUreport(int row, const QString& typed);
    void setUpopis(int row, const QString& text);
    void setUinfo(int row, const QString& text);
    // Ticking "Hl.": this row becomes the only main variant of its report.
    void setMain(int row);
    // "Další sestava": the index of the new row.
    int addVariant(int row);
    // "Smazat / zrušit smazání".
    void toggleDelete(int row);
    // "Oprava sestavy": the variant's layout file in the report folder, or the message and nullopt.
    std::optional<QString> designFile(int row);
    // "Uložit standardní sestavu jako...": the copy goes into the report folder (ccfrep), where
    // the print dialog looks for a variant's layout first.
    bool saveStandardAs(int row);
    // "Uložení změn": writes UREPORTY.
    bool save();

    // The layout file of a variant name in the report folder (whether it exists or not).
    QString variantFile(const QString& name) const;

private:
    void sortRows();
    void warn(const QString& text, int icon);

    AppState& app_;
    QList<ReportEntry> reports_;
    QList<UrepRow> rows_;
    QString ureporty_;
};

}  // namespace dufo::variants
