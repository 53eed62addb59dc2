/*
 * Runs a modal directory chooser on the stack and returns the chosen path, or an empty string when
 * it was declined.
 */
#include "payroll/ui/ledger/folder_dialog.h"

#include "platform/ui/modal.h"

#include <QDir>
#include <QFileDialog>

namespace dufo {

QString chooseLedgerFolder(QWidget* parent, const QString& caption, const QString& prompt, const QString& start)
{
    // A start folder that no longer exists is replaced by the home folder.
    QFileDialog dialog(parent, caption, QDir(start).exists() ? start : QDir::homePath());
    dialog.setObjectName(QStringLiteral("folderDialog"));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    // Qt's own dialog is used so that the prompt set below as a label is shown.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setLabelText(QFileDialog::FileName, prompt);
    if (ui::runModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

}  // namespace dufo
