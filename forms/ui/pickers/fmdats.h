#pragma once
// fmdats: a window that is never shown and only provides a private data session with the
// environment of every window, for a routine that must not work in its caller's session. It
// joins no session, leaves the main toolbar alone and opens no tables; its data session goes
// with it.

#include "forms/ui/frmmodal.h"

namespace dufo {

class fmdats : public forms::frmmodal {
    Q_OBJECT
public:
    // A text caption becomes the window's caption.
    explicit fmdats(AppState& app, const Value& caption = Value(), QWidget* parent = nullptr);
    ~fmdats() override;

    // Closes every table of its data session.
    void closedata();
};

}  // namespace dufo
