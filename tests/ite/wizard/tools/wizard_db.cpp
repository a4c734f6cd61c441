// Build tool of the wizard's tests: writes the database a new installation has
// after its first start (the base database brought up to date by the upgrade,
// without seed files), so each test copies it instead of upgrading again.
// Usage: ite_wizard_db <path>

#include "database/BaseDatabase.h"
#include "database/modBDvorlu.h"
#include "platform/db/Connection.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    QTextStream err(stderr);
    if (args.size() != 2) {
        err << "usage: ite_wizard_db <path of the database file>\n";
        return 2;
    }
    // An empty program folder: no seed files.
    QTemporaryDir home;
    qputenv("VORLU_HOME", home.path().toLocal8Bit());
    const QString path = args.at(1);
    const QString work = path + QStringLiteral(".part");
    QFile::remove(work);
    QString error;
    if (!vorlu::createBaseDatabase(work, &error)) {
        err << "ite_wizard_db: " << error << "\n";
        return 1;
    }
    {
        vorlu::db::Connection cn;
        if (!cn.open(work)) {
            err << "ite_wizard_db: cannot open " << work << "\n";
            return 1;
        }
        vorlu::ActualizarBaseDatos(cn);
    }
    QFile::remove(path);
    return QFile::rename(work, path) ? 0 : 1;
}
