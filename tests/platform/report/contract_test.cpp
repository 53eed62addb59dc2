// Every layout file shipped in rep/: it loads, its expressions compile against the fields of its
// driving table (and the other tables, the caller's variables and the `in` object it may read)
// with the program's report functions, and it renders a page from an empty and a one-row table.
//
// The driving table, the caller's variables and the `in` properties of a layout come from the
// catalogue rep/reporty.json when it lists them ("table", "variables", "in"); a layout the
// catalogue does not name is checked against the first dictionary table that satisfies it.

#include "dictionary/layouts.h"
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
#include <gtest/gtest.h>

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
    QString table;
    QStringList variables;
    QStringList in;
};

QHash<QString, Declared> catalogue()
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
            for (const QJsonValue& v : e.value(QStringLiteral("variables")).toArray())
                d.variables << v.toString();
            for (const QJsonValue& v : e.value(QStringLiteral("in")).toArray())
                d.in << v.toString();
            out.insert(e.value(QStringLiteral("report")).toString().trimmed().toUpper(), d);
        }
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

QList<FieldDef> fieldDefs(const QList<FieldSpec>& fields)
{
    QList<FieldDef> out;
    for (const FieldSpec& f : fields)
        out << FieldDef{f.name, f.type, f.width, f.decimals};
    return out;
}

// Every table of the dictionary by its key, and every further layout (result sets among them)
// by its name, each an empty cursor in one session.
class Contract : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        app = new AppState;
        dialogs = new ui::ScriptedDialogs;
        app->dialogs = dialogs;
        DataSession& s = app->vq->session();
        s.settings().deletedHidden = true;
        for (const QString& key : tableKeys()) {
            const TableEntry e = souboryEntry(key);
            if (!e.fields.isEmpty() && !s.area(key) && s.createCursor(key, fieldDefs(e.fields)))
                aliases << key;
        }
        QStringList more = layouts::layoutNames();
        for (const layouts::Layout& l : layouts::payrollResultLayouts())
            more << QString::fromLatin1(l.name);
        for (const QString& name : more) {
            const QString alias = name.trimmed().toUpper();
            const QList<FieldSpec> fields = layoutFields(name);
            if (fields.isEmpty() || s.area(alias))
                continue;
            QList<FieldDef> defs;
            for (const layouts::Row& r : layouts::rawLayout(name))
                defs << FieldDef{normalizeFieldName(QString::fromLatin1(r.name)), r.type, r.width, r.decimals};
            if (defs.isEmpty()) {
                for (const auto& r : layouts::payrollResultLayouts())
                    if (QString::fromLatin1(r.name).compare(name, Qt::CaseInsensitive) == 0)
                        for (const layouts::Row& row : r.rows)
                            defs << FieldDef{normalizeFieldName(QString::fromLatin1(row.name)), row.type, row.width,
                                             row.decimals};
            }
            if (s.createCursor(alias, defs.isEmpty() ? fieldDefs(fields) : defs))
                aliases << alias;
        }
    }
    static void TearDownTestSuite()
    {
        delete app;
        delete dialogs;
        app = nullptr;
        dialogs = nullptr;
    }

    // One layout file: loads, compiles against its driving table, renders from 0 and 1 rows.
    static void checkOne(const QString& file, const Declared& d, const expr::FunctionRegistry& functions)
    {
        SCOPED_TRACE(file.toStdString());
        DataSession& session = app->vq->session();
        QString error;
        const auto layout = Layout::load(QDir(kRep).filePath(file), &error);
        ASSERT_TRUE(layout) << error.toStdString();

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

        ReportError err;
        QStringList candidates = d.table.isEmpty() ? aliases : QStringList{d.table};
        WorkArea* driving = nullptr;
        for (const QString& alias : candidates) {
            input.driving = session.area(alias);
            ReportError tried;
            if (input.driving && checkLayout(*layout, input, &tried)) {
                driving = input.driving;
                break;
            }
            if (err.message.isEmpty() || !d.table.isEmpty())
                err = tried;
        }
        ASSERT_TRUE(driving) << (d.table.isEmpty() ? "no dictionary table satisfies it: "
                                                   : "its table " + d.table.toStdString() + ": ")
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
        // The next layout sees an empty table again.
        EXPECT_TRUE(driving->goTop() && driving->deleteRecord());
    }

    static AppState* app;
    static ui::ScriptedDialogs* dialogs;
    static QStringList aliases;
};

AppState* Contract::app = nullptr;
ui::ScriptedDialogs* Contract::dialogs = nullptr;
QStringList Contract::aliases;

}  // namespace

TEST_F(Contract, EveryLayoutCompilesAndRendersAPage)
{
    const QStringList files = layoutFiles();
    ASSERT_FALSE(files.isEmpty()) << "no layout in " << kRep.toStdString();
    const QHash<QString, Declared> declared = catalogue();
    ASSERT_FALSE(aliases.isEmpty());

    expr::FunctionRegistry functions = reportFunctions();
    registerReportTexts(functions, *app->vq);

    for (const QString& file : files)
        checkOne(file, declared.value(QFileInfo(file).completeBaseName().toUpper()), functions);
}
