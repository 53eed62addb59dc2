// The one routine for file names made from data.

#include "vq_class/export/authority/file_names.h"

#include <gtest/gtest.h>

using dufo::authority::safeFileName;

TEST(SafeFileName, KeepsOnlyLettersDigitsUnderscoreAndDash)
{
    // Each blank, tab or line break becomes one underscore, and a dropped character leaves
    // nothing, so "Novák & syn" gives two underscores where the "&" stood. Accented letters lose
    // their accent, while "ß" and the CJK letter disappear. Input that is blank or leaves nothing,
    // such as "..", yields "soubor", so the name is not empty.
    const struct {
        QString in;
        QString out;
    } cases[] = {
        {QStringLiteral("NEMPRI_2025-01"), QStringLiteral("NEMPRI_2025-01")},
        {QStringLiteral("Účetní období Žluťoučký kůň"), QStringLiteral("Ucetni_obdobi_Zlutoucky_kun")},
        {QStringLiteral("../../etc/passwd"), QStringLiteral("etcpasswd")},
        {QStringLiteral("C:\\Data\\firma.xml"), QStringLiteral("CDatafirmaxml")},
        {QStringLiteral(".."), QStringLiteral("soubor")},
        {QStringLiteral("   "), QStringLiteral("soubor")},
        {QString(), QStringLiteral("soubor")},
        {QStringLiteral("Novák & syn, s.r.o."), QStringLiteral("Novak__syn_sro")},
        {QStringLiteral("a\tb\nc"), QStringLiteral("a_b_c")},
        {QStringLiteral("Straße ") + QChar(0x4E2D), QStringLiteral("Strae_")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(safeFileName(c.in), c.out) << c.in.toStdString();
}
