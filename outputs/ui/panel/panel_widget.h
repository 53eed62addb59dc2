#pragma once
// The print panel's controls over a tiskv: the employee range, the pay centre, the sort, the
// options, the component report and the buttons of panelButtons() under their group captions.
// Every change of a control goes into the panel at once.

#include <QList>
#include <QWidget>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLineEdit;

namespace dufo {
class vq_optiongroup;
}

namespace dufo::outputs {

class tiskv;

class PanelWidget : public QWidget {
    Q_OBJECT
public:
    PanelWidget(tiskv& panel, QWidget* parent = nullptr);

    // The controls show the panel's values (after Init and the host's settings).
    void refresh();

    QLineEdit* prac1() const { return prac1_; }
    QLineEdit* prac2() const { return prac2_; }
    QLineEdit* qstr() const { return qstr_; }
    vq_optiongroup* trideni() const { return trideni_; }
    // The button (or check box) of a group by its caption or tool tip; null when none.
    QAbstractButton* button(const QString& group, const QString& captionOrTip) const;
    const QList<QAbstractButton*>& buttons() const { return buttons_; }

private:
    tiskv& panel_;
    QLineEdit* prac1_;
    QLineEdit* prac2_;
    QLineEdit* qstr_;
    vq_optiongroup* trideni_;
    QCheckBox* dve_;
    QCheckBox* bezPrazdnych_;
    QCheckBox* bezEml_;
    QCheckBox* jmeno_;
    QComboBox* sestava_;
    QList<QAbstractButton*> buttons_;
    QList<std::pair<QCheckBox*, bool tiskv::*>> checks_;  // the check boxes among the buttons
};

}  // namespace dufo::outputs
