// Build tool: writes the base database to the path given, unless a file is
// already there (a program folder in use keeps its data).

#include "database/BaseDatabase.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    QTextStream err(stderr);
    if (args.size() != 2) {
        err << "usage: vorlu_mkdb <path of the database file>\n";
        return 2;
    }
    const QString path = args.at(1);
    if (QFileInfo::exists(path))
        return 0;
    QString error;
    if (!vorlu::createBaseDatabase(path, &error)) {
        err << "vorlu_mkdb: " << error << "\n";
        return 1;
    }
    return 0;
}
