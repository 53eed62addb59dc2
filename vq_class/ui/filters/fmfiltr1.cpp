/*
 * Edits one saved filter as a grid of conditions. Init reads the record and unpacks its text into
 * rows_, the work list; showRows draws the grid from that list, and the grid's combo boxes and
 * value cells write each change straight back into it. Adding, removing and moving conditions
 * change rows_ first and then redraw everything. Nothing reaches the saved record until ulozit has
 * found the brackets in order, so leaving with Escape drops the changes. usefiles has to run
 * before Init, which uses list_ unchecked.
 */
#include "vq_class/ui/filters/fmfiltr1.h"

#include "forms/ui/escape.h"
#include "vq_class/ui/filters/declarations.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"
#include "forms/ui/screen_stage.h"

#include <QComboBox>

#include <algorithm>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace dufo::filters {
namespace {

QComboBox* choice(const QStringList& items, const QString& current, QWidget* parent)
{
    auto* c = new QComboBox(parent);
    c->addItems(items);
    // A text missing from items gives -1, raised to 0, so the first item is shown. With items " "
    // and "(", current "(" selects index 1. Callers connect their signals afterwards, so this
    // first selection writes nothing back.
    c->setCurrentIndex(std::max(0, int(items.indexOf(current))));
    return c;
}

}  // namespace

fmfiltr1::fmfiltr1(forms::Desktop& desktop) : frmchild(desktop)
{
    forms::onEscape(*this, [this] { release_form(); });
    setWindowTitle(QStringLiteral("Filtr"));
    setHelpTopic(285);
    name_ = new QLineEdit(this);
    name_->setMaxLength(50);
    kind_ = new QComboBox(this);
    // The order matters: Init selects by position, 0 for type "S" and 1 for the rest.
    kind_->addItems({QStringLiteral("Soukromý"), QStringLiteral("Veřejný")});
    fieldList_ = new QListWidget(this);
    fieldList_->setMinimumWidth(190);
    connect(fieldList_, &QListWidget::itemDoubleClicked, this, [this] { pridat(); });

    grid_ = new QTableWidget(0, ColumnCount, this);
    grid_->setHorizontalHeaderLabels({QStringLiteral("Podm."), QStringLiteral("("), QStringLiteral("Název položky"),
                                      QStringLiteral("Typ"), QStringLiteral("Relace"), QStringLiteral("Hodnota1"),
                                      QStringLiteral("Hodnota2"), QStringLiteral(")"), QString(), QString()});
    grid_->verticalHeader()->hide();
    grid_->verticalHeader()->setDefaultSectionSize(24);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    // One width per value of Column, in the same order; a new grid column needs an entry here, or
    // the loop reads past the array.
    const int widths[] = {60, 44, 150, 36, 120, 110, 110, 44, 24, 24};
    for (int c = 0; c < ColumnCount; ++c)
        grid_->setColumnWidth(c, widths[c]);
    connect(grid_, &QTableWidget::cellClicked, this, &fmfiltr1::cellClicked);
    // Only the two value columns are typed into; the combo boxes report through their own
    // connections. filling_ keeps out the cellChanged signals that showRows itself sets off while
    // it puts items in.
    connect(grid_, &QTableWidget::cellChanged, this, [this](int row, int column) {
        if (filling_ || row >= rows_.count())
            return;
        if (column == Hodnota1)
            rows_.row(row).hodnota1 = grid_->item(row, column)->text();
        else if (column == Hodnota2)
            rows_.row(row).hodnota2 = grid_->item(row, column)->text();
    });

    auto button = [this](const QString& text, void (fmfiltr1::*slot)()) {
        auto* b = new QPushButton(text, this);
        b->setToolTip(text);
        b->setObjectName(text);
        connect(b, &QPushButton::clicked, this, slot);
        return b;
    };

    auto* head = new QHBoxLayout;
    head->addWidget(new QLabel(QStringLiteral("Název filtru:"), this));
    head->addWidget(name_, 1);
    head->addWidget(new QLabel(QStringLiteral("Typ:"), this));
    head->addWidget(kind_);

    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral("Položky tabulky:"), this));
    left->addWidget(fieldList_, 1);
    left->addWidget(button(QStringLiteral("Přidat položku."), &fmfiltr1::pridat));

    auto* right = new QVBoxLayout;
    right->addWidget(new QLabel(QStringLiteral("Podmínky filtru:"), this));
    right->addWidget(grid_, 1);
    auto* strip = new QHBoxLayout;
    strip->addWidget(button(QStringLiteral("Odstranit položku."), &fmfiltr1::odstranit));
    strip->addStretch(1);
    auto* save = new QPushButton(QStringLiteral("Uložit výběr."), this);
    save->setToolTip(QStringLiteral("Uložit výběr."));
    save->setObjectName(QStringLiteral("Uložit výběr."));
    // A lambda, because ulozit returns bool and the button helper takes only slots returning void.
    connect(save, &QPushButton::clicked, this, [this] { ulozit(); });
    strip->addWidget(save);
    right->addLayout(strip);

    auto* body = new QHBoxLayout;
    body->addLayout(left);
    body->addLayout(right, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(head);
    layout->addLayout(body, 1);
    resize(1040, 420);
}

bool fmfiltr1::usefiles()
{
    list_.emplace(app(), Kind::Filter);
    return list_->usefiles();
}

bool fmfiltr1::Init(const QList<Value>& params)
{
    // The number of the filter is the last parameter, whatever precedes it; the sample below
    // passes a title first. Without parameters 0 is looked up.
    const qint64 id = params.isEmpty() ? 0 : params.last().integer();
    saved_ = list_->read(id);
    // On each failure uklid runs before false is returned, so Init leaves by the same path whether
    // the record or its table is at fault.
    if (!saved_) {
        uklid();
        return false;
    }
    // Qualified because the member fieldList(), which returns the list widget, hides the function
    // of that name.
    fields_ = filters::fieldList(saved_->tabulka);
    if (fields_.isEmpty()) {
        app().vq->zprava({QStringLiteral("Tabulku %1 nelze otevřít.").arg(saved_->tabulka), QStringLiteral("Upozornění ... "),
                          ui::Icon::Stop, ui::Buttons::Ok, ui::Answer::Ok});
        uklid();
        return false;
    }
    // Items are added in the order of fields_, so a row of the widget is also an index into
    // fields_; pridat relies on this.
    for (const FieldChoice& f : fields_)
        fieldList_->addItem(f.shown);
    fieldList_->setCurrentRow(0);
    name_->setText(saved_->nazev);
    kind_->setCurrentIndex(saved_->typ == u"S" ? 0 : 1);
    rows_.load(saved_->filtr, fields_);
    showRows(0);
    return true;
}

// Rebuilds each row from rows_ and then selects the value cell of row current. The combo boxes'
// lambdas hold the row number i, not the condition, so any change in the order or number of rows
// must be followed by this call, or an old box would write to the wrong condition.
void fmfiltr1::showRows(int current)
{
    filling_ = true;
    grid_->setRowCount(rows_.count());
    const QStringList connectors = {QStringLiteral("AND"), QStringLiteral("OR")};
    for (int i = 0; i < rows_.count(); ++i) {
        const ConditionRow& r = rows_.rows()[i];
        const auto fixed = [&](int column, const QString& text) {
            auto* item = new QTableWidgetItem(text);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            grid_->setItem(i, column, item);
        };
        if (r.prvni) {
            // Cell widgets survive from one showing to the next, so a combo box left by an earlier
            // condition in this row has to go before the plain text can be seen.
            grid_->removeCellWidget(i, Podm);
            fixed(Podm, r.spojka);
        } else {
            auto* c = choice(connectors, r.spojka, grid_);
            connect(c, &QComboBox::currentTextChanged, this, [this, i](const QString& t) { rows_.row(i).spojka = t; });
            grid_->setCellWidget(i, Podm, c);
        }
        // An empty bracket is shown as a single blank, and the trim in the lambda turns the blank
        // back into an empty string, so rows_ never receives the blank from this box.
        auto* open = choice({QStringLiteral(" "), QStringLiteral("(")}, r.zavorka1.isEmpty() ? QStringLiteral(" ") : r.zavorka1, grid_);
        connect(open, &QComboBox::currentTextChanged, this, [this, i](const QString& t) { rows_.row(i).zavorka1 = t.trimmed(); });
        grid_->setCellWidget(i, Zav1, open);
        fixed(Nazev, r.nazev);
        fixed(Typ, QString(QChar::fromLatin1(r.typ)).trimmed());
        // The relations offered depend on the type group of the field, so each row can have a
        // different list.
        auto* rel = choice(relationNames(typeGroup(r.typ)), r.rel_text, grid_);
        connect(rel, &QComboBox::currentTextChanged, this, [this, i](const QString& t) { rows_.setRelation(i, t); });
        grid_->setCellWidget(i, Relace, rel);
        grid_->setItem(i, Hodnota1, new QTableWidgetItem(r.hodnota1));
        grid_->setItem(i, Hodnota2, new QTableWidgetItem(r.hodnota2));
        auto* close = choice({QStringLiteral(" "), QStringLiteral(")")}, r.zavorka2.isEmpty() ? QStringLiteral(" ") : r.zavorka2, grid_);
        connect(close, &QComboBox::currentTextChanged, this, [this, i](const QString& t) { rows_.row(i).zavorka2 = t.trimmed(); });
        grid_->setCellWidget(i, Zav2, close);
        fixed(Nahoru, QStringLiteral("«"));
        fixed(Dolu, QStringLiteral("»"));
    }
    filling_ = false;
    // Skipped for an empty list, where the upper bound would be -1 and std::clamp has no valid
    // range.
    if (rows_.count() > 0)
        grid_->setCurrentCell(std::clamp(current, 0, rows_.count() - 1), Hodnota1);
}

void fmfiltr1::cellClicked(int row, int column)
{
    // The « and » cells act as buttons. The selection follows the condition: « in row 2 swaps it
    // upwards and selects row 1. In the first row « does nothing, as does » in the last.
    if (column == Nahoru && row > 0) {
        rows_.swapUp(row);
        showRows(row - 1);
    } else if (column == Dolu && row + 1 < rows_.count()) {
        rows_.swapDown(row);
        showRows(row + 1);
    }
}

void fmfiltr1::pridat()
{
    const int f = fieldList_->currentRow();
    if (f < 0 || f >= fields_.size())
        return;
    rows_.add(fields_[f]);
    // The new condition is selected at the end: with three rows after the addition, row 2.
    showRows(rows_.count() - 1);
}

void fmfiltr1::odstranit()
{
    rows_.remove(grid_->currentRow());
    showRows(0);
    grid_->setFocus();
}

bool fmfiltr1::ulozit()
{
    const QList<FilterLine> lines = rows_.lines();
    // Checked before saved_ is touched, so a refused save leaves the record as it was read and the
    // user can go on editing.
    if (const std::optional<BracketError> e = checkBrackets(lines)) {
        app().vq->zprava({e->message(), QStringLiteral("Upozornění ... "), ui::Icon::Stop, ui::Buttons::Ok, ui::Answer::Ok});
        // A surplus opening bracket is put right in the left bracket column, the other errors in
        // the right one.
        const int column = e->kind == BracketError::Kind::ExtraOpen ? Zav1 : Zav2;
        grid_->setCurrentCell(e->row, column);
        // The cell is covered by its combo box, so making the cell current is not enough; the box
        // needs the keyboard focus itself.
        if (QWidget* box = grid_->cellWidget(e->row, column))
            box->setFocus();
        return false;
    }
    // Only the conditions, name and type are replaced; the other fields of saved_ go back as Init
    // read them.
    saved_->filtr = writeLines(lines);
    saved_->nazev = name_->text().trimmed();
    saved_->typ = typCode(kind_->currentText());
    list_->write(*saved_);
    release_form();
    return true;
}

// The sample filter of the demo company's employees.
forms::WindowDeclaration fmfiltr1Window()
{
    const QString code = QStringLiteral("FMFILTR1");
    const auto sample = [](forms::ScreenStage& s) -> QWidget* {
        const auto samples = filterSamples(s);
        // The window opens only if the samples exist; first is the filter's number, and it stands
        // last in the list because Init takes the last parameter.
        return samples ? forms::frameOf(forms::openOnStage<fmfiltr1>(
                             s, {Value(QStringLiteral("Zaměstnanci střediska 1 a 2")), Value(Decimal(samples->first))}))
                       : nullptr;
    };
    return forms::registryWindow<fmfiltr1>(
        {code, QStringLiteral("Filtr "), forms::TitleRule::FirstSecond, forms::PassedOn::Both}, {{code, sample}});
}

}  // namespace dufo::filters
