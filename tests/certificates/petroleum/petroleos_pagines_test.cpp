// The petroleum-products pages without their windows: page 4's total, what its
// Acceptar writes and refuses, what it opens with; the tick boxes of pages 3 and 5.
#include "certificates/petroleum/PaginesPetroleos.h"
#include "certificates/petroleum/Registros.h"
#include "platform/error/ErrorScope.h"

#include <gtest/gtest.h>

namespace vorlu::test {
namespace {

// Tests the page functions on plain data, with no window: texts and ticks go in, and the checks
// read the returned struct or the global gPetroleos. On the page side a tick is a bool in an
// array; in the record it is 0 or -1. The tests share that one record, so those that use it blank
// it first and then put in the values whose survival or loss they check.
TEST(PetroleosPagina4, TheTotalOfTheLitresAndTheCountOfTanks)
{
    const struct
    {
        const char* litres;
        const char* diposits;
        // Empty when an input does not read, is negative, or the count is not whole. Otherwise it
        // has a comma, two decimals and thousands points: 0,125 x 3 = 0,375 shows as 0,38. The
        // last row, 2 x 2147483648 = 4294967296, would overflow 32-bit arithmetic.
        const char* total;
    } cases[] = {
        {"1500", "3", "4.500,00"},
        {"2,5", "4", "10,00"},
        {"1500", "", ""},
        {"-", "3", ""},
        {"1500", "-", ""},
        {"1,2,3", "3", ""},
        {"", "", ""},
        {"1.5", "3", ""},    // a point that groups no thousands
        {"1E3", "3", ""},    // no exponent
        {"1000", "2,5", ""}, // a fraction of a tank: no count, no total
        {"1000", "0,4", ""},
        {"1000", "3,", "3.000,00"},
        {"1000", "3,0", "3.000,00"},
        {"-10", "3", ""}, // no negative capacity
        {"50.000", "20", "1.000.000,00"},
        {"10.000", "12.346", "123.460.000,00"},
        {"1.000", "2", "2.000,00"}, // a thousands point reads
        {"0,125", "3", "0,38"},
        {"1", "40000", "40.000,00"},      // past 16 bits: no limit
        {"2", "2147483648", "4.294.967.296,00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TotalLitres(QString::fromUtf8(c.litres), QString::fromUtf8(c.diposits)), QString::fromUtf8(c.total))
            << c.litres << " x " << c.diposits;
}

// Builds what page 4 would hand over at Acceptar. The fixed material and the one tick let a test
// see whether the other fields travel together with the three numbers.
DadesPagina4Petroleos pagina(const char* litres, const char* diposits, const char* total)
{
    DadesPagina4Petroleos d;
    d.LitresDiposit = QString::fromUtf8(litres);
    d.Diposits = QString::fromUtf8(diposits);
    d.LitresTotal = QString::fromUtf8(total);
    d.Material = QStringLiteral("Acer");
    d.caselles[2] = true; // DobleParet
    return d;
}

// Acceptar converts the three numbers; one that does not read writes nothing and
// leaves the type mismatch pending.
TEST(PetroleosPagina4, AcceptarConvertsTheNumbersOrWritesNothing)
{
    const struct
    {
        const char* litres;
        const char* diposits;
        const char* total;
        bool written;
        // Compared just for the rows that are written; the refused ones carry 0 as filler.
        double storedTotal;
    } cases[] = {
        {"1500", "3", "4.500,00", true, 4500},
        {"2,5", "4", "10,00", true, 10},
        {"1000", "2,5", "9", true, 9}, // a typed total, the count unrounded
        {"", "3", "0", false, 0},
        {"-", "3", "0", false, 0},
        {"1500", "1-2", "0", false, 0},
        {"1500", "3", "1,2,3", false, 0},
    };
    for (const auto& c : cases) {
        gPetroleos = {};
        // These values appear in none of the inputs, so a partial write shows. The last row is the
        // sharpest: litres and count read well and the total fails, so storing each number as it
        // is converted would leave 1500 here instead of 7.
        gPetroleos.LitresDiposit = 7;
        gPetroleos.LitresTotal = 77;
        gPetroleos.Material = QStringLiteral("abans");
        // Opened anew for each row and before the call, so that pending() speaks of this row's
        // conversion.
        ErrorScope scope;
        const bool written = EscriurePagina4Petroleos(pagina(c.litres, c.diposits, c.total));
        EXPECT_EQ(written, c.written) << c.litres << " " << c.diposits << " " << c.total;
        EXPECT_EQ(scope.pending(), !c.written);
        if (c.written) {
            EXPECT_EQ(gPetroleos.LitresTotal, c.storedTotal) << c.total;
            EXPECT_EQ(gPetroleos.Material, QStringLiteral("Acer"));
            EXPECT_EQ(gPetroleos.DobleParet, -1);
            // A box left unticked is written as 0.
            EXPECT_EQ(gPetroleos.ProduC, 0);
        } else {
            // 13 is the VB number for a type mismatch.
            EXPECT_EQ(scope.failure().number, 13);
            EXPECT_EQ(gPetroleos.LitresDiposit, 7);
            EXPECT_EQ(gPetroleos.LitresTotal, 77);
            EXPECT_EQ(gPetroleos.Material, QStringLiteral("abans"));
            EXPECT_EQ(gPetroleos.DobleParet, 0);
        }
    }
    gPetroleos = {};
    // The loop compares the total, so the unrounded count is checked here. Acceptar takes a
    // fraction that TotalLitres would give no total for.
    ASSERT_TRUE(EscriurePagina4Petroleos(pagina("1000", "2,5", "0")));
    EXPECT_EQ(gPetroleos.Diposits, 2.5);
}

// The record shows its numbers in plain form; a new page shows "0" and nothing
// ticked; only -1 ticks.
TEST(PetroleosPagina4, ThePageOpensWithTheRecordInPlainFormOrBlank)
{
    gPetroleos = {};
    // Loading gives a decimal comma but no thousands points or padded decimals: 4500 reads "4500",
    // where TotalLitres would write "4.500,00".
    gPetroleos.LitresDiposit = 1500;
    gPetroleos.Diposits = 2.5;
    gPetroleos.LitresTotal = 4500;
    gPetroleos.UNE = QStringLiteral("62350");
    gPetroleos.Aeri = -1;
    // Neither 0 nor -1: a plain non-zero test would add this box to the ticked list below.
    gPetroleos.Fossa = 1;
    gPetroleos.SalaExterior = -1;
    const DadesPagina4Petroleos d = CarregarPagina4Petroleos(CarregaPagina::Omplir);
    EXPECT_EQ(d.LitresDiposit, QStringLiteral("1500"));
    EXPECT_EQ(d.Diposits, QStringLiteral("2,5"));
    EXPECT_EQ(d.LitresTotal, QStringLiteral("4500"));
    EXPECT_EQ(d.UNE, QStringLiteral("62350"));
    const auto& caselles = caselles4Petroleos();
    QStringList ticked;
    // Names are collected instead of positions, so a failure says which box is wrong.
    for (std::size_t i = 0; i < caselles.size(); ++i)
        if (d.caselles[i])
            ticked << QString::fromUtf8(caselles[i].casella.nom);
    EXPECT_EQ(ticked, (QStringList{QStringLiteral("chkAeri"), QStringLiteral("chkSalaExterior")}));

    // The record still holds the numbers and ticks set above, so blank pages here show that these
    // two modes do not read it.
    for (CarregaPagina c : {CarregaPagina::PerDefecte, CarregaPagina::Res}) {
        const DadesPagina4Petroleos blank = CarregarPagina4Petroleos(c);
        EXPECT_EQ((QStringList{blank.LitresDiposit, blank.Diposits, blank.LitresTotal}),
                  (QStringList{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")}));
        EXPECT_TRUE(blank.UNE.isEmpty());
        EXPECT_EQ(blank.caselles, (std::array<bool, 16>{}));
    }
}

// Pages 3 and 5: each box carries its own member, -1 ticked and 0 not.
TEST(PetroleosCaselles, EachBoxCarriesItsMember)
{
    gPetroleos = {};
    // The position in the array picks the member: the second and sixth entries land in DestB and
    // DestF. The other four are compared as well, which catches a tick stored in the wrong member.
    EscriureCaselles(std::array<bool, 6>{false, true, false, false, false, true}, destinacionsPetroleos());
    EXPECT_EQ((QList<qint16>{gPetroleos.DestA, gPetroleos.DestB, gPetroleos.DestC, gPetroleos.DestD,
                             gPetroleos.DestE, gPetroleos.DestF}),
              (QList<qint16>{0, -1, 0, 0, 0, -1}));
    EscriureCaselles(std::array<bool, 3>{false, false, true}, provesPetroleos());
    EXPECT_EQ((QList<qint16>{gPetroleos.Proves, gPetroleos.CertiA, gPetroleos.CertiB}), (QList<qint16>{0, 0, -1}));

    gPetroleos.DestC = 1; // only -1 ticks
    EXPECT_EQ(CarregarCaselles(CarregaPagina::Omplir, destinacionsPetroleos()),
              (std::array<bool, 6>{false, true, false, false, false, true}));
    // DestB and DestF are still -1 in the record, yet this mode returns no ticks.
    EXPECT_EQ(CarregarCaselles(CarregaPagina::PerDefecte, destinacionsPetroleos()), (std::array<bool, 6>{}));
    EXPECT_EQ(CarregarCaselles(CarregaPagina::Omplir, provesPetroleos()), (std::array<bool, 3>{false, false, true}));
}

} // namespace
} // namespace vorlu::test
