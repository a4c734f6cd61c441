/*
 * Copies a client out of the program's own Clientes table and into that of a sibling database.
 * CarregarClientCompartir fills a DatosTitular from gConexion; the export functions take such a
 * record, split a list item into prefix and folder, find the file name in kBases and let
 * afegirClient write the row inside one transaction. The inner steps show no box: they leave their
 * failure pending, and the function that shows the box holds the ErrorScope. Each export opens its
 * own connection, so siblings are written independently of one another.
 */
#include "online/mCompartir.h"

#include "core/mVariables.h"
#include "masterdata/Clientes.h"
#include "masterdata/Lookups.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/TableWriter.h"
#include "platform/db/Transaction.h"
#include "platform/dialogs/DialogService.h"
#include "platform/error/ErrorScope.h"
#include "platform/error/MostrarError.h"
#include "platform/files/ProgramFolder.h"
#include "platform/vb/VbText.h"

#include <QDir>
#include <QFileInfo>

namespace vorlu {

namespace {

const QString kViaDesconeguda = QStringLiteral("c.");

// The sibling products and their database files.
const struct
{
    // Compared, case included, with the text before the item's first "-", so a prefix that held a
    // "-" itself would never match.
    const char* prefix;
    // afegirClient compares this name with "mirbo.mdb" to choose the street type's column, so a
    // file renamed here must be renamed there too.
    const char* fitxer;
} kBases[] = {
    {"MirboCat", "mirbo.mdb"},
    {"Orvo", "orvo.mdb"},
    {"Tundo", "tundo.mdb"},
    {"VorluCat", "vorlu.mdb"},
};

// A text column of the current row, trimmed; Null or missing reads as empty.
QString columna(const db::Recordset& rs, const char* nom)
{
    // The column's presence is tested first, so IsNull and asString are only asked about a column
    // the row has.
    if (!rs.hasField(nom) || rs.IsNull(nom))
        return QString();
    return vb::Trim(rs.asString(nom));
}

// Whether the path is the file of the program's own database.
bool esLaBaseLocal(const QString& ruta)
{
    // The canonical form resolves links and "..", so two spellings of one file compare equal. It
    // is empty for a file that does not exist, hence the test that keeps two missing files from
    // counting as the same.
    const QString local = QFileInfo(gConexion.path()).canonicalFilePath();
    const QString germana = QFileInfo(ruta).canonicalFilePath();
    return !local.isEmpty() && local == germana;
}

// A relative path from the program folder, as the system resolves it: ".." of
// the root is the root.
QString resoltaDesDelPrograma(const QString& relatiu)
{
    // With the program in "/opt" and "../../x.mdb", a cleaned path that still reads "/../x.mdb"
    // loses its first three characters and becomes "/x.mdb".
    QString ruta = QDir::cleanPath(programFolder() + QLatin1Char('/') + relatiu);
    while (ruta.startsWith(QLatin1String("/../")))
        ruta.remove(0, 3);
    // A bare "/.." has no slash after it, so the loop above does not catch it.
    return ruta == QLatin1String("/..") ? QStringLiteral("/") : ruta;
}

// The append of GuardarClientExtern; a step that fails leaves its failure pending
// and the transaction rolls back. The columns the table lacks are left out; those
// for which the client has a value go into faltants.
bool afegirClient(const QString& carpeta, const QString& fitxer, const DatosTitular& c, QStringList& faltants)
{
    // Without this check an empty folder would give "/" and the file name, a path in the root of
    // the disk.
    if (vb::Trim(carpeta).isEmpty()) {
        raiseRuntimeError(err::PathNotFound);
        return false;
    }
    // A relative folder is sought from the program folder, the program's current one.
    QString ruta = nativePath(RutaBaseGermana(carpeta, fitxer));
    if (QFileInfo(ruta).isRelative())
        ruta = resoltaDesDelPrograma(ruta);
    db::Connection cn;
    if (!cn.open(db::Connection::jetConnectionString(ruta)))
        return false;
    if (esLaBaseLocal(cn.path())) {
        raiseError(err::InvalidCall,
                   QStringLiteral("El archivo '%1' es la base de datos de este programa.").arg(cn.path()));
        return false;
    }
    // The write lock is asked for before the next number is read, so that no other writer can take
    // the same number between the reading and the append.
    db::Transaction transaccio(cn, db::Transaction::Lock::Write);
    if (!transaccio.active())
        return false;
    const std::optional<qint16> id = SeguentIdClient(cn);
    if (!id)
        return false;
    // The number is past the largest in the table, so no row has this key yet. It is given here
    // and therefore does not appear in the list of columns below.
    db::TableWriter w;
    if (!w.openByKey(cn, QStringLiteral("Clientes"), {{QStringLiteral("IdCliente"), *id}}))
        return false;
    const QString columnaVia =
        fitxer == QLatin1String("mirbo.mdb") ? QStringLiteral("via") : QStringLiteral("tipusvia");
    const QList<QPair<QString, QString>> columnes = {
        {QStringLiteral("titular"), c.Cliente},
        {QStringLiteral("dni"), c.Dni},
        {columnaVia, c.Via},
        {QStringLiteral("direccion"), c.Direccion},
        {QStringLiteral("numero"), c.Num},
        {QStringLiteral("escalera"), c.escalera},
        {QStringLiteral("piso"), c.Piso},
        {QStringLiteral("puerta"), c.Puerta},
        {QStringLiteral("poblacion"), c.Poblacion},
        {QStringLiteral("provincia"), c.Provincia},
        {QStringLiteral("codigopostal"), c.CPostal},
        {QStringLiteral("telefono"), c.Telefono},
        {QStringLiteral("movil"), c.movil},
        {QStringLiteral("fax"), c.Fax},
        {QStringLiteral("email"), c.Email},
    };
    for (const auto& [nom, valor] : columnes) {
        if (!w.hasField(nom)) {
            // Only a value that is really lost is noted: a client without a fax number goes whole
            // into a table without a fax column.
            if (!valor.isEmpty())
                faltants << nom;
            continue;
        }
        if (!w.set(nom, valor))
            return false;
    }
    if (!w.Update())
        return false;
    // The row counts as written only if the commit succeeds. faltants may already hold names when
    // a later step fails, so it means something only together with true.
    return transaccio.commit();
}

// The failure of a row written without the columns its table lacks, naming them
// (in Spanish, the language of the box that shows it).
Failure senseColumnes(const QString& fitxer, const QStringList& faltants)
{
    // Expects at least one name; "fax" and "email" become 'fax', 'email'.
    const QString noms = QStringLiteral("'") + faltants.join(QStringLiteral("', '")) + QStringLiteral("'");
    const QString text =
        faltants.size() == 1
            ? QStringLiteral("La tabla Clientes de %1 no tiene la columna %2: el cliente se ha guardado sin ese "
                             "dato.")
            : QStringLiteral("La tabla Clientes de %1 no tiene las columnas %2: el cliente se ha guardado sin "
                             "esos datos.");
    return {db::dberr::ItemNotFound, text.arg(fitxer, noms), QString()};
}

} // namespace

qint16 CarregarClientCompartir(qint16 idCliente, DatosTitular& client)
{
    ErrorScope scope;
    db::Recordset rs;
    if (rs.open(gConexion, QStringLiteral("SELECT * FROM Clientes WHERE IdCliente = ?"), {idCliente}) &&
        rs.RecordCount() > 0) {
        // Work goes on in a copy, so a read that fails halfway leaves the caller's record
        // untouched. Starting from client also keeps the members that are not read here.
        DatosTitular c = client;
        c.IdCliente = idCliente;
        c.Via = kViaDesconeguda;
        const char* columnaVia = rs.hasField("via") ? "via" : "tipusvia";
        const QString via = columna(rs, columnaVia);
        // The form kept follows the column it came from: the Id of the street type for via, its
        // Nombre for tipusvia. When BuscarVia finds nothing, the default set above stays.
        if (!via.isEmpty())
            if (const auto v = BuscarVia(via))
                c.Via = qstrcmp(columnaVia, "via") == 0 ? v->Id : v->Nombre;
        c.Cliente = columna(rs, "titular");
        c.Dni = columna(rs, "dni");
        c.Direccion = columna(rs, "direccion");
        c.Num = columna(rs, "numero");
        c.Piso = columna(rs, "piso");
        c.Puerta = columna(rs, "puerta");
        c.escalera = columna(rs, "escalera");
        c.Poblacion = columna(rs, "poblacion");
        c.CPostal = columna(rs, "codigopostal");
        c.Provincia = columna(rs, "provincia");
        c.Telefono = columna(rs, "telefono");
        c.Fax = columna(rs, "fax");
        c.movil = columna(rs, "movil");
        c.Email = columna(rs, "email");
        // The column reads return no status of their own; a failure in one of them shows up only
        // as pending in the scope, so one test after the last read covers them all.
        if (!scope.pending()) {
            client = c;
            return -1;
        }
    }
    // No row and no failure: a chosen client gone from the register is named.
    if (!scope.pending())
        scope.raise(0, idCliente > 0
                           ? QStringLiteral("El client %1 ja no és al registre de clients.").arg(idCliente)
                           : QString());
    MostrarError(QStringLiteral("No s'ha pogut seleccionar el client, error:"), QString());
    return 0;
}

QString RutaBaseGermana(const QString& carpeta, const QString& fitxer)
{
    // Both separators count, so "/opt/orvo/" and "orvo.mdb" give "/opt/orvo/orvo.mdb" without a
    // doubled slash.
    if (carpeta.endsWith(QLatin1Char('/')) || carpeta.endsWith(QLatin1Char('\\')))
        return carpeta + fitxer;
    return carpeta + QLatin1Char('/') + fitxer;
}

std::optional<qint16> SeguentIdClient(db::Connection& cn)
{
    std::optional<qint16> id;
    Failure failure;
    {
        // The block closes this scope before raiseError runs, so the failure, copied out first, is
        // reported to the caller's scope and not to this one.
        ErrorScope scope;
        id = NuevoIdCliente(cn);
        if (id)
            return id;
        failure = scope.failure();
    }
    // A largest number of 32767 would need 32768, which a qint16 cannot hold. Only this failure is
    // reworded, in both languages because GuardarClientExtern shows the Spanish one; others pass
    // on unchanged.
    if (failure.number == err::Overflow) {
        failure.description = QStringLiteral("La base de dades '%1' no té cap número de client lliure: el "
                                             "següent al més alt de la seva taula Clientes passa de 32767, el "
                                             "darrer possible.")
                                  .arg(cn.path());
        failure.spanish = QStringLiteral("La base de datos '%1' no tiene ningún número de cliente libre: el "
                                         "siguiente al mayor de su tabla Clientes pasa de 32767, el último "
                                         "posible.")
                              .arg(cn.path());
    }
    raiseError(failure);
    return std::nullopt;
}

bool GuardarClientExtern(const QString& carpeta, const QString& fitxer, const DatosTitular& client)
{
    ErrorScope scope;
    QStringList faltants;
    if (afegirClient(carpeta, fitxer, client, faltants)) {
        // The row is committed by now, so a failure still pending from one of the steps must not
        // reach the box.
        scope.clear();
        if (!faltants.isEmpty()) {
            // The row is in, without what the sibling has no column for.
            scope.raise(senseColumnes(fitxer, faltants));
            MostrarError(Wording::Spanish, QString());
            return true;
        }
        MsgBox(QStringLiteral("Client guardat correctament a: ") + fitxer, MsgButtons::OK,
               MsgIcon::Information, QStringLiteral("Clients"));
        return true;
    }
    if (!scope.pending()) // every failed step reports; never end without a box
        raiseRuntimeError(err::InvalidCall);
    MostrarError(Wording::Spanish, QString());
    return false;
}

void CompartirClient(const QString& textItem, const DatosTitular& client)
{
    // Only the first "-" cuts, so the folder may contain others: "Orvo-/opt/my-orvo" gives the
    // prefix "Orvo" and the folder "/opt/my-orvo".
    const qsizetype guio = textItem.indexOf(QLatin1Char('-'));
    if (guio < 0)
        return;
    const QString prefix = textItem.left(guio);
    for (const auto& b : kBases)
        if (prefix == QLatin1String(b.prefix)) {
            // The result can be dropped, since GuardarClientExtern has already shown its box for
            // success or failure.
            GuardarClientExtern(textItem.mid(guio + 1), QString::fromLatin1(b.fitxer), client);
            return;
        }
}

void ExportarClients(const QStringList& textsElegits, const DatosTitular& client)
{
    // A failed export does not stop the loop; the remaining programs still get the client, each
    // with its own box.
    for (const QString& text : textsElegits)
        CompartirClient(text, client);
}

} // namespace vorlu
