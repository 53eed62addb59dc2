/*
 * Adapts the general list window to the table BENEFITY, adding a wage component box, an identifier
 * for each row and an order by description. nacti fills the box from the current row, and uloz
 * puts it back into the row. The overrides call their base versions at different points: usefiles
 * and nacti first, so that the area is ready, and uloz last, so that the base stores the values
 * just put in. Picking a component changes the box only, until uloz runs.
 */
#include "employees/ui/benefits/fmbenefity.h"

#include "employees/ui/benefits/declarations.h"

#include "employees/benefits/benefity.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/value/runtime.h"
#include "forms/frm_admin.h"
#include "forms/ui/pickers/fmvyber.h"
#include "records/benefity.h"
#include "records/slm.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/controls/base_controls.h"
#include "forms/ui/screen_stage.h"

#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>

namespace dufo::employees {

using BenF = rec::BENEFITY::F;
using SlmF = rec::SLM::F;

namespace {

codelists::NameListSetup benefitySetup()
{
    codelists::NameListSetup s;
    codelists::WindowSetup& w = s.window;
    w.title = QStringLiteral("Zaměstnanecké benefity");
    w.helpTopic = 540;
    // SLM is here because pickComponent reads the chosen component from it.
    w.tables = {QStringLiteral("DOD"), QStringLiteral("SLM"), QStringLiteral("BENEFITY")};
    w.list = {QStringLiteral("BENEFITY"), QStringLiteral("CISLO"), QStringLiteral("POPIS"), {}};
    w.codeTag = QStringLiteral("CISLO");
    // Names the tag that usefiles creates when the table has none.
    w.nameTag = QStringLiteral("POPIS");
    w.newCaption = QStringLiteral("Číslo nového benefitu");
    w.newMask = QStringLiteral("9999999999");
    w.deleteWord = QStringLiteral("benefit");
    w.printLayout = QStringLiteral("r0benefity");
    w.printKeepsPosition = false;
    s.codeCaption = QStringLiteral("Číslo:");
    s.nameCaption = QStringLiteral("Popis:");
    s.codeHeader = QStringLiteral("Číslo");
    s.nameHeader = QStringLiteral("Popis");
    s.nameLength = 20;
    return s;
}

// A number box of at most three characters that opens the component picker on a double click. It
// keeps a reference to the window, so it must not outlive it; as a child of the window's body it
// does not.
class ComponentBox : public vq_tbox {
public:
    ComponentBox(fmbenefity& w, QWidget* parent) : vq_tbox(parent), w_(w) { setMaxLength(3); }

protected:
    void mouseDoubleClickEvent(QMouseEvent*) override { w_.pickComponent(); }

private:
    fmbenefity& w_;
};

}  // namespace

fmbenefity::fmbenefity(forms::Desktop& desktop) : NameListWindow(desktop, benefitySetup())
{
    QWidget* b = body();
    slozka = new ComponentBox(*this, b);
    slozka->setInputMask(QStringLiteral("999"));
    slozka->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 16);
    // The label and the box take the third row of the body's grid; with another kind of layout
    // neither would be placed by it.
    if (auto* g = qobject_cast<QGridLayout*>(b->layout())) {
        g->addWidget(new QLabel(QStringLiteral("Složka mzdy:"), b), 2, 0);
        g->addWidget(slozka, 2, 1, Qt::AlignLeft);
    }
}

bool fmbenefity::usefiles()
{
    if (!NameListWindow::usefiles())
        return false;
    // the description has no tag of the dictionary's: one is added for ordering by it
    WorkArea* a = area();
    // A missing area is not a failure here: the base version has already reported success.
    if (!a)
        return true;
    // The tag stays in the table, so later openings find it and create nothing. Names are compared
    // without case.
    for (const TagDef& t : a->table().tags())
        if (t.name.compare(QLatin1String("POPIS"), Qt::CaseInsensitive) == 0)
            return true;
    a->table().createTag({QStringLiteral("POPIS"), QStringLiteral("POPIS"), QString()});
    return true;
}

void fmbenefity::nacti()
{
    NameListWindow::nacti();
    WorkArea* a = area();
    const bool row = a && !a->eof();
    // Padded on the left to the three places of the mask: 7 is shown as two blanks and "7".
    // Without a row the box is emptied, so it does not show the previous row's number.
    slozka->setText(row ? QString::number(rec::get(*a, BenF::slozka).toInt()).rightJustified(3, u' ') : QString());
    // a new kind gets its identifier; a restored one keeps the one its drawings refer to
    if (row && rec::get(*a, BenF::id).trimmed().isEmpty())
        a->replace(BenF::id, Value(rt::uniqueName()));
}

bool fmbenefity::uloz()
{
    WorkArea* a = area();
    if (!a || a->eof())
        return false;
    // The identifier is checked again before storing, so that a row is not saved without one.
    if (rec::get(*a, BenF::id).trimmed().isEmpty())
        a->replace(BenF::id, Value(rt::uniqueName()));
    // The trim removes the padding from nacti, and a box without a number gives 0. This has to
    // come before the base call, which does the storing.
    a->replace(BenF::slozka, Value(Decimal(slozka->text().trimmed().toInt())));
    return NameListWindow::uloz();
}

void fmbenefity::pickComponent()
{
    if (forms::frm_admin* fa = app().frm_app)
        fa->aParam = {Value(QStringLiteral("0-399"))};
    // The picker is given only the application object, so the session and the parameter are set on
    // it before the call.
    app().shared_datasession = dataSession();
    // When the picker reports no choice, the box keeps its number.
    if (!pickers::fmvyber(app(), slozka->text().trimmed().toInt()))
        return;
    // The choice is read from the current row of SLM, so nothing may move that area between the
    // picker and this line.
    if (WorkArea* slm = session().area(QStringLiteral("SLM")))
        slozka->setText(QString::number(rec::get(*slm, SlmF::lcis).toInt()).rightJustified(3, u' '));
}

forms::WindowDeclaration fmbenefityWindow()
{
    // The same code names both the window and its screen, so the two have to change together.
    const QString code = QStringLiteral("FMBENEFITY");
    return forms::registryWindow<fmbenefity>({code, QStringLiteral("Zaměstnanecké benefity")},
                                             {forms::mainWindowScreen(code, 20, 20)});
}

}  // namespace dufo::employees
