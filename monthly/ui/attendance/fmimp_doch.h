#pragma once
// fmimp_doch: "Import dat z docházky" (code FMIMP_DOCH). Page "Import": the working rows DOCH1
// read from the company's source (a DBF file, or the portal's JSON file over FTP when DFTP_TOLBE
// is set), reviewed and saved into MESDATA; page "Nastavení pracovníků": the employees PRAC1
// with their import settings and the company's component numbers.

#include "monthly/attendance/attendance_types.h"
#include "monthly/attendance/portal_download.h"
#include "forms/ui/frmchild.h"

class QToolButton;
class QPushButton;

namespace dufo {
class vq_grid;
class vq_pageframe;
class WorkArea;
}

namespace dufo::attendance {

class fmimp_doch : public forms::frmchild {
    Q_OBJECT
public:
    explicit fmimp_doch(forms::Desktop& desktop, QWidget* parent = nullptr);
    ~fmimp_doch() override;

    vq_pageframe* pages() const { return pages_; }
    vq_grid* grid1() const { return grid1_; }
    vq_grid* grid2() const { return grid2_; }
    QPushButton* button(const QString& name) const;
    const DochRows& rows() const { return rows_; }
    bool nacetl_doch() const { return nacetl_; }
    // The FTP download's limits (tests shorten them).
    PortalOptions portalOptions;

    // The buttons.
    void importDbf();
    void importPortal();
    void ulozit();
    void opis();
    void oprava();
    void importNastaveni();
    void nastaveniSl();

protected:
    bool usefiles() override;
    bool Init(const QList<Value>& params) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    WorkArea* doch1();
    WorkArea* prac1();
    void fillDoch1(bool filtered);
    void fillPrac1();
    void showRows(DochRows rows);
    // Prints `layout` over the rows of `alias` from its first row.
    void tisk(const QString& layout, const QString& alias);

    ImportContext ctx_;
    QList<ImportEmployee> prac1_;
    DochRows rows_;
    bool nacetl_ = false;
    vq_pageframe* pages_ = nullptr;
    vq_grid* grid1_ = nullptr;
    vq_grid* grid2_ = nullptr;
    QMap<QString, QPushButton*> buttons_;
};

}  // namespace dufo::attendance
