#pragma once

#include <functional>
#include <QList>
#include <QString>
#include <QStringList>

namespace vorlu::db {
class Connection;
}

// The documents of a project, for the project list's view, print, PDF export and
// signed bundles alike: which report windows, in which order, with which
// arguments and PDF endings (the report catalogue's), and which files a bundle
// must hold. The commands differ only in when they ask the responsible-declaration
// question and whether the maintenance check boxes apply.
namespace vorlu {

struct VentanaInforme;

// The command the documents are for.
enum class UsoDocumentos
{
    Visualizar, // view: previews
    Imprimir,   // Impressora and PDF
    Firmar,     // the signed bundles
};

// Which part of a project's documents a document belongs to.
enum class ParteDocumento
{
    Certificado, // the certificate's own documents
    Declaracion, // the two pages of the responsible declaration (ITE only)
    Calculo,     // a calculation's justification (ITE only)
};

struct DocumentoPlan
{
    const VentanaInforme* ventana = nullptr; // of the report catalogue
    ParteDocumento parte = ParteDocumento::Certificado;
    // Cargar_Report and ImprimirReport take (number, kind) rather than (number).
    bool conTipo = false;
    // The PDF ending for the kind ("_RiES1.pdf", "_RiteGeneradors.pdf").
    QString sufijo;
    QString nombre() const;
};

// The calculations an ITE project carries under its kind.
struct CalculosPresentes
{
    bool generadores = false;
    bool acsSolar = false;
    bool calefaccion = false;
};

struct EntradaPlan
{
    qint16 tipo = 0; // 1, 2, -2, 3, 4, 5 or 6
    // The maintenance check boxes, for view and print; a bundle holds all six.
    bool certificadoMante = true; // chkCerti, "Certificat de Manteniment"
    bool contratoMante = false;   // chkMante, "Contracte de Manteniment"
    bool declaracion = false;     // Yes to the declaration question
    CalculosPresentes calculos;
};

// A project's documents in the order they are produced: the certificate's, then
// on Yes the declaration's two pages, then the calculations present in the order
// thermal loads, solar hot water, heating.
QList<DocumentoPlan> PlanDocumentos(UsoDocumentos uso, const EntradaPlan& entrada);

// When a command asks the declaration question for a project of that kind.
enum class MomentoPregunta
{
    Nunca,
    AntesDeTodo,     // before the first document (view, earlier-format ITE)
    TrasCertificado, // after the certificate's documents
};
// View, print and PDF ask only when the edition flag is exactly "0"; the signed
// bundles ask for every ITE project.
MomentoPregunta MomentoDeclaracion(UsoDocumentos uso, qint16 tipo, const QString& esBal);

// Asks the declaration question in the command's words (question icon, Yes and
// No, Yes the default): "Vol visualitzar la Declaració Responsable?" titled
// "Visualitzar" for view, "Vol imprimir ..." titled "Imprimir" otherwise. true on Yes.
bool PreguntarDeclaracion(UsoDocumentos uso);

// What a command does at each step of a project's documents.
struct PasosPlan
{
    std::function<bool()> preguntar;               // the declaration question; true on Yes
    std::function<CalculosPresentes()> calculos;   // the calculations present (ITE only)
    std::function<void(const DocumentoPlan&)> producir;
};

// Produces a project's documents in the plan's order, asking the declaration
// question where the command asks it and looking the calculations up once the
// certificate's documents are out.
void RecorrerPlan(UsoDocumentos uso, EntradaPlan entrada, const QString& esBal, const PasosPlan& pasos);

// Whether an ITE project carries the calculation whose table is given
// (Generadores, ACSSolar, Calefaccion): exactly one row of that number and kind.
// A query that fails counts as present, its failure left in the caller's scope.
bool CalculoPresente(db::Connection& cn, const QString& tabla, qint16 numero, qint16 tipo);
// The three, for an ITE kind; none for any other kind (nothing is read).
CalculosPresentes LeerCalculosPresentes(db::Connection& cn, qint16 numero, qint16 tipo);

// A certificate kind's signed bundle.
struct LoteFirmado
{
    QString carpeta;       // in the program folder, before the number: "\Butlletins\RiteES_"
    QString tablaImagenes; // the table that names the sketch and site-plan pictures
    QString sufijoCroquis;
    QString sufijoEmplaza;
};
// The bundle of a kind; nullptr for refrigeration and any other kind without one.
const LoteFirmado* LoteDeTipo(qint16 tipo);
// The merged declaration of an ITE bundle.
inline const QString kDeclaracionUnida = QStringLiteral("_Responsable.pdf");

// The endings of the documents a complete bundle holds, before its pictures and
// merged declaration: every document the bundle exports, the declaration's two
// pages whatever the answer (the merge needs them), the calculations present.
QStringList ArchivosLote(qint16 tipo, const CalculosPresentes& calculos);

} // namespace vorlu
