#pragma once
// fm_hledej: the search dialog. It shows the starting value in an entry box that follows the
// request's mask and format, and closes with the button pressed; the Qt prompt of hledej runs it.

#include "vq_class/search/hledej.h"

#include "forms/ui/frmmodal.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace dufo {

class fm_hledej : public forms::frmmodal {
    Q_OBJECT
public:
    fm_hledej(AppState& app, const search::Request& request, QWidget* parent = nullptr);

    // The button pressed (none: closed without searching) and the value in the box.
    search::Answer answer() const;

    QLabel* lblNajit;
    QLabel* lblHodnota;
    QLineEdit* txtHodnota;
    QPushButton* cmdOdZacatku;
    QPushButton* cmdDalsi;
    QPushButton* cmdZpet;
    QPushButton* cmdKonec;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void choose(search::Direction d);
    search::Request request_;
    std::optional<search::Direction> chosen_;
};

// The prompt that runs fm_hledej modally.
class QtSearchPrompt : public search::Prompt {
public:
    search::Answer ask(AppState& app, const search::Request& request) override;
};

// Sets the Qt prompt on the service object unless it has one.
void ensureSearchDialog(vq_proc& vq);

}  // namespace dufo
