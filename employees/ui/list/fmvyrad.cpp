// The retirement dialog of the employee list.
#include "employees/ui/list/fmvyrad.h"

#include "employees/list/employee_list.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "forms/ui/pickers/fmkalendar.h"
#include "records/dod.h"
#include "records/prac.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/controls/vq_datum.h"
#include "vq_class/vq_proc.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace dufo::employees {

using PracF = rec::PRAC::F;
using DodF = rec::DOD::F;

// The controls get their content in two stages: the constructor only builds them, and Init() fills
// the name and the date from the PRAC row once there is a session to read.
fmvyrad::fmvyrad(AppState& app, QWidget* parent) : frmmodal(app, parent)
{
    setWindowTitle(QStringLiteral("Vyřazení pracovníka ze seznamu aktivních"));
    jmeno_ = new QLabel(this);
    QFont bold = jmeno_->font();
    bold.setBold(true);
    jmeno_->setFont(bold);
    datum_ = new vq_datum(this);
    datum_->setObjectName(QStringLiteral("datum"));
    // Events of the date box pass through eventFilter() first, where a double click or Space is
    // turned into the calendar.
    datum_->installEventFilter(this);
    vyradit_ = new QPushButton(QStringLiteral("Vyřadit"), this);
    storno_ = new QPushButton(QStringLiteral("Storno"), this);
    // With autoDefault off, QDialog does not pick one of these buttons as the one that Enter
    // presses from the date box.
    vyradit_->setAutoDefault(false);
    storno_->setAutoDefault(false);
    auto* g = new QGridLayout(this);
    g->addWidget(jmeno_, 0, 0, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Vyřazen dne:"), this), 1, 0);
    g->addWidget(datum_, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(vyradit_);
    buttons->addWidget(storno_);
    g->addLayout(buttons, 2, 0, 1, 2);
    connect(vyradit_, &QPushButton::clicked, this, &fmvyrad::vyrad);
    connect(storno_, &QPushButton::clicked, this, &QDialog::reject);
}

// Returns false when PRAC is not open or stands past its last row, since there is then no worker
// to retire. Otherwise the date is preset from cdatk of the current row, and vyrad() later reads
// whatever the user has left in the box.
bool fmvyrad::Init(const QList<Value>&)
{
    WorkArea* prac = session().area(QStringLiteral("PRAC"));
    if (!prac || prac->eof())
        return false;
    jmeno_->setText(rec::get(*prac, PracF::cjme).trimmed() + QStringLiteral("  ") +
                    rec::get(*prac, PracF::cpri).trimmed());
    datum_->setDate(rec::get(*prac, PracF::cdatk));
    return true;
}

// The calendar opens on the date in the box, or on today when the box holds no valid date. The
// original date is passed along as well, and the box takes what the picker returns.
void fmvyrad::kalendar()
{
    const QDate d = datum_->date();
    app().shared_datasession = dataSession();
    datum_->setDate(pickers::fmkalendar(app(), d.isValid() ? d : QDate::currentDate(), d, true, false));
}

// Returning true ends the handling here, so the date box itself sees neither the double click nor
// the Space. Other events go on to the base class.
bool fmvyrad::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == datum_) {
        if (event->type() == QEvent::MouseButtonDblClick ||
            (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space)) {
            kalendar();
            return true;
        }
    }
    return frmmodal::eventFilter(watched, event);
}

// Works in a fixed order: confirm, mark the PRAC row, then ask about the worker's other rows. A
// refusal or a failed marking ends in reject() before the second question, so the rows are not
// touched unless the worker has been marked.
void fmvyrad::vyrad()
{
    AppState& a = app();
    DataSession& s = session();
    WorkArea* prac = s.area(QStringLiteral("PRAC"));
    if (!prac || prac->eof()) {
        reject();
        return;
    }
    const qint64 ccis = rec::get(*prac, PracF::ccis).toInt64();
    const QString question = otazkaVyrazeni(ccis, rec::get(*prac, PracF::cjme),
                                            rec::get(*prac, PracF::cpri));
    if (a.vq->zprava({question, QStringLiteral("Dotaz"), ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::Yes}) !=
        ui::Answer::Yes) {
        reject();
        return;
    }
    // The date is read after the confirmation and used for both the PRAC row and the related rows,
    // so the two get the same end.
    const QDate end = datum_->date();
    QString error;
    if (!oznacVyrazeni(*prac, end, &error)) {
        a.vq->chyba(1, error, QStringLiteral("FMVYRAD"), true);
        reject();
        return;
    }
    // No is the default: the deductions and the month's rows are needed after the employment.
    if (a.vq->zprava({otazkaRadku(), a.msgcap, ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::No}) == ui::Answer::Yes) {
        WorkArea* dod = s.area(QStringLiteral("DOD"));
        // The period comes from DOD when that table is open in the session, otherwise from the
        // application's current period.
        const int period = dod ? int(rec::get(*dod, DodF::dobdz).toInt64()) : a.obdobi.toInt();
        vyraditRadky(a, s, ccis, end, period);
    }
    // Answering No to the second question still accepts the dialog, because the worker is already
    // marked by then.
    accept();
}

}  // namespace dufo::employees
