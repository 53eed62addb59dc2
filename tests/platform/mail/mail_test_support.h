/*
 * Gives the mail tests two peers that leave what they receive as files in a temporary folder, from
 * which the test reads it back. Both a recorded start and a stored message are written under a
 * temporary name and then renamed, so a reader that finds the file finds it complete. The mail
 * program is replaced for as long as its recorder lives, while the SMTP server is a child process
 * that is killed with its object. Waiting is done by polling for a file while Qt events keep
 * running.
 */
#pragma once
// Test peers of the mail layer: a recording stand-in for the mail program, and a local SMTP
// server (aiosmtpd under Debian's interpreter) that writes each message it takes, parsed by
// Python's email package, as JSON into a folder.

#include "platform/mail/mail_program.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <optional>

namespace dufo::test {

// Events are handled during the wait, so Qt objects of this thread go on working. The wait may run
// over by about one round of 10 ms or more.
inline void pause(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(10);
    }
}

// Becomes the mail program while it lives; records the arguments of its last start.
class RecordingMailProgram {
public:
    RecordingMailProgram()
    {
        script_ = dir_.filePath(QStringLiteral("xdg-email"));
        out_ = dir_.filePath(QStringLiteral("args"));
        QFile f(script_);
        f.open(QIODevice::WriteOnly);
        // The shell's printf repeats its format for each argument and ends each with a zero byte,
        // which no argument can contain. The arguments "a b" and "c" are stored as "a b", zero,
        // "c", zero, so blanks and line breaks survive.
        f.write("#!/bin/sh\nprintf '%s\\0' \"$@\" > \"$0.tmp\" && mv \"$0.tmp\" \"" + QFile::encodeName(out_) + "\"\n");
        f.close();
        // The script is started as a program, so it needs the execute bit.
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        mail::setMailProgram(script_);
    }
    // Runs before dir_ is destroyed, so the setting is reset before the script it names is
    // deleted.
    ~RecordingMailProgram() { mail::setMailProgram(QString()); }

    // The arguments of the start, once it has written them (nullopt after `ms` without one).
    std::optional<QStringList> take(int ms = 5000)
    {
        QElapsedTimer t;
        t.start();
        while (!QFile::exists(out_) && t.elapsed() < ms)
            pause(20);
        QFile f(out_);
        if (!f.open(QIODevice::ReadOnly))
            return std::nullopt;
        QByteArray all = f.readAll();
        f.close();
        // The record is used up here, so the next take() waits for a new start instead of
        // returning the old one.
        QFile::remove(out_);
        // Each argument ends with a zero byte, so without this the split would add an empty one at
        // the end. Only one byte is cut, which keeps an empty last argument.
        if (all.endsWith('\0'))
            all.chop(1);
        QStringList args;
        for (const QByteArray& a : all.split('\0'))
            args << QString::fromUtf8(a);
        return args;
    }
    // Returns at once if a record is there, otherwise waits the full time and looks once more. The
    // record stays for take().
    bool started(int ms) { return QFile::exists(out_) || (pause(ms), QFile::exists(out_)); }

private:
    QTemporaryDir dir_;
    QString script_, out_;
};

// A local SMTP server on 127.0.0.1; with a user it requires a login with that user and password
// (handed to it in its environment, never on its command line). The recipients in `refused` are
// answered 550.
class LocalSmtpServer {
public:
    // Blocks until the server has written its port, its process has ended or 15 seconds have
    // passed. Without a port file port() stays 0, so tests check it before they send anything.
    explicit LocalSmtpServer(const QString& user = {}, const QString& password = {}, const QStringList& refused = {})
    {
        const QString script = dir_.filePath(QStringLiteral("server.py"));
        QFile s(script);
        s.open(QIODevice::WriteOnly);
        // The port file is written after the controller has started, so its presence means that
        // the server accepts connections. A message file gets its final name before the server
        // answers 250 to the sender.
        s.write(R"PY(
import asyncio, base64, email, json, os, socket, sys, time
from email import policy
from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult

out, portfile = sys.argv[1], sys.argv[2]
user = os.environ.get("SMTP_TEST_USER", "").encode()
password = os.environ.get("SMTP_TEST_PASSWORD", "").encode()

refused = set(a for a in os.environ.get("SMTP_TEST_REFUSE", "").split(",") if a)

class Handler:
    count = 0
    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if address in refused:
            return "550 5.1.1 Mailbox unavailable"
        envelope.rcpt_tos.append(address)
        return "250 OK"
    async def handle_DATA(self, server, session, envelope):
        msg = email.message_from_bytes(envelope.content, policy=policy.default)
        body = msg.get_body(("plain",))
        data = {
            "mail_from": envelope.mail_from, "rcpt": envelope.rcpt_tos,
            "from_name": msg["from"].addresses[0].display_name if msg["from"] else None,
            "from_addr": (msg["from"].addresses[0].username + "@" + msg["from"].addresses[0].domain) if msg["from"] else None,
            "to": str(msg["to"] or ""), "cc": str(msg["cc"] or ""), "subject": str(msg["subject"] or ""),
            "headers": list(msg.keys()),
            "body": body.get_content().replace("\r\n", "\n") if body is not None else None,
            "attachments": [{"filename": p.get_filename(), "type": p.get_content_type(),
                             "data": base64.b64encode(p.get_payload(decode=True)).decode()}
                            for p in msg.iter_attachments()],
        }
        Handler.count += 1
        path = os.path.join(out, "%d.json" % Handler.count)
        with open(path + ".tmp", "w") as f:
            json.dump(data, f)
        os.rename(path + ".tmp", path)
        return "250 OK"

def authenticate(server, session, envelope, mechanism, auth_data):
    with open(os.path.join(out, "..", "auth"), "a") as f:
        f.write(mechanism + "\n")
    ok = auth_data.login == user and auth_data.password == password
    return AuthResult(success=ok, handled=False)

sock = socket.socket(); sock.bind(("127.0.0.1", 0)); port = sock.getsockname()[1]; sock.close()
kw = {}
if user:
    kw = dict(authenticator=authenticate, auth_required=True, auth_require_tls=False)
c = Controller(Handler(), hostname="127.0.0.1", port=port, **kw)
c.start()
with open(portfile + ".tmp", "w") as f:
    f.write(str(port))
os.rename(portfile + ".tmp", portfile)
while True:
    time.sleep(1)
)PY");
        s.close();
        // The server does not create this folder and could not store a message without it. Its log
        // of logins goes one level up, beside the script.
        QDir(dir_.path()).mkpath(QStringLiteral("mail"));
        const QString portFile = dir_.filePath(QStringLiteral("port"));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("SMTP_TEST_USER"), user);
        env.insert(QStringLiteral("SMTP_TEST_PASSWORD"), password);
        // The script splits this at commas, so a refused address must not contain one.
        env.insert(QStringLiteral("SMTP_TEST_REFUSE"), refused.join(QLatin1Char(',')));
        process_.setProcessEnvironment(env);
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(QStringLiteral("/usr/bin/python3"), {script, dir_.filePath(QStringLiteral("mail")), portFile});
        QElapsedTimer t;
        t.start();
        while (!QFile::exists(portFile) && t.elapsed() < 15000 && process_.state() != QProcess::NotRunning)
            pause(20);
        QFile p(portFile);
        if (p.open(QIODevice::ReadOnly))
            port_ = p.readAll().toInt();
    }
    // The script loops without end and has to be killed. Waiting for it keeps the process from
    // outliving the folder, which is deleted after this body.
    ~LocalSmtpServer()
    {
        process_.kill();
        process_.waitForFinished(5000);
    }

    int port() const { return port_; }
    // How many logins the server was offered (each carries the password).
    int logins() const
    {
        // The server adds a line per login attempt, whether the password was right or wrong.
        // Before the first attempt there is no file, which counts as 0.
        QFile f(dir_.filePath(QStringLiteral("auth")));
        return f.open(QIODevice::ReadOnly) ? int(f.readAll().count('\n')) : 0;
    }
    // The messages taken so far, in order.
    QList<QJsonObject> messages() const
    {
        QList<QJsonObject> out;
        // The server numbers its files from 1 without gaps, so the first missing number ends the
        // list. Nothing is removed: each call returns the messages from the beginning.
        for (int n = 1;; ++n) {
            QFile f(dir_.filePath(QStringLiteral("mail/%1.json").arg(n)));
            if (!f.open(QIODevice::ReadOnly))
                return out;
            out << QJsonDocument::fromJson(f.readAll()).object();
        }
    }

private:
    QTemporaryDir dir_;
    QProcess process_;
    int port_ = 0;
};

}  // namespace dufo::test
