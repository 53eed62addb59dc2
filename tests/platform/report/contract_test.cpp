// Every layout file shipped in rep/: it loads, its expressions compile against the fields of its
// driving table (and the other tables, the caller's variables and the `in` object it may read)
// with the program's report functions, and it renders a page from an empty and a one-row table.
//
// A layout's data: a dictionary table named in the catalogue rep/reporty.json, or the result set,
// further areas, caller's variables and `in` properties declared for it in
// tests/fixtures/report/layout_data.json; a layout named in neither is checked against the first
// dictionary table that satisfies it, and only noted when none does (a result set not declared).

#include "dictionary/layouts.h"
#include "dictionary/repair.h"
#include "dictionary/result_layouts.h"
#include "dictionary/soubory.h"
#include "platform/report/context.h"
#include "platform/report/runner.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/ui/dialogs.h"
#include "routines/report/report_texts.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPair>
#include <gtest/gtest.h>

#include <iostream>

using namespace dufo;
using namespace dufo::report;

namespace {

const QString kRep = QStringLiteral(DUFO_SOURCE_DIR "/rep");

QJsonObject readJson(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(f.readAll()).object();
}

// A catalogue (not a layout) lists reports.
bool isCatalogue(const QJsonObject& o) { return o.contains(QStringLiteral("reports")); }

struct Declared {
    QString table;                 // a dictionary table that drives it
    QString alias;                 // or a result set: its alias and fields
    QList<FieldDef> fields;
    QList<QPair<QString, QString>> areas;  // further areas: alias and a dictionary table or fields
    QStringList variables;
    QStringList in;
};

QList<FieldDef> dictionaryFields(const QString& name);

// "NAME TYPE WIDTH [DECIMALS], ..."; a lone name stands for the fields of that dictionary layout
// (without its memo fields).
QList<FieldDef> parseFields(const QString& text)
{
    QList<FieldDef> out;
    for (const QString& one : text.split(u',', Qt::SkipEmptyParts)) {
        const QStringList p = one.simplified().split(u' ');
        if (p.size() == 1)
            for (const FieldDef& f : dictionaryFields(p[0]))
                if (f.type != 'M')
                    out << f;
        if (p.size() >= 2)
            out << FieldDef{p[0].toUpper(), p[1].at(0).toUpper().toLatin1(), p.value(2).toInt(), p.value(3).toInt()};
    }
    return out;
}

QStringList strings(const QJsonValue& v)
{
    QStringList out;
    for (const QJsonValue& e : v.toArray())
        out << e.toString();
    return out;
}

// The catalogue's driving tables, then the declared result sets (these win), by layout name.
QHash<QString, Declared> declarations()
{
    QHash<QString, Declared> out;
    for (const QString& name : QDir(kRep).entryList({QStringLiteral("*.json")}, QDir::Files)) {
        const QJsonObject o = readJson(QDir(kRep).filePath(name));
        if (!isCatalogue(o))
            continue;
        for (const QJsonValue& r : o.value(QStringLiteral("reports")).toArray()) {
            const QJsonObject e = r.toObject();
            Declared d;
            d.table = e.value(QStringLiteral("table")).toString().trimmed().toUpper();
            out.insert(e.value(QStringLiteral("report")).toString().trimmed().toUpper(), d);
        }
    }
    const QJsonObject data =
        readJson(QStringLiteral(DUFO_FIXTURES_DIR "/report/layout_data.json")).value(QStringLiteral("layouts")).toObject();
    for (auto it = data.begin(); it != data.end(); ++it) {
        const QJsonObject e = it.value().toObject();
        Declared d;
        d.table = e.value(QStringLiteral("table")).toString().trimmed().toUpper();
        d.alias = e.value(QStringLiteral("alias")).toString().trimmed().toUpper();
        d.fields = parseFields(e.value(QStringLiteral("fields")).toString());
        const QJsonObject areas = e.value(QStringLiteral("areas")).toObject();
        for (auto a = areas.begin(); a != areas.end(); ++a)
            d.areas << qMakePair(a.key().toUpper(), a.value().toString());
        d.variables = strings(e.value(QStringLiteral("variables")));
        d.in = strings(e.value(QStringLiteral("in")));
        out.insert(it.key().toUpper(), d);
    }
    return out;
}

QStringList layoutFiles()
{
    QStringList out;
    for (const QString& name : QDir(kRep).entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name))
        if (!isCatalogue(readJson(QDir(kRep).filePath(name))))
            out << name;
    return out;
}

// The fields of a dictionary table (by key) or of a further layout, result sets among them.
QList<FieldDef> dictionaryFields(const QString& name)
{
    if (const TableEntry* e = soubory(name))
        return fieldDefs(e->fields);
    QList<FieldDef> defs;
    for (const layouts::Row& r : layouts::rawLayout(name))
        defs << FieldDef{normalizeFieldName(QString::fromLatin1(r.name)), r.type, r.width, r.decimals};
    for (auto group : {layouts::payrollResultLayouts(), layouts::sicknessResultLayouts()})
        for (const auto& l : group)
            if (defs.isEmpty() && QString::fromLatin1(l.name).compare(name, Qt::CaseInsensitive) == 0)
                for (const layouts::Row& r : l.rows)
                    defs << FieldDef{normalizeFieldName(QString::fromLatin1(r.name)), r.type, r.width, r.decimals};
    return defs;
}

QStringList dictionaryNames()
{
    QStringList names = tableKeys();
    for (const QString& n : layouts::layoutNames())
        names << n.trimmed().toUpper();
    for (auto group : {layouts::payrollResultLayouts(), layouts::sicknessResultLayouts()})
        for (const layouts::Layout& l : group)
            names << QString::fromLatin1(l.name).toUpper();
    names.removeDuplicates();
    return names;
}

// One layout file: loads, compiles against its driving table, renders from 0 and 1 rows. Each
// runs in a program state of its own: every dictionary table an empty cursor under its key (a
// further layout under its name), the declared areas in place of those of the same alias.
void checkOne(const QString& file, const Declared& d)
{
    SCOPED_TRACE(file.toStdString());
    QString error;
    const auto layout = Layout::load(QDir(kRep).filePath(file), &error);
    ASSERT_TRUE(layout) << error.toStdString();

    ui::ScriptedDialogs dialogs;
    AppState app;
    app.dialogs = &dialogs;
    DataSession& session = app.vq->session();
    session.settings().deletedHidden = true;
    QStringList own{d.alias};
    for (const auto& a : d.areas)
        own << a.first;
    QStringList aliases;
    for (const QString& name : dictionaryNames()) {
        const QList<FieldDef> fields = dictionaryFields(name);
        if (!fields.isEmpty() && !own.contains(name) && !session.area(name) && session.createCursor(name, fields))
            aliases << name;
    }
    for (const auto& a : d.areas) {
        const QList<FieldDef> f = a.second.contains(u' ') ? parseFields(a.second) : dictionaryFields(a.second);
        ASSERT_FALSE(f.isEmpty()) << "area " << a.first.toStdString();
        ASSERT_TRUE(session.createCursor(a.first, f)) << a.first.toStdString();
    }
    if (!d.alias.isEmpty()) {
        ASSERT_FALSE(d.fields.isEmpty()) << "the fields of " << d.alias.toStdString();
        ASSERT_TRUE(session.createCursor(d.alias, d.fields)) << d.alias.toStdString();
    }

    expr::FunctionRegistry functions = reportFunctions();
    registerReportTexts(functions, *app.vq);
    expr::Variables scope;
    for (const QString& v : d.variables)
        scope.set(v, Value());
    PropertyMap in;
    for (const QString& p : d.in)
        in.set(p, Value());
    RunInput input;
    input.session = &session;
    input.scope = &scope;
    input.in = &in;
    input.functions = &functions;
    input.imageFolder = kRep;

    // The declared table, else the first dictionary table that satisfies the layout.
    const QString named = !d.alias.isEmpty() ? d.alias : d.table;
    const QStringList candidates = named.isEmpty() ? aliases : QStringList{named};
    ReportError err;
    WorkArea* driving = nullptr;
    for (const QString& alias : candidates) {
        input.driving = session.area(alias);
        ReportError tried;
        if (input.driving && session.select(alias) && checkLayout(*layout, input, &tried)) {
            driving = input.driving;
            break;
        }
        if (err.message.isEmpty())
            err = tried;
    }
    if (!driving && named.isEmpty() && d.variables.isEmpty()) {
        // A result set nobody declared yet: said, not failed; its own fixture test runs it.
        std::cout << "[ NOTE ] " << file.toStdString()
                  << ": its data is not declared in tests/fixtures/report/layout_data.json ("
                  << err.toString().toStdString() << ")\n";
        return;
    }
    ASSERT_TRUE(driving) << (named.isEmpty() ? "no dictionary table satisfies it: "
                                             : "driven by " + named.toStdString() + ": ")
                         << err.toString().toStdString();
    input.driving = driving;
    SCOPED_TRACE("driven by " + driving->alias().toStdString());

    // From the empty table and from one blank row, each at least one page.
    for (int rows : {0, 1}) {
        if (rows == 1 && !driving->appendBlank()) {
            ADD_FAILURE() << driving->lastError().toStdString();
            return;
        }
        ReportError runErr;
        const auto pages = runReport(*layout, input, &runErr);
        EXPECT_TRUE(pages) << rows << " rows: " << runErr.toString().toStdString();
        if (pages) {
            EXPECT_GE(pages->pageCount(), 1);
            EXPECT_EQ(pages->width, layout->pageWidth());
        }
    }
}

}  // namespace

TEST(Contract, EveryLayoutCompilesAndRendersAPage)
{
    const QStringList files = layoutFiles();
    ASSERT_FALSE(files.isEmpty()) << "no layout in " << kRep.toStdString();
    const QHash<QString, Declared> declared = declarations();
    for (const QString& file : files)
        checkOne(file, declared.value(QFileInfo(file).completeBaseName().toUpper()));
}
