#pragma once
// A small FTP client over libcurl: log in, list a folder, download a file, delete a file.
// The connection is kept between the calls of one client. The control and data connections
// are encrypted (explicit FTPS, AUTH TLS) and the server's certificate and name are checked; a
// server without TLS is refused before the login, unless plain FTP is allowed for it, when TLS
// is still used where the server offers it. Names are sent relative to the login folder; a name
// that a listing returns is checked with safeRemoteName before it is used anywhere.
// The password is never logged and is wiped when the client goes. Never throws.

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace dufo::ftp {

struct FtpSettings {
    QString host;
    int port = 21;
    QString user;
    QString password;
    int timeoutSeconds = 30;                // connection and each transfer
    qint64 maxFileBytes = 16 * 1024 * 1024;  // a larger download is refused
    bool verifyPeer = true;                 // check the server's certificate and name under TLS
    bool allowPlain = false;                // a server without TLS gets the password in the clear
    // Called while a download runs with the bytes received and the size (0 when unknown);
    // false stops the download (it then fails and leaves no file).
    std::function<bool(qint64 received, qint64 total)> progress;
};

struct FtpResult {
    bool ok = false;
    int code = 0;   // the transfer library's error code (0 when ok)
    QString error;  // its error text; empty when ok
    explicit operator bool() const { return ok; }
};

class FtpClient {
public:
    explicit FtpClient(FtpSettings settings);
    ~FtpClient();
    FtpClient(const FtpClient&) = delete;
    FtpClient& operator=(const FtpClient&) = delete;

    // Connects and logs in.
    FtpResult open();
    // Drops the connection; closing a closed client does nothing.
    void close();
    bool isOpen() const;

    // Whether `folder` (relative to the login folder; empty: the login folder) can be entered.
    FtpResult enter(const QString& folder);
    // The names in `folder` (name list), in the server's order.
    std::optional<QStringList> list(const QString& folder, FtpResult* result = nullptr);
    // Downloads folder/name into `localPath`; the file appears complete or not at all.
    FtpResult download(const QString& folder, const QString& name, const QString& localPath);
    // Deletes folder/name on the server.
    FtpResult remove(const QString& folder, const QString& name);

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

// The name itself when it is a plain file name: not empty, not "." or "..", without "/", "\",
// "..", control characters or a drive colon; nullopt otherwise.
std::optional<QString> safeRemoteName(const QString& listed);

// The file name of an entry of the name list of `folder`: some servers list "folder/name"; that
// prefix is dropped, then the rest must be a safe name (nullopt otherwise).
std::optional<QString> listedFileName(const QString& listed, const QString& folder);

// Whether `name` matches a mask of "*" and "?" (any case); an empty mask is "*.*", and "*.*"
// matches every name.
bool matchesMask(const QString& name, const QString& mask);

}  // namespace dufo::ftp
