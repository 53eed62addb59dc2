/*
 * Pins the table dictionary by value: which keys exist, which folder and field layout each key
 * has, how index texts are parsed, and which keys the two repair passes visit. Most tests look a
 * key up with soubory, then compare the entry's fields, indexes or path with literals, so a
 * deliberate change to the dictionary has to be repeated here. Others check rules across all keys
 * or layouts, such as legal names and widths, or index expressions that name only existing fields.
 * The tests share no changing state and can run in any order.
 */
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include "dictionary/layouts.h"
#include "dictionary/repair_data.h"
#include "dictionary/soubory.h"

using namespace dufo;
using namespace Qt::Literals::StringLiterals;

namespace {

// Keeps the declared order, so comparing two of these lists checks the order of the fields as well
// as their names.
QStringList fieldNames(const QList<FieldSpec>& fields)
{
    QStringList names;
    for (const FieldSpec& f : fields)
        names << f.name;
    return names;
}

// A failed lookup is recorded with EXPECT because a gtest ASSERT cannot be used in a function that
// returns a value. The caller then goes on with an empty entry, which is static so that the
// returned reference stays valid. Callers must therefore check the size before they take first()
// or last() of its fields.
const TableEntry& entry(const char* key)
{
    const TableEntry* e = soubory(QString::fromLatin1(key));
    EXPECT_NE(e, nullptr) << key;
    static const TableEntry none;
    return e ? *e : none;
}

bool sameLayout(const QList<FieldSpec>& a, const QList<FieldSpec>& b)
{
    // Checked first because the loop indexes both lists with the bounds of a.
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i].name != b[i].name || a[i].type != b[i].type || a[i].width != b[i].width
            || a[i].decimals != b[i].decimals || a[i].text != b[i].text)
            return false;
    }
    return true;
}

}  // namespace

TEST(Dictionary, KeysAndEntries)
{
    const QStringList keys = tableKeys();
    // Fatal, because first() and last() below need a list that is not empty.
    ASSERT_EQ(keys.size(), 40);
    EXPECT_EQ(keys.first(), u"FIRMY"_s);
    EXPECT_EQ(keys.last(), u"ZAD_DNY"_s);
    // A set drops duplicates, so a size of 40 again shows that no key is listed twice.
    EXPECT_EQ(QSet<QString>(keys.begin(), keys.end()).size(), 40);

    for (const QString& key : keys) {
        const TableEntry* e = soubory(key);
        ASSERT_NE(e, nullptr) << key.toStdString();
        EXPECT_EQ(e->key, key);
        EXPECT_EQ(e->alias, key);
        EXPECT_FALSE(e->description.isEmpty()) << key.toStdString();
        EXPECT_FALSE(e->fields.isEmpty()) << key.toStdString();
        // UZIVATEL alone belongs to the users folder, FIRMY and PRG_NAST to the settings folder,
        // and every other key must be a company table. A new table outside the company folder
        // needs its own case here.
        const Folder expected = key == u"UZIVATEL"_s ? Folder::Users
            : (key == u"FIRMY"_s || key == u"PRG_NAST"_s) ? Folder::Settings
                                                          : Folder::Company;
        EXPECT_EQ(e->folder, expected) << key.toStdString();
        // These two keys borrow the layout of another table, which is why 40 keys give only 38
        // layouts below.
        if (key != u"OPRAC"_s && key != u"DETI_R"_s) {
            EXPECT_EQ(e->layout, key);
        }
    }

    // Every layout is used by some key.
    QSet<QString> used;
    // The dereference relies on the loop above, where a null entry has already ended the test.
    for (const QString& key : keys)
        used << soubory(key)->layout;
    const QStringList names = layouts::layoutNames();
    EXPECT_EQ(names.size(), 38);
    // Set equality works both ways: it fails on a layout that no key uses and on an entry whose
    // layout is not listed.
    EXPECT_EQ(used, QSet<QString>(names.begin(), names.end()));
}

TEST(Dictionary, LookupIsCaseInsensitiveAndUnknownKeysAreBare)
{
    // Compares pointers, so both spellings must lead to the very same entry and not just to equal
    // ones. The next line shows that surrounding spaces are ignored too.
    EXPECT_EQ(soubory(u"prac"), soubory(u"PRAC"));
    EXPECT_EQ(soubory(u" Deti_R "), soubory(u"DETI_R"));
    EXPECT_EQ(soubory(u"NOSUCH"), nullptr);
    EXPECT_EQ(soubory(u""), nullptr);

    // Unlike soubory, which gives null for an unknown key, souboryEntry returns an entry that has
    // the alias but no fields or indexes. Its path is empty even though all three folders are
    // given.
    const TableEntry bare = souboryEntry(u"NOSUCH");
    EXPECT_EQ(bare.alias, u"NOSUCH"_s);
    EXPECT_TRUE(bare.fields.isEmpty());
    EXPECT_TRUE(bare.indexes.isEmpty());
    EXPECT_TRUE(tablePath(bare, {u"N\\"_s, u"N\\UZIVATEL"_s, u"DATA\\"_s}).isEmpty());
    // An unknown key keeps the caller's spelling, while a known one comes back in the dictionary's
    // own: "poj" gives POJ.
    EXPECT_EQ(souboryEntry(u"pojx").key, u"pojx"_s);
    EXPECT_EQ(souboryEntry(u"poj").key, u"POJ"_s);
}

TEST(Dictionary, VersionKeys)
{
    EXPECT_EQ(soubory_verze(u"VERZE_STRUKTUR"), 93);
    EXPECT_EQ(soubory_verze(u"verze_struktur"), 93);
    EXPECT_EQ(soubory_verze(u"VERZE_NASTAVENI"), 1);
    // A table key is not a version key; it gives 0, the same as an empty text.
    EXPECT_EQ(soubory_verze(u"PRAC"), 0);
    EXPECT_EQ(soubory_verze(u""), 0);
}

TEST(Dictionary, EveryLayoutIsAValidTableStructure)
{
    const QString allowed = u"CNDLMIT"_s;
    for (const QString& name : layouts::layoutNames()) {
        SCOPED_TRACE(name.toStdString());
        const QList<FieldSpec> fields = layoutFields(name);
        ASSERT_FALSE(fields.isEmpty());
        EXPECT_LE(fields.size(), 255);
        QSet<QString> seen;
        for (const FieldSpec& f : fields) {
            SCOPED_TRACE(f.name.toStdString());
            EXPECT_FALSE(seen.contains(f.name)) << "duplicate field name";
            seen.insert(f.name);
            EXPECT_FALSE(f.name.isEmpty());
            // A dbf field descriptor has room for ten characters of a name.
            EXPECT_LE(f.name.size(), 10);
            EXPECT_EQ(f.name, f.name.toUpper());
            EXPECT_FALSE(f.name.endsWith(u' '));
            // The first character must be a letter, so a leading digit or underscore fails, as
            // does a space anywhere.
            EXPECT_TRUE(QRegularExpression(u"^[A-Z][A-Z0-9_]*$"_s).match(f.name).hasMatch());
            EXPECT_TRUE(allowed.contains(QChar::fromLatin1(f.type)));
            // Needs no default branch, since a type outside the allowed letters has already failed
            // the check above.
            switch (f.type) {
            case 'C':
                EXPECT_GE(f.width, 1);
                EXPECT_LE(f.width, 254);
                break;
            case 'N':
                EXPECT_GE(f.width, 1);
                EXPECT_LE(f.width, 20);
                // The decimal point and at least one digit before it take two places of the width.
                // A width of 4 thus allows at most 2 decimals.
                if (f.decimals > 0) {
                    EXPECT_LE(f.decimals, f.width - 2);
                }
                break;
            case 'D': case 'T': EXPECT_EQ(f.width, 8); break;
            case 'L': EXPECT_EQ(f.width, 1); break;
            case 'M': case 'I': EXPECT_EQ(f.width, 4); break;
            }
            if (f.type != 'N') {
                EXPECT_EQ(f.decimals, 0);
            }
        }
    }
}

TEST(Dictionary, SharedLayouts)
{
    EXPECT_EQ(entry("OPRAC").layout, u"PRAC"_s);
    EXPECT_TRUE(sameLayout(entry("OPRAC").fields, entry("PRAC").fields));
    EXPECT_EQ(entry("DETI_R").layout, u"DETI"_s);
    EXPECT_TRUE(sameLayout(entry("DETI_R").fields, entry("DETI").fields));

    // ZALDATA is MESDATA without DOVOL_S, DATZOD and DATZDO.
    QStringList mes = fieldNames(entry("MESDATA").fields);
    // Taking out the extra names and comparing the rest proves that the remaining fields stand in
    // the same order: 14 fields less 3 leave the 11 of ZALDATA. Types and widths are not compared
    // here.
    mes.removeAll(u"DOVOL_S"_s);
    mes.removeAll(u"DATZOD"_s);
    mes.removeAll(u"DATZDO"_s);
    EXPECT_EQ(fieldNames(entry("ZALDATA").fields), mes);

    // SMLVZORY is SMLOUVY without ID and PRAC.
    QStringList sml = fieldNames(entry("SMLOUVY").fields);
    sml.removeAll(u"ID"_s);
    sml.removeAll(u"PRAC"_s);
    EXPECT_EQ(fieldNames(entry("SMLVZORY").fields), sml);
}

TEST(Dictionary, FieldCountsAndEnds)
{
    struct Case {
        const char* key;
        qsizetype count;
        const char* first;
        const char* last;
    };
    // One row for each of the 38 layouts. OPRAC and DETI_R are left out because SharedLayouts
    // compares them with PRAC and DETI.
    const Case cases[] = {
        {"FIRMY", 3, "NAZEV", "OBDOBI"},
        {"UZIVATEL", 10, "JM_ZRUSEN", "JM_HASH"},
        {"PRG_NAST", 8, "VERZE", "EML_OUTL"},
        {"DOD", 212, "DCIS", "DFTP_NESIF"},
        {"DODM", 15, "DMINC01", "DMINC15"},
        {"STR", 2, "SCIS", "SNAZ"},
        {"PRAC", 186, "COBDZ", "DATAKT"},
        {"PRAC_CSSZ", 41, "CCIS", "DATAKT"},
        {"DETI", 36, "ROK", "ZTPP12"},
        {"SLM", 19, "LCIS", "JEDNOTKA"},
        {"POJ", 18, "JCIS", "DUCH_SP"},
        {"UCTO", 8, "DAT", "EXPORT"},
        {"MESDATA", 14, "DPRAC", "DATZDO"},
        {"ROKDATA", 26, "TYP", "TRV_CAST"},
        {"ZALDATA", 11, "DPRAC", "DCASTKA"},
        {"TRVDATA", 30, "TRV_ID", "RUCNE"},
        {"PSC", 2, "PSC", "NAZPOST"},
        {"SMLOUVY", 11, "ID", "DATUM_NE"},
        {"SMLVZORY", 9, "DAT", "DATUM_NE"},
        {"JPLATBY", 6, "POPIS", "SS"},
        {"NAST_SEST", 14, "ID", "NSL4B"},
        {"BENEFITY", 5, "ID", "VYRAZENO"},
        {"ZARAZENI", 4, "ID", "VYRAZENO"},
        {"BENLIM_PR", 4, "ID", "BENEFIT"},
        {"BEN_PRAC", 6, "ID", "DOKLAD"},
        {"LINKY", 10, "CISLO", "SUMA_NAKL"},
        {"D_CESTY", 8, "ORVA", "DUFOVOS"},
        {"RIZIKA", 2, "KOD", "NAZEV"},
        {"SLEVY_SP", 4, "ID", "SP_SNIZVZZ"},
        {"FILTRY", 6, "ID", "FILTR"},
        {"POHLEDY", 8, "ID", "SUMA"},
        {"DUVODY", 3, "ID", "DOCHAZKA"},
        {"ZAD_DNY", 4, "CCIS", "ZMENA"},
        {"NEMDATA", 130, "ID", "PRACE_DO5"},
        {"NEM_PRIL", 153, "ID", "DL_VOLNDO2"},
        {"ELDP", 82, "EXP", "NEEDIT"},
        {"CSSZ", 10, "DAVKA", "POZNAMKA"},
        {"CSSZP", 98, "DAVKA", "QVARTAL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const QList<FieldSpec>& f = entry(c.key).fields;
        // Fatal, so that first() and last() are reached only with the expected number of fields,
        // which is at least 2 in every row.
        ASSERT_EQ(f.size(), c.count);
        EXPECT_EQ(f.first().name, QString::fromLatin1(c.first));
        EXPECT_EQ(f.last().name, QString::fromLatin1(c.last));
    }
}

TEST(Dictionary, SpotFields)
{
    struct Case {
        const char* key;
        const char* name;
        char type;
        int width;
        int decimals;
        const char* text;
    };
    // Texts are compared exactly, including doubled spaces and the space at the end of "M/H/_ ". A
    // field name does not fix a width across tables: DSRK is 10 wide in ROKDATA and 4 in TRVDATA.
    const Case cases[] = {
        {"PRAC", "CCIS", 'N', 10, 0, "Číslo"},
        {"PRAC", "CODPRD", 'N', 5, 1, "odprac. dni - pmesdata,"},
        {"PRAC", "CDAN_ZV", 'N', 5, 0, "Odpočet  - daňové zvýhodnění"},
        {"PRAC", "DOCH_TYPM", 'C', 1, 0, "Docházka - typ mzdy M/H/_ "},
        {"PRAC", "TXT_DOCH", 'C', 252, 0, "txt dochazka"},
        {"PRAC", "D_ID_VOZ", 'I', 4, 0, "Karvelo - ID vozidla"},
        {"PRAC", "DATAKT", 'T', 8, 0, ""},
        {"PRAC", "CDPPPR", 'N', 4, 1, "částka - % z hrubé"},
        {"DOD", "CO_CNI", 'C', 2, 0, "Stát, který vydal IČO"},
        {"DOD", "DMZDAH", 'N', 7, 2, "minimální mzda hodinová"},
        {"DOD", "DFTP_TOLBE", 'L', 1, 0, "dochazka tolben"},
        {"DOD", "TX_ZL", 'M', 4, 0, "Text na zápočtový list"},
        {"UZIVATEL", "JM_HASH", 'C', JM_HASH_WIDTH, 0, ""},
        {"NEMDATA", "KOD_N", 'C', 3, 0, "Kod  druhu memoci"},
        {"NEMDATA", "DPROC", 'N', 6, 2, "? proc"},
        {"D_CESTY", "ORVA", 'C', 60, 0, "ORVA\\CIS"},
        {"ROKDATA", "DSRK", 'N', 10, 0, ""},
        {"TRVDATA", "DSRK", 'N', 4, 0, ""},
        {"NEM_PRIL", "NAZEV_PRIJ", 'C', 150, 0, "Nazev Příjemce"},
        {"CSSZP", "JB_EAR", 'N', 14, 2, "Předp.měsíční hrubý příjem"},
        {"ELDP", "N3_13", 'L', 1, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "." + c.name);
        const QList<FieldSpec>& fields = entry(c.key).fields;
        const auto it = std::find_if(fields.begin(), fields.end(), [&](const FieldSpec& f) {
            return f.name == QString::fromLatin1(c.name);
        });
        // Must stop the test here, because the lines below dereference the iterator.
        ASSERT_NE(it, fields.end());
        EXPECT_EQ(it->type, c.type);
        EXPECT_EQ(it->width, c.width);
        EXPECT_EQ(it->decimals, c.decimals);
        EXPECT_EQ(it->text, QString::fromUtf8(c.text));
    }
    // The UZIVATEL row above takes its width from this constant and would follow any change to it,
    // so the lower bound is checked separately.
    EXPECT_GE(JM_HASH_WIDTH, 32);
}

TEST(Dictionary, NemdataDayPairsInOrder)
{
    const QStringList names = fieldNames(entry("NEMDATA").fields);
    const qsizetype start = names.indexOf(u"DEN01"_s);
    ASSERT_GE(start, 0);
    // DEN01 is followed by one HOD and PLAC pair per day. Day 1 sits at start + 1 and start + 2,
    // day 22 at start + 43 and start + 44, which puts HOD_CELKEM at start + 45. value() gives an
    // empty string past the end, so a list that is too short fails the comparison without an
    // invalid access.
    for (int day = 1; day <= 22; ++day) {
        const QString nn = QString::number(day).rightJustified(2, u'0');
        EXPECT_EQ(names.value(start + 2 * day - 1), u"HOD"_s + nn);
        EXPECT_EQ(names.value(start + 2 * day), u"PLAC"_s + nn);
    }
    EXPECT_EQ(names.value(start + 45), u"HOD_CELKEM"_s);
}

TEST(Dictionary, DeclaredNamesKeptAndNormalised)
{
    // Looks for the exact spelling in the raw rows, with case and trailing spaces, to show that
    // normalising happens later and leaves the declarations as they are.
    auto declared = [](const char* layout, const char* name) {
        for (const layouts::Row& r : layouts::rawLayout(QString::fromLatin1(layout)))
            if (qstrcmp(r.name, name) == 0)
                return true;
        return false;
    };
    EXPECT_TRUE(declared("DOD", "co_cni"));
    EXPECT_TRUE(declared("DOD", "DFTP_TOLBEN"));
    EXPECT_TRUE(declared("PRAC", "CDPPpr"));
    EXPECT_TRUE(declared("NEMDATA", "KOD_N     "));

    struct Case {
        const char* in;
        const char* out;
    };
    // Names are put in upper case, lose their trailing spaces and are cut to ten characters.
    // DFTP_TOLBEN has eleven and loses its N. "KOD_N" with five spaces is exactly ten long, so
    // cutting alone would not remove the padding.
    const Case cases[] = {
        {"CCIS", "CCIS"},
        {"co_cni", "CO_CNI"},
        {"CDPPpr", "CDPPPR"},
        {"KOD_N     ", "KOD_N"},
        {"DFTP_TOLBEN", "DFTP_TOLBE"},
        {"abcdefghijkl  ", "ABCDEFGHIJ"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(normalizeFieldName(QString::fromLatin1(c.in)), QString::fromLatin1(c.out)) << c.in;
}

TEST(Dictionary, SpolStoresTheStoredForm)
{
    TableEntry e = ssoub(u"X"_s, u"X"_s, Folder::Company, u"x"_s, {u"A"_s, u""_s, u"B"_s});
    EXPECT_EQ(e.rawIndexTexts, QStringList{u"A"_s});  // the first empty slot ends the list
    // spol corrects what it is given: a date is stored with width 8 and no decimals whatever was
    // passed, and a character field loses its decimals. Only the numeric field keeps its 2.
    spol(e, u"datum ", 'D', 10, 2, u"d"_s);
    spol(e, u"castka", 'N', 12, 2, {});
    spol(e, u"jmeno", 'C', 20, 3, {});
    ASSERT_EQ(e.fields.size(), 3);
    EXPECT_EQ(e.fields[0].name, u"DATUM"_s);
    EXPECT_EQ(e.fields[0].width, 8);
    EXPECT_EQ(e.fields[0].decimals, 0);
    EXPECT_EQ(e.fields[1].decimals, 2);
    EXPECT_EQ(e.fields[2].decimals, 0);
}

TEST(Dictionary, IndexSpecParsing)
{
    struct Case {
        const char* text;
        bool valid;
        const char* expression;
        const char* tag;
        bool candidate;
    };
    // A leading * marks a candidate. The first backslash ends the expression and the rest is the
    // tag, so A\B\C gives the tag B\C. Without a backslash the expression serves as the tag too.
    // An empty expression, or an empty tag after a backslash, makes the text invalid.
    const Case cases[] = {
        {"CCIS", true, "CCIS", "CCIS", false},
        {"CPRI+CJME\\cpri", true, "CPRI+CJME", "cpri", false},
        {"str(COBDZ,6)+str(CCIS,10)\\obdcis", true, "str(COBDZ,6)+str(CCIS,10)", "obdcis", false},
        {"deleted()\\DEL", true, "deleted()", "DEL", false},
        {"*CCIS", true, "CCIS", "CCIS", true},
        {"*str(DAVKA)+STR(PRAC)\\DPRAC", true, "str(DAVKA)+STR(PRAC)", "DPRAC", true},
        {"A\\B\\C", true, "A", "B\\C", false},
        {"", false, "", "", false},
        {"*", false, "", "", false},
        {"\\TAG", false, "", "", false},
        {"EXPR\\", false, "", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto spec = parseIndexSpec(QString::fromLatin1(c.text));
        // Once this holds, a missing spec is an expected one, and the loop can skip the remaining
        // checks.
        ASSERT_EQ(spec.has_value(), c.valid);
        if (!spec)
            continue;
        EXPECT_EQ(spec->expression, QString::fromLatin1(c.expression));
        EXPECT_EQ(spec->tag, QString::fromLatin1(c.tag));
        EXPECT_EQ(spec->candidate, c.candidate);
    }
}

TEST(Dictionary, TagsOfEntries)
{
    auto tags = [](const char* key) {
        QStringList t;
        for (const IndexSpec& s : entry(key).indexes)
            t << s.tag;
        return t;
    };
    EXPECT_EQ(tags("PRAC"), (QStringList{u"CCIS"_s, u"cpri"_s, u"CSTR"_s, u"CJME"_s, u"CDATZ"_s, u"CPOJ"_s}));
    EXPECT_EQ(tags("OPRAC"), (QStringList{u"COBDZ"_s, u"CCIS"_s, u"obdcis"_s}));
    EXPECT_EQ(tags("DETI_R"), (QStringList{u"ROK_ID"_s, u"ROK"_s, u"DETI_ID"_s, u"DCIS"_s}));
    EXPECT_EQ(tags("UZIVATEL"), (QStringList{u"JM_CISLO"_s, u"JM_UZIV"_s, u"del"_s}));
    // value(2) is the third index. With fewer indexes it returns a default one, and the comparison
    // fails cleanly.
    EXPECT_EQ(entry("CSSZP").indexes.value(2).expression, u"str(DAVKA)+STR(PRAC)"_s);
    EXPECT_EQ(entry("ELDP").indexes.value(2).expression, u"str(rok,4)+str(prac,10)"_s);
    for (const char* none : {"FIRMY", "PRG_NAST", "DOD", "DODM", "UCTO", "JPLATBY", "D_CESTY"})
        EXPECT_TRUE(entry(none).indexes.isEmpty()) << none;

    // Every field an index expression names is a field of the table, and no
    // entry declares a candidate tag.
    const QRegularExpression ident(u"([A-Za-z_][A-Za-z0-9_]*)(\\s*\\()?"_s);
    for (const QString& key : tableKeys()) {
        const TableEntry& e = *soubory(key);
        // Equal sizes show that no declared index text was lost on the way to the parsed list.
        EXPECT_EQ(e.indexes.size(), e.rawIndexTexts.size()) << key.toStdString();
        const QStringList names = fieldNames(e.fields);
        for (const IndexSpec& s : e.indexes) {
            EXPECT_FALSE(s.candidate);
            // Group 2 matches an opening bracket, which marks a function name. In
            // str(rok,4)+str(prac,10) both str are skipped, 4 and 10 cannot start a match, and rok
            // and prac are looked up in upper case, as field names are stored.
            auto it = ident.globalMatch(s.expression);
            while (it.hasNext()) {
                const auto m = it.next();
                if (!m.captured(2).isEmpty())
                    continue;  // a function
                EXPECT_TRUE(names.contains(m.captured(1).toUpper()))
                    << key.toStdString() << ": " << s.expression.toStdString();
            }
        }
    }
}

TEST(Dictionary, TablePaths)
{
    // The three folders are used differently. The first gets a separator and the key, the second
    // is already the full path of UZIVATEL, and the third is put directly before the key.
    const FolderSet folders{u"DATA_NAST"_s, u"DATA_NAST\\UZIVATEL"_s, u"C:\\DUFO\\DATA\\"_s};
    struct Case {
        const char* key;
        const char* path;
    };
    const Case cases[] = {
        {"FIRMY", "DATA_NAST\\FIRMY"},
        {"PRG_NAST", "DATA_NAST\\PRG_NAST"},
        {"UZIVATEL", "DATA_NAST\\UZIVATEL"},
        {"PRAC", "C:\\DUFO\\DATA\\PRAC"},
        {"oprac", "C:\\DUFO\\DATA\\OPRAC"},
        {"DETI_R", "C:\\DUFO\\DATA\\DETI_R"},
        {"NOSUCH", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tablePath(QString::fromLatin1(c.key), folders), QString::fromLatin1(c.path)) << c.key;

    // A settings folder that already ends with a separator gets none added.
    EXPECT_EQ(tablePath(u"FIRMY", {u"NAST\\"_s, {}, {}}), u"NAST\\FIRMY"_s);
    // A forward slash counts as a separator too.
    EXPECT_EQ(tablePath(u"PRG_NAST", {u"/srv/nast/"_s, {}, {}}), u"/srv/nast/PRG_NAST"_s);
    // With an empty settings folder no separator is added, so the path is the bare table name and
    // not one at the root.
    EXPECT_EQ(tablePath(u"FIRMY", {}), u"FIRMY"_s);
    // The path follows the folders of the moment.
    EXPECT_EQ(tablePath(u"DOD", {{}, {}, u"FIRMA2\\"_s}), u"FIRMA2\\DOD"_s);
}

TEST(Dictionary, RepairPasses)
{
    // The order is part of the expectation, because the lists are compared unsorted.
    const QStringList settings = settingsPassKeys();
    EXPECT_EQ(settings, (QStringList{u"UZIVATEL"_s, u"PRG_NAST"_s, u"FIRMY"_s}));

    const QStringList company = companyPassKeys();
    ASSERT_EQ(company.size(), 36);
    EXPECT_EQ(company.first(), u"DOD"_s);
    EXPECT_EQ(company.last(), u"ZAD_DNY"_s);
    EXPECT_FALSE(company.contains(u"PSC"_s));

    // The two passes and PSC cover the dictionary once each.
    QStringList all = settings + company + QStringList{u"PSC"_s};
    QStringList keys = tableKeys();
    // Sorted because the passes have their own order. As the keys are distinct, equal lists mean
    // that 3 + 36 + 1 keys cover all 40, with none missing or repeated.
    all.sort();
    keys.sort();
    EXPECT_EQ(all, keys);
    for (const QString& key : company)
        EXPECT_EQ(soubory(key)->folder, Folder::Company) << key.toStdString();

    // The stamps repeat the numbers that soubory_verze returns in VersionKeys, 93 and 1, so a
    // version change must reach both.
    EXPECT_EQ(companyVersionStamp().key, u"DOD"_s);
    EXPECT_EQ(companyVersionStamp().field, u"VER_STRU"_s);
    EXPECT_EQ(companyVersionStamp().version, 93);
    EXPECT_EQ(settingsVersionStamp().key, u"PRG_NAST"_s);
    EXPECT_EQ(settingsVersionStamp().field, u"STRU_NAST"_s);
    EXPECT_EQ(settingsVersionStamp().version, 1);

    // The default row only names fields of PRG_NAST.
    const QStringList prg = fieldNames(entry("PRG_NAST").fields);
    const QList<FieldValue> row = prgNastDefaultRow();
    // Fatal, because row[0] and row[1] are read below.
    ASSERT_EQ(row.size(), 3);
    for (const FieldValue& fv : row)
        EXPECT_TRUE(prg.contains(fv.field)) << fv.field.toStdString();
    EXPECT_EQ(row[0].value, QVariant(true));
    EXPECT_EQ(row[1].value.toInt(), 2);
    EXPECT_TRUE(prg.contains(QString::fromLatin1(PRG_NAST_SUPPORT_FIELD)));
    // The version stamp names its field by text, so this catches a field renamed or removed in
    // DOD.
    EXPECT_TRUE(fieldNames(entry("DOD").fields).contains(companyVersionStamp().field));
}
