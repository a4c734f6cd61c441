// Writes pictures of the signing certificate chooser over the main window, on
// test certificates made at run time (two that may sign, one past its dates and
// one not meant for signing), and signs two copies of a PDF file to look at their
// pages, the second with line and paragraph separators, tabs and no-break
// spaces beside them, inside the signer's, company's and place's texts. With --buida instead of the file,
// pictures the chooser over a store that holds no certificate. Usage: firma_screens <output folder> [PDF file
// to sign | --buida]

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "core/mVariables.h"
#include "projects/gui/frmSelecCertificado.h"
#include "reports/signing/FirmarPDF.h"
#include "tests/support/CertificatsProva.h"
#include "tests/support/Screens.h"

int main(int argc, char** argv)
{
    using namespace vorlu;
    QApplication app(argc, argv);
    const QString out = test::screensFolder(argc, argv);
    if (out.isEmpty())
        return 2;
    QTemporaryDir base;
    QString error;
    const bool buida = argc > 2 && QByteArray(argv[2]) == "--buida";
    if (buida) {
        if (!test::crearBaseCertificats(base.path(), {}, QString(), &error)) {
            qWarning("%s", qPrintable(error));
            return 1;
        }
    } else if (!test::crearBaseCertificats(
            base.path(),
            {{QStringLiteral("anna"), QStringLiteral("/C=ES/CN=Anna Puig Soler")},
             {QStringLiteral("josep"), QStringLiteral("/C=ES/CN=Josep Martí Roca")},
             {QStringLiteral("caducat"), QStringLiteral("/CN=Carme Caducada"), QStringLiteral("20200201120000Z"),
              QStringLiteral("20210201120000Z"), QString()},
             {QStringLiteral("xifrar"), QStringLiteral("/CN=Xavier Xifra"), QStringLiteral("20240201120000Z"),
              QStringLiteral("20360201120000Z"), QStringLiteral("keyEncipherment")}},
            QString(), &error)) {
        qWarning("%s", qPrintable(error));
        return 1;
    }
    qputenv("VORLU_NSSDB", QFile::encodeName(base.path()));
    test::LocalProgram program;
    if (!program.start(QSize(1200, 900)))
        return 1;
    gConexion.execute(QStringLiteral("DELETE FROM Empresa"));
    gConexion.execute(QStringLiteral("INSERT INTO Empresa (IdEmpresa, nombre, poblacion) VALUES "
                                     "(1, 'Instal·lacions Tèrmiques del Gironès SL', 'Girona')"));

    frmSelecCertificado chooser(program.main());
    if (!chooser.Form_Load())
        return 1;
    if (buida) {
        test::saveWindow(&chooser, out, QStringLiteral("selec_certificado_buida"));
        test::saveScreen(&chooser, out, QStringLiteral("screen_with_selec_certificado_buida"));
        return 0;
    }
    test::saveWindow(&chooser, out, QStringLiteral("selec_certificado_open"));
    chooser.ListView1->setCurrentItem(chooser.ListView1->topLevelItem(1));
    test::saveWindow(&chooser, out, QStringLiteral("selec_certificado_chosen"));
    for (int i = 0; i < chooser.ListView1->topLevelItemCount(); ++i)
        if (chooser.ListView1->topLevelItem(i)->text(2) == QLatin1String("caducat"))
            chooser.ListView1->setCurrentItem(chooser.ListView1->topLevelItem(i));
    test::saveWindow(&chooser, out, QStringLiteral("selec_certificado_caducat"));
    test::saveScreen(&chooser, out, QStringLiteral("screen_with_selec_certificado"));
    chooser.close();

    if (argc > 2) {
        const QString copia = out + QStringLiteral("/signat.pdf");
        QFile::remove(copia);
        if (!QFile::copy(QString::fromLocal8Bit(argv[2]), copia))
            return 1;
        const qint16 r = FirmarPDF(QStringLiteral("anna"), QStringLiteral("Anna Puig Soler"),
                                   QStringLiteral("Instal·lacions Tèrmiques del Gironès SL"), QStringLiteral("Girona"),
                                   copia);
        if (!PosarSignat(copia, r))
            return 1;
        const QString salts = out + QStringLiteral("/signat_salts.pdf");
        QFile::remove(salts);
        if (!QFile::copy(QString::fromLocal8Bit(argv[2]), salts))
            return 1;
        if (!PosarSignat(salts,
                         FirmarPDF(QStringLiteral("anna"), QStringLiteral("Anna Puig\t\u2028Soler"),
                                   QStringLiteral("Instal·lacions Tèrmiques\u00A0\u000B\r\ndel Gironès SL"),
                                   QStringLiteral("Girona\u0085(Gironès)\u2029\n"), salts)))
            return 1;
    }
    return 0;
}
