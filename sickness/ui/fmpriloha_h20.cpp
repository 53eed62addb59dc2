/*
 * Edits the report sent when an incapacity ends, directly on the caller's nemoc2009 object, and
 * can print it. The constructor binds the controls to fields of the item through RecordControls;
 * Init sets defaults on the item and then has the controls show it. Leaving one of the two
 * "returned to work" boxes adjusts the item and redraws, so both sides of that choice stay
 * consistent. The dialog stores nothing: "Ulož" raises the caller's flag, and runFmpriloha_h20
 * hands that flag back as its result.
 */
#include "sickness/ui/fmpriloha_h20.h"

#include "forms/not_yet.h"
#include "forms/ui/escape.h"
#include "forms/ui/screen_stage.h"
#include "platform/table/engine/workarea.h"
#include "sickness/ui/declarations.h"
#include "platform/table/engine/session.h"
#include "platform/value/runtime.h"
#include "vq_class/app_state.h"
#include "vq_class/print/tiskw.h"
#include "vq_class/vq_proc.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace dufo::sickness {

using F = rec::NEMDATA::F;

namespace {

QLabel* caption(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

// The item as the layout's `in`: its columns and its further properties by name.
class ItemObject : public print::ReportObject {
public:
    explicit ItemObject(const nemoc2009& item) : item_(item) {}
    std::optional<Value> property(const QString& name) const override
    {
        // A null value is reported as "no such property" rather than as an empty value, so the
        // layout can tell an unknown name from a known one.
        Value v = item_.property(name);
        if (v.isNull())
            return std::nullopt;
        return v;
    }

private:
    // Held by reference, not copied: the adapter must not outlive the item it was made from.
    const nemoc2009& item_;
};

}  // namespace

// item and hlaseni are kept as references, so both must live at least as long as the dialog.
// hlaseni is not reset here; the caller sets its starting value.
fmpriloha_h20::fmpriloha_h20(AppState& app, nemoc2009& item, bool zahr_ano, bool& hlaseni, QWidget* parent)
    : frmmodal(app, parent), item_(item), zahr_(zahr_ano), hlaseni_(hlaseni)
{
    setWindowTitle(QStringLiteral("Hlášení zaměstnavatele / osobydobrovolně nemocensky pojištěné  při ukončení nesch."));
    // Escape rejects without touching hlaseni_, so the caller sees the flag it passed in.
    forms::onEscape(*this, [this] { reject(); });
    RecordControls& c = controls_;
    auto* l = new QVBoxLayout(this);

    auto* person = new QGroupBox(QStringLiteral("Pojištěnec"), this);
    auto* pg = new QGridLayout(person);
    // These four boxes are not bound to the item through controls_; Init fills them once and
    // controls_.show() does not refresh them. Two pairs go on a row: for i = 3 the caption lands
    // in row 1, column 2 and the box in row 1, column 3.
    const char* const labels[] = {"Pracovník:", "Příjmení:", "Jméno:", "Rodné číslo:"};
    for (int i = 0; i < 4; ++i) {
        auto* box = new vq_tbox(person);
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::NoFocus);
        person_[size_t(i)] = box;
        pg->addWidget(caption(QString::fromUtf8(labels[i]), person), i / 2, (i % 2) * 2);
        pg->addWidget(box, i / 2, (i % 2) * 2 + 1);
    }
    l->addWidget(person);

    auto* kind = new QGroupBox(QStringLiteral("Druh hlášení"), this);
    auto* kl = new QHBoxLayout(kind);
    zam_ano_ = c.options(kind, item_, F::zam_ano,
                         {QStringLiteral("Hlášení zaměstnavatele"),
                          QStringLiteral("Hlášení osoby dobrovolně nemocensky pojištěné")});
    zahr_ano_ = c.check(kind, item_, F::zahr_ano, QStringLiteral("Zahraniční mimo Slovenska"));
    kl->addWidget(zam_ano_);
    kl->addStretch(1);
    kl->addWidget(zahr_ano_, 0, Qt::AlignTop);
    l->addWidget(kind);

    auto* end = new QGroupBox(QStringLiteral("Ukončení dočasné pracovní neschopnosti"), this);
    auto* eg = new QGridLayout(end);
    prace_ano_ = c.check(end, item_, F::prace_ano, QStringLiteral("Nastoupil(a) do zaměstnání dne:"));
    prace_od_ = c.date(end, item_, F::prace_od);
    prace_ne_ = c.check(end, item_, F::prace_ne, QStringLiteral("Nenastoupil(a) do zaměstnání z důvodu:"));
    prace_duv_ = c.text(end, item_, F::prace_duv);
    eg->addWidget(prace_ano_, 0, 0);
    eg->addWidget(prace_od_, 0, 1, Qt::AlignLeft);
    eg->addWidget(prace_ne_, 1, 0);
    eg->addWidget(prace_duv_, 1, 1);
    eg->addWidget(caption(QStringLiteral("Odpracováno hodin v poslední den neschopnosti:"), end), 2, 0);
    eg->addWidget(c.number(end, item_, F::posl_den, QStringLiteral("99.99")), 2, 1, Qt::AlignLeft);
    eg->addWidget(caption(QStringLiteral("Rozvržená směna v tento den (hodin):"), end), 3, 0);
    eg->addWidget(c.number(end, item_, F::smena, QStringLiteral("99.99")), 3, 1, Qt::AlignLeft);
    eg->setColumnStretch(1, 1);
    l->addWidget(end);

    auto* worked = new QGroupBox(QStringLiteral("Dny, kdy v době neschopnosti pracoval(a)"), this);
    auto* wg = new QGridLayout(worked);
    // od and to are paired by index: entry i of both arrays forms one interval, so they must keep
    // the same order and length.
    const rec::Field<rec::NEMDATA, QDate> od[] = {F::prace_od0, F::prace_od1, F::prace_od2,
                                                  F::prace_od3, F::prace_od4, F::prace_od5};
    const rec::Field<rec::NEMDATA, QDate> to[] = {F::prace_do0, F::prace_do1, F::prace_do2,
                                                  F::prace_do3, F::prace_do4, F::prace_do5};
    for (int i = 0; i < 6; ++i) {
        // The intervals run down three rows and then continue in a second block four columns to
        // the right. For i = 4 the row is 1 and col is 4, so "5. od:" stands in column 4 and its
        // closing date in column 7.
        const int row = i % 3, col = (i / 3) * 4;
        wg->addWidget(caption(QStringLiteral("%1. od:").arg(i + 1), worked), row, col);
        wg->addWidget(c.date(worked, item_, od[i]), row, col + 1);
        wg->addWidget(caption(QStringLiteral("do:"), worked), row, col + 2);
        wg->addWidget(c.date(worked, item_, to[i]), row, col + 3);
    }
    l->addWidget(worked);

    auto* bl = new QHBoxLayout();
    export__ = new vq_commandbutton(QStringLiteral(" export do XML"), this);
    tisk_ = new vq_commandbutton(QStringLiteral(" tisk"), this);
    uloz_ = new vq_commandbutton(QStringLiteral("Ulož"), this);
    for (QPushButton* b : {export__, tisk_, uloz_}) {
        // Otherwise Enter pressed in a field could trigger one of these buttons, since push
        // buttons in a dialog are auto-default.
        b->setAutoDefault(false);
        bl->addWidget(b);
    }
    // The stretch goes in at position 2, after export and print, which pushes "Ulož" to the right
    // edge.
    bl->insertStretch(2, 1);
    l->addLayout(bl);
    connect(export__, &QPushButton::clicked, this, &fmpriloha_h20::exportXml);
    connect(tisk_, &QPushButton::clicked, this, &fmpriloha_h20::print);
    // The only place where the flag is raised. It is set before accept() ends the dialog, because
    // the caller reads it once run() has returned.
    connect(uloz_, &QPushButton::clicked, this, [this] {
        hlaseni_ = true;
        accept();
    });

    // The two boxes exclude each other, and each has a detail that makes sense only with it.
    // Ticking "returned" clears the other box and its reason; the handler below clears the other
    // box and the return date. Unticking a box clears nothing. The change is made on the item, so
    // show() is needed to bring it to the controls.
    c.onLeave(prace_ano_, [this] {
        if (item_.prace_ano) {
            item_.prace_ne = false;
            item_.prace_duv.clear();
        }
        controls_.show();
    });
    c.onLeave(prace_ne_, [this] {
        if (item_.prace_ne) {
            item_.prace_ano = false;
            item_.prace_od = QDate();
        }
        controls_.show();
    });
}

bool fmpriloha_h20::Init(const QList<Value>&)
{
    // The caller's value for the foreign case is only a proposal: once hla_ano is set on the item,
    // the value already there is kept.
    if (!item_.hla_ano)
        item_.zahr_ano = zahr_;
    // Zero means no kind of report has been chosen yet, so it becomes 1; any other stored choice
    // stays. Both defaults must be on the item before show() below, or the controls would display
    // the old values.
    if (item_.zam_ano.isZero())
        item_.zam_ano = 1;
    // str pads the number to ten characters, so 42 comes with eight leading blanks that trimmed()
    // removes.
    person_[0]->setText(rt::str(item_.dprac, 10).trimmed());
    person_[1]->setText(item_.prijmeni);
    person_[2]->setText(item_.jmeno);
    person_[3]->setText(item_.rod_cislo);
    controls_.show();
    return true;
}

void fmpriloha_h20::exportXml()
{
    // Any answer but Yes, including closing the question, ends here with a notice.
    if (app().vq->zprava({QStringLiteral("Vytvořit soubor XML pro odeslání do datové schránky?"), app().msgcap,
                          ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::Yes})
        != ui::Answer::Yes) {
        app().vq->info(QStringLiteral("Export nebyl proveden."));
        return;
    }
    // The report file is written by the record object's gen_xml once the item forwards to the
    // writer of the report; until then its notice.
    notYet(app(), QStringLiteral("gen_xml"));
}

void fmpriloha_h20::print()
{
    // DOD is made the current work area before the layout runs. The item itself is passed as an
    // object, so the print takes its values from memory, including edits the caller has not
    // stored.
    session().select(QStringLiteral("DOD"));
    print::tiskw(app(), QStringLiteral("priloha_h20"), {nullptr, std::make_shared<ItemObject>(item_)});
}

forms::WindowDeclaration fmpriloha_h20Window()
{
    return forms::pictures(QStringLiteral("fmpriloha_h20"), [](forms::ScreenStage& s) -> QWidget* {
        // Looks for a sample item whose UKON is true, since this report belongs to a finished
        // incapacity; without one there is no picture.
        nemoc2009* item = pictureObject(s, [](WorkArea& row) { return row.value(u"UKON").value_or(Value()).logical(); });
        if (!item)
            return nullptr;
        item->prace_ano = true;
        // The return to work is the day after the last day of incapacity: an end on 14 March gives
        // 15 March.
        item->prace_od = item->datdo.addDays(1);
        item->smena = 8;
        // Static because the dialog keeps a reference to the flag and remains open after this
        // function returns; a local variable would leave that reference dangling.
        static bool hlaseni = false;
        return forms::showPrepared(s.own(new fmpriloha_h20(s.app(), *item, false, hlaseni, &s.mainWindow())));
    });
}

bool runFmpriloha_h20(AppState& app, nemoc2009& item, bool zahr_ano)
{
    // The flag starts false and only "Ulož" changes it, so every other way of closing returns
    // false. The caller has to store the item when the result is true.
    bool hlaseni = false;
    fmpriloha_h20 dialog(app, item, zahr_ano, hlaseni);
    dialog.run();
    return hlaseni;
}

}  // namespace dufo::sickness
