/*
 * Asks for the file an export is to write and returns its full name, or an empty string when the
 * dialog is cancelled. A question builds a QFileDialog on the stack, sets it up through prepare
 * and runs it with runModal; nothing is written or opened here. documentFileName is a thin front
 * for saveFileName, which adds the extension itself, while exportFileName runs a dialog of its own
 * and leaves the extension to Qt's default suffix.
 */
#include "platform/ui/save_dialog.h"

#include "platform/ui/modal.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace dufo::ui {

namespace {

// A save question of ours: Qt's own dialog (translated), no overwrite question of its own.
void prepare(QFileDialog& dialog, const QString& folder)
{
    dialog.setDirectory(folder.isEmpty() ? QDir::currentPath() : folder);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
}

}  // namespace

QString saveFileName(QWidget* parent, const QString& prompt, const QString& proposed, const QStringList& types,
                     const QString& folder)
{
    QFileDialog dialog(parent, prompt);
    prepare(dialog, folder);
    QStringList filters;
    for (const QString& t : types)
        filters << t.toUpper() + QStringLiteral(" (*.") + t.toLower() + QLatin1Char(')');
    dialog.setNameFilters(filters);
    dialog.selectFile(proposed);
    if (runModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    QString file = dialog.selectedFiles().first();
    // The filters were built in the order of types, so the index found here also picks the type:
    // with XLSX and CSV offered and the second filter chosen, "list" becomes "list.csv". With no
    // types it is -1 and the name stays as typed.
    const qsizetype type = filters.indexOf(dialog.selectedNameFilter());
    if (QFileInfo(file).suffix().isEmpty() && type >= 0)
        file += QLatin1Char('.') + types[type].toLower();
    return file;
}

QString exportFileName(QWidget* parent, const QString& prompt, const QString& button, const QString& type,
                       const QString& folder)
{
    QFileDialog dialog(parent, prompt);
    prepare(dialog, folder);
    if (!button.isEmpty())
        dialog.setLabelText(QFileDialog::Accept, button);
    dialog.setNameFilter(QStringLiteral("Sešit (*.%1)").arg(type));
    dialog.setDefaultSuffix(type);
    if (runModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().first();
}

QString documentFileName(QWidget* parent, const QString& caption, const QString& proposed, const QString& type,
                         const QString& folder)
{
    return saveFileName(parent, caption, proposed, type.isEmpty() ? QStringList() : QStringList{type}, folder);
}

}  // namespace dufo::ui
