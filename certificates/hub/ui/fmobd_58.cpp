/*
 * Asks for one year in a modal dialog and hands it back as a number. Init() fills the spinner, the
 * button accepts only years from kPrvni to kPosledni, and rokPotvrzeni() runs the dialog and turns
 * a close without a choice into an empty result.
 */
#include "certificates/hub/ui/fmobd_58.h"

#include "forms/ui/screen_stage.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/controls/base_controls.h"
#include "vq_class/ui/controls/period_controls.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace dufo::certificates {

fmobd_58::fmobd_58(AppState& app, QWidget* parent) : frmmodal(app, parent)
{
    setWindowTitle(QStringLiteral("Zadání roku:"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    rok_ = new dufo::rok(this);
    rok_->setObjectName(QStringLiteral("rok"));
    rok_->installEventFilter(this);
    tisk_ = new vq_commandbutton(QStringLiteral("Tisk"), this);
    tisk_->setObjectName(QStringLiteral("tisk"));
    tisk_->setAutoDefault(false);
    auto* h = new QHBoxLayout;
    h->addWidget(new QLabel(QStringLiteral("Rok:"), this));
    h->addWidget(rok_);
    h->addSpacing(12);
    h->addWidget(tisk_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(h);
    connect(tisk_, &QPushButton::clicked, this, [this] {
        const int year = rok_->value();
        // A year out of range keeps the dialog open and returns to the spinner, so vysledek only
        // ever receives a year within the limits.
        if (year < kPrvni || year > kPosledni) {
            rok_->setFocus();
            return;
        }
        vysledek = Value(Decimal(year));
        accept();
    });
}

bool fmobd_58::Init(const QList<Value>&)
{
    // shown as computed; the range is checked when the spinner is left
    const int year = app().obdobi.year() - 1;
    // The computed year may lie outside the accepted ones, so the spinner's range is widened to
    // hold it: 2025 gives 2022 to 2025, and 2020 gives 2020 to 2024.
    rok_->setRange(qMin(year, kPrvni), qMax(year, kPosledni));
    rok_->setValue(year);
    // Cleared so that rokPotvrzeni() sees a null result when the dialog is closed without the
    // button.
    vysledek = Value();
    return true;
}

bool fmobd_58::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == rok_ && event->type() == QEvent::FocusOut) {
        const int year = rok_->value();
        if (year < kPrvni || year > kPosledni) {
            rok_->setFocus();
            return true;
        }
    }
    return frmmodal::eventFilter(watched, event);
}

std::optional<int> rokPotvrzeni(AppState& app, int session, QWidget* parent)
{
    // The session is handed over before the dialog is constructed, so the order of these two lines
    // matters.
    app.shared_datasession = session;
    fmobd_58 dialog(app, parent);
    const std::optional<Value> r = dialog.run();
    if (!r || r->isNull())
        return std::nullopt;
    return static_cast<int>(r->number().toInt64());
}

forms::WindowDeclaration fmobd_58Window()
{
    return forms::pictures(QStringLiteral("fmobd_58"), [](forms::ScreenStage& s) -> QWidget* {
        if (!s.openCompany())
            return nullptr;
        forms::shareServiceSession(s);
        return forms::showPrepared(s.own(new fmobd_58(s.app(), &s.mainWindow())));
    });
}

}  // namespace dufo::certificates
