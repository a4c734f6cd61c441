#pragma once

#include <functional>
#include <QList>
#include <QString>
#include <QStringList>

namespace vorlu::db {
class Connection;
}

// The signed bundles of the project list's Firmar Digital without a window: one
// folder per project under the program folder's Butlletins, refilled with the
// certificate's documents, its pictures as signed pages and, for an ITE
// certificate, the two declaration pages merged into one signed file.
namespace vorlu {

struct DocumentoPlan;

// The folder work of a bundle, apart so that a test can make it fail.
class CarpetesLote
{
public:
    virtual ~CarpetesLote() = default;
    // Creates the folder (and its parents) when missing; true when it is there.
    virtual bool crear(const QString& carpeta);
    // Deletes every file of the folder, its subfolders left; true when no file
    // remains. Done when it returns: nothing waits on it.
    virtual bool buidar(const QString& carpeta);
};
// The folder work in use; a test installs its own (nullptr: the real one again).
CarpetesLote& carpetesLote();
void setCarpetesLote(CarpetesLote* carpetes);

// The sketch and site-plan pictures a project names, when both columns are set
// and the file exists; empty texts otherwise (a failed query included).
struct ImatgesProjecte
{
    QString croquis;
    QString emplaza;
};
ImatgesProjecte LeerImagenes(db::Connection& cn, const QString& tabla, qint16 numero);

// What the run asks of its caller.
struct PasosFirma
{
    std::function<bool()> preguntar; // the declaration question; true on Yes
    // Exports one document of the project into gCarpetaPDF, signed in place.
    std::function<void(qint16 numero, const DocumentoPlan&)> exportar;
};

// What a run left undone.
struct ResultatLotes
{
    // Every bundle file, by its path, that the run did not leave in its bundle.
    QStringList falten;
    // Every picture a project names that exists but could not be read as one.
    QStringList illegibles;
    // Why each failed merge of a declaration failed (a damaged page file named).
    QStringList motius;
};

// Builds the bundles of those projects of the kind, in order, then checks each
// bundle and merges its declaration. Writes gIdProyecto, gCarpetaPDF,
// gRutaCroquis and gRutaEmplaza as it goes; signs with the signing choices.
// A kind without a bundle (refrigeration) is passed over. Missing: a document,
// picture or merged declaration this run did not leave in its bundle (the two
// declaration files of a project answered No included); every file of a bundle
// whose folder could not be emptied. A project's declaration is merged only
// when all its own files are there. Shows nothing.
ResultatLotes FirmarLotes(db::Connection& cn, qint16 tipo, const QList<qint16>& numeros,
                          const PasosFirma& pasos);

// The run's closing message when something is missing: the error line, then
// each missing file and each unreadable picture, by its path below the program
// folder when it lies there, and why each failed merge failed.
QString MissatgeErrorsLotes(const ResultatLotes& resultat);

} // namespace vorlu
