#pragma once

// The data dictionary: every persistent table with its folder, index tags
// and field layout.

#include <optional>

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace dufo {

// Structure version of the company tables (kept in VER_STRU of DOD).
inline constexpr int VERZE_STRUKTUR = 93;
// Structure version of the settings tables (kept in STRU_NAST of PRG_NAST).
inline constexpr int VERZE_NASTAVENI = 1;

// Width of JM_HASH in UZIVATEL: room for a salted password record
// (an Argon2id string is at most 127 characters) and for an old MD5 digest.
inline constexpr int JM_HASH_WIDTH = 128;

struct FieldSpec {
    QString name;       // normalised: upper case, no trailing blanks, at most 10 characters
    char type = 'C';    // C N D L M I T
    int width = 0;      // D 8, L 1, M 4, I 4, T 8
    int decimals = 0;   // type N only; 0 for every other type
    QString text;       // description of the field, may be empty
};

struct IndexSpec {
    QString expression;  // "CCIS", "CPRI+CJME", "str(COBDZ,6)+str(CCIS,10)", "deleted()"
    QString tag;         // as written: "CCIS", "cpri", "DEL"
    bool candidate = false;
};

enum class Folder {
    Settings,  // ccfnas: FIRMY, PRG_NAST
    Users,     // cappuziv: UZIVATEL
    Company,   // ccfcis: every other table
};

struct TableEntry {
    QString key;
    QString layout;       // the layout's name (PRAC for OPRAC, DETI for DETI_R)
    QString alias;        // always the key
    QString description;
    Folder folder = Folder::Company;
    QList<IndexSpec> indexes;    // parsed, in slot order
    QStringList rawIndexTexts;   // the slot texts as declared
    QList<FieldSpec> fields;     // in the order of the table file (f_pocpol = fields.size())
};

// The folder values the path of a table is formed from.
struct FolderSet {
    QString settings;  // ccfnas
    QString users;     // cappuziv: the users table's path without extension
    QString company;   // ccfcis, ends with a backslash once start-up has set it
};

// The entry of a table key (case-insensitive, surrounding blanks ignored);
// nullptr for a key the dictionary does not know.
const TableEntry* soubory(QStringView key);

// The entry of a key, or for an unknown key a bare entry: the key as alias,
// no layout, no path, no index tags, no fields.
TableEntry souboryEntry(QStringView key);

// The 40 table keys, in the dictionary's order.
QStringList tableKeys();

// "VERZE_STRUKTUR" gives VERZE_STRUKTUR, "VERZE_NASTAVENI" gives 1 (case-insensitive);
// any other text gives 0.
int soubory_verze(QStringView versionKey);

// Folder and file name without extension, from the folder values of the
// moment: FIRMY and PRG_NAST at the settings folder (a backslash added when
// missing) followed by the key, UZIVATEL at the users path, every other key
// at the company folder followed by the key. Empty for a bare entry.
QString tablePath(const TableEntry& entry, const FolderSet& folders);
QString tablePath(QStringView key, const FolderSet& folders);

// A declared field name in its stored form: upper case, trailing blanks
// removed, cut to its first 10 characters.
QString normalizeFieldName(QStringView declared);

// One index declaration: "FIELD", "expression\tag", either preceded by "*"
// for a candidate tag. Empty text (or an empty expression or tag) gives nullopt.
std::optional<IndexSpec> parseIndexSpec(QStringView text);

// The declaration steps: ssoub starts an entry (index slots are read up to
// the first empty one), spol appends one field definition in stored form.
TableEntry ssoub(const QString& key, const QString& layout, Folder folder,
                 const QString& description, const QStringList& indexTexts);
void spol(TableEntry& entry, QStringView name, char type, int width, int decimals,
          const QString& text);

// The normalised fields of a layout; empty for an unknown layout.
QList<FieldSpec> layoutFields(QStringView layout);

}  // namespace dufo
