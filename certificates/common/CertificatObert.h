#pragma once

#include <functional>
#include <optional>
#include <QByteArray>
#include <QList>
#include <QString>

#include "platform/error/MostrarError.h"

namespace vorlu::db {
class Connection;
}

// A certificate open in a hub against the database that other copies of the
// program may write at the same time: a new certificate takes its number as it
// is first saved, under the write lock; a stored one is saved over its rows only
// as this window loaded them, or when the user chooses to replace what another
// copy saved meanwhile.
namespace vorlu {

// The rows of one table that hold a certificate: "SELECT * FROM " + taula +
// " WHERE " + on, with the project number bound to the one "?" of on.
struct FilesTaula
{
    QString taula;
    QString on;
};

// Where a certificate of a number lies: the main table first (its rows are the
// numbers taken), then the others; and the main table's next free number (0
// after its own box when none can be had).
struct FilesCertificat
{
    QList<FilesTaula> taules;
    std::function<qint16(db::Connection& cn)> seguentNumero;
};

// What the hub's window knows of its certificate's rows.
struct CertificatObert
{
    // Not stored yet: its first save takes its number.
    bool nou = true;
    // The rows as this window loaded or last saved them (estatFiles).
    QByteArray estat;
};

// The state of the number's rows: one digest of every column of every row of
// every table, whatever the order of the rows. Nothing, the failure reported,
// when a table cannot be read.
std::optional<QByteArray> estatFiles(db::Connection& cn, const FilesCertificat& files, qint16 IdProyecto);

// A stored certificate's load (carregar, which gives the stored date) and the
// state of its rows, read together as one read of the database, so that the
// state is that of what was loaded. A state that cannot be read is left empty,
// so the save reads it again and reports why it cannot. Gives carregar's date.
QString carregarObert(db::Connection& cn, const FilesCertificat& files, qint16 IdProyecto,
                      CertificatObert& obert, const std::function<QString()>& carregar);

// The hub's save of the open certificate: escriure writes it under the number it
// is given, inside one transaction that holds the write lock from its start
// (another copy's lock is waited for as a statement waits).
// - A new certificate keeps the number shown while no row of the main table has
//   it; otherwise it takes the next free number, and the user is told which.
// - A stored certificate whose rows another copy changed or deleted since this
//   window loaded them: nothing is written and the user is asked whether to
//   replace them (Yes, default No). No gives false with nothing written and no
//   box; Yes saves, unless they changed again while the user chose: then it
//   asks again.
// The question, and every box escriure shows, come with no lock held. IdProyecto
// gives back the number saved under, and obert the rows as saved. Any failure:
// nothing written, the box (wording, title) unless escriure showed one, and
// false.
bool desarObert(db::Connection& cn, const FilesCertificat& files, qint16& IdProyecto, CertificatObert& obert,
                const std::function<bool(qint16 IdProyecto)>& escriure, Wording wording, const QString& title);

} // namespace vorlu
