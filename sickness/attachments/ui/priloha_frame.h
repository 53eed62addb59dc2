#pragma once
// The frame of the attachment windows (fmpriloha_n09, fmpriloha_n20 and the five of 2025): a
// modal dialog in its caller's data session over the caller's attachment object, which every
// control edits in place (the dialog keeps no copy and undoes nothing), a frame of pages and the
// buttons "Storno", "Uložit", " tisk" and " export do XML".
//
// The pages every window has are made here and placed by the window in its order: the basic
// data (the kind, the employee, the employment, the day of filling, the foreign case), the
// decisive period with its bases in the grid over PRIL_ZAKL, the incomes of the first day, the
// payment page and the messages of the last page.
//
// Opening shows what the caller prepared and applies the payment rule (the payment page's
// boxes and button enabled for the kind shown, again whenever the kind choice is entered);
// nothing is recomputed. "Přepočítat" recomputes the bases (vyp_prum: the range typed by hand
// with "ručně zadané datum"). " tisk" prints the window's layout for the kind chosen with the
// attachment as `in` (lcDOBY "" and lnPOC 0 beside it) over PRIL_ZAKL; " export do XML" asks and
// runs the window's writer; neither stores anything. "Uložit" writes the bases into ZAKLADY,
// raises the caller's flag and closes; "Storno" and Esc close and leave the flag down.

#include "forms/ui/fields/record_controls.h"
#include "forms/ui/frmmodal.h"
#include "sickness/attachments/priloha_okna.h"

#include <memory>

class QCheckBox;
class QPushButton;

namespace dufo {
class DataSession;
class vq_grid;
class vq_pageframe;
}

namespace dufo::print {
class ReportObject;
}

namespace dufo::sickness {

class nem_pril;
class platba_page;

// The caption of the 2025 windows.
inline const QString kOznameni25 = QStringLiteral("Oznámení zaměstnavatele o žádost zaměstnance o dávku");

class priloha_frame : public forms::frmmodal {
    Q_OBJECT
public:
    ~priloha_frame() override;

    nem_pril& priloha;

    PrilohaOkno okno() const { return okno_; }
    vq_pageframe* pages() const { return pages_; }
    vq_optiongroup* druh() const { return druh_; }
    QCheckBox* zahr_ano() const { return zahr_ano_; }
    vq_datum* cdatk() const { return cdatk_; }
    vq_datum* robd_od() const { return robd_od_; }
    vq_datum* robd_do() const { return robd_do_; }
    vq_grid* zaklady() const { return grid_; }
    QPushButton* prepocitat() const { return prepocitat_; }
    QCheckBox* datum_r() const { return datum_r_; }  // null in fmpriloha_n09
    vq_tbox* pprijem() const { return pprijem_; }
    vq_tbox* sdeleni() const { return sdeleni_; }
    platba_page* banka() const { return banka_; }  // null in fmpriloha_n09
    QPushButton* storno() const { return storno_; }
    QPushButton* uloz() const { return uloz_; }
    QPushButton* tisk() const { return tisk_; }
    QPushButton* export_() const { return export__; }

    // The payment rule for the kind the choice shows.
    void pravidloPlatby();
    // "Přepočítat".
    void prepocet();
    // The probable income left: the warning when the month the grid stands on has a base.
    void pprijemOpusten();

protected:
    // `priloha_ano`: the caller's flag, raised by "Uložit".
    priloha_frame(AppState& app, nem_pril& priloha, bool& priloha_ano, PrilohaOkno okno, QWidget* parent);

    bool Init(const QList<Value>& params) override;
    // The window's writer.
    virtual bool zapis() = 0;

    RecordControls& controls() { return controls_; }

    // The pages, made for the window to place in its order with addPage.
    void addPage(QWidget* page, const QString& caption);
    // Page 1: the kind, the employee and the employment; the foreign case's caption; the end of
    // the employment editable or not; `phases`: the three boxes of a care claim's phase.
    QWidget* zakladniStranka(const QString& zahrCaption, bool cdatkEditable, bool phases);
    // Page 2: the decisive period and the grid of its bases; "ručně zadané datum" or not; a group
    // under the grid (the incomes of the 2025 windows) or none.
    QWidget* zakladyStranka(bool rucne, QWidget* below);
    // The probable income (with its warning or not), the first day and the small-scale income.
    QWidget* prijmy(QWidget* parent, const QString& pdenCaption, const QString& prijMrCaption, bool warning);
    // The payment page under its heading.
    QWidget* bankaStranka(const QString& heading);
    // The 2025 windows' page 2 (the range typed by hand, the incomes below the grid with the
    // first day's caption `pdenCaption`) and their payment page.
    QWidget* zakladyStranka25(const QString& pdenCaption);
    QWidget* bankaStranka25();
    // "Další sdělení:", "Počet příloh" and, in the 2025 windows, "Důvod vystavení v písemné forme".
    QWidget* sdeleniGroup(QWidget* parent, bool duvod);
    // The pages of a 2025 window other than the sickness one: the basic data (with the phase boxes
    // or not), the bases, the window's own pages, the payment page and the last page.
    struct Page {
        QWidget* page;
        QString caption;
    };
    void stranky25(bool phases, const QList<Page>& own, const Page& last);
    // A page whose rows are stacked from the top.
    static QWidget* stackedPage(const QList<QWidget*>& rows);

private:
    void bindGrid();
    void tiskni();
    void exportuj();
    void ulozit();

    bool& priloha_ano_;
    PrilohaOkno okno_;
    RecordControls controls_;
    vq_pageframe* pages_ = nullptr;
    vq_optiongroup* druh_ = nullptr;
    QCheckBox* zahr_ano_ = nullptr;
    vq_datum* cdatk_ = nullptr;
    vq_datum* robd_od_ = nullptr;
    vq_datum* robd_do_ = nullptr;
    vq_grid* grid_ = nullptr;
    QPushButton* prepocitat_ = nullptr;
    QCheckBox* datum_r_ = nullptr;
    vq_tbox* pprijem_ = nullptr;
    vq_tbox* sdeleni_ = nullptr;
    platba_page* banka_ = nullptr;
    QPushButton* storno_ = nullptr;
    QPushButton* uloz_ = nullptr;
    QPushButton* tisk_ = nullptr;
    QPushButton* export__ = nullptr;
};

// The attachment as a layout's `in`: its columns and further properties by name.
std::shared_ptr<const print::ReportObject> prilohaObject(const nem_pril& priloha);
// The print of an attachment window or the request: DOD made current, `in`, lcDOBY "" and lnPOC
// 0, the layout run over `over` (PRIL_ZAKL from its first row, or DOD's one row), and PRIL_ZAKL
// put back on its first row.
void tiskPrilohy(AppState& app, DataSession& session, const nem_pril& priloha, const QString& layout,
                 const QString& over);
// The export's question; its No answered with "Export nebyl proveden.". True on Yes.
bool exportPotvrzen(AppState& app);

}  // namespace dufo::sickness
