#pragma once
// The blocks the notice dialogs are laid out from: a page of numbered sections, each a grid of
// captions and boxes bound to the notice, and the address rows the sections share.

#include "records/csszp.h"

#include <QList>
#include <QString>

class QDialog;
class QGridLayout;
class QLabel;
class QPushButton;
class QToolButton;
class QVBoxLayout;
class QWidget;

namespace dufo {
struct AppState;
class RecordControls;
}  // namespace dufo

namespace dufo::onz {
class cssz;
}

namespace dufo::cssz {

using F = rec::CSSZP::F;
using TextField = rec::Field<rec::CSSZP, QString>;

// A page that stacks its sections from the top.
class NoticePage {
public:
    explicit NoticePage(QWidget* page);
    QWidget* widget() const { return page_; }
    // A section heading ("3. Adresa trvalého pobytu ...").
    void heading(const QString& text);
    // A grid of caption / box pairs: `pairs` to a row.
    QGridLayout* grid();
    // A caption and its box in the grid at the next place.
    void add(QGridLayout* g, const QString& caption, QWidget* box, int span = 1);
    void newRow(QGridLayout* g);
    void stretch();

private:
    QWidget* page_;
    QVBoxLayout* box_;
    int row_ = 0;
    int col_ = 0;
};

QLabel* hint(const QString& text, QWidget* parent);

// A button of the notice dialogs (outside the tab order when not `inTabOrder`) and a tool button
// of the batch windows, each with its tip.
QPushButton* noticeButton(const QString& text, const QString& tip, QWidget* parent, bool inTabOrder = true);
QToolButton* batchTool(QWidget* parent, const QString& text, const QString& tip);

// "Uložit" of a notice dialog: the box being typed in hands over its value, and when the notice
// passes its checks or the user saves it despite them (the messages, an empty line and
// "Uložit ?"), `dotaz` becomes "A" and the dialog is accepted. "Konec": when the user leaves
// without saving ("Ukončit bez uložení změn ?"), `dotaz` is cleared and the dialog rejected.
void saveNotice(QDialog& dialog, AppState& app, onz::cssz& zaznam, QString& dotaz);
void quitNotice(QDialog& dialog, AppState& app, QString& dotaz);

// The caption of a header box (right-aligned), and the header's first row: "Příjmení:",
// "Jméno:" and "Titul:" (90 wide) with their boxes.
QLabel* headCaption(const QString& text, QWidget* parent);
void nameRow(QGridLayout* head, RecordControls& c, QWidget* parent, rec::CSSZP& z);

// `w` no wider than `width`.
QWidget* narrow(QWidget* w, int width);
// Every date box of `dialog` as wide as "00.00.00000" and its button.
void fitDates(QWidget& dialog);

// The address boxes "Ulice:", "Č.pop./or.:", "Obec:", "PSČ:", "Pošta:", "Stát:" (those given),
// with the lengths of the notice: house number 8, postcode 11, post office 5, state two capitals
// ("CZ=Česká republika"). Returns the boxes in that order.
struct AddressFields {
    TextField str, num, cit, pnu;
    const TextField* pos = nullptr;
    const TextField* cnt = nullptr;
};
QList<QWidget*> addressRows(RecordControls& c, NoticePage& page, rec::CSSZP& z, const AddressFields& f);

}  // namespace dufo::cssz
