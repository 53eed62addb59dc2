/*
 * Lists the users in a grid for editing and shows the selected user in a separate access rights
 * dialog. fm_uziv leaves the changes to logic_, and both work on one users work area whose current
 * record ties the grid, the cell writer and the buttons together. Code that may move that record
 * therefore remembers its number first and returns through showRow. Adding a user takes two steps:
 * onVloz proposes a number and opens the number box, onOk adds the user and shuts the box.
 * frmprava reads its user from the current record of UZIVATEL, so that record must be set before
 * it is built.
 */
#include "vq_class/ui/users/fm_uziv.h"

#include "platform/table/engine/session.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/grid/icolumn.h"
#include "vq_class/ui/grid/vq_grid.h"
#include "vq_class/users/user_table.h"
#include "vq_class/vq_proc.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace dufo::users {

namespace {

// The service object's fmtext wins as the title; msgcap stands in when it is empty.
QString caption(AppState& app) { return app.vq->fmtext.isEmpty() ? app.msgcap : app.vq->fmtext; }

}  // namespace

fm_uziv::fm_uziv(AppState& app, std::function<void()> openRights, QWidget* parent)
    : frmmodal(app, parent), logic_(app), openRights_(std::move(openRights))
{
    setWindowTitle(caption(app));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setModal(true);

    WorkArea* users = logic_.users();
    // The filter is set only when the session shows deleted records and the area has no filter
    // text, so an existing filter is not replaced. hidesDeleted_ records this for the destructor.
    if (users && !users->session().settings().deletedHidden && users->filterText().isEmpty()) {
        // the users window never lists a deleted user, whatever the session shows
        users->setFilter([](WorkArea& a) {
            // A record whose deleted state is unknown stays in the list; only a definite yes hides
            // it.
            const auto deleted = a.isDeleted();
            return !(deleted && *deleted);
        });
        hidesDeleted_ = true;
    }
    grid_ = new vq_grid(app.vq.get(), this);
    grid_->setObjectName(QStringLiteral("grid"));
    grid_->setColumnCount(ColumnCount);
    grid_->setRecordSource(users);
    const int w = grid_->fontMetrics().horizontalAdvance(QLatin1Char('W'));
    icolumn column{grid_};
    column.nastav(1, Value(QStringLiteral("JM_CISLO")), Value(QStringLiteral("  Číslo")), Value(w * 5), Value(1),
                  Value(true), Value(true));
    column.nastav(2, Value(QStringLiteral("JM_UZIV")), Value(QStringLiteral("  Jméno uživatele")), Value(w * 14),
                  Value(0), Value(true), Value(false));
    // the password is neither shown nor typed here
    column.nastav(3, Value(QStringLiteral("'**********'")), Value(QStringLiteral("  Heslo")), Value(w * 6),
                  Value(0), Value(true), Value(true));
    column.nastav(4, Value(QStringLiteral("ADMIN")), Value(QStringLiteral("  Správce")), Value(w * 6), Value(2),
                  Value(true), Value(false));
    column.nastav(5, Value(QStringLiteral("JM_ZRUSEN")), Value(QStringLiteral("  Vyřazen")), Value(w * 6),
                  Value(2), Value(true), Value(false));
    grid_->horizontalHeader()->setStretchLastSection(true);
    // Edits in the grid are stored through writeCell, whose result tells the model whether the
    // value was taken.
    grid_->gridModel().setCellWriter([this](int c, const Value& v) { return writeCell(c, v); });
    grid_->installEventFilter(this);
    // The list opens on the first record, with the cursor moved to the name column of that row. An
    // empty list has no valid index and is left alone.
    if (users) {
        users->goTop();
        grid_->refresh();
        if (grid_->currentIndex().isValid())
            grid_->setCurrentIndex(grid_->model()->index(grid_->currentIndex().row(), Jmeno));
    }

    vloz_ = new QPushButton(QStringLiteral("vlož"), this);
    uzivatel_ = new QLineEdit(this);
    uzivatel_->setValidator(new QIntValidator(0, 99999, uzivatel_));
    uzivatel_->setMaxLength(5);
    uzivatel_->setAlignment(Qt::AlignRight);
    uzivatel_->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("9999999")) + 12);
    // The number box and OK open together in onVloz and shut together in onOk.
    uzivatel_->setEnabled(false);
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setEnabled(false);
    nastav_ = new QPushButton(QStringLiteral("nastav"), this);
    konec_ = new QPushButton(QStringLiteral("konec"), this);
    // Without this, Enter in the number box would also press an auto-default button besides
    // calling onOk through returnPressed.
    for (QPushButton* b : {vloz_, ok_, nastav_, konec_})
        b->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(vloz_);
    buttons->addSpacing(8);
    buttons->addWidget(new QLabel(QStringLiteral("Uživatel:"), this));
    buttons->addWidget(uzivatel_);
    buttons->addWidget(ok_);
    buttons->addStretch(1);
    buttons->addWidget(nastav_);
    buttons->addWidget(konec_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid_, 1);
    layout->addLayout(buttons);

    connect(vloz_, &QPushButton::clicked, this, &fm_uziv::onVloz);
    connect(ok_, &QPushButton::clicked, this, &fm_uziv::onOk);
    connect(uzivatel_, &QLineEdit::returnPressed, this, &fm_uziv::onOk);
    connect(nastav_, &QPushButton::clicked, this, &fm_uziv::onNastav);
    connect(konec_, &QPushButton::clicked, this, &QDialog::reject);

    // The window opens wide enough for all columns plus 40 pixels and high enough for 12 rows plus
    // 60: with rows of 24 pixels that is 348. A larger size hint wins, and the result is also the
    // smallest size allowed.
    int columns = 0;
    for (int c = 0; c < ColumnCount; ++c)
        columns += grid_->columnWidth(c);
    resize(std::max(sizeHint().width(), columns + 40),
           std::max(sizeHint().height(), grid_->verticalHeader()->defaultSectionSize() * 12 + 60));
    setMinimumSize(size());
}

// The work area outlives the window, so the filter set by the constructor is taken off again. A
// filter that was there before is not touched.
fm_uziv::~fm_uziv()
{
    if (WorkArea* users = logic_.users(); users && hidesDeleted_)
        users->clearFilter();
}

GridModel* fm_uziv::model() const
{
    return &grid_->gridModel();
}

// The value goes to the area's current record, as the writer is given a column but no row. The
// grid's current row and the area must therefore agree when a cell is stored. At the end of the
// table there is no record to write, and the edit is refused.
bool fm_uziv::writeCell(int column, const Value& value)
{
    WorkArea* users = logic_.users();
    if (!users || users->eof())
        return false;
    const qint64 recno = users->recno();
    switch (column) {
    case Jmeno:
        return logic_.nastavJmeno(recno, value.text());
    case Spravce:
        return logic_.nastavAdmin(recno, value.logical());
    case Vyrazen:
        return logic_.nastavZrusen(recno, value.logical());
    // The number and password columns cannot be written from the grid.
    default:
        return false;
    }
}

// The area is moved first and the grid refreshed after, so the grid picks up the new current
// record.
void fm_uziv::showRow(qint64 recno)
{
    WorkArea* users = logic_.users();
    if (!users)
        return;
    users->go(recno);
    grid_->refresh();
}

void fm_uziv::onVloz()
{
    const auto proposed = logic_.vloz();
    // No proposal means there is nothing to add: the number box stays as it was and the focus
    // returns to the list.
    if (!proposed) {
        grid_->setFocus();
        return;
    }
    uzivatel_->setText(QString::number(*proposed));
    uzivatel_->setEnabled(true);
    ok_->setEnabled(true);
    uzivatel_->setFocus();
    // The proposed number is selected, so typing replaces it and Enter accepts it.
    uzivatel_->selectAll();
}

// Reached from the button and from Enter in the number box; the check on ok_ keeps it from running
// before onVloz has opened the entry.
void fm_uziv::onOk()
{
    if (!ok_->isEnabled())
        return;
    // Empty text turns into 0, and pridej decides whether a number can be used.
    const qint64 cislo = uzivatel_->text().trimmed().toLongLong();
    // After a successful add, the record that is current in the area is the one shown.
    if (logic_.pridej(cislo)) {
        if (WorkArea* a = logic_.users())
            showRow(a->recno());
    }
    // The entry shuts whether or not the user was added, so another attempt starts again with
    // onVloz.
    uzivatel_->setEnabled(false);
    ok_->setEnabled(false);
    grid_->setFocus();
}

void fm_uziv::onNastav()
{
    WorkArea* users = logic_.users();
    if (!users || users->eof())
        return;
    // Record and column are remembered before the rights dialog runs, since the callback may move
    // the area or the grid's cursor.
    const qint64 recno = users->recno();
    const QModelIndex current = grid_->currentIndex();
    logic_.nactiPrava(recno);
    // The callback is optional; without one, the rights are still loaded and the row is shown
    // again.
    if (openRights_)
        openRights_();
    // back on the remembered row
    showRow(recno);
    // The row is taken from the refreshed grid and the column from before, because the old index
    // may no longer point at the same user.
    if (current.isValid() && grid_->currentIndex().isValid())
        grid_->setCurrentIndex(grid_->model()->index(grid_->currentIndex().row(), current.column()));
    grid_->setFocus();
}

// accept, reject and the window's close button all end in done(), so obnovPravaPrihlaseneho runs
// on each of these ways out, whether or not onNastav was used.
void fm_uziv::done(int result)
{
    logic_.obnovPravaPrihlaseneho();
    QDialog::done(result);
}

bool fm_uziv::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == grid_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const QModelIndex current = grid_->currentIndex();
        // Delete in the password column clears that user's password at once, without opening an
        // editor. The record comes from the grid row, not from the area's current record. The key
        // is consumed even if the row has no record, so the grid never handles it.
        if (key->key() == Qt::Key_Delete && current.isValid() && current.column() == Heslo) {
            if (const auto recno = model()->recnoAt(current.row()))
                logic_.zrusHeslo(*recno);
            return true;
        }
        // With no current cell the column is -1, which matches neither check box column, and Enter
        // passes on to the grid.
        const bool checkColumn = current.column() == Spravce || current.column() == Vyrazen;
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && checkColumn)
            return true;  // Enter in the check boxes changes nothing
    }
    return QDialog::eventFilter(watched, event);
}

frmprava::frmprava(AppState& app, bool fromAdministration, QWidget* parent) : frmmodal(app, parent)
{
    setWindowTitle(QStringLiteral("Nastavení práv přístupu"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setModal(true);

    QString jmeno, cislo;
    // If the table is not open or stands at its end, or the record cannot be read, both boxes stay
    // empty and the dialog still opens.
    if (WorkArea* a = app.vq->session().area(QStringLiteral("UZIVATEL")); a && !a->eof()) {
        if (const auto row = readUser(*a, a->recno())) {
            jmeno = row->jmeno.trimmed();
            cislo = QString::number(row->cislo);
        }
    }
    // Both boxes only display: read-only and outside the focus chain, which leaves the button as
    // the one control to reach.
    auto shown = [this](const QString& text) {
        auto* e = new QLineEdit(text, this);
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        return e;
    };
    auto* name = shown(jmeno);
    name->setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('W')) * 14);
    auto* number = shown(cislo);
    number->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("9999999")) + 12);
    number->setAlignment(Qt::AlignRight);
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    // The button works only when the dialog is opened from the administration; fromAdministration
    // affects nothing else here.
    ok_->setEnabled(fromAdministration);

    auto* user = new QHBoxLayout;
    user->addWidget(name, 1);
    user->addWidget(number);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(user);
    layout->addSpacing(8);
    layout->addWidget(new QLabel(QStringLiteral("V této verzi programu nelze práva přístupu nastavit."), this));
    layout->addSpacing(8);
    layout->addLayout(buttons);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace dufo::users
