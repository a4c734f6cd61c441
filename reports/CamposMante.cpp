/*
 * Fills the fields of the maintenance documents with the fixed texts of the certificate, one
 * function for each group. Repeated fields are named by a prefix and a number counted from 1, and
 * the texts pass through simplified() or notesEnParagrafs() where their source breaks them into
 * lines. Only camposMante1() uses the row, which it hands to camposNomVia().
 */
#include "reports/CamposMante.h"

#include <QRegularExpression>

#include "certificates/maintenance/PaginesMante.h"
#include "certificates/maintenance/TextosMante.h"
#include "masterdata/gui/picker/BlocEmpresa.h"
#include "reports/CamposNomVia.h"

namespace vorlu {

namespace {

QString deUtf8(const char* text)
{
    return QString::fromUtf8(text);
}

void afegir(QHash<QString, QVariant>& campos, const QString& nom, int k, const QString& valor)
{
    campos.insert(nom + QString::number(k), valor);
}

} // namespace

// Joins broken lines back into notes, one to a line; a line that opens with a bracket starts a new
// note. "(1) One", "two", "(2) Three" give "(1) One two" and "(2) Three". Blank lines are dropped
// and do not separate notes.
QString notesEnParagrafs(const QString& linies)
{
    QStringList notes;
    for (const QString& l : linies.split(QRegularExpression(QStringLiteral("\r?\n")))) {
        const QString t = l.simplified();
        if (t.isEmpty())
            continue;
        // The first line starts a note even without a bracket, so last() is never called on an
        // empty list.
        if (notes.isEmpty() || t.startsWith(QLatin1Char('(')))
            notes.append(t);
        else
            notes.last() += QLatin1Char(' ') + t;
    }
    return notes.join(QLatin1Char('\n'));
}

void camposMante1(const db::Recordset& fila, QHash<QString, QVariant>& campos)
{
    camposNomVia(fila, campos);
    campos.insert(QStringLiteral("TextEsInstalador"), kTextEsInstalador);
    // The field's name drops the first three characters of the role's name: abcNom would fill
    // TextNom.
    for (const RolEmpresa& r : configEmpresaMante().rols)
        campos.insert(QStringLiteral("Text") + r.nom.mid(3), r.text);
    campos.insert(QStringLiteral("NotesEmpresa"), notesEnParagrafs(kNotesEmpresaMante));
    campos.insert(QStringLiteral("NotesEquips"), notesEnParagrafs(kNotesEquipsMante));
}

void camposMante2(const db::Recordset&, QHash<QString, QVariant>& campos)
{
    int k = 0;
    // The number is the entry's place in the list, so reordering the list moves its texts to other
    // fields.
    for (const Certificacio& c : certificacions()) {
        ++k;
        afegir(campos, QStringLiteral("LletraCertifica"), k, deUtf8(c.lletra));
        afegir(campos, QStringLiteral("MarcaCertifica"), k, deUtf8(c.marca));
        afegir(campos, QStringLiteral("TextCertifica"), k, deUtf8(c.text));
    }
    campos.insert(QStringLiteral("NotaCertificacions"), notaCertificacions());
    campos.insert(QStringLiteral("NotesCertificacions"), notesEnParagrafs(notesCertificacions()));
}

void camposPreventiu(const db::Recordset&, QHash<QString, QVariant>& campos)
{
    // Titles wait here for the next operation and are stored under its number. Titles "A" and "B",
    // then an operation "C" of box 4 and its continuation "D", give TitolPreve5 with A and B on
    // two lines and OperacioPreve5 as "C D".
    QString titol;
    int caixa = -1; // the box whose caption is being joined
    for (const LiniaPreventiu& l : liniesPreventiu()) {
        const QString text = deUtf8(l.text).simplified();
        switch (l.tipus) {
        case LiniaPreventiu::Operacio:
            caixa = l.caixa;
            afegir(campos, QStringLiteral("OperacioPreve"), caixa + 1, text);
            if (!titol.isEmpty())
                afegir(campos, QStringLiteral("TitolPreve"), caixa + 1, titol);
            // Emptied so that the title goes to the first operation below it and not to the later
            // ones.
            titol.clear();
            break;
        case LiniaPreventiu::Continuacio: {
            // Appends to the text already stored for the last operation, so a continuation must
            // come after its operation in the list.
            const QString nom = QStringLiteral("OperacioPreve%1").arg(caixa + 1);
            campos.insert(nom, QString(campos.value(nom).toString() + QLatin1Char(' ') + text));
            break;
        }
        case LiniaPreventiu::Titol:
            titol = titol.isEmpty() ? text : QString(titol + QLatin1Char('\n') + text);
            break;
        case LiniaPreventiu::Nota:
            campos.insert(QStringLiteral("NotaPreve"), text);
            break;
        }
    }
}

void camposGestio(const db::Recordset&, QHash<QString, QVariant>& campos)
{
    for (const ResultatGestio& r : resultatsGestio()) {
        QString text = deUtf8(r.linia1).simplified();
        // The second line is optional: a null one leaves the first alone, with no trailing space.
        if (r.linia2)
            text += QLatin1Char(' ') + deUtf8(r.linia2).simplified();
        afegir(campos, QStringLiteral("OperacioGestio"), r.element + 1, text);
    }
    campos.insert(QStringLiteral("TitolRendiment"), kTitolRendiment);
    campos.insert(QStringLiteral("TitolCalor"), titolSeccioGestio(SeccioGestio::Calor));
    campos.insert(QStringLiteral("TitolFred"), titolSeccioGestio(SeccioGestio::Fred));
    campos.insert(QStringLiteral("TitolSolar"), titolSeccioGestio(SeccioGestio::Solar));
    campos.insert(QStringLiteral("LiniaSolar"), kLiniaSolar.simplified());
    campos.insert(QStringLiteral("TitolAssessorament"), titolSeccioGestio(SeccioGestio::Assessorament));
    campos.insert(QStringLiteral("NotesGestio1"), kNotesGestio1.simplified());
    campos.insert(QStringLiteral("NotesGestio2"), kNotesGestio2.simplified());
    campos.insert(QStringLiteral("NotesGestio3"), kNotesGestio3.simplified());
}

} // namespace vorlu
