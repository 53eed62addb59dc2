#pragma once
// The save dialog of the exports: a prompt, a proposed name and the file types offered, in order
// ("XLSX", "CSV" ...). A name typed without an extension gets the chosen type's. An existing
// file is not questioned here: the export replaces it. Run through runModal, so a test drives it.

#include <QString>
#include <QStringList>

class QWidget;

namespace dufo::ui {

// The chosen file's full name; empty when cancelled.
QString saveFileName(QWidget* parent, const QString& prompt, const QString& proposed, const QStringList& types,
                     const QString& folder = QString());

// The file question of a spreadsheet export: the prompt, the caption of the accept button and one
// file type ("xlsx"), which a name without an extension gets. Empty when cancelled.
QString exportFileName(QWidget* parent, const QString& prompt, const QString& button, const QString& type,
                       const QString& folder = QString());

// The file question of an authority or bank file: caption, proposed name and one file type
// ("xml"), which a name without an extension gets. Empty when cancelled.
QString documentFileName(QWidget* parent, const QString& caption, const QString& proposed, const QString& type,
                         const QString& folder = QString());

}  // namespace dufo::ui
