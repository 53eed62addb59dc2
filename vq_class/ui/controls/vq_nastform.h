#pragma once
// vq_nastform: gives a dialog the common dialog settings before it is shown: always on top,
// centred on the screen, the application's icon, modal. Header only, so that any dialog library
// can use it.

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>

namespace dufo {

inline void vq_nastform(QDialog& dialog, const QIcon& icon = QIcon())
{
    dialog.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    dialog.setWindowIcon(icon.isNull() ? QApplication::windowIcon() : icon);
    dialog.setModal(true);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.adjustSize();
    QScreen* screen = dialog.screen() ? dialog.screen() : QGuiApplication::primaryScreen();
    if (screen) {
        QRect r = dialog.frameGeometry();
        r.moveCenter(screen->availableGeometry().center());
        dialog.move(r.topLeft());
    }
}

}  // namespace dufo
