#pragma once
// fmobd_58 "Zadání roku:": the year of the child-benefit confirmation that the employee card
// prints (potvrz_deti3), 2022 to 2024, offered as the year before the current period's. "Tisk"
// hands the year back; closing the dialog otherwise hands back nothing, and the card then prints
// nothing.

#include "forms/ui/frmmodal.h"
#include "forms/ui/window_declaration.h"

#include <optional>

class QPushButton;

namespace dufo {
class rok;
}

namespace dufo::certificates {

class fmobd_58 : public forms::frmmodal {
    Q_OBJECT
public:
    static constexpr int kPrvni = 2022;
    static constexpr int kPosledni = 2024;

    explicit fmobd_58(AppState& app, QWidget* parent = nullptr);

    dufo::rok* rok() const { return rok_; }
    QPushButton* tisk() const { return tisk_; }

protected:
    bool Init(const QList<Value>& params) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    dufo::rok* rok_;
    QPushButton* tisk_;
};

// The dialog run in the data session `session`: the year chosen with "Tisk", else none.
std::optional<int> rokPotvrzeni(AppState& app, int session, QWidget* parent);

forms::WindowDeclaration fmobd_58Window();

}  // namespace dufo::certificates
