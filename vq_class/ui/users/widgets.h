#pragma once
// Small widgets the users' dialogs share until the common controls take their place: the
// password box, a label that opens a web or mail address, and the logo placeholder.

#include <QLabel>
#include <QLineEdit>

namespace dufo::users {

// A password box: at most 10 characters, only A-Z, a-z and digits, shown as dots.
QLineEdit* passwordBox(QWidget* parent);

// A link that opens an http(s) address in the browser, or a mail to a text with "@". Any other
// text is shown but opens nothing. Hidden when the text is empty.
class AddressLink : public QLabel {
    Q_OBJECT
public:
    AddressLink(const QString& address, QWidget* parent = nullptr);
    // The address it opens; empty when the text is neither kind.
    static QUrl urlOf(const QString& address);
};

// The program's sign as a drawn picture.
QLabel* logoPlaceholder(QWidget* parent);

}  // namespace dufo::users
