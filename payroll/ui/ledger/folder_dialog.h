#pragma once
// The folder dialog of the ledger windows: a folder chosen under a caption and a prompt, run
// through ui::runModal; empty when none was chosen.

#include <QString>

class QWidget;

namespace dufo {

QString chooseLedgerFolder(QWidget* parent, const QString& caption, const QString& prompt, const QString& start);

}  // namespace dufo
