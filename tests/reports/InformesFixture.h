#pragma once

#include <gtest/gtest.h>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include "reports/Informe.h"
#include "tests/support/PdfTools.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TempProgramFolder.h"

namespace vorlu::test {

// A printer that prints nothing and keeps what it was asked.
class ImpresoraFalsa final : public ImpresoraInformes
{
public:
    struct Trabajo
    {
        QString titulo;
        qint16 copias = 0;
        bool intercaladas = true;
        int hojas = 0;
    };
    bool imprimir(const DocumentoInforme& documento, const QString& titulo, qint16 copias, bool intercaladas,
                  QString* error) override;
    QList<Trabajo> trabajos;
    bool falla = false;
};

// A signer that keeps its calls and, when told to succeed, writes the signed
// copy as the real one would: the file's bytes with a mark, under the signed name.
struct FirmadorFalso
{
    struct Llamada
    {
        QStringList argumentos;
        bool existia = false; // the file was there when it was called
    };
    qint16 resultado = 0;
    bool escribeCopia = true;
    QList<Llamada> llamadas;
    FirmadorPDF funcion();
};

// Report loads over a copy of the program's upgraded database in a fresh program
// folder: gCadenaConexion and gConexion point at it, the shared records are
// empty, the folder has an empty rpt folder and dialogs are scripted.
class InformesTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a template into the program folder's rpt folder.
    void plantilla(const QString& nombre, const QString& texto);
    // Copies the program's templates into the program folder's rpt folder.
    void copiarPlantillas();
    // Runs statements (Jet SQL) on gConexion; fails the test when one fails.
    void exec(const QStringList& sql);
    // The load environment of the program folder, with the fake printer and signer.
    EntornoInforme entorno();
    // A folder for PDF files.
    QString carpetaPDF() const;

    // Loads a window's document of a project, writes it as PDF and gives its
    // text (blanks simplified), after checking that every template page took one
    // sheet and every font is embedded. *lineas, when given, receives the text
    // as pdftotext lays it out, line by line.
    QString renderizar(const char* ventana, qint16 numero, qint16 tipo, QStringList* lineas = nullptr);
    // The same, checking that the text holds each of the values.
    void esperar(const char* ventana, qint16 numero, qint16 tipo, const QStringList& valores);
    // The fields of a window's template that its load cannot fill for the
    // project: neither a column of its queries (a named query's written
    // "Tabla:Campo", the first query's also bare) nor a value the load adds
    // (NumProjecte, TipusCertificat, the window's extra values). Empty when
    // every field is one.
    QStringList camposSinColumna(const char* ventana, qint16 numero, qint16 tipo);

    TempProgramFolder folder;
    ScriptedDialogs dialogs;
    ImpresoraFalsa impresora;
    FirmadorFalso firmador;
};

} // namespace vorlu::test
