#include "vq_class/ui/users/fm_uziv.h"

#include "platform/table/engine/session.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/users/users_model.h"
#include "vq_class/users/user_table.h"
#include "vq_class/vq_proc.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace dufo::users {

namespace {

QString caption(AppState& app) { return app.vq->fmtext.isEmpty() ? app.msgcap : app.vq->fmtext; }

}  // namespace

fm_uziv::fm_uziv(AppState& app, std::function<void()> openRights, QWidget* parent)
    : QDialog(parent), logic_(app), openRights_(std::move(openRights))
{
    setWindowTitle(caption(app));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setModal(true);

    model_ = new UsersModel(logic_, this);
    grid_ = new QTableView(this);
    grid_->setModel(model_);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                           | QAbstractItemView::AnyKeyPressed);
    grid_->verticalHeader()->hide();
    grid_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    const int w = fontMetrics().horizontalAdvance(QLatin1Char('W'));
    grid_->setColumnWidth(UsersModel::Cislo, w * 5);
    grid_->setColumnWidth(UsersModel::Jmeno, w * 14);
    grid_->setColumnWidth(UsersModel::Heslo, w * 6);
    grid_->setColumnWidth(UsersModel::Spravce, w * 6);
    grid_->horizontalHeader()->setStretchLastSection(true);
    grid_->installEventFilter(this);
    if (model_->rowCount() > 0)
        grid_->setCurrentIndex(model_->index(0, UsersModel::Jmeno));

    vloz_ = new QPushButton(QStringLiteral("vlož"), this);
    uzivatel_ = new QLineEdit(this);
    uzivatel_->setValidator(new QIntValidator(0, 99999, uzivatel_));
    uzivatel_->setMaxLength(5);
    uzivatel_->setAlignment(Qt::AlignRight);
    uzivatel_->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("9999999")) + 12);
    uzivatel_->setEnabled(false);
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setEnabled(false);
    nastav_ = new QPushButton(QStringLiteral("nastav"), this);
    konec_ = new QPushButton(QStringLiteral("konec"), this);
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

    resize(std::max(sizeHint().width(), w * 42), std::max(sizeHint().height(), (fontMetrics().height() + 8) * 12));
    setMinimumSize(size());
}

fm_uziv::~fm_uziv() = default;

void fm_uziv::onVloz()
{
    const auto proposed = logic_.vloz();
    if (!proposed) {
        grid_->setFocus();
        return;
    }
    uzivatel_->setText(QString::number(*proposed));
    uzivatel_->setEnabled(true);
    ok_->setEnabled(true);
    uzivatel_->setFocus();
    uzivatel_->selectAll();
}

void fm_uziv::onOk()
{
    if (!ok_->isEnabled())
        return;
    const qint64 cislo = uzivatel_->text().trimmed().toLongLong();
    if (logic_.pridej(cislo)) {
        model_->reload();
        if (WorkArea* a = logic_.users()) {
            const int row = model_->rowOf(a->recno());
            if (row >= 0)
                grid_->setCurrentIndex(model_->index(row, UsersModel::Jmeno));
        }
    }
    uzivatel_->setEnabled(false);
    ok_->setEnabled(false);
    grid_->setFocus();
}

void fm_uziv::onNastav()
{
    const int row = grid_->currentIndex().isValid() ? grid_->currentIndex().row() : 0;
    const qint64 recno = model_->recnoAt(row);
    if (recno <= 0)
        return;
    logic_.nactiPrava(recno);
    if (WorkArea* a = logic_.users())
        a->go(recno);
    if (openRights_)
        openRights_();
    grid_->setCurrentIndex(model_->index(row, grid_->currentIndex().isValid() ? grid_->currentIndex().column() : 1));
    grid_->setFocus();
}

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
        if (key->key() == Qt::Key_Delete && current.isValid() && current.column() == UsersModel::Heslo) {
            logic_.zrusHeslo(model_->recnoAt(current.row()));
            return true;
        }
        const bool checkColumn = current.column() == UsersModel::Spravce || current.column() == UsersModel::Vyrazen;
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && checkColumn)
            return true;  // Enter in the check boxes changes nothing
    }
    return QDialog::eventFilter(watched, event);
}

frmprava::frmprava(AppState& app, bool fromAdministration, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Nastavení práv přístupu"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setModal(true);

    QString jmeno, cislo;
    if (WorkArea* a = app.vq->session().area(QStringLiteral("UZIVATEL")); a && !a->eof()) {
        if (const auto row = readUser(*a, a->recno())) {
            jmeno = row->jmeno.trimmed();
            cislo = QString::number(row->cislo);
        }
    }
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
