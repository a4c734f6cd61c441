#pragma once

#include <QList>
#include <QString>

#include "platform/error/MostrarError.h"
#include "widgets/hub/CarregaPagina.h"

// The installer-company block of the certificates' second pages, without its
// window: what it opens with (the company's master data for a new certificate,
// else the certificate's own copy), Acceptar's check of the identity number and
// what Acceptar writes into the company members of gProyecto. The variations of
// the certificates are the block's settings.
namespace vorlu {

struct DatosEmpresa;
struct DatosProyecto;

// A role box after the cards ("Tècnic titulat competent ..."): its control's
// name, its caption and the certificate's flag it carries (-1 ticked, 0 not).
struct RolEmpresa
{
    QString nom;
    QString text;
    qint16* membre = nullptr;
};

// How one certificate's page shows and writes the block.
// The caption of the installer box (chkEsInstalador), also printed by the
// documents that state who certifies.
inline const QString kTextEsInstalador = QStringLiteral(
    "Instal·lador-mantenidor de l'empresa instal·ladora-mantenidora a dalt indicada, amb carnet");

struct ConfigBlocEmpresa
{
    // Role boxes of the certificate, in their order; none for most.
    QList<RolEmpresa> rols;
    // The speciality box and its label shown; hidden, it still carries the value.
    bool especialitatVisible = true;
    // Acceptar writes the town key IdPobEmpresa (ObtenerIdPob of town and postcode).
    bool clauPoblacio = true;
    // The installer group (installer box, cards, role boxes): shown, prefilled and
    // written; without it the page has none and Acceptar leaves those members.
    bool grupInstalador = true;
    // Acceptar first refuses a blank postcode ("Falta el CODI POSTAL").
    bool codiPostalObligatori = false;
    // A new certificate takes the company's e-mail.
    bool prefillEmail = true;
    // The company group's heading.
    QString encapEmpresa = QStringLiteral("EMPRESA INSTAL·LADORA-MANTENIDORA");
    // Wording of the labels and the marks that point to the page's notes.
    QString etiquetaRegistre = QStringLiteral("Núm. Registre");
    QString marcaInstalador; // before the installer box, "(5)"; empty: none
    QString marcaRols;       // before the first role box, "(6)"
    // The page's caption, title of its error boxes, and their wording.
    QString titol;
    Wording wording = Wording::Catalan;
};

// The block's values as its controls hold them.
struct DadesBlocEmpresa
{
    QString Nombre;
    QString Dni;
    QString Telefono;
    QString Direccion;
    QString CPostal;
    QString Poblacion;
    QString Fax;
    QString Registro;
    QString Especialitat;
    QString Email;
    bool EsInstalador = false;
    bool CarnetITE = false;
    bool CarnetIMCA = false;
    bool CarnetIMCL = false;
    QList<bool> Rols; // one per role box of the settings

    bool operator==(const DadesBlocEmpresa&) const = default;
};

// A new certificate's block from the company's master data: name and number as
// stored; the trimmed street, number, floor and door joined by single blanks
// (all three blanks stay when parts are empty; no street type); trimmed postcode
// and town (the master's town, whatever its postcode's lookup finds); registry,
// speciality, telephone, fax and e-mail (unless the settings leave it out) as
// stored; the card box whose name equals the category exactly (case counts); the
// installer and role boxes unticked.
DadesBlocEmpresa PrefillBlocEmpresa(const DatosEmpresa& empresa, const ConfigBlocEmpresa& config);

// The block as the certificate stores it (flags: -1 ticks).
DadesBlocEmpresa LlegirBlocEmpresa(const DatosProyecto& proyecto, const ConfigBlocEmpresa& config);

// The values the page opens with, by its load: the record, whose town gives way
// to the one town of its postcode when there is exactly one (BuscarPoblacionCP);
// the master data; or an empty block.
DadesBlocEmpresa CarregarBlocEmpresa(CarregaPagina carrega, const DatosProyecto& proyecto,
                                     const DatosEmpresa& empresa, const ConfigBlocEmpresa& config);

// Acceptar's writing, the number already normalised and the town key worked out
// (ignored unless the settings keep it): name, address, town, postcode, e-mail
// and speciality as typed; registry in the picture "000000000" (FormatearRegistro);
// telephone and fax without blanks, "-" and "." (LimpiarTelefono); boxes -1 or 0,
// the role boxes into their flags.
void EscriureBlocEmpresa(const DadesBlocEmpresa& d, const QString& dni, const QString& IdPob,
                         DatosProyecto& proyecto, const ConfigBlocEmpresa& config);

// Acceptar without the window: the postcode when the settings require it (a
// blank one stops after its message), the identity number through
// ValidarDocumento (its question's No stops with nothing written), then the town
// key when the settings keep it (ObtenerIdPob) and the writing into gProyecto.
// False when it stopped, and refusat (when given) names the box refused.
bool AcceptarBlocEmpresa(const DadesBlocEmpresa& d, const ConfigBlocEmpresa& config,
                         QString DadesBlocEmpresa::** refusat = nullptr);

} // namespace vorlu
