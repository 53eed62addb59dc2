// MAIL.CFG.
#include "vq_class/mail/mail_cfg.h"

#include "platform/table/file/paths.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace dufo {

MailCfg parseMailCfg(const QByteArray& text)
{
    QByteArray t = text.left(512).toUpper();
    t.replace(' ', QByteArray());
    MailCfg cfg;
    // A plain substring search, so the order of the lines does not matter; text with neither word
    // leaves the flag false.
    cfg.outlook = t.contains("MAIL=OUTLOOK") || t.contains("MAIL=SMTP");
    cfg.nezobrazovat = t.contains("ZOBRAZOVAT=OFF");
    return cfg;
}

MailCfg readMailCfg(const QString& startFolder)
{
    const auto path = paths::resolveExisting(QStringLiteral("MAIL.CFG"), startFolder);
    if (!path)
        return {};
    QFile f(*path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return parseMailCfg(f.read(512));
}

bool writeMailCfg(const QString& startFolder, const MailCfg& cfg)
{
    const auto path = paths::resolveForCreate(QStringLiteral("MAIL.CFG"), startFolder);
    if (!path)
        return false;
    // QSaveFile writes to a temporary file and replaces the old MAIL.CFG only at commit(), so a
    // failed write leaves the earlier settings intact.
    QSaveFile f(*path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    const QByteArray text = QByteArray(cfg.outlook ? "MAIL=OUTLOOK" : "MAIL=MAPI") + "\r\n"
        + (cfg.nezobrazovat ? "ZOBRAZOVAT=OFF" : "ZOBRAZOVAT=ON") + "\r\n";
    // The order matters: a short write skips commit(), and the destructor then discards the
    // partial file.
    return f.write(text) == text.size() && f.commit();
}

}  // namespace dufo
