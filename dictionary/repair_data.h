#pragma once

// What the structure repair works through: the tables of each pass, the
// version stamps and the default row it writes.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace dufo {

// The settings pass, in order: UZIVATEL, PRG_NAST, FIRMY.
QStringList settingsPassKeys();

// The company pass, in order: DOD first, then the 31 other company tables.
// PSC is not among them.
QStringList companyPassKeys();

// A field the pass writes after repairing the table of `key`.
struct VersionStamp {
    QString key;
    QString field;
    int version;
};

// After DOD: VER_STRU = VERZE_STRUKTUR. After PRG_NAST: STRU_NAST = VERZE_NASTAVENI.
// Written in both modes (structure and reindex), also when other tables failed.
VersionStamp companyVersionStamp();
VersionStamp settingsVersionStamp();

struct FieldValue {
    QString field;
    QVariant value;
};

// The row appended to a PRG_NAST that holds none: K_VERZI true, AKTUAL 2,
// EML_CHYBY true. EML_PRG takes the support address configured for the
// installation, which the caller adds; STRU_NAST comes from the stamp above.
QList<FieldValue> prgNastDefaultRow();
inline constexpr char PRG_NAST_SUPPORT_FIELD[] = "EML_PRG";

// After the company pass the text copies in PRAC are refreshed from POJ:
// CPOM_TX = short label of CPOM, CZDAN_TX = short label of CZDAN,
// CPOJ_TX = JNAZ of the POJ row whose JCIS equals CPOJ (looked up through the
// tag JCIS), or this text when there is none. A field is written only when its
// trimmed text differs from the trimmed new one.
inline constexpr char MISSING_INSURER_TEXT[] = "???";

// Base name of the scratch table that holds the rows of a table while it is
// re-created, in the work folder. The repair makes it unique to the process.
inline constexpr char SCRATCH_TABLE_BASE[] = "xxyyzz1";

}  // namespace dufo
