/*
 * Works out which report windows a project's kind of certificate calls for and leads a command
 * through them in order. PlanDocumentos builds the list from its arguments alone, asking nothing
 * and reading no table. RecorrerPlan calls it twice, first for the certificate and then for what
 * depends on the answer and the stored calculations, and hands each document to the caller's
 * producir. ArchivosLote takes its endings from the same plan, so what a bundle exports and what
 * it must hold follow one list.
 */
#include "projects/PlanDocumentos.h"

#include "core/CertificateTypes.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/dialogs/DialogService.h"
#include "reports/CatalogoInformes.h"

namespace vorlu {

namespace {

// The plan keeps the pointer that ventanaInforme returns, not a copy of the entry. A name the
// catalogue lacks stops a debug build at the assertion; in a release build that document is left
// out and the rest of the plan stands.
void anadir(QList<DocumentoPlan>& plan, const char* nombre, ParteDocumento parte, qint16 tipo)
{
    const VentanaInforme* v = ventanaInforme(QLatin1String(nombre));
    Q_ASSERT(v);
    if (!v)
        return;
    plan.append({v, parte, v->conTipo, sufijoPDF(*v, tipo)});
}

void certificado(QList<DocumentoPlan>& plan, UsoDocumentos uso, const EntradaPlan& e)
{
    const auto docs = [&](std::initializer_list<const char*> nombres) {
        for (const char* n : nombres)
            anadir(plan, n, ParteDocumento::Certificado, e.tipo);
    };
    // The check boxes count for view and print only. With certificadoMante true and contratoMante
    // false a print gets the four frmRptMante windows, while Firmar gets those and the two of the
    // contract, whatever the boxes say.
    const bool casillas = uso != UsoDocumentos::Firmar;
    switch (e.tipo) {
    case tipus::ITEAntic:
        docs({"frmRptRite", "frmRptRite2", "frmRptRite3"});
        break;
    case tipus::ITE:
    case tipus::ITESenseSolar:
        docs({"frmRptRiteES", "frmRptRiteES2", "frmRptRiteES3"});
        break;
    case tipus::Manteniment:
        if (!casillas || e.certificadoMante)
            docs({"frmRptMante", "frmRptMante2", "frmRptMante3", "frmRptMante4"});
        if (!casillas || e.contratoMante)
            docs({"frmRptManteniment", "frmRptManteniment2"});
        break;
    case tipus::Petrolis:
        docs({"frmRptPetrolis"});
        break;
    case tipus::Siete:
        docs({"frmRptSiete"});
        break;
    case tipus::Frigo:
        // Refrigeration certificates have no bundle.
        if (uso != UsoDocumentos::Firmar)
            docs({"frmRptFrigo1", "frmRptFrigo2"});
        break;
    default:
        break;
    }
}

void declaracion(QList<DocumentoPlan>& plan, qint16 tipo)
{
    anadir(plan, "frmRptResponsable", ParteDocumento::Declaracion, tipo);
    anadir(plan, "frmRptResponsable2", ParteDocumento::Declaracion, tipo);
}

// The order of these tests is the order in which the justifications come out.
void calculos(QList<DocumentoPlan>& plan, const CalculosPresentes& c, qint16 tipo)
{
    if (c.generadores)
        anadir(plan, "frmRptGeneradors", ParteDocumento::Calculo, tipo);
    if (c.acsSolar)
        anadir(plan, "frmRptACSSolar", ParteDocumento::Calculo, tipo);
    if (c.calefaccion)
        anadir(plan, "frmRptCalefaccio", ParteDocumento::Calculo, tipo);
}

} // namespace

QString DocumentoPlan::nombre() const
{
    return ventana ? ventana->nombre : QString();
}

QList<DocumentoPlan> PlanDocumentos(UsoDocumentos uso, const EntradaPlan& entrada)
{
    QList<DocumentoPlan> plan;
    certificado(plan, uso, entrada);
    // For a kind that is not ITE the declaration and calculation flags are ignored, even when set.
    if (tipus::esITE(entrada.tipo)) {
        if (entrada.declaracion)
            declaracion(plan, entrada.tipo);
        calculos(plan, entrada.calculos, entrada.tipo);
    }
    return plan;
}

MomentoPregunta MomentoDeclaracion(UsoDocumentos uso, qint16 tipo, const QString& esBal)
{
    if (!tipus::esITE(tipo))
        return MomentoPregunta::Nunca;
    // The flag is compared as text, so an empty one also means no question. Firmar never looks at
    // it.
    if (uso != UsoDocumentos::Firmar && esBal != QLatin1String("0"))
        return MomentoPregunta::Nunca;
    // Only the view of this kind asks first; printing or signing the same project asks after the
    // certificate.
    if (uso == UsoDocumentos::Visualizar && tipo == tipus::ITEAntic)
        return MomentoPregunta::AntesDeTodo;
    return MomentoPregunta::TrasCertificado;
}

bool PreguntarDeclaracion(UsoDocumentos uso)
{
    const bool ver = uso == UsoDocumentos::Visualizar;
    return MsgBox(ver ? QStringLiteral("Vol visualitzar la Declaració Responsable?")
                      : QStringLiteral("Vol imprimir la Declaració Responsable?"),
                  MsgButtons::YesNo, MsgIcon::Question,
                  ver ? QStringLiteral("Visualitzar") : QStringLiteral("Imprimir"), 1) == MsgResult::Yes;
}

void RecorrerPlan(UsoDocumentos uso, EntradaPlan entrada, const QString& esBal, const PasosPlan& pasos)
{
    const MomentoPregunta momento = MomentoDeclaracion(uso, entrada.tipo, esBal);
    // Whatever the caller put in these two fields is dropped, so the first pass yields the
    // certificate's documents alone.
    entrada.declaracion = false;
    entrada.calculos = {};
    bool si = false;
    if (momento == MomentoPregunta::AntesDeTodo)
        si = pasos.preguntar();
    for (const DocumentoPlan& d : PlanDocumentos(uso, entrada))
        pasos.producir(d);
    if (!tipus::esITE(entrada.tipo))
        return;
    if (momento == MomentoPregunta::TrasCertificado)
        si = pasos.preguntar();
    entrada.declaracion = si;
    // Looked up even when the answer is No or the question was not asked: the calculations do not
    // depend on the declaration.
    entrada.calculos = pasos.calculos();
    // The second plan holds the certificate's documents again, so they are filtered out by their
    // part. For tipus::ITE with Yes and only acsSolar it has 3 + 2 + 1 = 6 entries; the first
    // three are skipped and three are produced.
    for (const DocumentoPlan& d : PlanDocumentos(uso, entrada))
        if (d.parte != ParteDocumento::Certificado)
            pasos.producir(d);
}

bool CalculoPresente(db::Connection& cn, const QString& tabla, qint16 numero, qint16 tipo)
{
    db::Recordset rs;
    // A table name cannot be a bound parameter, so it is put into the text; tabla must therefore
    // be a fixed name from the code, never typed input. Number and kind are bound.
    if (!rs.open(cn, QStringLiteral("SELECT IdProyecto FROM %1 WHERE IdProyecto = ? AND TipoP = ?").arg(tabla),
                 {numero, tipo}))
        return true;
    return rs.RecordCount() == 1;
}

CalculosPresentes LeerCalculosPresentes(db::Connection& cn, qint16 numero, qint16 tipo)
{
    CalculosPresentes c;
    if (!tipus::esITE(tipo))
        return c;
    c.generadores = CalculoPresente(cn, QStringLiteral("Generadores"), numero, tipo);
    c.acsSolar = CalculoPresente(cn, QStringLiteral("ACSSolar"), numero, tipo);
    c.calefaccion = CalculoPresente(cn, QStringLiteral("Calefaccion"), numero, tipo);
    return c;
}

const LoteFirmado* LoteDeTipo(qint16 tipo)
{
    // Built once, on the first call, and kept until the program ends, so callers may hold the
    // returned pointer and must not delete it.
    static const LoteFirmado kRite = {QStringLiteral("\\Butlletins\\Rite_"), QStringLiteral("Rite"),
                                      QStringLiteral("_RiteCroquis.pdf"),
                                      QStringLiteral("_RiteEmplaçament.pdf")};
    static const LoteFirmado kRiteES = {QStringLiteral("\\Butlletins\\RiteES_"), QStringLiteral("RiteES"),
                                        QStringLiteral("_RiESCroquis.pdf"),
                                        QStringLiteral("_RiESEmplaçament.pdf")};
    static const LoteFirmado kMante = {QStringLiteral("\\Butlletins\\Mante_"), QStringLiteral("Mante"),
                                       QStringLiteral("_ManteCroquis.pdf"),
                                       QStringLiteral("_ManteEmplaçament.pdf")};
    static const LoteFirmado kPetro = {QStringLiteral("\\Butlletins\\Petro_"), QStringLiteral("Petroleos"),
                                       QStringLiteral("_PetroCroquis.pdf"),
                                       QStringLiteral("_PetroEmplaçament.pdf")};
    static const LoteFirmado kSiete = {QStringLiteral("\\Butlletins\\Ite7_"), QStringLiteral("Siete"),
                                       QStringLiteral("_Ite7Croquis.pdf"),
                                       QStringLiteral("_Ite7Emplaçament.pdf")};
    switch (tipo) {
    case tipus::ITEAntic:
        return &kRite;
    case tipus::ITE:
    case tipus::ITESenseSolar:
        return &kRiteES;
    case tipus::Manteniment:
        return &kMante;
    case tipus::Petrolis:
        return &kPetro;
    case tipus::Siete:
        return &kSiete;
    default:
        return nullptr;
    }
}

QStringList ArchivosLote(qint16 tipo, const CalculosPresentes& calculos)
{
    // The check box fields keep their defaults because Firmar ignores them. For ITEAntic with no
    // calculations the result is 3 + 2 = 5 endings; for Frigo it is empty.
    EntradaPlan e;
    e.tipo = tipo;
    e.declaracion = true;
    e.calculos = calculos;
    QStringList sufijos;
    for (const DocumentoPlan& d : PlanDocumentos(UsoDocumentos::Firmar, e))
        sufijos.append(d.sufijo);
    return sufijos;
}

} // namespace vorlu
