// The data dictionary: table keys, files, folders and the normalised field layouts.
#include "dictionary/soubory.h"

#include <array>

#include "dictionary/layouts.h"

namespace dufo {
namespace {

// Holds the table dictionary and answers questions about it: which fields and indexes a key has,
// and where its table lies. The rows of kKeys are turned once into full entries, ssoub setting the
// header and indexes and spol then adding one field per layout row. soubory searches those
// entries, and souboryEntry and the key form of tablePath build on it. Layout rows come from
// rawLayout, which walks the layout groups and also serves layoutFields, so both routes normalise
// fields alike.
struct KeyRow {
    const char* key;
    // Need not equal the key: OPRAC uses the layout of PRAC and DETI_R that of DETI, so two tables
    // can share one structure.
    const char* layout;
    Folder folder;
    const char* description;
    std::array<const char*, 10> indexes;  // slot order; the first null ends the list
};

using enum Folder;

// The table keys: key, layout, folder, description, index tags in slot order.
constexpr KeyRow kKeys[] = {
    {"FIRMY",     "FIRMY",     Settings, "Seznam firem",        {}},
    {"UZIVATEL",  "UZIVATEL",  Users,    "Soubor uživatelů",    {"JM_CISLO", "JM_UZIV", R"(deleted()\del)"}},
    {"PRG_NAST",  "PRG_NAST",  Settings, "Nastavení programu",  {}},
    {"DOD",       "DOD",       Company,  "Informace o firmě",   {}},
    {"DODM",      "DODM",      Company,  "Informace o firmě",   {}},
    {"PRAC",      "PRAC",      Company,  "Pracovníci",          {"CCIS", R"(CPRI+CJME\cpri)", "CSTR", "CJME", "CDATZ", "CPOJ"}},
    {"PRAC_CSSZ", "PRAC_CSSZ", Company,  "Pracovníci",          {"CCIS"}},
    {"ELDP",      "ELDP",      Company,  "Evid. listy důch. poj", {"PRAC", "PRI", R"(str(rok,4)+str(prac,10)\ROKPRAC)"}},
    {"OPRAC",     "PRAC",      Company,  "Pracovníci",          {"COBDZ", "CCIS", R"(str(COBDZ,6)+str(CCIS,10)\obdcis)"}},
    {"DETI",      "DETI",      Company,  "Deti",                {"DETI_ID", "DCIS"}},
    {"DETI_R",    "DETI",      Company,  "Deti",                {R"(STR(ROK,4)+DETI_ID\ROK_ID)", "ROK", "DETI_ID", "DCIS"}},
    {"STR",       "STR",       Company,  "Střediska",           {"SCIS", "SNAZ"}},
    {"LINKY",     "LINKY",     Company,  "Linky",               {"CISLO", "NAZEV"}},
    {"SLM",       "SLM",       Company,  "Složky mzdy",         {"LCIS", "LNAZ"}},
    {"POJ",       "POJ",       Company,  "Pojišťovny",          {"JCIS", "JNAZ"}},
    {"UCTO",      "UCTO",      Company,  "Učetní data",         {}},
    {"MESDATA",   "MESDATA",   Company,  "Měsíční data",        {R"(deleted()\DEL)", "DPRAC"}},
    {"NEMDATA",   "NEMDATA",   Company,  "Nemocenské",          {"ID", R"(deleted()\DEL)"}},
    {"TRVDATA",   "TRVDATA",   Company,  "Trvalé srážky",       {"TRV_ID", "DPRAC", R"(deleted()\DEL)"}},
    {"ZALDATA",   "ZALDATA",   Company,  "Stálé složky",        {R"(deleted()\DEL)"}},
    {"ROKDATA",   "ROKDATA",   Company,  "Roční data",          {"DOBD", "DPRAC", R"(str(DOBD,6)+str(DPRAC,10)\obdprac)"}},
    {"PSC",       "PSC",       Company,  "Roční data",          {"PSC", "NAZPOST"}},
    {"CSSZ",      "CSSZ",      Company,  "CSSZ-hlavičky",       {"DAVKA"}},
    {"CSSZP",     "CSSZP",     Company,  "CSSZ-položky",        {"DAVKA", "PRAC", R"(str(DAVKA)+STR(PRAC)\DPRAC)"}},
    {"SMLOUVY",   "SMLOUVY",   Company,  "Pracovní smlouvy",    {"ID", "PRAC", "DAT"}},
    {"BENEFITY",  "BENEFITY",  Company,  "Benefity pracovniku", {"ID", "CISLO"}},
    {"ZARAZENI",  "ZARAZENI",  Company,  "Zařazení pracovniku", {"ID", "CISLO", "POPIS"}},
    {"BENLIM_PR", "BENLIM_PR", Company,  "Benefity limity na rok pracovniku", {"ID", "BCIS", "ROK", R"(str(bcis,10)+str(rok,4)\rokprac)"}},
    {"BEN_PRAC",  "BEN_PRAC",  Company,  "Benefity limity na rok pracovniku", {"ID", "ID_BEN", "CISP"}},
    {"SMLVZORY",  "SMLVZORY",  Company,  "Pracovní smlouvy - vzory", {"CISLO", "POPIS"}},
    {"JPLATBY",   "JPLATBY",   Company,  "Příkazy",             {}},
    {"NAST_SEST", "NAST_SEST", Company,  "Nastavení sestav",    {"ID"}},
    {"D_CESTY",   "D_CESTY",   Company,  "Nastavení dalších cest", {}},
    {"NEM_PRIL",  "NEM_PRIL",  Company,  "Přílohy k nemocenským", {"ID", "ID_NEM", R"(deleted()\DEL)"}},
    {"RIZIKA",    "RIZIKA",    Company,  "Rizikové faktory",    {"KOD", "NAZEV", R"(deleted()\DEL)"}},
    {"SLEVY_SP",  "SLEVY_SP",  Company,  "Slevy SP zamestnavatele", {"ID", R"(deleted()\DEL)"}},
    {"FILTRY",    "FILTRY",    Company,  "Uložené filtry",      {"ID", "TABULKA"}},
    {"POHLEDY",   "POHLEDY",   Company,  "Uložené pohledy",     {"ID", "TABULKA"}},
    {"DUVODY",    "DUVODY",    Company,  "Důvody změn",         {"ID", "DUVOD"}},
    {"ZAD_DNY",   "ZAD_DNY",   Company,  "Docházkové dny",      {R"(STR(CCIS,10)+DTOS(DATUM)\CCISDAT)", "DATUM"}},
};

// Keeps the order of kKeys. ssoub must run before spol, because it creates the entry whose layout
// name selects the rows to add.
QList<TableEntry> buildEntries()
{
    QList<TableEntry> entries;
    entries.reserve(std::size(kKeys));
    for (const KeyRow& row : kKeys) {
        QStringList indexTexts;
        // Unused slots are null and become empty strings, which ssoub takes as the end of the
        // list.
        for (const char* text : row.indexes)
            indexTexts << QString::fromUtf8(text ? text : "");
        TableEntry entry = ssoub(QString::fromLatin1(row.key), QString::fromLatin1(row.layout),
                                 row.folder, QString::fromUtf8(row.description), indexTexts);
        // An unknown layout name gives an empty span, so the entry simply ends up without fields.
        for (const layouts::Row& f : layouts::rawLayout(entry.layout))
            spol(entry, QString::fromUtf8(f.name), f.type, f.width, f.decimals,
                 QString::fromUtf8(f.text));
        entries << entry;
    }
    return entries;
}

// Built on the first call and constant afterwards, which keeps the pointers handed out by soubory
// valid while the program runs.
const QList<TableEntry>& entries()
{
    static const QList<TableEntry> all = buildEntries();
    return all;
}

// Zero means the type has no fixed width and the declared one applies.
int fixedWidth(char type)
{
    switch (type) {
    case 'D': return 8;
    case 'L': return 1;
    case 'M': return 4;
    case 'I': return 4;
    case 'T': return 8;
    default: return 0;
    }
}

}  // namespace

// Only trailing spaces are removed, and before the cut to 10 characters, the length limit of a DBF
// field name. "zaklad_mzdy " becomes ZAKLAD_MZD.
QString normalizeFieldName(QStringView declared)
{
    qsizetype end = declared.size();
    while (end > 0 && declared[end - 1] == u' ')
        --end;
    return declared.first(end).left(10).toString().toUpper();
}

// Reads an optional leading * (candidate), an expression and an optional tag after the first
// backslash. STR(ROK,4)+DETI_ID\ROK_ID gives the tag ROK_ID.
std::optional<IndexSpec> parseIndexSpec(QStringView text)
{
    IndexSpec spec;
    if (text.startsWith(u'*')) {
        spec.candidate = true;
        text = text.mid(1);
    }
    const qsizetype slash = text.indexOf(u'\\');
    // Without a backslash the expression is its own tag, as with CCIS.
    if (slash < 0) {
        spec.expression = text.toString();
        spec.tag = spec.expression;
    } else {
        spec.expression = text.first(slash).toString();
        spec.tag = text.mid(slash + 1).toString();
    }
    // Rejects texts with an empty half, such as "*" alone, "\DEL" or "CCIS\".
    if (spec.expression.isEmpty() || spec.tag.isEmpty())
        return std::nullopt;
    return spec;
}

TableEntry ssoub(const QString& key, const QString& layout, Folder folder,
                 const QString& description, const QStringList& indexTexts)
{
    TableEntry entry;
    entry.key = key;
    entry.layout = layout;
    entry.alias = key;
    entry.description = description;
    entry.folder = folder;
    // The first empty text ends the list, so a gap would hide every index after it.
    for (const QString& text : indexTexts) {
        if (text.isEmpty())
            break;
        // The raw text is kept even when parsing fails, so rawIndexTexts can be longer than
        // indexes and positions in the two need not match.
        entry.rawIndexTexts << text;
        if (auto spec = parseIndexSpec(text))
            entry.indexes << *spec;
    }
    return entry;
}

void spol(TableEntry& entry, QStringView name, char type, int width, int decimals,
          const QString& text)
{
    FieldSpec field;
    field.name = normalizeFieldName(name);
    field.type = type;
    // A fixed width overrides the declared one: a memo declared with 10 is stored as 4, while a C
    // field of 30 keeps 30.
    const int fixed = fixedWidth(type);
    field.width = fixed ? fixed : width;
    // Decimals are kept for type N only; other types get 0.
    field.decimals = type == 'N' ? decimals : 0;
    field.text = text;
    entry.fields << field;
}

// Ignores case and outer spaces, so " prac " finds PRAC. The result points into the shared list
// and is null for an unknown key; callers must not delete it.
const TableEntry* soubory(QStringView key)
{
    const QStringView wanted = key.trimmed();
    for (const TableEntry& entry : entries()) {
        if (QStringView(entry.key).compare(wanted, Qt::CaseInsensitive) == 0)
            return &entry;
    }
    return nullptr;
}

// Returns a copy the caller may change. An unknown key yields an entry with just key and alias, in
// the caller's spelling; its empty layout makes tablePath return an empty path.
TableEntry souboryEntry(QStringView key)
{
    if (const TableEntry* entry = soubory(key))
        return *entry;
    TableEntry bare;
    bare.key = key.trimmed().toString();
    bare.alias = bare.key;
    return bare;
}

QStringList tableKeys()
{
    QStringList keys;
    for (const KeyRow& row : kKeys)
        keys << QString::fromLatin1(row.key);
    return keys;
}

// Unknown version keys give 0.
int soubory_verze(QStringView versionKey)
{
    const QStringView key = versionKey.trimmed();
    if (key.compare(u"VERZE_STRUKTUR", Qt::CaseInsensitive) == 0)
        return VERZE_STRUKTUR;
    if (key.compare(u"VERZE_NASTAVENI", Qt::CaseInsensitive) == 0)
        return VERZE_NASTAVENI;
    return 0;
}

QString tablePath(const TableEntry& entry, const FolderSet& folders)
{
    if (entry.layout.isEmpty())
        return {};
    switch (entry.folder) {
    case Folder::Settings: {
        QString folder = folders.settings;
        // A separator is added only to a non-empty folder that lacks one; an empty folder leaves
        // the bare key, a relative path.
        if (!folder.isEmpty() && !folder.endsWith(u'\\') && !folder.endsWith(u'/'))
            folder += u'\\';
        return folder + entry.key;
    }
    case Folder::Users:
        // The users setting is the complete path of the table, so the key is not appended.
        return folders.users;
    case Folder::Company:
        // Plain joining: folders.company must already end with its separator, unlike the settings
        // folder.
        return folders.company + entry.key;
    }
    return {};
}

QString tablePath(QStringView key, const FolderSet& folders)
{
    const TableEntry* entry = soubory(key);
    return entry ? tablePath(*entry, folders) : QString();
}

// Fills a throwaway entry through spol, so names, widths and decimals follow the same rules as in
// the dictionary entries.
QList<FieldSpec> layoutFields(QStringView layout)
{
    TableEntry scratch;
    for (const layouts::Row& f : layouts::rawLayout(layout))
        spol(scratch, QString::fromUtf8(f.name), f.type, f.width, f.decimals,
             QString::fromUtf8(f.text));
    return scratch.fields;
}

namespace layouts {

namespace {
template <typename F>
void forEachLayout(F&& f)
{
    // The order here decides which layout wins when names repeat. The groups of
    // payrollResultLayouts and sicknessResultLayouts are not visited.
    for (auto group : {settingsLayouts(), employeesLayouts(), wagesLayouts(),
                       sicknessLayouts(), csszLayouts(), formsLayouts()}) {
        for (const Layout& layout : group)
            f(layout);
    }
}
}  // namespace

std::span<const Row> rawLayout(QStringView name)
{
    std::span<const Row> found;
    const QStringView wanted = name.trimmed();
    forEachLayout([&](const Layout& layout) {
        // The walk cannot stop early, so the empty check keeps the first match with rows from
        // being replaced. The span only refers to the layout's rows and owns nothing.
        if (found.empty() && QLatin1StringView(layout.name).compare(wanted, Qt::CaseInsensitive) == 0)
            found = layout.rows;
    });
    return found;
}

// Names come in group order and repeated ones are not removed.
QStringList layoutNames()
{
    QStringList names;
    forEachLayout([&](const Layout& layout) { names << QString::fromLatin1(layout.name); });
    return names;
}

}  // namespace layouts
}  // namespace dufo
