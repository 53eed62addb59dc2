#pragma once
// A mail message as the program hands it on: recipients, subject, body and attached files.

#include <QString>
#include <QStringList>

#include <optional>

namespace dufo::mail {

struct Message {
    QString to;       // one address or several separated by "," or ";"; "Name <a@b.cz>" allowed
    QString cc;
    QString subject;
    QString body;     // line breaks as "\n" or "\r\n"
    QStringList attachments;  // file names, in the order added
    QString fromName;  // the sender's display name beside the sending address; empty: none
};

// The addresses of a recipient field: split at "," and ";", blanks trimmed, empty items
// dropped, each the bare address (without a display name). nullopt when an item is no plain
// address (no "@", blanks, brackets, quotes or control characters inside, a leading "-").
std::optional<QStringList> addressList(const QString& field);

// Whether `text` may stand in a header: no CR, LF or other control character but TAB.
bool headerValueSafe(const QString& text);

}  // namespace dufo::mail
