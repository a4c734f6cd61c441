#pragma once

#include <QString>

#include "ite/store/Registros.h"
#include "masterdata/Registros.h"

// Page 4 of the ITE certificate (the installer company, the installer and the
// supplying company) without its window: the prefill from the company and the
// chosen technician, the fill from the certificate, the role boxes, Acceptar's
// checks and what it writes into gProyecto, gITE and gTecnico.
namespace vorlu {

// The page's values as its controls hold them.
struct DadesPagina4
{
    bool Fisica = false; // "Persona física"; "Persona jurídica" is the opposite
    QString Registro;
    QString Nombre1;
    QString Dni;
    QString Direccion1;
    QString CPostal1;
    QString Poblacion1;
    QString Telefono1;
    QString Email1;
    bool CarnetITE = false;
    bool CarnetIMCA = false;
    bool CarnetIMCL = false;
    bool Instalador = false; // "Instal·lador"
    bool Tecnic = false;     // "Tècnic Titulat"
    QString NombreTecnico;
    QString NifTecnico;
    QString Colegio;
    QString Nombre2;
    QString Nif2;
    QString Direccion2;
    QString Especialitat;

    bool operator==(const DadesPagina4&) const = default;
};

inline const QString kFaltaCodiPostal = QStringLiteral("Falta el CODI POSTAL de l'EMPRESA INSTAL·LADORA");

// The label of the technician's number: "Núm." (collegiate number) for a titled
// technician, else "NIF/NIE". The cards are usable only for an installer, the
// college only for a titled technician.
QString EtiquetaNifTecnic(bool tecnic);

// "Instal·lador" ticked: "Tècnic Titulat" unticked and the college emptied.
// Unticked: nothing else changes.
void MarcarInstalador(DadesPagina4& d, bool marcat);
// "Tècnic Titulat" ticked: "Instal·lador" and the three cards unticked, the
// college kept. Unticked: the college emptied; "Instal·lador" stays as it is.
void MarcarTecnic(DadesPagina4& d, bool marcat);
// The role boxes as a freshly opened page shows them for the record's flag: a
// titled technician, or else an installer.
void SeguirTitulat(DadesPagina4& d, qint16 EsTitulat);

// A new certificate's page, from the company record and the chosen technician:
// the company's name, number, registry and speciality as stored; the address as
// the trimmed street, number, floor and door joined by single blanks (empty parts
// included); trimmed postcode, town, telephone and e-mail; a legal person; the
// supplier "."; the card of the technician's trimmed category (exact "ITE",
// "IMCA" or "IMCL"); the technician's name and number; the record's college and
// roles.
DadesPagina4 PrefillPagina4(const DatosEmpresa& empresa, const DatosTecnico& tecnico, const ProyectoITE& ite);

// The page filled from the certificate as stored, roles following EsTitulat.
DadesPagina4 LlegirPagina4(const DatosProyecto& proyecto, const ProyectoITE& ite,
                           const DatosTecnico& tecnico);

// The values the page opens with, by the operation and the page flag: the fill,
// whose town gives way to the one town of its postcode when there is exactly one
// (BuscarPoblacionCP on the shared connection); the prefill; or, for any other
// operation, the page as designed.
DadesPagina4 CarregarPagina4(qint16 tipoAccion, const DatosProyecto& proyecto, const ProyectoITE& ite,
                             const DatosEmpresa& empresa, const DatosTecnico& tecnico);

// Acceptar's checks, through the dialog service: the postcode must not be blank
// (message, critical icon, "Error"); then the company's and the technician's
// identity numbers go through ValidarDocumento, whose No stops. True when
// Acceptar may write; otherwise refusat (when given) names the box refused.
using CampPagina4 = QString DadesPagina4::*;
bool ComprovarPagina4(const DadesPagina4& d, CampPagina4* refusat = nullptr);

// Acceptar's writing, with the town key already worked out: texts as typed but
// the company's and the supplier's numbers normalised, the telephone without
// blanks, dashes and points, the e-mail trimmed, the registry in the picture
// "000000000" (FormatearRegistro); the technician's name and number as typed
// into gTecnico; flags -1 or 0. The page flag is the hub's to set.
void EscriurePagina4(const DadesPagina4& d, const QString& IdPob, DatosProyecto& proyecto, ProyectoITE& ite,
                     DatosTecnico& tecnico);

// Acceptar without the window: the checks, then the town key of the postcode
// (ObtenerIdPob on the shared connection) and the writing into gProyecto, gITE
// and gTecnico. False when a check stopped it, with nothing written (refusat as
// ComprovarPagina4's).
bool AcceptarPagina4(const DadesPagina4& d, CampPagina4* refusat = nullptr);

} // namespace vorlu
