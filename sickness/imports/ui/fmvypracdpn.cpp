#include "sickness/imports/ui/fmvypracdpn.h"

#include "forms/ui/escape.h"
#include "forms/ui/pickers/picker_widgets.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "records/prac.h"
#include "records/record.h"
#include "sickness/imports/benefit_dialogs.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/grid/vq_grid.h"
#include "vq_class/vq_proc.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>

namespace dufo::sickness {

fmvypracdpn::fmvypracdpn(AppState& app, QWidget* parent) : frmmodal(app, parent)
{
    // Esc is the " vyber" button's: it closes on the current row as the button does
    forms::onEscape(*this, [this] { vyber_->click(); });
    setWindowTitle(QStringLiteral("Výběr pracovníka"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    grid_ = new vq_grid(app.vq.get(), this);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->horizontalHeader()->setStretchLastSection(true);
    grid_->vyber = [this] { accept(); };
    // the first four columns sort where a tag serves; the kind of employment does not
    connect(grid_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
        if (section < 4)
            grid_->reorder(section, true);
    });

    vyber_ = new QPushButton(QStringLiteral(" vyber"), this);
    vyber_->setAutoDefault(false);
    connect(vyber_, &QPushButton::clicked, this, &QDialog::accept);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(vyber_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(grid_, 1);
    layout->addLayout(bottom);
    pickers::keepFirstSize(*this, 560, 300);
}

bool fmvypracdpn::Init(const QList<Value>& params)
{
    const qint64 first = !params.isEmpty() && params.at(0).isNumeric() ? params.at(0).number().toInt64() : 0;
    const QString alias = params.size() > 1 && params.at(1).type() == Value::Type::Text ? params.at(1).text().trimmed()
                                                                                         : QStringLiteral("prac");
    const QString surname = params.size() > 2 ? params.at(2).text() : QString();
    prac_ = session().area(alias);
    if (!prac_) {
        app().vq->oznam(QStringLiteral("Soubor ") + alias.toUpper() + QStringLiteral(" není otevřen."));
        return false;
    }
    openSurnamePicker(*prac_, first, surname);
    grid_->setRecordSource(prac_);
    const QString a = prac_->alias().toLower() + QLatin1Char('.');
    grid_->setColumnCount(5);
    grid_->setColumn(1, {a + QStringLiteral("ccis"), QStringLiteral("Číslo"), 60, 1, true, true, QStringLiteral("99999"), {}});
    grid_->setColumn(2, {a + QStringLiteral("cpri"), QStringLiteral("Příjmení"), 150, 0, true, true, {}, {}});
    grid_->setColumn(3, {a + QStringLiteral("cjme"), QStringLiteral("Jméno"), 110, 0, true, true, {}, {}});
    grid_->setColumn(4, {a + QStringLiteral("cstr"), QStringLiteral("Stř."), 50, 1, true, true, QStringLiteral("99999"), {}});
    grid_->setColumn(5, {a + QStringLiteral("cpom_tx"), QStringLiteral("Prac. poměr"), 100, 0, true, true, {}, {}});
    grid_->refresh();
    grid_->setFocus();
    return true;
}

void fmvypracdpn::done(int r)
{
    if (prac_) {
        grid_->setRecordSource(nullptr);
        const qint64 chosen = prac_->eof() ? 0 : rec::get(*prac_, rec::PRAC::F::ccis).toInt64();
        closeSurnamePicker(*prac_);
        vysledek = Value(chosen);
        prac_ = nullptr;
    }
    frmmodal::done(r);
}

qint64 pickEmployeeOfSurname(AppState& app, qint64 first, const QString& surname, const QString& alias)
{
    fmvypracdpn dialog(app);
    const std::optional<Value> chosen = dialog.run({Value(first), Value(alias), Value(surname)});
    return chosen ? chosen->integer() : 0;
}

}  // namespace dufo::sickness
