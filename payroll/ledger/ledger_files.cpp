#include "payroll/ledger/ledger_files.h"

#include "vq_class/app_state.h"

#include <QDir>

namespace dufo {

QString ledgerFolder(const AppState& app, const QString& folder)
{
    QString p = folder.trimmed();
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!QDir::isAbsolutePath(p) && !app.startFolder.isEmpty())
        p = QDir(app.startFolder).filePath(p);
    p = QDir::cleanPath(p.isEmpty() ? QStringLiteral(".") : p);
    return p.endsWith(QLatin1Char('/')) ? p : p + QLatin1Char('/');
}

}  // namespace dufo
