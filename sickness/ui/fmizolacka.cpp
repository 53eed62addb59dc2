/*
 * Binds the isolation fields of one sick-pay item to a modal dialog and recalculates them when a
 * date, the hours or the manual flag is left. The edits meet in prepoc, which lets prepoc_iz
 * change the item and then redraws the boxes. The dialog works on the caller's item by reference,
 * so the item must outlive it and keeps the results after closing. Both the button and Esc accept,
 * so neither of them undoes anything.
 */
#include "sickness/ui/fmizolacka.h"

#include "forms/ui/escape.h"
#include "forms/ui/pickers/fmkalendar.h"
#include "forms/ui/screen_stage.h"
#include "platform/table/engine/workarea.h"
#include "sickness/ui/declarations.h"
#include "sickness/isolation.h"
#include "vq_class/app_state.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace dufo::sickness {

using F = rec::NEMDATA::F;

fmizolacka::fmizolacka(AppState& app, nemoc2009& item, QWidget* parent) : frmmodal(app, parent), item_(item)
{
    setWindowTitle(QStringLiteral("Výpočet kompenzace - Izolačka"));
    auto* l = new QVBoxLayout(this);
    auto* g = new QGridLayout();
    l->addLayout(g);
    RecordControls& c = controls_;
    int row = 0;
    // The row counter moves on after the second cell, so the order of the calls is the order on
    // screen.
    const auto add = [&](const QString& text, QWidget* w) {
        auto* label = new QLabel(text, this);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        g->addWidget(label, row, 0);
        g->addWidget(w, row++, 1, Qt::AlignLeft);
    };
    // Result boxes are bound like the input boxes, which lets one controls_.show() refresh them,
    // but are read-only because prepoc_iz supplies their values.
    const auto result = [&](const QString& text, const rec::Field<rec::NEMDATA, Decimal>& f, const QString& mask) {
        vq_tbox* box = c.number(this, item_, f, mask);
        c.setReadOnly(box, true);
        add(text, box);
        return box;
    };

    iz_od_ = c.date(this, item_, F::iz_od);
    iz_do_ = c.date(this, item_, F::iz_do);
    // The two dates share one grid cell, so they are moved from the dialog into a widget of their
    // own.
    auto* dates = new QWidget(this);
    auto* dl = new QHBoxLayout(dates);
    dl->setContentsMargins(0, 0, 0, 0);
    dl->addWidget(iz_od_);
    dl->addWidget(new QLabel(QStringLiteral("do:"), dates));
    dl->addWidget(iz_do_);
    iz_od_->setParent(dates);
    iz_do_->setParent(dates);
    add(QStringLiteral("Platba karanteny, izolace od:"), dates);
    result(QStringLiteral("Počet dnů v karanténě (max.14):"), F::dnu_iz_p, QStringLiteral("999"));
    result(QStringLiteral("Již zaplacené dny:"), F::dnu_iz_z, QStringLiteral("99"));
    hod_iz_p_ = c.number(this, item_, F::hod_iz_p, QStringLiteral("999.99"));
    add(QStringLiteral("Počet hod., které by odprac. v době karantény:"), hod_iz_p_);
    result(QStringLiteral("Hod. průměr:"), F::dprum, QStringLiteral("999999.999"));
    result(QStringLiteral("Red. průměr:"), F::dprum_red, QStringLiteral("99 999.999"));
    result(QStringLiteral("Výpočet náhrady za neschopnost:"), F::dcast_nah, QStringLiteral("99 999.99"));
    result(QStringLiteral("90% prům. výdelku za karantenu:"), F::dcastiz_90, QStringLiteral("99 999.99"));
    result(QStringLiteral("Kompenzace na den:"), F::iz_den, QStringLiteral("999.999"));
    dcastka_iz_ = result(QStringLiteral("Částka kompenzace - IZOLAČKA:"), F::dcastka_iz, QStringLiteral("99 999.99"));
    QFont bold = dcastka_iz_->font();
    bold.setBold(true);
    dcastka_iz_->setFont(bold);
    rucne_iz_ = c.check(this, item_, F::rucne_iz, QStringLiteral("Opraveno ručně:"));
    rucne_iz_->setLayoutDirection(Qt::RightToLeft);
    g->addWidget(rucne_iz_, row++, 0, 1, 2, Qt::AlignLeft);

    navrat_ = new vq_commandbutton(QStringLiteral("návrat zpět"), this);
    // Otherwise Enter pressed in a box could trigger this button and close the dialog.
    navrat_->setAutoDefault(false);
    auto* bl = new QHBoxLayout();
    bl->addStretch(1);
    bl->addWidget(navrat_);
    l->addLayout(bl);
    connect(navrat_, &QPushButton::clicked, this, &fmizolacka::accept);
    forms::onEscape(*this, [this] { navrat_->click(); });

    for (vq_datum* box : {iz_od_, iz_do_}) {
        c.onLeave(box, [this] { prepoc(); });
        onDoubleClick(box, [this, box] { pickDate(box); });
    }
    c.onLeave(hod_iz_p_, [this] { prepoc(); });
    c.onLeave(rucne_iz_, [this] { handEntry(); });
}

bool fmizolacka::Init(const QList<Value>&)
{
    // The hours can be typed only while the item is marked as corrected by hand. The first prepoc
    // then fills the results before the user sees them.
    controls_.setReadOnly(hod_iz_p_, !item_.rucne_iz);
    prepoc();
    return true;
}

void fmizolacka::prepoc()
{
    // The calculation changes only the item; without show() the boxes would keep the old numbers.
    prepoc_iz(item_);
    controls_.show();
}

void fmizolacka::pickDate(vq_datum* box)
{
    // With an empty date the calendar opens at today, but still receives the empty date as the
    // current value.
    const QDate at = box->date().isNull() ? QDate::currentDate() : box->date();
    box->setDate(pickers::fmkalendar(app(), at, box->date()));
}

void fmizolacka::handEntry()
{
    // The flag is read from the item, so the bound check box must have stored it before this runs.
    controls_.setReadOnly(hod_iz_p_, !item_.rucne_iz);
    prepoc();
}

void runFmizolacka(AppState& app, nemoc2009& item)
{
    fmizolacka dialog(app, item);
    dialog.run();
}

forms::WindowDeclaration fmizolackaWindow()
{
    return forms::pictures(QStringLiteral("fmizolacka"), [](forms::ScreenStage& s) -> QWidget* {
        nemoc2009* item =
            pictureObject(s, [](WorkArea& row) { return row.value(u"IZOLACKA").value_or(Value()).logical(); });
        if (!item)
            return nullptr;
        // The item is calculated before the dialog is built on it.
        item->prepocet();
        return forms::showPrepared(s.own(new fmizolacka(s.app(), *item, &s.mainWindow())));
    });
}

}  // namespace dufo::sickness
