// The attachment windows over an attachment prepared as the sick-pay item window prepares one:
// the payment page as the kind shown allows it, the fill from the employee's account, the ways
// of payment, the decisive period recomputed, saving into the memo, the probable-income warning,
// a kind changed in a window, one reason of care at a time, and the payment-change request.

#include "tests/sickness/attachments/ui/attachment_fixture.h"

#include "sickness/attachments/priloha_xml.h"
#include "sickness/attachments/ui/fmpriloha_n09.h"
#include "sickness/attachments/ui/fmpriloha_n25.h"
#include "sickness/attachments/ui/fmpriloha_os25.h"
#include "sickness/attachments/ui/fmpriloha_z20.h"
#include "sickness/attachments/ui/platba_page.h"
#include "sickness/attachments/ui/priloha_windows.h"
#include "vq_class/ui/controls/vq_datum.h"
#include "vq_class/ui/controls/vq_pageframe.h"
#include "vq_class/ui/grid/vq_grid.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace dufo;
using namespace dufo::test;
using namespace dufo::sickness;

namespace {

// The text replaces the box's old content, because selectAll marks it before the keys arrive. The
// closing Tab moves the focus away, so whatever a window does on leaving a box has run before the
// test reads the result. The box's page has to be the current one, since a hidden widget cannot
// take the focus.
void typeInto(QLineEdit* box, const QString& text)
{
    box->setFocus(Qt::TabFocusReason);
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Tab);
}

// Kinds count from 1 and the list of buttons from 0, so kind 4 is the button at index 3. This
// relies on the radio buttons being children of the group in the order of the kinds, and druh must
// name an existing button, as at() accepts no index outside the list.
QRadioButton* kind(priloha_frame& f, int druh)
{
    return f.druh()->findChildren<QRadioButton*>().at(druh - 1);
}

// The clerk picks a kind, leaves the choice and enters it again.
void chooseKind(priloha_frame& f, int druh)
{
    // The page with the choice must be in front, or the two setFocus calls below would not move
    // the focus.
    f.pages()->setCurrentIndex(0);
    kind(f, druh)->click();
    // click() from code does not move the focus, so the focus is sent to a control outside the
    // choice and then back. The way back is what enters the choice; without it the payment page
    // would still follow the former kind.
    f.zahr_ano()->setFocus(Qt::TabFocusReason);
    kind(f, druh)->setFocus(Qt::TabFocusReason);
}

// The cash box may be missing, as on the payment-change request, where ucet_h() is null; it is
// then left out of the answer.
bool choicesEnabled(const platba_page& b)
{
    return b.ucet_cz()->isEnabled() && b.ucet_ci()->isEnabled() && b.ucet_adr()->isEnabled() && b.nacti()->isEnabled()
           && (!b.ucet_h() || b.ucet_h()->isEnabled());
}

// This is not the negation of choicesEnabled: with some controls open and others shut both
// functions return false, so a half-switched page fails whichever of the two a test expects.
bool choicesDisabled(const platba_page& b)
{
    return !b.ucet_cz()->isEnabled() && !b.ucet_ci()->isEnabled() && !b.ucet_adr()->isEnabled() && !b.nacti()->isEnabled()
           && (!b.ucet_h() || !b.ucet_h()->isEnabled());
}

// Finds an edit box by its object name, which here is the name of the field. The name must match
// exactly: findChild returns null otherwise, and the tests use the result at once.
QLineEdit* box(QWidget& w, const char* field)
{
    return w.findChild<QLineEdit*>(QString::fromLatin1(field));
}

// Adds to the attachment fixture what printing needs: layout files in the start folder and a way
// to read which layout the last print job used.
struct AttachmentWindows : AttachmentFixture {
    // The attachments' layouts as files the print dialog finds.
    void SetUp() override
    {
        // The base set-up goes first, as the loop below already works with its app. A failed
        // ASSERT in SetUp keeps the test body from running, so a missing layout is not mistaken
        // for a wrong choice of layout.
        AttachmentFixture::SetUp();
        for (const char* name : {"priloha_n12", "priloha_n20", "priloha_n25", "priloha_o25", "priloha_z20"}) {
            QFile f(app.startFolder + QLatin1Char('/') + QString::fromLatin1(name) + QStringLiteral(".json"));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            // An empty JSON object is enough, because the tests check the name of the chosen
            // layout and not the printed content.
            f.write("{}");
        }
    }
    // With nothing printed the answer is an empty string, so a comparison fails cleanly instead of
    // reading the last element of an empty list. A test that prints twice sees the later job.
    QString printed() const { return output.calls.isEmpty() ? QString() : output.calls.last().job.layout; }
};

}  // namespace

TEST_F(AttachmentWindows, ThePaymentPageFollowsTheKindWhenTheChoiceIsEntered)
{
    // The attachment of 2020-2024 pays sickness benefit only: a care allowance opens without the
    // choices, their fields stay open; sickness chosen and the choice entered again opens them.
    prepare(2, QDate(2024, 3, 4), QDate(2024, 3, 15));
    // One flag serves the three windows of this test. None of them is saved, so it must still be
    // false at the end.
    bool saved = false;
    fmpriloha_n20 n20(app, *pril, saved);
    drive<fmpriloha_n20>(n20, [&](fmpriloha_n20& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Příloha k žádosti o dávku"));
        ASSERT_TRUE(choicesDisabled(*f.banka()));
        EXPECT_TRUE(box(*f.banka(), "CISLO_UCTO")->isEnabled());
        chooseKind(f, 1);
        // The kind must have reached the attachment itself and not just the radio button, as
        // printing and export go by pril->druh.
        EXPECT_EQ(pril->druh, Decimal(1));
        EXPECT_TRUE(choicesEnabled(*f.banka()));
    });

    // The care window lets kinds 1 and 2 pay: the maternity benefit chosen shuts the choices.
    prepare(2);
    fmpriloha_os25 os25(app, *pril, saved);
    drive<fmpriloha_os25>(os25, [&](fmpriloha_os25& f) {
        EXPECT_EQ(f.windowTitle(), kOznameni25);
        ASSERT_TRUE(choicesEnabled(*f.banka()));
        chooseKind(f, 3);
        EXPECT_TRUE(choicesDisabled(*f.banka()));
        EXPECT_TRUE(box(*f.banka(), "IBAN")->isEnabled());
    });

    // The sickness window pays every kind, the compensatory allowance too.
    prepare(4);
    fmpriloha_n25 n25(app, *pril, saved);
    drive<fmpriloha_n25>(n25, [&](fmpriloha_n25& f) {
        EXPECT_TRUE(choicesEnabled(*f.banka()));
        chooseKind(f, 4);
        EXPECT_TRUE(choicesEnabled(*f.banka()));
    });
    EXPECT_FALSE(saved);
}

TEST_F(AttachmentWindows, TheFillTakesTheEmployeesAccountAndEmptiesTheOtherWays)
{
    // Each case gives the account as the employee record holds it and the parts expected from it:
    // "35-1234567/0100" splits at the dash and the slash into 35, 1234567 and 0100. A prefix of 0
    // counts as none, so the third case leaves the prefix empty, like the second.
    const struct {
        const char* cuct;
        const char* predcisli;
        const char* cislo;
        const char* banka;
    } cases[] = {
        {"35-1234567/0100", "35", "1234567", "0100"},
        {"1234567/0100", "", "1234567", "0100"},  // no prefix: the old one is emptied
        {"0-1234567/0100", "", "1234567", "0100"},
    };
    WorkArea& prac = area("PRAC");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cuct);
        ASSERT_TRUE(prac.goTop());
        ASSERT_TRUE(prac.replace(u"CUCT", Value(QString::fromLatin1(c.cuct))));
        // Leftovers are planted before each fill: an old prefix, three other ways of payment, an
        // IBAN and an address. Without them an emptied field could not be told from one that was
        // never filled.
        pril->predcisli = QStringLiteral("99");
        pril->ucet_ci_an = pril->ucet_adr = pril->ucet_h = true;
        pril->iban = QStringLiteral("CZ650800000019");
        pril->ulice_a = QStringLiteral("Dlouhá");
        pril->orient_d_d = QStringLiteral("12a");
        bool saved = false;
        fmpriloha_n25 dialog(app, *pril, saved);
        drive<fmpriloha_n25>(dialog, [&](fmpriloha_n25& f) {
            f.pages()->setCurrentIndex(3);
            f.banka()->nacti()->click();
            // The controls are checked here and the attachment after the window closes, because
            // the fill has to change both: a value written just to the attachment would leave the
            // open page showing the old one.
            EXPECT_TRUE(f.banka()->ucet_cz()->isChecked());
            EXPECT_FALSE(f.banka()->ucet_ci()->isChecked() || f.banka()->ucet_adr()->isChecked()
                         || f.banka()->ucet_h()->isChecked());
            EXPECT_EQ(box(*f.banka(), "PREDCISLI")->text(), QString::fromLatin1(c.predcisli));
            EXPECT_EQ(box(*f.banka(), "CISLO_UCTO")->text(), QString::fromLatin1(c.cislo));
            EXPECT_EQ(box(*f.banka(), "IBAN")->text(), QString());
        });
        EXPECT_TRUE(pril->ucet_cz_an);
        EXPECT_FALSE(pril->ucet_ci_an || pril->ucet_adr || pril->ucet_h);
        EXPECT_EQ(pril->predcisli, QString::fromLatin1(c.predcisli));
        EXPECT_EQ(pril->cislo_ucto, QString::fromLatin1(c.cislo));
        EXPECT_EQ(pril->kod_banky, QString::fromLatin1(c.banka));
        // The specific symbol is compared with its padding: 555 stands right-aligned in ten
        // places, after seven spaces.
        EXPECT_EQ(pril->spec_symbo, QStringLiteral("       555"));
        EXPECT_TRUE(pril->iban.isEmpty() && pril->ulice_a.isEmpty());
        EXPECT_EQ(pril->orient_d_d, QStringLiteral("12a"));  // orientation numbers are never emptied
    }

    // An employee not paid to an account: nothing changes.
    ASSERT_TRUE(prac.replace(u"CVYU", Value(false)));
    // The loop has left the attachment filled, so the prefix and the tick are set back to values a
    // fill would overwrite. That makes an unwanted fill visible.
    pril->predcisli = QStringLiteral("99");
    pril->ucet_cz_an = false;
    bool saved = false;
    fmpriloha_n25 dialog(app, *pril, saved);
    // The button is pressed without turning to its page: click() works on a hidden button as long
    // as it is enabled.
    drive<fmpriloha_n25>(dialog, [&](fmpriloha_n25& f) { f.banka()->nacti()->click(); });
    EXPECT_EQ(pril->predcisli, QStringLiteral("99"));
    EXPECT_FALSE(pril->ucet_cz_an);
}

// The ways of payment do not behave alike. Ticking the Czech account leaves cash ticked, while
// ticking cash or the foreign account unticks the others. Cash also empties the account number and
// the IBAN; the foreign account leaves the IBAN alone.
TEST_F(AttachmentWindows, ATickedWayOfPaymentClearsTheOthers)
{
    pril->ucet_h = true;
    pril->cislo_ucto = QStringLiteral("1234567");
    pril->iban = QStringLiteral("CZ650800000019");
    bool saved = false;
    fmpriloha_n25 dialog(app, *pril, saved);
    drive<fmpriloha_n25>(dialog, [&](fmpriloha_n25& f) {
        f.pages()->setCurrentIndex(3);
        platba_page& b = *f.banka();
        b.ucet_cz()->click();  // the Czech account changes nothing else
        EXPECT_TRUE(pril->ucet_cz_an && pril->ucet_h);
        // Cash starts ticked, so it takes two clicks to tick it anew. The clearing belongs to the
        // tick and not to the untick.
        b.ucet_h()->click();  // unticked: nothing else
        b.ucet_h()->click();  // ticked: the other three give way
        EXPECT_TRUE(pril->ucet_h);
        EXPECT_FALSE(pril->ucet_cz_an || b.ucet_cz()->isChecked());
        EXPECT_TRUE(pril->cislo_ucto.isEmpty() && pril->iban.isEmpty());
        EXPECT_TRUE(box(b, "CISLO_UCTO")->text().isEmpty());
        // The IBAN is typed after cash has emptied it, so that there is a value which the tick of
        // the foreign account could wrongly remove.
        typeInto(box(b, "IBAN"), QStringLiteral("DE89370400440532013000"));
        b.ucet_ci()->click();  // the foreign account keeps its fields
        EXPECT_EQ(pril->iban, QStringLiteral("DE89370400440532013000"));
        EXPECT_FALSE(pril->ucet_h);
    });
}

// The typed days are widened to whole months: 15.3.2024 to 20.2.2025 becomes 1.3.2024 to
// 28.2.2025. That gives ten months of 2024 and two of 2025, the twelve rows expected after the
// recompute.
TEST_F(AttachmentWindows, RecomputeTakesTheTypedRangeAndSaveWritesTheMemo)
{
    bool saved = false;
    fmpriloha_n25 dialog(app, *pril, saved);
    drive<fmpriloha_n25>(dialog, [&](fmpriloha_n25& f) {
        f.pages()->setCurrentIndex(1);
        EXPECT_EQ(f.zaklady()->model()->rowCount(), 12);
        EXPECT_EQ(f.zaklady()->model()->index(0, 0).data().toString(), QStringLiteral("202403"));
        f.pages()->setCurrentIndex(4);
        // This text is typed before the recompute on purpose, to show below that the recompute
        // replaces it.
        typeInto(f.sdeleni(), QStringLiteral("vlastni text"));
        f.pages()->setCurrentIndex(1);
        typeInto(f.robd_od(), QStringLiteral("15032024"));
        typeInto(f.robd_do(), QStringLiteral("20022025"));
        // The tick has to come before the recompute, so that the range typed above is the one
        // used.
        f.datum_r()->click();
        f.prepocitat()->click();
        EXPECT_EQ(pril->robd_od, d(1, 3, 2024));
        EXPECT_EQ(pril->robd_do, d(28, 2, 2025));
        // The box must show the widened date as well, or the clerk would see 15.3. while the
        // attachment holds 1.3.
        EXPECT_EQ(f.robd_od()->date(), d(1, 3, 2024));
        EXPECT_EQ(f.zaklady()->model()->rowCount(), 12);
        EXPECT_TRUE(pril->sdeleni.isEmpty());  // the typed text gives way to the unpaid leave (none)
        // A base typed into the grid is the attachment's.
        ASSERT_TRUE(f.zaklady()->model()->setData(f.zaklady()->model()->index(1, 1), QStringLiteral("100,60")));
        f.uloz()->click();
    });
    EXPECT_TRUE(saved);
    // The memo holds one line per record, separated by carriage returns. The size is asserted
    // first because the next checks index into the list. Lines of other sorts may follow, so the
    // months are counted by their leading "Z ".
    const QStringList lines = pril->zaklady.split(u'\r', Qt::SkipEmptyParts);
    ASSERT_GE(lines.size(), 12);
    // The amount is right-aligned to fourteen places with a decimal comma: 30003,00 follows six
    // spaces and 100,60 eight. The second line also proves that a value typed into the grid
    // reaches the memo.
    EXPECT_EQ(lines[0], QStringLiteral("Z 202403      30003,00   0"));
    EXPECT_EQ(lines[1], QStringLiteral("Z 202404        100,60   0"));
    EXPECT_EQ(lines.filter(QRegularExpression(QStringLiteral("^Z "))).size(), 12);

    // Storno keeps the edits in the attachment and says nothing was saved.
    bool again = false;
    fmpriloha_n25 second(app, *pril, again);
    drive<fmpriloha_n25>(second, [&](fmpriloha_n25& f) {
        f.pages()->setCurrentIndex(4);
        typeInto(f.sdeleni(), QStringLiteral("po stornu"));
        f.storno()->click();
    });
    EXPECT_FALSE(again);
    // The window edits the attachment directly, so cancelling undoes nothing. A caller has to go
    // by the flag to know whether to store it.
    EXPECT_EQ(pril->sdeleni, QStringLiteral("po stornu"));
}

TEST_F(AttachmentWindows, MoreThanTwelveMonthsAreNotWritten)
{
    // These two months extend the stored bases back to January 2024. The range set below then
    // covers twelve months of 2024 and two of 2025, fourteen in all.
    stored(202401, 495, 0, Decimal(29000));
    stored(202402, 495, 0, Decimal(29100));
    pril->datum_r = true;
    pril->robd_od = d(1, 1, 2024);
    pril->robd_do = d(28, 2, 2025);
    bool saved = false;
    fmpriloha_n25 dialog(app, *pril, saved);
    drive<fmpriloha_n25>(dialog, [&](fmpriloha_n25& f) {
        f.pages()->setCurrentIndex(1);
        f.prepocitat()->click();
        // The window itself accepts and shows the fourteen months; the limit stops the export.
        EXPECT_EQ(f.zaklady()->model()->rowCount(), 14);
        // The answer must be queued before the click, because the question is asked and answered
        // while click() is still running.
        dialogs.answerNext(ui::Answer::Yes);
        f.export_()->click();
    });
    // No file name was asked for, so the check of the months comes before the save question.
    EXPECT_TRUE(dialogs.saveQuestions().isEmpty());
    EXPECT_TRUE(dialogs.lastText().startsWith(QStringLiteral("Rozhodné období má 14 měsíců")))
        << dialogs.lastText().toStdString();
    EXPECT_EQ(dialogs.messages().last().box.caption, kXmlCaption);
}

// The window stays the one for care throughout, yet the layout follows the kind held by the
// attachment at that moment: priloha_o25 for kind 2, then priloha_n25 once kind 1 is chosen.
TEST_F(AttachmentWindows, AKindChangedInTheWindowIsTheKindItWritesAndPrints)
{
    prepare(2);
    pril->os_vznik = true;
    pril->os_osoba = true;
    pril->os_dat_z = pril->datod;
    bool saved = false;
    fmpriloha_os25 dialog(app, *pril, saved);
    drive<fmpriloha_os25>(dialog, [&](fmpriloha_os25& f) {
        dialogs.answerNext(ui::Answer::No);
        f.export_()->click();
        EXPECT_EQ(dialogs.lastText(), QStringLiteral("Export nebyl proveden."));
        EXPECT_EQ(dialogs.messages().last().box.icon, ui::Icon::Stop);

        f.tisk()->click();
        EXPECT_EQ(printed(), QStringLiteral("priloha_o25"));

        chooseKind(f, 1);
        f.tisk()->click();
        EXPECT_EQ(printed(), QStringLiteral("priloha_n25"));
        EXPECT_EQ(output.calls.last().job.alias, QStringLiteral("PRIL_ZAKL"));
        // Asserted, because the next line reads a property through this pointer.
        ASSERT_TRUE(output.calls.last().job.in);
        EXPECT_EQ(output.calls.last().job.in->property(QStringLiteral("PRIJMENI"))->text(), QStringLiteral("Šťastná"));
        EXPECT_EQ(output.calls.last().job.variables->find(QStringLiteral("lnPOC"))->number(), Decimal(0));
        dialogs.answerNext(ui::Answer::Yes);
        f.export_()->click();  // the save question cancelled: nothing written
        ASSERT_EQ(dialogs.saveQuestions().size(), 1) << dialogs.lastText().toStdString();
        EXPECT_TRUE(dialogs.saveQuestions()[0].proposed.contains(QStringLiteral("NEM_PRIL_")))
            << dialogs.saveQuestions()[0].proposed.toStdString();

        // A kind outside the six stops with its message.
        pril->druh = 0;
        dialogs.answerNext(ui::Answer::Yes);
        f.export_()->click();
        EXPECT_EQ(dialogs.lastText(), QStringLiteral("Nevyplněný druh dávky."));
        // The count is still the one from the export before, so this export stopped before asking
        // for a file.
        EXPECT_EQ(dialogs.saveQuestions().size(), 1);
    });
}

TEST_F(AttachmentWindows, TheProbableIncomeIsQuestionedBesideABase)
{
    bool saved = false;
    fmpriloha_n25 dialog(app, *pril, saved);
    drive<fmpriloha_n25>(dialog, [&](fmpriloha_n25& f) {
        f.pages()->setCurrentIndex(1);
        // Earlier messages are dropped, so that the count below covers this one entry.
        dialogs.clear();
        typeInto(f.pprijem(), QStringLiteral("15000"));
        ASSERT_EQ(dialogs.messages().size(), 1);
        EXPECT_EQ(dialogs.lastText(), kPPrijemVarovani);
        EXPECT_EQ(dialogs.messages().last().box.caption, kPPrijemTitulek);
        EXPECT_EQ(pril->pprijem, Decimal(15000));  // the typed value stays
        // On a month without a base: no question.
        pril->prilZakl()->go(pril->prilZakl()->recordCount());
        ASSERT_TRUE(pril->prilZakl()->replace(u"ZAKLAD", Value(Decimal(0))));
        dialogs.clear();
        // The amount differs from the 15000 already there, so the silence cannot come from an
        // unchanged value.
        typeInto(f.pprijem(), QStringLiteral("16000"));
        EXPECT_TRUE(dialogs.messages().isEmpty());
    });

    // The window of the earlier periods asks nothing.
    prepare(1, QDate(2019, 3, 4), QDate(2019, 3, 15));
    fmpriloha_n09 n09(app, *pril, saved);
    drive<fmpriloha_n09>(n09, [&](fmpriloha_n09& f) {
        EXPECT_EQ(f.pages()->count(), 4);
        // This window has neither the tick for a typed range nor a payment page: both accessors
        // return null, and shared code must test them before use.
        EXPECT_FALSE(f.datum_r() || f.banka());
        EXPECT_TRUE(f.cdatk()->isReadOnly());
        pril->prilZakl()->goTop();
        // A base is put on the current month, so that the missing warning is due to the window and
        // not to an empty base.
        ASSERT_TRUE(pril->prilZakl()->replace(u"ZAKLAD", Value(Decimal(500))));
        dialogs.clear();
        f.pages()->setCurrentIndex(2);
        typeInto(f.pprijem(), QStringLiteral("15000"));
        EXPECT_TRUE(dialogs.messages().isEmpty());
        // The year is changed while the window is open, and the print still takes the layout for
        // 2013, so the layout is chosen at the moment of printing.
        pril->rok = 2013;
        f.tisk()->click();
        EXPECT_EQ(printed(), QStringLiteral("priloha_n12"));
    });
}

// The reasons act like radio buttons, except that clicking the ticked one again leaves none.
// Button 0 belongs to os_osoba, 1 to os_kar and 3 to os_nem. Each click must update the other
// check boxes as well as the fields.
TEST_F(AttachmentWindows, OneReasonOfCareAtATime)
{
    prepare(2);
    pril->os_osoba = true;
    bool saved = false;
    fmpriloha_os25 dialog(app, *pril, saved);
    drive<fmpriloha_os25>(dialog, [&](fmpriloha_os25& f) {
        f.pages()->setCurrentIndex(2);
        f.duvod(1)->click();
        EXPECT_TRUE(pril->os_kar);
        EXPECT_FALSE(pril->os_osoba || f.duvod(0)->isChecked());
        f.duvod(3)->click();
        EXPECT_TRUE(pril->os_nem);
        EXPECT_FALSE(pril->os_kar || f.duvod(1)->isChecked());
        f.duvod(3)->click();  // unticked: no reason at all
        EXPECT_FALSE(pril->os_osoba || pril->os_kar || pril->os_zar || pril->os_nem);
        // The relationship code is typed in capitals.
        typeInto(box(f, "OS_VZTAH"), QStringLiteral("So"));
        EXPECT_EQ(pril->os_vztah, QStringLiteral("SO"));
    });
}

TEST_F(AttachmentWindows, TheRequestEditsThePaymentAndKeepsTheBases)
{
    pril->ucet_adr = true;
    pril->ulice_a = QStringLiteral("Dlouhá");
    pril->stat_d = QStringLiteral("CZ");
    pril->ucet_h = true;
    // The bases are written once to get the expected memo, which is then cleared. An empty memo
    // afterwards means the window wrote nothing, and one equal to this copy means the bases came
    // through unchanged.
    pril->uloz_zaklady();
    const QString memo = pril->zaklady;
    pril->zaklady.clear();
    fmpriloha_z20 dialog(app, *pril);
    drive<fmpriloha_z20>(dialog, [&](fmpriloha_z20& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Žádost o změnu způsobu výlaty při DPN"));
        EXPECT_FALSE(f.banka()->ucet_h());  // no cash box
        f.banka()->ucet_cz()->click();  // by hand: cash stays
        EXPECT_TRUE(pril->ucet_cz_an && pril->ucet_h && pril->ucet_adr);
        // The foreign account clears cash even though this window has no box for it, and empties
        // the address fields too.
        f.banka()->ucet_ci()->click();
        EXPECT_FALSE(pril->ucet_cz_an || pril->ucet_adr || pril->ucet_h);
        EXPECT_TRUE(pril->ulice_a.isEmpty() && pril->stat_d.isEmpty());
        f.tisk()->click();
        EXPECT_EQ(printed(), QStringLiteral("priloha_z20"));
        // The request prints from DOD, whereas the attachment in the test of the changed kind
        // prints from PRIL_ZAKL.
        EXPECT_EQ(output.calls.last().job.alias, QStringLiteral("DOD"));
        f.reject();  // the close box: the memo untouched
    });
    EXPECT_TRUE(pril->zaklady.isEmpty());
    EXPECT_TRUE(pril->ucet_ci_an);  // what was edited stays for the caller to store

    fmpriloha_z20 again(app, *pril);
    drive<fmpriloha_z20>(again, [&](fmpriloha_z20& f) { f.uloz()->click(); });
    EXPECT_EQ(pril->zaklady, memo);
}

// The code is matched without regard to case, which the one entry in capitals shows. An unknown
// code returns false and opens no window.
TEST_F(AttachmentWindows, EveryWindowOpensByItsCode)
{
    const struct {
        const char* code;
        const char* title;
        QStringList pages;
    } windows[] = {
        {"fmpriloha_n09", "Příloha k žádosti o dávku",
         {"Základní informace", "Vyměř. základy", "Dotazník", "PPM, podpůrčí doby"}},
        {"fmpriloha_n20", "Příloha k žádosti o dávku",
         {"Základní informace", "Vyměř. základy", "Dotazník", "PPM, podpůrčí doby,banka", "Další sdělení"}},
        {"fmpriloha_n25", "Oznámení zaměstnavatele o žádost zaměstnance o dávku",
         {"Základní informace", "Vyměř. základy", "Dotazník", "Banka", "Další sdělení"}},
        {"fmpriloha_os25", "Oznámení zaměstnavatele o žádost zaměstnance o dávku",
         {"Základní informace", "Vyměř. základy", "Dávka", "Dávka pokrač.", "Banka", "Podklady a sdělení"}},
        {"FMPRILOHA_OT25", "Oznámení zaměstnavatele o žádost zaměstnance o dávku",
         {"Základní informace", "Vyměř. základy", "Žádost, podklady", "Banka", "Sdělení"}},
        {"fmpriloha_pp25", "Oznámení zaměstnavatele o žádost zaměstnance o dávku",
         {"Základní informace", "Vyměř. základy", "Žádost, podklady", "Banka", "Sdělení"}},
        {"fmpriloha_dl25", "Oznámení zaměstnavatele o žádost zaměstnance o dávku",
         {"Základní informace", "Vyměř. základy", "Dávka", "Dávka pokrač.", "Banka", "Podklady a sdělení"}},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.code);
        int shown = 0;
        {
            // The hook works on the dialog while runPriloha is blocked in it. The inner braces end
            // the hook before the next window installs its own. The cast to a reference throws if
            // the dialog is of another type.
            ui::ScopedModalHook hook([&](QDialog& d) {
                ++shown;
                auto& f = dynamic_cast<priloha_frame&>(d);
                EXPECT_EQ(f.windowTitle(), QString::fromUtf8(w.title));
                QStringList pages;
                for (int i = 0; i < f.pages()->count(); ++i)
                    pages << f.pages()->tabText(i);
                EXPECT_EQ(pages, w.pages);
                // Saving closes the window and makes runPriloha return true; without it the modal
                // call would not end this way.
                f.uloz()->click();
            });
            EXPECT_TRUE(runPriloha(app, QString::fromLatin1(w.code), *pril));
        }
        // The checks in the hook run just when a window opens, so the count proves that they ran,
        // and ran once.
        EXPECT_EQ(shown, 1);
    }
    int shown = 0;
    ui::ScopedModalHook hook([&](QDialog&) { ++shown; });
    EXPECT_FALSE(runPriloha(app, QStringLiteral("fmpriloha_h20"), *pril));
    EXPECT_EQ(shown, 0);
}
