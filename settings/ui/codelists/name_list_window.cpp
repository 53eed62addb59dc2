/*
 * Serves two code lists with one window class whose detail is a read-only code and an editable
 * name. The setup functions supply the table, field names, captions and lengths, and fmstred and
 * fmrizika do no more than pass theirs on. The base class receives the window part, from which
 * columns(), nacti() and uloz() later take the field names. A further list of this shape needs a
 * setup function, a small subclass and a window declaration, but no new load or save code.
 */
#include "settings/ui/codelists/name_list_window.h"

#include "settings/ui/codelists/declarations.h"

#include "platform/table/engine/workarea.h"
#include "vq_class/ui/controls/base_controls.h"
#include "vq_class/ui/grid/vq_grid.h"
#include "forms/ui/screen_stage.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"
#include "platform/table/engine/session.h"

#include <QGridLayout>
#include <QLabel>

namespace dufo::codelists {

namespace {

// The returned setup is a temporary that lives only while the window is being constructed.
NameListSetup strediskaSetup()
{
    NameListSetup s;
    WindowSetup& w = s.window;
    w.title = QStringLiteral("Seznam středisek");
    w.helpTopic = 540;
    w.tables = {QStringLiteral("DOD"), QStringLiteral("STR")};
    w.list = {QStringLiteral("STR"), QStringLiteral("SCIS"), QStringLiteral("SNAZ"), {}};
    w.codeTag = QStringLiteral("SCIS");
    w.nameTag = QStringLiteral("SNAZ");
    w.newCaption = QStringLiteral("Číslo nového střediska");
    w.newMask = QStringLiteral("999");
    w.deleteWord = QStringLiteral("středisko");
    w.printLayout = QStringLiteral("r0stred");
    w.printKeepsPosition = false;
    s.codeCaption = QStringLiteral("Číslo:");
    s.nameCaption = QStringLiteral("Název:");
    s.codeHeader = QStringLiteral("Číslo");
    s.nameHeader = QStringLiteral("Název");
    s.nameLength = 20;
    return s;
}

NameListSetup rizikaSetup()
{
    NameListSetup s;
    WindowSetup& w = s.window;
    w.title = QStringLiteral("Rizikové faktory");
    w.helpTopic = 540;
    w.tables = {QStringLiteral("DOD"), QStringLiteral("RIZIKA")};
    w.list = {QStringLiteral("RIZIKA"), QStringLiteral("KOD"), QStringLiteral("NAZEV"), {}};
    w.codeTag = QStringLiteral("KOD");
    w.nameTag = QStringLiteral("NAZEV");
    w.newCaption = QStringLiteral("Nové riziko");
    // A code of one character, where the cost centres use three digits. The suggestion "X" below
    // fits this mask.
    w.newMask = QStringLiteral("!");
    w.newSuggestion = Value(QStringLiteral("X"));
    w.deleteWord = QStringLiteral("riziko");
    w.printLayout = QStringLiteral("r0rizika");
    w.printKeepsPosition = false;
    w.forwardTip = QStringLiteral("Zpět");
    s.codeCaption = QStringLiteral("Kód rizika:");
    s.nameCaption = QStringLiteral("Název zizika");
    s.codeHeader = QStringLiteral("Číslo");
    s.nameHeader = QStringLiteral("Název");
    s.nameLength = 30;
    return s;
}

}  // namespace

// The two headers are copied into members because the base class gets only setup.window and
// columns() needs them after the setup object is gone. The captions and the name length are used
// up here.
NameListWindow::NameListWindow(forms::Desktop& desktop, const NameListSetup& setup)
    : CodeListWindow(desktop, setup.window), codeHeader_(setup.codeHeader), nameHeader_(setup.nameHeader)
{
    QWidget* b = body();
    kod = new QLabel(b);
    nazev = new vq_tbox(b);
    nazev->setMaxLength(setup.nameLength);
    // The width follows the length: three quarters of a row of capital M, so a length of 20 gives
    // room for 15 of them. M is a wide letter, so ordinary names of full length mostly fit.
    nazev->setMinimumWidth(fontMetrics().horizontalAdvance(QString(setup.nameLength, u'M')) * 3 / 4);
    auto* g = new QGridLayout(b);
    g->setContentsMargins(0, 0, 0, 0);
    g->addWidget(new QLabel(setup.codeCaption, b), 0, 0);
    g->addWidget(kod, 0, 1);
    g->addWidget(new QLabel(setup.nameCaption, b), 1, 0);
    g->addWidget(nazev, 1, 1);
    g->setColumnStretch(2, 1);
    resize(460, 360);
}

void NameListWindow::columns(vq_grid& grid)
{
    // Here setup() is the inherited method that returns the window part. In the constructor the
    // same name means the parameter.
    const QString code = setup().list.codeField, name = setup().list.nameField;
    grid.setColumnCount(2);
    grid.setColumn(1, {code, codeHeader_, 60, 3, true, true, {}, {}});
    grid.setColumn(2, {name, nameHeader_, 300, 0, true, true, {}, {}});
}

QWidget* NameListWindow::nameField() const
{
    return nazev;
}

void NameListWindow::nacti()
{
    WorkArea* a = area();
    const bool row = a && !a->eof();
    // With no area or no current row both controls are emptied, so the previous row does not stay
    // on view.
    kod->setText(row ? codeText(*a, setup().list.codeField) : QString());
    // A field that yields no value is shown as an empty name.
    nazev->setText(row ? a->value(setup().list.nameField).value_or(Value(QString())).text().trimmed() : QString());
}

// Only the name is written. The code is shown in a label and cannot be changed on this page.
bool NameListWindow::uloz()
{
    WorkArea* a = area();
    return a && ulozNazev(*a, setup().list.nameField, nazev->text());
}

fmstred::fmstred(forms::Desktop& desktop) : NameListWindow(desktop, strediskaSetup()) {}

fmrizika::fmrizika(forms::Desktop& desktop) : NameListWindow(desktop, rizikaSetup()) {}

forms::WindowDeclaration fmstredWindow()
{
    const QString code = QStringLiteral("FMSTRED");
    const auto list = [](forms::ScreenStage& s) { return codeListScreen(s, forms::factoryOf<fmstred>()); };
    return forms::registryWindow<fmstred>({code, QStringLiteral("Seznam středisek")}, {{code, list}});
}

namespace {

// The risk factors with two rows of their own (the demo company has none).
QWidget* riskFactors(forms::ScreenStage& s)
{
    // The company is opened first, and the table is tried only if that worked. Either failure ends
    // without a screen.
    if (!s.openCompany() || !openTable(s.app(), QStringLiteral("RIZIKA")))
        return nullptr;
    WorkArea* r = s.app().vq->session().area(QStringLiteral("RIZIKA"));
    // Rows are added only to an empty table, so building the screen again does not add them twice.
    if (r && r->recordCount() == 0) {
        // The fields are addressed by position: 0 holds the code letter and 1 the name.
        r->append({{0, Value(QStringLiteral("H"))}, {1, Value(QStringLiteral("Hluk"))}});
        r->append({{0, Value(QStringLiteral("P"))}, {1, Value(QStringLiteral("Prach"))}});
        // The rows are written before the screen is made, and a failed write gives no screen.
        if (!r->write())
            return nullptr;
    }
    return codeListScreen(s, forms::factoryOf<fmrizika>());
}

}  // namespace

forms::WindowDeclaration fmrizikaWindow()
{
    // The screen comes from riskFactors() and not straight from codeListScreen(), so that the list
    // has rows to show.
    return forms::registryWindow<fmrizika>({QStringLiteral("FMRIZIKA"), QStringLiteral("Rizikové faktory")},
                                           {{QStringLiteral("FMRIZIKA"), riskFactors}});
}

}  // namespace dufo::codelists
