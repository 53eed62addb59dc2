#pragma once
// fmslozka: one wage row of the employee, monthly ("Měsíční data - složka mzdy", on MESDATAP) or
// standing ("Stálá složka mzdy", on ZALDATAP), where the component is chosen. fmslozky: the
// quick fill of the first eight monthly rows ("Měsíční data - složky mzdy"). Both work on the
// caller's cursor in the caller's data session (shared_datasession) with PRAC standing on the
// employee and DOD and SLM open, and hand back true when they saved into the cursor; the caller
// writes the cursor to its table.

#include "monthly/ui/entry/slozka.h"
#include "forms/ui/frmmodal.h"

#include <array>

class QLabel;
class QPushButton;

namespace dufo::entry {

// What the caller hands the dialogs: the quarter average, the period's first day (empty for a
// standing row) and, from fmslozka, whether the user cancelled (the end of a series of new rows).
struct SlozkaContext {
    Decimal pruh;
    QDate dat1;
    bool konecX = false;
};

class fmslozka : public forms::frmmodal {
    Q_OBJECT
public:
    fmslozka(AppState& app, SlozkaContext& context, QWidget* parent = nullptr);

    bool novyX = false;
    bool stdata = false;
    QString tableX;
    int xslmp = 0;
    bool editX = false;
    bool db_cl = false;

    slozka* radek() const { return radek_; }
    QPushButton* ulozit() const { return uloz_; }
    QPushButton* storno() const { return storno_; }

    // Choosing the component: a typed number in the entry ranges that SLM has, else the picker.
    void vyber(bool forced);
    bool uloz();

protected:
    bool usefiles() override;
    // params: new row, standing row.
    bool Init(const QList<Value>& params) override;
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;

private:
    SlozkaContext& context_;
    slozka* radek_;
    QPushButton* uloz_;
    QPushButton* storno_;
};

class fmslozky : public forms::frmmodal {
    Q_OBJECT
public:
    static constexpr int kRows = 8;
    fmslozky(AppState& app, SlozkaContext& context, QWidget* parent = nullptr);

    slozka* radek(int i) const { return rows_.at(size_t(i)); }
    int loaded() const { return int(recnos_.size()); }
    QLabel* poznamka() const { return note_; }
    QPushButton* ulozit() const { return uloz_; }
    bool uloz();

protected:
    bool usefiles() override;
    bool Init(const QList<Value>& params) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    SlozkaContext& context_;
    std::array<slozka*, kRows> rows_{};
    std::vector<qint64> recnos_;
    QLabel* note_;
    QPushButton* uloz_;
    QPushButton* storno_;
};

// Open the dialogs; true when they saved.
bool runFmslozka(AppState& app, bool novy, bool standing, SlozkaContext& context);
bool runFmslozky(AppState& app, SlozkaContext& context);

// The entry row's context from the session: CHODD of PRAC's current row, DNUM and MES_VYPOC of
// DOD, the holidays of DOD, the open period and the caller's values.
void loadContext(slozka& row, AppState& app, DataSession& session, const SlozkaContext& context);

}  // namespace dufo::entry
