// The pictures of the shared controls.
#include "shell/ui/screens/control_screens.h"

#include "forms/ui/screen_stage.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/controls/base_controls.h"
#include "vq_class/ui/controls/dialog_buttons.h"
#include "vq_class/ui/controls/period_controls.h"
#include "vq_class/ui/controls/vq_datum.h"
#include "vq_class/ui/controls/vq_getdir.h"
#include "vq_class/ui/controls/vq_gtbox.h"
#include "vq_class/ui/controls/vq_heslo.h"
#include "vq_class/ui/controls/vq_hyperlink1.h"
#include "vq_class/ui/controls/vq_nastform.h"
#include "vq_class/ui/controls/vq_pageframe.h"
#include "vq_class/ui/search/fm_hledej.h"
#include "vq_class/vq_proc.h"

#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QVBoxLayout>

namespace dufo::screens {

namespace {

// A dialog with every control, in two columns of captioned rows on the first page of a page
// frame, and the dialog buttons below.
class ControlsSample : public QDialog {
public:
    // Builds the whole dialog here, as nothing is filled in later. vq is not kept by this class;
    // it goes to the two search boxes and to the path control.
    ControlsSample(vq_proc& vq, QWidget* parent) : QDialog(parent)
    {
        setWindowTitle(QStringLiteral("Ukázka ovládacích prvků"));
        auto* frame = new vq_pageframe(this);
        auto* page = new QWidget(frame);
        frame->addTab(page, QStringLiteral("Vstupní pole"));
        auto* second = new QWidget(frame);
        frame->addTab(second, QStringLiteral("Seznamy"));

        auto* grid = new QGridLayout(page);
        int row = 0;
        int col = 0;
        // Puts a caption and its control side by side in the next free row. row and col are
        // captured by reference, so each call moves them on for the next one and for the note
        // below.
        auto add = [&](const QString& caption, QWidget* w) {
            grid->addWidget(new vq_label(caption, page), row, col);
            grid->addWidget(w, row, col + 1);
            // Nine rows fill the left pair of columns: the ninth call, Měsíc, brings row to 9, so
            // Od - do starts at row 0 in columns 2 and 3. The right pair can take eight rows at
            // most through add(), because the note needs one; a ninth would set row back to 0 and
            // lay the note over the first rows.
            if (++row == 9) {
                row = 0;
                col = 2;
            }
        };
        auto* jmeno = new vq_tbox(page);
        jmeno->setText(QStringLiteral("Nováková Jana"));
        add(QStringLiteral("Text:"), jmeno);
        auto* heslo = new vq_heslo(page);
        heslo->setText(QStringLiteral("Heslo1"));
        add(QStringLiteral("Heslo:"), heslo);
        auto* datum = new vq_datum(page);
        datum->setDate(QDate(2025, 3, 14));
        add(QStringLiteral("Datum:"), datum);
        auto* hledani = new vq_gtbox(&vq, page);
        hledani->setText(QStringLiteral("Praha"));
        hledani->setToolTip(QStringLiteral("Pravým tlačítkem hledání"));
        add(QStringLiteral("Hledání:"), hledani);
        auto* vyber = new vq_gtboxv(&vq, page);
        vyber->setText(QStringLiteral("0042"));
        add(QStringLiteral("Výběr:"), vyber);
        auto* pocet = new vq_spinner(page);
        pocet->setValue(3);
        add(QStringLiteral("Počet:"), pocet);
        auto* r = new rok(page);
        r->setValue(2025);
        add(QStringLiteral("Rok:"), r);
        auto* o = new obdobi(page);
        o->setValue(202503);
        add(QStringLiteral("Období:"), o);
        auto* vo = new vq_obdobi(page);
        vo->setValue(202412);
        add(QStringLiteral("Měsíc:"), vo);
        auto* dvojice = new vq_2obdobi(page);
        dvojice->vq_obdobi1->setValue(202501);
        dvojice->vq_obdobi2->setValue(202512);
        add(QStringLiteral("Od - do:"), dvojice);
        auto* druh = new vq_combobox(page);
        druh->addItems({QStringLiteral("Hlavní pracovní poměr"), QStringLiteral("Dohoda o provedení práce")});
        add(QStringLiteral("Seznam:"), druh);
        auto* mzdy = new combo(page);
        mzdy->addItems({QStringLiteral("Měsíční mzda"), QStringLiteral("Hodinová mzda")});
        add(QStringLiteral("Mzda:"), mzdy);
        add(QStringLiteral("Odkaz:"), new vq_hyperlink1(QStringLiteral("podpora@example.cz"), page));
        // The two check boxes share one holder widget, since add() places a single widget in a
        // row. Without margins the holder lines up with the other controls.
        auto* volby = new QWidget(page);
        auto* checks = new QHBoxLayout(volby);
        checks->setContentsMargins(0, 0, 0, 0);
        auto* a = new vq_checkbox(QStringLiteral("Důchodce"), volby);
        a->setChecked(true);
        checks->addWidget(a);
        checks->addWidget(new vq_cbx(QStringLiteral("Student"), volby));
        checks->addStretch(1);
        add(QStringLiteral("Volby:"), volby);
        auto* vyplata = new vq_optiongroup(Qt::Horizontal, page);
        vyplata->addOption(QStringLiteral("Hotově"));
        vyplata->addOption(QStringLiteral("Na účet"));
        vyplata->setValue(2);
        add(QStringLiteral("Výplata:"), vyplata);
        auto* poznamka = new vq_editbox(page);
        poznamka->setPlainText(QStringLiteral("Poznámka k pracovníkovi, žluťoučký kůň."));
        // the last rows of the right column, so that the rows on the left keep their height
        grid->addWidget(new vq_label(QStringLiteral("Poznámka:"), page), row, col, Qt::AlignTop);
        // Six rows on the right are taken by now, so row is 6 and the note spans 9 - 6 = 3 rows, 6
        // to 8, ending level with the left column. One more add() above would make it start at 7
        // and span 2.
        grid->addWidget(poznamka, row, col + 1, 9 - row, 1);
        // The two control columns share the spare width equally; the caption columns keep the
        // width of their texts.
        grid->setColumnStretch(1, 1);
        grid->setColumnStretch(3, 1);
        // The least width follows the dialog's font: if W is 11 pixels wide, the column gets at
        // least 154.
        grid->setColumnMinimumWidth(1, fontMetrics().horizontalAdvance(QLatin1Char('W')) * 14);
        grid->setColumnMinimumWidth(3, fontMetrics().horizontalAdvance(QLatin1Char('W')) * 14);
        // Row 9 holds no widget and takes up the spare height, which keeps the rows above it
        // together and pushes the path to the bottom.
        grid->setRowStretch(9, 1);

        auto* cesta = new vq_getdir(vq, page);
        cesta->setPath(QStringLiteral("DATA\\"));
        // Row 10 lies below the stretching row, and the path spans all four columns.
        grid->addWidget(cesta, 10, 0, 1, 4);

        auto* list = new QVBoxLayout(second);
        auto* seznam = new vq_listbox(second);
        seznam->addItems({QStringLiteral("Leden"), QStringLiteral("Únor"), QStringLiteral("Březen")});
        list->addWidget(seznam);

        auto* buttons = new QHBoxLayout;
        buttons->addWidget(new vq_commandbutton(QStringLiteral("Tisk"), this));
        buttons->addStretch(1);
        // volba_ already has its starting value here, because member initializers run before the
        // body of the constructor.
        buttons->addWidget(new ano_ne(volba_, this));
        buttons->addWidget(new vq_konec(this));

        auto* layout = new QVBoxLayout(this);
        layout->addWidget(frame, 1);
        layout->addLayout(buttons);
        // Called last, when the dialog already has its controls and its layout.
        vq_nastform(*this);
    }

private:
    // A member and not a local, so that the variable handed to ano_ne outlives the constructor.
    int volba_ = 0;
};

}  // namespace

// Needs no company to be opened here: the request carries the caption and the text to start from.
// The dialog is returned without being shown, and the stage receives it through own().
QWidget* searchScreen(forms::ScreenStage& s)
{
    search::Request request;
    request.label = QStringLiteral("Příjmení:");
    request.start = Value(QStringLiteral("Novák"));
    return s.own(new fm_hledej(s.app(), request, &s.mainWindow()));
}

QWidget* controlsScreen(forms::ScreenStage& s)
{
    // vq is dereferenced without a test, so the state must already have one when this screen is
    // asked for.
    return s.own(new ControlsSample(*s.app().vq, &s.mainWindow()));
}

}  // namespace dufo::screens
