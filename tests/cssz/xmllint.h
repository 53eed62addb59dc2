#pragma once
// xmllint's reading of the files of the contribution overviews: well-formedness, an XPath text,
// and the verdict against a schema the program carries (copied out with its imports).

#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace dufo::testing {

inline QString xmllintXpath(const QString& file, const QString& expression)
{
    QProcess p;
    p.start(QStringLiteral("xmllint"), {QStringLiteral("--xpath"), expression, file});
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

inline bool xmllintWellFormed(const QString& file)
{
    QProcess p;
    p.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), file});
    p.waitForFinished();
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// "valid", or xmllint's message when it refuses the file; `schemas` the schema first, then what
// it imports, all from the program's resources.
inline QString xmllintSchema(QTemporaryDir& dir, const QString& file, const QStringList& schemas)
{
    for (const QString& name : schemas) {
        QFile in(QStringLiteral(":/schemas/") + name), out(dir.filePath(name));
        if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return QStringLiteral("no schema ") + name;
        out.write(in.readAll());
    }
    QProcess p;
    p.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), QStringLiteral("--schema"), dir.filePath(schemas.first()), file});
    p.waitForFinished();
    return p.exitCode() == 0 ? QStringLiteral("valid") : QString::fromUtf8(p.readAllStandardError());
}

}  // namespace dufo::testing
