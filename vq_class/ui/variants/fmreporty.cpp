// The report variant editor's window.
#include "vq_class/ui/variants/fmreporty.h"

#include "forms/ui/escape.h"
#include "vq_class/ui/variants/declarations.h"
#include "platform/report/runner.h"
#include "platform/report/ui/designer.h"
#include "platform/report/ui/preview.h"
#include "platform/table/engine/session.h"
#include "platform/ui/modal.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"
#include "forms/ui/screen_stage.h"

#include <QAbstractTableModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace dufo::variants {

// A table model without rows of its own: it reads logic_.rows() on every request and passes edits
// straight on. A change made directly in the logic is therefore unknown to the view until reset()
// is called.
class UrepModel : public QAbstractTableModel {
public:
    UrepModel(fmreporty_logic& logic, QObject* parent) : QAbstractTableModel(parent), logic_(logic) {}

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(logic_.rows().size()); }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 7; }

    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        static const char* const captions[] = {"Sestava", "Popis systému", "Uživ.sestava", "Popis uživatele",
                                               "Poř.", "Smazat", "Hl."};
        if (o == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < 7)
            return QString::fromUtf8(captions[section]);
        return {};
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        // The index is checked against the list as it is now, because the logic can change it
        // without the model taking part.
        if (!index.isValid() || index.row() >= logic_.rows().size())
            return {};
        const UrepRow& r = logic_.rows()[index.row()];
        // The main mark is a check box without text, so it is answered before the test below,
        // which lets just the display and edit roles through.
        if (index.column() == 6)
            return role == Qt::CheckStateRole ? QVariant(r.uhlavni ? Qt::Checked : Qt::Unchecked) : QVariant();
        if (role != Qt::DisplayRole && role != Qt::EditRole)
            return {};
        switch (index.column()) {
        case 0: return r.report;
        case 1: return r.popis;
        case 2: return r.ureport;
        case 3: return r.upopis;
        // At least two digits, filled with zeros: 3 is shown as "03", 12 as "12", and 123 keeps
        // its three digits.
        case 4: return QStringLiteral("%1").arg(r.poradi, 2, 10, QLatin1Char('0'));
        case 5: return r.smazatText();
        default: return {};
        }
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (index.column() == 2 || index.column() == 3)
            f |= Qt::ItemIsEditable;
        if (index.column() == 6)
            f |= Qt::ItemIsUserCheckable;
        return f;
    }

    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        if (!index.isValid())
            return false;
        if (index.column() == 2 && role == Qt::EditRole)
            logic_.setUreport(index.row(), value.toString());
        else if (index.column() == 3 && role == Qt::EditRole)
            logic_.setUpopis(index.row(), value.toString());
        else if (index.column() == 6 && role == Qt::CheckStateRole)
            logic_.setMain(index.row());
        else
            return false;
        // Reports the whole table and not just the edited cell, so that whatever the logic altered
        // in other rows is repainted too. With four rows the range runs from (0, 0) to (3, 6).
        emit dataChanged(this->index(0, 0), this->index(rowCount() - 1, 6));
        return true;
    }

    // Nothing stands between the two calls because the rows have already changed in the logic. The
    // view drops its current index here, so callers have to select a row again afterwards.
    void reset()
    {
        beginResetModel();
        endResetModel();
    }

private:
    fmreporty_logic& logic_;
};

// Builds the widgets alone. logic_ stays empty until usefiles() and model_ stays null until
// Init(), so code that may run earlier has to test them.
fmreporty::fmreporty(forms::Desktop& desktop, QString catalogue) : frmchild(desktop), catalogue_(std::move(catalogue))
{
    forms::onEscape(*this, [this] { release_form(); });
    setHelpTopic(291);
    setWindowTitle(QStringLiteral("Uživatelské sestavy"));
    grid_ = new QTableView(this);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->verticalHeader()->hide();
    grid_->verticalHeader()->setDefaultSectionSize(20);

    // The tip doubles as the object name, so rewording a tip also changes the name by which the
    // button can be found.
    auto tool = [this](const QString& tip, const QString& text, void (fmreporty::*slot)()) {
        auto* b = new QToolButton(this);
        b->setText(text);
        b->setToolTip(tip);
        b->setObjectName(tip);
        connect(b, &QToolButton::clicked, this, slot);
        return b;
    };
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(tool(QStringLiteral("Další sestava"), QStringLiteral("Další"), &fmreporty::dalsi));
    buttons->addWidget(tool(QStringLiteral("Smazat / zrušit smazání"), QStringLiteral("Smazat"), &fmreporty::smazat));
    buttons->addWidget(tool(QStringLiteral("Oprava sestavy"), QStringLiteral("Oprava"), &fmreporty::oprava));
    buttons->addWidget(tool(QStringLiteral("Uložit standardní sestavu jako..."), QStringLiteral("Uložit jako..."),
                            &fmreporty::ulozitJako));
    buttons->addStretch(1);
    buttons->addWidget(tool(QStringLiteral("Uložení změn"), QStringLiteral("Uložit"), &fmreporty::ulozeni));

    info_ = new QPlainTextEdit(this);
    info_->setReadOnly(true);
    uinfo_ = new QPlainTextEdit(this);
    for (QPlainTextEdit* e : {info_, uinfo_})
        e->setFixedHeight(70);
    // Typing in the user's note goes into the current row at once, without waiting for the save
    // button. The connection exists before the logic does, hence the test.
    connect(uinfo_, &QPlainTextEdit::textChanged, this, [this] {
        if (logic_)
            logic_->setUinfo(currentRow(), uinfo_->toPlainText());
    });

    auto* notes = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral("Informace systému:"), this));
    left->addWidget(info_);
    auto* right = new QVBoxLayout;
    right->addWidget(new QLabel(QStringLiteral("Informace o změnách:"), this));
    right->addWidget(uinfo_);
    notes->addLayout(left);
    notes->addLayout(right);

    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(6, 6, 6, 6);
    box->addLayout(buttons);
    box->addWidget(grid_, 1);
    box->addLayout(notes);
    resize(760, 420);
}

// Must succeed before Init(), which dereferences logic_. If the logic cannot open its files,
// uklid() runs before the failure is reported.
bool fmreporty::usefiles()
{
    logic_.emplace(app());
    if (!logic_->usefiles(catalogue_)) {
        uklid();
        return false;
    }
    return true;
}

bool fmreporty::Init(const QList<Value>&)
{
    model_ = new UrepModel(*logic_, this);
    // setModel() gives the grid a new selection model, so the connection below has to come after
    // it.
    grid_->setModel(model_);
    // One width for each of the seven columns of UrepModel; a change in their number has to be
    // made here and in the loop too.
    const int widths[] = {100, 190, 90, 170, 40, 60, 30};
    for (int c = 0; c < 7; ++c)
        grid_->setColumnWidth(c, widths[c]);
    connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { rowChanged(); });
    setCurrentRow(0);
    return true;
}

// After a model reset the grid has no current index; the first row then stands in for it. The
// result is -1 when the list is empty or the logic does not exist yet.
int fmreporty::currentRow() const
{
    const QModelIndex i = grid_->currentIndex();
    return i.isValid() ? i.row() : (logic_ && !logic_->rows().isEmpty() ? 0 : -1);
}

// A row out of range, such as -1 for an empty list, leaves the selection as it is, but the notes
// are still loaded again. The direct call of rowChanged() is needed because the grid sends no
// signal when the current row stays the same.
void fmreporty::setCurrentRow(int row)
{
    if (model_ && row >= 0 && row < model_->rowCount())
        grid_->setCurrentIndex(model_->index(row, 2));
    rowChanged();
}

void fmreporty::rowChanged()
{
    const int row = currentRow();
    const bool ok = logic_ && row >= 0 && row < logic_->rows().size();
    // Without the blocker, loading a note would fire textChanged, and the handler from the
    // constructor would write the text back through setUinfo() as if the user had typed it.
    const QSignalBlocker block(uinfo_);
    info_->setPlainText(ok ? logic_->rows()[row].info : QString());
    uinfo_->setPlainText(ok ? logic_->rows()[row].uinfo : QString());
}

void fmreporty::refresh()
{
    // Read before the reset, which clears the grid's current index; afterwards currentRow() would
    // answer 0 for a filled list and the user's place would be lost.
    const int row = currentRow();
    model_->reset();
    setCurrentRow(row);
}

// Does not use refresh(), because that would go back to the row current before; here the selection
// moves to the row addVariant() returns.
void fmreporty::dalsi()
{
    const int row = logic_->addVariant(currentRow());
    model_->reset();
    setCurrentRow(row);
}

// One button both sets and clears the mark. The row stays current, so a second click acts on the
// same variant.
void fmreporty::smazat()
{
    logic_->toggleDelete(currentRow());
    refresh();
}

// Opens the designer modally on the variant's file. Without a file nothing opens and the grid just
// gets the focus back; if the layout cannot be loaded, the loader's message is shown instead of
// the designer.
void fmreporty::oprava()
{
    const int row = currentRow();
    const auto file = logic_->designFile(row);
    if (file) {
        QString error;
        auto layout = report::Layout::load(*file, &error);
        if (!layout) {
            ui::MessageBox box{error, QStringLiteral("Upozornění ..."), ui::Icon::Stop};
            app().vq->zprava(box);
        } else {
            // The report's driving table, as the print dialog would hand it over.
            QString table;
            // The search does not stop at the first match, so if several entries name the same
            // report, the table of the last one is used.
            for (const ReportEntry& e : logic_->reports())
                if (e.report == logic_->rows()[row].report)
                    table = e.table;
            // An area that is already open is reused; otherwise the table is opened under its own
            // name. driving stays null when the report names no table or it cannot be opened, and
            // the designer is still started, with that null passed to checks and previews.
            WorkArea* driving = nullptr;
            if (!table.isEmpty()) {
                driving = session().area(table);
                if (!driving && vquse(app(), table, table))
                    driving = session().area(table);
            }
            DataSession* s = &session();
            report::LayoutDesigner d(std::move(*layout), *file,
                                     QStringLiteral("Editace tiskové sestavy - ") + logic_->rows()[row].ureport,
                                     [this](const ui::MessageBox& box) { app().vq->zprava(box); }, this);
            // The two callbacks keep plain pointers, and the second also a reference to d. They
            // stay valid because runModal(d) returns just when the designer is closed.
            d.setExpressionCheck([s, driving](const QString& text, const report::Layout& l, report::ReportError* e) {
                report::RunInput in;
                in.session = s;
                in.driving = driving;
                return report::checkExpression(text, l, in, e);
            });
            // Runs the report on the layout the designer hands in, not on one read again from the
            // file. A failed run ends with a message, and the designer remains open.
            d.setPreview([this, s, driving, &d](const report::Layout& l) {
                report::RunInput in;
                in.session = s;
                in.driving = driving;
                report::ReportError e;
                auto pages = report::runReport(l, in, &e);
                if (!pages) {
                    ui::MessageBox box{e.toString(), QStringLiteral("Upozornění ..."), ui::Icon::Stop};
                    app().vq->zprava(box);
                    return;
                }
                report::PreviewWindow p(std::move(*pages), QStringLiteral("Náhled tiskové sestavy - ") + l.name, &d);
                ui::runModal(p);
            });
            ui::runModal(d);
        }
    }
    grid_->setFocus();
}

void fmreporty::ulozitJako()
{
    logic_->saveStandardAs(currentRow());
    grid_->setFocus();
}

// The window closes only after a successful save; otherwise it stays open and the entries are not
// lost.
void fmreporty::ulozeni()
{
    if (logic_->save())
        release_form();
}

// The variant editor over the catalogue of rep/, with one variant of the employee list.
forms::WindowDeclaration fmreportyWindow()
{
    // Gives null when the company or the window cannot be opened, so the steps after each test can
    // rely on both.
    return forms::pictures(QStringLiteral("fmreporty"), [](forms::ScreenStage& s) -> QWidget* {
        if (!s.openCompany())
            return nullptr;
        auto* w = forms::openOnStage<fmreporty>(s);
        if (!w)
            return nullptr;
        // These calls change the logic behind the model's back, which is why refresh() has to
        // follow before row 1 is selected. The report name goes to the row that addVariant(0)
        // returns.
        w->logic().setUreport(w->logic().addVariant(0), QStringLiteral("SEZ_STRED"));
        w->logic().setUpopis(1, QStringLiteral("Seznam podle středisek"));
        w->logic().setMain(1);
        w->refresh();
        w->setCurrentRow(1);
        return forms::onMainWindow(s, w, 10, 10);
    });
}

// A further window of this library has to be added to this list to be declared with the others.
forms::WindowDeclarations variantWindows()
{
    return {fmreportyWindow()};
}

}  // namespace dufo::variants
