/*
 * Asks for the payment date and the kind of request and writes the answers straight into the
 * caller's FuBonus. Init() loads the fields from it and sets volba to 2; the " ano" button stores
 * the date, the kind and volba 1 before closing. Closing by any other way therefore leaves the
 * request stopped. fu_bonus1Runner() wraps building and running the dialog in the callback that
 * fu_bonus() expects.
 */
#include "tax/bonus/ui/fu_bonus1.h"

#include "forms/ui/screen_stage.h"
#include "tax/bonus/ui/declarations.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/controls/base_controls.h"
#include "vq_class/ui/controls/vq_datum.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace dufo::tax {

// The pointer is kept, not owned, so the FuBonus must outlive the dialog. Null is allowed: Init()
// and both buttons test it first.
fu_bonus1::fu_bonus1(AppState& app, FuBonus* values, QWidget* parent) : frmmodal(app, parent), values_(values)
{
    setWindowTitle(QStringLiteral("VQ-DUFO"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    datum_ = new vq_datum(this);
    datum_->setObjectName(QStringLiteral("ldDatum"));
    typ_ = new vq_optiongroup(Qt::Horizontal, this);
    typ_->setObjectName(QStringLiteral("tx_typ"));
    // The order of the options has to follow tx_typ, 1 for "běžná" and 2 for "dodatečná", because
    // the group's value is stored there unchanged.
    typ_->addOption(QStringLiteral("běžná"));
    typ_->addOption(QStringLiteral("dodatečná"));
    ano_ = new vq_commandbutton(QStringLiteral(" ano"), this);
    ne_ = new vq_commandbutton(QStringLiteral(" ne"), this);
    // In a QDialog, Enter can press an auto-default button; switching this off keeps Enter in the
    // date field from answering the question.
    ano_->setAutoDefault(false);
    ne_->setAutoDefault(false);

    auto* title = new QLabel(QStringLiteral("Tisk žádosti o poukázání chybějící částky na měsíčním bonusu"), this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Datum vyplacení:"), this), 0, 0);
    g->addWidget(datum_, 0, 1, Qt::AlignLeft);
    g->addWidget(new QLabel(QStringLiteral("Typ žádosti:"), this), 1, 0);
    g->addWidget(typ_, 1, 1, Qt::AlignLeft);
    g->setColumnStretch(1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ano_);
    buttons->addWidget(ne_);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addSpacing(6);
    layout->addLayout(g);
    layout->addSpacing(6);
    layout->addLayout(buttons);

    connect(ano_, &QPushButton::clicked, this, [this] {
        // The answers are stored before accept(), since the caller reads them as soon as the
        // dialog has ended.
        if (values_) {
            values_->ldDatum = datum_->date();
            values_->tx_typ = typ_->value();
            values_->volba = 1;
        }
        accept();
    });
    connect(ne_, &QPushButton::clicked, this, [this] {
        if (values_)
            values_->volba = 2;
        reject();
    });
}

bool fu_bonus1::Init(const QList<Value>&)
{
    if (values_) {
        values_->volba = 2;
        datum_->setDate(values_->ldDatum);
        // Any kind other than 2 is shown as option 1, so the group starts with a valid choice.
        typ_->setValue(values_->tx_typ == 2 ? 2 : 1);
    }
    return true;
}

FuBonusDialog fu_bonus1Runner(AppState& app, int session, QWidget* parent)
{
    // app is captured by reference and must outlive the callback. The session number is set again
    // on each call, before the dialog is built.
    return [&app, session, parent](FuBonus& values) {
        app.shared_datasession = session;
        fu_bonus1 dialog(app, &values, parent);
        dialog.run();
    };
}

forms::WindowDeclarations bonusWindows()
{
    return {forms::pictures(QStringLiteral("fu_bonus1"), [](forms::ScreenStage& s) -> QWidget* {
        if (!s.openCompany())
            return nullptr;
        forms::shareServiceSession(s);
        // The sample is static because the window returned keeps a pointer to it after this
        // function has ended.
        static FuBonus sample;
        sample.ldDatum = QDate(2025, 4, 15);
        return forms::showPrepared(s.own(new fu_bonus1(s.app(), &sample, &s.mainWindow())));
    })};
}

}  // namespace dufo::tax
