#include "platform/ui/save_dialog.h"

#include "platform/ui/modal.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace dufo::ui {

QString saveFileName(QWidget* parent, const QString& prompt, const QString& proposed, const QStringList& types,
                     const QString& folder)
{
    QFileDialog dialog(parent, prompt, folder.isEmpty() ? QDir::currentPath() : folder);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    QStringList filters;
    for (const QString& t : types)
        filters << t.toUpper() + QStringLiteral(" (*.") + t.toLower() + QLatin1Char(')');
    dialog.setNameFilters(filters);
    dialog.selectFile(proposed);
    if (runModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    QString file = dialog.selectedFiles().first();
    const qsizetype type = filters.indexOf(dialog.selectedNameFilter());
    if (QFileInfo(file).suffix().isEmpty() && type >= 0)
        file += QLatin1Char('.') + types[type].toLower();
    return file;
}

QString exportFileName(QWidget* parent, const QString& prompt, const QString& button, const QString& type,
                       const QString& folder)
{
    QFileDialog dialog(parent, prompt, folder.isEmpty() ? QDir::currentPath() : folder);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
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
    QFileDialog dialog(parent, caption, folder.isEmpty() ? QDir::currentPath() : folder);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (!type.isEmpty()) {
        dialog.setNameFilter(type.toUpper() + QStringLiteral(" (*.") + type.toLower() + QLatin1Char(')'));
        dialog.setDefaultSuffix(type.toLower());
    }
    dialog.selectFile(proposed);
    if (runModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().first();
}

}  // namespace dufo::ui
