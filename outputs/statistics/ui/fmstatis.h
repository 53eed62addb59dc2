#pragma once
// fmstatis "Statistiky" (FMSTATIS): the inputs of the statistics over closed periods on three
// pages ("Interval období", "Rok", "12 měsíců") and one button per statistic, with the export
// buttons beside. The statistics work in the window's own data session (statis).

#include "forms/ui/frmchild.h"
#include "vq_class/ui/controls/period_controls.h"

#include <QHash>
#include <memory>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace dufo {
class rok;
class vq_2obdobi;
class vq_optiongroup;
namespace pickers {
class MaskBox;
}
}  // namespace dufo

namespace dufo::outputs {

class statis;

// The first period of the twelve months: a step below month 01 goes to December of the year
// before, a step to month 13 or above to January of the next year.
class obdobi12 : public dufo::obdobi {
    Q_OBJECT
public:
    explicit obdobi12(QWidget* parent = nullptr) : obdobi(parent) {}
    void stepBy(int steps) override;
};

class fmstatis : public forms::frmchild {
    Q_OBJECT
public:
    explicit fmstatis(forms::Desktop& desktop);
    ~fmstatis() override;

    statis& logic() { return *logic_; }
    QTabWidget* pages() const { return pages_; }
    // A statistic's button by its object name (see statisButtons), the export one with "_xls".
    QAbstractButton* button(const QString& name) const { return buttons_.value(name); }
    // The inputs into the statistics' state (done before each statistic runs).
    void takeInputs();
    // ... with the employee range of that page.
    void takeInputs(int page);
    // The controls of a page from the state (done when a page is activated).
    void refresh();

protected:
    bool usefiles() override;
    bool Init(const QList<Value>& params) override;
    void Release() override;

private:
    QWidget* intervalPage();
    QWidget* rokPage();
    QWidget* mesicePage();
    void addButtons(QWidget* page, QGridLayout* grid, int row, int page_);
    void run(const std::function<bool(statis&, bool)>& statistic, bool exportXls, const QString& name);
    QString chooseFile(const QString& prompt, const QString& button, const QString& types);

    std::unique_ptr<statis> logic_;
    QCheckBox* excel_ = nullptr;
    QTabWidget* pages_ = nullptr;
    // Interval období
    vq_2obdobi* obdobi_ = nullptr;
    QLineEdit* cslm1_ = nullptr;
    QComboBox* prehl1_ = nullptr;
    QComboBox* sestavy_ = nullptr;
    // Rok and 12 měsíců (each page its own boxes of the same inputs)
    dufo::rok* rok_ = nullptr;
    QCheckBox* akt_ = nullptr;
    struct Range {
        pickers::MaskBox* prac1 = nullptr;
        pickers::MaskBox* prac2 = nullptr;
        QLineEdit* vypls = nullptr;
        QLineEdit* nakls = nullptr;
    } rokRange_, mesiceRange_;
    obdobi12* obd3_ = nullptr;
    vq_optiongroup* stav_ = nullptr;
    QLineEdit* cslm3_ = nullptr;
    QComboBox* prehl3_ = nullptr;
    QHash<QString, QAbstractButton*> buttons_;
    QPushButton* konec_ = nullptr;
    int shownPage_ = 0;
};

}  // namespace dufo::outputs
