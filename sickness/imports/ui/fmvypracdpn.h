#pragma once
// fmvypracdpn: the employee picker "Výběr pracovníka" (fmvyprac) limited to the employees not
// retired of one surname, for a notification whose names fit several of them, with their kind of
// employment. Works on the caller's employee alias ("prac") in the caller's data session; the row
// current when it closes is the choice, whichever way it closes.

#include "forms/ui/pickers/fmvyprac.h"

namespace dufo::sickness {

class fmvypracdpn : public fmvyprac {
    Q_OBJECT
public:
    explicit fmvypracdpn(AppState& app, QWidget* parent = nullptr);

protected:
    // params: the employee number to stand on, the alias of the employee table, the surname.
    bool Init(const QList<Value>& params) override;
    void done(int r) override;

private:
    WorkArea* prac_ = nullptr;
};

// Opens the picker; the number of the employee chosen (0 when it could not open).
qint64 pickEmployeeOfSurname(AppState& app, qint64 first, const QString& surname,
                             const QString& alias = QStringLiteral("prac"));

}  // namespace dufo::sickness
