#pragma once
// FMAKT "Aktualizace programu z Internetu": the running version and the check of the update
// server's version file, shown in AKTWEB "Popis aktualizace". The menu programs aktual and
// stahni_tv.

#include "service/update/update.h"
#include "forms/ui/frmmodal.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace dufo {

class vq_commandbutton;

class aktweb : public forms::frmmodal {
    Q_OBJECT
public:
    // `text`: the version file's whole text.
    aktweb(AppState& app, const QString& text, QWidget* parent = nullptr);
    QLabel* verdict() const { return verdict_; }
    QPlainTextEdit* description() const { return popis_; }

protected:
    bool Init(const QList<Value>& params) override;

private:
    QString text_;
    QLineEdit *verze_, *datum_, *cas_, *velikost_;
    QPlainTextEdit* popis_;
    QLabel* verdict_;
};

class fmakt : public forms::frmmodal {
    Q_OBJECT
public:
    fmakt(AppState& app, UpdateServer server, QWidget* parent = nullptr);
    vq_commandbutton* checkButton() const { return check_; }
    QLabel* statusLine() const { return status_; }
    void setPort(int port) { server_.port = port; }

private:
    void check();
    void setStatus(const QString& text);

    UpdateServer server_;
    QLabel* status_;
    vq_commandbutton* check_;
};

// The menu program aktual: the installation's update server (vqftp.cfg of the start folder
// over it), then FMAKT. True when the version file was shown (zjistil_verzi).
bool aktual(AppState& app);
// The check due at start-up: as aktual, but only when the installation names an update server
// (without one there is nothing to ask); false otherwise.
bool aktualAtStartup(AppState& app);
// The menu program stahni_tv.
bool runStahniTv(AppState& app);

}  // namespace dufo
