// The employee card.
#include "employees/ui/card/fmpracedit.h"

#include "employees/ui/card/declarations.h"

#include "employees/card/card_print.h"
#include "employees/card/card_rules.h"
#include "employees/ui/card/card_pages.h"
#include "forms/ui/escape.h"
#include "platform/expr/context.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/table/file/paths.h"
#include "forms/ui/buttons.h"
#include "forms/ui/desktop.h"
#include "forms/ui/screen_stage.h"
#include "records/dod.h"
#include "records/prac.h"
#include "records/prac_cssz.h"
#include "vq_class/app_state.h"
#include "vq_class/print/tiskw.h"
#include "vq_class/ui/controls/vq_pageframe.h"
#include "vq_class/vq_proc.h"
#include "platform/ui/standard_icons.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>

namespace dufo::employees {

using PracF = rec::PRAC::F;
using CsszF = rec::PRAC_CSSZ::F;
using DodF = rec::DOD::F;

namespace {

const QString kPrac = QStringLiteral("PRAC");
const QString kCssz = QStringLiteral("PRAC_CSSZ");

// The tip doubles as the object name, so changing its text also changes what findChild has to look
// for. Without a focus policy, a click leaves the focus in the box being edited.
QToolButton* textButton(QWidget* parent, const QString& text, const QString& tip)
{
    auto* b = new QToolButton(parent);
    b->setText(text);
    b->setToolTip(tip);
    b->setObjectName(tip);
    b->setFocusPolicy(Qt::NoFocus);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}

}  // namespace

// Builds the buttons, the top bar and an empty page frame. The pages need the CardContext that
// Init creates, so the tabs are added there, and the handlers connected here must cope with a null
// ctx_ and an empty pages_.
fmpracedit::fmpracedit(forms::Desktop& desktop, QWidget* parent) : frmedit_child(desktop, parent)
{
    setWindowTitle(QStringLiteral("Pracovník"));
    setHelpTopic(111);

    // The cast is unchecked, so Buttons1 must carry a QHBoxLayout. The new buttons go in at
    // positions 2, 3 and 4, behind the first two items of the strip.
    auto* strip = static_cast<QHBoxLayout*>(Buttons1->layout());
    auto* trv = textButton(Buttons1, QStringLiteral("Trv.srážky"), QStringLiteral("Trvalé srážky pracovníka"));
    auto* stale = textButton(Buttons1, QStringLiteral("Stálé sl."), QStringLiteral("Stálé složky mzdy"));
    print_ = new forms::cmdbutton(Buttons1);
    print_->setIcon(ui::standardIcon(this, QStyle::SP_FileDialogDetailedView));
    print_->setToolTip(QStringLiteral("Tisk karty pracovníka"));
    print_->setObjectName(QStringLiteral("Tisk karty pracovníka"));
    strip->insertWidget(2, trv);
    strip->insertWidget(3, stale);
    strip->insertWidget(4, print_);
    connect(trv, &QToolButton::clicked, this, [this] {
        if (ctx_ && ctx_->openWindow)
            ctx_->openWindow(QStringLiteral("FMTRVSRAZ"));
    });
    connect(stale, &QToolButton::clicked, this, [this] {
        if (ctx_ && ctx_->openWindow)
            ctx_->openWindow(QStringLiteral("FMSTDATA"));
    });
    connect(print_, &QToolButton::clicked, this, &fmpracedit::tisk);

    // The top bar: number and name, neither taking the focus.
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("PRACOVNÍK:"), this));
    number_ = new QLineEdit(this);
    number_->setReadOnly(true);
    number_->setFocusPolicy(Qt::NoFocus);
    number_->setObjectName(QStringLiteral("CCIS_TOP"));
    number_->setMaximumWidth(number_->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")) + 14);
    name_ = new QLineEdit(this);
    name_->setReadOnly(true);
    name_->setFocusPolicy(Qt::NoFocus);
    name_->setObjectName(QStringLiteral("JMENO_TOP"));
    name_->setMinimumWidth(name_->fontMetrics().horizontalAdvance(QString(46, u'x')));
    top->addWidget(number_);
    top->addWidget(name_);
    top->addStretch(1);
    editLayout()->addLayout(top);

    pageframe_ = new vq_pageframe(this);
    editLayout()->addWidget(pageframe_, 1);
    // `index` is the position of the tab, not the page number: index 3 reaches the pair with
    // number 7. The range check covers -1, which Qt sends when no tab is left.
    connect(pageframe_, &QTabWidget::currentChanged, this, [this](int index) {
        if (index >= 0 && index < int(pages_.size()) && pages_[size_t(index)].second)
            pages_[size_t(index)].second->activated();
    });
    // Ctrl+Enter has to work from whichever box of the card has the focus, so the filter sits on
    // the application and eventFilter narrows the events down to this card.
    qApp->installEventFilter(this);
    // Esc anywhere in the card is its cancel button.
    forms::onEscape(
        *this,
        [this] {
            if (!isReleased())
                Cmdbutton2->click();
        },
        forms::EscapeOrder::WindowFirst);
}

fmpracedit::~fmpracedit()
{
    qApp->removeEventFilter(this);
}

// Searches by page number, not by tab position. The list is filled in Init, so before that the
// answer is null for every number.
CardPage* fmpracedit::page(int number) const
{
    for (const auto& [n, p] : pages_)
        if (n == number)
            return p;
    return nullptr;
}

// Opens the card's tables and buffers PRAC and PRAC_CSSZ. A failure at any step ends in uklid()
// and false. Init uses both areas without a null check, so it depends on this having succeeded.
bool fmpracedit::usefiles()
{
    static const char* const tables[] = {"STR", "POJ", "DOD", "CSSZ", "CSSZP", "SMLOUVY", "SMLVZORY",
                                         "LINKY", "SLM", "D_CESTY", "PRAC", "PRAC_CSSZ", "ROKDATA", "OPRAC",
                                         "TRVDATA", "ZALDATA", "MESDATA", "ZARAZENI", "BENLIM_PR", "BENEFITY",
                                         "BEN_PRAC", "DETI"};
    // The post-office list is a table of its own that a company may lack; the card reads it only
    // where it exists.
    if (paths::resolveExisting(QStringLiteral("PSC.DBF"), app().ccfcis) && !openTable(app(), QStringLiteral("PSC"))) {
        uklid();
        return false;
    }
    for (const char* t : tables) {
        const QString name = QString::fromLatin1(t);
        if (!openTable(app(), name)) {
            uklid();
            return false;
        }
    }
    DataSession& s = session();
    s.area(kCssz)->goTop();
    s.area(kPrac)->goTop();
    if (!useTableBuffering({kPrac, kCssz})) {
        uklid();
        return false;
    }
    return true;
}

// Parameters by position: 0 the employee number, 1 the modal flag, 2 the note on changes, 3 to 13
// the field values of a modal card. A shorter list is fine, as QList::value gives a default Value
// beyond its end. Whether the employee is new comes from aParam of the form manager instead.
bool fmpracedit::Init(const QList<Value>& params)
{
    AppState& a = app();
    DataSession& s = session();
    WorkArea* prac = s.area(kPrac);
    WorkArea* cssz = s.area(kCssz);
    const qint64 ccis = params.value(0).integer();
    const bool modal = params.value(1).logical();
    QList<Value>& aParam = desktop().forms().aParam;
    const bool isNew = !aParam.isEmpty() && aParam.first().logical();

    // The pages work on this object, so it must exist before they are made. As a member it is
    // destroyed before the QWidget base deletes the pages, so a page's destructor must not use its
    // context. The two callbacks are filled in afterwards because openWindow reads ctx_ itself.
    ctx_ = std::make_unique<CardContext>(CardContext{a, s, ccis, isNew, modal, params.value(2).text(), {}, {}});
    ctx_->refreshName = [this] { showName(); };
    ctx_->openWindow = [this](const QString& code) {
        forms::frm_reg(desktop(), Value(code), Value(Decimal(ctx_->employee)));
    };

    // The seeks below look for the employee number, so both tables need the CCIS order first.
    prac->setOrder(QStringLiteral("CCIS"));
    cssz->setOrder(QStringLiteral("CCIS"));
    if (!isNew) {
        prac->seek(Value(Decimal(ccis)));
    } else {
        prac->appendBlank();
        prac->replace(PracF::ccis, Value(Decimal(ccis)));
        prac->replace(PracF::chodd, Value(Decimal(8)));
        prac->replace(PracF::datakt, Value(QDateTime::currentDateTime()));
        prac->replace(PracF::uzivakt, Value(Decimal(a.uz_cislo)));
        nova_polozka = true;
    }
    // An existing employee may lack a PRAC_CSSZ row too. One is added here so that boxes bound to
    // that table have a row to work on.
    if (!cssz->seek(Value(Decimal(ccis))) || !cssz->found()) {
        cssz->appendBlank();
        cssz->replace(CsszF::ccis, Value(Decimal(ccis)));
    }
    // A new employee's row is stored now, so that its number counts as taken. The values of the
    // import stay in the buffer until the card is saved.
    if (isNew) {
        // A failed write is reported, and Init goes on to build the card.
        const CommitResult r = prac->write(false);
        if (!r.ok())
            a.vq->chyba(1, r.message, QStringLiteral("FMPRACEDIT.INIT"), true);
    }
    if (modal) {
        static const char16_t* const fields[] = {u"CPRI", u"CJME", u"CNAR", u"EMAIL", u"CRODC", u"CDATK",
                                                 u"CULI", u"CULIC", u"COBE", u"CPSC", u"CHODT"};
        // Field i takes parameter 3 + i: CPRI is parameter 3, CHODT parameter 13. Null, blank
        // text, an invalid date and zero are skipped, so an empty value does not wipe what the row
        // already holds.
        for (int i = 0; i < 11; ++i) {
            const Value v = params.value(3 + i);
            const Value::Type t = v.type();
            const bool empty = t == Value::Type::Null || (t == Value::Type::Text && v.text().trimmed().isEmpty()) ||
                               (t == Value::Type::Date && !v.date().isValid()) ||
                               ((t == Value::Type::Number || t == Value::Type::Integer) && v.number() == Decimal(0));
            if (!empty)
                prac->replace(fields[i], v);
        }
    }
    if (modal)
        for (const CardValue& v : importValues_) {
            // These named values come after the positional ones and win where both give a field.
            // Unknown fields are passed over, and CCIS too, so the row keeps its number. Text for
            // a character field is cut to the width: 20 characters for a field of 15 keep the
            // first 15.
            const int i = prac->fieldIndex(v.field);
            if (i < 0 || v.field == QLatin1String("CCIS"))
                continue;
            const FieldDef& f = prac->fields().at(i);
            prac->replace(i, f.type == 'C' ? Value(v.value.text().left(f.width)) : v.value);
        }
    // Reset so that the next card opened is not taken for a new employee.
    if (!aParam.isEmpty())
        aParam.first() = Value(false);

    setWindowTitle(modal ? QStringLiteral("Pracovník") : windowTitle());
    aliases = {{kPrac, true}, {kCssz, false}};

    // A page goes into pages_ before its tab is added, because Qt emits currentChanged for the
    // first tab and the handler looks the page up there. That page's activated() therefore runs
    // before its load(). Loading is a second pass, when all the pages exist.
    for (const CardPageEntry& e : cardPages()) {
        CardPage* p = e.make ? e.make(*ctx_, pageframe_) : makeMissingPage(*ctx_, pageframe_);
        pages_.emplace_back(e.page, p);
        pageframe_->addTab(p, e.caption);
    }
    for (const auto& [n, p] : pages_)
        p->load();
    number_->setText(QString::number(ccis));
    showName();
    pageframe_->setCurrentIndex(0);
    if (QWidget* title = findChild<QWidget*>(QStringLiteral("CTITL")))
        title->setFocus();
    return true;
}

// Reads the PRAC row as it stands in the buffer. Pages call this through ctx_->refreshName, so the
// top bar follows a changed name before it is saved.
void fmpracedit::showName()
{
    WorkArea* prac = session().area(kPrac);
    if (!prac)
        return;
    name_->setText(jmenoKarty(rec::get(*prac, PracF::cpri), rec::get(*prac, PracF::cjme)));
}

// Wraps the save of frmedit_child. The edited box, the pages and the card rules write to the
// buffer first, then the base class saves, and what follows depends on bylo_ulozeno and on whether
// the card is closing.
void fmpracedit::ulozeni_dat(int kind)
{
    // Taking the focus from the edited box makes it finish editing and hand over its value. This
    // has to come before beforeSave and the save itself, or the last entry could be missed.
    if (QWidget* f = QApplication::focusWidget(); f && isAncestorOf(f) && !Buttons1->isAncestorOf(f))
        Buttons1->setFocus(Qt::OtherFocusReason);
    for (const auto& [n, p] : pages_)
        p->beforeSave();
    WorkArea* prac = session().area(kPrac);
    if (prac && (kind == 1 || kind == 3) && !opravyPredUlozenim(*prac, ctx_ ? ctx_->changeText : QString()))
        app().vq->chyba(1, prac->lastError(), QStringLiteral("FMPRACEDIT.ULOZENI_DAT"));
    // Cleared first, so that afterwards it speaks of this save and not of an earlier one.
    bylo_ulozeno = false;
    frmedit_child::ulozeni_dat(kind);
    const bool closing = ukoncit_form || isReleased();
    // Set on any successful save and not taken back, so runImported reports true even if the card
    // stayed open and was closed later without another save.
    if (bylo_ulozeno && saved_)
        *saved_ = true;
    // Pages hear of the result when the card closes. A save that leaves it open does not call
    // afterSave.
    if (closing) {
        if (bylo_ulozeno)
            nova_polozka = false;
        for (const auto& [n, p] : pages_)
            p->afterSave(bylo_ulozeno);
    }
    refreshList();
}

// Gives back the number reserved in Init. For an existing employee it returns at once, so that row
// stays. The flag is cleared even when the removal fails and the error is shown.
void fmpracedit::Delete()
{
    DataSession& s = session();
    WorkArea* prac = s.area(kPrac);
    if (!prac || !ctx_ || !ctx_->newEmployee)
        return;
    QString error;
    if (!odstranRezervaci(*prac, s.area(kCssz), ctx_->employee, &error))
        app().vq->chyba(1, error, QStringLiteral("FMPRACEDIT.DELETE"));
    nova_polozka = false;
}

void fmpracedit::Release()
{
    refreshList();
}

// Slot 0 means that the list is not open. The call is queued, so the list refreshes after the
// current save or release has returned to the event loop. "obnov" is found by name at run time, so
// renaming it there breaks this without a compile error.
void fmpracedit::refreshList()
{
    forms::frm_admin& f = desktop().forms();
    if (const int slot = f.index(QStringLiteral("Pracovníci")))
        if (auto* list = dynamic_cast<frmparent*>(f.form(slot)))
            QMetaObject::invokeMethod(list, "obnov", Qt::QueuedConnection);
}

void fmpracedit::saveByKey()
{
    // The box being edited hands its value over before the save.
    if (QWidget* current = pageframe_->currentWidget())
        current->setFocus(Qt::OtherFocusReason);
    // Going through the button gives the key the same path as a mouse click, and nothing happens
    // while the button is disabled.
    Buttons1->Cmdbutton1->click();
}

// Sees the events of the whole application, hence the cheap type test first. Qt offers a key press
// to the window object before the widget; the cast drops that first delivery. Keys under another
// modal window or an open popup are left alone. Returning true keeps the Enter from the box
// itself.
bool fmpracedit::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || isReleased())
        return false;
    auto* w = qobject_cast<QWidget*>(watched);
    QWidget* modal = QApplication::activeModalWidget();
    if (!w || (w != this && !isAncestorOf(w)) || (modal && modal != modalHost()) ||
        QApplication::activePopupWidget() != nullptr)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && (key->modifiers() & Qt::ControlModifier)) {
        saveByKey();
        return true;
    }
    return false;
}

// Init runs inside openModal, so aParam, importValues_ and saved_ must be set before that call.
// `saved` is a local that the card writes through a pointer and that is read right afterwards, so
// openModal must not return before the card is closed.
bool fmpracedit::runImported(forms::Desktop& desktop, ImportedWorker& worker, QWidget* parent)
{
    QList<Value>& aParam = desktop.forms().aParam;
    if (aParam.isEmpty())
        aParam << Value(false);
    aParam.first() = Value(worker.isNew);
    bool saved = false;
    auto* card = new fmpracedit(desktop);
    card->importValues_ = worker.values;
    card->saved_ = &saved;
    if (!card->openModal({Value(Decimal(worker.number)), Value(true), Value(worker.note)}, parent)) {
        // A card that did not open is deleted here, and aParam is reset because Init may not have
        // got as far as doing so.
        delete card;
        aParam.first() = Value(false);
        return false;
    }
    worker.storedByCard = saved;
    return saved;
}

// Fills the work table, prints the report from it and closes it. The order matters: the table must
// be the selected area while tiskw runs and may be closed only after that, and PRAC is selected
// again at the end.
void fmpracedit::tisk()
{
    DataSession& s = session();
    WorkArea* prac = s.area(kPrac);
    WorkArea* dod = s.area(QStringLiteral("DOD"));
    if (!prac || !ctx_)
        return;
    auto scope = std::make_shared<expr::Variables>();
    nastavJmena(*scope, jmenaKarty(s, *prac));
    const bool slAno = dod && rec::get(*dod, DodF::sl_ano);
    QString error;
    WorkArea* t = naplnTiskPrac1(s, ctx_->employee, slAno, &error);
    if (!t) {
        app().vq->chyba(1, error, QStringLiteral("FMPRACEDIT.TISK"), true);
        return;
    }
    app().vq->nastavds(Value(dataSession()));
    s.select(t->alias());
    print::PrintContext pc;
    pc.variables = scope;
    print::tiskw(app(), QStringLiteral("r0karta"), pc);
    app().vq->closeReported(s, QStringLiteral("tisk_prac1"), QStringLiteral("FMPRACEDIT.TISK"));
    s.select(kPrac);
}

namespace {

// The card of the demo company's first employee on a page (its number, 1 to 9; not the tab order).
QWidget* cardScreen(forms::ScreenStage& s, int page)
{
    // Gives null when the company does not open, PRAC has no row or the window is of another
    // class. An unknown page number leaves the first tab showing.
    if (!s.openCompany())
        return nullptr;
    WorkArea* prac = s.app().vq->session().area(kPrac);
    if (!prac || !prac->goTop() || prac->eof())
        return nullptr;
    const Value ccis = prac->value(u"CCIS").value_or(Value());
    auto* w = dynamic_cast<fmpracedit*>(forms::openRegistered(s, QStringLiteral("FMPRACEDIT"), ccis));
    if (!w)
        return nullptr;
    if (QWidget* p = w->page(page))
        w->pages()->setCurrentWidget(p);
    return forms::frameOf(w);
}

}  // namespace

forms::WindowDeclaration fmpraceditWindow()
{
    // The 9 goes with the page numbers 1 to 9 in cardPages(); a page added there needs it raised
    // as well.
    return forms::registryWindow<fmpracedit>(
        {QStringLiteral("FMPRACEDIT"), QStringLiteral("Oprava údajů pracovníka "), forms::TitleRule::First,
         forms::PassedOn::First},
        forms::pageScreens(QStringLiteral("FMPRACEDIT"), 9, cardScreen));
}

forms::WindowDeclarations employeeCardWindows()
{
    return {fmpraceditWindow()};
}

}  // namespace dufo::employees
