// The deduction checks of the settlement dialogs, member by member, at their limits.

#include "tax/settlement/deduction_checks.h"

#include <gtest/gtest.h>

using namespace dufo;
using namespace dufo::tax;

// Runs the deduction check on a table of amounts placed on or just past a limit, and compares the
// whole message each time. Every row gets a fresh record, so no amount carries over to the next.
// Two calls after the loop cover the cases where no check runs.
TEST(DeductionChecks, LimitsOfEachMember)
{
    const QString low = QStringLiteral("Příliš nízká hodnota darů.");
    const QString high30 = QStringLiteral("Pravděpodobně příliš vysoká hodnota darů max 30%.");
    const QString high10 = QStringLiteral("Pravděpodobně příliš vysoká hodnota darů.");
    const QString prods = QStringLiteral("Příliš vysoká hodnota příspěvků daňově podporovaná - max. 48000 Kč.");
    const struct {
        const char* member;
        const char* field;
        int value;
        int other;  // cas9 beside a value of cas10 (contributions together)
        // Empty means the amount is accepted; the check must still report that it ran.
        QString message;
    } cases[] = {
        {"FMDAN2024", "cas7", 999, 0, low},
        {"FMDAN2024", "cas7", 1000, 0, {}},
        {"FMDAN2024", "cas7", 30000, 0, {}},
        {"FMDAN2024", "cas7", 30001, 0, high30},
        {"FMDAN2025", "cas7", 30001, 0, high30},
        {"FMDAN2022", "cas7", 30001, 0, high30},
        {"FMDAN2021", "cas7", 10001, 0, high10},
        {"FMDAN2007", "cas7", 10000, 0, {}},
        {"FMDAN2024", "cas8", 300001, 0, QStringLiteral("Příliš vysoká hodnota úroků z úvěru.")},
        {"FMDAN2007", "cas8", 300000, 0, {}},
        {"FMDAN2024", "cas10", 24000, 24000, {}},
        {"FMDAN2024", "cas10", 24001, 24000, prods},
        {"FMDAN2022", "cas9", 24001, 0, QStringLiteral("Příliš vysoká hodnota příspěvku na penzijní připojištění.")},
        {"FMDAN2022", "cas10", 24001, 0, QStringLiteral("Příliš vysoká hodnota příspěvku na životní pojištění.")},
        {"FMDAN2021", "cas11", 1501, 0, QStringLiteral("Příliš vysoký příspěvek za člena odbor.organizace.")},  // 1.5 %
        {"FMDAN2021", "cas11", 1500, 0, {}},
        {"FMDAN2007", "cas12", 13001, 0, QStringLiteral("Příliš vysoká úhrada na zkoušky ověřující...")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.member) + " " + c.field + " " + std::to_string(c.value));
        Settlement r;
        // Set before the named field: in the cas9 row `other` is 0 and would otherwise wipe out
        // the 24001 under test.
        r.cas9 = c.other;
        r.setProperty(QString::fromLatin1(c.field), Value(Decimal(c.value)));
        // With 100000 as the last argument the percentage limits are round: 30 % is 30000, 10 % is
        // 10000 and 1.5 % is 1500, so 1501 in cas11 draws the message.
        const KontrolaOdpoctu k = kontrolaOdpoctu(QString::fromLatin1(c.member), QString::fromLatin1(c.field), r, 100000);
        EXPECT_TRUE(k.runs);
        EXPECT_EQ(k.message, c.message);
    }
    // zero is not checked; a line of no check neither
    Settlement r;
    EXPECT_FALSE(kontrolaOdpoctu(QStringLiteral("FMDAN2024"), QStringLiteral("cas7"), r, 100000).runs);
    // Not zero, so the false below comes from the field and not from an empty amount.
    r.sdp = 1;
    EXPECT_FALSE(kontrolaOdpoctu(QStringLiteral("FMDAN2024"), QStringLiteral("sdp"), r, 100000).runs);
}
