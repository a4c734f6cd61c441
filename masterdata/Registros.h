#pragma once

#include <QString>

// The installer company and the technician who signs the open certificate, as
// the certificate windows and stores read them. Only their loaders fill them from
// the tables; nothing clears them.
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

extern DatosEmpresa gEmpresa;
extern DatosTecnico gTecnico;

} // namespace vorlu
