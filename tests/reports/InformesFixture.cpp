/*
 * Gives the report tests a database, template and PDF folders of their own, and fakes for the
 * printer and the signer. SetUp opens a fresh copy of the database and empties the globals;
 * entorno() then joins the folders and fakes into the environment that reports are loaded with.
 * renderizar takes a report from its template to a PDF file and back to text, and esperar looks
 * for values in that text. camposSinColumna compares a template with its queries without drawing
 * anything.
 */
#include "tests/reports/InformesFixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>

#include "core/mVariables.h"
#include "ite/store/Registros.h"
#include "masterdata/Registros.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/error/ErrorScope.h"
#include "reports/DocumentoInforme.h"
#include "reports/PlantillaInforme.h"
#include "reports/signing/FirmarPDF.h"
#include "tests/support/UpgradedDatabase.h"

namespace vorlu::test {

bool ImpresoraFalsa::imprimir(const DocumentoInforme& documento, const QString& titulo, qint16 copias,
                              bool intercaladas, QString* error)
{
    // With falla set it refuses the job and records nothing, so a test can follow the path of a
    // failed print.
    if (falla) {
        if (error)
            *error = QStringLiteral("impressora apagada");
        return false;
    }
    trabajos.append({titulo, copias, intercaladas, documento.hojas()});
    return true;
}

// The returned function holds a pointer to this object, which must outlive each environment made
// with it.
FirmadorPDF FirmadorFalso::funcion()
{
    return [this](const QString& id, const QString& sujeto, const QString& empresa, const QString& lugar,
                  const QString& ruta) {
        // Whether the file exists is noted at the moment of the call, which shows if the PDF was
        // written before signing was asked for.
        llamadas.append({{id, sujeto, empresa, lugar, ruta}, QFile::exists(ruta)});
        if (escribeCopia) {
            QFile origen(ruta);
            QFile copia(RutaPDFSignat(ruta));
            // The copy is the original plus a marker line, so a test can tell the two apart. Both
            // files close at the end of this block, before the result is returned.
            if (origen.open(QIODevice::ReadOnly) && copia.open(QIODevice::WriteOnly))
                copia.write(origen.readAll() + "%signat\n");
        }
        // The result is the one the test set, whether or not a copy was written.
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
    // These globals outlive a test, so what an earlier one left in them must be emptied.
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
        // QFile::copy does not overwrite, so a template of the same name written earlier by
        // plantilla() has to go first.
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

// Loads, writes and reads back one report, and returns its text with each run of blanks and line
// breaks turned into one space. The name must be in the catalogue. An empty result means the
// document did not load, which has already been reported as a failure.
QString InformesTest::renderizar(const char* nombre, qint16 numero, qint16 tipo, QStringList* lineas)
{
    const VentanaInforme& v = *ventanaInforme(QString::fromLatin1(nombre));
    // Must be in place before the loading, so that the reason for a failure can be read from it.
    ErrorScope scope;
    auto doc = CargarDocumento(v, numero, tipo, entorno());
    EXPECT_TRUE(doc) << nombre << ": " << scope.failure().description.toStdString();
    if (!doc)
        return {};
    // Name, number and type all go into the file name, so several reports drawn in one test do not
    // overwrite each other.
    const QString ruta =
        carpetaPDF() + QStringLiteral("/%1_%2_%3.pdf").arg(QLatin1String(nombre)).arg(numero).arg(tipo);
    EXPECT_TRUE(EscribirPDF(*doc, ruta, v.titulo));
    const std::optional<PlantillaInforme> plantilla =
        PlantillaInforme::leer(folder.file(QStringLiteral("rpt/") + v.plantilla), nullptr);
    // Every page of the template fits on its sheet.
    EXPECT_EQ(paginasPDF(ruta), plantilla ? plantilla->paginas() : -1) << nombre;
    const QStringList fuentes = fuentesPDF(ruta);
    EXPECT_FALSE(fuentes.isEmpty());
    // The fifth word is the one tested: in "Tahoma CID TrueType Identity-H yes" it is "yes". A
    // line with fewer words gives an empty string and fails.
    for (const QString& f : fuentes)
        EXPECT_EQ(f.simplified().split(QLatin1Char(' ')).value(4), QStringLiteral("yes"))
            << nombre << " font not embedded: " << f.toStdString();
    const QString texto = textoPDF(ruta);
    // The lines are handed over before blanks are joined, for tests that care about the layout.
    if (lineas)
        *lineas = texto.split(QLatin1Char('\n'));
    return texto.simplified();
}

void InformesTest::esperar(const char* nombre, qint16 numero, qint16 tipo, const QStringList& valores)
{
    const QString texto = renderizar(nombre, numero, tipo);
    for (const QString& v : valores)
        EXPECT_TRUE(texto.contains(v)) << nombre << " (" << tipo << ") lacks \"" << v.toStdString() << "\"\n"
                                       << texto.toStdString();
}

// Returns the template's fields that neither the queries nor the extras supply; an empty list
// means all are covered. Names are compared in lower case. An unreadable template gives one entry
// with the reason, so it cannot pass for a complete one.
QStringList InformesTest::camposSinColumna(const char* nombre, qint16 numero, qint16 tipo)
{
    const VentanaInforme& v = *ventanaInforme(QString::fromLatin1(nombre));
    QString error;
    const auto plantilla = PlantillaInforme::leer(folder.file(QStringLiteral("rpt/") + v.plantilla), &error);
    if (!plantilla)
        return {QStringLiteral("(template not read: %1)").arg(error)};
    // These two names are accepted without any column behind them.
    QSet<QString> nombres{QStringLiteral("numprojecte"), QStringLiteral("tipuscertificat")};
    db::Connection cn;
    EXPECT_TRUE(cn.open(gCadenaConexion));
    const QList<ConsultaCarga> consultas = consultasInforme(v, numero, tipo);
    for (qsizetype q = 0; q < consultas.size(); ++q) {
        db::Recordset rs = cn.openRecordset(consultas[q].sql);
        const QString tabla = consultas[q].tabla.toLower();
        for (int i = 0; i < rs.fieldCount(); ++i) {
            const QString columna = rs.fieldName(i).toLower();
            // Columns of the first query can be named alone; those of later ones need their table,
            // as in "tabla:columna".
            if (q == 0)
                nombres.insert(columna);
            if (!tabla.isEmpty())
                nombres.insert(tabla + QLatin1Char(':') + columna);
        }
        // The extras are worked out from the first query's record, so they are asked for while
        // that recordset is open.
        if (q == 0 && v.extras) {
            QHash<QString, QVariant> extras;
            v.extras(rs, extras);
            for (auto it = extras.cbegin(); it != extras.cend(); ++it)
                nombres.insert(it.key().toLower());
        }
    }
    QStringList faltan;
    for (const QString& campo : plantilla->campos())
        if (!nombres.contains(campo.toLower()))
            faltan.append(campo);
    return faltan;
}

} // namespace vorlu::test
