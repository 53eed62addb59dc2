/*
 * Sets up the folder variables held in AppState and keeps them in a settings file. The steps build
 * on each other: defaults first, then the saved values over them, then deriveFolders, which
 * computes further paths from the results and has to run again whenever ccfnas or ccfcis changes.
 * Reading and writing share one table of names and members, so the text variables stay the same on
 * both sides. Two helpers work on text alone: one finds a parent folder, the other turns a version
 * into a comparable number.
 */
#include "forms/folders.h"

#include "platform/value/savedvars.h"
#include "vq_class/app_state.h"

#include <QDir>

namespace dufo {

namespace {

const QString kBackslash = QStringLiteral("\\");

// Pairs the name of a stored variable with its member. An entry added to the table is both read
// and written, but its default still has to be set in setFolderDefaults.
struct TextGlobal {
    const char* name;
    QString AppState::*member;
};

// The text globals in the order of their defaults.
const TextGlobal kTextGlobals[] = {
    {"CCFNAS", &AppState::ccfnas}, {"CCFDEF", &AppState::ccfdef}, {"CCFCIS", &AppState::ccfcis},
    {"CCFIMP", &AppState::ccfimp}, {"CCFEXP", &AppState::ccfexp}, {"CCFREP", &AppState::ccfrep},
    {"CCFZAL", &AppState::ccfzal}, {"CCFEXE", &AppState::ccfexe}, {"CCFHLP", &AppState::ccfhlp},
};

QString withBackslash(const QString& s)
{
    return s.endsWith(QLatin1Char('\\')) ? s : s + kBackslash;
}

// The whole number of the leading digits of `s` (leading blanks skipped).
qint64 leadingNumber(QStringView s)
{
    qsizetype i = 0;
    while (i < s.size() && s[i] == QLatin1Char(' '))
        ++i;
    qint64 n = 0;
    for (; i < s.size() && s[i].isDigit() && s[i].unicode() < 128; ++i) {
        if (n > (qint64(1) << 40))
            break;
        n = n * 10 + (s[i].unicode() - '0');
    }
    return n;
}

}  // namespace

void setFolderDefaults(AppState& app)
{
    app.ccfnas = QStringLiteral("DATA_NAST\\");
    app.ccfdef = QStringLiteral("DATA_DEF\\");
    app.ccfcis = QStringLiteral("DATA\\");
    app.ccfimp = QStringLiteral("IMPORT\\");
    app.ccfexp = QStringLiteral("EXPORT\\");
    app.ccfrep = QStringLiteral("REP\\");
    app.ccfzal = QStringLiteral("ZAL\\");
    app.ccfexe = QString();
    app.ccfhlp = QStringLiteral("help\\dufo.chm");
    app.ccfcfi = 0;
}

bool readFolderSettings(AppState& app, const QString& file)
{
    SavedVars vars;
    if (!vars.read(file))
        return false;
    for (const TextGlobal& g : kTextGlobals) {
        // A variable missing from the file gives no pointer, and the global keeps its present
        // value.
        const SavedVars::Var* v = vars.var(QString::fromLatin1(g.name));
        if (v && !v->isArray() && v->value.type() == Value::Type::Text)
            app.*g.member = v->value.text();
    }
    if (const SavedVars::Var* v = vars.var(QStringLiteral("CCFCFI")); v && !v->isArray() && v->value.isNumeric()) {
        const Decimal n = v->value.number();
        // The number must equal its own whole part: 3 is taken, while 2.5, -1 and 10 are ignored.
        if (n == n.trunc() && n >= Decimal(0) && n <= Decimal(9))
            app.ccfcfi = int(n.toInt64());
    }
    return true;
}

bool writeFolderSettings(const AppState& app, const QString& file)
{
    SavedVars vars;
    for (const TextGlobal& g : kTextGlobals)
        vars.set(QString::fromLatin1(g.name), Value(app.*g.member));
    vars.set(QStringLiteral("CCFCFI"), Value(Decimal(app.ccfcfi)));
    // Written for the file only: readFolderSettings does not take it back, since deriveFolders
    // computes it from ccfnas.
    vars.set(QStringLiteral("CCFUZI"), Value(app.ccfuzi));
    return vars.write(file);
}

QString folderSettingsFile(const AppState& app)
{
    return QDir(app.startFolder).filePath(QStringLiteral("icesty.cfg"));
}

bool asksForFolderSettings(const QString& argument)
{
    // Only the beginning is compared, so "/i" and "/Install" both match.
    return argument.toUpper().startsWith(QStringLiteral("/I"));
}

void deriveFolders(AppState& app)
{
    app.ccfcis = app.ccfcis.trimmed();
    // An empty folder stays empty; adding the backslash would turn it into the root of the drive.
    if (!app.ccfcis.isEmpty())
        app.ccfcis = withBackslash(app.ccfcis);
    app.ccfuzi = withBackslash(app.ccfnas) + QStringLiteral("UZIVATEL.DBF");
    // Cuts the four characters of ".DBF", so it must follow the line that sets ccfuzi:
    // "DATA_NAST\UZIVATEL.DBF" gives "DATA_NAST\UZIVATEL".
    app.cappuziv = app.ccfuzi.chopped(4);
    app.cesta_h = vrat_cestu_h(app.ccfnas);
}

QString vrat_cestu_h(const QString& path)
{
    QString p = path;
    p.replace(QLatin1Char('/'), QLatin1Char('\\'));
    p = withBackslash(p);
    // The first chop always removes the closing backslash, and the loop then eats the last name up
    // to the backslash before it. "C:\DATA\" shrinks to "C:\", and "C:\" shrinks to an empty text.
    do
        p.chop(1);
    while (!p.isEmpty() && !p.endsWith(QLatin1Char('\\')));
    return p;
}

qint64 trverze(const QString& version)
{
    const qsizetype dot1 = version.indexOf(QLatin1Char('.'));
    if (dot1 < 0) {
        // the whole text's number; the comma is the decimal separator
        const qint64 whole = leadingNumber(version);
        qint64 fraction = 0;
        qsizetype i = 0;
        while (i < version.size() && version[i] == QLatin1Char(' '))
            ++i;
        while (i < version.size() && version[i].isDigit())
            ++i;
        if (i < version.size() && version[i] == QLatin1Char(',')) {
            // The first decimal is worth 100000 and each later one a tenth of that, so digits
            // after the sixth are ignored. "9,25" gives 9000000 + 200000 + 50000 = 9250000,
            // whereas "9.25" gives 9025000.
            qint64 scale = 100000;
            for (++i; i < version.size() && version[i].isDigit() && scale > 0; ++i, scale /= 10)
                fraction += (version[i].unicode() - '0') * scale;
        }
        return whole * 1000000 + fraction;
    }
    // Three characters may take in the dot, but leadingNumber stops there: "9.25.10" yields "9.2"
    // and so 9.
    const qint64 a = leadingNumber(QStringView(version).left(3));
    const qint64 b = leadingNumber(QStringView(version).mid(dot1 + 1, 3));
    const qsizetype dot2 = version.indexOf(QLatin1Char('.'), dot1 + 1);
    const qint64 c = dot2 < 0 ? 0 : leadingNumber(QStringView(version).mid(dot2 + 1, 3));
    return a * 1000000 + b * 1000 + c;
}

}  // namespace dufo
