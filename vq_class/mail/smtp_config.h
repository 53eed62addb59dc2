#pragma once
// The SMTP server of the installation: SMTP.CFG, a saved-variable file in the settings folder
// (beside the key file of settings/secrets.h), shared by every workstation.
//
//   SERVER = "smtp.firma.cz"   PORT = I:587   TLS = "STARTTLS" (NONE, STARTTLS, TLS)
//   UZIVATEL = "mzdy@firma.cz" HESLO = "SB1:..." (protected, settings/secrets.h)
//   ODESILATEL = "mzdy@firma.cz" (the sender; UZIVATEL when empty)   TIMEOUT = I:30 (seconds)
//   NESIFROVANE = .T. (plain SMTP allowed for this server; missing: not allowed)
//
// A plain HESLO (the administrator wrote the file by hand) is read as it is and written back
// protected at that first read.

#include "platform/mail/smtp.h"

#include <QString>

#include <optional>

namespace dufo {

struct AppState;

inline constexpr int kSmtpPasswordLength = 64;

QString smtpConfigPath(const AppState& app);

// The settings with the password opened. nullopt when the file is missing or names no server
// (no error then), or when the password cannot be opened (`error` says so, without the text).
std::optional<mail::SmtpSettings> readSmtpSettings(const AppState& app, QString* error = nullptr);

// Writes the settings, the password protected. A failure is shown; false then.
bool saveSmtpSettings(AppState& app, const mail::SmtpSettings& settings);

}  // namespace dufo
