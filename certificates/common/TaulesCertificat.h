#pragma once

#include <functional>
#include <initializer_list>
#include <QString>

#include "platform/db/records/RecordTable.h"
#include "platform/error/MostrarError.h"

namespace vorlu::db {
class Connection;
}

// The loads and saves every certificate store makes of its tables, whatever the
// records the tables bind: one table under the loaders' box, one under the
// savers', and a certificate's tables in one transaction that takes the write
// lock before it reads.
namespace vorlu {

// The titles of the stores' error boxes.
inline const QString kTituloCargarRite = QStringLiteral("Funciones - CargarProyectoRite");
inline const QString kTituloGrabarRite = QStringLiteral("Funciones - GrabarProyectoRite");

// Whether a project number can be saved under: false below 1, after reporting
// failure 5 into the caller's error scope (0 is what a failed number gives).
bool numeroProyectoValido(qint16 IdProyecto);

namespace detail {
// load under its own error scope, afterLoad when it found the row, then the
// loaders' box for a pending failure, in the wording given.
void carregarAmbCaixa(const std::function<db::records::RowLoad()>& load,
                      const std::function<void()>& afterLoad, Wording wording);
// write under its own error scope (not run for a number below 1), then the
// savers' box; with a transaction, nothing is kept unless write gave true.
bool grabarAmbCaixa(db::Connection& cn, qint16 IdProyecto, bool transaction,
                    const std::function<bool()>& write, Wording wording,
                    const QString& title = kTituloGrabarRite);
} // namespace detail

// A save that is not one list of tables: write runs in one transaction that
// holds the write lock from its start (not run for a number below 1); on any failure nothing is kept, one box under the title
// shows the failure and the result is false.
bool grabarEnTransaccio(db::Connection& cn, qint16 IdProyecto, const std::function<bool()>& write,
                        Wording wording, const QString& title);

// What a load's afterLoad marks the pages complete by: whether a text holds more
// than blanks, and the page's flag set (-1) when complete holds, else left as it was.
bool textPle(const QString& text);
void marcarPagina(qint16& flag, bool completa);

// One table's load on top of the records; afterLoad runs when the number's row
// was found. A failure ends in the loaders' box (in the certificate's wording).
template <class Group>
void carregarTaula(db::Connection& cn, const db::records::RecordTable<Group>& table, Group records,
                   qint16 IdProyecto, const std::function<void()>& afterLoad = {},
                   Wording wording = Wording::Catalan)
{
    detail::carregarAmbCaixa([&] { return table.load(cn, records, {IdProyecto}); }, afterLoad, wording);
}

// One table's save, without a transaction; true when nothing failed, else the
// savers' box.
template <class Group>
bool grabarTaula(db::Connection& cn, const db::records::RecordTable<Group>& table, const Group& records,
                 qint16 IdProyecto, Wording wording = Wording::Catalan)
{
    return detail::grabarAmbCaixa(
        cn, IdProyecto, false, [&] { return table.save(cn, records, {IdProyecto}); }, wording);
}

// A certificate's save: its tables in one transaction, in order. On any failure
// nothing is written, one box shows the failure and the result is false.
template <class Group>
bool grabarCertificat(db::Connection& cn,
                      std::initializer_list<const db::records::RecordTable<Group>*> tables,
                      const Group& records, qint16 IdProyecto, Wording wording = Wording::Catalan)
{
    return detail::grabarAmbCaixa(
        cn, IdProyecto, true,
        [&] {
            for (const auto* table : tables)
                if (!table->save(cn, records, {IdProyecto}))
                    return false;
            return true;
        },
        wording);
}

} // namespace vorlu
