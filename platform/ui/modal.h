#pragma once
// Running a dialog modally. Every modal dialog of the program goes through runModal, so that a
// test can drive it: the hook it sets is called with the dialog once it is shown, inside the
// dialog's own event loop (the hook presses buttons, types, or calls done()).

#include <functional>

class QDialog;

namespace dufo::ui {

using ModalHook = std::function<void(QDialog&)>;

// Shows `dialog` modally and returns its result (QDialog::exec()).
int runModal(QDialog& dialog);

// The hook for the dialogs run from now on (empty: none). Returns the previous hook.
ModalHook setModalHook(ModalHook hook);

// Sets a hook for its lifetime and restores the previous one.
class ScopedModalHook {
public:
    explicit ScopedModalHook(ModalHook hook) : previous_(setModalHook(std::move(hook))) {}
    ~ScopedModalHook() { setModalHook(std::move(previous_)); }
    ScopedModalHook(const ScopedModalHook&) = delete;
    ScopedModalHook& operator=(const ScopedModalHook&) = delete;

private:
    ModalHook previous_;
};

}  // namespace dufo::ui
