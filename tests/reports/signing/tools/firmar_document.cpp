// Signs one PDF file as a run of the program does, for the tests that look at
// what a whole process prints: firmar_document <certificate> <file.pdf>, with
// VORLU_NSSDB and VORLU_HOME set. Exits with FirmarPDF's result.
#include <QApplication>

#include "reports/signing/FirmarPDF.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 3)
        return 2;
    return vorlu::FirmarPDF(QString::fromLocal8Bit(argv[1]), QStringLiteral("Anna Puig Soler"),
                            QStringLiteral("Instal·lacions Prova SL"), QStringLiteral("Olot"),
                            QString::fromLocal8Bit(argv[2]));
}
