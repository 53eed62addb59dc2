#pragma once
// The code-page conversion konverze: once per company, the texts of the company tables from
// code page 852 to windows-1250, the street and house number of the company and of every
// employee split into their two fields, and the base LSKU of the percentage components 300-399.
//
// It runs as one period action (payroll/period/period_action.h): every question first, then one
// transaction over the tables it converts, so that a run killed at any moment leaves, once the
// company is opened again, either every table as it was or the whole conversion done. A table's
// header mark is its done flag: a table already marked windows-1250 keeps its bytes; every
// other table is rewritten through a staged replacement in windows-1250 (a table without a
// mark is read as 852). DOD.DWIN is set last, in the same transaction.

#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

namespace dufo {

struct AppState;
struct RepairShell;

// The tables converted, in order.
const QStringList& konverzeTables();

// The street and house number after the split, or nullopt when they stay as they are: only a
// street whose last word begins with a digit, while the number field is empty, gives that word
// (cut to numberWidth) as the number and keeps the text before it as the street.
std::optional<std::pair<QString, QString>> splitStreet(const QString& street, const QString& number,
                                                       int numberWidth);

// The program konverze. True when the conversion was done and committed.
bool konverze(AppState& app, const RepairShell& shell);

}  // namespace dufo
