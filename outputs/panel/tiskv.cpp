/*
 * Prepares the data the print panel's reports share: the employees (PRAC0) and the computed pay
 * rows (VYPLATY) of the chosen period. vyplaty() calls prac0() first, and both remember the period
 * they last built, so repeated prints of one period reuse the cursors, while the sorting positions
 * are brought up to date on each call. The small guard classes restore the selected work area and
 * the active session when they go out of scope. The rest asks for the export file and supplies the
 * names, settings and variables the reports need.
 */
#include "outputs/panel/tiskv.h"

#include "payroll/run/payroll_run.h"
#include "routines/calendar.h"

#include "platform/expr/context.h"
#include "platform/table/engine/record_io.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/table/query/query.h"
#include "platform/ui/dialogs.h"
#include "records/vyplaty.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <QFileInfo>
#include <QHash>

#include <cstdint>
#include <utility>
#include <vector>

namespace dufo::outputs {

using VypF = rec::VYPLATY::F;

namespace {

const QString kPrac0 = QStringLiteral("PRAC0");

}  // namespace

KeepSelection::KeepSelection(DataSession& s) : s_(s), slot_(s.currentSlot()) {}

// The remembered slot may have been closed in the meantime; then the selection is left as it is.
KeepSelection::~KeepSelection()
{
    if (slot_ > 0 && s_.area(slot_))
        s_.select(slot_);
}

// Maps component numbers to names; the first row of a number wins, and without SLM the map is
// empty.
QHash<int, QString> nazvySlozek(DataSession& session)
{
    QHash<int, QString> names;
    if (WorkArea* slm = session.area(QStringLiteral("SLM"))) {
        const FieldSet f(slm->table(), {"LCIS", "LNAZ"});
        scanRows(slm->table(), [&](std::uint32_t, const RecordView& r) {
            const int lcis = int(r.integer(f[0]));
            if (!names.contains(lcis))
                names.insert(lcis, r.text(f[1]).trimmed());
        });
    }
    return names;
}

// Returns the period whose employees PRAC0 really holds, or 0 on failure. If a past period has no
// rows in OPRAC, PRAC is opened instead and the result is currentPeriod, so a caller can tell the
// fallback from the snapshot when the two periods differ.
int buildPrac0(AppState& app, DataSession& session, int period, bool current, int currentPeriod, const QString& where)
{
    if (!app.vq->closeReported(session, kPrac0, where))
        return 0;
    WorkArea* prac0 = nullptr;
    int used = period;
    if (!current && openTable(app, QStringLiteral("OPRAC"))) {
        // The snapshot of the period, in the layout of PRAC when PRAC is at hand.
        std::vector<query::Column> columns;
        // Only columns that OPRAC has as well are taken, in the order of PRAC, so that a report
        // finds the same layout with either source.
        WorkArea* oprac = session.area(QStringLiteral("OPRAC"));
        if (WorkArea* prac = session.area(QStringLiteral("PRAC")))
            for (const FieldDef& f : prac->fields())
                if (oprac->fieldIndex(f.name) >= 0)
                    columns.push_back(query::col(f.name));
        query::Query q = query::Query::from(session, QStringLiteral("OPRAC"))
                             .where(query::eq(QStringLiteral("COBDZ"), Value(Decimal(period))));
        if (!columns.empty())
            q.select(columns);
        QString error;
        prac0 = q.into(kPrac0, &error);
        if (!prac0) {
            // The error is reported, but the function goes on and falls back to PRAC.
            app.vq->chyba(1, error, where);
        } else if (prac0->recordCount() == 0) {
            // The empty cursor has to go, because PRAC is opened under the same alias below.
            app.vq->closeReported(session, kPrac0, where);
            prac0 = nullptr;
        } else {
            // A fresh cursor has no index, and the setOrder at the end needs a CCIS tag.
            prac0->table().createTag(TagDef{QStringLiteral("CCIS"), QStringLiteral("CCIS"), {}, false, false});
        }
    }
    if (!prac0) {
        // A second opening under its own alias, so that order, filter and position set on PRAC0 do
        // not disturb PRAC itself.
        if (!openTable(app, QStringLiteral("PRAC"), {.alias = kPrac0, .again = true}))
            return 0;
        prac0 = session.area(kPrac0);
        used = currentPeriod;
    }
    prac0->setOrder(QStringLiteral("CCIS"));
    prac0->goTop();
    return used;
}

// Makes the given session the active one for as long as the object lives; the destructor puts the
// former one back, also on an early return.
WorkInSession::WorkInSession(AppState& app, DataSession& session) : vq_(*app.vq), saved_(vq_.datses)
{
    vq_.datses = session.id();
}

WorkInSession::~WorkInSession() { vq_.datses = saved_; }

QList<std::pair<QString, qint64>> nastaveneSestavy(DataSession& session)
{
    // The first entry carries ID 0, which sestavaColumns answers with empty columns.
    QList<std::pair<QString, qint64>> out{{QStringLiteral("Žádné údaje"), 0}};
    if (WorkArea* nast = session.area(QStringLiteral("NAST_SEST"))) {
        const FieldSet f(nast->table(), {"POPIS", "ID"});
        scanRows(nast->table(), [&](std::uint32_t, const RecordView& r) {
            out.append({r.text(f[0]).trimmed(), r.integer(f[1])});
        });
    }
    return out;
}

tiskv::tiskv(AppState& a, DataSession& s) : app(a), session(s) {}

void tiskv::Init()
{
    obdobi = 0;
    // No period equals -1, so the first calls of prac0() and vyplaty() have to build their
    // cursors.
    obdobi_o = -1;
    obdobi_v = -1;
    prac1 = 0;
    prac2 = 9999999999LL;
    qstr = 0;
    dve_na_stranu = true;
    bez_prazdnych = false;
    tisk_jmeno_prijmeni = true;
    sestavy = nastaveneSestavy(session);
    id_sestava = 0;
    app.lcis_9999 = 1;
}

bool tiskv::openPeriod() const { return Period(obdobi) == openPeriodOf(session); }

// Reuses PRAC0 while the period is unchanged and the alias is still open. The period is passed as
// currentPeriod too, so a fallback to PRAC counts as success here; only the 0 of a failure
// matters.
bool tiskv::prac0()
{
    if (obdobi == obdobi_o && session.area(kPrac0))
        return true;
    KeepSelection keep(session);
    InSession in(*this);
    if (!buildPrac0(app, session, obdobi, openPeriod(), obdobi, QStringLiteral("TISKV.PRAC0")))
        return false;
    obdobi_o = obdobi;
    return true;
}

// Computes the pay rows when the period has changed or VYPLATY is gone, then writes each
// employee's sorting position into PORADI. The positions are redone on every call, because the
// sort may change while the period stays the same.
bool tiskv::vyplaty()
{
    if (!prac0())
        return false;
    WorkArea* vypl = session.area(QStringLiteral("VYPLATY"));
    // the open period's rows just computed, whose positions are all 0
    bool computed = false;
    if (obdobi != obdobi_v || !vypl) {
        InSession in(*this);
        // A closed period also needs ROKDATA open before the pay rows are made.
        if (!openPeriod() && !openTable(app, QStringLiteral("ROKDATA")))
            return false;
        if (!dufo::vyplaty(app, session, Period(obdobi)))
            return false;
        vypl = session.area(QStringLiteral("VYPLATY"));
        if (!vypl)
            return false;
        computed = openPeriod();
        obdobi_v = obdobi;
    }

    WorkArea* prac0 = session.area(kPrac0);
    // A cursor reused from an earlier print may still carry that print's filter and relations.
    vypl->clearFilter();
    vypl->clearRelations();
    prac0->clearFilter();
    prac0->clearRelations();

    // The employee's position in Czech alphabetical order (sorts 2 and 4), else 0 for all.
    QHash<qint64, qint64> position;
    if (trideni == 2 || trideni == 4) {
        WorkArea* poradi = session.createCursor(QStringLiteral("PORADI"), {{QStringLiteral("CCIS"), 'N', 10, 0},
                                                                            {QStringLiteral("CPRI"), 'C', 30, 0},
                                                                            {QStringLiteral("CJME"), 'C', 15, 0},
                                                                            {QStringLiteral("PORADI"), 'N', 5, 0}});
        if (!poradi)
            return false;
        RecordBuilder b(poradi->table());
        const int fCcis = poradi->fieldIndex(u"CCIS"), fPri = poradi->fieldIndex(u"CPRI"),
                  fJme = poradi->fieldIndex(u"CJME"), fPor = poradi->fieldIndex(u"PORADI");
        qint64 n = 0;
        QString error;
        const bool ok = query::Query::from(session, kPrac0)
                            .select({query::col(QStringLiteral("CCIS")), query::col(QStringLiteral("CPRI")),
                                     query::col(QStringLiteral("CJME"))})
                            .orderBy({query::asc(QStringLiteral("CPRI")), query::asc(QStringLiteral("CJME")),
                                      query::asc(QStringLiteral("CCIS"))})
                            .textOrder(query::TextOrder::Czech)
                            .forEach(
                                [&](const query::Row& r) {
                                    const qint64 ccis = r.integer(u"CCIS");
                                    ++n;
                                    // Each row takes a number, but a repeated employee keeps the
                                    // first: rows A, A, B give A position 1 and B position 3.
                                    if (!position.contains(ccis))
                                        position.insert(ccis, n);
                                    b.start();
                                    b.set(fCcis, Value(Decimal(ccis)));
                                    b.set(fPri, r.value(u"CPRI"));
                                    b.set(fJme, r.value(u"CJME"));
                                    b.set(fPor, Value(Decimal(n)));
                                    b.append();
                                    return true;
                                },
                                &error);
        // The appended records are flushed before the tag is created; a failure of either the
        // query or the flush ends the method.
        const bool flushed = poradi->table().flush();
        if (!ok || !flushed) {
            app.vq->chyba(1, ok ? poradi->table().lastError() : error, QStringLiteral("TISKV.VYPLATY"));
            return false;
        }
        poradi->table().createTag(TagDef{QStringLiteral("CCIS"), QStringLiteral("CCIS"), {}, false, false});
        poradi->setOrder(QStringLiteral("CCIS"));
    }

    const int fPor = vypl->fieldIndex(VypF::poradi), fPrac = vypl->fieldIndex(VypF::dprac);
    // No index order during the update, so that changing PORADI cannot move a row under the
    // running loop.
    vypl->setOrder(QString());
    if (vypl->hasChanges()) {
        // buffered edits count as the rows' values
        for (bool more = vypl->goTop(); more && !vypl->eof(); more = vypl->skip(1)) {
            const qint64 ccis = vypl->value(fPrac).value_or(Value()).integer();
            // Writes only where the value differs. An employee without a position gets 0, which
            // also wipes the positions of an earlier sort by name.
            if (vypl->value(fPor).value_or(Value()).integer() != position.value(ccis, 0))
                vypl->replace(fPor, Value(Decimal(position.value(ccis, 0))));
        }
    } else if (!computed || !position.isEmpty()) {
        // the rows read in one scan, only those whose position differs visited and written
        std::vector<std::pair<std::uint32_t, qint64>> changed;
        // The changes are collected first and written afterwards, so the table is not altered
        // while it is being scanned.
        scanRows(vypl->table(), [&](std::uint32_t recno, const RecordView& row) {
            const qint64 order = position.value(row.integer(fPrac), 0);
            if (row.integer(fPor) != order)
                changed.emplace_back(recno, order);
        });
        for (const auto& [recno, order] : changed)
            if (vypl->go(recno))
                vypl->replace(fPor, Value(Decimal(order)));
    }
    vypl->goTop();
    prac0->setOrder(QStringLiteral("CCIS"));
    session.select(vypl->slot());
    return true;
}

// Returns the chosen file, or an empty string when there is none. A file that does not exist yet
// is accepted at once; for an existing one Yes accepts it, No gives up, and Cancel opens the
// choice again.
QString exportFileQuestion(AppState& app, const std::function<QString()>& choose, ui::Icon icon)
{
    for (;;) {
        const QString file = choose ? choose() : QString();
        if (file.isEmpty() || !QFileInfo::exists(file))
            return file;
        const ui::Answer a = app.vq->zprava({QStringLiteral("Soubor ") + file + QStringLiteral("\njiž existuje. Přepsat ?"),
                                             app.msgcap, icon, ui::Buttons::YesNoCancel, ui::Answer::No});
        if (a == ui::Answer::Yes)
            return file;
        if (a == ui::Answer::No)
            return QString();
    }
}

// Without a chooseFile function the question gets an empty one and soubor ends up empty, which
// nakl_linek takes as nothing chosen.
void tiskv::vyb_soubor()
{
    soubor = exportFileQuestion(
        app,
        chooseFile ? std::function<QString()>([this] {
            return chooseFile(QStringLiteral("Export do souboru XLS"), QStringLiteral("EXPORT"), QStringLiteral("xlsx"));
        })
                   : std::function<QString()>(),
        ui::Icon::Question);
}

int tiskv::dny_v_obdobi() const { return pracdnu(obdobi); }

// Makes a new set on each call, so a report can add its own variables without leaving them behind
// for the next one.
std::shared_ptr<expr::Variables> tiskv::variables() const
{
    auto vars = std::make_shared<expr::Variables>();
    vars->set(QStringLiteral("obdobiX"), Value(Decimal(obdobi)));
    return vars;
}

}  // namespace dufo::outputs
