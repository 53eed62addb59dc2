#pragma once
// A label whose caption is an address; a click opens it: a mail address (a caption with "@") as
// a new message in the user's mail program (odesli_mail of platform/mail), an http or https
// address in the web browser. A caption of any other kind opens nothing. Neither goes through
// a shell.

#include "vq_class/ui/controls/base_controls.h"

namespace dufo {

class vq_hyperlink1 : public vq_label {
    Q_OBJECT
public:
    explicit vq_hyperlink1(const QString& address = QString(), QWidget* parent = nullptr);

    // Opens the caption's address; false when the caption is no address this label opens.
    bool open();

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
};

}  // namespace dufo
