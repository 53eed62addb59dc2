/*
 * Lets the user edit wage component rows in two modal dialogs: fmslozka handles a single new or
 * existing row, monthly or standing, and fmslozky shows the first kRows monthly rows at once. Both
 * work on cursors that must be filled beforehand. Init() copies a cursor row into a slozka editor,
 * adds the employee's context and shows it; uloz() takes the boxes back into the row and writes it
 * to the cursor. The result starts as false and turns true only after a successful save, which is
 * what the run functions report to their caller. The rest prepares both dialogs on a demo company
 * for pictures.
 */
#include "monthly/ui/entry/fmslozka.h"

#include "forms/ui/escape.h"
#include "monthly/ui/entry/declarations.h"
#include "monthly/entry/entry_values.h"
#include "monthly/entry/working_cursors.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "records/dod.h"
#include "records/prac.h"
#include "records/slm.h"
#include "routines/tables/calendar_tables.h"
#include "forms/frm_admin.h"
#include "forms/ui/pickers/fmvyber.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/controls/base_controls.h"
#include "vq_class/vq_proc.h"
#include "forms/ui/screen_stage.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>

namespace dufo::entry {

using PracF = rec::PRAC::F;
using DodF = rec::DOD::F;
using SlmF = rec::SLM::F;

namespace {

// The labels over an entry row's boxes.
QWidget* header(QWidget* parent, const slozka& row)
{
    auto* w = new QWidget(parent);
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(row.boxSpacing());
    const QList<int> widths = row.boxWidths();
    auto label = [&](const QString& text, int width) {
        auto* lb = new QLabel(text, w);
        lb->setFixedWidth(width);
        lb->setWordWrap(true);
        l->addWidget(lb);
    };
    // The first caption covers three boxes and the two gaps between them. Boxes of 40, 200 and 30
    // with a spacing of 4 need 40 + 200 + 30 + 8 = 278.
    label(QStringLiteral("Číslo, název, typ složky mzdy"), widths[0] + widths[1] + widths[2] + 2 * row.boxSpacing());
    const char* const texts[] = {"Datum od", "Datum do", "Dnů", "Hodin", "Kč / čas", "Částka", "Procenta"};
    // Caption i stands over box 3 + i, so boxWidths() must give ten widths in the order of these
    // captions.
    for (int i = 0; i < 7; ++i)
        label(QString::fromUtf8(texts[i]), widths[3 + i]);
    l->addStretch(1);
    return w;
}

QWidget* buttonBar(QWidget* parent, QPushButton*& uloz, QPushButton*& storno)
{
    auto* w = new QWidget(parent);
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->addStretch(1);
    uloz = new vq_commandbutton(QStringLiteral("Uložit"), w);
    storno = new vq_commandbutton(QStringLiteral("Storno"), w);
    // Neither button may be a default one, because plain Enter moves to the next box in these
    // dialogs and must not save or cancel.
    for (QPushButton* b : {uloz, storno}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    l->addWidget(new QLabel(QStringLiteral("Ctrl + Enter"), w));
    l->addWidget(uloz);
    l->addSpacing(16);
    l->addWidget(new QLabel(QStringLiteral("Esc"), w));
    l->addWidget(storno);
    return w;
}

// Ctrl+Enter saves, Enter moves to the next box; true when the key was one of them.
bool entryKeys(QKeyEvent* e, const std::function<void()>& save, const std::function<void()>& next)
{
    if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter)
        return false;
    if (e->modifiers() & Qt::ControlModifier)
        save();
    else
        next();
    // True tells the caller to stop, so Enter does not reach the key handling of the base class.
    return true;
}

// The tables the dialog works in are open in its session; the message names the first missing.
bool tablesOpen(AppState& app, DataSession& session, std::initializer_list<QString> aliases)
{
    for (const QString& t : aliases)
        if (!session.area(t)) {
            app.vq->oznam(QStringLiteral("Soubor %1 není otevřen.").arg(t));
            return false;
        }
    return true;
}

}  // namespace

void loadContext(slozka& row, AppState& app, DataSession& session, const SlozkaContext& context)
{
    // The values come from the current rows of PRAC and DOD, so PRAC must already stand on the
    // employee. A table that is not open leaves its values in the row as they were. The entered
    // row itself is not touched.
    if (WorkArea* prac = session.area(QStringLiteral("PRAC")))
        row.ctx.chodd = num(prac->value(PracF::chodd));
    if (WorkArea* dod = session.area(QStringLiteral("DOD"))) {
        row.ctx.dnum = num(dod->value(DodF::dnum)).toInt();
        row.ctx.mesVypoc = rec::get(*dod, DodF::mes_vypoc);
    }
    row.ctx.pruh = context.pruh;
    row.holidays = sessionHolidays(session);
    row.dat1 = context.dat1;
    row.obdobi = app.obdobi.toInt();
}

// --- fmslozka

fmslozka::fmslozka(AppState& app, SlozkaContext& context, QWidget* parent)
    : frmmodal(app, parent), context_(context)
{
    // Esc and the Storno button both end in reject(), so either way the caller's context learns of
    // the cancelling.
    forms::onEscape(*this, [this] { reject(); });
    auto* l = new QVBoxLayout(this);
    radek_ = new slozka(app, this);
    l->addWidget(header(this, *radek_));
    l->addWidget(radek_);
    l->addSpacing(8);
    l->addWidget(buttonBar(this, uloz_, storno_));
    connect(uloz_, &QPushButton::clicked, this, [this] { uloz(); });
    connect(storno_, &QPushButton::clicked, this, &fmslozka::reject);
    radek_->onComponent = [this](bool forced) { vyber(forced); };
}

bool fmslozka::usefiles()
{
    return tablesOpen(app(), session(), {QStringLiteral("PRAC"), QStringLiteral("DOD"), QStringLiteral("SLM")});
}

bool fmslozka::Init(const QList<Value>& params)
{
    // The parameters are, in order, "new row" and "standing row". One that is missing counts as
    // false, so an empty list edits an existing monthly row.
    novyX = !params.isEmpty() && params.at(0).logical();
    stdata = params.size() > 1 && params.at(1).logical();
    tableX = stdata ? kZaldataP : kMesdataP;
    WorkArea* cursor = session().area(tableX);
    if (!cursor) {
        app().vq->oznam(QStringLiteral("Soubor %1 není otevřen.").arg(tableX));
        return false;
    }
    if (stdata) {
        setWindowTitle(QStringLiteral("Stálá složka mzdy"));
        QPalette p = palette();
        p.setColor(QPalette::Window, QColor(236, 244, 226));
        setPalette(p);
        setAutoFillBackground(true);
    } else {
        setWindowTitle(QStringLiteral("Měsíční data - složka mzdy"));
    }
    radek_->Init();
    // For a new row, or a cursor without a current row, the editor keeps the state its Init() gave
    // it, and xslmp keeps its starting value.
    if (!novyX && !cursor->eof()) {
        radek_->row = readRow(*cursor);
        // Remembers the component that came with the row, so that vyber() can tell a real change
        // from confirming the same one.
        xslmp = radek_->row.slm;
    }
    loadContext(*radek_, app(), session(), context_);
    radek_->refresh();
    radek_->nastav(stdata);
    radek_->setComponentOpen(true);
    radek_->tslm()->setFocus();
    vysledek = Value(false);
    return true;
}

void fmslozka::vyber(bool forced)
{
    db_cl = forced;
    const int typed = radek_->tslm()->text().trimmed().toInt();
    // Brings the typed amounts into the row first; the refresh() after a cancelled choice would
    // otherwise put the old ones back.
    radek_->takeBoxes();
    std::optional<ComponentInfo> chosen;
    // A typed number is accepted directly only if it may be entered here and exists in the list. A
    // forced call, an unknown number or text that is no number (read as 0) leads to the picker.
    if (!forced && isEntryComponent(typed))
        chosen = findComponent(session(), typed);
    if (!chosen) {
        if (forms::frm_admin* fa = app().frm_app) {
            // The condition that limits the picker's list is handed over in the first element of
            // aParam, so the list needs one before first() is used.
            if (fa->aParam.isEmpty())
                fa->aParam.append(Value(false));
            fa->aParam.first() = Value(entryComponentCondition());
        }
        if (pickers::fmvyber(app(), typed))
            if (WorkArea* slm = session().area(QStringLiteral("SLM")))
                chosen = findComponent(session(), num(slm->value(SlmF::lcis)).toInt());
    }
    db_cl = false;
    RowValues& r = radek_->row;
    if (!chosen) {
        // Picker closed without a choice: the row keeps its component.
        radek_->refresh();
        return;
    }
    r.slm = chosen->lcis;
    r.sln = chosen->lnaz.left(25);
    r.typ = chosen->ltyp.left(1);
    r.sku = chosen->lsku;
    // Defaults are applied only when the component really changes. If the row came with component
    // 5 and 5 is chosen again, the amounts already entered stay; choosing 6 applies the default of
    // 6.
    if (r.slm != xslmp)
        applyDefault(r, chosen->lcas);
    xslmp = r.slm;
    // The recalculation and the setting of the boxes depend on the component, so they come after
    // its fields are filled.
    radek_->vypoc();
    radek_->nastav(stdata);
}

bool fmslozka::uloz()
{
    radek_->takeBoxes();
    // Zero stands for "no component chosen". The check comes before anything is appended, so
    // refusing leaves no blank row in the cursor.
    if (radek_->row.slm == 0) {
        app().vq->zprava({QStringLiteral("Nemáte vyplněné číslo položky !"), QStringLiteral("Informace"),
                          ui::Icon::Exclamation});
        radek_->tslm()->setFocus();
        return false;
    }
    WorkArea* cursor = session().area(tableX);
    if (!cursor)
        return false;
    // A new row is appended only now, at saving, so cancelling adds nothing. The append makes the
    // blank row current, and writeRow() then fills it.
    if (novyX && !cursor->appendBlank())
        return false;
    // The buffered write is tried only if the row was stored, and not at all on an unbuffered
    // cursor. Either failure shows the cursor's last error and keeps the dialog open with the
    // entries.
    if (!writeRow(*cursor, radek_->row) || (cursor->buffering() != Buffering::None && !cursor->write(false))) {
        app().vq->oznam(cursor->lastError());
        return false;
    }
    editX = true;
    vysledek = Value(true);
    accept();
    return true;
}

void fmslozka::keyPressEvent(QKeyEvent* event)
{
    if (entryKeys(event, [this] { uloz(); }, [this] { focusNextChild(); }))
        return;
    frmmodal::keyPressEvent(event);
}

void fmslozka::reject()
{
    // Tells the caller, through the shared context, that the user cancelled. Saving goes through
    // accept() and does not set it.
    context_.konecX = true;
    frmmodal::reject();
}

// --- fmslozky

fmslozky::fmslozky(AppState& app, SlozkaContext& context, QWidget* parent)
    : frmmodal(app, parent), context_(context)
{
    setWindowTitle(QStringLiteral("Měsíční data - složky mzdy"));
    auto* l = new QVBoxLayout(this);
    // The editors for all kRows rows are made in advance, and Init() hides those without a row.
    for (int i = 0; i < kRows; ++i)
        rows_[size_t(i)] = new slozka(app, this);
    l->addWidget(header(this, *rows_[0]));
    for (slozka* r : rows_)
        l->addWidget(r);
    note_ = new QLabel(this);
    l->addWidget(note_);
    l->addSpacing(8);
    l->addWidget(buttonBar(this, uloz_, storno_));
    connect(uloz_, &QPushButton::clicked, this, [this] { uloz(); });
    connect(storno_, &QPushButton::clicked, this, &fmslozky::reject);
}

bool fmslozky::usefiles()
{
    return tablesOpen(app(), session(), {QStringLiteral("PRAC"), QStringLiteral("DOD"), QStringLiteral("SLM"), kMesdataP});
}

bool fmslozky::Init(const QList<Value>&)
{
    WorkArea* c = session().area(kMesdataP);
    // The cursor is used unchecked because usefiles() has already required kMesdataP to be open.
    // The position is kept so that the caller finds the cursor where it was.
    const qint64 at = c->recno();
    std::vector<qint64> all;
    // Deleted rows are left out; a row whose state cannot be told counts as live. The scan
    // collects past kRows, because the note needs to know whether there are more.
    for (c->goTop(); !c->eof(); c->skip(1))
        if (!c->isDeleted().value_or(false))
            all.push_back(c->recno());
    note_->setText(all.size() > size_t(kRows) ? QStringLiteral("Měsíční data mají více jak %1 složek").arg(kRows)
                                              : QString());
    // Record number i belongs to editor i, and uloz() relies on this pairing. With three rows more
    // than kRows the note appears, and those last three are neither shown nor written.
    recnos_.assign(all.begin(), all.begin() + std::min<size_t>(all.size(), kRows));
    const int n = int(recnos_.size());
    for (int i = 0; i < kRows; ++i) {
        slozka* r = rows_[size_t(i)];
        r->Init();
        r->setVisible(i < n);
        if (i >= n)
            continue;
        c->go(recnos_[size_t(i)]);
        r->row = readRow(*c);
        loadContext(*r, app(), session(), context_);
        r->refresh();
        r->nastav(false);
        // Links each shown editor to its neighbours. The first has nothing above and the last
        // shown one nothing below, so the links do not lead to a hidden editor.
        r->obj_up = i > 0 ? rows_[size_t(i - 1)] : nullptr;
        r->obj_do = i + 1 < n ? rows_[size_t(i + 1)] : nullptr;
    }
    if (at != 0)
        c->go(at);
    vysledek = Value(false);
    return true;
}

bool fmslozky::uloz()
{
    WorkArea* c = session().area(kMesdataP);
    if (!c)
        return false;
    const qint64 at = c->recno();
    for (int i = 0; i < loaded(); ++i) {
        slozka* r = rows_[size_t(i)];
        r->takeBoxes();
        // The cursor must be moved to the editor's own record before the write, since writeRow()
        // stores into the current row.
        if (!c->go(recnos_[size_t(i)]) || !writeRow(*c, r->row, false)) {
            app().vq->oznam(c->lastError());
            return false;
        }
    }
    // One buffered write after the loop covers the rows together, which is why it passes true
    // where the single-row dialog passes false.
    if (c->buffering() != Buffering::None && !c->write(true)) {
        app().vq->oznam(c->lastError());
        return false;
    }
    if (at != 0)
        c->go(at);
    vysledek = Value(true);
    accept();
    return true;
}

void fmslozky::keyPressEvent(QKeyEvent* event)
{
    if (entryKeys(event, [this] { uloz(); }, [this] { focusNextChild(); }))
        return;
    frmmodal::keyPressEvent(event);
}

bool runFmslozka(AppState& app, bool novy, bool standing, SlozkaContext& context)
{
    fmslozka dialog(app, context);
    const auto r = dialog.run({Value(novy), Value(standing)});
    // A result that is missing or not a logical value counts as not saved, so the caller gets true
    // only after a completed uloz().
    return r && r->type() == Value::Type::Logical && r->logical();
}

bool runFmslozky(AppState& app, SlozkaContext& context)
{
    fmslozky dialog(app, context);
    const auto r = dialog.run();
    return r && r->type() == Value::Type::Logical && r->logical();
}

std::optional<qint64> pictureEmployee(forms::ScreenStage& s, const QString& rows)
{
    if (!s.openCompany())
        return std::nullopt;
    AppState& app = s.app();
    for (const char* t : {"DOD", "PRAC", "SLM", "MESDATA", "ZALDATA"})
        if (!openTable(app, QString::fromLatin1(t)))
            return std::nullopt;
    DataSession& session = app.vq->session();
    const qint64 ccis = forms::firstEmployeeIn(session.area(rows));
    WorkArea* prac = session.area(QStringLiteral("PRAC"));
    // Leaves PRAC on the employee found, because loadContext() and the average in rowScreen() read
    // its current row. If nobody matches, PRAC stays at its end.
    for (prac->goTop(); !prac->eof(); prac->skip(1))
        if (prac->value(u"CCIS").value_or(Value()).number().toInt64() == ccis)
            break;
    return ccis;
}

namespace {

// The row dialogs of the first demo employee with monthly rows (one monthly row, one standing
// row; the quick fill).
QWidget* rowScreen(forms::ScreenStage& s, bool standing, bool quick)
{
    const auto ccis = pictureEmployee(s, QStringLiteral("MESDATA"));
    if (!ccis)
        return nullptr;
    AppState& app = s.app();
    DataSession& session = app.vq->session();
    // The working cursor has to be filled before the dialog is created and shown, since the
    // dialog's Init() only reads it.
    if (!(standing ? fillZaldataP(session, *ccis) : fillMesdataP(session, *ccis)))
        return nullptr;
    forms::shareServiceSession(s);
    // Static because the dialog takes the context by reference and stays on the screen after this
    // function has returned.
    static SlozkaContext context;
    context.pruh = quarterAverage(*session.area(QStringLiteral("PRAC")), app.obdobi.toInt());
    // A standing row gets an empty date here; a monthly one gets the first day of the current
    // period.
    context.dat1 = standing ? QDate() : app.obdobi.firstDay();
    forms::frmmodal* d = nullptr;
    if (quick)
        d = s.own(new fmslozky(app, context, &s.mainWindow()));
    else
        d = s.own(new fmslozka(app, context, &s.mainWindow()));
    // The first false asks for an existing row, not a new one. fmslozky ignores both parameters.
    return forms::showPrepared(d, {Value(false), Value(standing)});
}

}  // namespace

forms::WindowDeclaration fmslozkaWindow()
{
    const auto monthly = [](forms::ScreenStage& s) { return rowScreen(s, false, false); };
    const auto standing = [](forms::ScreenStage& s) { return rowScreen(s, true, false); };
    // Two pictures of the same dialog, one per kind of row, since the title and the background
    // differ.
    return forms::pictures(QStringLiteral("fmslozka"),
                           {{QStringLiteral("fmslozka"), monthly}, {QStringLiteral("fmslozka-st"), standing}});
}

forms::WindowDeclaration fmslozkyWindow()
{
    return forms::pictures(QStringLiteral("fmslozky"), [](forms::ScreenStage& s) { return rowScreen(s, false, true); });
}

}  // namespace dufo::entry
