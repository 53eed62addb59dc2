/*
 * Writes payment rows into a seven-column table file and checks the result. pkbFields() fixes the
 * column order, and writePkb() fills the columns by position, so the two must change together. The
 * data goes to a temporary file, which takes the target's name only after a clean close; the
 * target is then reopened and its records counted.
 */
#include "bank/pkb.h"

#include "platform/table/engine/table.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace dufo::bank {

QList<FieldDef> pkbFields()
{
    return {{QStringLiteral("VYBER"), 'L', 1, 0},  {QStringLiteral("UCTFA"), 'C', 23, 0},
            {QStringLiteral("CISFA"), 'N', 10, 0}, {QStringLiteral("KONFA"), 'N', 4, 0},
            {QStringLiteral("SPEFA"), 'N', 10, 0}, {QStringLiteral("ZBYFA"), 'N', 14, 2},
            {QStringLiteral("AD1FA"), 'C', 40, 0}};
}

bool writePkb(const QString& target, const std::vector<PkbRow>& rows, QString* error)
{
    const QString shown = QDir::toNativeSeparators(QFileInfo(target).absoluteFilePath());
    const QString temp = target + QStringLiteral(".tmp");
    QFile::remove(temp);
    const auto fail = [&](const QString& why) {
        QFile::remove(temp);
        if (error)
            *error = QStringLiteral("Soubor %1 se nepodařilo zapsat: %2").arg(shown, why);
        return false;
    };
    QString why;
    {
        // This block ends the table object's life before the file is renamed.
        TableCreateOptions options;
        options.replace = true;
        auto t = Table::create(temp, pkbFields(), options, &why);
        if (!t)
            return fail(why);
        for (const PkbRow& r : rows) {
            // The numbers are positions in pkbFields(); column 0 is true in every row, and the
            // text is cut to the 40 characters of AD1FA.
            const FieldValues v{{0, Value(true)},         {1, Value(r.uctfa)},           {2, Value(Decimal(r.cisfa))},
                                {3, Value(Decimal(r.konfa))}, {4, Value(Decimal(r.spefa))}, {5, Value(r.zbyfa)},
                                {6, Value(r.ad1fa.left(40))}};
            if (!t->append(v))
                return fail(t->lastError());
        }
        if (!t->close())
            return fail(t->lastError());
    }
    // QFile::rename() does not overwrite an existing file, so the old target has to go first.
    QFile::remove(target);
    if (!QFile::rename(temp, target))
        return fail(QStringLiteral("soubor nelze přejmenovat"));
    auto back = Table::open(target, {}, &why);
    if (!back || back->recordCount() != rows.size()) {
        if (error)
            *error = QStringLiteral("Soubor %1 se nepodařilo ověřit: %2").arg(shown, why);
        return false;
    }
    return true;
}

}  // namespace dufo::bank
