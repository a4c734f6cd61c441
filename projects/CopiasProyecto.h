#pragma once

#include <functional>
#include <optional>
#include <QString>

#include "platform/error/MostrarError.h"

namespace vorlu::db {
class Connection;
}

// The project list's copy command without a window: the count typed, and the
// run that copies one stored project under new numbers through its kind's store.
namespace vorlu {

// The copy count typed into the input box, read as a typed number (no exponent,
// no "+", points only between groups of three: "1.5" and "1e1" are none)
// rounded to a whole number, halves to the even one: 1 to 32767. Nothing for an
// empty answer or Cancel, a text that is no number, and a count out of 1..32767.
std::optional<qint16> LeerNumeroCopias(const QString& respuesta);

// Why the answer gives no copy count, one sentence that names the prompt
// ("Número de copies"); empty for a count, and for an empty answer or Cancel,
// which end the command without a word.
QString MotivoNumeroCopias(const QString& respuesta);

// Progress of a copy run: the bar's value and maximum.
using ProgresoCopia = std::function<void(int valor, int maxim)>;

// How one kind of certificate is copied, over its own store.
struct CopiaCertificat
{
    QString taula;  // the main table, whose largest number gives the first copy's
    Wording wording = Wording::Catalan;
    QString titol;  // of the run's box
    // With a maximum, the bar counts the loads up to it, then every table written
    // up to (loads + copies x tables per copy); without, the bar counts the copies.
    int maximCarrega = 0;
    // Before the source is loaded: whatever else the copies need numbered (false,
    // with a failure raised, when it cannot be had; nothing is then written).
    std::function<bool(db::Connection& cn, qint16 copias)> comprovar;
    // Loads the source into the records, calling pas() after each table or
    // calculation read; gives the tables one copy writes.
    std::function<int(db::Connection& cn, qint16 origen, const std::function<void(int passos)>& pas)> carregar;
    // Before copy k (from 1) is saved, under its write lock: what differs from
    // copy to copy besides the number (false, with a failure raised or shown,
    // when it cannot be had; the copy is then not written).
    std::function<bool(db::Connection& cn, int k)> preparar;
    // The store's save of the records under the number (with its own box); true
    // when nothing failed.
    std::function<bool(db::Connection& cn, qint16 numero)> grabar;
    // Carries the columns the store writes but never reads (the technician's card,
    // the company's register) from the source's rows into the copy's.
    std::function<bool(db::Connection& cn, qint16 origen, qint16 numero)> portar;
};

// Copies project `origen` `copias` times under the next free numbers of the
// kind's main table, each copy in one transaction that takes the write lock
// before it reads the copy's number (another program that saved a project of
// the kind meanwhile moves this copy and the later ones to the next free ones). A count below 1 copies nothing
// and counts as done.
// When no number can be had, when the last number would pass 32767 or when a
// copy fails, that copy leaves no trace, the run stops and the kind's box shows
// why. True when every copy was written.
bool CopiarProyecto(db::Connection& cn, const CopiaCertificat& tipus, qint16 origen, qint16 copias,
                    const ProgresoCopia& progres);

} // namespace vorlu
