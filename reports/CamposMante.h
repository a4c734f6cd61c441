#pragma once

#include <QHash>
#include <QString>
#include <QVariant>

namespace vorlu::db {
class Recordset;
}

// Values of the maintenance certificate's documents beyond their columns: the
// fixed texts of the certificate's pages, taken from the pages' own tables, so
// the documents print what the pages show. A caption of several lines is one
// text, its lines joined; notes keep one line per numbered note.
namespace vorlu {

// rptMante1: NomVia (camposNomVia); TextEsInstalador, TextEsTecnic,
// TextEsEmpreInstal, TextEsEmpreTitul (the captions of who certifies);
// NotesEmpresa (notes (5) and (6)) and NotesEquips (notes (1) to (4)).
void camposMante1(const db::Recordset& fila, QHash<QString, QVariant>& campos);

// rptMante2: LletraCertifica1..7 ("a)".."g)"), MarcaCertifica1..7 (its note's
// mark or empty), TextCertifica1..7 (the statement), NotaCertificacions (the
// line under them) and NotesCertificacions (notes (7) to (9)).
void camposMante2(const db::Recordset& fila, QHash<QString, QVariant>& campos);

// rptMante3: OperacioPreve1..50, the caption of the line that carries result
// ProvesPreveK with its further lines; TitolPreveK, the heading printed above
// that line (only where there is one); NotaPreve, the note of operation 32.
void camposPreventiu(const db::Recordset& fila, QHash<QString, QVariant>& campos);

// rptMante4: OperacioGestio1..24, the caption of result ProvesGestioK;
// TitolRendiment, TitolCalor, TitolFred, TitolSolar, LiniaSolar,
// TitolAssessorament and NotesGestio1..3.
void camposGestio(const db::Recordset& fila, QHash<QString, QVariant>& campos);

// Lines of a note box as paragraphs: a line that begins with "(" starts a new
// note, any other line goes on with the one before; blanks around are dropped.
QString notesEnParagrafs(const QString& linies);

} // namespace vorlu
