#pragma once
// FMHLAK "Deník": account turnovers, the movements of one account and the journal over a
// range of periods.

#include "payroll/ledger/journal.h"
#include "forms/ui/frmparent.h"

class QLineEdit;
class QPushButton;

namespace dufo {

class vq_2obdobi;

class fmhlak : public forms::frmparent {
    Q_OBJECT
public:
    explicit fmhlak(forms::Desktop& desktop);

    fmhlak_logic& logic() { return logic_; }
    vq_2obdobi* periods() const { return obdobi_; }
    QLineEdit* account() const { return ucet_; }
    // The buttons by their captions and groups: "obraty/celkem", "obraty/strediska",
    // "pohyb/vse", "pohyb/madati", "pohyb/dal", "pohyb/vse/strediska" ..., "denik", "konec".
    QPushButton* button(const QString& name) const;

    // What a report button does.
    void pohyb(Movement movement, bool strediska);
    void report(JournalReport report);

protected:
    bool usefiles() override { return logic_.usefiles(); }
    bool Init(const QList<Value>& params) override;

private:
    void takeInputs();

    fmhlak_logic logic_;
    vq_2obdobi* obdobi_;
    QLineEdit* ucet_;
};

}  // namespace dufo
