/*
 * Shows the production lines as a list with a detail page whose lower part belongs to the costing
 * module. The constructor looks for KERU.CFG once and keeps the answer in keru_, which then
 * decides what is visible, what nacti fills and what ulozit passes on. ulozit saves through
 * ulozLinku and records the outcome in saved_, which uloz returns to the base window. The window
 * declaration at the end adds sample pages with and without the module.
 */
#include "linecosting/lines/ui/fmlinky.h"

#include "forms/ui/desktop.h"
#include "forms/ui/screen_stage.h"
#include "linecosting/lines/linky.h"
#include "platform/table/engine/workarea.h"
#include "records/linky.h"
#include "settings/ui/codelists/number_box.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/controls/base_controls.h"
#include "vq_class/ui/grid/vq_grid.h"
#include "vq_class/vq_proc.h"

#include "linecosting/lines/ui/screens.h"

#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QRegularExpressionValidator>

namespace dufo::linecosting {

namespace {

codelists::WindowSetup linkySetup(bool keru)
{
    codelists::WindowSetup s;
    s.title = QStringLiteral("Seznam výrobních linek");
    s.helpTopic = 540;
    s.tables = {QStringLiteral("DOD"), QStringLiteral("LINKY")};
    s.list = {QStringLiteral("LINKY"), QStringLiteral("CISLO"), QStringLiteral("NAZEV"), {}};
    s.codeTag = QStringLiteral("CISLO");
    s.nameTag = QStringLiteral("NAZEV");
    s.newCaption = QStringLiteral("Číslo nové linky");
    s.newMask = QStringLiteral("9999");
    s.deleteWord = QStringLiteral("linku");
    // With the module the list is printed from a layout of its own.
    s.printLayout = keru ? QStringLiteral("r0linkym") : QStringLiteral("r0linky");
    s.forwardTip = QStringLiteral("Zpět");
    return s;
}

vq_tbox* textBox(QWidget* parent, int length, bool digits = false)
{
    auto* t = new vq_tbox(parent);
    t->setMaxLength(length);
    // The pattern also matches empty text, so an account can be cleared. The box is the
    // validator's parent and deletes it.
    if (digits)
        t->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), t));
    return t;
}

}  // namespace

// The marker is looked up twice because the base class is constructed before keru_ exists and
// already needs the answer for its setup. A marker added or removed later has no effect on a
// window that is open.
fmlinky::fmlinky(forms::Desktop& desktop)
    : CodeListWindow(desktop, linkySetup(keruCfg(desktop.app().startFolder))),
      keru_(keruCfg(desktop.app().startFolder))
{
    QWidget* b = body();
    cislo = new QLabel(b);
    nazev = textBox(b, 30);
    u_vynosy = textBox(b, 6, true);
    u_naklady = textBox(b, 6, true);
    // This account and o_vzdroj below are for display only: ulozit does not collect them and
    // LinkaUdaje has no place for them.
    u_naklady->setEnabled(false);
    p_vynosy = new codelists::NumberBox(4, 0, b);
    p_naklady = new codelists::NumberBox(4, 0, b);
    o_vzdroj = textBox(b, 1);
    o_vzdroj->setEnabled(false);
    agentura = new vq_checkbox(QStringLiteral("Zadávat zaměstnance agentur"), b);
    suma_linek = textBox(b, 80);
    suma_nakl = textBox(b, 80);
    for (vq_tbox* t : {u_vynosy, u_naklady, o_vzdroj})
        t->setMaximumWidth(80);

    auto* g = new QGridLayout(b);
    g->setContentsMargins(0, 0, 0, 0);
    // Labels marked as belonging to the module are gathered in modul_, so that they are shown or
    // hidden together with the controls they describe.
    const auto label = [&](const QString& text, bool modul) {
        auto* l = new QLabel(text, b);
        if (modul)
            modul_ << l;
        return l;
    };
    g->addWidget(label(QStringLiteral("Číslo:"), false), 0, 0);
    g->addWidget(cislo, 0, 1);
    g->addWidget(label(QStringLiteral("Název:"), false), 1, 0);
    g->addWidget(nazev, 1, 1, 1, 3);
    auto* heading = label(QStringLiteral("Zdroj dat na sestavu výkonů:"), true);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    g->addWidget(heading, 2, 0, 1, 4);
    g->addWidget(label(QStringLiteral("Účetnictví - výnosy (účet):"), true), 3, 0);
    g->addWidget(u_vynosy, 3, 1);
    g->addWidget(label(QStringLiteral("náklady (účet):"), true), 3, 2);
    g->addWidget(u_naklady, 3, 3);
    g->addWidget(label(QStringLiteral("ZIRW - výnosy (linka):"), true), 4, 0);
    g->addWidget(p_vynosy, 4, 1);
    g->addWidget(label(QStringLiteral("náklady (linka-doch.):"), true), 4, 2);
    g->addWidget(p_naklady, 4, 3);
    g->addWidget(label(QStringLiteral("Ostatní výnosy (T/M):"), true), 5, 0);
    g->addWidget(o_vzdroj, 5, 1);
    g->addWidget(agentura, 6, 0, 1, 4);
    g->addWidget(label(QStringLiteral("Součet linek (výnosy) - uveďte seznam oddělený čárkami např. 101,102,105:"), true), 7, 0, 1, 4);
    g->addWidget(suma_linek, 8, 0, 1, 4);
    g->addWidget(label(QStringLiteral("Součet linek (náklady a hodiny - uveďte seznam oddělený čárkami:"), true), 9, 0, 1, 4);
    g->addWidget(suma_nakl, 10, 0, 1, 4);
    g->setColumnStretch(3, 1);
    // The module's controls are created in either case and merely hidden without the module, so
    // their pointers are valid for the whole life of the window. A new module control has to be
    // added here, or it stays visible without KERU.CFG.
    modul_ << u_vynosy << u_naklady << p_vynosy << p_naklady << o_vzdroj << agentura << suma_linek << suma_nakl;
    for (QWidget* w : modul_)
        w->setVisible(keru_);
    resize(620, 480);
}

bool fmlinky::Init(const QList<Value>& params)
{
    return CodeListWindow::Init(params);
}

void fmlinky::columns(vq_grid& grid)
{
    grid.setColumnCount(2);
    grid.setColumn(1, {QStringLiteral("CISLO"), QStringLiteral("Číslo"), 60, 1, true, true, QStringLiteral("9999"), {}});
    grid.setColumn(2, {QStringLiteral("NAZEV"), QStringLiteral("Název výrobní linky"), 300, 0, true, true, {}, {}});
}

QWidget* fmlinky::nameField() const
{
    return nazev;
}

void fmlinky::nacti()
{
    rec::LINKY r;
    WorkArea* a = area();
    // When there is no row to read, the number is blanked explicitly, since a default record would
    // show its numeric default instead. The other controls take the values of the untouched
    // record.
    const bool row = a && rec::read(r, *a);
    cislo->setText(row ? r.cislo.toString() : QString());
    nazev->setText(r.nazev.trimmed());
    // The hidden controls are not filled without the module; ulozit does not read them in that
    // case either.
    if (!keru_)
        return;
    u_vynosy->setText(r.u_vynosy.trimmed());
    u_naklady->setText(r.u_naklady.trimmed());
    p_vynosy->setValue(r.p_vynosy);
    p_naklady->setValue(r.p_naklady);
    o_vzdroj->setText(r.o_vzdroj.trimmed());
    agentura->setChecked(r.agentura);
    suma_linek->setText(r.suma_linek.trimmed());
    suma_nakl->setText(r.suma_nakl.trimmed());
}

void fmlinky::ulozit()
{
    WorkArea* a = area();
    if (!a || a->eof())
        return;
    LinkaUdaje u;
    u.nazev = nazev->text();
    // Without the module these members keep their defaults. That does not clear anything in the
    // table, because ulozLinku returns after the name when keru is false.
    if (keru_) {
        u.u_vynosy = u_vynosy->text();
        u.p_vynosy = Value(p_vynosy->value());
        u.p_naklady = Value(p_naklady->value());
        u.agentura = agentura->isChecked();
        u.suma_linek = suma_linek->text();
        u.suma_nakl = suma_nakl->text();
    }
    const UlozeniLinky result = ulozLinku(*a, u, keru_);
    // Set before the base's ulozit is reached, because uloz only reports this flag.
    saved_ = result == UlozeniLinky::Ulozeno;
    switch (result) {
    case UlozeniLinky::SpatnaSumaLinek:
    case UlozeniLinky::SpatnaSumaNakl: {
        // ulozLinku checks suma_linek first, so testing it again tells which list stopped the
        // save. With "101,102" there and "101," in suma_nakl, first is false and the focus goes to
        // suma_nakl.
        const bool first = !ciselnySeznam(u.suma_linek);
        app().vq->stop(spatnyVycet());
        (first ? suma_linek : suma_nakl)->setFocus();
        return;
    }
    // A failed write also continues to the base's ulozit, with saved_ false, whereas a wrong list
    // has returned above and keeps the user on the page.
    case UlozeniLinky::Chyba:
    case UlozeniLinky::Ulozeno:
        break;
    }
    CodeListWindow::ulozit();
}

bool fmlinky::uloz()
{
    // ulozit has written the row before it comes here.
    return saved_;
}

forms::WindowDeclaration fmlinkyWindow()
{
    const QString code = QStringLiteral("FMLINKY");
    // The detail with the costing's settings: the window is made while KERU.CFG lies in the
    // start folder.
    const auto page = [](forms::ScreenStage& s, int n) -> QWidget* {
        const QString marker = s.app().startFolder + QStringLiteral("/KERU.CFG");
        // Only page 2 needs the marker, and an existing one is left alone. Opening for writing is
        // enough to create the file; the temporary QFile closes it at once, and its content does
        // not matter because only its presence is tested.
        const bool made = n == 2 && !QFile::exists(marker) && QFile(marker).open(QIODevice::WriteOnly);
        // The marker has to be in place before this call, since the window made by the factory
        // reads it in its constructor. The sample rows include one line with module values and two
        // with only a number and a name.
        QWidget* shown = codeListPage(s, forms::factoryOf<fmlinky>(), n, [](WorkArea& a) {
            const int cislo = a.fieldIndex(u"CISLO"), nazev = a.fieldIndex(u"NAZEV");
            (void)a.append({{cislo, Value(qint64(101))}, {nazev, Value(QStringLiteral("Rohlíky a pečivo"))},
                            {a.fieldIndex(u"U_VYNOSY"), Value(QStringLiteral("602"))},
                            {a.fieldIndex(u"AGENTURA"), Value(true)},
                            {a.fieldIndex(u"SUMA_LINEK"), Value(QStringLiteral("101,102"))}});
            (void)a.append({{cislo, Value(qint64(102))}, {nazev, Value(QStringLiteral("Chléb"))}});
            (void)a.append({{cislo, Value(qint64(198))}, {nazev, Value(QStringLiteral("Výrobky bez linky"))}});
        });
        // Removed only if this call created it, so a marker that was there before stays. The
        // window shown has already stored the answer in keru_ and keeps its module controls.
        if (made)
            QFile::remove(marker);
        return shown;
    };
    return forms::registryWindow<fmlinky>({code, QStringLiteral("Seznam výrobních linek"), forms::TitleRule::Fixed,
                                           forms::PassedOn::Nothing, {}, {}},
                                          forms::pageScreens(code, 2, page));
}

}  // namespace dufo::linecosting
