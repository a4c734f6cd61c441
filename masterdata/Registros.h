#pragma once

#include <QString>

// The records every certificate shares. The installer company and the technician
// who signs the open certificate, as the certificate windows and stores read them:
// only their loaders fill them from the tables; nothing clears them. The titular
// and the certificate data several kinds store, which the client register reads.
namespace vorlu {

// The installer company's row of Empresa, as text (a Null column reads as empty).
struct DatosEmpresa
{
    QString nombre;
    QString dni;
    QString registro;
    QString categoria;
    QString via; // a Vias Id, not the street type's name
    QString calle;
    QString numero;
    QString piso;
    QString puerta;
    QString codigopostal;
    QString poblacion;
    QString telefono;
    QString fax;
    QString inscrita;
    QString especialidad;
    QString email;
};

// The chosen technician.
struct DatosTecnico
{
    qint16 IdTecnico = 0;   // set by the technician chooser; 0 until one is chosen
    QString NombreCompleto; // Nombre, one blank, Apellidos
    QString dni;
    QString carnet;
    QString categoria;
    QString expedit1;
    QString identificador;
    QString expedit2;
};

// The titular (client) of the open certificate and the installation address.
struct DatosTitular
{
    qint16 IdCliente = 0; // Clientes key of the titular; -1 after the register clears its choice
    QString Cliente;
    QString Dni;
    QString Via; // the Vias Id of the street type, as text
    QString Direccion;
    QString Num;
    QString Piso;
    QString Puerta;
    QString Poblacion;
    QString CPostal;
    QString Provincia;
    QString Telefono;
    QString Fax;
    QString Email;
    QString IdPob; // town key of the address
    // Used only by the client export; no certificate stores or clears them.
    QString escalera;
    QString movil;

    bool operator==(const DatosTitular&) const = default;
};

// Certificate data that several certificate kinds share.
struct DatosProyecto
{
    QString Fecha; // "dd/mm/yyyy"
    QString RutaCroquis;
    QString RutaEmplaza;
    qint16 ObjClimatizacion = 0;
    qint16 ObjCalefaccion = 0;
    qint16 ObjRefrigeracion = 0;
    qint16 ObjAcs = 0;
    // The installer company as the certificate states it.
    QString NomEmpresa;
    QString DniEmpresa;
    QString DireccionEmpresa;
    QString PoblacionEmpresa;
    QString CPostalEmpresa;
    QString IdPobEmpresa;
    QString TelfEmpresa;
    QString FaxEmpresa;
    QString EmailEmpresa;
    QString NumRegistre;
    QString Especialitat;
    qint16 CarnetITE = 0;
    qint16 CarnetIMCA = 0;
    qint16 CarnetIMCL = 0;
    qint16 EsInstalador = 0;
    QString ObservacionsRite;

    bool operator==(const DatosProyecto&) const = default;
};

extern DatosEmpresa gEmpresa;
extern DatosTecnico gTecnico;
// The titular and the shared data of the open certificate, whatever its kind.
// Each certificate's reset clears the members its own tables store.
extern DatosTitular gTitular;
extern DatosProyecto gProyecto;

} // namespace vorlu
