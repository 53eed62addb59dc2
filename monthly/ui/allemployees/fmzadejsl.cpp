/*
 * Lets the user enter one wage component for all employees in a grid and keeps grid, header fields
 * and buttons in step with the component chosen. The data and the calculation live in ZadejSl: an
 * edited cell goes through the cell writer into a line there, which is then recalculated. Choosing
 * a component runs vyber_sl, then chooseComponent, then nastav and refreshGrid, in that order,
 * since nastav reads its settings from the chosen component. The holiday, union and import buttons
 * change the lines through the logic and reload the grid. Pickers and dialogs get this window's
 * data session through shared_datasession, set just before each is opened.
 */
#include "monthly/ui/allemployees/fmzadejsl.h"

#include "monthly/ui/allemployees/declarations.h"

#include "monthly/allemployees/import_rows.h"
#include "monthly/entry/component_rules.h"
#include "monthly/allemployees/zadej_sl.h"
#include "monthly/ui/allemployees/fmimp_sl.h"
#include "monthly/ui/allemployees/fmzal_sl.h"
#include "platform/sheet/sheet.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "forms/frm_admin.h"
#include "forms/ui/buttons.h"
#include "forms/ui/desktop.h"
#include "forms/ui/pickers/fmvyber.h"
#include "records/slm.h"
#include "vq_class/app_state.h"
#include "platform/expr/context.h"
#include "vq_class/print/tiskw.h"
#include "vq_class/ui/controls/base_controls.h"
#include "vq_class/ui/grid/grid_delegate.h"
#include "vq_class/ui/grid/vq_grid.h"
#include "vq_class/vq_proc.h"
#include "forms/ui/screen_stage.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>

namespace dufo::allemployees {

using SlmF = rec::SLM::F;

namespace {

// Off until the list is shown.
QToolButton* tool(QWidget* parent, const QString& text, const QString& tip)
{
    QToolButton* b = forms::toolButton(parent, text, tip);
    b->setEnabled(false);
    return b;
}

// The grid's columns: field, caption, width, read-only.
struct ColumnDef {
    const char* field;
    const char* caption;
    int width;
    // Empty for the employee's own columns, which stay read-only whatever the component; a set
    // value may be opened by nastav.
    std::optional<Column> value;   // the value column it is
};
// The position matters: the header click sorts the first four entries, and the cell writer and
// nastav find an entry by its grid column. A new column has to keep the four sortable ones in
// front.
const ColumnDef kColumns[] = {
    {"cstr", "Stř.", 35, std::nullopt},
    {"ccis", "Číslo", 60, std::nullopt},
    {"cpri", "Příjmení", 130, std::nullopt},
    {"cjme", "Jméno", 90, std::nullopt},
    {"datod", "Dat.od", 78, Column::Datod},
    {"datdo", "Dat.do", 78, Column::Datdo},
    {"ddnu", "Dny", 45, Column::Ddnu},
    {"dhod", "Hod.", 55, Column::Dhod},
    {"dcena", "Kč/čas", 70, Column::Dcena},
    {"dproc", "Proc.", 50, Column::Dproc},
    {"dcastka", "Částka", 80, Column::Dcastka},
};

// Columns open in groups: one flag covers both dates, days and hours together, while rate, percent
// and amount have a flag each.
bool isOpen(const OpenColumns& open, Column c)
{
    switch (c) {
    case Column::Datod:
    case Column::Datdo:
    case Column::Ddnu:
    case Column::Dhod:
        return open.time;
    case Column::Dcena:
        return open.rate;
    case Column::Dproc:
        return open.percent;
    case Column::Dcastka:
        return open.amount;
    }
    return false;
}

// Stores the raw value only; the dependent values are brought up to date by the prepocet call that
// follows it in the cell writer.
void setValue(Line& l, Column c, const Value& v)
{
    switch (c) {
    case Column::Datod: l.datod = v.date(); break;
    case Column::Datdo: l.datdo = v.date(); break;
    case Column::Ddnu: l.ddnu = v.number(); break;
    case Column::Dhod: l.dhod = v.number(); break;
    case Column::Dcena: l.dcena = v.number(); break;
    case Column::Dproc: l.dproc = v.number(); break;
    case Column::Dcastka: l.dcastka = v.number(); break;
    }
}

}  // namespace

fmzadejsl::fmzadejsl(forms::Desktop& desktop) : frmchild(desktop)
{
    setWindowTitle(QStringLiteral("Zadání mzdové složky"));
    number_ = new vq_tbox(this);
    number_->setObjectName(QStringLiteral("cslm"));
    // At most three digits, and an empty text is allowed, which later reads as 0.
    number_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,3}")), number_));
    number_->setMaximumWidth(50);
    number_->installEventFilter(this);
    name_ = new QLineEdit(this);
    name_->setReadOnly(true);
    name_->setFocusPolicy(Qt::NoFocus);
    name_->setMinimumWidth(260);
    kind_ = new QLineEdit(this);
    kind_->setReadOnly(true);
    kind_->setFocusPolicy(Qt::NoFocus);
    kind_->setMaximumWidth(30);
    print_ = tool(this, QStringLiteral("Tisk"), QStringLiteral("Opis seznamu"));
    // The list can be printed at any time, so this button alone doesn't wait for nastav to enable
    // it.
    print_->setEnabled(true);
    sv_ = tool(this, QStringLiteral("Sv"), QStringLiteral("Zadat svátek všem"));
    po_ = tool(this, QStringLiteral("PO"), QStringLiteral("Příspěvky odborové organizaci"));
    imp_ = tool(this, QStringLiteral("Imp"), QStringLiteral("Import tabulky XLS"));
    connect(print_, &QToolButton::clicked, this, &fmzadejsl::tisk);
    connect(sv_, &QToolButton::clicked, this, &fmzadejsl::svatek);
    connect(po_, &QToolButton::clicked, this, &fmzadejsl::odbory);
    connect(imp_, &QToolButton::clicked, this, &fmzadejsl::importXls);
    // Leaving the box chooses; the box losing the focus to the picker, or a number that is the
    // chosen component already, chooses nothing again.
    connect(number_, &QLineEdit::editingFinished, this, [this] {
        // db_cl_ is set while vyber_sl runs, so the focus change caused by the picker can't start
        // a second choice inside the first. logic_ is empty until Init.
        if (db_cl_ || !logic_)
            return;
        const int typed = number_->text().trimmed().toInt();
        // With 160 chosen and 160 in the box nothing happens. An empty box gives 0, which passes
        // this test and leads to the picker.
        if (typed != 0 && typed == logic_->cslm())
            return;
        db_cl_ = true;
        vyber_sl(false);
        db_cl_ = false;
    });

    grid_ = new vq_grid(app().vq.get(), this);
    grid_->setObjectName(QStringLiteral("grid"));

    auto* strip = new QHBoxLayout;
    strip->addWidget(new QLabel(QStringLiteral("Mzdová složka:"), this));
    strip->addWidget(number_);
    strip->addWidget(name_, 1);
    strip->addWidget(kind_);
    strip->addSpacing(12);
    strip->addWidget(print_);
    strip->addWidget(sv_);
    strip->addWidget(po_);
    strip->addWidget(imp_);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(6, 6, 6, 6);
    box->addLayout(strip);
    box->addWidget(grid_, 1);
    resize(920, 480);
}

// Defined here because the header only declares ZadejSl, and unique_ptr needs the complete type to
// delete it.
fmzadejsl::~fmzadejsl() = default;

forms::frmparent* fmzadejsl::create(forms::Desktop& desktop)
{
    auto* w = new fmzadejsl(desktop);
    // A session number that no longer leads to a session is ignored, and the window is returned
    // without joining one.
    const int shared = desktop.app().shared_datasession;
    if (shared > 1 && desktop.app().sessions->session(shared))
        w->joinSession(shared);
    return w;
}

bool fmzadejsl::usefiles()
{
    for (const char* t : {"DOD", "PRAC", "SLM", "MESDATA", "NEMDATA", "TRVDATA"})
        if (!openTable(app(), QString::fromLatin1(t)))
            return false;
    if (WorkArea* slm = session().area(QStringLiteral("SLM")))
        slm->setOrder(QStringLiteral("LCIS"));
    return true;
}

bool fmzadejsl::Init(const QList<Value>&)
{
    // The logic has to be open before the grid is bound, because the grid's record source is the
    // logic's cursor.
    logic_ = std::make_unique<ZadejSl>(app(), session());
    if (!logic_->open())
        return false;
    grid_->setRecordSource(logic_->cursor());
    grid_->setColumnCount(int(std::size(kColumns)));
    for (int i = 0; i < int(std::size(kColumns)); ++i) {
        const ColumnDef& c = kColumns[i];
        GridColumn g;
        g.source = QStringLiteral("zadej_sl.") + QString::fromLatin1(c.field);
        g.caption = QString::fromUtf8(c.caption);
        g.width = c.width;
        g.readOnly = !c.value.has_value();
        // setColumn counts from 1, whereas the model's column(), the delegates and the header
        // signal count from 0; hence the i + 1 here and the plain i in nastav.
        grid_->setColumn(i + 1, g);
    }
    // Takes over the writing of an edited cell. False is returned for an employee column, for no
    // cursor and for a row without a line, and then nothing is stored.
    grid_->gridModel().setCellWriter([this](int column, const Value& v) {
        if (column < 0 || column >= int(std::size(kColumns)) || !kColumns[column].value)
            return false;
        WorkArea* c = logic_->cursor();
        // The line is found by record number, not by the row's place on the screen, so an edit
        // reaches the right employee after a re-sort too.
        const auto line = c ? logic_->lineOfRow(c->recno()) : std::nullopt;
        if (!line)
            return false;
        // Stored first, because prepocet is told only which column changed and works from the
        // line.
        setValue(logic_->lines()[*line], *kColumns[column].value, v);
        logic_->prepocet(*line, *kColumns[column].value);
        return true;
    });
    // Headers of the first four columns sort by their field; the others do nothing.
    grid_->horizontalHeader()->setSectionsClickable(true);
    connect(grid_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        if (column < 4) {
            // The tag for the field is made before the grid is told to reorder by that column.
            logic_->makeTag(QString::fromLatin1(kColumns[column].field));
            grid_->reorder(column, true);
        }
    });
    nastav();
    return true;
}

// Applies the chosen component to the window. For example, with only the rate open, "Kč/čas" can
// be edited without a special delegate and the other value columns are read-only and greyed. It
// has to run after each chooseComponent, or the grid would keep the previous component's columns
// open.
void fmzadejsl::nastav()
{
    const OpenColumns open = logic_->cslm() == 0 ? OpenColumns{} : logic_->columns();
    for (int i = 0; i < int(std::size(kColumns)); ++i) {
        const ColumnDef& c = kColumns[i];
        if (!c.value)
            continue;
        GridColumn g = grid_->gridModel().column(i);
        const bool on = isOpen(open, *c.value);
        g.readOnly = !on;
        grid_->setColumn(i + 1, g);
        // The view doesn't take ownership of a column delegate, so the grid is given as its
        // parent. A null delegate brings back the grid's usual one.
        grid_->setItemDelegateForColumn(i, on ? nullptr : new GreyedColumn(grid_));
    }
    name_->setText(logic_->nslm());
    kind_->setText(logic_->tslm());
    sv_->setEnabled(logic_->holidayEnabled());
    po_->setEnabled(logic_->unionFeeEnabled());
    imp_->setEnabled(logic_->importEnabled());
}

void fmzadejsl::refreshGrid()
{
    grid_->gridModel().reload();
    grid_->refresh();
}

// With forced false, a typed number that is an entry component and is found in SLM is taken
// directly; anything else, such as an empty box, opens the picker. With forced true the picker
// opens whatever was typed.
void fmzadejsl::vyber_sl(bool forced)
{
    const int typed = number_->text().trimmed().toInt();
    int chosen = 0;
    if (!forced && entry::isEntryComponent(typed) && logic_->inSlm(typed)) {
        chosen = typed;
    } else {
        if (forms::frm_admin* fa = app().frm_app) {
            if (fa->aParam.isEmpty())
                fa->aParam.append(Value(false));
            // The first parameter carries the condition that limits the picker to entry
            // components. Only this slot is overwritten, and it is created when the list is empty.
            fa->aParam.first() = Value(entry::entryComponentCondition());
        }
        app().shared_datasession = dataSession();
        if (pickers::fmvyber(app(), typed)) {
            // The picker's choice is read from the record on which SLM stands in this session,
            // which is why the session was shared beforehand.
            if (WorkArea* slm = session().area(QStringLiteral("SLM")))
                chosen = int(rec::get(*slm, SlmF::lcis).toInt64());
        } else {
            // A cancelled picker falls back to the component in force, so the box returns to the
            // old number, or to empty when there was none.
            chosen = logic_->cslm();
        }
    }
    number_->setText(chosen == 0 ? QString() : QString::number(chosen));
    logic_->chooseComponent(chosen);
    // The cursor is asked for anew after the choice instead of trusting the one bound before it.
    grid_->setRecordSource(logic_->cursor());
    nastav();
    refreshGrid();
}

bool fmzadejsl::eventFilter(QObject* watched, QEvent* event)
{
    // The same flag as in the editingFinished handler, since opening the picker takes the focus
    // from the box. The event is consumed once the choice is done.
    if (watched == number_ && event->type() == QEvent::MouseButtonDblClick && !db_cl_) {
        db_cl_ = true;
        vyber_sl(true);
        db_cl_ = false;
        return true;
    }
    return frmchild::eventFilter(watched, event);
}

void fmzadejsl::svatek()
{
    app().shared_datasession = dataSession();
    fmzal_sl dialog(app(), this);
    const auto r = dialog.run();
    // No answer or "N" leaves the lines untouched.
    if (!r || r->text() != u"A")
        return;
    logic_->fillHoliday(dialog.dateFrom(), dialog.dateTo(), dialog.dayCount());
    refreshGrid();
}

// Acts at once, without a question. The button is enabled by nastav only when the component allows
// the union fee.
void fmzadejsl::odbory()
{
    logic_->unionFee();
    refreshGrid();
}

// Reads the sheet into pairs, shows them in C_IMP for correction, and applies what is left after
// the view is closed. Warnings about rows or duplicates are shown but don't stop the import; an
// unreadable sheet, a cursor that can't be filled or one that can't be closed does.
void fmzadejsl::importXls()
{
    if (!logic_->importEnabled())
        return;
    app().shared_datasession = dataSession();
    fmimp_sl dialog(app(), this);
    const auto r = dialog.run();
    const QString file = dialog.file()->text().trimmed();
    if (!r || r->text() != u"A" || file.isEmpty())
        return;
    const sheet::ReadResult book = sheet::readSheet(file);
    if (!book.ok()) {
        app().vq->zprava({book.message, app().msgcap, ui::Icon::Exclamation});
        return;
    }
    const ImportRows rows = readImportRows(book.sheet, dialog.numberColumn()->value(), dialog.amountColumn()->value());
    if (!rows.warnings.isEmpty())
        app().vq->oznam(joinWarnings(rows.warnings));
    QString error;
    WorkArea* c_imp = fillImportCursor(session(), rows.pairs, &error);
    if (!c_imp) {
        app().vq->zprava({error, app().msgcap, ui::Icon::Stop});
        return;
    }
    showImportTable(app(), *c_imp, this);
    // Read back from the cursor, not taken from rows.pairs, so that corrections made in the view
    // count. It has to happen before C_IMP is closed.
    const std::vector<ImportPair> pairs = pairsOfCursor(*c_imp);
    if (!app().vq->closeReported(session(), QStringLiteral("C_IMP"), QStringLiteral("FMZADEJSL")))
        return;
    // Checked on the corrected pairs, so a duplicate removed in the view is no longer reported.
    const QStringList duplicates = duplicateWarnings(pairs);
    if (!duplicates.isEmpty())
        app().vq->oznam(joinWarnings(duplicates));
    logic_->applyImport(pairs);
    refreshGrid();
}

void fmzadejsl::tisk()
{
    WorkArea* c = logic_->cursor();
    if (!c)
        return;
    auto vars = std::make_shared<expr::Variables>();
    vars->set(QStringLiteral("lc_cslm"), Value(Decimal(logic_->cslm())));
    vars->set(QStringLiteral("lc_nslm"), Value(logic_->nslm()));
    // The cursor is made the current area and put on its first row before the report starts;
    // afterwards it goes back to the top, and the grid is reloaded to match.
    session().select(QStringLiteral("ZADEJ_SL"));
    c->goTop();
    print::tiskw(app(), QStringLiteral("R0ZADEJ_SL"), {vars, nullptr});
    c->goTop();
    refreshGrid();
}

// The window with the public-holiday component chosen.
forms::WindowDeclaration fmzadejslWindow()
{
    const QString code = QStringLiteral("FMZADEJSL");
    const auto holiday = [code](forms::ScreenStage& s) -> QWidget* {
        if (!s.openCompany())
            return nullptr;
        auto* w = dynamic_cast<fmzadejsl*>(forms::openRegistered(s, code));
        if (!w)
            return nullptr;
        // Setting the text from code does not emit editingFinished, so the choice has to be called
        // explicitly.
        w->number()->setText(QStringLiteral("160"));
        w->vyber_sl(false);
        w->host()->move(10, 10);
        w->host()->resize(960, 520);
        return &s.mainWindow();
    };
    return forms::registryWindow({code, QStringLiteral("Zadání mzdové složky")}, &fmzadejsl::create,
                                 {{code, holiday}});
}

}  // namespace dufo::allemployees
