/*
 * Creates the company's costing tables where they are missing, opens them through the service
 * object and refreshes the line table from the bakery program's data. The field and tag functions
 * supply the layouts ensureTable uses when a table has to be made; ZIR_AGENT is created by
 * vytvorZirAgent instead. otevriZirTabulky opens the whole set and undoes its own opens on
 * failure, while otevriZir opens one table in a folder the caller names. obnovZirLinky needs
 * ZIR_LINKY open in the session passed to it, so it comes after an open.
 */
#include "linecosting/costing/zir_tables.h"

#include "linecosting/agency/agency.h"
#include "linecosting/costing/foreign.h"
#include "linecosting/paths/cesty.h"
#include "platform/table/engine/record_io.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/table.h"
#include "platform/table/engine/workarea.h"
#include "platform/table/file/paths.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <QDir>

namespace dufo::linecosting {

namespace {

// The tag carries the name of its field, which is why setOrder("ID") in obnovZirLinky finds the
// index on ID.
TagDef tag(const char* field) { return TagDef{QString::fromLatin1(field), QString::fromLatin1(field), {}, false, false}; }

// Creates the table in the company folder unless it is there.
bool ensureTable(const QString& folder, const QString& name, const QList<FieldDef>& fields,
                 const std::vector<TagDef>& tags)
{
    // A table already there is taken as it is. Its fields and tags are not compared with the lists
    // passed in, so a changed layout reaches only folders where the table has yet to be made.
    if (paths::resolveExisting(name, folder, QStringLiteral("dbf")))
        return true;
    TableCreateOptions o;
    o.tags = tags;
    auto t = Table::create(QDir(folder).filePath(name + QStringLiteral(".dbf")), fields, o);
    // Closed again because the callers open the table through vq.use; a failed close counts as a
    // failed creation.
    return t && t->close();
}

}  // namespace

QList<FieldDef> zirCenFields()
{
    return {{QStringLiteral("CCIS"), 'N', 10, 0}, {QStringLiteral("CNAZ"), 'C', 20, 0},
            {QStringLiteral("CJME"), 'C', 10, 0}, {QStringLiteral("LINKA"), 'N', 3, 0},
            {QStringLiteral("LINKA1"), 'N', 3, 0}, {QStringLiteral("LINKA2"), 'N', 4, 0}};
}

std::vector<TagDef> zirCenTags() { return {tag("CCIS"), tag("CNAZ"), tag("LINKA"), tag("LINKA1"), tag("LINKA2")}; }

QList<FieldDef> zirLinkyFields()
{
    return {{QStringLiteral("ID"), 'C', 10, 0}, {QStringLiteral("CISLO"), 'N', 4, 0},
            {QStringLiteral("POPIS"), 'C', 50, 0}, {QStringLiteral("LINKA"), 'N', 10, 0}};
}

std::vector<TagDef> zirLinkyTags() { return {tag("ID"), tag("CISLO")}; }

bool otevriZirTabulky(AppState& app)
{
    const QString folder = QString(app.ccfcis).replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Each step runs only when the one before it succeeded. If ZIR_CEN cannot be made, the other
    // two are not attempted and the loop below opens nothing.
    const bool cen = ensureTable(folder, QStringLiteral("ZIR_CEN"), zirCenFields(), zirCenTags());
    const bool agent = cen && vytvorZirAgent(folder);
    const bool linky = agent && ensureTable(folder, QStringLiteral("ZIR_LINKY"), zirLinkyFields(), zirLinkyTags());
    DataSession& s = app.vq->session();
    QStringList opened;
    bool ok = linky;
    for (const char* name : {"ZIR_CEN", "ZIR_AGENT", "ZIR_LINKY"}) {
        if (!ok)
            break;
        const QString alias = QString::fromLatin1(name);
        const auto file = paths::resolveExisting(alias, folder, QStringLiteral("dbf"));
        ok = app.vq->use(alias, file.value_or(QDir(folder).filePath(alias)));
        if (ok) {
            // Noted before the buffering is set, so a table whose setBuffering fails is closed
            // with the others.
            opened << alias;
            // Unbuffered: every change of the costing and its dialogs is written at once.
            ok = s.area(alias)->setBuffering(Buffering::None);
        }
    }
    if (!ok)
        for (const QString& alias : opened)
            app.vq->closeReported(s, alias, QStringLiteral("FMKERU"));
    return ok;
}

bool otevriZir(AppState& app, const QString& folder, const QString& alias)
{
    const QString f = QString(folder).replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Any name but ZIR_AGENT is created with the layout of ZIR_CEN, so another table would need
    // its own branch here.
    const bool made = alias == QStringLiteral("ZIR_AGENT") ? vytvorZirAgent(f)
                                                          : ensureTable(f, alias, zirCenFields(), zirCenTags());
    if (!made)
        return false;
    const auto file = paths::resolveExisting(alias, f, QStringLiteral("dbf"));
    return app.vq->use(alias, file.value_or(QDir(f).filePath(alias)));
}

int obnovZirLinky(AppState& app, DataSession& session)
{
    WorkArea* zir = session.area(QStringLiteral("ZIR_LINKY"));
    if (!zir)
        return -1;
    const QString stored = ulozenaCesta(session, Cesta::PData);
    if (stored.isEmpty()) {
        app.vq->stop(QStringLiteral("Nastavte cestu k datům pekárny v nabídce SPRÁVA."));
        return -1;
    }
    const auto folder = slozka(session, Cesta::PData, app.startFolder);
    const auto file = folder ? soubor(*folder, QStringLiteral("VYR_LINKY.DBF")) : std::nullopt;
    if (!file)
        return -1;
    // The order of these names fixes the indexes used in the scan: field(0) is ID, field(1) is
    // CISLO and field(2) is POPIS.
    ForeignTable vyr(app, session, QStringLiteral("VYR_LINKY"), *file, {"ID", "CISLO", "POPIS"});
    if (!vyr.open())
        return -1;
    struct Line {
        QString id, popis;
        Decimal cislo;
    };
    // The rows are copied into memory so that VYR_LINKY is closed before the first write to
    // ZIR_LINKY.
    std::vector<Line> lines;
    vyr.scan([&](const RecordView& r) {
        lines.push_back({r.text(vyr.field(0)).trimmed(), r.text(vyr.field(2)).trimmed(), r.num(vyr.field(1))});
    });
    vyr.close();

    const QString order = zir->order();
    // seek searches the active order, so ID has to be set before the loop; the order found on
    // entry is put back after it.
    zir->setOrder(QStringLiteral("ID"));
    const int fId = zir->fieldIndex(u"ID"), fCislo = zir->fieldIndex(u"CISLO"), fPopis = zir->fieldIndex(u"POPIS");
    int added = 0;
    for (const Line& l : lines) {
        if (l.id.isEmpty())
            continue;
        if (zir->seek(Value(l.id))) {
            // LINKA is left out of the values, so a payroll line already assigned to this bakery
            // line survives the refresh.
            zir->replace({{fCislo, Value(l.cislo)}, {fPopis, Value(l.popis)}});
        } else if (zir->append({{fId, Value(l.id)}, {fCislo, Value(l.cislo)}, {fPopis, Value(l.popis)}})) {
            ++added;
        }
    }
    zir->setOrder(order);
    zir->goTop();
    if (added > 0)
        app.vq->info(QStringLiteral("Doplňte linky do převodní tabulky."));
    return added;
}

}  // namespace dufo::linecosting
