#pragma once
// The small blocks the attachment windows are laid out from: labels, headings, the further lines
// of a long caption, and rows of "od" … "do" date pairs bound to the attachment.

#include "records/nem_pril.h"

#include <QList>
#include <QStringList>
#include <QString>

class QCheckBox;
class QGridLayout;
class QLabel;
class QWidget;

namespace dufo {
class RecordControls;
}

namespace dufo::sickness::priloha {

using DateField = rec::Field<rec::NEM_PRIL, QDate>;

QLabel* label(const QString& text, QWidget* parent);
// A label that ends at its box: right-aligned.
QLabel* caption(const QString& text, QWidget* parent);
QLabel* heading(const QString& text, QWidget* parent);
// A further line of a check box's caption, indented under its text.
QLabel* continuation(const QString& text, QWidget* parent);
// A check box of `field` whose caption goes on in the further lines under it.
QWidget* checkLines(RecordControls& c, QWidget* parent, rec::NEM_PRIL& p, const rec::Field<rec::NEM_PRIL, bool>& field,
                    const QString& caption, const QStringList& further);
// How far a check box's text stands from its left edge.
int captionIndent(const QWidget* w);

// Every date box under `root` as wide as a date and its calendar button.
void fitDateBoxes(QWidget* root);

// A widget of the controls side by side from the left, the rest of the width free.
QWidget* strip(QWidget* parent, const QList<QWidget*>& controls);

// Pairs of date boxes "od" … "do" of `od[i]` and `do_[i]`, `perRow` pairs to a row.
QWidget* datePairs(RecordControls& c, QWidget* parent, rec::NEM_PRIL& p, const QList<DateField>& od,
                   const QList<DateField>& do_, int perRow);

}  // namespace dufo::sickness::priloha
