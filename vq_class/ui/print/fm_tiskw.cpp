// The print dialog fm_tiskw.
#include "vq_class/ui/print/fm_tiskw.h"

#include "vq_class/ui/print/declarations.h"

#include "platform/table/file/dbf.h"
#include "platform/ui/modal.h"
#include "forms/environment.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/controls/base_controls.h"
#include "vq_class/vq_proc.h"
#include "forms/ui/screen_stage.h"
#include "platform/ui/standard_icons.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

namespace dufo::print {

namespace {

// Shows the print dialog over fm_tiskw_logic, which holds the choices: a changed widget passes its
// value to the logic, and refresh() brings the logic's state back to the widgets. Printing and
// export run from tisk() while the dialog stays open. Preview and layout editing end the modal
// loop with a code instead; QtPrintDialogRunner::run() does that work and then shows the same
// dialog again. The last part builds a sample dialog on made-up data for the window pictures.
QFrame* row(QWidget* parent, const QString& tip)
{
    auto* f = new QFrame(parent);
    f->setToolTip(tip);
    auto* l = new QHBoxLayout(f);
    l->setContentsMargins(0, 0, 0, 0);
    return f;
}

// The lower bound is 1 for copies and pages alike; the upper one comes from the logic's constants,
// so the box can't offer more than they allow.
QSpinBox* spinner(QWidget* parent, int max)
{
    auto* s = new vq_spinner(parent);
    s->setRange(1, max);
    s->setAlignment(Qt::AlignRight);
    return s;
}

}  // namespace

// The logic is held by reference and must outlive the dialog. The order at the end matters: fill
// the lists, refresh(), and only then connect the signals.
fm_tiskw::fm_tiskw(AppState& app, fm_tiskw_logic& logic, QWidget* parent) : frmmodal(app, parent), logic_(logic)
{
    setWindowTitle(logic.caption());
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::WindowStaysOnTopHint);
    // The icon name is taken relative to the start folder; when the file is missing the window
    // keeps its usual icon.
    if (!app.vq->fmikona.isEmpty()) {
        const QString icon = QDir(app.startFolder).filePath(app.vq->fmikona);
        if (QFile::exists(icon))
            setWindowIcon(QIcon(icon));
    }

    // Measured in the dialog's own font, so that the labels made by label() share a minimum width
    // and the boxes beside them start in line.
    const int labelWidth = fontMetrics().horizontalAdvance(QStringLiteral("Stránky od - do:")) + 8;
    auto label = [&](const QString& text, QWidget* parentRow) {
        auto* l = new vq_label(text, parentRow);
        l->setMinimumWidth(labelWidth);
        return l;
    };

    frmTiskarna = row(this, QStringLiteral("Nastavit výchozí tiskárnu"));
    lblTiskarna = label(QStringLiteral("Tisk na tiskárnu:"), frmTiskarna);
    cboTiskarna = new vq_combobox(frmTiskarna);
    cboTiskarna->setMinimumWidth(fontMetrics().horizontalAdvance(u'x') * 40);
    cboTiskarna->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    frmTiskarna->layout()->addWidget(lblTiskarna);
    frmTiskarna->layout()->addWidget(cboTiskarna);
    // Index 1 is the combo box, after the label at 0, so the list takes the spare width of the
    // row.
    static_cast<QHBoxLayout*>(frmTiskarna->layout())->setStretch(1, 1);

    frmSestava = row(this, QString());
    lblSestava = label(QStringLiteral("Sestava:"), frmSestava);
    cboSestava = new vq_combobox(frmSestava);
    cboSestava->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    cmdEdit = new vq_commandbutton(QString(), frmSestava);
    cmdEdit->setIcon(ui::standardIcon(this, QStyle::SP_FileDialogDetailedView));
    cmdEdit->setToolTip(QStringLiteral("Editace vybrané uživatelské sestavy."));
    frmSestava->layout()->addWidget(lblSestava);
    frmSestava->layout()->addWidget(cboSestava);
    frmSestava->layout()->addWidget(cmdEdit);
    static_cast<QHBoxLayout*>(frmSestava->layout())->setStretch(1, 1);

    auto* counts = new QHBoxLayout;
    frmKopie = row(this, QStringLiteral("Nastavit počet kopií sestavy"));
    lblKopie = label(QStringLiteral("Kopie:"), frmKopie);
    spnKopie = spinner(frmKopie, fm_tiskw_logic::kMaxCopies);
    frmKopie->layout()->addWidget(lblKopie);
    frmKopie->layout()->addWidget(spnKopie);
    frmStranky = row(this, QStringLiteral("Nastavit první a poslední stránku pro tisk"));
    lblStranky = new vq_label(QStringLiteral("Stránky od - do:"), frmStranky);
    spnOd = spinner(frmStranky, fm_tiskw_logic::kMaxPage);
    spnDo = spinner(frmStranky, fm_tiskw_logic::kMaxPage);
    frmStranky->layout()->addWidget(lblStranky);
    frmStranky->layout()->addWidget(spnOd);
    frmStranky->layout()->addWidget(new vq_label(QStringLiteral("-"), frmStranky));
    frmStranky->layout()->addWidget(spnDo);
    counts->addWidget(frmKopie);
    counts->addStretch(1);
    counts->addWidget(frmStranky);

    cmdTisk = new vq_commandbutton(QStringLiteral("Tisk"), this);
    cmdTisk->setToolTip(QStringLiteral("Vytisknout sestavu na tiskárně"));
    cmdTisk->setStatusTip(QStringLiteral("Tisk sestavy podle zadaných podmínek:"));
    cmdNahled = new vq_commandbutton(QStringLiteral("Náhled"), this);
    cmdNahled->setToolTip(QStringLiteral("Zobrazit sestavu na obrazovce"));
    cmdKonec = new vq_commandbutton(QStringLiteral("Konec"), this);
    cmdKonec->setToolTip(QStringLiteral("Vrátit se do předcházející nabídky"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* b : {cmdTisk, cmdNahled, cmdKonec}) {
        b->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("Náhled")) + 40);
        // With autoDefault off, a focused button doesn't take over Enter, which stays with
        // cmdTisk.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    cmdTisk->setDefault(true);

    auto* main = new QVBoxLayout(this);
    main->addWidget(frmTiskarna);
    main->addWidget(frmSestava);
    main->addLayout(counts);
    main->addSpacing(6);
    main->addLayout(buttons);
    // Ties the dialog to its layout's size: the user can't resize it, and it shrinks by itself
    // when the variants row is hidden.
    main->setSizeConstraint(QLayout::SetFixedSize);

    // Entries are added in the logic's order, because later only the index is passed to
    // choosePrinter(). The item data marks the export entry for tisk().
    for (const PrinterEntry& e : logic.poletisk())
        cboTiskarna->addItem(e.text, e.isExport);
    for (const VariantEntry& v : logic.polerep())
        cboSestava->addItem(v.caption);
    // without variants the row goes and the dialog is shorter
    frmSestava->setVisible(logic.showsVariants());
    // Runs before the connections below. Adding the first item already makes a combo box select
    // index 0, and with the handlers connected that would overwrite the logic's own choice.
    refresh();

    connect(cboTiskarna, &QComboBox::currentIndexChanged, this, [this](int i) { logic_.choosePrinter(i); });
    // The logic counts variants from 1 and the combo box from 0: the second entry has index 1 and
    // becomes variant 2, which refresh() turns back into index 1. The refresh is needed because
    // the edit button depends on the variant.
    connect(cboSestava, &QComboBox::currentIndexChanged, this, [this](int i) {
        logic_.chooseVariant(i + 1);
        refresh();
    });
    connect(spnKopie, &QSpinBox::valueChanged, this, [this](int n) { logic_.setCopies(n); });
    connect(spnOd, &QSpinBox::valueChanged, this, [this](int n) { logic_.setFirstPage(n); });
    connect(spnDo, &QSpinBox::valueChanged, this, [this](int n) { logic_.setLastPage(n); });
    connect(cmdTisk, &QPushButton::clicked, this, &fm_tiskw::tisk);
    connect(cmdNahled, &QPushButton::clicked, this, [this] { done(kPreview); });
    // The logic is asked again at the click, as the button shows only the state of the last
    // refresh().
    connect(cmdEdit, &QPushButton::clicked, this, [this] {
        if (logic_.editEnabled())
            done(kEdit);
    });
    connect(cmdKonec, &QPushButton::clicked, this, [this] { done(kClosed); });
}

// Signals of the five inputs are blocked while they are filled. Otherwise setting the first page,
// for instance, would call setFirstPage() in the middle of the update, with the last page still
// showing its old value.
void fm_tiskw::refresh()
{
    const QSignalBlocker b1(cboTiskarna), b2(cboSestava), b3(spnKopie), b4(spnOd), b5(spnDo);
    cboTiskarna->setCurrentIndex(logic_.printerIndex());
    // With no variant chosen, 0 gives index -1, which Qt takes as no selection.
    cboSestava->setCurrentIndex(logic_.vyberrep() - 1);
    cmdEdit->setEnabled(logic_.editEnabled());
    spnKopie->setValue(logic_.copies());
    spnOd->setValue(logic_.firstPage());
    spnDo->setValue(logic_.lastPage());
    // A negative index means that no printer entry is chosen, so there is nothing to print to.
    cmdTisk->setEnabled(logic_.printerIndex() >= 0);
}

// Returns an empty string when the user cancels, which tisk() takes as "do nothing".
QString fm_tiskw::chooseExportFile()
{
    QFileDialog dialog(this, fm_tiskw_logic::saveTitle(), app().startFolder);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    const QStringList filters{QStringLiteral("PDF (*.pdf)"), QStringLiteral("HTM (*.htm)"),
                              QStringLiteral("DOC (*.doc)")};
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    // Keeps the default suffix in step with the chosen filter. Qt adds it only to a name typed
    // without one: "mzdy" under the HTM filter (index 1) becomes "mzdy.htm". The suffix list must
    // keep the order of filters.
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, filters](const QString& f) {
        static const QStringList suffixes{QStringLiteral("pdf"), QStringLiteral("htm"), QStringLiteral("doc")};
        const qsizetype i = filters.indexOf(f);
        if (i >= 0)
            dialog.setDefaultSuffix(suffixes[i]);
    });
    dialog.selectFile(fm_tiskw_logic::saveName());
    if (ui::runModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().first();
}

// Does nothing until the native window exists, as windowHandle() is null before then.
void fm_tiskw::setOnTop(bool on)
{
    if (QWindow* w = windowHandle())
        w->setFlag(Qt::WindowStaysOnTopHint, on);
}

// Neither path calls done(), so the dialog stays open and the user can print again or choose
// another output.
void fm_tiskw::tisk()
{
    // the entry is known by its value, not by its text
    if (cboTiskarna->currentData().toBool()) {
        // Asked before anything else changes, so cancelling returns to the dialog just as it was.
        const QString file = chooseExportFile();
        if (file.isEmpty())
            return;
        // Off the top while the progress, the messages and the mail window come up; the native
        // window's flags change without hiding the dialog (which would end its modal loop).
        setOnTop(false);
        logic_.exportFile(file);
        setOnTop(true);
        // The windows shown during the export can take the focus away; this puts it back on the
        // button.
        cmdTisk->setFocus();
        return;
    }
    logic_.print();
}

// Runs the dialog from opening to closing, with the data session switched for that time. There is
// no early return, and a new one would have to restore shared_datasession as the last line does.
void QtPrintDialogRunner::run(fm_tiskw_logic& logic)
{
    const int shared = app_.shared_datasession;
    // Only a session number above 1 replaces the shared one; otherwise the current value stays in
    // force.
    if (app_.vq->datses > 1)
        app_.shared_datasession = app_.vq->datses;
    // One dialog object serves all rounds of the loop, so it comes back after a preview with the
    // same choices.
    fm_tiskw dialog(app_, logic, parent_);
    // Declared after the dialog, so the lock is destroyed first, while the dialog still exists.
    forms::ToolbarLock lock(app_);
    dialog.tool_enabled = lock.disabledIt();
    // When prepare() refuses, the dialog is not shown at all and only the clean-up below runs.
    if (dialog.prepare()) {
        for (;;) {
            // Preview and editing start only after the modal loop has ended, and then the dialog
            // is shown again. Any other code, such as that of "Konec" or the window's close
            // button, leaves the loop.
            const int r = ui::runModal(dialog);
            if (r == fm_tiskw::kPreview)
                logic.preview();
            else if (r == fm_tiskw::kEdit)
                logic.edit();
            else
                break;
        }
    }
    dialog.tool_enabled = false;
    app_.shared_datasession = shared;
}

// --- the picture

namespace {

// Stands in for the real output with two fixed printers. The other requests return an empty result
// and do nothing, so using the sample dialog prints nothing.
class SampleOutput : public ReportOutput {
public:
    QList<Printer> printers() override
    {
        return {{QStringLiteral("Mzdová účtárna"), QStringLiteral("lpt1")},
                {QStringLiteral("Kancelář - barevná"), QStringLiteral("usb1")}};
    }
    QString defaultPrinter() override { return QStringLiteral("Mzdová účtárna"); }
    bool canExport() override { return true; }
    OutputResult print(const ReportJob&, const QString&, int, int, int) override { return {}; }
    OutputResult printAll(const ReportJob&, const QString&) override { return {}; }
    OutputResult preview(const ReportJob&, const QString&) override { return {}; }
    OutputResult design(const ReportJob&, const QString&) override { return {}; }
    ExportResult exportTo(const ReportJob&, const ExportRequest&, const ExportProgress&) override { return {}; }
};

// Keeps the sample's logic as long as its dialog.
struct SampleHolder : QObject {
    // Declared before logic, which is built on it: members are destroyed in reverse order, so the
    // logic goes first.
    SampleOutput output;
    std::unique_ptr<fm_tiskw_logic> logic;
};

// A sample dialog for the pictures: two printers, the export entry and two variants.
QWidget* tiskwScreen(AppState& app, QWidget* parent)
{
    auto* holder = new SampleHolder;
    // A layout with two variants, in a folder of its own.
    QTemporaryDir dir;
    // The folder is removed with its files when this function returns, so it serves only while the
    // sample is being built.
    const QString folder = dir.path();
    // Creates the base layout and the two variant files that the table rows below name; "{}" is
    // just enough to make each an empty JSON object.
    for (const char* f : {"r0slm.json", "r0slm_a.json", "r0slm_b.json"}) {
        QFile file(QDir(folder).filePath(QString::fromLatin1(f)));
        if (file.open(QIODevice::WriteOnly))
            file.write("{}");
    }
    const QList<FieldDef> fields{{QStringLiteral("REPORT"), 'C', 20},  {QStringLiteral("PORADI"), 'N', 3},
                                 {QStringLiteral("UREPORT"), 'C', 15}, {QStringLiteral("UPOPIS"), 'C', 30},
                                 {QStringLiteral("UHLAVNI"), 'L', 0}};
    if (auto t = DbfFile::create(QDir(folder).filePath(QStringLiteral("UREPORTY.DBF")), fields)) {
        // The numbers are positions in fields, so {2, ...} fills UREPORT. The two rows differ in
        // order, file, caption and the logical field, which is true for the first only.
        t->append({{0, Value(QStringLiteral("R0SLM"))}, {1, Value(Decimal(1))}, {2, Value(QStringLiteral("r0slm_a"))},
                   {3, Value(QStringLiteral("Pracovníci podle středisek"))}, {4, Value(true)}});
        t->append({{0, Value(QStringLiteral("R0SLM"))}, {1, Value(Decimal(2))}, {2, Value(QStringLiteral("r0slm_b"))},
                   {3, Value(QStringLiteral("Pracovníci bez adres a telefonů"))}, {4, Value(false)}});
    }
    // The start folder and search path point at the sample folder only while the logic is
    // constructed, so that the files made above are used. They are restored before the dialog is
    // created, because its constructor looks for the window icon under app.startFolder.
    const QString start = app.startFolder;
    const QStringList search = app.searchPath;
    app.startFolder = folder;
    app.searchPath.clear();
    holder->logic = std::make_unique<fm_tiskw_logic>(app, holder->output, QStringLiteral("r0slm"), PrintContext{});
    app.startFolder = start;
    app.searchPath = search;

    auto* dialog = new fm_tiskw(app, *holder->logic, parent);
    // As a child of the dialog the holder is deleted by Qt in the base class destructor, after the
    // dialog's own part is gone, so the logic reference stays valid until then.
    holder->setParent(dialog);
    // Shown without a modal loop, so the function returns at once with the visible dialog.
    dialog->show();
    return dialog;
}

}  // namespace

forms::WindowDeclaration fm_tiskwWindow()
{
    // Only the builder is stored here; the sample is made when the lambda is called with a stage,
    // whose main window becomes the parent.
    return forms::pictures(QStringLiteral("fm_tiskw"),
                           [](forms::ScreenStage& s) { return tiskwScreen(s.app(), &s.mainWindow()); });
}

forms::WindowDeclarations printWindows()
{
    // A new window of this library has to be added to this list as well as declared in the header.
    return {fm_tiskwWindow()};
}

}  // namespace dufo::print
