#include "widgets/CargarDatos.h"

#include <array>
#include <optional>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVariant>

#include "platform/db/FieldValue.h"
#include "platform/db/Recordset.h"
#include "platform/error/ErrorScope.h"
#include "platform/error/MostrarError.h"
#include "widgets/NombreSencer.h"
#include "widgets/WindowStyle.h"

namespace vorlu {

namespace {

constexpr std::array<int, 9> kWidths = {500, 1400, 2940, 2900, 500, 400, 600, 1500, 1100};
constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;

// Makes the grid's cells: read only, left aligned. Each is a copy of one
// prototype, so its flags and alignment are not set item by item.
class CellMaker
{
public:
    CellMaker()
    {
        // An invalid display value, so every copy takes its text as given.
        m_prototype.setData(Qt::DisplayRole, QVariant());
        m_prototype.setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        m_prototype.setTextAlignment(kLeft);
    }

    void set(QTableWidget* grid, int row, int column, const QString& text) const
    {
        auto* item = new QTableWidgetItem(m_prototype);
        item->setText(text);
        grid->setItem(row, column, item);
    }

private:
    QTableWidgetItem m_prototype;
};

// The value as text; a Null value reports 94 and reads as the empty text.
QString cellText(const QVariant& value)
{
    QString text;
    if (const db::Conversion c = db::toText(value, text); c != db::Conversion::Ok) {
        db::reportConversion(c);
        return QString();
    }
    return text;
}

} // namespace

int twipsToPixels(int twips, const QTableWidget* grid)
{
    return qRound(twips * grid->logicalDpiX() / 1440.0);
}

void CargarDatos(db::Connection& cn, const QString& query, const QVariantList& params, QTableWidget* grid,
                 int pickColumn)
{
    std::optional<Failure> leftForCaller;
    {
        ErrorScope scope;
        db::Recordset rs;
        rs.open(cn, query, params);
        const int n = rs.isOpen() ? rs.RecordCount() : 0;
        const int f = rs.isOpen() ? rs.fieldCount() : 0;

        grid->clear();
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
        if (f == 0)
            names.append(QString());
        grid->setHorizontalHeaderLabels(names);
        // Rows hold accented capitals whole; the grid line takes a pixel of each.
        QHeaderView* rows = grid->verticalHeader();
        const int rowHeight = altFila(grid->font()) + (grid->showGrid() ? 1 : 0);
        if (rows->defaultSectionSize() < rowHeight)
            rows->setDefaultSectionSize(rowHeight);
        const CellMaker cells;
        cells.set(grid, 0, 0, QStringLiteral("0"));
        for (int i = 0; i < int(kWidths.size()) && i < grid->columnCount(); ++i)
            grid->setColumnWidth(i, twipsToPixels(kWidths[i], grid));

        if (!rs.isOpen() || rs.RecordCount() < 1) {
            if (scope.pending())
                leftForCaller = scope.failure();
        } else {
            grid->setUpdatesEnabled(false);
            // One change notice for the whole fill instead of one per cell; a
            // sorting grid still gets them cell by cell, as it places each row.
            QAbstractItemModel* model = grid->model();
            const bool quiet = !grid->isSortingEnabled();
            int r = 0;
            NombresMesAmples numbers(grid);
            {
                const QSignalBlocker blocker(quiet ? model : nullptr);
                for (; !rs.IsEOF(); rs.MoveNext(), ++r) {
                    for (int i = 0; i < f; ++i) {
                        const QVariant value = rs.valueAt(i);
                        const QString text = cellText(value);
                        cells.set(grid, r, i, text);
                        if (db::isNumberValue(value))
                            numbers.afegir(r, i, text);
                    }
                }
                cells.set(grid, r, 0, QStringLiteral("0"));
            }
            if (quiet) {
                // The view repaints; the grid's own per-cell signals stay quiet.
                const QSignalBlocker gridBlocker(grid);
                Q_EMIT model->dataChanged(model->index(0, 0), model->index(r, f - 1));
            }
            // The current row ends on the last record, as if set record by record.
            grid->setCurrentCell(r - 1, 0);
            grid->setUpdatesEnabled(true);
            columnesAmbNombresSencers(grid, numbers, pickColumn);
            MostrarError(Wording::Spanish, QStringLiteral("CargarDatos"));
        }
    }
    if (leftForCaller)
        raiseError(*leftForCaller);
}

} // namespace vorlu
