// The fixed texts of pages 4 and 5 against what the certificate's form holds:
// 38 operations over 50 result boxes, seven certifications, 24 results of which
// five are long.
#include "certificates/maintenance/TextosMante.h"

#include <gtest/gtest.h>
#include <QRegularExpression>
#include <QSet>

namespace vorlu {
namespace {

TEST(TextosMante, ThirtyEightOperationsOverFiftyBoxesEachUsedOnce)
{
    static const QRegularExpression numero(QStringLiteral("^\\s*(\\d+)\\. "));
    QList<int> operacions;
    QList<int> caixes;
    for (const LiniaPreventiu& l : liniesPreventiu()) {
        const auto m = numero.match(QString::fromUtf8(l.text));
        if (m.hasMatch())
            operacions.append(m.captured(1).toInt());
        if (l.caixa >= 0)
            caixes.append(l.caixa);
        EXPECT_GE(l.subpagina, 1);
        EXPECT_LE(l.subpagina, 4);
    }
    QList<int> u38;
    for (int n = 1; n <= 38; ++n)
        u38.append(n);
    EXPECT_EQ(operacions, u38);
    QList<int> u50;
    for (int k = 0; k < 50; ++k)
        u50.append(k);
    EXPECT_EQ(caixes, u50); // in reading order, each once
}

// Operation n for n from 1 to 31 carries box n - 1, operations 33 to 38 boxes 44
// to 49; operation 32 is a heading whose items carry the thirteen boxes between.
TEST(TextosMante, EachNumberedOperationCarriesItsBox)
{
    static const QRegularExpression numero(QStringLiteral("^\\s*(\\d+)\\. "));
    int items32 = 0;
    for (const LiniaPreventiu& l : liniesPreventiu()) {
        const QString text = QString::fromUtf8(l.text);
        const auto m = numero.match(text);
        if (!m.hasMatch()) {
            if (l.caixa >= 0) {
                ++items32;
                EXPECT_TRUE(l.caixa >= 31 && l.caixa <= 43) << text.toStdString();
            }
            continue;
        }
        const int n = m.captured(1).toInt();
        if (n == 32)
            EXPECT_EQ(l.caixa, -1);
        else
            EXPECT_EQ(l.caixa, n <= 31 ? n - 1 : n + 11) << text.toStdString();
    }
    EXPECT_EQ(items32, 13);
}

TEST(TextosMante, CertificationsAToGWithABDAndGTickedByDefault)
{
    ASSERT_EQ(certificacions().size(), 7);
    QString lletres;
    QString perDefecte;
    for (const Certificacio& c : certificacions()) {
        lletres += QString::fromUtf8(c.lletra);
        if (c.perDefecte)
            perDefecte += QString::fromUtf8(c.lletra);
    }
    EXPECT_EQ(lletres, QStringLiteral("a)b)c)d)e)f)g)"));
    EXPECT_EQ(perDefecte, QStringLiteral("a)b)d)g)"));
    const QStringList notes = notesCertificacions().split(QStringLiteral("\r\n"));
    ASSERT_EQ(notes.size(), 10); // nine lines, each ended by a line break
    EXPECT_TRUE(notes.last().isEmpty());
    EXPECT_TRUE(notes.at(0).startsWith(QStringLiteral("(7) Quan no existeixi \"Manual d'ús i manteniment\" per")));
}

TEST(TextosMante, TwentyFourResultsOfWhichFiveAreLong)
{
    ASSERT_EQ(resultatsGestio().size(), 24);
    QList<int> llargs;
    QList<int> perSubpagina{0, 0, 0};
    for (int i = 0; i < resultatsGestio().size(); ++i) {
        const ResultatGestio& r = resultatsGestio().at(i);
        EXPECT_EQ(r.element, i);
        if (r.llarg)
            llargs.append(r.element);
        ++perSubpagina[r.subpagina - 1];
    }
    EXPECT_EQ(llargs, (QList<int>{6, 18, 21, 22, 23}));
    EXPECT_EQ(perSubpagina, (QList<int>{12, 9, 3}));
    // The texts as the form writes them.
    EXPECT_EQ(QString::fromUtf8(resultatsGestio().at(3).linia1),
              QStringLiteral("  4. Contingut de CO i CO² en els productes de combustió"));
    EXPECT_EQ(kLiniaSolar, QStringLiteral("de superfície de captació > 20m³  (3)"));
}

} // namespace
} // namespace vorlu
