/*
 * Fills a table widget from a query, one row per record, and ends it with a row whose first cell
 * is "0". Errors are gathered in a local scope: with records they are dealt with here, without
 * records they are raised again for the caller.
 */
#include "shell/gui/CargarDatos.h"

#include <array>
#include <optional>
#include <QHeaderView>
#include <QTableWidget>

#include "platform/db/Recordset.h"
#include "platform/error/ErrorScope.h"
#include "platform/error/MostrarError.h"

namespace vorlu {

namespace {

// Twips for the first nine columns; further columns keep the grid's default width.
constexpr std::array<int, 9> kWidths = {500, 1400, 2940, 2900, 500, 400, 600, 1500, 1100};
constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;

void setCell(QTableWidget* grid, int row, int column, const QString& text)
{
    if (column >= grid->columnCount())
        return;
    auto* item = new QTableWidgetItem(text);
    // Without the editable flag a cell can be selected but not typed in.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setTextAlignment(kLeft);
    grid->setItem(row, column, item);
}

} // namespace

int twipsToPixels(int twips, const QTableWidget* grid)
{
    // At 96 dpi, 1400 twips give 1400 * 96 / 1440 = 93.3, so 93 pixels.
    return qRound(twips * grid->logicalDpiX() / 1440.0);
}

void CargarDatos(db::Connection& cn, const QString& query, const QVariantList& params, QTableWidget* grid)
{
    // Declared outside the block so that the failure outlives the scope and is raised only after
    // it has ended.
    std::optional<Failure> leftForCaller;
    {
        ErrorScope scope;
        db::Recordset rs;
        rs.open(cn, query, params);
        const int n = rs.isOpen() ? rs.RecordCount() : 0;
        const int f = rs.isOpen() ? rs.fieldCount() : 0;

        grid->clear();
        // The extra row is for the closing "0": three records make four rows.
        grid->setRowCount(n + 1);
        // A query that could not run still shows the closing "0".
        grid->setColumnCount(qMax(f, 1));
        QFont bold = grid->horizontalHeader()->font();
        bold.setBold(true);
        grid->horizontalHeader()->setFont(bold);
        grid->horizontalHeader()->setDefaultAlignment(kLeft);
        QStringList names;
        for (int i = 0; i < f; ++i)
            names.append(rs.fieldName(i));
        // An empty label keeps Qt from showing the column number as the heading.
        if (f == 0)
            names.append(QString());
        grid->setHorizontalHeaderLabels(names);
        // This is the closing row of an empty result; otherwise the first record replaces it.
        setCell(grid, 0, 0, QStringLiteral("0"));
        for (int i = 0; i < int(kWidths.size()) && i < grid->columnCount(); ++i)
            grid->setColumnWidth(i, twipsToPixels(kWidths[i], grid));

        if (!rs.isOpen() || rs.RecordCount() < 1) {
            if (scope.pending())
                leftForCaller = scope.failure();
        } else {
            grid->setUpdatesEnabled(false);
            int r = 0;
            while (!rs.IsEOF()) {
                // A Null value reports 94 and reads as the empty text.
                for (int i = 0; i < f; ++i)
                    setCell(grid, r, i, rs.asString(rs.fieldName(i)));
                // The current cell follows the filling and ends on the last record, not on the
                // closing row.
                grid->setCurrentCell(r, 0);
                rs.MoveNext();
                ++r;
            }
            // After the loop r equals the number of rows written, so this is the row below the
            // last record.
            setCell(grid, r, 0, QStringLiteral("0"));
            grid->setUpdatesEnabled(true);
            MostrarError(Wording::Spanish, QStringLiteral("CargarDatos"));
        }
    }
    if (leftForCaller)
        raiseError(leftForCaller->number, leftForCaller->description);
}

} // namespace vorlu
