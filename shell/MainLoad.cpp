#include "shell/MainLoad.h"

#include <QDir>

#include "core/mVariables.h"
#include "platform/error/ErrorScope.h"
#include "platform/files/NewInFolder.h"
#include "platform/files/ProgramFolder.h"

namespace vorlu {

namespace {

// Component files need no registration on this platform: each command is taken
// as done.
bool registrarComponent(const QString& /*commandLine*/)
{
    return true;
}

// Creates name in folder unless an entry of that name exists, compared without
// regard to case as the original file system did.
void crearCarpeta(const QString& folder, const QString& name)
{
    QDir dir(folder);
    const QStringList entries =
        dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return;
    // With the program folder's access, whatever this user's umask.
    makeFolderLikeParent(dir.filePath(name));
}

} // namespace

void PrepararPrograma()
{
    ErrorScope scope;
    RegistrarComponentes();
    CrearCarpetesTreball(programFolder());
    scope.clear();
}

QStringList componentCommands()
{
    return {
        QStringLiteral("regsvr32 /s AspEncrypt.dll"), QStringLiteral("regsvr32 /s AspPDF.dll"),
        QStringLiteral("regsvr32 /s DartMail.dll"),   QStringLiteral("regsvr32 /s DartSock.dll"),
        QStringLiteral("regsvr32 /s DartUtil.dll"),   QStringLiteral("regsvr32 /s pdflib_com.dll"),
    };
}

void RegistrarComponentes()
{
    QDir::setCurrent(programFolder());
    for (const QString& command : componentCommands())
        registrarComponent(command);
}

void CrearCarpetesTreball(const QString& folder)
{
    crearCarpeta(folder, QStringLiteral("Butlletins"));
    crearCarpeta(folder, QStringLiteral("emplaçaments"));
}

void TancarConnexio()
{
    ErrorScope scope;
    gConexion.close();
    scope.clear();
}

} // namespace vorlu
