/*
 * Turns two worksheet columns into pairs of employee number and amount, and moves them through the
 * correctable cursor C_IMP and back. readImportRows reads cells through cellValue and collects
 * warnings, duplicateWarnings looks for repeated numbers, fillImportCursor writes the pairs and
 * pairsOfCursor reads them again after the user's corrections.
 */
#include "monthly/allemployees/import_rows.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"

#include <map>

namespace dufo::allemployees {

Decimal cellValue(const sheet::Cell& cell, bool* unreadable)
{
    if (unreadable)
        *unreadable = false;
    switch (cell.type) {
    case sheet::Cell::Type::Number:
        return cell.number;
    case sheet::Cell::Type::Text: {
        QString t = cell.text.trimmed();
        // Two characters are cut, the length of the suffix: "1 500 Kč" becomes "1 500". A cell
        // with the suffix alone ends up empty and gives 0 without being reported as unreadable.
        if (t.endsWith(QStringLiteral("Kč"), Qt::CaseInsensitive))
            t = t.chopped(2).trimmed();
        if (t.isEmpty())
            return 0;
        if (auto d = Decimal::parse(t))
            return *d;
        if (unreadable)
            *unreadable = true;
        return 0;
    }
    default:
        return 0;
    }
}

ImportRows readImportRows(const sheet::Sheet& sheet, int numberColumn, int amountColumn)
{
    ImportRows out;
    int empty = 0;
    bool stopped = false;
    for (int row = 1; row <= kImportRowLimit; ++row) {
        // The unreadable flag is not asked for here, so a heading in the number column simply
        // counts as an empty row.
        const Decimal number = cellValue(sheet.cell(row, numberColumn));
        if (number.isZero()) {
            // With numbers in rows 1 to 10 and nothing below, rows 11 to 15 are kept with number 0
            // and row 16 ends the reading. A number in between starts the count again.
            if (++empty == kImportEmptyStop) {
                stopped = true;
                break;
            }
        } else {
            empty = 0;
        }
        bool unreadable = false;
        const sheet::Cell amountCell = sheet.cell(row, amountColumn);
        const Decimal amount = cellValue(amountCell, &unreadable);
        // Without a number the amount belongs to nobody, so a heading over the amounts raises no
        // warning.
        if (unreadable && !number.isZero())
            out.warnings << QStringLiteral("Řádek %1: částku \"%2\" nelze přečíst jako číslo, bere se 0.")
                                .arg(row)
                                .arg(amountCell.text.trimmed());
        out.pairs.push_back({row, number, amount});
    }
    // Only when the row limit ended the reading: the first later row with a number is reported,
    // once for all that follow.
    if (!stopped) {
        for (int row = kImportRowLimit + 1; row <= sheet.rowCount(); ++row) {
            if (!cellValue(sheet.cell(row, numberColumn)).isZero()) {
                out.warnings << QStringLiteral("Načteno je jen prvních %1 řádků listu, řádek %2 a další nebyly načteny.")
                                    .arg(kImportRowLimit)
                                    .arg(row);
                break;
            }
        }
    }
    return out;
}

QStringList duplicateWarnings(const std::vector<ImportPair>& pairs)
{
    std::map<Decimal, std::vector<int>> rows;   // in number order
    for (const ImportPair& p : pairs)
        if (!p.number.isZero())
            rows[p.number].push_back(p.row);
    QStringList out;
    for (const auto& [number, list] : rows) {
        if (list.size() < 2)
            continue;
        QStringList r;
        for (int row : list)
            r << QString::number(row);
        out << QStringLiteral("Číslo pracovníka %1 je v tabulce vícekrát (řádky %2), použije se první.")
                   .arg(number.toString(), r.join(QStringLiteral(", ")));
    }
    return out;
}

WorkArea* fillImportCursor(DataSession& session, const std::vector<ImportPair>& pairs, QString* error)
{
    // Creating the cursor changes the selected work area; the failure path for a row returns to
    // the former one, while success leaves C_IMP selected.
    const int current = session.currentSlot();
    WorkArea* c = session.createCursor(QStringLiteral("C_IMP"), {{"DPRAC", 'N', 10, 0}, {"CASTKA", 'N', 12, 2}});
    if (!c || !c->table().createTag({QStringLiteral("DPRAC"), QStringLiteral("DPRAC"), {}, false, false})) {
        if (error)
            *error = session.lastError();
        return nullptr;
    }
    for (const ImportPair& p : pairs) {
        // The amount is rounded to the two decimals of CASTKA; a value too wide for its field
        // makes append fail, and the whole cursor is then dropped.
        if (!c->append({{0, Value(p.number)}, {1, Value(p.amount.round(2))}})) {
            if (error)
                *error = QStringLiteral("Řádek %1: číslo %2 nebo částka %3 je na tabulku příliš velké.")
                             .arg(p.row)
                             .arg(p.number.toString(), p.amount.toString());
            static_cast<void>(session.close(QStringLiteral("C_IMP")));  // discarded; the row error is the one to tell
            session.select(current);
            return nullptr;
        }
    }
    c->goTop();
    return c;
}

std::vector<ImportPair> pairsOfCursor(WorkArea& c_imp)
{
    std::vector<ImportPair> out;
    Table& t = c_imp.table();
    t.scan(1, t.recordCount(), [&](std::uint32_t recno, QByteArrayView rec) {
        // The first byte of a record is its deletion mark, so rows the user deleted are left out.
        if (!rec.isEmpty() && rec[0] == '*')
            return true;
        out.push_back({int(recno), t.value(rec, 0).value_or(Value()).number(), t.value(rec, 1).value_or(Value()).number()});
        return true;
    });
    return out;
}

QString joinWarnings(const QStringList& warnings) { return warnings.join(QLatin1Char('#')); }

}  // namespace dufo::allemployees
