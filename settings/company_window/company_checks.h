#pragma once
// The input checks of the company settings window and what its folder pickers store.

#include <QString>

#include <optional>

namespace dufo {

// A component list (DNAHO, DPRES, DPOPRAV, DPONEPRAV): whole numbers separated by commas,
// blanks allowed around each number. The empty text is accepted.
bool isComponentListText(const QString& text);
// The holiday list DSVAT: entries of exactly four digits separated by exactly one comma, no
// blanks. The empty text is accepted.
bool isHolidayListText(const QString& text);
// "Zadávejte pouze čísla oddělená čárkou"
QString listFormText();

// What a folder field holds after its folder dialog: the chosen folder, or the old value when
// the dialog was cancelled (nullopt).
QString folderAfterDialog(const QString& old, const std::optional<QString>& chosen);
// The same for the backup folder DZALDATA: the chosen folder written relative to `current`
// (the current folder), with native separators.
QString backupFolderAfterDialog(const QString& old, const std::optional<QString>& chosen,
                                const QString& current);

}  // namespace dufo
