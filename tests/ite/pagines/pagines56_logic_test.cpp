/*
 * Checks, without opening a window, how the boxes of pages 5 and 6 are filled from the records and
 * how page 5 is written back. Page 5 goes through a ProyectoITE in both directions; page 6 takes
 * its text from a DatosProyecto and only its done flag from the ProyectoITE. In both, -1 marks a
 * page already accepted and 0 one that is not.
 */
#include "core/CertificateTypes.h"
#include "ite/wizard/Pagina5.h"
#include "ite/wizard/Pagina6.h"

#include <gtest/gtest.h>

namespace vorlu {
namespace {

ProyectoITE testsRecord()
{
    ProyectoITE ite;
    ite.Proves1 = QStringLiteral("01/02/2024");
    // No calendar has this date, and the tenth text is longer than a date: both must come back
    // unchanged, since reading neither validates nor cuts.
    ite.Proves7 = QStringLiteral("31-2-2020");
    ite.Proves10 = QStringLiteral("a long text beyond ten characters");
    ite.ObservacionsProves = QStringLiteral("ok");
    return ite;
}

TEST(Pagina5, OpensWithTheRecordOrEmptyBoxes)
{
    ProyectoITE ite = testsRecord();
    const DadesPagina5 filled = LlegirPagina5(ite);
    EXPECT_EQ(filled.Proves.at(0), QStringLiteral("01/02/2024"));
    EXPECT_EQ(filled.Proves.at(6), QStringLiteral("31-2-2020"));
    EXPECT_EQ(filled.Proves.at(9), QStringLiteral("a long text beyond ten characters"));
    EXPECT_EQ(filled.ObservacionsProves, QStringLiteral("ok"));

    const struct
    {
        qint16 accio;
        qint16 flag;
        bool filled;
    } cases[] = {{accio::Crear, 0, false},
                 {accio::Crear, -1, true},
                 {accio::Modificar, 0, true},
                 {accio::Eliminar, -1, false}};
    for (const auto& k : cases) {
        // Only the flag changes between rounds, so Crear with -1 must give the stored boxes and
        // Eliminar with -1 empty ones from the same record.
        ite.Pagina5 = k.flag;
        EXPECT_EQ(CarregarPagina5(k.accio, ite), k.filled ? filled : DadesPagina5{})
            << k.accio << " " << k.flag;
    }
}

TEST(Pagina5, AcceptCopiesEachBoxToItsTest)
{
    DadesPagina5 d;
    // A different text per box, d1 to d10, lets a swap of two fields show.
    for (int i = 0; i < kNumProves; ++i)
        d.Proves.at(i) = QStringLiteral("d%1").arg(i + 1);
    d.ObservacionsProves = QStringLiteral(" remark ");
    ProyectoITE ite;
    EscriurePagina5(d, ite);
    const QString stored[] = {ite.Proves1, ite.Proves2, ite.Proves3, ite.Proves4, ite.Proves5,
                              ite.Proves6, ite.Proves7, ite.Proves8, ite.Proves9, ite.Proves10};
    for (int i = 0; i < kNumProves; ++i)
        EXPECT_EQ(stored[i], QStringLiteral("d%1").arg(i + 1));
    EXPECT_EQ(ite.ObservacionsProves, QStringLiteral(" remark "));
    EXPECT_EQ(LlegirPagina5(ite), d);
}

TEST(Pagina6, OpensWithTheRemarksOrAnEmptyBox)
{
    DatosProyecto p;
    p.ObservacionsRite = QStringLiteral("line 1\nline 2");
    ProyectoITE ite;
    EXPECT_TRUE(CarregarPagina6(accio::Crear, p, ite).isEmpty());
    EXPECT_EQ(CarregarPagina6(accio::Modificar, p, ite), p.ObservacionsRite);
    ite.Pagina6 = -1;
    EXPECT_EQ(CarregarPagina6(accio::Crear, p, ite), p.ObservacionsRite);
    EXPECT_TRUE(CarregarPagina6(accio::Imprimir, p, ite).isEmpty());
}

} // namespace
} // namespace vorlu
