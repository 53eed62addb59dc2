#pragma once
// The attendance time boxes: tx_cas (a time HHMM), tx_hhmm (a duration HHHHMM) and casy (a
// from-to pair with the minutes between). The rules are vq_class/dochaz/time_rules.h.
//
// A source names the field that receives a time: "ALIAS.FIELD", or a bare field of the selected
// table (of xalias for casy) in vq's current data session. A variable of the placing window is
// reached through the signals instead.

#include "vq_class/dochaz/time_rules.h"
#include "vq_class/ui/controls/base_controls.h"

#include <QLineEdit>

#include <functional>
#include <optional>

class QLabel;

namespace dufo {
struct AppState;
class WorkArea;
}

namespace dufo::dochaz {

class tx_cas : public QLineEdit {
    Q_OBJECT
public:
    explicit tx_cas(AppState& app, QWidget* parent = nullptr);

    QString xsource;
    int xpocatek = 0;

    // The time shown (HHMM).
    int value() const;
    void setValue(int hhmm);
    // Leaving the box (also Enter): the time corrected and handed to xsource.
    void leave();

signals:
    void stored(int hhmm);

protected:
    void focusOutEvent(QFocusEvent* e) override;

private:
    AppState& app_;
};

class tx_hhmm : public QLineEdit {
    Q_OBJECT
public:
    explicit tx_hhmm(QWidget* parent = nullptr);
    int value() const;
    void setValue(int hhhhmm);
    void leave();

protected:
    void focusOutEvent(QFocusEvent* e) override;
};

// One box of casy: the time "99:99", selected on entry, leading zeros.
class CasBox : public vq_tbox {
    Q_OBJECT
public:
    explicit CasBox(QWidget* parent = nullptr);
    int value() const;
    void setValue(int hhmm);

signals:
    void left();

protected:
    void focusOutEvent(QFocusEvent* e) override;
};

class casy : public QWidget {
    Q_OBJECT
public:
    explicit casy(AppState& app, QWidget* parent = nullptr);

    QString xalias, xsource1, xsource2;
    int xpocatek = 0;
    // The longest span over midnight in hours; the placing window sets it from its settings.
    int ppulnoc_h = 16;
    bool nechat_nulu = false;
    int value1 = 0, value2 = 0;
    int minuty = 0;
    // The placing window's recomputation after every change of either time.
    std::function<void()> prepocet;

    CasBox* cas_od = nullptr;
    CasBox* cas_do = nullptr;
    QLabel* nd = nullptr;

    // Init: the boxes and value1/value2 from the fields; Refresh: the boxes alone.
    void Init();
    void Refresh();
    // Leaving the start / end box.
    void leaveOd();
    void leaveDo();
    int spocti_minuty(int from, int to) const { return dochaz::spocti_minuty(from, to); }

private:
    CasySettings settings() const;
    CasyState state() const;
    void apply(const CasyState& s);
    std::optional<int> stored(const QString& source) const;
    void write(const QString& source, int value);

    AppState& app_;
};

// The field a source names, in vq's current data session: "ALIAS.FIELD", or FIELD of `alias`
// (empty: the selected table). Null area when it is not open.
struct SourceField {
    WorkArea* area = nullptr;
    QString field;
};
SourceField sourceField(AppState& app, const QString& alias, const QString& source);
// Writes an integer into the field when it differs from its content.
void writeSource(AppState& app, const QString& alias, const QString& source, int value);
std::optional<int> readSource(AppState& app, const QString& alias, const QString& source);

}  // namespace dufo::dochaz
