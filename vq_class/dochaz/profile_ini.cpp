/*
 * Reads and rewrites single entries of an INI file, loading the whole file at each call and
 * caching nothing. readProfileEntry and writeProfileEntry share readLines, sectionOf and keyOf, so
 * both recognise a line in the same way. Where names repeat, the write places its entry so that
 * the read meets it first.
 */
#include "vq_class/dochaz/profile_ini.h"

#include "platform/codepage/codepage.h"
#include "platform/table/file/paths.h"
#include "vq_class/app_state.h"
#include "vq_class/folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

namespace dufo::dochaz {
namespace {

constexpr qint64 kMaxFileSize = 4 * 1024 * 1024;

std::optional<QStringList> readLines(const QString& file) {
    QFile f(file);
    // A missing file is an empty list, so a write can create it; a file too large or unreadable is
    // nullopt, so a write gives up instead of replacing content it could not load.
    if (!f.exists()) return QStringList{};
    if (f.size() > kMaxFileSize || !f.open(QIODevice::ReadOnly)) return std::nullopt;
    QString text = decode(f.readAll(), CodePage::Windows1250);
    // The pair goes first; otherwise its CR and LF would each end a line and put a blank line
    // after every real one.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = text.split(QLatin1Char('\n'));
    // The last line end leaves an empty piece, and the writer adds a line end of its own; kept,
    // the piece would grow the file by a blank line at each rewrite.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

// The section name of a "[name]" line.
std::optional<QString> sectionOf(const QString& line) {
    const QString t = line.trimmed();
    if (t.size() < 2 || !t.startsWith(QLatin1Char('[')) || !t.endsWith(QLatin1Char(']')))
        return std::nullopt;
    return t.mid(1, t.size() - 2).trimmed();
}

// The key of a "key=value" line; value receives the rest.
std::optional<QString> keyOf(const QString& line, QString* value = nullptr) {
    // The first "=" splits, so "a=b=c" is key a with value "b=c".
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    if (eq <= 0) return std::nullopt;
    const QString key = line.left(eq).trimmed();
    if (key.isEmpty() || key.startsWith(QLatin1Char(';'))) return std::nullopt;
    if (value) *value = line.mid(eq + 1).trimmed();
    return key;
}

bool same(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

}  // namespace

QString profileFile(const QString& companyFolder, qint64 userNumber) {
    const QString name = QString::number(userNumber) + QStringLiteral(".INI");
    const QString folder = paths::normalizeSeparators(companyFolder);
    if (auto existing = paths::resolveExisting(name, folder)) return *existing;
    return QDir(folder).filePath(name);
}

QString profileFile(const AppState& app)
{
    return profileFile(companyFolder(app), app.uz_cislo);
}

std::optional<QString> readProfileEntry(const QString& file, const QString& section,
                                        const QString& key) {
    if (!QFileInfo(file).isFile()) return std::nullopt;
    const auto lines = readLines(file);
    if (!lines) return std::nullopt;
    bool inSection = false;
    for (const QString& line : *lines) {
        if (auto s = sectionOf(line)) {
            inSection = same(*s, section);
            continue;
        }
        QString value;
        if (inSection) {
            if (auto k = keyOf(line, &value); k && same(*k, key)) return value;
        }
    }
    return std::nullopt;
}

bool writeProfileEntry(const QString& file, const QString& section, const QString& key,
                       const QString& value) {
    auto read = readLines(file);
    if (!read) return false;
    QStringList lines = *read;
    const QString entry = key + QLatin1Char('=') + value;
    qsizetype sectionAt = -1, endOfSection = -1;
    bool done = false;
    for (qsizetype i = 0; i < lines.size() && !done; ++i) {
        if (auto s = sectionOf(lines[i])) {
            if (sectionAt >= 0) break;
            if (same(*s, section)) sectionAt = endOfSection = i;
            continue;
        }
        if (sectionAt < 0) continue;
        if (auto k = keyOf(lines[i]); k && same(*k, key)) {
            // The line is replaced whole, so the key takes the caller's spelling.
            lines[i] = entry;
            done = true;
        } else if (!lines[i].trimmed().isEmpty()) {
            // The last line with text marks the insert point: with [A], x=1, a blank line and [B],
            // the new entry goes in at index 2, above the blank line.
            endOfSection = i;
        }
    }
    if (!done) {
        if (sectionAt >= 0) {
            lines.insert(endOfSection + 1, entry);
        } else {
            if (!lines.isEmpty() && !lines.last().trimmed().isEmpty()) lines.append(QString());
            lines.append(QLatin1Char('[') + section + QLatin1Char(']'));
            lines.append(entry);
        }
    }
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly)) return false;
    const QByteArray bytes = encode(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"),
                                    CodePage::Windows1250);
    if (out.write(bytes) != bytes.size()) {
        // Without the commit the old file stays as it was.
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

}  // namespace dufo::dochaz
