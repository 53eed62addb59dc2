#pragma once
// A local FTP server on 127.0.0.1 (pyftpdlib under Debian's interpreter) serving a folder to
// one user. Names given in `extraNames` are added to every name list, as a hostile server
// might list them; the user and password reach it in its environment. With `tls` the server
// requires TLS on the control connection (a self-signed certificate made for it). With
// `bytesPerSecond` downloads are sent no faster than that (to stop the server mid-transfer).
// `perm` is pyftpdlib's permission string of the user ("elr": read only, no deletion).

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <csignal>
#include <sys/types.h>

namespace dufo::test {

class LocalFtpServer {
public:
    LocalFtpServer(const QString& user, const QString& password, const QStringList& extraNames = {}, bool tls = false,
                   int bytesPerSecond = 0, const QString& perm = QStringLiteral("elradfmw"))
    {
        const QString cert = dir_.filePath(QStringLiteral("server.pem"));
        if (tls) {
            QProcess openssl;
            openssl.setProcessChannelMode(QProcess::MergedChannels);
            openssl.start(QStringLiteral("openssl"),
                              {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
                               QStringLiteral("-nodes"), QStringLiteral("-days"), QStringLiteral("1"), QStringLiteral("-subj"),
                               QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-keyout"), cert, QStringLiteral("-out"), cert});
            openssl.waitForFinished(30000);
        }
        root_ = dir_.filePath(QStringLiteral("root"));
        QDir().mkpath(root_);
        const QString script = dir_.filePath(QStringLiteral("server.py"));
        QFile s(script);
        s.open(QIODevice::WriteOnly);
        s.write(R"PY(
import os, sys, logging
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, TLS_FTPHandler, ThrottledDTPHandler
from pyftpdlib.filesystems import AbstractedFS
from pyftpdlib.servers import FTPServer

root, portfile = sys.argv[1], sys.argv[2]
extra = [n for n in os.environ.get("FTP_TEST_EXTRA", "").split("\n") if n]

class Fs(AbstractedFS):
    def listdir(self, path):
        return list(super().listdir(path)) + extra

logging.basicConfig(level=logging.ERROR)
auth = DummyAuthorizer()
auth.add_user(os.environ["FTP_TEST_USER"], os.environ["FTP_TEST_PASSWORD"], root, perm=os.environ.get("FTP_TEST_PERM", "elradfmw"))
cert = os.environ.get("FTP_TEST_CERT", "")
handler = TLS_FTPHandler if cert else FTPHandler
if cert:
    handler.certfile = cert
    handler.tls_control_required = True
rate = int(os.environ.get("FTP_TEST_RATE", "0"))
if rate:
    ThrottledDTPHandler.read_limit = rate
    ThrottledDTPHandler.write_limit = rate
    handler.dtp_handler = ThrottledDTPHandler
handler.authorizer = auth
handler.abstracted_fs = Fs
handler.encoding = "utf8"
passlog = os.environ.get("FTP_TEST_PASSLOG", "")

class Logged(handler):
    def ftp_PASS(self, line):
        with open(passlog, "a") as f:
            f.write("PASS\n")
        return super().ftp_PASS(line)

server = FTPServer(("127.0.0.1", 0), Logged)
port = server.socket.getsockname()[1]
with open(portfile + ".tmp", "w") as f:
    f.write(str(port))
os.rename(portfile + ".tmp", portfile)
server.serve_forever()
)PY");
        s.close();
        const QString portFile = dir_.filePath(QStringLiteral("port"));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("FTP_TEST_USER"), user);
        env.insert(QStringLiteral("FTP_TEST_PASSWORD"), password);
        env.insert(QStringLiteral("FTP_TEST_EXTRA"), extraNames.join(QLatin1Char('\n')));
        env.insert(QStringLiteral("FTP_TEST_PERM"), perm);
        env.insert(QStringLiteral("FTP_TEST_PASSLOG"), dir_.filePath(QStringLiteral("passwords")));
        if (tls)
            env.insert(QStringLiteral("FTP_TEST_CERT"), cert);
        if (bytesPerSecond > 0)
            env.insert(QStringLiteral("FTP_TEST_RATE"), QString::number(bytesPerSecond));
        process_.setProcessEnvironment(env);
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(QStringLiteral("/usr/bin/python3"), {script, root_, portFile});
        QElapsedTimer t;
        t.start();
        while (!QFile::exists(portFile) && t.elapsed() < 15000 && process_.state() != QProcess::NotRunning)
            QThread::msleep(20);
        QFile p(portFile);
        if (p.open(QIODevice::ReadOnly))
            port_ = p.readAll().toInt();
    }
    ~LocalFtpServer() { stop(); }

    // Kills the server (any thread may call it once; the process object stays with its owner).
    void stop()
    {
        if (const qint64 pid = process_.processId(); pid > 0 && !stopped_.exchange(true))
            ::kill(pid_t(pid), SIGKILL);
        if (QThread::currentThread() == process_.thread())
            process_.waitForFinished(5000);
    }

    int port() const { return port_; }
    // How many passwords the server has received (PASS commands).
    int passwordsReceived() const
    {
        QFile f(dir_.filePath(QStringLiteral("passwords")));
        return f.open(QIODevice::ReadOnly) ? int(f.readAll().count('\n')) : 0;
    }
    qint64 pid() const { return process_.processId(); }
    // The served folder on disk.
    QString root() const { return root_; }
    QString path(const QString& relative) const { return root_ + QLatin1Char('/') + relative; }
    void put(const QString& relative, const QByteArray& content) const
    {
        const QString p = path(relative);
        QDir().mkpath(QFileInfo(p).path());
        QFile f(p);
        f.open(QIODevice::WriteOnly);
        f.write(content);
    }

private:
    QTemporaryDir dir_;
    QString root_;
    QProcess process_;
    std::atomic<bool> stopped_{false};
    int port_ = 0;
};

}  // namespace dufo::test
