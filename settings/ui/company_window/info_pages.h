#pragma once
// The eight pages of fminfo, one builder each in its own source file. A page is a grid of rows:
// a caption, then a strip of bound controls and short labels.

#include "forms/ui/fields/field_controls.h"

#include <QString>

#include <initializer_list>

class QGridLayout;
class QLineEdit;
class QWidget;

namespace dufo::company {

class fminfo;

QWidget* pageFirma(fminfo& w);
QWidget* pageOdvody(fminfo& w);
QWidget* pageSvatky(fminfo& w);
QWidget* pageBanka(fminfo& w);
QWidget* pagePlatidla(fminfo& w);
QWidget* pageCesty(fminfo& w);
QWidget* pageHodnoty(fminfo& w);
QWidget* pageXml(fminfo& w);

using Shape = FieldControls::Shape;

// A control or a label in a row.
struct Item {
    QWidget* widget = nullptr;
    QString text;
    Item(QWidget* w) : widget(w) {}                        // NOLINT
    Item(const QString& t) : text(t) {}                    // NOLINT
    Item(const char* t) : text(QString::fromUtf8(t)) {}    // NOLINT
};

class Page {
public:
    explicit Page(fminfo& window);

    fminfo& window;
    FieldControls& f;
    QWidget* page;

    // A row: the caption in the first column, the items after it from left to right.
    void row(const QString& caption, std::initializer_list<Item> items);
    // A widget across the whole width.
    void full(QWidget* w);
    // A heading across the whole width.
    void heading(const QString& text);
    // Bound text box of the DOD row.
    QLineEdit* text(const QString& field, int width, Shape shape = Shape::Text, int decimals = 0);
    // The finished page (the rows pushed to the top).
    QWidget* done();

private:
    QGridLayout* grid_;
    int row_ = 0;
};

// A read-only folder box of DOD that opens the folder dialog on a double click.
QLineEdit* folderBox(Page& p, const QString& field, const QString& title, const QString& button);
// The backup folder DZALDATA (chosen only with full access to the program settings).
QLineEdit* backupFolderBox(Page& p);

}  // namespace dufo::company
