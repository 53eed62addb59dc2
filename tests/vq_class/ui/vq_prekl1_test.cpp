/*
 * Checks the caption rule on single texts and then on a whole dialog, where some widgets must be
 * cleaned and others left alone. The fixture gives each test its own AppState and makes sure a
 * QApplication exists before a widget is built. The dialog test builds the complete widget tree
 * first, makes one pass with preklad and reads the widgets back. Captions carry extra blanks on
 * purpose: a text that still has them afterwards was not touched.
 */
#include "vq_class/ui/vq_prekl1.h"

#include "platform/table/engine/session.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace dufo;

namespace {

// Built on the first call and kept until the process ends, since Qt allows one QApplication at a
// time. argc and argv are static because QApplication goes on referring to them after its
// constructor returns.
QApplication& application()
{
    // Qt picks the platform plugin while QApplication is constructed, so the variable must be set
    // before that. A value already in the environment wins; otherwise offscreen lets the tests run
    // without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "test_vq_class";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    return app;
}

// app is built together with the fixture object, before SetUp creates the QApplication. A widget
// must not become a member here, as it would be built too early.
struct Walker : ::testing::Test {
    AppState app;
    void SetUp() override { application(); }
};

// The parent must already have a layout, because parent->layout() is used unchecked. The parent
// also owns the new widget, so callers do not delete it.
template <typename W>
W* child(QWidget* parent, const QString& caption, const QString& name = QString())
{
    auto* w = new W(caption, parent);
    w->setObjectName(name);
    parent->layout()->addWidget(w);
    return w;
}

}  // namespace

TEST_F(Walker, CaptionRule)
{
    // Outer blanks go, and so do blanks before a closing colon: "  Jméno :  " gives "Jméno:" and "
    // : " shrinks to ":". A blank inside the text stays, as in "Datum od:".
    struct Case { const char* caption; const char* result; };
    const Case cases[] = {
        {"  Jméno :  ", "Jméno:"},
        {"Datum od:", "Datum od:"},
        {" Uložit ", "Uložit"},
        {":", ":"},
        {" : ", ":"},
        {" x ", "x"},
        {"", ""},
        {"a :", "a:"},
        {"::", "::"},
        {"Částka  : ", "Částka:"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(prekladCaption(*app.vq, QString::fromUtf8(c.caption)), QString::fromUtf8(c.result)) << c.caption;
}

TEST_F(Walker, WalksADialogAndLeavesHelpAndGridControlsAlone)
{
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("  Přihlášení  "));
    auto* layout = new QVBoxLayout(&dialog);
    QLabel* name = child<QLabel>(&dialog, QStringLiteral(" Jméno : "));

    // an option group with two buttons
    auto* group = child<QGroupBox>(&dialog, QStringLiteral(" Volba "));
    auto* groupLayout = new QVBoxLayout(group);
    QRadioButton* yes = child<QRadioButton>(group, QStringLiteral("  ano "));
    QRadioButton* no = child<QRadioButton>(group, QStringLiteral(" ne  "));
    QButtonGroup buttons;
    buttons.addButton(yes);
    buttons.addButton(no);
    Q_UNUSED(groupLayout);

    // a page frame
    auto* tabs = new QTabWidget(&dialog);
    layout->addWidget(tabs);
    auto* page = new QWidget;
    page->setLayout(new QVBoxLayout);
    QLabel* onPage = child<QLabel>(page, QStringLiteral(" Cesta : "));
    tabs->addTab(page, QStringLiteral(" Firma "));
    tabs->addTab(new QWidget, QStringLiteral(" Cesty "));

    // help: disabled, its caption and its contents untouched
    QPushButton* help = child<QPushButton>(&dialog, QStringLiteral(" Nápověda "), QStringLiteral("whelp"));
    // The button is named whelp and the frame WHelp, so both spellings have to be recognised. The
    // label inside has no name of its own; what spares it is the frame around it.
    auto* helpFrame = new QWidget(&dialog);
    helpFrame->setObjectName(QStringLiteral("WHelp"));
    helpFrame->setLayout(new QVBoxLayout);
    QLabel* insideHelp = child<QLabel>(helpFrame, QStringLiteral(" uvnitř "));
    layout->addWidget(helpFrame);

    // grids: column headers only
    auto* grid = new QTableWidget(2, 3, &dialog);
    layout->addWidget(grid);
    grid->setHorizontalHeaderLabels({QStringLiteral(" Číslo "), QStringLiteral(" Jméno : ")});
    // Has no parent until setCellWidget hands it to the grid.
    auto* inColumn = new QLabel(QStringLiteral(" v sloupci "));
    grid->setCellWidget(0, 0, inColumn);
    auto* tree = new QTreeWidget(&dialog);
    layout->addWidget(tree);
    tree->setHeaderLabels({QStringLiteral(" A b "), QStringLiteral(" Kód ")});
    QStandardItemModel model(1, 2);
    // A QTableView has no header items of its own. Its caption lives in the model, which is why
    // the check reads the model.
    model.setHeaderData(0, Qt::Horizontal, QStringLiteral(" Období "));
    auto* view = new QTableView(&dialog);
    view->setModel(&model);
    layout->addWidget(view);

    // a picture without text keeps its picture
    auto* picture = new QLabel(&dialog);
    QPixmap pixmap(4, 4);
    pixmap.fill(Qt::red);
    // A QLabel shows either a text or a picture, and setting a text clears the picture.
    picture->setPixmap(pixmap);
    layout->addWidget(picture);

    // Switched off first, so that finding it on at the end proves the walk did it.
    app.vq->session().settings().exact = false;
    preklad(*app.vq, &dialog);

    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Přihlášení"));
    EXPECT_EQ(name->text(), QStringLiteral("Jméno:"));
    EXPECT_EQ(group->title(), QStringLiteral("Volba"));
    EXPECT_EQ(yes->text(), QStringLiteral("ano"));
    EXPECT_EQ(no->text(), QStringLiteral("ne"));
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("Firma"));
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("Cesty"));
    EXPECT_EQ(onPage->text(), QStringLiteral("Cesta:"));

    EXPECT_FALSE(help->isEnabled());
    EXPECT_EQ(help->text(), QStringLiteral(" Nápověda "));
    EXPECT_FALSE(helpFrame->isEnabled());
    EXPECT_EQ(insideHelp->text(), QStringLiteral(" uvnitř "));

    EXPECT_EQ(grid->horizontalHeaderItem(0)->text(), QStringLiteral("Číslo"));
    EXPECT_EQ(grid->horizontalHeaderItem(1)->text(), QStringLiteral("Jméno:"));
    EXPECT_EQ(grid->horizontalHeaderItem(2), nullptr);   // a number header is no caption
    EXPECT_EQ(inColumn->text(), QStringLiteral(" v sloupci "));
    EXPECT_EQ(tree->headerItem()->text(0), QStringLiteral("A b"));
    EXPECT_EQ(tree->headerItem()->text(1), QStringLiteral("Kód"));
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Období"));

    EXPECT_FALSE(picture->pixmap().isNull());
    EXPECT_TRUE(app.vq->session().settings().exact);   // tx switched exact comparison on

    // A null window is accepted; the call only has to return.
    preklad(*app.vq, nullptr);
}
