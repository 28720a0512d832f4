// CSVTableExport: writes what a table view shows into a CSV file: the whole table, or its selected rows or
// columns, with the view's headers, leaving out the columns the view hides. UTF-8 with a byte-order mark,
// ";" after every cell, CR LF line ends; the cells go through the program's CSV writer (CsvWriter): a cell
// holding ";", a double quote, CR or LF is written between double quotes with its quotes doubled, and a text
// a spreadsheet would take for a formula behind an apostrophe. The file is written beside its name and put in place only once
// complete, so a failed export leaves the earlier file as it was.
// GUI thread only: the model is read inside the call, which reports its progress by nbRowExported.
#pragma once

#include <QObject>
#include <QString>

class QTableView;

class CSVTableExport : public QObject {
    Q_OBJECT
public:
    explicit CSVTableExport(QObject* parent = nullptr);

    void setTable(QTableView* table) { itsTable = table; }

    // Each is true when the file was written; false (logged) without a table or when the file cannot be
    // written.
    virtual bool exportSelectedRowsToFile(const QString& fileName);
    virtual bool exportSelectedColumnsToFile(const QString& fileName);
    virtual bool exportToFile(const QString& fileName);
    // The selected rows or columns by the view's selection behaviour; nothing (false) for single items.
    virtual bool exportSelectedToFile(const QString& fileName);

signals:
    void nbRowExported(int rowsDone, int rowCount);

private:
    QTableView* itsTable = nullptr;
};
