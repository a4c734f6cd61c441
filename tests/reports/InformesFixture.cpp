#include "tests/reports/InformesFixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include "ite/store/Registros.h"
#include "masterdata/Registros.h"
#include "platform/db/Connection.h"
#include "projects/FirmarPDF.h"
#include "reports/DocumentoInforme.h"
#include "shell/mVariables.h"
#include "tests/support/UpgradedDatabase.h"

namespace vorlu::test {

bool ImpresoraFalsa::imprimir(const DocumentoInforme& documento, const QString& titulo, qint16 copias,
                              bool intercaladas, QString* error)
{
    if (falla) {
        if (error)
            *error = QStringLiteral("impressora apagada");
        return false;
    }
    trabajos.append({titulo, copias, intercaladas, documento.hojas()});
    return true;
}

FirmadorPDF FirmadorFalso::funcion()
{
    return [this](const QString& id, const QString& sujeto, const QString& empresa, const QString& lugar,
                  const QString& ruta) {
        llamadas.append({{id, sujeto, empresa, lugar, ruta}, QFile::exists(ruta)});
        if (escribeCopia) {
            QFile origen(ruta);
            QFile copia(RutaPDFSignat(ruta));
            if (origen.open(QIODevice::ReadOnly) && copia.open(QIODevice::WriteOnly))
                copia.write(origen.readAll() + "%signat\n");
        }
        return resultado;
    };
}

void InformesTest::SetUp()
{
    const QString base = folder.file(QStringLiteral("vorlu.mdb"));
    ASSERT_TRUE(copyUpgradedDatabase(base));
    gRutaBD = base;
    gCadenaConexion = QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + base;
    ASSERT_TRUE(gConexion.open(gCadenaConexion));
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("rpt")));
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("pdf")));
    gITE = {};
    gProyecto = {};
    gTitular = {};
    gEmpresa = {};
    gTecnico = {};
    gCertIdentificador.clear();
    gCertSubjecte.clear();
    gFirmaEmpresa.clear();
    gFirmaPoblacio.clear();
}

void InformesTest::TearDown()
{
    gConexion.close();
}

void InformesTest::plantilla(const QString& nombre, const QString& texto)
{
    folder.write(QStringLiteral("rpt/") + nombre, texto.toUtf8());
}

void InformesTest::copiarPlantillas()
{
    const QDir fuente(QStringLiteral(VORLU_RPT_SOURCE));
    for (const QString& f : fuente.entryList({QStringLiteral("*.rpt")}, QDir::Files)) {
        QFile::remove(folder.file(QStringLiteral("rpt/") + f));
        ASSERT_TRUE(QFile::copy(fuente.filePath(f), folder.file(QStringLiteral("rpt/") + f)))
            << f.toStdString();
    }
}

void InformesTest::exec(const QStringList& sql)
{
    for (const QString& s : sql)
        ASSERT_TRUE(gConexion.execute(s)) << s.toStdString();
}

EntornoInforme InformesTest::entorno()
{
    EntornoInforme e;
    e.cadenaConexion = gCadenaConexion;
    e.carpetaPlantillas = folder.file(QStringLiteral("rpt"));
    e.impresora = &impresora;
    e.firmador = firmador.funcion();
    return e;
}

QString InformesTest::carpetaPDF() const
{
    return folder.file(QStringLiteral("pdf"));
}


} // namespace vorlu::test
