// One date.
#include "forms/ui/pickers/fmdatum.h"

#include "forms/ui/pickers/declarations.h"

#include "vq_class/ui/controls/dialog_buttons.h"
#include "vq_class/ui/controls/vq_datum.h"
#include "forms/ui/screen_stage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace dufo {

fmdatum::fmdatum(AppState& app, QWidget* parent) : frmmodal(app, parent)
{
    setWindowTitle(QStringLiteral("Zadání datumu"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    vyzva_ = new QLabel(this);
    datum_ = new vq_datum(this);
    datum_->setMinimumWidth(datum_->fontMetrics().horizontalAdvance(QStringLiteral("00.00.00000")) + 40);
    // The button pair works on volba_, which done() reads to learn the answer.
    tlacitka_ = new ano_ne(volba_, this);

    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Datum:"), this));
    row->addWidget(datum_);
    row->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(tlacitka_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(vyzva_);
    layout->addLayout(row);
    layout->addLayout(buttons);
    setMinimumWidth(300);
    // Starts as an empty date, so the result has the date type from the beginning.
    vysledek = Value(QDate());
}

QPushButton* fmdatum::ano() const
{
    return tlacitka_->tisk;
}

QPushButton* fmdatum::ne() const
{
    return tlacitka_->konec;
}

// Parameters are taken by position and type; a missing one or one of another type gets the
// default. An empty date counts as missing, so a prompt followed by QDate() opens on today.
bool fmdatum::Init(const QList<Value>& params)
{
    const QString prompt = !params.isEmpty() && params.at(0).type() == Value::Type::Text
                               ? params.at(0).text() : QStringLiteral("Zadejte datum:");
    const QDate d = params.size() > 1 && params.at(1).type() == Value::Type::Date && params.at(1).date().isValid()
                        ? params.at(1).date() : QDate::currentDate();
    vyzva_->setText(prompt);
    datum_->setDate(d);
    // Cleared so that closing the window without a button counts as a refusal.
    volba_ = 0;
    datum_->setFocus();
    return true;
}

// accept(), reject() and the close box all end in done(), so the result is settled here once,
// before the base ends the dialog. Only a volba_ of 1 takes the date from the box; a refusal
// replaces it with the empty date.
void fmdatum::done(int r)
{
    if (volba_ == 1) {
        // a date still being typed is taken as the box is left
        datum_->clearFocus();
        vysledek = Value(datum_->date());
    } else {
        vysledek = Value(QDate());
    }
    frmmodal::done(r);
}

namespace pickers {

QDate fmdatum(AppState& app, const QString& prompt, const QDate& byDefault)
{
    // The qualified name is needed, because inside pickers the function hides the class.
    dufo::fmdatum dialog(app);
    const auto r = dialog.run({Value(prompt), Value(byDefault)});
    // A dialog that did not open answers the empty date, the same as a refusal.
    return r && r->type() == Value::Type::Date ? r->date() : QDate();
}

}  // namespace pickers

forms::WindowDeclaration fmdatumWindow()
{
    return forms::pictures(QStringLiteral("fmdatum"), [](forms::ScreenStage& s) {
        return forms::dialogOnCompany<fmdatum>(
            s, {Value(QStringLiteral("Zadejte datum hlášení")), Value(QDate::currentDate())});
    });
}

}  // namespace dufo
