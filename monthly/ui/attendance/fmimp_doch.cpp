/*
 * Imports attendance from a DBF file or a portal, previews the resulting wage rows and saves them
 * to the monthly data. Init loads the context and fills two cursors, DOCH1 for the rows and PRAC1
 * for the employees' import settings. Either import refreshes ctx_, maps its source to rows and
 * passes them to showRows, which sets nacetl_ and so opens the way to ulozit and opis. The vectors
 * rows_ and prac1_ are the real data; the cursors are refilled from them for display and print.
 * The second page changes settings through dialogs and then renews the affected part of ctx_.
 */
#include "monthly/ui/attendance/fmimp_doch.h"

#include "monthly/ui/attendance/declarations.h"

#include "monthly/attendance/attendance_save.h"
#include "monthly/attendance/dbf_source.h"
#include "monthly/attendance/import_data.h"
#include "monthly/attendance/portal_source.h"
#include "monthly/ui/attendance/fmimp_doch1.h"
#include "monthly/ui/attendance/fmimp_doch2.h"
#include "platform/expr/context.h"
#include "employees/rows/rows.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/ui/modal.h"
#include "records/prac.h"
#include "vq_class/app_state.h"
#include "vq_class/print/tiskw.h"
#include "vq_class/ui/controls/vq_pageframe.h"
#include "vq_class/ui/grid/vq_grid.h"
#include "vq_class/vq_proc.h"
#include "forms/ui/screen_stage.h"

#include <QCursor>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

namespace dufo::attendance {

using PracF = rec::PRAC::F;

namespace {

const QString kDoch1 = QStringLiteral("DOCH1");
const QString kPrac1 = QStringLiteral("PRAC1");
// The alias under which importDbf keeps the chosen file open, and from which two of the lists in
// opis are printed.
const QString kFile = QStringLiteral("xDOCH");
const QString kNotRead = QStringLiteral("Nejprve načtěte soubor docházky.");

Value n(const Decimal& d) { return Value(d); }
// Whole numbers go through Decimal, so they reach the cursors as the same kind of Value as amounts
// do.
Value n(qint64 i) { return Value(Decimal(i)); }

}  // namespace

fmimp_doch::fmimp_doch(forms::Desktop& desktop, QWidget* parent) : frmchild(desktop, parent)
{
    setWindowTitle(QStringLiteral("Import dat z docházky"));
    pages_ = new vq_pageframe(this);
    // Builds one page and returns its grid through the reference parameter. Buttons of both pages
    // share the one map buttons_, so their keys have to differ across pages, as "opis" and "opis2"
    // do.
    const auto page = [this](const QString& title, const QList<std::pair<QString, QString>>& buttons, vq_grid*& grid) {
        auto* w = new QWidget(pages_);
        auto* strip = new QHBoxLayout;
        for (const auto& [key, text] : buttons) {
            auto* b = new QPushButton(text, w);
            b->setObjectName(key);
            b->setAutoDefault(false);
            buttons_.insert(key, b);
            strip->addWidget(b);
        }
        strip->addStretch(1);
        grid = new vq_grid(app().vq.get(), w);
        // Both grids are for viewing; settings are changed in the dialogs and not in the cells.
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        auto* box = new QVBoxLayout(w);
        box->setContentsMargins(4, 4, 4, 4);
        box->addLayout(strip);
        box->addWidget(grid, 1);
        pages_->addTab(w, title);
    };
    page(QStringLiteral("Import"),
         {{QStringLiteral("import"), QStringLiteral(" import")}, {QStringLiteral("tolben"), QStringLiteral(" import TOLBEN")},
          {QStringLiteral("ulozit"), QStringLiteral(" uložit")}, {QStringLiteral("opis"), QStringLiteral(" opis")}},
         grid1_);
    page(QStringLiteral("Nastavení pracovníků"),
         {{QStringLiteral("oprava"), QStringLiteral(" oprava")}, {QStringLiteral("nastaveni_import"), QStringLiteral(" import")},
          {QStringLiteral("opis2"), QStringLiteral(" opis")}, {QStringLiteral("nastaveni_sl"), QStringLiteral(" nastavení SL.")}},
         grid2_);
    buttons_.value(QStringLiteral("nastaveni_sl"))->setToolTip(QStringLiteral("Nastavení složek mezd pro příplatky,..."));
    connect(buttons_.value(QStringLiteral("import")), &QPushButton::clicked, this, &fmimp_doch::importDbf);
    connect(buttons_.value(QStringLiteral("tolben")), &QPushButton::clicked, this, &fmimp_doch::importPortal);
    connect(buttons_.value(QStringLiteral("ulozit")), &QPushButton::clicked, this, &fmimp_doch::ulozit);
    connect(buttons_.value(QStringLiteral("opis")), &QPushButton::clicked, this, &fmimp_doch::opis);
    connect(buttons_.value(QStringLiteral("oprava")), &QPushButton::clicked, this, &fmimp_doch::oprava);
    connect(buttons_.value(QStringLiteral("nastaveni_import")), &QPushButton::clicked, this, &fmimp_doch::importNastaveni);
    connect(buttons_.value(QStringLiteral("opis2")), &QPushButton::clicked, this, [this] {
        tisk(QStringLiteral("RIMP_DP1"), kPrac1);
        grid2_->setFocus();
    });
    connect(buttons_.value(QStringLiteral("nastaveni_sl")), &QPushButton::clicked, this, &fmimp_doch::nastaveniSl);
    // Choosing a row opens the employee's settings, but only while the second page is the current
    // one.
    grid2_->vyber = [this] {
        if (pages_->currentIndex() == 1)
            oprava();
    };
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(6, 6, 6, 6);
    box->addWidget(pages_);
}

fmimp_doch::~fmimp_doch() = default;

// A name that is not in the map gives a null pointer.
QPushButton* fmimp_doch::button(const QString& name) const { return buttons_.value(name); }

WorkArea* fmimp_doch::doch1() { return session().area(kDoch1); }
WorkArea* fmimp_doch::prac1() { return session().area(kPrac1); }

bool fmimp_doch::usefiles()
{
    for (const char* t : {"DOD", "PRAC", "SLM"})
        if (!openTable(app(), QString::fromLatin1(t))) {
            // When one table can't be opened, uklid is called before the window gives up.
            uklid();
            return false;
        }
    return true;
}

// The order matters: the context comes first because the employees and preview rows are derived
// from it, then the cursors, then the grids bound to them, and only then the filling.
bool fmimp_doch::Init(const QList<Value>&)
{
    const auto ctx = loadImportContext(session());
    if (!ctx)
        return false;
    ctx_ = *ctx;
    // Holds ulozit and opis back until showRows has run. The rows made further down are only a
    // preview and can't be saved.
    nacetl_ = false;
    prac1_ = activeEmployees(ctx_);
    // fillDoch1 writes these fields by position, 0 for CCIS up to 10 for PRVNI, so a field added
    // or moved here has to be changed there as well.
    const QList<FieldDef> doch = {{QStringLiteral("CCIS"), 'N', 10, 0},   {QStringLiteral("JMENO"), 'C', 35, 0},
                                  {QStringLiteral("DSLM"), 'N', 3, 0},    {QStringLiteral("SLM_NAZ"), 'C', 40, 0},
                                  {QStringLiteral("SLM_TYP"), 'C', 1, 0}, {QStringLiteral("DHOD"), 'N', 7, 2},
                                  {QStringLiteral("DDNU"), 'N', 6, 1},    {QStringLiteral("DPROC"), 'N', 6, 2},
                                  {QStringLiteral("DCENA"), 'N', 10, 2},  {QStringLiteral("DCASTKA"), 'N', 12, 2},
                                  {QStringLiteral("PRVNI"), 'L', 1, 0}};
    // The same holds for fillPrac1, with positions 0 for CCIS to 9 for DOCH_SLMP.
    const QList<FieldDef> prac = {{QStringLiteral("CCIS"), 'N', 10, 0},      {QStringLiteral("JMENO"), 'C', 35, 0},
                                  {QStringLiteral("CZAR"), 'C', 30, 0},      {QStringLiteral("CDATZ"), 'D', 8, 0},
                                  {QStringLiteral("CDATK"), 'D', 8, 0},      {QStringLiteral("CVYR"), 'L', 1, 0},
                                  {QStringLiteral("DOCH_TYPM"), 'C', 1, 0},  {QStringLiteral("DOCH_CAST"), 'N', 10, 2},
                                  {QStringLiteral("DOCH_SLM"), 'N', 3, 0},   {QStringLiteral("DOCH_SLMP"), 'N', 3, 0}};
    if (!session().createCursor(kDoch1, doch) || !session().createCursor(kPrac1, prac))
        return false;

    const struct Col {
        const char* field;
        const char* caption;
        int width;
    } cols1[] = {{"ccis", "Číslo", 55},    {"jmeno", "Příjmení a jméno", 170}, {"dslm", "Složka", 50},
                 {"slm_naz", "Název mzdové složky", 190}, {"slm_typ", "T", 25}, {"ddnu", "Dny", 50},
                 {"dhod", "Hodiny", 60},   {"dcena", "Kč / j.", 80}, {"dproc", "%", 45}, {"dcastka", "Částka", 85}},
      cols2[] = {{"ccis", "Číslo", 55},    {"jmeno", "Příjmení a jméno", 190}, {"czar", "Zařazení", 170},
                 {"doch_typm", "Typ", 40}, {"doch_cast", "Částka", 85}, {"doch_slm", "Slož.1", 55},
                 {"doch_slmp", "Sl.přes", 55}};
    // Column numbers passed to setColumn start from 1, and each source is written as alias and
    // field, for example doch1.ccis.
    const auto bind = [](vq_grid* g, WorkArea* a, const QString& alias, const auto& cols) {
        g->setRecordSource(a);
        g->setColumnCount(int(std::size(cols)));
        int i = 1;
        for (const Col& c : cols)
            g->setColumn(i++, {alias + QLatin1Char('.') + QString::fromLatin1(c.field), QString::fromUtf8(c.caption), c.width, 3,
                               true, true, {}, {}});
    };
    bind(grid1_, doch1(), QStringLiteral("doch1"), cols1);
    bind(grid2_, prac1(), QStringLiteral("prac1"), cols2);
    fillPrac1();
    rows_ = previewRows(prac1_, ctx_);
    // Unfiltered, so that the preview shows its rows even when they carry no days, hours or
    // amount.
    fillDoch1(false);
    // One source per company: the dftp_tolben setting shows either the DBF import or the portal
    // import, never both.
    buttons_.value(QStringLiteral("import"))->setVisible(!ctx_.dod.dftp_tolben);
    buttons_.value(QStringLiteral("tolben"))->setVisible(ctx_.dod.dftp_tolben);
    resize(860, 460);
    setMinimumSize(size().expandedTo(minimumSizeHint()));
    grid1_->setFocus();
    return true;
}

// Refills DOCH1 from rows_. The old filter is removed before the cursor is emptied, and goTop
// comes after the new one is set, so that it lands on a visible row.
void fmimp_doch::fillDoch1(bool filtered)
{
    WorkArea* a = doch1();
    a->clearFilter();
    a->table().zap();
    employees::appendRows(a->table(), rows_, [](const DochRow& r) {
        return std::to_array<std::pair<int, Value>>(
            {{0, n(r.ccis)}, {1, Value(r.jmeno)}, {2, n(r.dslm)}, {3, Value(r.slm_naz)}, {4, Value(r.slm_typ)},
             {5, n(r.dhod)}, {6, n(r.ddnu)}, {7, n(r.dproc)}, {8, n(r.dcena)}, {9, n(r.dcastka)}, {10, Value(r.prvni)}});
    });
    if (filtered)
        a->setFilter([](WorkArea& w) {
            const auto num = [&](const char16_t* f) { return w.value(QStringView(f)).value_or(Value()).number(); };
            // Keeps the rows marked PRVNI and those with days, hours or an amount. A row with
            // PRVNI false and 7.5 hours stays; one with only a rate or a percentage is hidden. The
            // filter affects the cursor alone: ulozit saves from rows_, hidden rows included.
            return w.value(u"PRVNI").value_or(Value()).logical() || !num(u"DDNU").isZero() || !num(u"DHOD").isZero()
                   || !num(u"DCASTKA").isZero();
        });
    a->goTop();
    grid1_->refresh();
}

// Refills PRAC1 from prac1_ and returns to the employee it stood on. Standing on number 25, it
// looks for 25 in the new list; if that is gone, or the cursor was at its end, it goes to the
// first row.
void fmimp_doch::fillPrac1()
{
    WorkArea* a = prac1();
    // Has to be read before the zap, which removes the row it comes from.
    const qint64 at = a->eof() ? 0 : a->value(u"CCIS").value_or(Value()).integer();
    a->table().zap();
    employees::appendRows(a->table(), prac1_, [](const ImportEmployee& e) {
        return std::to_array<std::pair<int, Value>>(
            {{0, n(e.ccis)}, {1, Value(e.jmeno())}, {2, Value(e.czar)}, {3, Value(e.cdatz)}, {4, Value(e.cdatk)},
             {5, Value(e.cvyr)}, {6, Value(e.doch_typm)}, {7, n(e.doch_cast)}, {8, n(e.doch_slm)}, {9, n(e.doch_slmp)}});
    });
    a->goTop();
    for (; at && !a->eof(); a->skip())
        if (a->value(u"CCIS").value_or(Value()).integer() == at)
            break;
    if (a->eof())
        a->goTop();
    grid2_->refresh();
}

// Common end of both imports. rows_ is replaced first because fillDoch1 fills the cursor from it.
// Setting nacetl_ is what permits saving and printing.
void fmimp_doch::showRows(DochRows rows)
{
    rows_ = std::move(rows);
    fillDoch1(true);
    nacetl_ = true;
    pages_->setCurrentIndex(0);
    grid1_->setFocus();
}

void fmimp_doch::importDbf()
{
    AppState& a = app();
    a.vq->zprava({QStringLiteral("Dovolená je importována v hodinách, stravné se počítá podle dnů a složka musí být zadaná v Kč/D  !"),
                  a.msgcap, ui::Icon::Information, ui::Buttons::Ok, ui::Answer::Ok});
    QFileDialog dialog(this, QStringLiteral("Soubor docházky"), a.startFolder, QStringLiteral("Tabulky (*.dbf *.DBF)"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    // A cancelled dialog leaves the rows of an earlier import as they are.
    if (ui::runModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().first();
    if (!QFileInfo(path).isFile())
        return a.vq->stop(QStringLiteral("Soubor ") + path + QStringLiteral(" nebyl nalezen."));
    // MESDATA is held exclusively from here to the save.
    WorkArea* mes = session().area(QStringLiteral("MESDATA"));
    // A table already held exclusively is kept. One open in shared mode has to be closed first, so
    // that it can be opened again exclusively.
    if (!mes || !mes->table().isExclusive()) {
        if (!a.vq->closeReported(session(), QStringLiteral("MESDATA"), QStringLiteral("FMIMP_DOCH")))
            return;
        if (!openTable(a, QStringLiteral("MESDATA"), {.exclusive = true, .inCompanyFolder = true}))
            return;
    }
    const auto ctx = loadImportContext(session());
    if (!ctx)
        return;
    // Loaded anew for each import, so settings changed since the window opened are used in the
    // mapping.
    ctx_ = *ctx;
    // An empty result leaves the previous rows and the previously opened file in place.
    if (auto rows = importDbfFile(a, path, ctx_)) {
        // The file stays open, read only, for the check lists.
        if (!a.vq->closeReported(session(), kFile, QStringLiteral("FMIMP_DOCH")))
            return;
        // The alias is freed first, since a second import in the same window uses it again for the
        // new file.
        a.vq->use(kFile, path, false, false, true);
        showRows(std::move(*rows));
    }
}

// Downloads the portal's file, reads its records and maps them to rows. Each step that fails ends
// the import before showRows, so the rows shown earlier remain.
void fmimp_doch::importPortal()
{
    AppState& a = app();
    const auto ctx = loadImportContext(session());
    if (!ctx)
        return;
    ctx_ = *ctx;
    const auto text = downloadPortalFile(a, ctx_.dod, ctx_.period, portalOptions);
    if (!text)
        return;
    // The reader gets the size limit from the same portalOptions that the download received.
    const PortalRead read = readPortalJson(*text, portalOptions.maxFileBytes);
    if (!read.ok) {
        a.vq->zprava({sourceErrorText(read.error), a.msgcap, ui::Icon::Stop, ui::Buttons::Ok, ui::Answer::Ok});
        return;
    }
    DochRows rows = mapPortalSource(read.records, ctx_);
    // Widths are checked while the rows are still local; a row that doesn't fit is reported and
    // nothing in the window changes.
    if (const auto bad = checkRowWidths(rows)) {
        a.vq->zprava({sourceErrorText(*bad), a.msgcap, ui::Icon::Stop, ui::Buttons::Ok, ui::Answer::Ok});
        return;
    }
    showRows(std::move(rows));
}

void fmimp_doch::ulozit()
{
    AppState& a = app();
    if (!nacetl_)
        return a.vq->stop(kNotRead);
    if (a.vq->zprava({QStringLiteral("Uložit data z docházky do měsíčních dat ?"), a.msgcap, ui::Icon::Question,
                      ui::Buttons::YesNo, ui::Answer::Yes}) != ui::Answer::Yes)
        return a.vq->stop(QStringLiteral("Data nebyla uložena."));
    // After a failed save the window stays open with its rows, and the save can be tried again.
    if (!saveToMesdata(a, rows_, ctx_.dod.dftp_tolben))
        return;
    release_form();
}

// Prints a layout over the given alias, from its first row. If the alias can't be selected, for
// instance because that table isn't open, nothing is printed.
void fmimp_doch::tisk(const QString& layout, const QString& alias)
{
    if (!session().select(alias))
        return;
    WorkArea* a = session().current();
    a->goTop();
    auto vars = std::make_shared<expr::Variables>();
    const QString p = QString::number(ctx_.period);
    vars->set(QStringLiteral("pr_podminka"), Value(QStringLiteral("opis importu z docházky")));
    // The period is cut by position: 202403 becomes 2024/03.
    vars->set(QStringLiteral("tx_obdobi"), Value(p.left(4) + QLatin1Char('/') + p.mid(4, 2)));
    dufo::print::tiskw(app(), layout, {vars, nullptr});
}

void fmimp_doch::opis()
{
    AppState& a = app();
    if (!nacetl_) {
        a.vq->zprava({kNotRead, a.msgcap, ui::Icon::Stop, ui::Buttons::Ok, ui::Answer::Ok});
        return;
    }
    QMenu menu(this);
    QAction* wages = menu.addAction(QStringLiteral("Opis dat pro mzdy"));
    // These two stay null for a portal import, which has no DBF file to list.
    QAction* file = nullptr;
    QAction* supplements = nullptr;
    if (!ctx_.dod.dftp_tolben) {
        menu.addSeparator();
        file = menu.addAction(QStringLiteral("Opis importu z docházky"));
        supplements = menu.addAction(QStringLiteral("Opis importu vč.příplatků"));
    }
    QAction* chosen = menu.exec(QCursor::pos());
    if (chosen == wages)
        tisk(QStringLiteral("RIMP_D1"), kDoch1);
    else if (chosen && (chosen == file || chosen == supplements))
        tisk(chosen == file ? QStringLiteral("RIMP_D2") : QStringLiteral("RIMP_D3"), kFile);
    // Printing moves the cursor, so the list is put back on its first row.
    doch1()->goTop();
    grid1_->refresh();
    grid1_->setFocus();
}

// Edits the import settings of the employee on whom PRAC1 stands. The data session is shared
// before the dialog is created, and any answer but "A" changes nothing.
void fmimp_doch::oprava()
{
    WorkArea* list = prac1();
    if (!list || list->eof())
        return;
    const qint64 ccis = list->value(u"CCIS").value_or(Value()).integer();
    AppState& a = app();
    const auto it = ctx_.employees.constFind(ccis);
    WorkArea* prac = session().area(QStringLiteral("PRAC"));
    bool present = false;
    for (prac->goTop(); prac && !prac->eof() && !present; prac->skip())
        present = rec::get(*prac, PracF::ccis).toInt64() == ccis;
    // The employee has to be known both to the loaded context and to PRAC as it is now, otherwise
    // the dialog isn't opened.
    if (it == ctx_.employees.constEnd() || !present) {
        a.vq->zprava({QStringLiteral("Nebyl nalezen pracovník v souboru PRAC."), a.msgcap, ui::Icon::Stop, ui::Buttons::Ok,
                      ui::Answer::Ok});
        return;
    }
    // The context gives the starting values, but an entry in prac1_ takes precedence, so the
    // dialog shows the same settings as the list.
    ImportEmployee current = *it;
    for (const ImportEmployee& e : prac1_)
        if (e.ccis == ccis)
            current = e;
    a.shared_datasession = dataSession();
    fmimp_doch1 dialog(a, current, this);
    const auto answer = dialog.run();
    if (!answer || answer->text() != QLatin1String("A"))
        return;
    if (saveEmployeeSetting(a, session(), ctx_, ccis, dialog.setting(), &prac1_)) {
        // The new type is put into the context by hand first. When the reload succeeds it replaces
        // all employees; when it doesn't, this one change is still there for the next import.
        ctx_.employees[ccis].doch_typm = dialog.setting().doch_typm;
        if (const auto ctx = loadImportContext(session()))
            ctx_.employees = ctx->employees;
        fillPrac1();
    }
}

// Takes the settings over for the whole list. Only the employees of the context are renewed, and
// the list ends on its first row instead of the employee chosen before.
void fmimp_doch::importNastaveni()
{
    if (settingsFromStanding(app(), session(), ctx_, prac1_)) {
        if (const auto ctx = loadImportContext(session()))
            ctx_.employees = ctx->employees;
        fillPrac1();
        prac1()->goTop();
        grid2_->refresh();
    }
    grid2_->setFocus();
}

void fmimp_doch::nastaveniSl()
{
    AppState& a = app();
    WorkArea* dod = session().area(QStringLiteral("DOD"));
    if (!dod)
        return;
    // The company components are read from the first DOD record, so the table is placed there
    // before the dialog is built.
    dod->goTop();
    a.shared_datasession = dataSession();
    fmimp_doch2 dialog(a, readCompanyComponents(*dod), this);
    const auto answer = dialog.run();
    // Unlike in oprava, leaving without "A" is reported to the user.
    if (!answer || answer->text() != QLatin1String("A")) {
        a.vq->zprava({QStringLiteral("Nastavení nebylo uloženo."), a.msgcap, ui::Icon::Stop, ui::Buttons::Ok, ui::Answer::Ok});
        return;
    }
    if (saveCompanyComponents(a, session(), ctx_, dialog.numbers())) {
        dod->goTop();
        // Only the company part of the context is read again; the employees and the period stay as
        // loaded.
        ctx_.dod = CompanySettings::read(*dod);
    }
}

void fmimp_doch::resizeEvent(QResizeEvent* event)
{
    frmchild::resizeEvent(event);
}

// The import on the demo company, on each of its two pages.
forms::WindowDeclaration fmimp_dochWindow()
{
    const QString code = QStringLiteral("FMIMP_DOCH");
    const auto onPage = [code](forms::ScreenStage& s, int page) -> QWidget* {
        if (!s.openCompany())
            return nullptr;
        auto* w = dynamic_cast<fmimp_doch*>(forms::openRegistered(s, code));
        // Pages count from 1 here and tabs from 0: page 2 selects index 1, and page 1 needs no
        // switch because the window opens on it.
        if (w && page > 1)
            w->pages()->setCurrentIndex(page - 1);
        return forms::frameOf(w);
    };
    return forms::registryWindow<fmimp_doch>({code, QStringLiteral("Import dat z docházky")},
                                             forms::pageScreens(code, 2, onPage));
}

}  // namespace dufo::attendance
