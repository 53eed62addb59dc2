// MIME composition.
#include "platform/mail/mime.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMimeDatabase>
#include <QRandomGenerator>
#include <QUrl>
#include <QUuid>

namespace dufo::mail {

namespace {

bool isAscii(const QString& t)
{
    for (const QChar c : t)
        if (c.unicode() > 0x7e || (c.unicode() < 0x20 && c != u'\t'))
            return false;
    return true;
}

QByteArray base64Lines(const QByteArray& data)
{
    const QByteArray b64 = data.toBase64();
    QByteArray out;
    out.reserve(b64.size() + b64.size() / 76 * 2 + 2);
    for (qsizetype i = 0; i < b64.size(); i += 76)
        out += b64.mid(i, 76) + "\r\n";
    return out;
}

QString normalizedLines(QString t)
{
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\r', u'\n');
    return t;
}

// The file name as a quoted MIME parameter value (ASCII only).
QByteArray quotedParam(const QString& t)
{
    QByteArray q = t.toLatin1();
    q.replace('\\', "\\\\");
    q.replace('"', "\\\"");
    return '"' + q + '"';
}

QByteArray fileNameParams(const QString& name)
{
    if (isAscii(name))
        return "; filename=" + quotedParam(name);
    // RFC 2231 for current readers, an RFC 2047 word inside quotes for older ones.
    return "; filename*=UTF-8''" + QUrl::toPercentEncoding(name, {}, "*'%()") + ";\r\n filename=\""
        + encodeHeaderText(name, 11).replace("\r\n ", " ") + '"';
}

QByteArray rfc2822Date(QDateTime d)
{
    if (!d.isValid())
        d = QDateTime::currentDateTime();
    const int offset = d.offsetFromUtc() / 60;
    const QString zone = QStringLiteral("%1%2%3")
                             .arg(offset < 0 ? u'-' : u'+')
                             .arg(std::abs(offset) / 60, 2, 10, QLatin1Char('0'))
                             .arg(std::abs(offset) % 60, 2, 10, QLatin1Char('0'));
    return (QLocale::c().toString(d, QStringLiteral("ddd, dd MMM yyyy hh:mm:ss ")) + zone).toLatin1();
}

}  // namespace

QByteArray encodeHeaderText(const QString& text, int used)
{
    if (isAscii(text) && used + text.size() <= 76)
        return text.toLatin1();
    // Each word "=?UTF-8?B?...?=" takes what is left of its line: 12 characters of frame and
    // 4 of base64 for every 3 bytes, never cutting a character.
    const QByteArray utf8 = text.toUtf8();
    QByteArray out;
    int line = used;
    qsizetype i = 0;
    while (i < utf8.size()) {
        if (!out.isEmpty()) {
            out += "\r\n ";
            line = 1;
        }
        const int room = std::max(6, (76 - line - 12) / 4 * 3);
        qsizetype end = std::min<qsizetype>(i + room, utf8.size());
        while (end < utf8.size() && end > i && (uchar(utf8[end]) & 0xC0) == 0x80)
            --end;
        const QByteArray word = "=?UTF-8?B?" + utf8.mid(i, end - i).toBase64() + "?=";
        out += word;
        line += int(word.size());
        i = end;
    }
    return out;
}

QByteArray encodeDisplayName(const QString& name, int used)
{
    const QString n = name.simplified();
    if (!isAscii(n)) {
        // Encoded words split between words only, the blank inside the word before: a reader
        // drops the blanks between encoded words, so a blank outside them would be lost.
        auto wordOf = [](const QString& text) { return "=?UTF-8?B?" + text.toUtf8().toBase64() + "?="; };
        QByteArray out;
        QString chunk;
        int line = used;
        const QStringList words = n.split(u' ');
        for (qsizetype i = 0; i < words.size(); ++i) {
            const QString next = words[i] + (i + 1 < words.size() ? QStringLiteral(" ") : QString());
            if (!chunk.isEmpty() && wordOf(chunk + next).size() > 75) {
                out += wordOf(chunk) + "\r\n ";
                line = 1;
                chunk.clear();
            }
            chunk += next;
        }
        // A single word longer than an encoded word is split as any header text.
        const QByteArray last = wordOf(chunk);
        out += last.size() > 75 ? encodeHeaderText(chunk, line) : last;
        return out;
    }
    bool plain = true;
    QByteArray quoted("\"");
    for (const QChar c : n) {
        const char ch = char(c.unicode());
        plain = plain && (QChar::isLetterOrNumber(c.unicode()) || ch == ' ');
        if (ch == '"' || ch == '\\')
            quoted += '\\';
        quoted += ch;
    }
    return plain ? n.toLatin1() : quoted + '"';
}

QByteArray quotedPrintable(const QString& text)
{
    const auto encoded = [](uchar c) {
        static const char hex[] = "0123456789ABCDEF";
        QByteArray e("=");
        e += hex[c >> 4];
        e += hex[c & 15];
        return e;
    };
    QByteArray out;
    const QStringList lines = normalizedLines(text).split(u'\n');
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QByteArray utf8 = lines[n].toUtf8();
        int col = 0;
        for (qsizetype i = 0; i < utf8.size(); ++i) {
            const uchar c = uchar(utf8[i]);
            const bool last = i + 1 == utf8.size();
            // Blanks at a line's end, "=", control and 8-bit bytes, and a leading "." or "F"
            // (of "From ") are written encoded.
            const bool plain = (c >= 33 && c <= 126 && c != '=' && !(col == 0 && (c == '.' || c == 'F')))
                || ((c == ' ' || c == '\t') && !last);
            const QByteArray chunk = plain ? QByteArray(1, char(c)) : encoded(c);
            if (col + chunk.size() > 75) {
                out += "=\r\n";
                col = 0;
                if (chunk.size() == 1 && (c == '.' || c == 'F')) {
                    out += encoded(c);
                    col = 3;
                    continue;
                }
            }
            out += chunk;
            col += int(chunk.size());
        }
        if (n + 1 < lines.size())
            out += "\r\n";
    }
    return out;
}

std::optional<Composed> composeMime(const Message& m, const QString& from, QString* error, const QDateTime& date,
                                    const QByteArray& boundaryIn)
{
    auto fail = [error](const QString& text) -> std::optional<Composed> {
        if (error)
            *error = text;
        return std::nullopt;
    };
    for (const QString* v : {&m.to, &m.cc, &m.subject, &from, &m.fromName})
        if (!headerValueSafe(*v))
            return fail(QStringLiteral("Hlavička zprávy nesmí obsahovat konec řádku."));
    const auto to = addressList(m.to);
    const auto cc = addressList(m.cc);
    const auto sender = addressList(from);
    if (!to || !cc)
        return fail(QStringLiteral("Adresa příjemce není platná e-mailová adresa."));
    if (!sender || sender->size() != 1)
        return fail(QStringLiteral("Adresa odesílatele není platná e-mailová adresa."));
    if (to->isEmpty() && cc->isEmpty())
        return fail(QStringLiteral("Zpráva nemá příjemce."));

    struct Part {
        QString name;
        QByteArray type;
        QByteArray data;
    };
    QList<Part> parts;
    QMimeDatabase types;
    for (const QString& file : m.attachments) {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            return fail(QStringLiteral("Přílohu %1 se nepodařilo přečíst.").arg(file));
        const QString name = QFileInfo(file).fileName();
        QByteArray type = types.mimeTypeForFile(name, QMimeDatabase::MatchExtension).name().toLatin1();
        if (type.isEmpty() || type.contains('"'))
            type = "application/octet-stream";
        parts << Part{name, type, f.readAll()};
    }

    QByteArray boundary = boundaryIn;
    if (boundary.isEmpty())
        boundary = "=_dufo_" + QByteArray::number(QRandomGenerator::global()->generate64(), 36);

    QByteArray out;
    out += "Date: " + rfc2822Date(date) + "\r\n";
    if (m.fromName.trimmed().isEmpty())
        out += "From: " + sender->first().toUtf8() + "\r\n";
    else
        out += "From: " + encodeDisplayName(m.fromName, 6) + " <" + sender->first().toUtf8() + ">\r\n";
    if (!to->isEmpty())
        out += "To: " + to->join(QStringLiteral(",\r\n ")).toUtf8() + "\r\n";
    if (!cc->isEmpty())
        out += "Cc: " + cc->join(QStringLiteral(",\r\n ")).toUtf8() + "\r\n";
    out += "Subject: " + encodeHeaderText(m.subject, 9) + "\r\n";
    const QString domain = sender->first().section(u'@', 1);
    out += "Message-ID: <" + QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1() + '@' + domain.toUtf8() + ">\r\n";
    out += "MIME-Version: 1.0\r\n";

    const QByteArray textHeaders = "Content-Type: text/plain; charset=UTF-8\r\nContent-Transfer-Encoding: quoted-printable\r\n";
    const QByteArray body = quotedPrintable(m.body);
    if (parts.isEmpty()) {
        // The message ends with a line end; a text that ends with one needs none more.
        out += textHeaders + "\r\n" + body;
        if (!out.endsWith("\r\n"))
            out += "\r\n";
    } else {
        // The line end before a boundary belongs to the boundary: the text stays exact.
        out += "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"\r\n\r\n";
        out += "--" + boundary + "\r\n" + textHeaders + "\r\n" + body + "\r\n";
        for (const Part& p : parts) {
            out += "--" + boundary + "\r\n";
            out += "Content-Type: " + p.type + "\r\n";
            out += "Content-Transfer-Encoding: base64\r\n";
            out += "Content-Disposition: attachment" + fileNameParams(p.name) + "\r\n\r\n";
            out += base64Lines(p.data);  // ends with its line end
        }
        out += "--" + boundary + "--\r\n";
    }
    QStringList recipients = *to;
    recipients += *cc;
    return Composed{out, recipients};
}

}  // namespace dufo::mail
