/*
 * Asks the user for one date in a modal window and hands the answer back as a Value. askDate
 * builds the dialog and runs it with the question and the default date; Init loads them into the
 * controls, and the two buttons set vysledek before they close the window.
 */
#include "cssz/ui/inputdat.h"

#include "vq_class/app_state.h"
#include "vq_class/ui/controls/base_controls.h"
#include "vq_class/ui/controls/vq_datum.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace dufo::cssz {

inputdat::inputdat(AppState& app, QWidget* parent) : frmmodal(app, parent)
{
    setWindowTitle(app.msgcap);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    otazka_ = new QLabel(this);
    otazka_->setWordWrap(true);
    datum_ = new vq_datum(this);
    datum_->setMinimumWidth(datum_->fontMetrics().horizontalAdvance(QStringLiteral("00.00.00000")) + 40);
    ano_ = new vq_commandbutton(QStringLiteral("Ano"), this);
    ne_ = new vq_commandbutton(QStringLiteral("Ne"), this);
    // Neither button may become the dialog's automatic default, otherwise Enter in the date box
    // could press it.
    ano_->setAutoDefault(false);
    ne_->setAutoDefault(false);

    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Zadejte datum:"), this));
    row->addWidget(datum_);
    row->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ano_);
    buttons->addWidget(ne_);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(otazka_);
    layout->addLayout(row);
    layout->addLayout(buttons);
    setMinimumWidth(340);
    // Set before any button is pressed, so closing the window by other means leaves the empty date
    // as the result.
    vysledek = Value(QDate());

    connect(ano_, &QPushButton::clicked, this, [this] {
        // a date still being typed is taken as the box is left
        datum_->clearFocus();
        vysledek = Value(datum_->date());
        accept();
    });
    connect(ne_, &QPushButton::clicked, this, [this] {
        vysledek = Value(QDate());
        reject();
    });
}

bool inputdat::Init(const QList<Value>& params)
{
    // Missing parameters are tolerated: no question gives an empty label, no default an empty
    // date.
    otazka_->setText(!params.isEmpty() ? params.at(0).text() : QString());
    datum_->setDate(params.size() > 1 ? params.at(1).date() : QDate());
    datum_->setFocus();
    return true;
}

QDate askDate(AppState& app, const QString& question, const QDate& byDefault, QWidget* parent)
{
    inputdat dialog(app, parent);
    const auto r = dialog.run({Value(question), Value(byDefault)});
    // A missing result or one that is not a date also comes out as the empty date, so callers test
    // only that.
    return r && r->type() == Value::Type::Date ? r->date() : QDate();
}

}  // namespace dufo::cssz
