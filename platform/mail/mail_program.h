#pragma once
// The hand-over of a message to the user's mail program: xdg-email started with an argument
// list (never through a shell), the recipient, copy, subject, body and each attachment as
// arguments of their own. The program opens a new message that the user sends from there.

#include "platform/mail/message.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace dufo::mail {

// The program that takes the message ("xdg-email"; tests put a recording script here).
QString mailProgram();
void setMailProgram(const QString& program);

// The arguments for the mail program; nullopt with a Czech `error` when an address is no
// address, a header value holds CR/LF, or an attachment is missing. Attachments are passed
// with their absolute paths.
std::optional<QStringList> mailProgramArguments(const Message& message, QString* error);

// Starts the mail program detached with the message. False with a Czech `error` when the
// arguments are refused or the program cannot be started.
bool handOver(const Message& message, QString* error);

// A new message to `address` in the user's mail program (the address trimmed, subject and body
// as given); `show` is kept for the callers: the mail program always shows its window. True
// when the program was started.
bool odesli_mail(const QString& address, const QString& subject = {}, const QString& body = {}, bool show = true);

}  // namespace dufo::mail
