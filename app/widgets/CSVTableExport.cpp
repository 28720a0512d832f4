/*
 * Writes a table view's model to a CSV file, whole or cut down to the selection. The public
 * exports differ in the CsvTableShape they build, which says what stands at the top and which rows
 * and columns stay; csvWriteTable does the writing for all of them. It works synchronously and
 * reports progress through a callback that emits nbRowExported. setTable must have been called
 * first, or the exports return false.
 */
#include "widgets/CSVTableExport.h"

#include "utils/AppLog.h"
#include "utils/CsvWriter.h"
#include "widgets/ExportSaveFile.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QSet>
#include <QTableView>
#include <QVector>

#include <functional>

namespace {
const char* const kCSVTableExportUnit = "CSVTableExport";

// What one export writes: an optional empty first line, the header line (corner cell, then the header of
// every column kept) and, for each row kept, its header and items.
struct CsvTableShape {
    bool emptyFirstLine = false;
    QString corner;
    // Both predicates must be set, since calling an empty std::function throws. keepColumn is
    // asked while the columns are chosen, before any line is written; keepRow is asked once for
    // each row.
    std::function<bool(int)> keepColumn;
    std::function<bool(int)> keepRow;
};

// The line as written: its cells through the program's CSV writer (quoted when they hold ";", a double quote, CR
// or LF; a formula text behind an apostrophe), each followed by ";", in UTF-8.
QByteArray csvLine(const QStringList& cells)
{
    return CsvWriter().terminatedRecord(cells).toUtf8() + "\r\n";
}

// The set folds duplicates: a row with five selected items gives its number five times and is kept
// once. One selected item is enough for its whole row or column to count. Without a selection
// model the set is empty.
QSet<int> csvSelected(const QTableView* table, bool rows)
{
    QSet<int> numbers;
    if (table->selectionModel() == nullptr)
        return numbers;
    for (const QModelIndex& index : table->selectionModel()->selectedIndexes())
        numbers.insert(rows ? index.row() : index.column());
    return numbers;
}
} // namespace

CSVTableExport::CSVTableExport(QObject* parent) : QObject(parent) {}

// Every row of the model is reported, written or not. The file is put in place only when all was written.
static bool csvWriteTable(QTableView& table, const QString& fileName, const CsvTableShape& shape,
                          const std::function<void(int, int)>& progress)
{
    const QAbstractItemModel* model = table.model();
    ExportSaveFile file(fileName);
    // The model is tested first, so without one the file is not even opened, and the message below
    // says "no model" instead of a file error.
    if (model == nullptr || !file.open(QIODevice::WriteOnly)) {
        APP_CRITICAL(kCSVTableExportUnit, QStringLiteral("Error : cannot write ") + fileName + QStringLiteral(" : ")
                                              + (model ? file.errorString() : QStringLiteral("no model")));
        return false;
    }
    // The UTF-8 byte-order mark must be the first bytes of the file, ahead of the empty line;
    // spreadsheets use it to recognise the encoding.
    file.write("\xEF\xBB\xBF");
    if (shape.emptyFirstLine)
        file.write("\r\n");
    const int rows = model->rowCount();
    const int columns = model->columnCount();
    // Choosing the columns once keeps the header and the rows aligned. They stand in the model's
    // order, even where the user has moved columns in the view.
    QVector<int> kept;
    for (int column = 0; column < columns; ++column)
        if (!table.isColumnHidden(column) && shape.keepColumn(column))
            kept << column;
    QStringList header{shape.corner};
    for (int column : kept)
        header << model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    file.write(csvLine(header));
    for (int row = 0; row < rows; ++row) {
        if (shape.keepRow(row)) {
            // The row's header goes first, under the corner cell, so the items line up with their
            // column headers.
            QStringList cells{model->headerData(row, Qt::Vertical, Qt::DisplayRole).toString()};
            for (int column : kept)
                cells << model->data(model->index(row, column), Qt::DisplayRole).toString();
            file.write(csvLine(cells));
        }
        // The count is of rows gone through: with 3 rows selected out of 100 it still runs from 1
        // to 100. A model without rows reports nothing.
        progress(row + 1, rows);
    }
    // The results of the single writes are not looked at; commit decides whether the export
    // succeeded.
    if (!file.commit()) {
        APP_CRITICAL(kCSVTableExportUnit,
                     QStringLiteral("Error : cannot write ") + fileName + QStringLiteral(" : ") + file.errorString());
        return false;
    }
    return true;
}

bool CSVTableExport::exportToFile(const QString& fileName)
{
    if (itsTable == nullptr) {
        APP_DEBUG(kCSVTableExportUnit, QStringLiteral("Error : No table"));
        return false;
    }
    const auto all = [](int) { return true; };
    // The full export starts with an empty line and has an empty corner cell, unlike the exports
    // of a selection.
    return csvWriteTable(*itsTable, fileName, CsvTableShape{true, QString(), all, all},
                         [this](int done, int count) { emit nbRowExported(done, count); });
}

bool CSVTableExport::exportSelectedToFile(const QString& fileName)
{
    if (itsTable == nullptr) {
        APP_DEBUG(kCSVTableExportUnit, QStringLiteral("Error : No table"));
        return false;
    }
    switch (itsTable->selectionBehavior()) {
    case QAbstractItemView::SelectRows:
        return exportSelectedRowsToFile(fileName);
    case QAbstractItemView::SelectColumns:
        return exportSelectedColumnsToFile(fileName);
    default:
        // Selection by single items has no row or column form, so no file is touched and nothing
        // is logged.
        return false;
    }
}

bool CSVTableExport::exportSelectedRowsToFile(const QString& fileName)
{
    if (itsTable == nullptr) {
        APP_DEBUG(kCSVTableExportUnit, QStringLiteral("Error : No table"));
        return false;
    }
    // With nothing selected the file still gets its header line, and the call returns true once
    // that is written. The lambda below holds this set by reference, which is sound because
    // csvWriteTable returns before the set goes.
    const QSet<int> rows = csvSelected(itsTable, true);
    // translate gives back the key itself when no translation is loaded, so the corner cell then
    // reads DCT_MOT_INFO.
    const CsvTableShape shape{false, QCoreApplication::translate("CSVTableExport", "DCT_MOT_INFO"),
                              [](int) { return true; }, [&rows](int row) { return rows.contains(row); }};
    return csvWriteTable(*itsTable, fileName, shape, [this](int done, int count) { emit nbRowExported(done, count); });
}

bool CSVTableExport::exportSelectedColumnsToFile(const QString& fileName)
{
    if (itsTable == nullptr) {
        APP_DEBUG(kCSVTableExportUnit, QStringLiteral("Error : No table"));
        return false;
    }
    // With no column selected, each row is still written with its header alone.
    const QSet<int> columns = csvSelected(itsTable, false);
    const CsvTableShape shape{false, QCoreApplication::translate("CSVTableExport", "DCT_MOT_INFO"),
                              [&columns](int column) { return columns.contains(column); }, [](int) { return true; }};
    return csvWriteTable(*itsTable, fileName, shape, [this](int done, int count) { emit nbRowExported(done, count); });
}

#include "moc_CSVTableExport.cpp"
