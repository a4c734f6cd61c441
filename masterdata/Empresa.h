#pragma once

#include <array>
#include <optional>
#include <QString>
#include <QStringList>

// The company window's data, without the window: what its controls hold, the load
// of the company row and the five technician slots, the checks and questions of
// Acceptar and the save.
namespace vorlu {

constexpr int kSlotsTecnico = 5;

// One technician slot as its eight boxes hold it.
struct FichaTecnico
{
    QString apellidos;
    QString nombre;
    QString carnet;
    QString dni;
    QString categoria;
    QString expedit1;
    QString identificador;
    QString expedit2;

    bool operator==(const FichaTecnico&) const = default;
};

// The company and its technicians as the window's controls hold them.
struct FichaEmpresa
{
    QString nombre;
    QString dni;
    QString registro;
    QString categoria;
    QString especialidad;
    QString via; // the street type's name, as the list shows it
    QString calle;
    QString numero;
    QString piso;
    QString puerta;
    QString poblacion;
    QString codigopostal;
    QString provincia;
    QString telefono;
    QString fax;
    QString movil;
    QString inscrita;
    QString email;
    std::array<FichaTecnico, kSlotsTecnico> tecnicos;

    bool operator==(const FichaEmpresa&) const = default;
};

// Reads the company row (IdEmpresa 1) into ficha: texts as stored (Null as empty),
// the category trimmed, the street type as its name (NombreVia; "Carrer" for a
// Null code), inscrita empty in the Balearic edition. False when there is no
// single row: ficha is left as it was. A failure is left pending for the caller.
bool LeerEmpresa(FichaEmpresa& ficha, bool balear);

// Reads the technician row of slot (0 to 4, row slot + 1) into tecnico, category
// trimmed. False when there is no row or it cannot be read: the caller empties the
// slot. A failure is left pending for the caller.
bool LeerTecnico(int slot, FichaTecnico& tecnico);

// A slot is in use when its first name, identity number or card is not blank.
bool TecnicoEnUso(const FichaTecnico& tecnico);

// The registry number for the save: the trimmed text in the picture "000000000"
// when it is all digits (123 gives 000000123); any other text stays as trimmed.
QString FormatearRegistro(const QString& text);

// The normalised identity numbers Acceptar stores.
struct DocumentosEmpresa
{
    QString dni;                                   // the company's
    std::array<QString, kSlotsTecnico> dniTecnico; // each slot's; empty for a slot not in use
};

// The box a refusal of Acceptar names: a field of the company, or one of a
// technician slot's; none when the refusal names no box (the closing question).
struct CampRefusatEmpresa
{
    QString FichaEmpresa::* empresa = nullptr;
    int slot = -1;
    QString FichaTecnico::* tecnico = nullptr;
};

// Acceptar's checks and its question, through the dialog service: the company's
// identity number (required), the slots in use in order (first name, card,
// identity number, then its check), then "Està segur ...". Nothing when Acceptar
// stops there, and refusat (when given) names the box refused; otherwise the
// normalised numbers to store.
std::optional<DocumentosEmpresa> ComprobarEmpresa(const FichaEmpresa& ficha, CampRefusatEmpresa* refusat = nullptr);

// Writes the company row and the five technician rows in one transaction: a
// filled slot's row is added or updated (an empty surname becomes one blank, also
// in ficha), an empty slot's row is deleted. True when it all reached the
// database; otherwise nothing is kept and the common box, titled "Empresa", has
// shown the failure.
bool GrabarEmpresa(FichaEmpresa& ficha, const DocumentosEmpresa& documentos);

// The notice shown once the save reached the database, before the program ends.
inline const QString kAvisoReiniciar =
    QStringLiteral("És necessari reiniciar l'aplicació per activar els canvis ...");

// Acceptar without the window: checks, question, save and, when the save reached
// the database, the restart notice. True when the program must now end.
// refusat as ComprobarEmpresa's.
bool AceptarEmpresa(FichaEmpresa& ficha, CampRefusatEmpresa* refusat = nullptr);

} // namespace vorlu
