// One date.
#include "shell/ui/pickers/fmdatum.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace dufo {

// Builds the box with the empty date as its answer. Init() fills in the prompt and the date later,
// so the label has no text until then.
fmdatum::fmdatum(AppState& app, QWidget* parent) : frmmodal(app, parent)
{
    setWindowTitle(QStringLiteral("Zadání datumu"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    vyzva_ = new QLabel(this);
    // the date box stands in one place here until the shared date control takes it over
    datum_ = new QDateEdit(this);
    datum_->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    datum_->setCalendarPopup(true);
    ano_ = new QPushButton(QStringLiteral(" ano"), this);
    ne_ = new QPushButton(QStringLiteral(" ne"), this);
    ano_->setToolTip(QStringLiteral("Souhlas s volbou"));
    ne_->setToolTip(QStringLiteral("Nesouhlas s volbou"));
    ano_->setDefault(true);
    // With autoDefault off, Enter still goes to " ano" when " ne" has the focus; Space presses "
    // ne".
    ne_->setAutoDefault(false);

    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Datum:"), this));
    row->addWidget(datum_);
    row->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ano_);
    buttons->addWidget(ne_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(vyzva_);
    layout->addLayout(row);
    layout->addLayout(buttons);
    setMinimumWidth(300);

    // Set before any button can be pressed, so closing the window from its title bar leaves the
    // same answer as " ne".
    vysledek = Value(QDate());
    // The answer is stored before accept() ends the dialog.
    connect(ano_, &QPushButton::clicked, this, [this] {
        vysledek = Value(datum_->date());
        accept();
    });
    connect(ne_, &QPushButton::clicked, this, [this] {
        vysledek = Value(QDate());
        reject();
    });
}

// A parameter that is missing or of another type is replaced by its default, so Init() always
// succeeds.
bool fmdatum::Init(const QList<Value>& params)
{
    const QString prompt = !params.isEmpty() && params.at(0).type() == Value::Type::Text
                               ? params.at(0).text() : QStringLiteral("Zadejte datum:");
    // The isValid() test matters: the picker below passes on a null QDate when its caller gives no
    // default, and the box then shows today.
    const QDate d = params.size() > 1 && params.at(1).type() == Value::Type::Date && params.at(1).date().isValid()
                        ? params.at(1).date() : QDate::currentDate();
    vyzva_->setText(prompt);
    datum_->setDate(d);
    datum_->setFocus();
    return true;
}

namespace pickers {

QDate fmdatum(AppState& app, const QString& prompt, const QDate& byDefault)
{
    // The class needs its namespace here, because inside pickers the plain name means this
    // function.
    dufo::fmdatum dialog(app);
    const auto r = dialog.run({Value(prompt), Value(byDefault)});
    // No result, or one that is not a date, becomes the null date, so callers have one case to
    // test.
    return r && r->type() == Value::Type::Date ? r->date() : QDate();
}

}  // namespace pickers

}  // namespace dufo
