/*
 * Edits one saved view: which fields it shows and which of them it sorts by. The three list
 * widgets are only a display; the chosen and sort lists, with their selected rows, live in lists_.
 * Each button or key changes lists_ and then calls showLists to redraw, while a row selected by
 * the user is reported back to lists_ through currentRowChanged. Init loads lists_ from the saved
 * record, and only ulozit writes it back, so Escape discards the edits. usefiles must come before
 * Init, as it creates list_.
 */
#include "vq_class/ui/filters/fmpohl1.h"

#include "forms/ui/escape.h"
#include "vq_class/ui/filters/declarations.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"
#include "forms/ui/screen_stage.h"

#include <QComboBox>
#include <tuple>

#include <algorithm>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace dufo::filters {

fmpohl1::fmpohl1(forms::Desktop& desktop) : frmchild(desktop)
{
    forms::onEscape(*this, [this] { release_form(); });
    setWindowTitle(QStringLiteral("Pohled"));
    setHelpTopic(284);
    name_ = new QLineEdit(this);
    name_->setMaxLength(50);
    kind_ = new QComboBox(this);
    kind_->addItems({QStringLiteral("Soukromý"), QStringLiteral("Veřejný")});
    vyber0_ = new QListWidget(this);
    vyber1_ = new QListWidget(this);
    vyber2_ = new QListWidget(this);
    for (QListWidget* l : {vyber0_, vyber1_, vyber2_})
        l->setMinimumSize(200, 260);
    // Needed for Ctrl+Up and Ctrl+Down: the lists would otherwise handle these keys themselves,
    // and eventFilter would not see them.
    vyber1_->installEventFilter(this);
    vyber2_->installEventFilter(this);
    connect(vyber0_, &QListWidget::itemDoubleClicked, this, [this] { pridatVyber(); });
    connect(vyber1_, &QListWidget::itemDoubleClicked, this, [this] { pridatTrideni(); });
    // Keeps the selected rows in lists_ in step with the widgets; removing, moving and adding to
    // the sort take no row argument and depend on it.
    connect(vyber1_, &QListWidget::currentRowChanged, this, [this](int r) { lists_.selectChosen(r); });
    connect(vyber2_, &QListWidget::currentRowChanged, this, [this](int r) { lists_.selectSort(r); });

    auto button = [this](const QString& text, void (fmpohl1::*slot)()) {
        auto* b = new QPushButton(text, this);
        b->setToolTip(text);
        connect(b, &QPushButton::clicked, this, slot);
        return b;
    };
    auto* addChosen = button(QStringLiteral("Přidat položku."), &fmpohl1::pridatVyber);
    // The add and remove buttons come in pairs with equal texts, so the object names are what
    // tells them apart.
    addChosen->setObjectName(QStringLiteral("pridatVyber"));
    auto* removeChosen = button(QStringLiteral("Odstranit položku."), &fmpohl1::odstranitVyber);
    removeChosen->setObjectName(QStringLiteral("odstranitVyber"));
    auto* addSort = button(QStringLiteral("Přidat položku."), &fmpohl1::pridatTrideni);
    addSort->setObjectName(QStringLiteral("pridatTrideni"));
    auto* removeSort = button(QStringLiteral("Odstranit položku."), &fmpohl1::odstranitTrideni);
    removeSort->setObjectName(QStringLiteral("odstranitTrideni"));
    auto* save = button(QStringLiteral("Uložit výběr."), &fmpohl1::ulozit);
    save->setObjectName(QStringLiteral("ulozit"));

    auto* head = new QHBoxLayout;
    head->addWidget(new QLabel(QStringLiteral("Název pohledu:"), this));
    head->addWidget(name_, 1);
    head->addWidget(new QLabel(QStringLiteral("Typ:"), this));
    head->addWidget(kind_);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Položky k výběru:"), this), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Vybrané položky:"), this), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Třídit podle:"), this), 0, 2);
    grid->addWidget(vyber0_, 1, 0);
    grid->addWidget(vyber1_, 1, 1);
    grid->addWidget(vyber2_, 1, 2);
    grid->addWidget(addChosen, 2, 0);
    auto* chosenButtons = new QHBoxLayout;
    chosenButtons->addWidget(removeChosen);
    grid->addLayout(chosenButtons, 2, 1);
    auto* sortButtons = new QHBoxLayout;
    sortButtons->addWidget(addSort);
    sortButtons->addWidget(removeSort);
    grid->addLayout(sortButtons, 2, 2);
    grid->addWidget(new QLabel(QStringLiteral("ctrl+šipky - změna pořadí"), this), 3, 1);
    grid->addWidget(new QLabel(QStringLiteral("ctrl+šipky - změna pořadí"), this), 3, 2);

    auto* foot = new QHBoxLayout;
    foot->addWidget(new QRadioButton(QStringLiteral("Třídit"), this));
    foot->addWidget(new QRadioButton(QStringLiteral("Součtovat"), this));
    foot->addStretch(1);
    foot->addWidget(save);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(head);
    layout->addLayout(grid, 1);
    layout->addLayout(foot);
    resize(720, 440);
}

bool fmpohl1::usefiles()
{
    list_.emplace(app(), Kind::View);
    return list_->usefiles();
}

bool fmpohl1::Init(const QList<Value>& params)
{
    // The view's number is expected last in the list; an empty list means 0.
    const qint64 id = params.isEmpty() ? 0 : params.last().integer();
    saved_ = list_->read(id);
    if (!saved_) {
        uklid();
        return false;
    }
    // The member has no fieldList of its own here, but the qualified call keeps it clear that the
    // library's function is meant.
    const QList<FieldChoice> fields = filters::fieldList(saved_->tabulka);
    if (fields.isEmpty()) {
        app().vq->zprava({QStringLiteral("Tabulku %1 nelze otevřít.").arg(saved_->tabulka), QStringLiteral("Upozornění ... "),
                          ui::Icon::Stop, ui::Buttons::Ok, ui::Answer::Ok});
        uklid();
        return false;
    }
    // Filled in the order of fields, the same list that goes to lists_.load, so a row of vyber0_
    // can serve as an index into lists_.fields().
    for (const FieldChoice& f : fields)
        vyber0_->addItem(f.shown);
    vyber0_->setCurrentRow(0);
    lists_.load(fields, saved_->vyber, saved_->tridit);
    name_->setText(saved_->nazev);
    kind_->setCurrentIndex(saved_->typ == u"S" ? 0 : 1);
    // Only after lists_.load, since the two right-hand widgets are drawn from lists_ alone.
    showLists();
    return true;
}

// Redraws both lists and restores their selection, pulled back into range when a list has become
// shorter: remembered row 3 with three items left selects row 2. An empty list gets no selection.
void fmpohl1::showLists()
{
    const int p1 = lists_.chosenRow(), p2 = lists_.sortRow();
    for (auto [widget, items, row] : {std::tuple{vyber1_, lists_.chosen(), p1}, std::tuple{vyber2_, lists_.sort(), p2}}) {
        // clear and setCurrentRow would emit currentRowChanged and overwrite the row remembered in
        // lists_ in the middle of the redraw.
        const QSignalBlocker block(widget);
        widget->clear();
        widget->addItems(items);
        if (!items.isEmpty())
            widget->setCurrentRow(std::clamp(row, 0, int(items.size()) - 1));
    }
}

// Results other than these two show no message, so callers can pass on every outcome without
// testing it first.
void fmpohl1::refused(ViewLists::Refusal r)
{
    if (r == ViewLists::Refusal::SortColumn)
        app().vq->zprava({QStringLiteral("Nelze vyřadit třídící znak"), QStringLiteral("Upozornění ... "), ui::Icon::Stop,
                          ui::Buttons::Ok, ui::Answer::Ok});
    else if (r == ViewLists::Refusal::Full)
        app().vq->zprava({QStringLiteral("Seznam může obsahovat nejvýše %1 položek.").arg(ViewLists::kMax),
                          QStringLiteral("Upozornění ... "), ui::Icon::Stop, ui::Buttons::Ok, ui::Answer::Ok});
}

void fmpohl1::pridatVyber()
{
    const int f = vyber0_->currentRow();
    if (f < 0 || f >= lists_.fields().size())
        return;
    // The user sees the shown text, but the list receives the field's qualified name.
    refused(lists_.addChosen(lists_.fields()[f].qualified));
    showLists();
}

void fmpohl1::odstranitVyber()
{
    refused(lists_.removeChosen());
    showLists();
}

void fmpohl1::pridatTrideni()
{
    // Adds from the row selected in the chosen list, which lists_ knows from currentRowChanged;
    // the double click on vyber1_ ends here too.
    refused(lists_.addSort());
    showLists();
}

void fmpohl1::odstranitTrideni()
{
    lists_.removeSort();
    showLists();
}

void fmpohl1::ulozit()
{
    // Both lists are turned back into their stored text; fields not assigned here keep what Init
    // read. Requires a successful Init, as saved_ is used unchecked.
    saved_->vyber = lists_.vyberMemo();
    saved_->tridit = lists_.triditMemo();
    saved_->nazev = name_->text().trimmed();
    saved_->typ = typCode(kind_->currentText());
    list_->write(*saved_);
    release_form();
}

bool fmpohl1::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && (watched == vyber1_ || watched == vyber2_)) {
        auto* key = static_cast<QKeyEvent*>(event);
        // The bit test lets other modifiers be held along with Ctrl. Up gives -1 and Down 1, so
        // Ctrl+Up on row 2 asks for a move by -1.
        if (key->modifiers() & Qt::ControlModifier && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
            const int delta = key->key() == Qt::Key_Up ? -1 : 1;
            if (watched == vyber1_)
                lists_.moveChosen(delta);
            else
                lists_.moveSort(delta);
            showLists();
            // Consumes the key, so the widget does not also move its own selection after the item
            // has been moved.
            return true;
        }
    }
    return frmchild::eventFilter(watched, event);
}

// The sample view of the demo company's employees.
forms::WindowDeclaration fmpohl1Window()
{
    const QString code = QStringLiteral("FMPOHL1");
    const auto sample = [](forms::ScreenStage& s) -> QWidget* {
        const auto samples = filterSamples(s);
        // second is the view's number, placed after the title because Init reads the last
        // parameter.
        return samples ? forms::frameOf(forms::openOnStage<fmpohl1>(
                             s, {Value(QStringLiteral("Seznam se středisky")), Value(Decimal(samples->second))}))
                       : nullptr;
    };
    return forms::registryWindow<fmpohl1>(
        {code, QStringLiteral("Pohled "), forms::TitleRule::FirstSecond, forms::PassedOn::Both}, {{code, sample}});
}

}  // namespace dufo::filters
