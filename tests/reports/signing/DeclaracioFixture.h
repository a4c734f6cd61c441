// A responsible's declaration in two sheets, in the project folder a signing or
// merging run reads, with the test signer and company set.
#pragma once

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>

#include "reports/signing/FirmarPDF.h"
#include "tests/support/CertificatsProva.h"
#include "tests/support/TempProgramFolder.h"

namespace vorlu::test {

class DeclaracioFixture : public ::testing::Test
{
protected:
    // Writes the two sheets to u and dos.
    virtual bool escriureFulls() = 0;

    void SetUp() override
    {
        ASSERT_TRUE(CertificatsProva::base().ok()) << CertificatsProva::base().error().toStdString();
        ASSERT_TRUE(QFile::copy(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"),
                                folder.file(QStringLiteral("Tahoma.ttf"))));
        carpeta = folder.file(QStringLiteral("RiteES_12"));
        ASSERT_TRUE(QDir().mkpath(carpeta));
        u = carpeta + QStringLiteral("/12_Responsable1.pdf");
        dos = carpeta + QStringLiteral("/12_Responsable2.pdf");
        unit = carpeta + QStringLiteral("/12_Responsable.pdf");
        ASSERT_TRUE(escriureFulls());
        gCertIdentificador = QStringLiteral("anna");
        gCertSubjecte = QStringLiteral("Anna Puig Soler");
        gFirmaEmpresa = QStringLiteral("Instal·lacions Prova SL");
        gFirmaPoblacio = QStringLiteral("Olot");
    }

    void TearDown() override
    {
        gCertIdentificador.clear();
        gCertSubjecte.clear();
        gFirmaEmpresa.clear();
        gFirmaPoblacio.clear();
    }

    TempProgramFolder folder;
    QString carpeta, u, dos, unit;
};

} // namespace vorlu::test
