/*
 * Resets, loads and saves the open refrigeration certificate, held in global records, against the
 * tables Frigo and FrigoProves. A load is meant to run on top of a reset, because a system without
 * a stored row keeps what the reset gave it. The flag SistemesLlegits links load and save: once a
 * system row could not be read, the save leaves all of FrigoProves alone.
 */
#include "certificates/refrigeration/CertificatFrigo.h"

#include "certificates/common/TaulesCertificat.h"
#include "database/modBDvorlu.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/error/ErrorScope.h"
#include "platform/error/MostrarError.h"
#include "platform/vb/VbText.h"

namespace vorlu {

namespace {

const QString kTitolIniciar = QStringLiteral("Funciones - IniciarProyectoFrigo");
const QString kTitolCargar = QStringLiteral("Funciones - CargarProyectoFrigo");

// The system's row number, unless another system's row holds it (another copy
// took it since the certificate opened): then the next free one. 0 when it
// cannot be had (reported, or after its box).
qint32 idSistemaLliure(db::Connection& cn, qint16 IdProyecto, const QString& nom, qint32 id)
{
    // The system's own row is left out of the count, so saving again keeps its number. COALESCE
    // matters for a row with no name: comparing Null would make the condition Null, and such a row
    // of this project would go uncounted.
    db::Recordset rs;
    if (!rs.open(cn,
                 QStringLiteral("SELECT COUNT(*) AS n FROM FrigoProves WHERE Id = ? "
                                "AND NOT (IdProyectoF = ? AND COALESCE(Nom_SF, '') = ?)"),
                 {id, IdProyecto, nom}))
        return 0;
    if (id >= 1 && rs.asLong("n") == 0)
        return id;
    return ObtenerNumProyectoLargo(cn, QStringLiteral("SELECT MAX(Id) as m FROM FrigoProves"));
}

bool escriure(db::Connection& cn, qint16 IdProyecto)
{
    const FrigoRecords records = registrosFrigo();
    if (!tablaFrigo().save(cn, records, {IdProyecto}))
        return false;
    // After a failed read a clear flag may mean "not read" and not "no data", and the loop below
    // would delete a row that still holds data.
    if (!gFrigo.SistemesLlegits)
        return true;
    for (int k = 0; k < kSistemesFrigo; ++k) {
        const QString nom = nomSistemaFrigo(k);
        bool ok = false;
        if (ambDadesSistemaFrigo(gFrigo, k) == -1) {
            const qint32 id = idSistemaLliure(cn, IdProyecto, nom, idSistemaFrigo(gFrigo, k));
            // Stored before the save, since sistemaFrigo builds the row from gFrigo and must pick
            // up the new number.
            if (id >= 1)
                idSistemaFrigo(gFrigo, k) = id;
            ok = id >= 1 && tablaFrigoProves().save(cn, sistemaFrigo(gFrigo, k), {IdProyecto, nom});
        } else {
            ok = cn.execute(QStringLiteral("DELETE FROM FrigoProves WHERE IdProyectoF=? AND Nom_SF=?"),
                            {IdProyecto, nom});
        }
        if (!ok)
            return false;
    }
    return true;
}

} // namespace

void IniciarProyectoFrigo(db::Connection& cn)
{
    ErrorScope scope;
    ProyectoFrigo& f = gFrigo;
    f.Pagina1 = f.Pagina2 = f.Pagina3 = f.Pagina4 = f.Pagina5 = 0;
    gProyecto.Fecha.clear();
    gTitular.Cliente.clear();
    gTitular.IdCliente = 0;
    for (QString* t : {&gTitular.Dni, &gTitular.Via, &gTitular.IdPob, &gTitular.Direccion, &gTitular.Num,
                       &gTitular.Piso, &gTitular.Puerta, &gTitular.Poblacion, &gTitular.CPostal,
                       &gTitular.Provincia})
        t->clear();
    f.MuniCliente.clear();
    f.PoligCliente.clear();
    // One query serves all the systems: with 41 as the next number they get 41, 42 and 43. Nothing
    // is reserved, which is why the save checks each number again.
    const qint32 primer =
        ObtenerNumProyectoLargo(cn, QStringLiteral("SELECT MAX(Id) as m FROM FrigoProves"));
    for (int k = 0; k < kSistemesFrigo; ++k) {
        SistemaFrigo buit;
        buit.Id = primer + k;
        posarSistemaFrigo(f, k, buit);
        ambDadesSistemaFrigo(f, k) = 0;
    }
    f.Prova1 = f.Prova2 = f.Prova3 = f.Prova4 = 0;
    f.Doc1 = f.Doc2 = 0;
    f.Obs.clear();
    // Nothing is pending to be read in a new certificate. For a stored one this is the starting
    // value, which CargarProyectoFrigo lowers if a read fails.
    f.SistemesLlegits = true;
    MostrarError(Wording::Spanish, kTitolIniciar);
}

void MarcarPaginesFrigo()
{
    ProyectoFrigo& f = gFrigo;
    marcarPagina(f.Pagina1, textPle(gTitular.Cliente));
    marcarPagina(f.Pagina2, textPle(gProyecto.NomEmpresa));
    marcarPagina(f.Pagina3, f.Prova1 == -1);
    marcarPagina(f.Pagina4, f.Doc1 == -1 || f.Doc2 == -1);
    marcarPagina(f.Pagina5, !f.Obs.isEmpty());
}

void CargarProyectoFrigo(db::Connection& cn, qint16 IdProyecto)
{
    ErrorScope scope;
    // A Null company keeps the member: it must not be the previous certificate's.
    gProyecto.NomEmpresa.clear();
    gProyecto.DniEmpresa.clear();
    FrigoRecords records = registrosFrigo();
    if (tablaFrigo().load(cn, records, {IdProyecto}) == db::records::RowLoad::One)
        MarcarPaginesFrigo();
    for (int k = 0; k < kSistemesFrigo; ++k) {
        const QString nom = nomSistemaFrigo(k);
        // Starts from the system as the reset left it and loads into a copy, so gFrigo changes
        // only when exactly one row is found.
        SistemaFrigo sistema = sistemaFrigo(gFrigo, k);
        // Stays Failed if the load breaks off before giving a result, so the test below does not
        // take the copy for a stored row.
        db::records::RowLoad fila = db::records::RowLoad::Failed;
        const bool llegit =
            forwardingFailure([&] { fila = tablaFrigoProves().load(cn, sistema, {IdProyecto, nom}); });
        // One failed read is enough to lower the flag, and a later system read well does not raise
        // it again.
        if (!llegit)
            gFrigo.SistemesLlegits = false;
        if (fila == db::records::RowLoad::One) {
            posarSistemaFrigo(gFrigo, k, sistema);
            nomSistemaFrigo(gFrigo, k) = nom;
            ambDadesSistemaFrigo(gFrigo, k) = -1;
        }
    }
    MostrarError(Wording::Spanish, kTitolCargar);
}

bool GrabarProyectoFrigo(db::Connection& cn, qint16 IdProyecto)
{
    return grabarEnTransaccio(
        cn, IdProyecto, [&] { return escriure(cn, IdProyecto); }, Wording::Spanish, kTitolGrabarFrigo);
}

qint16 SiguienteNumeroFrigo(db::Connection& cn)
{
    return ObtenerNumProyecto(cn, QStringLiteral("SELECT MAX(IdProyecto) as m FROM Frigo"));
}

} // namespace vorlu
