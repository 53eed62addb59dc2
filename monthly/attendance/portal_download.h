#pragma once
// The download of the portal's monthly file from the company's FTP server (DFTP_S, "host" or
// "host:port"; DFTP_U; DFTP_H): from the folder "attendance" only, into a private temporary
// folder that goes when the download ends, with a size cap that the FTP client applies to the
// server's size answer and again while the bytes arrive.

#include <QByteArray>
#include <QString>

#include <optional>

namespace dufo {
struct AppState;
struct CompanySettings;
}

namespace dufo::attendance {

struct PortalOptions {
    int timeoutSeconds = 30;
    qint64 maxFileBytes = 4 * 1024 * 1024;
};

// "host" -> port 21; "host:port" with a port 1..65535; nullopt for anything else.
std::optional<std::pair<QString, int>> splitHostPort(const QString& server);

// The file of `period` as downloaded, or nullopt after the Czech message (settings missing,
// connection refused, folder missing, file missing, too large or cut off).
std::optional<QByteArray> downloadPortalFile(AppState& app, const CompanySettings& dod, int period,
                                             const PortalOptions& options = {});

}  // namespace dufo::attendance
