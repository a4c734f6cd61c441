#pragma once

#include <array>
#include <QString>

// The open refrigeration certificate's own record. Its titular, date, company
// and technician are the shared records (gTitular, gProyecto, gTecnico). A member
// that mirrors a column bears its name. Flags are qint16 holding -1 or 0.
namespace vorlu {

// Refrigeration systems of a certificate, SF1 to SF3; system k (from 0) is
// element k of Camp1 to Camp12.
constexpr int kSistemesFrigo = 3;

struct ProyectoFrigo
{
    QString MuniCliente;  // municipality of the installation
    QString PoligCliente; // industrial estate of the installation
    // Page complete flags of the hub; not stored.
    qint16 Pagina1 = 0;
    qint16 Pagina2 = 0;
    qint16 Pagina3 = 0;
    qint16 Pagina4 = 0;
    qint16 Pagina5 = 0;
    // The twelve pressures of each system, in bar as typed (design: 1-6; tests: 7-12).
    std::array<QString, kSistemesFrigo> Camp1;
    std::array<QString, kSistemesFrigo> Camp2;
    std::array<QString, kSistemesFrigo> Camp3;
    std::array<QString, kSistemesFrigo> Camp4;
    std::array<QString, kSistemesFrigo> Camp5;
    std::array<QString, kSistemesFrigo> Camp6;
    std::array<QString, kSistemesFrigo> Camp7;
    std::array<QString, kSistemesFrigo> Camp8;
    std::array<QString, kSistemesFrigo> Camp9;
    std::array<QString, kSistemesFrigo> Camp10;
    std::array<QString, kSistemesFrigo> Camp11;
    std::array<QString, kSistemesFrigo> Camp12;
    qint16 Prova1 = 0; // tightness test of the refrigerating equipment
    qint16 Prova2 = 0; // leak detectors
    qint16 Prova3 = 0; // pressure-equalising valves, artificial-atmosphere chambers
    qint16 Prova4 = 0; // safety valves, limiters, gauges, electrical protections
    qint16 Doc1 = 0;   // instructions manual handed over
    qint16 Doc2 = 0;   // register book handed over
    QString Obs;
    qint16 IdProyectoF = 0; // the number the hub saves under
    // Row ids of the systems in FrigoProves (32-bit, one sequence for the table).
    qint32 IdSF1 = 0;
    qint32 IdSF2 = 0;
    qint32 IdSF3 = 0;
    QString Nom_SF1;
    QString Nom_SF2;
    QString Nom_SF3;
    // The system has data: the save writes its row (-1) or deletes it (0).
    qint16 AmbDadesSF1 = 0;
    qint16 AmbDadesSF2 = 0;
    qint16 AmbDadesSF3 = 0;
    // The stored system rows were read (or there are none to read): false after a
    // failed read, when the save must leave the project's rows alone until the
    // systems are entered again.
    bool SistemesLlegits = true;

    bool operator==(const ProyectoFrigo&) const = default;
};

extern ProyectoFrigo gFrigo;

// One system of a record as its FrigoProves row holds it.
struct SistemaFrigo
{
    qint32 Id = 0;
    std::array<QString, 12> Camp; // Camp1 .. Camp12

    bool operator==(const SistemaFrigo&) const = default;
};

// The name of system k (from 0): "SF1", "SF2", "SF3".
QString nomSistemaFrigo(int k);

// System k of the record: its id and element k of Camp1 .. Camp12.
SistemaFrigo sistemaFrigo(const ProyectoFrigo& f, int k);
// Puts a system into element k of the record (id and the twelve values).
void posarSistemaFrigo(ProyectoFrigo& f, int k, const SistemaFrigo& s);

// The id, name member and flag of system k.
qint32& idSistemaFrigo(ProyectoFrigo& f, int k);
QString& nomSistemaFrigo(ProyectoFrigo& f, int k);
qint16& ambDadesSistemaFrigo(ProyectoFrigo& f, int k);

} // namespace vorlu
