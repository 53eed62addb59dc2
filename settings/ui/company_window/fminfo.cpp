// The company settings window.
#include "settings/ui/company_window/fminfo.h"

#include "forms/ui/escape.h"
#include "settings/ui/company_window/declarations.h"
#include "platform/table/engine/session.h"
#include "platform/table/file/paths.h"
#include "platform/ui/modal.h"
#include "records/dod.h"
#include "routines/calendar.h"
#include "settings/company_window/company_checks.h"
#include "settings/company_window/company_values.h"
#include "settings/company_window/tax_offices.h"
#include "settings/company_window/working_days.h"
#include "settings/secrets.h"
#include "settings/ui/company_window/info_pages.h"
#include "forms/ui/buttons.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/controls/vq_pageframe.h"
#include "vq_class/users/sprava.h"
#include "vq_class/vq_proc.h"
#include "forms/ui/screen_stage.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QTimer>
#include <QVBoxLayout>

namespace dufo::company {

using DodF = rec::DOD::F;

namespace {

// Builds the company settings window over the single rows of DOD and DODM and carries their values
// from table to screen and back. usefiles opens and buffers the tables, Init takes a copy of both
// rows as opened and fills the boxes, and edits then go to the buffers through FieldControls or,
// for passwords, through the secret boxes. On saving, ulozeni_dat uses the copies to reduce the
// buffers to what was changed here before the base class stores them. Release passes the period,
// company name and day counts on to the application state. The eight pages come from the page
// builders, which call back into this class.
const QString kDod = QStringLiteral("DOD");
const QString kDodm = QStringLiteral("DODM");

// Returns nullopt both on cancel and when nothing is selected, so callers have one case for "no
// choice". An accepted path gets the platform's separators: on Windows C:/Data/Bank comes back as
// C:\Data\Bank.
std::optional<QString> systemFolderDialog(QWidget* parent, const QString& title, const QString& button,
                                          const QString& start)
{
    QFileDialog dialog(parent, title, start);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    // An empty text leaves the dialog's own button label in place.
    if (!button.isEmpty())
        dialog.setLabelText(QFileDialog::Accept, button);
    if (ui::runModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
}

}  // namespace

fminfo::fminfo(forms::Desktop& desktop, QWidget* parent) : frmedit_child(desktop, parent)
{
    setWindowTitle(QStringLiteral("Nastavení údajů o firmě"));
    setHelpTopic(510);
    // Must exist before the first page builder runs: the Page constructor takes a reference
    // through fields(), which dereferences this pointer.
    fields_ = std::make_unique<FieldControls>(session(), *app().vq);
    // Held in a replaceable function, so pickFolder and pickBackupFolder never name the real
    // dialog. Both do nothing while it is empty.
    folderDialog = [this](const QString& title, const QString& button, const QString& start) {
        return systemFolderDialog(this, title, button, start);
    };

    keru_ = fields_->check(this, kDod, QStringLiteral("KERU_MA"), QStringLiteral("Výkony z TORGELU"));
    pageframe_ = new vq_pageframe(this);
    pageframe_->addTab(pageFirma(*this), QStringLiteral("Firma"));
    pageframe_->addTab(pageOdvody(*this), QStringLiteral("Odvody - DP,SOC.P."));
    pageframe_->addTab(pageSvatky(*this), QStringLiteral("Svátky, odbory, ISPV"));
    pageframe_->addTab(pageBanka(*this), QStringLiteral("Banka,  příkazy"));
    pageframe_->addTab(pagePlatidla(*this), QStringLiteral("Platidla, text na ZL"));
    pageframe_->addTab(pageCesty(*this), QStringLiteral("Cesty"));
    pageframe_->addTab(pageHodnoty(*this), QStringLiteral("Hodnoty"));
    pageframe_->addTab(pageXml(*this), QStringLiteral("XML"));
    editLayout()->addWidget(keru_, 0, Qt::AlignRight);
    // The stretch of 1 gives the spare height to the page frame; the check box above it keeps its
    // own height.
    editLayout()->addWidget(pageframe_, 1);

    // Esc is the cancel button.
    forms::onEscape(*this, [this] { Cmdbutton2->click(); });
}

void fminfo::showEvent(QShowEvent* event)
{
    frmedit_child::showEvent(event);
    if (centred_)
        return;
    // Set before the timer is queued, so a second show neither queues another move nor pulls back
    // a window the user has placed elsewhere.
    centred_ = true;
    // Centred in the desktop once it has its frame.
    QTimer::singleShot(0, this, [this] {
        QMdiSubWindow* sub = host();
        QMdiArea* area = sub ? sub->mdiArea() : nullptr;
        if (!area)
            return;
        const QSize room = area->viewport()->size();
        // Clamped at 0 so that the title bar stays reachable when the window is larger than the
        // desktop. In a room of 1200 x 800 a window of 900 x 900 goes to (150, 0), not (150, -50).
        sub->move(std::max(0, (room.width() - sub->width()) / 2), std::max(0, (room.height() - sub->height()) / 2));
    });
}

fminfo::~fminfo() = default;

WorkArea* fminfo::dod()
{
    return session().area(kDod);
}

// Any failure returns false at once. DOD and DODM are buffered because they are edited here; PRAC
// and DETI are opened without buffering.
bool fminfo::usefiles()
{
    AppState& a = app();
    if (!openTable(a, kDodm) || !useTableBuffering({kDodm}))
        return false;
    if (!openTable(a, kDod) || !useTableBuffering({kDod}))
        return false;
    if (!openTable(a, QStringLiteral("PRAC")) || !openTable(a, QStringLiteral("DETI")))
        return false;
    for (const QString& alias : {kDod, kDodm}) {
        WorkArea* area = session().area(alias);
        // The window edits exactly one row per table and Init reads it without a check, so a table
        // that cannot provide its row stops the opening with a message.
        if (!ensureOneRow(*area)) {
            a.vq->chyba(1105, area->lastError(), QStringLiteral("FMINFO.USEFILES"));
            return false;
        }
    }
    return true;
}

bool fminfo::Init(const QList<Value>&)
{
    aliases = {{kDod, false}, {kDodm, false}};
    const QString start = app().startFolder.isEmpty() ? QDir::currentPath() : app().startFolder;
    // The box is shown only if KERU.CFG is found from the start folder, or from the current
    // directory when no start folder is set. While hidden it stays bound to KERU_MA.
    keru_->setVisible(paths::resolveExisting(QStringLiteral("KERU.CFG"), start).has_value());
    // Taken before any box can write to the buffers; ulozeni_dat later compares against these
    // copies to tell this window's changes from the rest of the row.
    openedDod_ = OpenedRow::take(*dod());
    openedDodm_ = OpenedRow::take(*session().area(kDodm));
    fields_->load();
    // The password boxes are not bound through FieldControls, so load() does not fill them.
    loadSecrets();
    // Called directly because the check box signals only a change: a stored "off" equals the box's
    // initial state, and the FTP boxes would stay enabled.
    enableFtp(rec::get(*dod(), DodF::dftp_tolbe));
    pageframe_->setCurrentIndex(0);
    return true;
}

// The order matters: flush the box being typed in, recount the days, cut the buffers down to the
// changes, then let the base class save. Kinds other than 1 and 3 go straight to the base class,
// and only kind 1 recounts.
void fminfo::ulozeni_dat(int kind)
{
    WorkArea* d = dod();
    WorkArea* m = session().area(kDodm);
    if (d && m && (kind == 1 || kind == 3)) {
        // The value being typed reaches the buffer before the recount reads it.
        if (QWidget* f = focusWidget(); f && isAncestorOf(f))
            Buttons1->setFocus(Qt::OtherFocusReason);
        if (kind == 1 && !nast_dny(*d))
            app().vq->chyba(1582, d->lastError(), QStringLiteral("FMINFO.NAST_DNY"));
        // Only what this window changed goes onto the rows as they are stored now.
        if (openedDod_ && !openedDod_->keepOnlyChanges(*d, QStringLiteral("DOBDZ"), {QStringLiteral("DNUM"), QStringLiteral("DNUS")}))
            app().vq->chyba(1582, d->lastError(), QStringLiteral("FMINFO.ULOZ"));
        if (openedDodm_ && !openedDodm_->keepOnlyChanges(*m))
            app().vq->chyba(1582, m->lastError(), QStringLiteral("FMINFO.ULOZ"));
    }
    frmedit_child::ulozeni_dat(kind);
}

// Reads the values from the current DOD row, so the rest of the program sees the period, name and
// day counts as the window leaves them. The background is redrawn even if DOD is no longer open.
void fminfo::Release()
{
    AppState& a = app();
    if (WorkArea* d = dod()) {
        a.obdobi = Period(int(rec::get(*d, DodF::dobdz).toInt64()));
        a.firma = rec::get(*d, DodF::dna1).trimmed();
        const WorkingDays days{int(rec::get(*d, DodF::dnum).toInt64()),
                               int(rec::get(*d, DodF::dnus).toInt64())};
        a.dnu = pocdnu(days);
        a.tdnu = pocdnu_text(days);
    }
    if (a.showCompanyOnBackground)
        a.showCompanyOnBackground();
}

void fminfo::pickFolder(QLineEdit* box, const QString& field, const QString& title, const QString& button)
{
    WorkArea* d = dod();
    if (!d || !folderDialog)
        return;
    const QString old = d->value(field).value_or(Value()).text().trimmed();
    // The old folder serves as the start folder and goes to folderAfterDialog with the answer,
    // which settles the value to keep. The buffer is written only if that value differs, so a
    // cancelled choice leaves no change to save.
    const QString value = folderAfterDialog(old, folderDialog(title, button, old));
    if (value != old)
        fields_->put(kDod, field, Value(value));
    box->setText(value);
}

void fminfo::pickBackupFolder(QLineEdit* box)
{
    // Only the access level 2 to the program settings may choose the backup folder; for others the
    // double click does nothing.
    if (pravo_pristupu(app(), kPravoNastaveniProgramu) != 2)
        return;
    WorkArea* d = dod();
    if (!d || !folderDialog)
        return;
    const QString old = rec::get(*d, DodF::dzaldata).trimmed();
    const QString current = QDir::currentPath();
    const auto existing = paths::resolveExisting(old, current);
    // A stored path that is missing or is not a folder gives an empty start folder.
    const QString start = existing && QFileInfo(*existing).isDir() ? *existing : QString();
    const QString value = backupFolderAfterDialog(old, folderDialog(QStringLiteral("Vyberte složku pro zálohu"),
                                                                    QStringLiteral("Zvolit"), start),
                                                  current);
    if (value != old)
        fields_->put(kDod, QStringLiteral("DZALDATA"), Value(value));
    box->setText(value);
}

void fminfo::nastavit()
{
    WorkArea* d = dod();
    if (!d)
        return;
    app().vq->nastavds(Value(dataSession()));
    nastavChildCredits(*app().vq, int(rec::get(*d, DodF::dobdz).toInt64()));
}

// The boxes are reloaded only when the values were set, since they do not follow the buffer by
// themselves.
void fminfo::hodnoty2025()
{
    if (WorkArea* d = dod(); d && guaranteedPay2025(*d))
        fields_->load();
}

void fminfo::taxOfficeChosen(int row)
{
    app().vq->wait(taxOfficeHintText(row), 3000);
}

QLineEdit* fminfo::secretBox(QWidget* parent, int which)
{
    // The box is registered in secrets_ here so that loadSecrets can fill it later; the pages must
    // therefore be built before Init.
    auto* box = new QLineEdit(parent);
    box->setObjectName(secretFieldName(CompanySecret(which)));
    box->setEchoMode(QLineEdit::Password);
    box->setMaxLength(kSecretTextLength);
    secrets_ << Secret{box, which, {}};
    connect(box, &QLineEdit::editingFinished, this, [this, box] {
        for (Secret& s : secrets_) {
            // Leaving a box unchanged writes nothing. With "abc" shown, only a text other than
            // "abc" is stored again.
            if (s.box != box || box->text() == s.shown)
                continue;
            WorkArea* d = dod();
            // The shown text moves on only after a successful store, so after a failure the next
            // leave tries again.
            if (d && storeCompanySecret(app(), *d, CompanySecret(s.which), box->text()))
                s.shown = box->text();
        }
    });
    return box;
}

void fminfo::loadSecrets()
{
    WorkArea* d = dod();
    for (Secret& s : secrets_) {
        const QString stored = d ? d->value(secretFieldName(CompanySecret(s.which))).value_or(Value()).text() : QString();
        // A stored value that cannot be revealed gives an empty box. As the remembered text is
        // empty too, merely passing through the box does not overwrite the stored value.
        s.shown = revealSecret(app(), stored).value_or(QString());
        s.box->setText(s.shown);
    }
}

void fminfo::enableFtp(bool on)
{
    for (QWidget* w : ftpBoxes_)
        w->setEnabled(on);
}

// The settings of the demo company on each of their eight pages.
forms::WindowDeclaration fminfoWindow()
{
    const auto onPage = [](forms::ScreenStage& s, int page) -> QWidget* {
        if (!s.openCompany())
            return nullptr;
        auto* w = dynamic_cast<fminfo*>(forms::openRegistered(s, QStringLiteral("FMINFO")));
        if (!w)
            return nullptr;
        // Pages are counted from 1 here and tabs from 0: page 6 selects index 5.
        w->pages()->setCurrentIndex(page - 1);
        return forms::frameOf(w);
    };
    // The 8 must match the number of tabs added in the constructor.
    return forms::registryWindow<fminfo>({QStringLiteral("FMINFO"), QStringLiteral("Nastavení údajů o firmě")},
                                         forms::pageScreens(QStringLiteral("FMINFO"), 8, onPage));
}

forms::WindowDeclarations companyWindowWindows()
{
    return {fminfoWindow()};
}

}  // namespace dufo::company
