/*
 * Prepares what the chooser's tests run on, the process's certificate store and a project
 * database, and finds rows in the chooser's list. baseDelProces has to run before anything opens
 * NSS, or the folder it names comes too late for that process.
 */
#include "tests/projects/certificats/SelectorProva.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "core/mVariables.h"
#include "projects/gui/frmSelecCertificado.h"
#include "tests/support/UpgradedDatabase.h"

namespace vorlu::test {

QTreeWidgetItem* filaDe(const frmSelecCertificado& w, const QString& nickname)
{
    // Column 2 holds the nickname; the first exact match is returned.
    for (int i = 0; i < w.ListView1->topLevelItemCount(); ++i)
        if (w.ListView1->topLevelItem(i)->text(2) == nickname)
            return w.ListView1->topLevelItem(i);
    return nullptr;
}

QString baseDelProces(const QList<CertificatProva>& usuaris, const QString& contrasenya)
{
    static QTemporaryDir dir;
    QString error;
    if (!dir.isValid())
        return QStringLiteral("no temporary folder");
    if (!crearBaseCertificats(dir.path(), usuaris, contrasenya, &error))
        return error;
    // Set only once the database is made, so a failed call leaves the variable as it was.
    qputenv("VORLU_NSSDB", QFile::encodeName(dir.path()));
    return {};
}

bool obrirBaseDades(const QString& carpeta)
{
    const QString path = QDir(carpeta).filePath(QStringLiteral("vorlu.mdb"));
    return copyUpgradedDatabase(path) && gConexion.open(path);
}

} // namespace vorlu::test
