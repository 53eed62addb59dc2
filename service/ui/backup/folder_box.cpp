/*
 * Shows a folder that can be changed only through a dialog, and tells its owner of the change by a
 * signal.
 */
#include "service/ui/backup/folder_box.h"

#include <QFileDialog>

namespace dufo::backup {

FolderBox::FolderBox(QWidget* parent) : QLineEdit(parent)
{
    setReadOnly(true);
    setMinimumWidth(360);
}

void FolderBox::mouseDoubleClickEvent(QMouseEvent*)
{
    QFileDialog dialog(this, QStringLiteral("Zvolte složku pro zálohu"), text());
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setLabelText(QFileDialog::Accept, QStringLiteral("Vybrat"));
    dialog.setLabelText(QFileDialog::Reject, QStringLiteral("Zrušit"));
    // Cancelling keeps the old folder and emits nothing; `chosen` follows only a confirmed choice,
    // even of the same folder.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    setText(dialog.selectedFiles().first());
    emit chosen(text());
}

}  // namespace dufo::backup
