/*
 * Binds a line of text to a caller's string: leaving the box or picking a folder copies the text
 * into it. The string is held by reference and must outlive the widget.
 */
#include "shell/ui/startup/path_box.h"

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace dufo {

PathBox::PathBox(const QString& caption, QString& value, QWidget* parent)
    : QWidget(parent), value_(value), label_(new QLabel(caption)), edit_(new QLineEdit(value)),
      button_(new QPushButton(QStringLiteral("...")))
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    label_->setMinimumWidth(110);
    row->addWidget(label_);
    row->addWidget(edit_, 1);
    button_->setFixedWidth(28);
    // Keeps Enter in a surrounding dialog from opening the folder picker.
    button_->setAutoDefault(false);
    row->addWidget(button_);
    connect(edit_, &QLineEdit::editingFinished, this, &PathBox::store);
    connect(button_, &QPushButton::clicked, this, [this] {
        const QString dir = QFileDialog::getExistingDirectory(this, QStringLiteral("Zvolte adresář"));
        if (!dir.isEmpty()) {
            edit_->setText(QDir::toNativeSeparators(dir) + QLatin1Char('\\'));
            // setText does not emit editingFinished, so the picked folder is stored explicitly. A
            // cancelled picker gives an empty string and leaves the value alone.
            store();
        }
        edit_->setFocus();
    });
}

void PathBox::store()
{
    value_ = edit_->text();
}

}  // namespace dufo
