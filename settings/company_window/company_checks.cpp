// The input checks of the company settings window.
#include "settings/company_window/company_checks.h"

#include <QDir>
#include <QRegularExpression>

namespace dufo {

// Blanks around numbers are allowed, empty items are not: "10, 20 ,30" passes, "10,,20" and "10,"
// fail. Blank text means no components.
bool isComponentListText(const QString& text)
{
    if (text.trimmed().isEmpty())
        return true;
    static const QRegularExpression form(QStringLiteral("^ *[0-9]+ *(, *[0-9]+ *)*$"));
    return form.match(text).hasMatch();
}

bool isHolidayListText(const QString& text)
{
    // Trailing blanks are the field's padding.
    QString t = text;
    // Only trailing blanks go; a leading or inner one still fails the pattern. "0101,0501" passes,
    // "101" does not.
    while (t.endsWith(QLatin1Char(' ')))
        t.chop(1);
    if (t.isEmpty())
        return true;
    static const QRegularExpression form(QStringLiteral("^[0-9]{4}(,[0-9]{4})*$"));
    return form.match(t).hasMatch();
}

QString listFormText()
{
    return QStringLiteral("Zadávejte pouze čísla oddělená čárkou");
}

// A cancelled dialog or an empty choice keeps the old folder.
QString folderAfterDialog(const QString& old, const std::optional<QString>& chosen)
{
    if (!chosen || chosen->isEmpty())
        return old;
    return *chosen;
}

QString backupFolderAfterDialog(const QString& old, const std::optional<QString>& chosen,
                                const QString& current)
{
    if (!chosen || chosen->isEmpty())
        return old;
    // With current folder C:/DUFO, the choice C:/DUFO/ZAL is kept as "ZAL".
    return QDir::toNativeSeparators(QDir(current).relativeFilePath(*chosen));
}

}  // namespace dufo
