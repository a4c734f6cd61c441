/*
 * Fills combo boxes from database rows and sets their current entry or text. Both fillers query
 * inside forwardingFailure and check scope.pending() after reading a row but before adding it, so
 * a half-read row adds nothing. The two setters work only on entries already present.
 */
#include "widgets/mCombos.h"

#include <QComboBox>
#include <QSignalBlocker>

#include "core/mVariables.h"
#include "platform/db/Recordset.h"
#include "platform/error/ErrorScope.h"
#include "platform/vb/VbText.h"

namespace vorlu {

void CarregarComboClients(QComboBox* names, QComboBox* keys, db::Connection& cn)
{
    names->clear();
    keys->clear();
    forwardingFailure([&](ErrorScope& scope) {
        db::Recordset rs;
        if (!rs.open(cn, QStringLiteral("SELECT * FROM Clientes ORDER BY Titular")))
            return;
        while (!rs.IsEOF()) {
            const QString titular = rs.asString("Titular");
            const QString id = rs.asString("IdCliente");
            if (scope.pending())
                return;
            names->addItem(titular);
            keys->addItem(id);
            rs.MoveNext();
        }
    });
    // Filled lists start without a selection.
    names->setCurrentIndex(-1);
    // Each return above leaves only the lambda, so both lists are also deselected after a failed
    // open or read.
    keys->setCurrentIndex(-1);
}

void CarregarComboVies(QComboBox* list)
{
    forwardingFailure([&](ErrorScope& scope) {
        db::Recordset rs;
        if (!rs.open(gConexion, QStringLiteral("SELECT * FROM Vias ORDER BY Nombre")))
            return;
        int carrer = -1;
        int position = 0;
        while (!rs.IsEOF()) {
            const QString name = rs.asString("Nombre");
            if (scope.pending()) {
                // Adding to an empty combo box makes its first entry current, so an early exit
                // must clear that.
                list->setCurrentIndex(-1);
                return;
            }
            list->addItem(name);
            if (name.toUpper() == QLatin1String("CARRER"))
                carrer = position;
            ++position;
            rs.MoveNext();
        }
        // For rows Avinguda, Carrer, Plaza this is 1; with no match it is still -1.
        list->setCurrentIndex(carrer);
    });
}

void SeleccionarCombo(QComboBox* list, const QString& text)
{
    if (vb::Trim(text).isEmpty())
        return;
    const QString wanted = text.toUpper();
    for (int i = 0; i < list->count(); ++i) {
        if (list->itemText(i).toUpper() == wanted) {
            list->setCurrentIndex(i);
            return;
        }
    }
    list->setCurrentIndex(-1);
}

void PosarTextCombo(QComboBox* list, const QString& text)
{
    // The text's change tells as setEditText does; the entry made current silently.
    list->setEditText(text);
    const QSignalBlocker silenci(list);
    // Without an equal entry findText gives -1, which empties the edit field, so the text is
    // written again while signals are still blocked.
    list->setCurrentIndex(list->findText(text, Qt::MatchExactly));
    list->setEditText(text);
}

} // namespace vorlu
