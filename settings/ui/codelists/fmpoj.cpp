/*
 * Fits the shared list-and-detail window to the table POJ with a setup, five grid columns and a
 * page of input controls. nacti() fills the controls from the current row through a rec::POJ, and
 * uloz() collects them into a fresh one for ulozPojistovnu(), so a field added to the page belongs
 * in both. The two check boxes drive nastav(), which decides whether the variable symbol and the
 * code can be edited. The export folder takes its own path: vyberAdresar() writes it at once, and
 * uloz() leaves it out.
 */
#include "settings/ui/codelists/fmpoj.h"

#include "settings/ui/codelists/declarations.h"

#include "platform/table/engine/workarea.h"
#include "platform/table/file/paths.h"
#include "platform/ui/modal.h"
#include "records/poj.h"
#include "settings/codelists/pojistovny.h"
#include "settings/ui/codelists/number_box.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/grid/vq_grid.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>

namespace dufo::codelists {

using PojF = rec::POJ::F;

namespace {

WindowSetup pojistovnySetup()
{
    WindowSetup s;
    s.title = QStringLiteral("Seznam pojišťoven");
    s.helpTopic = 530;
    s.tables = {QStringLiteral("DOD"), QStringLiteral("POJ")};
    s.list = {QStringLiteral("POJ"), QStringLiteral("JCIS"), QStringLiteral("JNAZ"), {}};
    s.codeTag = QStringLiteral("JCIS");
    s.nameTag = QStringLiteral("JNAZ");
    s.newCaption = QStringLiteral("Číslo nové pojišťovny");
    // The same two-digit mask as on the code column in columns(); the two should change together.
    s.newMask = QStringLiteral("99");
    s.deleteWord = QStringLiteral("pojišťovnu");
    s.printLayout = QStringLiteral("r0poj");
    return s;
}

vq_tbox* textBox(QWidget* parent, int length)
{
    auto* t = new vq_tbox(parent);
    t->setMaxLength(length);
    return t;
}

}  // namespace

fmpoj::fmpoj(forms::Desktop& desktop) : CodeListWindow(desktop, pojistovnySetup())
{
    QWidget* b = body();
    // A label, not an input box: the code of an existing row is shown but cannot be edited here,
    // and uloz() does not carry it.
    cislo = new QLabel(b);
    nazev = textBox(b, 20);
    ucet = textBox(b, 23);
    variabilni = new NumberBox(10, 0, b);
    konstantni = new NumberBox(4, 0, b);
    kod = new NumberBox(4, 0, b);
    nazev1 = textBox(b, 30);
    nazev2 = textBox(b, 30);
    ulice = textBox(b, 30);
    psc = new NumberBox(5, 0, b);
    mesto = textBox(b, 30);
    telefon = textBox(b, 30);
    fax = textBox(b, 30);
    email = textBox(b, 30);
    osoba = textBox(b, 30);
    export_ = textBox(b, 100);
    export_->setReadOnly(true);
    // The box is read-only, so its text changes only through nacti() and the folder dialog, which
    // a double click caught by this filter opens.
    export_->installEventFilter(this);
    penzijni = new vq_checkbox(QStringLiteral("Pojišťovna pro penzijní připojištění"), b);
    duchodove = new vq_checkbox(QStringLiteral("Pojišťovna pro důchodové spoření (II.pilíř)"), b);
    connect(penzijni, &QCheckBox::toggled, this, [this] { nastav(); });
    connect(duchodove, &QCheckBox::toggled, this, [this] { nastav(); });

    auto* g = new QGridLayout(b);
    g->setContentsMargins(0, 0, 0, 0);
    int row = 0;
    // Puts a caption in column 0 and the control from column 1 on. The default span of 3 fills
    // columns 1 to 3, while a span of 1 keeps the control at its own width on the left. An empty
    // caption leaves column 0 free, as for the second and third address lines.
    auto line = [&](const QString& caption, QWidget* w, int span = 3) {
        if (!caption.isEmpty())
            g->addWidget(new QLabel(caption, b), row, 0);
        g->addWidget(w, row, 1, 1, span, span == 1 ? Qt::AlignLeft : Qt::Alignment());
        ++row;
    };
    line(QStringLiteral("Číslo:"), cislo, 1);
    line(QStringLiteral("Název:"), nazev);
    line(QStringLiteral("Účet:"), ucet);
    line(QStringLiteral("Variabilní s.:"), variabilni, 1);
    line(QStringLiteral("Konstantní s.:"), konstantni, 1);
    line(QStringLiteral("Kód ZP:"), kod, 1);
    line(QStringLiteral("Adresa:"), nazev1);
    line(QString(), nazev2);
    line(QString(), ulice);
    auto* town = new QHBoxLayout;
    town->addWidget(psc);
    town->addWidget(mesto, 1);
    g->addLayout(town, row++, 1, 1, 3);
    line(QStringLiteral("Telefon:"), telefon);
    line(QStringLiteral("Fax:"), fax);
    line(QStringLiteral("E-mail:"), email);
    line(QStringLiteral("Osoba:"), osoba);
    g->addWidget(penzijni, row++, 0, 1, 4);
    g->addWidget(duchodove, row++, 0, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("Zadej cestu pro export (vyberte dvojklikem):"), b), row++, 0, 1, 4);
    g->addWidget(export_, row++, 0, 1, 4);
    // Spare width goes to column 3, which the wide text boxes cover and the single-column number
    // boxes do not, so only the former grow with the window.
    g->setColumnStretch(3, 1);
    // Init() of the base class takes this size as the design size, raised where the minimum hint
    // is larger.
    resize(640, 600);
}

// These column numbers start at 1, while the base class tests grid columns from 0. The code and
// the name must stay first and second, since ordering by header click and the keys F8 and Enter
// depend on those positions.
void fmpoj::columns(vq_grid& grid)
{
    grid.setColumnCount(5);
    grid.setColumn(1, {QStringLiteral("JCIS"), QStringLiteral("Číslo"), 50, 1, true, true, QStringLiteral("99"), {}});
    grid.setColumn(2, {QStringLiteral("JNAZ"), QStringLiteral("Název pojišťovny"), 200, 0, true, true, {}, {}});
    grid.setColumn(3, {QStringLiteral("JKOD"), QStringLiteral("Kód ZP"), 60, 1, true, true, {}, {}});
    grid.setColumn(4, {QStringLiteral("JDPP"), QStringLiteral("Penz.příp."), 70, 2, true, true, {}, {}});
    grid.setColumn(5, {QStringLiteral("DUCH_SP"), QStringLiteral("Důch.spoř."), 70, 2, true, true, {}, {}});
    // The callback reads both flags from the row on which the passed area stands; zvyraznena()
    // decides from them whether the row is green or white.
    grid.setRowColours([](WorkArea& a) {
        const bool jdpp = rec::get(a, PojF::jdpp);
        const bool duch = rec::get(a, PojF::duch_sp);
        return GridRowColours{zvyraznena(jdpp, duch) ? QColor(192, 255, 192) : QColor(Qt::white), QColor()};
    });
}

QWidget* fmpoj::nameField() const
{
    return nazev;
}

// Without a readable row the controls are filled from the record as constructed, which clears what
// the previous row left. The code label is blanked separately, so that no default number appears
// as a code.
void fmpoj::nacti()
{
    rec::POJ r;
    WorkArea* a = area();
    const bool row = a && rec::read(r, *a);
    cislo->setText(row ? r.jcis.toString() : QString());
    nazev->setText(r.jnaz.trimmed());
    ucet->setText(r.juct.trimmed());
    variabilni->setValue(r.jvar);
    konstantni->setValue(r.jkon);
    kod->setValue(r.jkod);
    nazev1->setText(r.jnazev1.trimmed());
    nazev2->setText(r.jnazev2.trimmed());
    ulice->setText(r.julice.trimmed());
    psc->setValue(r.jpsc);
    mesto->setText(r.jmesto.trimmed());
    telefon->setText(r.jtelefon.trimmed());
    fax->setText(r.jfax.trimmed());
    email->setText(r.jemail.trimmed());
    osoba->setText(r.josoba.trimmed());
    export_->setText(r.exsoub.trimmed());
    {
        // Setting the boxes would emit toggled and run nastav() between the two, with one flag new
        // and the other still from the previous row. The signals are held back and nastav() runs
        // once, after both are set.
        const QSignalBlocker b1(penzijni), b2(duchodove);
        penzijni->setChecked(r.jdpp);
        duchodove->setChecked(r.duch_sp);
    }
    nastav();
}

// Only the enabling changes. The values stay in the disabled boxes, and uloz() still puts them
// into the record.
void fmpoj::nastav()
{
    const bool on = symbolyPovoleny(penzijni->isChecked(), duchodove->isChecked());
    variabilni->setEnabled(on);
    kod->setEnabled(on);
}

bool fmpoj::uloz()
{
    WorkArea* a = area();
    if (!a)
        return false;
    // A fresh record, not the stored row: jcis and exsoub are not filled below, so r is no full
    // image of the row and must not be used as one.
    rec::POJ r;
    r.jnaz = nazev->text();
    r.juct = ucet->text();
    r.jvar = variabilni->value();
    r.jkon = konstantni->value();
    r.jkod = kod->value();
    r.jdpp = penzijni->isChecked();
    r.duch_sp = duchodove->isChecked();
    r.jnazev1 = nazev1->text();
    r.jnazev2 = nazev2->text();
    r.julice = ulice->text();
    r.jpsc = psc->value();
    r.jmesto = mesto->text();
    r.jtelefon = telefon->text();
    r.jfax = fax->text();
    r.jemail = email->text();
    r.josoba = osoba->text();
    return ulozPojistovnu(*a, r);
}

void fmpoj::vyberAdresar()
{
    WorkArea* a = area();
    // The chosen folder is written into the current row, so without one the dialog is not opened.
    if (!a || a->eof())
        return;
    // The dialog starts in the stored folder if that still resolves to an existing path, otherwise
    // in the program's start folder.
    QString start = app().startFolder;
    if (const auto found = paths::resolveExisting(export_->text().trimmed(), app().startFolder))
        start = *found;
    QFileDialog dialog(this, QStringLiteral("Exportní adresář pro export dat pojištovny"), start);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    if (ui::runModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    // Qt returns paths with forward slashes; on Windows "C:/export/zp" is stored and shown as
    // "C:\export\zp".
    const QString folder = QDir::toNativeSeparators(dialog.selectedFiles().first());
    // The box changes only after the row has taken the folder, so it does not show a path that was
    // not stored.
    if (ulozExportniAdresar(*a, folder))
        export_->setText(folder);
}

bool fmpoj::eventFilter(QObject* watched, QEvent* event)
{
    // Events of this box arrive through the application filter as well as through its own.
    // Returning true at the first stops the second, so one double click opens one dialog.
    if (watched == export_ && event->type() == QEvent::MouseButtonDblClick) {
        vyberAdresar();
        return true;
    }
    // The rest has to reach the base class, or F3, F8 and Enter would stop working in this window.
    return CodeListWindow::eventFilter(watched, event);
}

// The same code names the window and its picture, and codeListScreen() makes that picture from a
// factory of this class once the company is open.
forms::WindowDeclaration fmpojWindow()
{
    const QString code = QStringLiteral("FMPOJ");
    const auto list = [](forms::ScreenStage& s) { return codeListScreen(s, forms::factoryOf<fmpoj>()); };
    return forms::registryWindow<fmpoj>({code, QStringLiteral("Seznam pojišťoven")}, {{code, list}});
}

}  // namespace dufo::codelists
