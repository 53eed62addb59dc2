#pragma once
// inputdat: a question that answers a date. The window carries the program's caption, stays on
// top, centred; it shows the question, "Zadejte datum:" with a date box holding the default date,
// and "Ano" and "Ne". "Ano" answers the date in the box; "Ne" and closing the window answer the
// empty date, which callers take as a refusal.

#include "forms/ui/frmmodal.h"

class QLabel;
class QPushButton;

namespace dufo {
class vq_datum;
}

namespace dufo::cssz {

class inputdat : public forms::frmmodal {
    Q_OBJECT
public:
    explicit inputdat(AppState& app, QWidget* parent = nullptr);

    QLabel* otazka() const { return otazka_; }
    vq_datum* datum() const { return datum_; }
    QPushButton* ano() const { return ano_; }
    QPushButton* ne() const { return ne_; }

protected:
    // params: the question, the default date.
    bool Init(const QList<Value>& params) override;

private:
    QLabel* otazka_;
    vq_datum* datum_;
    QPushButton* ano_;
    QPushButton* ne_;
};

// The question; the date or an empty date.
QDate askDate(AppState& app, const QString& question, const QDate& byDefault, QWidget* parent = nullptr);

}  // namespace dufo::cssz
