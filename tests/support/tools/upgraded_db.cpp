// Build tool of the tests: writes the database a new installation has after its
// first start (the base database brought up to date by the upgrade), so each test
// copies it instead of upgrading again. With a seed folder, the upgrade finds its
// Poblacions.txt and TipusVia.txt in the program folder and loads them.
// Usage: vorlu_upgraded_db <path> [seed folder]

#include "database/BaseDatabase.h"
#include "database/modBDvorlu.h"
#include "platform/db/Connection.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    QTextStream err(stderr);
    if (args.size() != 2 && args.size() != 3) {
        err << "usage: vorlu_upgraded_db <path of the database file> [seed folder]\n";
        return 2;
    }
    // A program folder of its own: empty, or with the seed files.
    QTemporaryDir home;
    qputenv("VORLU_HOME", home.path().toLocal8Bit());
    if (args.size() == 3) {
        for (const char* name : {"Poblacions.txt", "TipusVia.txt"}) {
            if (!QFile::copy(QDir(args.at(2)).filePath(QLatin1String(name)),
                             home.filePath(QLatin1String(name)))) {
                err << "vorlu_upgraded_db: no " << name << " in " << args.at(2) << "\n";
                return 1;
            }
        }
    }
    const QString path = args.at(1);
    const QString work = path + QStringLiteral(".part");
    QFile::remove(work);
    QString error;
    if (!vorlu::createBaseDatabase(work, &error)) {
        err << "vorlu_upgraded_db: " << error << "\n";
        return 1;
    }
    {
        vorlu::db::Connection cn;
        if (!cn.open(work)) {
            err << "vorlu_upgraded_db: cannot open " << work << "\n";
            return 1;
        }
        vorlu::ActualizarBaseDatos(cn);
    }
    QFile::remove(path);
    return QFile::rename(work, path) ? 0 : 1;
}
