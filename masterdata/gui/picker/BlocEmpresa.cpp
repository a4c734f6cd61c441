/*
 * Moves the installer company's details between the company's master data, the certificate's
 * record and the plain DadesBlocEmpresa a page shows. CarregarBlocEmpresa chooses the source when
 * the page opens; AcceptarBlocEmpresa checks the values and has EscriureBlocEmpresa store them in
 * gProyecto. Role ticks travel by position: entry i of Rols belongs to entry i of config.rols, so
 * the settings must keep their order between loading and accepting.
 */
#include "masterdata/gui/picker/BlocEmpresa.h"

#include <QStringList>

#include "masterdata/Empresa.h"
#include "masterdata/gui/picker/Adreca.h"
#include "masterdata/Lookups.h"
#include "masterdata/Registros.h"
#include "platform/dialogs/DialogService.h"
#include "platform/vb/VbText.h"

namespace vorlu {

DadesBlocEmpresa PrefillBlocEmpresa(const DatosEmpresa& empresa, const ConfigBlocEmpresa& config)
{
    DadesBlocEmpresa d;
    d.Nombre = empresa.nombre;
    d.Dni = empresa.dni;
    // Empty parts still add their separator: street "Major", number "12" and no floor or door give
    // "Major 12" followed by two blanks.
    d.Direccion = QStringList{vb::Trim(empresa.calle), vb::Trim(empresa.numero), vb::Trim(empresa.piso),
                              vb::Trim(empresa.puerta)}
                      .join(QLatin1Char(' '));
    d.CPostal = vb::Trim(empresa.codigopostal);
    d.Poblacion = vb::Trim(empresa.poblacion);
    d.Registro = empresa.registro;
    d.Especialitat = empresa.especialidad;
    d.Telefono = empresa.telefono;
    d.Fax = empresa.fax;
    if (config.prefillEmail)
        d.Email = empresa.email;
    // At most one card is ticked; a category that equals none of the three names leaves them all
    // clear.
    d.CarnetITE = empresa.categoria == QLatin1String("ITE");
    d.CarnetIMCA = empresa.categoria == QLatin1String("IMCA");
    d.CarnetIMCL = empresa.categoria == QLatin1String("IMCL");
    for (qsizetype i = 0; i < config.rols.size(); ++i)
        d.Rols.append(false);
    return d;
}

DadesBlocEmpresa LlegirBlocEmpresa(const DatosProyecto& proyecto, const ConfigBlocEmpresa& config)
{
    DadesBlocEmpresa d;
    d.Nombre = proyecto.NomEmpresa;
    d.Dni = proyecto.DniEmpresa;
    d.Direccion = proyecto.DireccionEmpresa;
    d.Poblacion = proyecto.PoblacionEmpresa;
    d.CPostal = proyecto.CPostalEmpresa;
    d.Registro = proyecto.NumRegistre;
    d.Especialitat = proyecto.Especialitat;
    d.Telefono = proyecto.TelfEmpresa;
    d.Fax = proyecto.FaxEmpresa;
    d.Email = proyecto.EmailEmpresa;
    // Only -1 counts as ticked; any other stored number, 1 included, reads as clear.
    d.CarnetITE = proyecto.CarnetITE == -1;
    d.CarnetIMCA = proyecto.CarnetIMCA == -1;
    d.CarnetIMCL = proyecto.CarnetIMCL == -1;
    d.EsInstalador = proyecto.EsInstalador == -1;
    // A role without a flag still adds a false, which keeps the later roles at their positions.
    for (const RolEmpresa& r : config.rols)
        d.Rols.append(r.membre && *r.membre == -1);
    return d;
}

DadesBlocEmpresa CarregarBlocEmpresa(CarregaPagina carrega, const DatosProyecto& proyecto,
                                     const DatosEmpresa& empresa, const ConfigBlocEmpresa& config)
{
    switch (carrega) {
    case CarregaPagina::Omplir: {
        DadesBlocEmpresa d = LlegirBlocEmpresa(proyecto, config);
        // The town is shown before the postcode, whose lookup may replace it.
        if (!d.CPostal.isEmpty())
            if (const auto poblacion = BuscarPoblacionCP(d.CPostal))
                d.Poblacion = *poblacion;
        return d;
    }
    case CarregaPagina::PerDefecte:
        return PrefillBlocEmpresa(empresa, config);
    case CarregaPagina::Res:
        break;
    }
    // Even the empty block gets one entry per role, so that its Rols matches the settings in
    // length.
    DadesBlocEmpresa buit;
    for (qsizetype i = 0; i < config.rols.size(); ++i)
        buit.Rols.append(false);
    return buit;
}

void EscriureBlocEmpresa(const DadesBlocEmpresa& d, const QString& dni, const QString& IdPob,
                         DatosProyecto& proyecto, const ConfigBlocEmpresa& config)
{
    proyecto.NomEmpresa = d.Nombre;
    proyecto.DniEmpresa = dni;
    proyecto.DireccionEmpresa = d.Direccion;
    proyecto.PoblacionEmpresa = d.Poblacion;
    proyecto.CPostalEmpresa = d.CPostal;
    // With the setting off, IdPobEmpresa keeps the value it had.
    if (config.clauPoblacio)
        proyecto.IdPobEmpresa = IdPob;
    proyecto.NumRegistre = FormatearRegistro(d.Registro);
    proyecto.Especialitat = d.Especialitat;
    proyecto.TelfEmpresa = LimpiarTelefono(d.Telefono);
    proyecto.FaxEmpresa = LimpiarTelefono(d.Fax);
    proyecto.EmailEmpresa = d.Email;
    // Leaving here keeps the card, installer and role flags as the record had them, instead of
    // clearing them to 0.
    if (!config.grupInstalador)
        return;
    proyecto.CarnetITE = indicador(d.CarnetITE);
    proyecto.CarnetIMCA = indicador(d.CarnetIMCA);
    proyecto.CarnetIMCL = indicador(d.CarnetIMCL);
    proyecto.EsInstalador = indicador(d.EsInstalador);
    // The flag is written through the pointer held in the settings, which may lie outside
    // proyecto. A role with no entry in d.Rols is stored as not ticked.
    for (qsizetype i = 0; i < config.rols.size(); ++i)
        if (qint16* membre = config.rols.at(i).membre)
            *membre = indicador(i < d.Rols.size() && d.Rols.at(i));
}

bool AcceptarBlocEmpresa(const DadesBlocEmpresa& d, const ConfigBlocEmpresa& config,
                         QString DadesBlocEmpresa::** refusat)
{
    // Hands back the refused value as a pointer to member, from which a page can find the matching
    // box. On success refusat is left untouched, so the caller should set it beforehand if it
    // reads it.
    const auto refusar = [refusat](QString DadesBlocEmpresa::* camp) {
        if (refusat)
            *refusat = camp;
        return false;
    };
    if (config.codiPostalObligatori && vb::Trim(d.CPostal).isEmpty()) {
        MsgBox(QStringLiteral("Falta el CODI POSTAL"), MsgButtons::OK, MsgIcon::Critical, QStringLiteral("Error"));
        return refusar(&DadesBlocEmpresa::CPostal);
    }
    const DocumentoValidado dni = ValidarDocumento(d.Dni, QString(), false);
    if (!dni.continuar)
        return refusar(&DadesBlocEmpresa::Dni);
    const QString IdPob = config.clauPoblacio ? ObtenerIdPob(d.Poblacion, d.CPostal) : QString();
    // Reached only after both checks, so a refusal leaves gProyecto as it was. The number stored
    // is the one ValidarDocumento returned, not the typed text.
    EscriureBlocEmpresa(d, dni.numero, IdPob, gProyecto, config);
    return true;
}

} // namespace vorlu
