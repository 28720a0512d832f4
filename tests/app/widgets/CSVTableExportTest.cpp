/*
 * Exports small table views to CSV files in a temporary folder and checks the bytes written, the
 * progress signals and the results returned. Most tests share a fixture that fills a model, hides
 * one column of its view and hands the view to the exporter; each then changes the selection, the
 * rows or the hidden columns before it exports. The last test reads its file back with a separate
 * CSV reader, so that a mistake in the writer's quoting is not repeated in the check. The
 * process-wide exporter is tested apart, and must not exist when its test begins.
 */
#include "widgets/CSVExporter.h"
#include "widgets/CSVTableExport.h"

#include "IndependentCsvReader.h"
#include "TempDirectory.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QItemSelectionModel>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>

#include <iterator>
#include <memory>

namespace csvtableexporttest {

// Creates the application on the first call and keeps it to the end of the process; later calls,
// or an application made elsewhere, leave nothing to do.
void ensureApplication()
{
    if (!QApplication::instance()) {
        // QApplication keeps a reference to argc and uses argv for as long as it lives, so these
        // must outlast the call.
        static int argc = 1;
        static char name[] = "csv_export";
        static char* argv[] = {name, nullptr};
        static QApplication* app = new QApplication(argc, argv);
        (void)app;
    }
}

// A file that cannot be opened gives a text no export produces, so it is not mistaken for an empty
// file.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// A view of three rows and four columns; column 2 is hidden.
class SmallTable : public ::testing::Test {
protected:
    // Runs anew for each test, so hidden columns, removed rows or selections do not reach the next
    // one.
    void SetUp() override
    {
        model.setHorizontalHeaderLabels(
            {QStringLiteral("Num"), QStringLiteral("Couple (N.m)"), QStringLiteral("Hidden"), QStringLiteral("Note")});
        model.setVerticalHeaderLabels({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
        // The texts cover what needs quoting: a semicolon, double quotes, a line feed and a lone
        // carriage return, beside UTF-8 letters that need none. The "h" of the hidden column must
        // appear in no export.
        const char* cells[3][4] = {
            {"17", "12.5", "h", "plain \xC3\xA9t\xC3\xA9"},
            {"18", "a;b", "h", "say \"hi\""},
            {"19", "two\nlines", "h", "cr\rhere"},
        };
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 4; ++column)
                model.setItem(row, column, new QStandardItem(QString::fromUtf8(cells[row][column])));
        view.setModel(&model);
        // Hidden after the model is set, since the view has no columns before that.
        view.setColumnHidden(2, true);
        exporter.setTable(&view);
    }
    QString path(const char* name) const { return QString::fromStdString(dir.path() + "/" + name); }

    // The application comes before the view.
    struct Application {
        // Members are built in the order they are declared and destroyed in reverse, so this one
        // must stay above the view: a widget made without an application ends the program.
        Application() { ensureApplication(); }
    } application;
    TempDirectory dir;
    QStandardItemModel model;
    QTableView view;
    // Declared last, so it is destroyed before the view it was given.
    CSVTableExport exporter;
};

TEST_F(SmallTable, WholeTableGoldenBytes)
{
    QSignalSpy progress(&exporter, &CSVTableExport::nbRowExported);
    ASSERT_TRUE(exporter.exportToFile(path("all.csv")));
    // The byte order mark comes first, then an empty line, then the headers with an empty corner
    // cell over the row labels. Each cell ends with a semicolon, the last included, and each line
    // with CR LF. Line breaks inside quotes stay as they are, and a quote is doubled: say "hi"
    // becomes "say ""hi""".
    const QByteArray expected = "\xEF\xBB\xBF"
                                "\r\n"
                                ";Num;Couple (N.m);Note;\r\n"
                                "1;17;12.5;plain \xC3\xA9t\xC3\xA9;\r\n"
                                "2;18;\"a;b\";\"say \"\"hi\"\"\";\r\n"
                                "3;19;\"two\nlines\";\"cr\rhere\";\r\n";
    EXPECT_EQ(readAll(path("all.csv")), expected);
    ASSERT_EQ(progress.count(), 3);
    // The signal carries the rows done and the total, so the third and last one says 3 of 3.
    EXPECT_EQ(progress.at(2), (QList<QVariant>{3, 3}));
}

TEST_F(SmallTable, SelectedRowsOnceEachWithEveryRowReported)
{
    view.setSelectionBehavior(QAbstractItemView::SelectItems);
    // Two cells of the same row are selected, so that a row written once per selected cell would
    // show as a duplicate.
    view.selectionModel()->select(model.index(1, 0), QItemSelectionModel::Select);
    view.selectionModel()->select(model.index(1, 3), QItemSelectionModel::Select);
    EXPECT_FALSE(exporter.exportSelectedToFile(path("items.csv"))); // single items export nothing
    EXPECT_FALSE(QFile::exists(path("items.csv")));

    // The selection made above still stands; only the behaviour changes, and the same two cells
    // now mean row 2.
    view.setSelectionBehavior(QAbstractItemView::SelectRows);
    QSignalSpy progress(&exporter, &CSVTableExport::nbRowExported);
    ASSERT_TRUE(exporter.exportSelectedToFile(path("rows.csv")));
    // Unlike a whole export, a selection has no empty first line, and its corner cell holds a
    // text.
    EXPECT_EQ(readAll(path("rows.csv")), QByteArray("\xEF\xBB\xBF"
                                                    "DCT_MOT_INFO;Num;Couple (N.m);Note;\r\n"
                                                    "2;18;\"a;b\";\"say \"\"hi\"\"\";\r\n"));
    // Progress counts the rows gone through, not those written: three signals for one exported
    // row.
    EXPECT_EQ(progress.count(), 3);
}

TEST_F(SmallTable, SelectedColumnsLeaveHiddenOnesOut)
{
    view.setSelectionBehavior(QAbstractItemView::SelectColumns);
    // Column 2 is selected but hidden, so it must be left out.
    view.selectionModel()->select(model.index(0, 2), QItemSelectionModel::Select);
    // One cell stands for its whole column: selecting row 2 of column 1 exports that column for
    // all three rows.
    view.selectionModel()->select(model.index(2, 1), QItemSelectionModel::Select);
    ASSERT_TRUE(exporter.exportSelectedToFile(path("columns.csv")));
    EXPECT_EQ(readAll(path("columns.csv")), QByteArray("\xEF\xBB\xBF"
                                                       "DCT_MOT_INFO;Couple (N.m);\r\n"
                                                       "1;12.5;\r\n"
                                                       "2;\"a;b\";\r\n"
                                                       "3;\"two\nlines\";\r\n"));
}

TEST_F(SmallTable, EmptyModelAndAllColumnsHidden)
{
    // Removing the rows and hiding the columns leaves only the frame of the format to be written.
    model.removeRows(0, 3);
    for (int column = 0; column < 4; ++column)
        view.setColumnHidden(column, true);
    QSignalSpy progress(&exporter, &CSVTableExport::nbRowExported);
    ASSERT_TRUE(exporter.exportToFile(path("empty.csv")));
    // The header line shrinks to the semicolon that ends its empty corner cell.
    EXPECT_EQ(readAll(path("empty.csv")), QByteArray("\xEF\xBB\xBF\r\n;\r\n"));
    EXPECT_EQ(progress.count(), 0);

    // With one row back and no visible column, the row is its label and a semicolon.
    model.setRowCount(1);
    model.setVerticalHeaderLabels({QStringLiteral("r")});
    ASSERT_TRUE(exporter.exportToFile(path("hidden.csv")));
    EXPECT_EQ(readAll(path("hidden.csv")), QByteArray("\xEF\xBB\xBF\r\n;\r\nr;\r\n"));
}

// The file is written beside its name and replaces the earlier one only once complete.
TEST_F(SmallTable, EarlierFileStaysUntilTheExportIsComplete)
{
    const QString target = path("kept.csv");
    {
        // The inner scope closes the file, so its text is on the disk before the export begins.
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("earlier export");
    }
    QByteArray seenDuringExport;
    // The slot runs inside the export, as the signal is emitted, and reads the target after the
    // second of three rows: the new text must not be there yet.
    QObject::connect(&exporter, &CSVTableExport::nbRowExported, [&](int done, int) {
        if (done == 2)
            seenDuringExport = readAll(target);
    });
    ASSERT_TRUE(exporter.exportToFile(target));
    EXPECT_EQ(seenDuringExport, QByteArray("earlier export"));
    EXPECT_TRUE(readAll(target).startsWith("\xEF\xBB\xBF\r\n;Num;"));
}

TEST_F(SmallTable, FailuresAreReported)
{
    EXPECT_FALSE(exporter.exportToFile(path("no/such/folder/x.csv")));
    EXPECT_FALSE(exporter.exportSelectedRowsToFile(path("no/such/folder/x.csv")));
    // An exporter never given a table must return false from each call, leave no file and report
    // no row.
    CSVTableExport noTable;
    QSignalSpy progress(&noTable, &CSVTableExport::nbRowExported);
    EXPECT_FALSE(noTable.exportToFile(path("none.csv")));
    EXPECT_FALSE(noTable.exportSelectedToFile(path("none.csv")));
    EXPECT_FALSE(noTable.exportSelectedColumnsToFile(path("none.csv")));
    EXPECT_FALSE(QFile::exists(path("none.csv")));
    EXPECT_EQ(progress.count(), 0);
}

TEST(CSVExporter, OneProcessWideInstance)
{
    ensureApplication();
    // Holds only if no earlier test in the process left an instance; this test deletes its last
    // one for the same reason.
    EXPECT_EQ(CSVExporter::getExistingInstance(), nullptr);
    CSVExporter* first = CSVExporter::getInstance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(CSVExporter::getInstance(), first);
    EXPECT_EQ(CSVExporter::getExistingInstance(), first);
    // Without a parent no other object deletes it, so its life ends through deleteInstance.
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_STREQ(first->metaObject()->className(), "CSVExporter");
    CSVExporter::deleteInstance();
    EXPECT_EQ(CSVExporter::getExistingInstance(), nullptr);
    // Deleting when there is no instance must do no harm, and a new one can be made afterwards.
    CSVExporter::deleteInstance();
    EXPECT_NE(CSVExporter::getInstance(), nullptr);
    CSVExporter::deleteInstance();
}

// A statistics-like table whose texts come from controllers and users: headers and cells with separators,
// quotes, line breaks, a tab and formula-leading text, numbers negative or with a decimal comma, an empty cell.
// An independent reader reads one record per row, every text whole, no cell that starts a formula.
TEST(CSVTableExportHostile, EveryTextReadsBackWholeAndNoCellStartsAFormula)
{
    ensureApplication();
    // A text that starts with =, +, @, a tab or a carriage return gets an apostrophe in front. The
    // negative numbers and "---" keep their leading minus without one.
    const struct {
        const char* text;
        const char* readBack;
    } cells[] = {
        {"=cmd|' /C calc'!A0", "'=cmd|' /C calc'!A0"},
        {"+1+cmd|' /C calc'!A0", "'+1+cmd|' /C calc'!A0"},
        {"@SUM(A1:A9)", "'@SUM(A1:A9)"},
        {"=HYPERLINK(\"http://x\";\"y\")", "'=HYPERLINK(\"http://x\";\"y\")"},
        {"PSet; \"M8\"", "PSet; \"M8\""},
        {"two\nlines", "two\nlines"},
        {"\tTab", "'\tTab"},
        {"\rCR", "'\rCR"},
        {"-12,5", "-12,5"},
        {"-3", "-3"},
        {"", ""},
        {"---", "---"},
    };
    const int count = static_cast<int>(std::size(cells));
    QStandardItemModel model(2, count);
    QStringList headers;
    for (int column = 0; column < count; ++column) {
        // The texts are shifted by three for the headers and by the row number for the cells, so
        // each is tried as a header and in both rows. With 12 texts, the header of column 10 takes
        // index 13 % 12 = 1.
        headers << QString::fromUtf8(cells[(column + 3) % count].text);
        for (int row = 0; row < 2; ++row)
            model.setItem(row, column, new QStandardItem(QString::fromUtf8(cells[(column + row) % count].text)));
    }
    model.setHorizontalHeaderLabels(headers);
    // Row labels are written too, so one of them also starts like a formula.
    model.setVerticalHeaderLabels({QStringLiteral("=A1"), QStringLiteral("2")});
    QTableView view;
    view.setModel(&model);
    CSVTableExport exporter;
    exporter.setTable(&view);
    TempDirectory dir;
    const QString path = QString::fromStdString(dir.path() + "/hostile.csv");
    ASSERT_TRUE(exporter.exportToFile(path));

    const IndependentCsvRead read = readCsvIndependently(path);
    ASSERT_TRUE(read.ok) << read.error.toStdString();
    // The empty first line, the header line and one line per row.
    ASSERT_EQ(read.records.size(), 4);
    EXPECT_TRUE(read.records.at(0).isEmpty());
    const QStringList& header = read.records.at(1);
    // Two fields more than the columns: the corner cell in front, and the empty field after the
    // semicolon that ends the line.
    ASSERT_EQ(header.size(), count + 2);
    for (int column = 0; column < count; ++column)
        EXPECT_EQ(header.at(column + 1), QString::fromUtf8(cells[(column + 3) % count].readBack)) << column;
    for (int row = 0; row < 2; ++row) {
        const QStringList& record = read.records.at(row + 2);
        ASSERT_EQ(record.size(), count + 2) << row;
        EXPECT_EQ(record.at(0), row == 0 ? QStringLiteral("'=A1") : QStringLiteral("2"));
        for (int column = 0; column < count; ++column)
            EXPECT_EQ(record.at(column + 1), QString::fromUtf8(cells[(column + row) % count].readBack))
                << row << " " << column;
    }
    // The reader's own list of formula cells covers headers, labels and cells at once.
    EXPECT_TRUE(read.formulaCells.isEmpty()) << read.formulaCells.join(QStringLiteral(" | ")).toStdString();
}

} // namespace csvtableexporttest
