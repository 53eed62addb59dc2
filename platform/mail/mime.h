#pragma once
// MIME composition of a message: UTF-8 text, quoted-printable body, base64 attachments with
// their file names encoded by RFC 2231 (and RFC 2047 for older readers), CR LF line ends.
// A header value with CR or LF is refused, so no text of a caller adds a header of its own.

#include "platform/mail/message.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

namespace dufo::mail {

struct Composed {
    QByteArray data;        // the whole message, headers and body
    QStringList recipients; // bare addresses of To and Cc, for the envelope
};

// The message with `from` as its sender (with the message's fromName as its display name). `date` empty: now. `boundary` empty: a random one.
// nullopt with a Czech `error` when a header value holds CR/LF, an address is no address,
// there is no recipient, or an attachment cannot be read.
std::optional<Composed> composeMime(const Message& message, const QString& from, QString* error,
                                    const QDateTime& date = {}, const QByteArray& boundary = {});

// RFC 2047 encoded words for a header value (the value itself when it is plain ASCII),
// folded so that no line passes 76 characters; `used` is the length of the line before it.
QByteArray encodeHeaderText(const QString& text, int used = 0);

// A display name for an address header: plain when it is only letters, digits and blanks of
// ASCII, else a quoted string for other ASCII, else RFC 2047 encoded words split between its
// words.
QByteArray encodeDisplayName(const QString& name, int used = 0);

// Quoted-printable of UTF-8 text with CR LF line ends and soft breaks at 76 characters (no line
// end after the last line).
QByteArray quotedPrintable(const QString& text);

}  // namespace dufo::mail
