// Qt's own dialogs speak Czech once the program's translation is installed.

#include "platform/ui/translations.h"
#include "ui_application.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

TEST(QtCzech, MessageBoxButtonsAndTheFileDialogAreCzech)
{
    QApplication& app = dufo::test::application();
    ASSERT_TRUE(dufo::ui::installQtCzech(app));
    ASSERT_TRUE(dufo::ui::installQtCzech(app));  // a second call keeps the one translation

    QMessageBox box(QMessageBox::Question, QStringLiteral("Dotaz"), QStringLiteral("Uložit?"),
                    QMessageBox::Save | QMessageBox::Cancel | QMessageBox::Yes | QMessageBox::No);
    // Save and Cancel are compared as they stand, so their translations must carry no mnemonic
    // mark; Yes and No may have one, which is removed first.
    EXPECT_EQ(box.button(QMessageBox::Save)->text(), QStringLiteral("Uložit"));
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Zrušit"));
    EXPECT_EQ(box.button(QMessageBox::Yes)->text().remove(u'&'), QStringLiteral("Ano"));
    EXPECT_EQ(box.button(QMessageBox::No)->text().remove(u'&'), QStringLiteral("Ne"));

    QFileDialog dialog;
    // A native dialog has no Qt child widgets to search, so the labels and buttons below would not
    // be found.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Save mode is what makes the accept button read "Uložit" rather than the text for opening.
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    QStringList labels;
    for (QLabel* l : dialog.findChildren<QLabel*>())
        labels << l->text().remove(u'&');
    EXPECT_TRUE(labels.contains(QStringLiteral("Název souboru:"))) << labels.join(u'|').toStdString();
    EXPECT_FALSE(labels.contains(QStringLiteral("File name:")));
    QStringList buttons;
    // Looks only inside the button box, which holds the accept and reject buttons; the dialog's
    // other buttons stay out of the list.
    for (QPushButton* b : dialog.findChild<QDialogButtonBox*>()->findChildren<QPushButton*>())
        buttons << b->text().remove(u'&');
    EXPECT_TRUE(buttons.contains(QStringLiteral("Zrušit"))) << buttons.join(u'|').toStdString();
    EXPECT_TRUE(buttons.contains(QStringLiteral("Uložit"))) << buttons.join(u'|').toStdString();
}
