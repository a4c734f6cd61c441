/*
 * Holds the values of the installer page: it fills them from the certificate or from the company
 * and technician records, keeps the role boxes consistent, checks them and writes them back.
 * CarregarPagina4 picks the source; both fills end in SeguirTitulat, which must come last because
 * it clears what the chosen role does not use. AcceptarPagina4 runs the checks, works out the town
 * key and only then writes into the global records.
 */
#include "ite/wizard/Pagina4.h"

#include "masterdata/Empresa.h"
#include "masterdata/gui/picker/Adreca.h"
#include "masterdata/Lookups.h"
#include "platform/dialogs/DialogService.h"
#include "platform/vb/VbText.h"
#include "widgets/hub/CarregaPagina.h"

namespace vorlu {

QString EtiquetaNifTecnic(bool tecnic)
{
    return tecnic ? QStringLiteral("Núm.") : QStringLiteral("NIF/NIE");
}

// Ticking one role goes through the other's unticking, and MarcarTecnic never calls back, so the
// two cannot loop.
void MarcarInstalador(DadesPagina4& d, bool marcat)
{
    d.Instalador = marcat;
    if (!marcat)
        return;
    if (d.Tecnic)
        MarcarTecnic(d, false);
    // Needed even when the technician box was already unticked: a fill may have just copied a
    // college from the record, and an installer shows none.
    d.Colegio.clear();
}

void MarcarTecnic(DadesPagina4& d, bool marcat)
{
    d.Tecnic = marcat;
    if (marcat) {
        d.Instalador = false;
        // The three cards belong to an installer, so a titled technician loses the ones a fill has
        // set. Unticking the box later does not bring them back.
        d.CarnetITE = d.CarnetIMCA = d.CarnetIMCL = false;
    } else {
        d.Colegio.clear();
    }
}

void SeguirTitulat(DadesPagina4& d, qint16 EsTitulat)
{
    // Any value other than zero counts as titled here, while the cards in LlegirPagina4 need
    // exactly -1.
    if (EsTitulat != 0)
        MarcarTecnic(d, true);
    else
        MarcarInstalador(d, true);
}

DadesPagina4 PrefillPagina4(const DatosEmpresa& empresa, const DatosTecnico& tecnico, const ProyectoITE& ite)
{
    DadesPagina4 d;
    d.Nombre1 = empresa.nombre;
    d.Dni = empresa.dni;
    d.Fisica = false;
    // Empty parts keep their separator: "Major", "5", "" and "2" give "Major 5  2", with two
    // blanks where the floor is missing.
    d.Direccion1 = QStringList{vb::Trim(empresa.calle), vb::Trim(empresa.numero), vb::Trim(empresa.piso),
                               vb::Trim(empresa.puerta)}
                       .join(QLatin1Char(' '));
    d.CPostal1 = vb::Trim(empresa.codigopostal);
    // The company's own town, whatever the postcode's lookup finds.
    d.Poblacion1 = vb::Trim(empresa.poblacion);
    d.Telefono1 = vb::Trim(empresa.telefono);
    d.Email1 = vb::Trim(empresa.email);
    d.Registro = empresa.registro;
    d.Especialitat = empresa.especialidad;
    d.Nombre2 = QStringLiteral(".");
    // The comparison is exact, capitals included, so "ite" or an unknown category ticks no card.
    const QString categoria = vb::Trim(tecnico.categoria);
    d.CarnetITE = categoria == QLatin1String("ITE");
    d.CarnetIMCA = categoria == QLatin1String("IMCA");
    d.CarnetIMCL = categoria == QLatin1String("IMCL");
    d.NombreTecnico = tecnico.NombreCompleto;
    d.NifTecnico = tecnico.dni;
    d.Colegio = ite.ColegiTec;
    // Must follow the cards and the college. For a titled technician it unticks the card just set;
    // for an installer it empties the college just copied.
    SeguirTitulat(d, ite.EsTitulat);
    return d;
}

DadesPagina4 LlegirPagina4(const DatosProyecto& proyecto, const ProyectoITE& ite, const DatosTecnico& tecnico)
{
    DadesPagina4 d;
    d.Nombre1 = proyecto.NomEmpresa;
    d.Dni = proyecto.DniEmpresa;
    d.Direccion1 = proyecto.DireccionEmpresa;
    d.Poblacion1 = proyecto.PoblacionEmpresa;
    d.CPostal1 = proyecto.CPostalEmpresa;
    d.Telefono1 = proyecto.TelfEmpresa;
    d.Email1 = proyecto.EmailEmpresa;
    d.Fisica = ite.EmprePersonaFisica;
    d.Registro = proyecto.NumRegistre;
    d.Especialitat = proyecto.Especialitat;
    d.Nombre2 = ite.NomEmpresa2;
    d.Nif2 = ite.NifEmpresa2;
    d.Direccion2 = ite.DireccionEmpresa2;
    d.CarnetITE = proyecto.CarnetITE == -1;
    d.CarnetIMCA = proyecto.CarnetIMCA == -1;
    d.CarnetIMCL = proyecto.CarnetIMCL == -1;
    d.NombreTecnico = tecnico.NombreCompleto;
    d.NifTecnico = tecnico.dni;
    d.Colegio = ite.ColegiTec;
    // Stored cards and college pass through the role rules too, so the page can show less than the
    // record holds.
    SeguirTitulat(d, ite.EsTitulat);
    return d;
}

DadesPagina4 CarregarPagina4(qint16 tipoAccion, const DatosProyecto& proyecto, const ProyectoITE& ite,
                             const DatosEmpresa& empresa, const DatosTecnico& tecnico)
{
    switch (carregaPagina(tipoAccion, ite.Pagina4)) {
    case CarregaPagina::Omplir: {
        // The lookup changes only this copy; the record keeps its own town until the page is
        // accepted.
        DadesPagina4 d = LlegirPagina4(proyecto, ite, tecnico);
        // The town is shown before the postcode, whose lookup may replace it.
        if (!d.CPostal1.isEmpty())
            if (const auto poblacion = BuscarPoblacionCP(d.CPostal1))
                d.Poblacion1 = *poblacion;
        return d;
    }
    case CarregaPagina::PerDefecte:
        return PrefillPagina4(empresa, tecnico, ite);
    case CarregaPagina::Res:
        break;
    }
    return {};
}

bool ComprovarPagina4(const DadesPagina4& d, CampPagina4* refusat)
{
    // Notes the refused box, if the caller wants it, and returns the false that ends the check. On
    // success refusat is left untouched, so it means something only after a false.
    const auto refusar = [refusat](CampPagina4 camp) {
        if (refusat)
            *refusat = camp;
        return false;
    };
    // Blanks alone count as missing. The trimming is only for this test: " 08001 " passes and is
    // later stored with its blanks.
    if (vb::Trim(d.CPostal1).isEmpty()) {
        MsgBox(kFaltaCodiPostal, MsgButtons::OK, MsgIcon::Critical, QStringLiteral("Error"));
        return refusar(&DadesPagina4::CPostal1);
    }
    // The checks stop at the first refusal, so the technician's number is not looked at until the
    // company's has been let through.
    if (!ValidarDocumento(d.Dni, QString(), false).continuar)
        return refusar(&DadesPagina4::Dni);
    // Also a titled technician's collegiate number goes through the check.
    if (!ValidarDocumento(d.NifTecnico, QString(), false).continuar)
        return refusar(&DadesPagina4::NifTecnico);
    return true;
}

void EscriurePagina4(const DadesPagina4& d, const QString& IdPob, DatosProyecto& proyecto, ProyectoITE& ite,
                     DatosTecnico& tecnico)
{
    proyecto.NomEmpresa = d.Nombre1;
    proyecto.DniEmpresa = NormalizarDocumento(d.Dni);
    proyecto.DireccionEmpresa = d.Direccion1;
    proyecto.PoblacionEmpresa = d.Poblacion1;
    proyecto.CPostalEmpresa = d.CPostal1;
    ite.EmprePersonaFisica = d.Fisica;
    proyecto.IdPobEmpresa = IdPob;
    proyecto.TelfEmpresa = LimpiarTelefono(d.Telefono1);
    proyecto.EmailEmpresa = vb::Trim(d.Email1);
    proyecto.NumRegistre = FormatearRegistro(d.Registro);
    proyecto.Especialitat = d.Especialitat;
    ite.NomEmpresa2 = d.Nombre2;
    ite.NifEmpresa2 = NormalizarDocumento(d.Nif2);
    ite.DireccionEmpresa2 = d.Direccion2;
    proyecto.CarnetITE = indicador(d.CarnetITE);
    proyecto.CarnetIMCA = indicador(d.CarnetIMCA);
    proyecto.CarnetIMCL = indicador(d.CarnetIMCL);
    tecnico.NombreCompleto = d.NombreTecnico;
    tecnico.dni = d.NifTecnico;
    ite.ColegiTec = d.Colegio;
    // Only the technician box is stored. With both roles unticked this writes 0, and the page next
    // opens as an installer's.
    ite.EsTitulat = indicador(d.Tecnic);
}

bool AcceptarPagina4(const DadesPagina4& d, CampPagina4* refusat)
{
    if (!ComprovarPagina4(d, refusat))
        return false;
    // The town key is an argument, so it is worked out before the first member is written, and
    // only for a page that passed the checks.
    EscriurePagina4(d, ObtenerIdPob(d.Poblacion1, d.CPostal1), gProyecto, gITE, gTecnico);
    return true;
}

} // namespace vorlu
