/*
 * Reads, checks and saves the company's sheet together with its technicians. AceptarEmpresa leads
 * the save: ComprobarEmpresa validates the documents and asks for confirmation, then GrabarEmpresa
 * writes everything in one transaction. The validated numbers travel in DocumentosEmpresa, apart
 * from the typed ones in the sheet, and they are what gets stored. The company is row 1 of its
 * table, and technician slot i is row i + 1 of Tecnicos, so slot 0 is IdTecnico 1.
 */
#include "masterdata/Empresa.h"

#include "core/mVariables.h"
#include "masterdata/Lookups.h"
#include "platform/db/Recordset.h"
#include "platform/db/TableWriter.h"
#include "platform/db/Transaction.h"
#include "platform/dialogs/DialogService.h"
#include "platform/error/ErrorScope.h"
#include "platform/error/MostrarError.h"
#include "platform/vb/VbFormat.h"
#include "platform/vb/VbText.h"

#include <QRegularExpression>

namespace vorlu {

namespace {

const QString kTituloEmpresa = QStringLiteral("Empresa");

// The column as text, Null as empty; a column that cannot be read gives empty
// text and leaves its failure pending.
QString texto(const db::Recordset& rs, const char* column)
{
    if (!rs.hasField(column)) {
        rs.IsNull(column); // reports the missing field
        return {};
    }
    return rs.IsNull(column) ? QString() : rs.asString(column);
}

void falta(const QString& text)
{
    MsgBox(text, MsgButtons::OK, MsgIcon::Critical);
}

// Writes the company into row 1, creating it if needed, and returns false on the first reason not
// to save. It runs inside GrabarEmpresa's transaction, which decides whether the row stays.
bool escribirEmpresa(const FichaEmpresa& f, const QString& dni)
{
    db::TableWriter rs;
    if (!rs.openByKey(gConexion, QStringLiteral("Empresa"), {{QStringLiteral("IdEmpresa"), 1}}))
        return false;
    // The sheet holds the street type by name, while the column keeps what IdVia gives for it;
    // LeerEmpresa turns it back with NombreVia.
    const QString via = IdVia(vb::Trim(f.via));
    // In the lines below, set stands before && so that it runs even after an earlier failure and
    // each bad column gets reported. With ok first, the first failure would skip the rest. Update
    // alone has ok in front, so a row with a failed column is not written.
    bool ok = rs.set("nombre", vb::Trim(f.nombre));
    ok = rs.set("Dni", dni) && ok;
    ok = rs.set("via", via) && ok;
    ok = rs.set("calle", vb::Trim(f.calle)) && ok;
    ok = rs.set("numero", vb::Trim(f.numero)) && ok;
    ok = rs.set("piso", vb::Trim(f.piso)) && ok;
    ok = rs.set("puerta", vb::Trim(f.puerta)) && ok;
    ok = rs.set("poblacion", vb::Trim(f.poblacion)) && ok;
    ok = rs.set("codigopostal", vb::Trim(f.codigopostal)) && ok;
    ok = rs.set("provincia", vb::Trim(f.provincia)) && ok;
    ok = rs.set("Telefono", LimpiarTelefono(f.telefono)) && ok;
    ok = rs.set("Fax", LimpiarTelefono(f.fax)) && ok;
    ok = rs.set("movil", LimpiarTelefono(f.movil)) && ok;
    // Stored in its padded form, so what LeerEmpresa reads back may differ from what was typed.
    ok = rs.set("registro", FormatearRegistro(f.registro)) && ok;
    ok = rs.set("categoria", vb::Trim(f.categoria)) && ok;
    ok = rs.set("especialidad", vb::Trim(f.especialidad)) && ok;
    ok = rs.set("inscrita", vb::Trim(f.inscrita)) && ok;
    // These five columns are emptied at each save; a value put there by other means does not
    // survive it.
    for (const char* campo : {"campo1", "campo2", "campo3", "campo4", "campo5"})
        ok = rs.set(campo, QString()) && ok;
    ok = rs.set("Email", f.email) && ok;
    ok = ok && rs.Update();
    rs.Close();
    return ok;
}

bool escribirTecnico(int n, const FichaTecnico& t, const QString& dni)
{
    db::TableWriter rs;
    if (!rs.openByKey(gConexion, QStringLiteral("Tecnicos"), {{QStringLiteral("IdTecnico"), n}}))
        return false;
    bool ok = rs.set("Nombre", vb::Trim(t.nombre));
    // Not trimmed, unlike the name: GrabarEmpresa puts a single space for an empty surname, and
    // trimming would turn it back into empty text.
    ok = rs.set("Apellidos", t.apellidos) && ok;
    ok = rs.set("Dni", dni) && ok;
    ok = rs.set("Carnet", NormalizarDocumento(t.carnet)) && ok;
    ok = rs.set("Categoria", vb::Trim(t.categoria)) && ok;
    ok = rs.set("Expedit1", vb::Trim(t.expedit1)) && ok;
    ok = rs.set("Identificador", vb::Trim(t.identificador)) && ok;
    ok = rs.set("Expedit2", vb::Trim(t.expedit2)) && ok;
    ok = ok && rs.Update();
    rs.Close();
    return ok;
}

// All three fields are needed here, while TecnicoEnUso asks for just one of them. ComprobarEmpresa
// refuses the slots in between, so after it a slot is either complete or unused.
bool tecnicoCompleto(const FichaTecnico& t)
{
    return !vb::Trim(t.nombre).isEmpty() && !vb::Trim(t.dni).isEmpty() && !vb::Trim(t.carnet).isEmpty();
}

} // namespace

// Returns true once the single row is found. A column that cannot be read comes back empty with
// its failure pending, so true does not mean that each field was read. The technicians are not
// filled here.
bool LeerEmpresa(FichaEmpresa& ficha, bool balear)
{
    db::Recordset rs = gConexion.openRecordset(QStringLiteral("SELECT * FROM Empresa WHERE IdEmpresa=1"));
    if (!rs.isOpen() || rs.RecordCount() != 1)
        return false;
    // The column's presence is tested first because IsNull on a missing one reports a failure, and
    // texto already does that below. A Null reaches NombreVia as an empty QVariant, apart from an
    // empty text.
    const bool sinVia = rs.hasField("via") && rs.IsNull("via");
    ficha.via = sinVia ? NombreVia(QVariant()) : NombreVia(vb::Trim(texto(rs, "via")));
    ficha.nombre = texto(rs, "nombre");
    ficha.dni = texto(rs, "Dni");
    ficha.registro = texto(rs, "registro");
    ficha.categoria = vb::Trim(texto(rs, "categoria"));
    ficha.especialidad = texto(rs, "especialidad");
    ficha.calle = texto(rs, "calle");
    ficha.numero = texto(rs, "numero");
    ficha.piso = texto(rs, "piso");
    ficha.puerta = texto(rs, "puerta");
    ficha.poblacion = texto(rs, "poblacion");
    ficha.codigopostal = texto(rs, "codigopostal");
    ficha.provincia = texto(rs, "provincia");
    ficha.telefono = texto(rs, "Telefono");
    ficha.fax = texto(rs, "Fax");
    ficha.movil = texto(rs, "movil");
    // With balear set, the field is emptied instead of keeping what the sheet held before.
    ficha.inscrita = balear ? QString() : texto(rs, "inscrita");
    ficha.email = texto(rs, "Email");
    rs.Close();
    return true;
}

bool LeerTecnico(int slot, FichaTecnico& tecnico)
{
    // Read into a local copy, so a failure halfway through the row leaves the caller's technician
    // untouched.
    FichaTecnico t;
    bool found = false;
    forwardingFailure([&](ErrorScope& scope) {
        db::Recordset rs = gConexion.openRecordset(QStringLiteral("SELECT * FROM Tecnicos WHERE IdTecnico=") +
                                                   QString::number(slot + 1));
        if (rs.isOpen() && rs.RecordCount() >= 1) {
            t.apellidos = texto(rs, "Apellidos");
            t.nombre = texto(rs, "Nombre");
            t.carnet = texto(rs, "Carnet");
            t.dni = texto(rs, "Dni");
            t.categoria = vb::Trim(texto(rs, "Categoria"));
            t.expedit1 = texto(rs, "Expedit1");
            t.identificador = texto(rs, "Identificador");
            t.expedit2 = texto(rs, "Expedit2");
            // Asked after the last column: a row counts as found only when none of its reads
            // failed.
            found = !scope.pending();
        }
    });
    if (found)
        tecnico = t;
    return found;
}

// One filled field out of the three is enough. A slot with only a surname or a category counts as
// unused, so it is not checked, and GrabarEmpresa does not write it.
bool TecnicoEnUso(const FichaTecnico& tecnico)
{
    return !vb::Trim(tecnico.nombre).isEmpty() || !vb::Trim(tecnico.dni).isEmpty() ||
           !vb::Trim(tecnico.carnet).isEmpty();
}

// Pads a registration number to nine digits: "123" becomes "000000123". Empty text has no digit to
// match, so it stays empty instead of becoming nine zeros.
QString FormatearRegistro(const QString& text)
{
    const QString t = vb::Trim(text);
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    // Only a whole number of digits: "12,5" or "B-123" are not rounded or reshaped.
    return digits.match(t).hasMatch() ? vb::Format(t, QStringLiteral("000000000")) : t;
}

std::optional<DocumentosEmpresa> ComprobarEmpresa(const FichaEmpresa& ficha, CampRefusatEmpresa* refusat)
{
    // Accepts a null refusat for callers that do not want the field. It is used only for refused
    // fields: answering No to the question below leaves *refusat untouched.
    const auto refusar = [&](CampRefusatEmpresa c) -> std::optional<DocumentosEmpresa> {
        if (refusat)
            *refusat = c;
        return std::nullopt;
    };
    DocumentosEmpresa documentos;
    const DocumentoValidado empresa = ValidarDocumento(ficha.dni, QStringLiteral(" de l'empresa"), true);
    if (!empresa.continuar)
        return refusar({&FichaEmpresa::dni});
    documentos.dni = empresa.numero;

    for (int i = 0; i < kSlotsTecnico; ++i) {
        const FichaTecnico& t = ficha.tecnicos.at(i);
        // An unused slot keeps its empty entry in dniTecnico, which GrabarEmpresa does not read
        // because it writes complete slots only.
        if (!TecnicoEnUso(t))
            continue;
        if (vb::Trim(t.nombre).isEmpty()) {
            falta(QStringLiteral("El Nom del tècnic és obligatori"));
            return refusar({nullptr, i, &FichaTecnico::nombre});
        }
        if (vb::Trim(t.carnet).isEmpty()) {
            falta(QStringLiteral("El carnet del tècnic és obligatori. En el cas de no tenir-ne, introdueixi "
                                 "el DNI un altre cop"));
            return refusar({nullptr, i, &FichaTecnico::carnet});
        }
        if (vb::Trim(t.dni).isEmpty()) {
            falta(QStringLiteral("El Dni del tècnic és obligatori"));
            return refusar({nullptr, i, &FichaTecnico::dni});
        }
        // The message counts technicians from 1, as their keys do, while refusar gets the slot
        // counted from 0.
        const DocumentoValidado d =
            ValidarDocumento(t.dni, QStringLiteral(" del tècnic ") + QString::number(i + 1), false);
        if (!d.continuar)
            return refusar({nullptr, i, &FichaTecnico::dni});
        documentos.dniTecnico.at(i) = d.numero;
    }

    // Asked last, once all the documents have passed, so that a Yes can be followed directly by
    // the save.
    if (MsgBox(QStringLiteral("Està segur que vol guardar les dades de l'empresa i tècnic/s?"),
               MsgButtons::YesNo, MsgIcon::Information, QString(), 2) != MsgResult::Yes)
        return std::nullopt;
    return documentos;
}

bool GrabarEmpresa(FichaEmpresa& ficha, const DocumentosEmpresa& documentos)
{
    ErrorScope scope;
    bool ok = false;
    {
        // The write lock first, so that another copy saving at the same time is waited for.
        db::Transaction transaction(gConexion, db::Transaction::Lock::Write);
        // Each step runs only if the ones before it succeeded, so after a failure the remaining
        // technicians are left alone.
        ok = transaction.active() && escribirEmpresa(ficha, documentos.dni);
        for (int i = 0; ok && i < kSlotsTecnico; ++i) {
            FichaTecnico& t = ficha.tecnicos.at(i);
            const int n = i + 1;
            // A complete slot is written under its key; any other slot goes to the delete, so that
            // a technician cleared from the sheet does not keep a row.
            if (tecnicoCompleto(t)) {
                // t refers to the caller's sheet, so the space also appears there after the save.
                if (vb::Trim(t.apellidos).isEmpty())
                    t.apellidos = QStringLiteral(" ");
                ok = escribirTecnico(n, t, documentos.dniTecnico.at(i));
            } else {
                ok = gConexion.execute(QStringLiteral("DELETE * FROM Tecnicos WHERE IdTecnico=") +
                                       QString::number(n));
            }
        }
        // A failure left pending blocks the commit even when each step returned true, so the
        // company and its technicians are stored together or not at all.
        ok = ok && !scope.pending() && transaction.commit();
    }
    // Called after the transaction's block has ended, so the write lock is not held while the box
    // waits for the user.
    MostrarError(Wording::Catalan, kTituloEmpresa);
    return ok;
}

bool AceptarEmpresa(FichaEmpresa& ficha, CampRefusatEmpresa* refusat)
{
    const std::optional<DocumentosEmpresa> documentos = ComprobarEmpresa(ficha, refusat);
    // The order matters: documentos may be dereferenced only once it is known to hold a value.
    // GrabarEmpresa has shown its own box when it returns false, so nothing is added here.
    if (!documentos || !GrabarEmpresa(ficha, *documentos))
        return false;
    MsgBox(kAvisoReiniciar, MsgButtons::OK, MsgIcon::Information);
    return true;
}

} // namespace vorlu
