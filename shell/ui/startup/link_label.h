#pragma once
// A label that shows an address and opens it when clicked: a text with "@" as a new mail, any
// other as a web address in the system's browser. Stands in for the shared hyperlink control.

#include <QLabel>

namespace dufo {

class LinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit LinkLabel(const QString& address, QWidget* parent = nullptr);
    QString address() const { return address_; }
    // The address that a click opens ("mailto:" for a text with "@").
    QUrl target() const;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString address_;
};

}  // namespace dufo
