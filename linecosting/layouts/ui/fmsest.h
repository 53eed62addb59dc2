#pragma once
// fmsest "Nastavení sestav": the report layouts of wage components (NAST_SEST), four columns of
// component lists with their two-line headings.

#include "settings/ui/codelists/codelist_window.h"

#include <array>

class QLabel;

namespace dufo {
class vq_tbox;
}

namespace dufo::linecosting {

class fmsest : public codelists::CodeListWindow {
    Q_OBJECT
public:
    explicit fmsest(forms::Desktop& desktop);

    QLabel* id = nullptr;
    vq_tbox* popis = nullptr;
    std::array<vq_tbox*, 4> csl{}, nsla{}, nslb{};

    void nova() override;
    void ulozit() override;

protected:
    void columns(vq_grid& grid) override;
    void nacti() override;
    bool uloz() override;
    QWidget* nameField() const override;
    QString otazkaOdstraneni() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool checking_ = false;
    bool saved_ = false;
};

forms::WindowDeclaration fmsestWindow();

}  // namespace dufo::linecosting
