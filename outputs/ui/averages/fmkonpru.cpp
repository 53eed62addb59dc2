/*
 * Collects an employee range, a quarter and a year in a modal window and runs the konpru check
 * with them. Init creates the check on the window's session; from then on the buttons go through
 * logic(), which copies the controls into it just before the action. The check calls back into the
 * window when it needs a file name for its export. The window is opened either by a caller with
 * starting values or through the declaration at the end.
 */
#include "outputs/ui/averages/fmkonpru.h"

#include "forms/ui/escape.h"
#include "outputs/ui/averages/declarations.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/ui/modal.h"
#include "platform/ui/save_dialog.h"
#include "forms/ui/pickers/picker_widgets.h"
#include "platform/value/period.h"
#include "records/dod.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/controls/base_controls.h"
#include "forms/ui/screen_stage.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace dufo::outputs {

using DodF = rec::DOD::F;

namespace {

const QString kRange = QStringLiteral("9999999999");  // employee numbers are ten digits

}  // namespace

fmkonpru::fmkonpru(AppState& app, bool vsichni, qint64 prac1, qint64 prac2, int qart, int rok, QWidget* parent)
    : frmmodal(app, parent), vsichni_(vsichni)
{
    setWindowTitle(QStringLiteral("Kontrola hodinových průměrů"));
    prac1_ = new pickers::MaskBox(kRange, this);
    prac2_ = new pickers::MaskBox(kRange, this);
    for (pickers::MaskBox* b : {prac1_, prac2_}) {
        b->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("99999999999")) + 12);
        b->setAlignment(Qt::AlignRight);
    }
    prac1_->setText(QString::number(prac1));
    prac2_->setText(QString::number(prac2));
    qart_ = new vq_spinner(this);
    // QSpinBox keeps its value within the range, so a starting quarter of 0 would show as 1 and
    // one of 7 as 4.
    qart_->setRange(1, 4);
    qart_->setValue(qart);
    rok_ = new vq_tbox(this);
    // The year is shown but cannot be typed or focused; it comes from the caller, or from Init
    // when the caller passes 0.
    rok_->setReadOnly(true);
    rok_->setText(QString::number(rok));
    rok_->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("99999")) + 12);
    rok_->setFocusPolicy(Qt::NoFocus);
    tisk_ = new vq_commandbutton(QStringLiteral("Tisk"), this);
    exportXls_ = new vq_commandbutton(QStringLiteral("Export XLS"), this);
    opravit_ = new vq_commandbutton(QStringLiteral("opravit"), this);
    opravit_->setToolTip(QStringLiteral("Opraví průměry v zadaném čtvrtletí podle přepočtu"));
    opravit_->setFocusPolicy(Qt::ClickFocus);
    konec_ = new vq_commandbutton(QStringLiteral("Konec"), this);
    forms::escapeClicks(*this, *konec_);

    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Pracovníci od - do:"), this), 0, 0);
    auto* range = new QHBoxLayout;
    range->addWidget(prac1_);
    range->addWidget(new QLabel(QStringLiteral("-"), this));
    range->addWidget(prac2_);
    range->addStretch(1);
    g->addLayout(range, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Průměr pro čtvrtletí:"), this), 1, 0);
    auto* quarter = new QHBoxLayout;
    quarter->addWidget(qart_);
    quarter->addWidget(rok_);
    quarter->addStretch(1);
    g->addLayout(quarter, 1, 1);
    g->setColumnStretch(1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(tisk_);
    buttons->addWidget(exportXls_);
    buttons->addWidget(opravit_);
    buttons->addStretch(1);
    buttons->addWidget(konec_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(g);
    layout->addStretch(1);
    layout->addLayout(buttons);
    resize(440, 130);

    // The handlers call logic() and not logic_ directly, so that each click works with what the
    // controls show at that moment.
    connect(tisk_, &QPushButton::clicked, this, [this] { logic().tisk(); });
    connect(exportXls_, &QPushButton::clicked, this, [this] { logic().exportXls(); });
    connect(opravit_, &QPushButton::clicked, this, [this] { logic().opravit(); });
    connect(konec_, &QPushButton::clicked, this, [this] { accept(); });
}

bool fmkonpru::Init(const QList<Value>&)
{
    // Must come before the first use of logic(), which dereferences logic_ without a check.
    logic_ = std::make_unique<konpru>(app(), session());
    // A year of 0 means that none was given. It is then taken from the period in the first DOD
    // record; if DOD is not open or goTop() fails, the 0 stays.
    if (rok_->text().toInt() == 0)
        if (WorkArea* dod = session().area(QStringLiteral("DOD")); dod && dod->goTop())
            rok_->setText(QString::number(Period(int(rec::get(*dod, DodF::dobdz).toInt64())).year()));
    logic_->vsichni = vsichni_;
    // Capturing this is sound because the window owns the check and so outlives the callback.
    logic_->chooseFile = [this](const QString& prompt, const QString& button, const QString& type) {
        return chooseFile(prompt, button, type);
    };
    return true;
}

konpru& fmkonpru::logic()
{
    logic_->prac1 = prac1_->number();
    // An emptied upper box is passed on as 0 without asking number(); the lower bound has no such
    // case.
    logic_->prac2 = prac2_->text().trimmed().isEmpty() ? 0 : prac2_->number();
    logic_->qart = qart_->value();
    logic_->rok = rok_->text().toInt();
    return *logic_;
}

QString fmkonpru::chooseFile(const QString& prompt, const QString& button, const QString& type)
{
    return ui::exportFileName(this, prompt, button, type, app().startFolder);
}

// The check of every employee's averages.
forms::WindowDeclaration fmkonpruWindow()
{
    return forms::pictures(QStringLiteral("fmkonpru"), [](forms::ScreenStage& s) {
        // Starts with active employees only, the whole ten-digit range and quarter 1. The year 0
        // makes Init look it up in DOD.
        return forms::dialogOnCompany<fmkonpru>(s, {}, false, qint64(0), 9999999999LL, 1, 0);
    });
}

}  // namespace dufo::outputs
