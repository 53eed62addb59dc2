#pragma once
// The sign-in dialog fm_login without its widgets: the user selection, the password check and
// the five attempts. The dialog forwards its events here and does what the answers say.

#include <QDate>
#include <QString>

namespace dufo {
struct AppState;
class WorkArea;
}

namespace dufo::users {

class SignIn {
public:
    static constexpr int kAttempts = 5;

    // `users` is the open UZIVATEL; the name and number boxes start with uz_jmeno and uz_cislo
    // (the user of that name, if any, is selected without a check costing anything).
    SignIn(AppState& app, WorkArea& users, const QString& caption);

    // --- what the boxes show
    const QString& name() const { return name_; }
    qint64 number() const { return number_; }
    QString numberText() const;  // 5 digits, blank for 0
    QDate date;                  // the date box
    int attempts() const { return attempts_; }
    bool hasSelection() const { return selected_ > 0; }
    const QString& caption() const { return caption_; }

    // Leaving the name box with `text` (not with Esc). Accepted: the user is selected and
    // name()/number() show it (the password box must be emptied). Refused: "Neznámý uživatel"
    // has been shown and an attempt used; the focus stays unless `close`.
    struct NameAnswer {
        bool accepted = false;
        bool close = false;  // the last attempt is gone: close without sign-in
    };
    NameAnswer leaveName(const QString& text);

    // Leaving the password box (not with Esc): a failed check uses an attempt silently. True
    // when that was the last attempt and the dialog must close without sign-in.
    bool leavePassword(const QString& password);

    // " Přihlásit".
    enum class Result { SignedIn, Stay, Close };
    Result prihlasit(const QString& password);

    // kontrola_hesla: (name) selects; (name, password) verifies the selected user.
    bool kontrola_hesla(const QString& text);
    bool checkSelected(const QString& password);

private:
    bool useAttempt();  // true when none is left afterwards
    bool select(const QString& text);

    AppState& app_;
    WorkArea& users_;
    QString caption_;
    QString name_;
    qint64 number_ = 0;
    qint64 selected_ = 0;  // record number of the selected user
    int attempts_ = kAttempts;
};

}  // namespace dufo::users
