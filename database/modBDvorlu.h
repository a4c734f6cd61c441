#pragma once

#include <optional>
#include <QString>
#include <span>

namespace vorlu::db {
class Connection;
}

namespace vorlu {

struct Failure;

// ---------------------------------------------------------------------------
// Column probe and next project number
// ---------------------------------------------------------------------------

// -1 when `table` can be read on `cn` and has a column named `column` (any case),
// else 0: a missing table, a missing column, a closed connection and any other
// failure all give 0. Leaves no failure pending and shows nothing.
qint16 ExisteixCamp(db::Connection& cn, const QString& table, const QString& column);

// What ObtenerNumProyecto gives when no number can be had.
constexpr qint16 kSinNumProyecto = 0;

// The next free project number of a certificate table: `query` must give one row
// with one column `m` (as "SELECT MAX(IdProyecto) as m FROM RiteES"); the result
// is m + 1, or 1 when m is Null (an empty table).
// When the query fails, has no column m, or m + 1 would pass 32767 (or fall
// below 1, which only rows written outside the program can cause), shows the
// common error box (title "Funciones - ObtenerNumProyecto") and gives
// kSinNumProyecto. 0 is never a project number: a caller that gets it must not
// save or copy anything.
qint16 ObtenerNumProyecto(db::Connection& cn, const QString& query);

// The same for 32-bit keys (as "SELECT MAX(Id) as m FROM FrigoProves"): m + 1
// up to 2147483647, else the box and kSinNumProyecto.
qint32 ObtenerNumProyectoLargo(db::Connection& cn, const QString& query);

// The same, as an optional: empty exactly when ObtenerNumProyecto gives 0 (the
// box has been shown by then).
std::optional<qint16> siguienteNumProyecto(db::Connection& cn, const QString& query);

// ---------------------------------------------------------------------------
// Schema upgrade
// ---------------------------------------------------------------------------

// One upgrade step: a procedure that probes the database and runs its blocks.
// Every step passes over failed statements and returns with nothing pending.
using UpgradeStepFn = void (*)(db::Connection& cn);

struct UpgradeStep
{
    const char* name; // the procedure's name
    UpgradeStepFn run;
};

// The steps in their binding order.
std::span<const UpgradeStep> upgradeSteps();

// The upgrade run of the start-up: every step once, in order, each done whole or
// not at all. Shows nothing and leaves no failure pending in the caller. false
// when a step that had to run could not, and the run stops there, the database
// not up to date but as that step found it: another program kept the database
// locked past the wait, or a step failed to write for the file's sake (no space
// left on the disk, a read-only database). `stop`, when given, then receives the
// failure to show: the number of a database that cannot be opened and a
// sentence naming the cause and the version the database stays at (the steps
// done, those before the one that stopped), in Catalan and in Spanish.
bool ActualizarBaseDatos(db::Connection& cn, Failure* stop = nullptr);

// Step 1: Empresa.Email, Tecnicos.Categoria, the picture paths, postcode and
// province of Rite and RiteES, and the table Mante.
void ActualizarBD_Mante(db::Connection& cn);
// Step 2: the table Mante2.
void CrearTablaMante2(db::Connection& cn);
// Step 3: the table Mante3.
void CrearTablaMante3(db::Connection& cn);
// Step 4: heights and powers of the Calefaccion rooms; five Rite numbers as DOUBLE.
void ActualizarBD_Calefaccion(db::Connection& cn);
// Step 5: the table Petroleos; five unused Rite columns dropped.
void CrearTablaPetroleos(db::Connection& cn);
// Step 6: the staircase columns dropped; street type and town key of the project
// addresses; the tables Poblaciones and Vias, each filled from its seed file in
// the program folder (Poblacions.txt, TipusVia.txt) when it has no rows.
void CrearTablasPoblacionesVias(db::Connection& cn);
// Step 7: the company's postcode and town key as stated on each certificate.
void ActualizarBD_CPostalEmpresa(db::Connection& cn);
// Step 8: wider company and technician texts, the table Siete, and the company's
// telephone and e-mail in RiteES2.
void CrearTablaSiete(db::Connection& cn);
// Step 9: the tables Rite2 and RiteES3, one row for each Rite and RiteES project
// (copied in ascending project number), and the table Calefaccion2.
void CrearTablasRite2RiteES3(db::Connection& cn);
// Step 10: the person flags and plant kinds of RiteES3 and Rite2, the collector
// rows of Rite2, the registry number and certifications of Mante3, and the
// collector GHCLASS20V. Existing rows get their values only for the columns
// added in the same start.
void ActualizarBD_PersonaFisica(db::Connection& cn);
// Step 11: the client key of Rite, RiteES, Mante, Petroleos and Siete, linked to
// the first client whose titular equals the project's Cliente exactly. A table
// is linked only in the start that adds its column.
void ActualizarBD_IdCliente(db::Connection& cn);
// Step 12: the tables Frigo and FrigoProves.
void CrearTablasFrigo(db::Connection& cn);
// Step 13: refrigerant charges and energy types of RiteES3 and Rite2.
void ActualizarBD_Refrigerant(db::Connection& cn);

} // namespace vorlu
