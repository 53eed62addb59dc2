// Running a dialog modally, with the test hook.
#include "platform/ui/modal.h"

#include <QDialog>
#include <QPointer>
#include <QTimer>

namespace dufo::ui {

namespace {

ModalHook& hook()
{
    static ModalHook h;
    return h;
}

}  // namespace

ModalHook setModalHook(ModalHook h)
{
    ModalHook previous = std::move(hook());
    hook() = std::move(h);
    return previous;
}

int runModal(QDialog& dialog)
{
    if (hook()) {
        ModalHook h = hook();
        QPointer<QDialog> d(&dialog);
        // The zero timer fires once exec() runs its event loop, when the dialog is already
        // visible. The guarded pointer and the copied hook keep the call valid if the dialog goes
        // or the hook is replaced meanwhile.
        QTimer::singleShot(0, &dialog, [d, h] {
            if (d && d->isVisible())
                h(*d);
        });
    }
    return dialog.exec();
}

}  // namespace dufo::ui
