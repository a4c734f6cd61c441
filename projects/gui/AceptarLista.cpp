// Acceptar of the project list (and its double-click): modify, delete, view and
// copy of the chosen project.
#include "projects/gui/frmListaProyectos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QProgressBar>
#include <QTreeWidget>

#include "core/CertificateTypes.h"
#include "core/mVariables.h"
#include "masterdata/Registros.h"
#include "platform/db/FieldValue.h"
#include "platform/dialogs/DialogService.h"
#include "platform/error/ErrorScope.h"
#include "platform/error/MostrarError.h"
#include "projects/CopiasCertificats.h"
#include "projects/EliminarProyecto.h"
#include "projects/PlanDocumentos.h"
#include "projects/SalidaProyectos.h"
#include "reports/gui/frmRpt.h"
#include "widgets/Windows.h"

namespace vorlu {

void frmListaProyectos::cmdAceptar_Click()
{
    ErrorScope scope;
    gNumCopias = 0;
    const QList<QTreeWidgetItem*> elegidos = ListView1->selectedItems();
    if (elegidos.isEmpty()) {
        MsgBox(QStringLiteral("No ha seleccionat cap Projecte"), MsgButtons::OK, MsgIcon::Critical,
               QStringLiteral("Info"));
        return;
    }
    db::reportConversion(db::toInteger(elegidos.first()->text(0), gIdProyecto));
    const QString titulo = windowTitle();
    switch (gTipoAccion) {
    case accio::Modificar:
        modificar();
        // Gone once the technician chooser over the hub holds the activation.
        tancarEnActivarSeguent(this, findOpenWindow(QStringLiteral("frmTecnicos")));
        MostrarError(Wording::Catalan, titulo);
        return;
    case accio::Eliminar:
        eliminar();
        break;
    case accio::Visualitzar:
        visualizar();
        break;
    case accio::Copiar:
        if (!copiar())
            return;
        break;
    default:
        break;
    }
    close();
    MostrarError(Wording::Catalan, titulo);
}

void frmListaProyectos::modificar()
{
    // The hub's load reads gIdProyecto and gTipoCertificado and names the
    // certificate's technician in gTecnico; the main window stays disabled
    // until the hub closes.
    m_hubAbierto = true;
    QWidget* hub = openWindow(hubForType(gTipoCertificado));
    showOnce(hub);
    showOnce(openWindow(QStringLiteral("frmTecnicos")), hub);
    QWidget* tecnicos = findOpenWindow(QStringLiteral("frmTecnicos"));
    auto* cbo = tecnicos ? tecnicos->findChild<QComboBox*>(QStringLiteral("cboTecnico")) : nullptr;
    if (!cbo)
        return;
    const QString nombre = gTecnico.NombreCompleto.toUpper();
    // A technician the chooser no longer lists leaves no entry chosen, so its
    // Acceptar asks for one instead of taking another technician.
    if (cbo->currentIndex() < 0 || cbo->currentText() != nombre)
        cbo->setCurrentIndex(cbo->findText(nombre, Qt::MatchExactly | Qt::MatchCaseSensitive));
    cbo->setEditText(nombre);
}

void frmListaProyectos::eliminar()
{
    if (MsgBox(QStringLiteral("Està segur que vol eliminar el Certificat Núm.: ") + QString::number(gIdProyecto),
               MsgButtons::YesNo, MsgIcon::Information, QStringLiteral("Info"), 2) != MsgResult::Yes)
        return;
    EliminarProyecto(gConexion, gTipoCertificado, gIdProyecto);
}

void frmListaProyectos::visualizar()
{
    const qint16 numero = gIdProyecto;
    const qint16 tipo = gTipoCertificado;
    EntradaPlan entrada;
    entrada.tipo = tipo;
    entrada.certificadoMante = chkCerti->isChecked();
    entrada.contratoMante = chkMante->isChecked();
    PasosPlan pasos;
    pasos.preguntar = [] { return PreguntarDeclaracion(UsoDocumentos::Visualizar); };
    pasos.calculos = [=] { return LeerCalculosPresentes(gConexion, numero, tipo); };
    pasos.producir = [=](const DocumentoPlan& d) {
        frmRpt* w = frmRpt::instancia(d.nombre());
        if (!w)
            return;
        // A window that cannot load its document shows why and closes itself.
        if (d.conTipo ? w->Cargar_Report(numero, tipo) : w->Cargar_Report(numero))
            w->mostrar();
    };
    RecorrerPlan(UsoDocumentos::Visualizar, entrada, gEsBal, pasos);
    MsgBox(QStringLiteral("Fi de la Visualització. Premi ACCEPTAR per continuar."), MsgButtons::OK,
           MsgIcon::Information, QStringLiteral("Info"));
}

bool frmListaProyectos::copiar()
{
    const std::optional<qint16> copias = preguntarCopies(
        QStringLiteral("Indiqui el número de copies que vol del Certificat seleccionat"), QStringLiteral("1"));
    if (!copias)
        return false;
    gNumCopias = *copias;
    // A failed run has shown its box; the copies before the failure stay.
    if (CrearCopias(gTipoCertificado, gIdProyecto, gNumCopias, [this](int valor, int maxim) {
            pgbCopia->setMaximum(maxim);
            pgbCopia->setValue(valor);
        }))
        MsgBox(QStringLiteral("La còpia ha finalitzat correctament. Premi ACCEPTAR per continuar."), MsgButtons::OK,
               MsgIcon::Information, QStringLiteral("Info"));
    return true;
}

} // namespace vorlu
