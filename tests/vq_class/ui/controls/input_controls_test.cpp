// The password box, the date box, the address label and the path box, driven as a user would.
#include "gui.h"

#include "platform/mail/mail_test_support.h"
#include "platform/ui/modal.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/controls/vq_datum.h"
#include "vq_class/ui/controls/vq_getdir.h"
#include "vq_class/ui/controls/vq_heslo.h"
#include "vq_class/ui/controls/vq_hyperlink1.h"
#include "vq_class/vq_proc.h"

#include <QCalendarWidget>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace dufo;

namespace {

struct Form : ::testing::Test {
    // Has to stand before form: members are built in order, and a QWidget needs the application.
    QApplication& qapp = test::application();
    QWidget form;
    QVBoxLayout* layout = nullptr;
    QLineEdit* other = nullptr;
    void SetUp() override
    {
        layout = new QVBoxLayout(&form);
    }
    template <typename W> W* add(W* w)
    {
        layout->addWidget(w);
        return w;
    }
    // Called after the tested controls are added: the extra edit field comes last in the Tab
    // order, so focus has somewhere to go when a control is left.
    void show()
    {
        other = add(new QLineEdit);
        form.show();
        form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    }
};

}  // namespace

TEST_F(Form, PasswordBoxTakesTenAsciiLettersAndDigitsShownAsStars)
{
    auto* h = add(new vq_heslo);
    show();
    h->setFocus();
    QTest::keyClicks(h, QStringLiteral("Az7"));
    QTest::keyClick(h, Qt::Key_Space);
    // č is outside Latin-1, so it is sent as a key event that carries its text.
    QTest::sendKeyEvent(QTest::Click, h, Qt::Key(0x010d), QStringLiteral("č"), Qt::NoModifier);
    QTest::keyClicks(h, QStringLiteral(".-"));
    EXPECT_EQ(h->text(), QStringLiteral("Az7"));
    // Three characters are in the box and ten are typed: bcdefgh fills it to ten, and XYZ is
    // dropped.
    QTest::keyClicks(h, QStringLiteral("bcdefghXYZ"));
    EXPECT_EQ(h->text(), QStringLiteral("Az7bcdefgh"));
    EXPECT_EQ(h->displayText(), QStringLiteral("**********"));
    QTest::keyClick(h, Qt::Key_Backspace);
    EXPECT_EQ(h->text(), QStringLiteral("Az7bcdefg"));
    // Shift+Tab is swallowed: the focus stays in the box; Tab leaves it.
    QTest::keyClick(h, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(h->hasFocus());
    QTest::keyClick(h, Qt::Key_Tab);
    EXPECT_TRUE(other->hasFocus());
    // Pasted text is held to the same rule.
    h->insert(QStringLiteral("ž x"));
    EXPECT_EQ(h->text(), QStringLiteral("Az7bcdefg"));
}

TEST_F(Form, DateBoxReadsTypedDatesKeepsTheEmptyDateAndPicksFromItsCalendar)
{
    auto* d = add(new vq_datum);
    show();
    EXPECT_TRUE(d->date().isNull());
    EXPECT_EQ(d->displayText(), QStringLiteral("  .  .    "));

    d->setFocus();
    // Home puts the cursor on the first position; the typed digits then fill the mask past its
    // dots, day first, so 01022025 is 1 February 2025.
    QTest::keyClick(d, Qt::Key_Home);
    QTest::keyClicks(d, QStringLiteral("01022025"));
    QTest::keyClick(d, Qt::Key_Tab);
    EXPECT_EQ(d->date(), QDate(2025, 2, 1));
    EXPECT_EQ(d->text(), QStringLiteral("01.02.2025"));

    // An impossible date gives the box its date back; an emptied box is the empty date.
    d->setFocus();
    d->selectAll();
    QTest::keyClick(d, Qt::Key_Home);
    QTest::keyClicks(d, QStringLiteral("31022025"));
    QTest::keyClick(d, Qt::Key_Return);
    EXPECT_EQ(d->date(), QDate(2025, 2, 1));
    d->setFocus();
    d->selectAll();
    QTest::keyClick(d, Qt::Key_Delete);
    QTest::keyClick(d, Qt::Key_Return);
    EXPECT_TRUE(d->date().isNull());

    d->setDate(QDate(2024, 12, 31));
    d->showCalendar();
    ASSERT_NE(d->calendar(), nullptr);
    EXPECT_EQ(d->calendar()->selectedDate(), QDate(2024, 12, 31));
    EXPECT_EQ(d->calendar()->firstDayOfWeek(), Qt::Monday);
    // Emits the signal a click on a day would send; the box takes the date and hides the calendar.
    emit d->calendar()->clicked(QDate(2025, 3, 7));
    EXPECT_EQ(d->date(), QDate(2025, 3, 7));
    EXPECT_FALSE(d->calendar()->isVisible());
}

namespace {

// Records the addresses handed to the desktop, scheme by scheme.
class UrlSink : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // QDesktopServices calls the handler by its slot name, so open has to stay a slot of a QObject
    // with meta-object code.
    void open(const QUrl& url) { opened << url; }
};

}  // namespace

TEST_F(Form, AddressLabelOpensOnlyWebAndMailAddresses)
{
    UrlSink sink;
    const QStringList schemes{"http", "https", "mailto", "file", "ftp", "javascript", "smb"};
    // Handlers for refused schemes are set as well: an address let through by mistake would be
    // recorded here instead of reaching the desktop.
    for (const QString& s : schemes)
        QDesktopServices::setUrlHandler(s, &sink, "open");
    auto* link = add(new vq_hyperlink1(QStringLiteral("www.example.cz")));
    show();

    const struct { const char* caption; const char* opened; } cases[] = {
        {"www.example.cz", "http://www.example.cz"},
        {"https://portal.example.cz/x", "https://portal.example.cz/x"},
        {"mzdy@example.cz", nullptr},  // to the mail program, below
        {"file:///etc/passwd", nullptr},
        {"javascript:alert(1)", nullptr},
        {"ftp://example.cz/", nullptr},
        {"-n.example.cz", nullptr},
        {"a@b.cz?attach=/etc/passwd", nullptr},
    };
    for (const auto& c : cases) {
        sink.opened.clear();
        link->setText(QString::fromUtf8(c.caption));
        QTest::mouseClick(link, Qt::LeftButton);
        if (c.opened) {
            ASSERT_EQ(sink.opened.size(), 1) << c.caption;
            EXPECT_EQ(sink.opened[0].toString(), QString::fromUtf8(c.opened));
        } else {
            EXPECT_TRUE(sink.opened.isEmpty()) << c.caption;
        }
    }
    // A mail address opens a new message in the mail program, with the address alone.
    test::RecordingMailProgram program;
    sink.opened.clear();
    link->setText(QStringLiteral("mzdy@example.cz"));
    QTest::mouseClick(link, Qt::LeftButton);
    const auto args = program.take();
    ASSERT_TRUE(args);
    // The address is one separate argument with no mailto: in front, and nothing else follows it.
    EXPECT_EQ(*args, QStringList({QStringLiteral("--utf8"), QStringLiteral("mzdy@example.cz")}));
    link->setText(QStringLiteral("a@b.cz?attach=/etc/passwd"));
    QTest::mouseClick(link, Qt::LeftButton);
    EXPECT_FALSE(program.started(300));
    EXPECT_TRUE(sink.opened.isEmpty());
    // The handlers are registered for the whole process, while sink lives only in this test.
    for (const QString& s : schemes)
        QDesktopServices::unsetUrlHandler(s);
}

TEST_F(Form, PathBoxTakesItsShortFormWhenLeftAndFromTheFolderDialog)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("help"));
    QFile(dir.filePath(QStringLiteral("help/dufo.htm"))).open(QIODevice::WriteOnly);
    ui::ScriptedDialogs dialogs;
    AppState app;
    app.dialogs = &dialogs;
    // The folder that paths are shortened against: help below it becomes HELP with a trailing
    // backslash.
    app.startFolder = dir.path();

    auto* folder = add(new vq_getdir(*app.vq));
    auto* file = add(new vq_getdir(*app.vq));
    // With a file name set the box stands for that file in the chosen folder; without one it holds
    // the folder itself.
    file->vq_soubor = QStringLiteral("dufo.htm");
    show();
    EXPECT_EQ(folder->vq_label1->text(), QStringLiteral("Zadejte cestu:"));
    // ClickFocus keeps the button out of the Tab order, so Tab in the text field leaves the whole
    // control, and the path is then shortened.
    EXPECT_EQ(folder->vq_commandbutton1->focusPolicy(), Qt::ClickFocus);

    folder->vq_tbox1->setFocus();
    folder->vq_tbox1->setText(dir.filePath(QStringLiteral("help")));
    QTest::keyClick(folder->vq_tbox1, Qt::Key_Tab);
    EXPECT_EQ(folder->path(), QStringLiteral("HELP\\"));
    EXPECT_TRUE(dialogs.messages().isEmpty());

    // The folder dialog: the file box takes the chosen folder with its file, in upper case.
    QString title;
    {
        ui::ScopedModalHook hook([&](QDialog& d) {
            title = d.windowTitle();
            auto& fd = static_cast<QFileDialog&>(d);
            fd.setDirectory(dir.filePath(QStringLiteral("help")));
            // done is protected in QFileDialog but public in QDialog; the call through the base is
            // virtual and still runs the file dialog's version.
            static_cast<QDialog&>(fd).done(QDialog::Accepted);
        });
        QTest::mouseClick(file->vq_commandbutton1, Qt::LeftButton);
    }
    EXPECT_EQ(title, QStringLiteral("Zvolte adresář"));
    // The dialog leaves the full path in the box; it takes the short form when the box is left, as
    // the Tab below shows.
    EXPECT_EQ(file->path(), QDir::toNativeSeparators(dir.filePath(QStringLiteral("help/dufo.htm"))).toUpper());
    EXPECT_EQ(form.focusWidget(), file->vq_tbox1);
    // The dialog took the activation from the form, which needs it back before the Tab key is
    // tested.
    form.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(file->vq_tbox1, Qt::Key_Tab);
    EXPECT_EQ(file->path(), QStringLiteral("HELP\\DUFO.HTM"));

    // A cancelled dialog leaves the box as it was.
    {
        ui::ScopedModalHook hook([](QDialog& d) { d.reject(); });
        QTest::mouseClick(file->vq_commandbutton1, Qt::LeftButton);
    }
    EXPECT_EQ(file->path(), QStringLiteral("HELP\\DUFO.HTM"));
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

#include "input_controls_test.moc"
