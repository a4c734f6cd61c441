#pragma once

#include <QString>

namespace vorlu::db {
class Connection;
}

// Fully filled certificates for the report tests, the page pictures and the
// benchmarks: every member the tables store holds a value of its own.
namespace vorlu::test {

// Fills the shared records (certificate, company, technician) with a complete
// certificate of a block of flats with solar collectors.
void omplirProyectoITE();

// Saves the filled records as a current-format certificate (RiteES, RiteES2,
// RiteES3) or an earlier-format one (Rite, Rite2) under the number; true on success.
bool guardarRiteES(db::Connection& cn, qint16 numero);
bool guardarRite(db::Connection& cn, qint16 numero);

// A petroleum-products certificate of a farm's diesel tanks: every destination,
// placing and certification flag set except a few left unticked (DestB, DestE,
// ProduD, the maker's certificate, Fossa, MotorsMobils, SalaExterior), two
// tanks of 2.250 l (total 4.500,00), observations on two lines. The street
// type is the Vias Id "AV" (the caller adds that row when it wants its name).
void omplirProyectoPetroleos();
// Saves it through the petroleum store under the number; true on success.
bool guardarPetroleos(db::Connection& cn, qint16 numero);

// A refrigeration certificate of a cold store with its first `sistemes` systems
// (0 to 3) filled: pressures from pressioFrigo, tests 1, 2 and 4 ticked, the
// manual handed over and not the register book, observations on two lines. The
// system ids are taken from the store's reset on cn.
void omplirProyectoFrigo(db::Connection& cn, int sistemes);
// Saves it through the refrigeration store (Frigo and FrigoProves) under the number.
bool guardarFrigo(db::Connection& cn, qint16 numero);
// The pressure of system k (from 0) in column Camp1..Camp12 (camp from 1), as typed:
// "18,5" for SF1's Camp1.
QString pressioFrigo(int k, int camp);

// An installation-changes certificate (table Siete) of a block of flats: boiler
// and fuel changed, street type the Vias Id "7" (the caller adds that row when it
// wants its name), observations on one line. True on success.
bool guardarSiete(db::Connection& cn, qint16 numero);

} // namespace vorlu::test
