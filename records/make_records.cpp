// Writes one header per table layout (records/<layout>.h) with the layout's typed record, and
// records/all.h with every record. Built from the layout data alone, before anything that
// includes a record.
//
//   dufo_make_records <folder> <layout> ...
//
// The layouts listed must be exactly those of the data (the build names the headers it
// expects); a header is rewritten only when its text changes.

#include "dictionary/layouts.h"
#include "dictionary/result_layouts.h"
#include "dictionary/soubory.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <cstdio>

using namespace dufo;

namespace {

struct Layout {
    QString name;
    QList<FieldSpec> fields;
};

// Lower-case field names that cannot be members as they are.
const QSet<QString>& reservedWords()
{
    static const QSet<QString> words = {
        "alignas", "alignof", "and", "and_eq", "asm", "auto", "bitand", "bitor", "bool", "break",
        "case", "catch", "char", "char8_t", "char16_t", "char32_t", "class", "compl", "concept",
        "const", "consteval", "constexpr", "constinit", "const_cast", "continue", "co_await",
        "co_return", "co_yield", "decltype", "default", "delete", "do", "double", "dynamic_cast",
        "else", "enum", "explicit", "export", "extern", "false", "float", "for", "friend", "goto",
        "if", "inline", "int", "long", "mutable", "namespace", "new", "noexcept", "not", "not_eq",
        "nullptr", "operator", "or", "or_eq", "private", "protected", "public", "register",
        "reinterpret_cast", "requires", "return", "short", "signed", "sizeof", "static",
        "static_assert", "static_cast", "struct", "switch", "template", "this", "thread_local",
        "throw", "true", "try", "typedef", "typeid", "typename", "union", "unsigned", "using",
        "virtual", "void", "volatile", "wchar_t", "while",
        // macros of Qt and the C library
        "signals", "slots", "emit", "foreach", "forever", "major", "minor", "makedev", "errno",
        "assert", "stdin", "stdout", "stderr", "unix", "linux", "offsetof", "setjmp",
    };
    return words;
}

QString memberName(const QString& field)
{
    const QString lower = field.toLower();
    return reservedWords().contains(lower) ? lower + u'_' : lower;
}

QString cppType(char type)
{
    switch (type) {
    case 'C':
    case 'M':
        return QStringLiteral("QString");
    case 'N':
    case 'F':
    case 'Y':
    case 'B':
        return QStringLiteral("Decimal");
    case 'I':
        return QStringLiteral("int");
    case 'D':
        return QStringLiteral("QDate");
    case 'T':
        return QStringLiteral("QDateTime");
    case 'L':
        return QStringLiteral("bool");
    default:
        return {};
    }
}

QString initializer(char type)
{
    if (type == 'I')
        return QStringLiteral(" = 0");
    if (type == 'L')
        return QStringLiteral(" = false");
    return {};
}

// A description as a line comment: no line break, no backslash at its end.
QString commentText(QString text)
{
    text.replace(u'\n', u' ').replace(u'\r', u' ');
    text = text.trimmed();
    while (text.endsWith(u'\\'))
        text.chop(1);
    return text;
}

bool fail(const QString& text)
{
    std::fprintf(stderr, "dufo_make_records: %s\n", qPrintable(text));
    return false;
}

bool checkLayout(const Layout& layout)
{
    static const QRegularExpression identifier(QStringLiteral("^[A-Z][A-Z0-9_]*$"));
    if (!identifier.match(layout.name).hasMatch())
        return fail(QStringLiteral("layout name %1 is no identifier").arg(layout.name));
    const QString stem = layout.name.toLower();
    if (stem == u"record" || stem == u"field_row" || stem == u"all")
        return fail(QStringLiteral("layout name %1 is taken by a header of records/").arg(layout.name));
    QSet<QString> seen;
    for (const FieldSpec& f : layout.fields) {
        if (!identifier.match(f.name).hasMatch())
            return fail(QStringLiteral("%1: field %2 is no identifier").arg(layout.name, f.name));
        if (seen.contains(f.name))
            return fail(QStringLiteral("%1: field %2 twice").arg(layout.name, f.name));
        seen.insert(f.name);
        if (cppType(f.type).isEmpty())
            return fail(QStringLiteral("%1: field %2 of type %3").arg(layout.name, f.name, QChar::fromLatin1(f.type)));
    }
    return true;
}

QString header(const Layout& layout)
{
    const QString& r = layout.name;
    QString out;
    QTextStream s(&out);
    s << "#pragma once\n"
      << "// The record of the layout " << r << " (" << layout.fields.size() << " fields), one member per field\n"
      << "// in table order. Written by dufo_make_records from the layout data: do not edit.\n"
      << "\n"
      << "#include \"records/record.h\"\n"
      << "\n"
      << "namespace dufo::rec {\n"
      << "\n"
      << "struct " << r << " {\n"
      << "    static constexpr const char* kLayout = \"" << r << "\";\n"
      << "    static constexpr int kFieldCount = " << layout.fields.size() << ";\n"
      << "    // The descriptor of each field, by the member's name.\n"
      << "    struct F;\n"
      << "\n";
    for (const FieldSpec& f : layout.fields) {
        s << "    " << cppType(f.type) << ' ' << memberName(f.name) << initializer(f.type) << ';';
        const QString text = commentText(f.text);
        if (!text.isEmpty())
            s << "  // " << text;
        s << '\n';
    }
    s << "\n"
      << "    // visit(descriptor) for every field in table order.\n"
      << "    template <class V> static constexpr void forEachField(V&& visit);\n"
      << "    friend bool operator==(const " << r << "&, const " << r << "&) = default;\n"
      << "};\n"
      << "\n"
      << "struct " << r << "::F {\n";
    int index = 0;
    for (const FieldSpec& f : layout.fields) {
        const QString m = memberName(f.name);
        s << "    static constexpr Field<" << r << ", " << cppType(f.type) << "> " << m << "{&" << r << "::" << m
          << ", \"" << f.name << "\", u\"" << f.name << "\", " << f.name.size() << ", '" << QChar::fromLatin1(f.type)
          << "', " << f.width << ", " << f.decimals << ", " << index++ << "};\n";
    }
    s << "};\n"
      << "\n"
      << "template <class V> constexpr void " << r << "::forEachField(V&& visit)\n"
      << "{\n";
    for (const FieldSpec& f : layout.fields)
        s << "    visit(F::" << memberName(f.name) << ");\n";
    s << "}\n"
      << "\n"
      << "}  // namespace dufo::rec\n";
    return out;
}

QString allHeader(const QList<Layout>& layouts)
{
    QString out;
    QTextStream s(&out);
    s << "#pragma once\n"
      << "// Every generated record. Written by dufo_make_records: do not edit.\n"
      << "\n";
    for (const Layout& l : layouts)
        s << "#include \"records/" << l.name.toLower() << ".h\"\n";
    s << "\n"
      << "namespace dufo::rec {\n"
      << "\n"
      << "// visit.template operator()<R>() for the record of every layout.\n"
      << "template <class V> void forEachRecord(V&& visit)\n"
      << "{\n";
    for (const Layout& l : layouts)
        s << "    visit.template operator()<" << l.name << ">();\n";
    s << "}\n"
      << "\n"
      << "}  // namespace dufo::rec\n";
    return out;
}

bool writeIfChanged(const QString& path, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    QFile old(path);
    if (old.open(QIODevice::ReadOnly) && old.readAll() == bytes)
        return true;
    old.close();
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        return fail(QStringLiteral("cannot write %1").arg(path));
    return true;
}

QList<FieldSpec> normalised(std::span<const layouts::Row> rows)
{
    TableEntry scratch;
    for (const layouts::Row& f : rows)
        spol(scratch, QString::fromUtf8(f.name), f.type, f.width, f.decimals, QString::fromUtf8(f.text));
    return scratch.fields;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return fail(QStringLiteral("usage: dufo_make_records <folder> <layout> ...")), 2;
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QStringList expected;
    for (int i = 2; i < argc; ++i)
        expected << QString::fromLocal8Bit(argv[i]).toLower();

    QList<Layout> all;
    for (const QString& name : layouts::layoutNames())
        all << Layout{name, layoutFields(name)};
    for (auto group : {layouts::payrollResultLayouts(), layouts::sicknessResultLayouts()})
        for (const layouts::Layout& l : group)
            all << Layout{QString::fromLatin1(l.name), normalised(l.rows)};

    QStringList names;
    for (const Layout& l : all) {
        if (!checkLayout(l))
            return 1;
        if (names.contains(l.name.toLower()))
            return fail(QStringLiteral("layout %1 twice").arg(l.name)), 1;
        names << l.name.toLower();
    }
    QStringList a = names, b = expected;
    a.sort();
    b.sort();
    if (a != b)
        return fail(QStringLiteral("the build expects the layouts %1, the data has %2")
                        .arg(b.join(u' '), a.join(u' '))),
               1;

    if (!QDir().mkpath(folder))
        return fail(QStringLiteral("cannot make %1").arg(folder)), 1;
    for (const Layout& l : all)
        if (!writeIfChanged(folder + QStringLiteral("/") + l.name.toLower() + QStringLiteral(".h"), header(l)))
            return 1;
    return writeIfChanged(folder + QStringLiteral("/all.h"), allHeader(all)) ? 0 : 1;
}
