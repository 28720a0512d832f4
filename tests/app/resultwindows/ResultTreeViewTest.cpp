// The result tree view: its form and column menus, the sort attribute behind the header's sort icon, the context
// menu with and without "-dev"; over a made results database, the loading page until the first page arrives,
// the filter row, the selection sent on as results and tool lines, and the exports (CSV with a byte-order mark,
// the result scan without, the selected lines, the stored result and curve as markup files read back equal to
// what is stored, a cancelled dialog and a file that cannot be written).
#include "ResultTreeViewFixture.h"

#include "GuiThreadStatements.h"
#include "HeldFileLock.h"
#include "HeldWriteTransaction.h"

#include "controllerstree/RightClickTreeView.h"
#include "database/StoredForms.h"
#include "resultmodels/CurveSelectionDelegate.h"
#include "resultmodels/ResultViewExport.h"
#include "filtermenus/FilterColumnMenu.h"
#include "filtermenus/FilterFloatIntervalle.h"
#include "filtermenus/FilterMenu.h"
#include "results/Curve.h"
#include "results/Result.h"
#include "resultwindows/ResultTreeView.h"
#include "resultwindows/ResultTreeViewForm.h"
#include "widgets/LoadingWheel.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QSet>
#include <QHeaderView>
#include <QIcon>
#include <QImage>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextStream>
#include <QTimer>

#include <memory>

namespace resulttreeviewtest {

namespace {

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The binary form of an object read from markup text: what the results database stores, uncompressed.
template <class Stored>
QByteArray binaryOfMarkup(const QByteArray& markup)
{
    Stored object;
    Enum_SerializationType type = SERIALIZATION_MARKUP;
    if (!object.unserialize(RhpString(markup.constData(), static_cast<std::size_t>(markup.size())), type))
        return QByteArray();
    RhpBinary binary;
    if (!object.serialize(binary, SERIALIZATION_BINARY))
        return QByteArray();
    return QByteArray(reinterpret_cast<const char*>(binary.getData()), static_cast<int>(binary.getLength()));
}

template <class Stored>
QByteArray binaryOfStored(const QByteArray& blob)
{
    const QByteArray bytes = uncompressBounded(blob);
    Stored object;
    Enum_SerializationType type = SERIALIZATION_BINARY;
    if (!object.unserialize(
            RhpBinary(reinterpret_cast<const uint8_t*>(bytes.constData()), static_cast<uint32_t>(bytes.size())), type))
        return QByteArray();
    RhpBinary binary;
    object.serialize(binary, SERIALIZATION_BINARY);
    return QByteArray(reinterpret_cast<const char*>(binary.getData()), static_cast<int>(binary.getLength()));
}

// Waits until the desktop was asked to open files more than before, or a failure was told.
template <class Asker>
bool waitForExport(const Asker& asker, int before)
{
    return EventWait::until([&] { return asker.opened.size() > before || !asker.criticals.isEmpty(); }, 20000);
}

} // namespace

TEST(ResultTreeViewSort, TheSortAttributeNamesTheColumnOfItsIcon)
{
    const struct {
        const char* attribute;
        const char* key;
    } cases[] = {
        {"res_resNum", "res_resNum"},
        {"res_date", "res_date_time"},
        {"res_date DESC", "res_date_time"},
        {"date(res_date)", "res_date"},
        {" date(res_date), res_date", "res_date"},
        {"DATE(res_date)", "res_date"},
        {"time(res_date)", "res_time"},
        {"TIME(res_date)", "res_time"},
        {"lower(PsetName)", "PsetName"},
        {"abs(step", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ResultTreeView::sortedColumnKey(QString::fromLatin1(c.attribute)), QString::fromLatin1(c.key))
            << c.attribute;
}

TEST(ResultTreeViewMenu, TheDeveloperSwitchAddsTheMarkupExports)
{
    TreeViewApplication application;
    const struct {
        QStringList arguments;
        bool curveEnabled;
        QList<int> actions;
        bool lastEnabled;
    } cases[] = {
        {{QStringLiteral("analyzer")}, true, {0, 1}, true},
        {{QStringLiteral("analyzer"), QStringLiteral("-DEV")}, true, {0, 1}, true},
        {{QStringLiteral("analyzer"), QStringLiteral("--dev")}, true, {0, 1}, true},
        {{QStringLiteral("analyzer"), QStringLiteral("-dev")}, true, {0, 1, 2, 3}, true},
        {{QStringLiteral("analyzer"), QStringLiteral("-dev")}, false, {0, 1, 2, 3}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString() + (c.curveEnabled ? " curve" : " no curve"));
        std::unique_ptr<QMenu> menu(ResultTreeView::makeContextMenu(nullptr, c.arguments, c.curveEnabled));
        QList<int> actions;
        for (QAction* action : menu->actions())
            actions << action->data().toInt();
        EXPECT_EQ(actions, c.actions);
        EXPECT_EQ(menu->actions().constLast()->isEnabled(), c.lastEnabled);
        for (QAction* action : menu->actions())
            EXPECT_FALSE(action->icon().isNull() && action->text().isEmpty());
    }
}

TEST(ResultTreeViewForm, NamesPagesAndTheFilterRow)
{
    TreeViewApplication application;
    ResultTreeView view;
    const ResultTreeViewForm* form = view.form();
    EXPECT_EQ(view.size(), QSize(400, 650));
    EXPECT_EQ(form->stackedWidget->currentWidget(), form->pageResult);
    EXPECT_EQ(form->stackedWidget->widget(0), form->pageWait);
    for (const char* name : {"stackedWidget", "pageWait", "lblMSG", "progressBar", "pageResult", "tWdgFilter",
                             "tVResults", "verticalScrollBar"})
        EXPECT_NE(view.findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
    EXPECT_EQ(form->stackedWidget->property("wdgType").toString(), QStringLiteral("wdgInfoContainer"));
    EXPECT_EQ(form->lblMSG->property("lblType").toString(), QStringLiteral("wheelInfo"));
    EXPECT_EQ(form->tWdgFilter->property("tWdgType").toString(), QStringLiteral("blackHeader"));
    // The filter row: one row, no scroll bars, no editing or selection, at most 84 pixels high.
    EXPECT_EQ(form->tWdgFilter->rowCount(), 1);
    EXPECT_EQ(form->tWdgFilter->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(form->tWdgFilter->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(form->tWdgFilter->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(form->tWdgFilter->selectionMode(), QAbstractItemView::NoSelection);
    EXPECT_EQ(form->tWdgFilter->maximumHeight(), 84);
    EXPECT_FALSE(form->tWdgFilter->verticalHeader()->isVisible());
    // The tree has no vertical scroll bar of its own; the view's has steps of 20.
    EXPECT_EQ(form->tVResults->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_TRUE(form->tVResults->header()->isHidden());
    EXPECT_TRUE(form->tVResults->alternatingRowColors());
    EXPECT_EQ(form->verticalScrollBar->singleStep(), 20);
    EXPECT_EQ(form->verticalScrollBar->pageStep(), 20);
    // The loading page's bar is a busy indicator.
    view.displayLoadingPage(true);
    EXPECT_EQ(form->stackedWidget->currentWidget(), form->pageWait);
    EXPECT_EQ(form->progressBar->minimum(), 0);
    EXPECT_EQ(form->progressBar->maximum(), 0);
    view.displayLoadingPage(false);
    EXPECT_EQ(form->stackedWidget->currentWidget(), form->pageResult);
}

TEST(ResultTreeViewForm, OneMenuPerFilterableColumn)
{
    TreeViewApplication application;
    apptest::LoadedSettings settings;
    ResultTreeView view;
    const struct {
        int column;
        const char* menuClass;
    } cases[] = {
        {0, "FilterNumberMenu"},
        {1, "FilterDate"},
        {2, "FilterTime"},
        {3, "FilterDateAndTime"},
        {4, "FilterResultType"},
        {5, "FilterStatusMenu"},
        {6, "FilterIdentifierMenu"},
        {9, "FilterIdentifierMenu"},
        {11, "FilterControllerType"},
        {15, "FilterIdentifierMenu"},
        {16, "FilterNumberMenu"},
        {24, "FilterNumberMenu"},
        {25, "FilterIdentifierMenu"},
        {31, "FilterStopSrc"},
        {35, "TrendFilter"},
        {40, "TrendFilter"},
        {47, "TrendFilter"},
        {51, "TrendFilter"},
        {52, "FilterFloatIntervalle"},
        {53, "FilterFloatIntervalle"},
        {54, "TrendFilter"},
        {83, "FilterTorqueIntervalle"},
        {85, "FilterIdentifierMenu"},
        {94, "FilterIdentifierMenu"},
        // No menu.
        {10, nullptr},
        {12, nullptr},
        {41, nullptr},
        {46, nullptr},
        {55, nullptr},
        {82, nullptr},
        {95, nullptr},
    };
    // The menus are made on first use, not with the view.
    EXPECT_TRUE(view.findChildren<FilterColumnMenu*>().isEmpty());
    for (const auto& c : cases) {
        const FilterColumnMenu* menu = view.columnMenus().value(static_cast<Enum_ProfileColumn>(c.column), nullptr);
        if (!c.menuClass) {
            EXPECT_EQ(menu, nullptr) << c.column;
            continue;
        }
        ASSERT_NE(menu, nullptr) << c.column;
        // The float interval menu declares no meta object of its own.
        if (QByteArray(c.menuClass) == "FilterFloatIntervalle")
            EXPECT_NE(dynamic_cast<const FilterFloatIntervalle*>(menu), nullptr) << c.column;
        else
            EXPECT_STREQ(menu->metaObject()->className(), c.menuClass) << c.column;
        EXPECT_EQ(menu->column(), c.column);
    }
    EXPECT_EQ(view.columnMenus().size(), 49);
    EXPECT_EQ(view.findChildren<FilterColumnMenu*>().size(), 49) << "made once";
}

class ResultTreeViewOnResults : public MadeResults {
protected:
    // Shows the model in the view and waits for its first page.
    void show(ResultTreeView& view, ProfileResultTreeModel* model)
    {
        QSignalSpy added(&view, &ResultTreeView::sg_modelAdded);
        QSignalSpy updated(model, &ProfileResultTreeModel::updated);
        view.setModel(model);
        EXPECT_EQ(added.count(), 1);
        EXPECT_EQ(view.form()->stackedWidget->currentWidget(), view.form()->pageWait);
        ASSERT_TRUE(updated.count() > 0 || updated.wait(20000));
        ASSERT_EQ(view.getModel(), model);
        EXPECT_EQ(view.form()->stackedWidget->currentWidget(), view.form()->pageResult);
    }

    // The first tool line (level 1) of the page, selected.
    QModelIndex selectToolLine(ResultTreeView& view, ProfileResultTreeModel* model)
    {
        for (int r = 0; r < model->rowCount(); ++r) {
            const QModelIndex top = model->index(r, 0);
            for (int c = 0; c < model->rowCount(top); ++c) {
                const QModelIndex child = model->index(c, 0, top);
                const auto* id = static_cast<const ProfileResultTreeModel::IndexIdentifier*>(child.internalPointer());
                if (id && id->iLevel == 1) {
                    view.getTreeView()->selectionModel()->select(child, QItemSelectionModel::ClearAndSelect
                                                                            | QItemSelectionModel::Rows);
                    return child;
                }
            }
        }
        return QModelIndex();
    }
};

// The made results on two days at times in another order than they were stored.
class ResultTreeViewOnDatedResults : public ResultTreeViewOnResults {
protected:
    void prepareDatabase() override
    {
        apptest::runSql(defaultPath(),
                        {QStringLiteral("UPDATE Result_table SET res_date = strftime('%Y-%m-%dT%H:%M:%S.000Z', "
                                        "'2026-03-01', '+' || (rowid % 2) || ' days', '+' || ((rowid * 17) % 97) || "
                                        "' minutes')")});
    }
};

// A click on the date's title, one way then the other: the first page holds the newest (oldest) results by their
// whole date and time, as sqlite3 orders them, and the title keeps the icon of the direction when the model is
// back on the tree.
TEST_F(ResultTreeViewOnDatedResults, TheDateTitleOrdersByTheWholeDateAndTime)
{
    ProfileResultTreeModel* model = builtModel();
    ASSERT_NE(model, nullptr);
    ResultTreeView view;
    show(view, model);
    const int dateColumn = model->columnOfKey(QStringLiteral("res_date"));
    ASSERT_GE(dateColumn, 0);
    const QImage ascendingIcon = QIcon(QStringLiteral(":/img/icones/up.png")).pixmap(16).toImage();
    const QImage descendingIcon = QIcon(QStringLiteral(":/img/icones/down.png")).pixmap(16).toImage();
    ASSERT_FALSE(ascendingIcon.isNull());
    for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
        const bool ascending = order == Qt::AscendingOrder;
        SCOPED_TRACE(ascending ? "oldest first" : "newest first");
        QSignalSpy sorted(model, &ProfileResultTreeModel::updated);
        view.form()->tWdgFilter->horizontalHeader()->setSortIndicator(dateColumn, order);
        ASSERT_TRUE(sorted.count() > 0 || sorted.wait(20000));
        ASSERT_EQ(view.getModel(), model);
        QStringList shown;
        for (int r = 0; r < view.getRowCount(); ++r) {
            const CommonResultDataStruct result = model->getResultFromRow(r).commonResultData();
            shown << QStringLiteral("%1|%2").arg(result.tuId).arg(result.resNum);
        }
        ASSERT_FALSE(shown.isEmpty());
        QStringList expected;
        for (const QVariant& v : column(QStringLiteral("SELECT res_tuID || '|' || res_resNum FROM Result_table WHERE "
                                                       "res_type BETWEEN 1 AND 4 ORDER BY res_date %1 LIMIT %2")
                                            .arg(ascending ? QStringLiteral("ASC") : QStringLiteral("DESC"))
                                            .arg(shown.size())))
            expected << v.toString();
        EXPECT_EQ(shown, expected);
        const QTableWidgetItem* title = view.form()->tWdgFilter->horizontalHeaderItem(dateColumn);
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->icon().pixmap(16).toImage(), ascending ? ascendingIcon : descendingIcon);
    }
}

// A click on a title that does not sort (the PSet name) gives it no sort icon and starts no query: the header keeps
// the sort the list shows, so that the next click on the number's title turns its order round.
TEST_F(ResultTreeViewOnResults, ATitleThatDoesNotSortTakesNoSortIndicator)
{
    ProfileResultTreeModel* model = builtModel();
    ASSERT_NE(model, nullptr);
    ResultTreeView view;
    show(view, model);
    view.resize(1600, 400);
    view.show();
    QHeaderView* header = view.form()->tWdgFilter->horizontalHeader();
    const int numberColumn = model->columnOfKey(QStringLiteral("res_resNum"));
    const int nameColumn = model->columnOfKey(QStringLiteral("PsetName"));
    ASSERT_GE(numberColumn, 0);
    ASSERT_GE(nameColumn, 0);
    ASSERT_FALSE(model->headerData(nameColumn, Qt::Horizontal, ProfileResultTreeModel::HeaderFilterableRole).toBool());
    const auto click = [header](int section) {
        QTest::mouseClick(
            header->viewport(), Qt::LeftButton, {},
            QPoint(header->sectionViewportPosition(section) + header->sectionSize(section) / 2, header->height() / 2));
    };
    const auto icon = [&view](int section) {
        return view.form()->tWdgFilter->horizontalHeaderItem(section)->icon().pixmap(16).toImage();
    };
    const QImage descending = QIcon(QStringLiteral(":/img/icones/down.png")).pixmap(16).toImage();
    const QImage ascending = QIcon(QStringLiteral(":/img/icones/up.png")).pixmap(16).toImage();
    // The profile's sort: the numbers, newest first.
    EXPECT_EQ(icon(numberColumn), descending);
    EXPECT_EQ(header->sortIndicatorSection(), numberColumn);

    QSignalSpy updated(model, &ProfileResultTreeModel::updated);
    click(nameColumn);
    EXPECT_FALSE(updated.wait(100));
    EXPECT_EQ(view.getModel(), model);
    EXPECT_TRUE(icon(nameColumn).isNull());
    EXPECT_EQ(icon(numberColumn), descending);
    EXPECT_EQ(header->sortIndicatorSection(), numberColumn);
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::DescendingOrder);
    EXPECT_EQ(model->profile().sSortColumn, QStringLiteral("res_resNum"));

    click(numberColumn);
    ASSERT_TRUE(updated.count() > 0 || updated.wait(20000));
    EXPECT_TRUE(model->profile().bSortAscending);
    EXPECT_EQ(icon(numberColumn), ascending);
}

TEST_F(ResultTreeViewOnResults, TheFirstPageUnderTheFilterRow)
{
    ProfileResultTreeModel* model = builtModel();
    ASSERT_NE(model, nullptr);
    ResultTreeView view;
    QSignalSpy pages(&view, qOverload<int, bool>(&ResultTreeView::sg_PageCount));
    show(view, model);
    EXPECT_EQ(view.getRowCount(), 5);
    EXPECT_GE(pages.count(), 1);
    // One filter column per model column, titled as the model; a menu button where the column has a menu.
    QTableWidget* filter = view.form()->tWdgFilter;
    ASSERT_EQ(filter->columnCount(), model->columnCount());
    for (int i = 0; i < model->columnCount(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(filter->horizontalHeaderItem(i)->text(), model->headerData(i, Qt::Horizontal).toString());
        const bool hasMenu = view.columnMenus().contains(model->columnEnums().at(i));
        EXPECT_EQ(qobject_cast<FilterMenu*>(filter->cellWidget(0, i)) != nullptr, hasMenu);
    }
    // The profile sorts by result number, newest first.
    const int sorted = model->columnOfKey(QStringLiteral("res_resNum"));
    ASSERT_GE(sorted, 0);
    EXPECT_EQ(model->getResultFromRow(0).commonResultData().resNum,
              column(QStringLiteral("SELECT MAX(res_resNum) FROM Result_table")).value(0).toInt());
    // The curve-selection column's cell holds the select-all box when the profile shows it.
    EXPECT_EQ(view.selectAllBox() != nullptr, model->columnEnums().contains(PROFILE_COL_CURVES_SELECTION));

    QSignalSpy none(&view, &ResultTreeView::sg_noModel);
    view.setModel(nullptr);
    EXPECT_EQ(none.count(), 1);
    EXPECT_EQ(view.getRowCount(), 0);
    EXPECT_EQ(view.form()->stackedWidget->currentWidget(), view.form()->pageWait);
    EXPECT_EQ(view.form()->progressBar->maximum(), 0);
}

TEST_F(ResultTreeViewOnResults, TheSelectionIsSentOnAsResultOrToolLine)
{
    ProfileResultTreeModel* model = builtModel();
    ASSERT_NE(model, nullptr);
    ResultTreeView view;
    show(view, model);
    QSignalSpy results(&view,
                       qOverload<CommonResultDataStruct, int, QModelIndex, bool>(&ResultTreeView::sg_sendSelectRow));
    QSignalSpy tools(&view, qOverload<ResultToolRow, QModelIndex, bool>(&ResultTreeView::sg_sendSelectRow));
    QSignalSpy cleared(&view, &ResultTreeView::sg_selectionCleared);
    // A result line: its common part, spindle -1.
    view.getTreeView()->selectionModel()->select(model->index(1, 0),
                                                 QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    ASSERT_EQ(results.count(), 1);
    EXPECT_EQ(results.at(0).at(0).value<CommonResultDataStruct>().resNum,
              model->getResultFromRow(1).commonResultData().resNum);
    EXPECT_EQ(results.at(0).at(1).toInt(), -1);
    EXPECT_FALSE(results.at(0).at(3).toBool());
    EXPECT_TRUE(tools.isEmpty());
    // A tool line: its row, of the spindle it shows.
    const QModelIndex tool = selectToolLine(view, model);
    ASSERT_TRUE(tool.isValid());
    ASSERT_EQ(tools.count(), 1);
    const ResultToolRow row = tools.at(0).at(0).value<ResultToolRow>();
    EXPECT_EQ(tools.at(0).at(1).value<QModelIndex>(), tool);
    EXPECT_EQ(row.rowType, ResultToolRow::ROW_TYPE_TIGHTENING);
    EXPECT_EQ(results.count(), 1);
    // Clearing reports once and leaves nothing selected.
    QMetaObject::invokeMethod(&view, "clearSelection");
    EXPECT_EQ(cleared.count(), 1);
    EXPECT_TRUE(view.getTreeView()->getSelectedIndexes().isEmpty());
}

TEST_F(ResultTreeViewOnResults, CSVExportsWithAndWithoutByteOrderMark)
{
    ProfileResultTreeModel* model = builtModel(4);
    ASSERT_NE(model, nullptr);
    ResultTreeView view;
    show(view, model);
    ASSERT_FALSE(model->isAllLoaded());
    const QString csvPath = m_folder.file(QStringLiteral("view.csv"));
    const QString scanPath = m_folder.file(QStringLiteral("scan.csv"));

    // The whole view: the file asked for at once, then every row written while it is read, the model staying
    // at its first page; the file is the model's own writer's once the model has loaded everything.
    m_asker.files.push_back(csvPath);
    view.onCSVExport();
    // Asked before any row is read.
    ASSERT_EQ(m_asker.fileDialogs.size(), 1);
    EXPECT_TRUE(m_asker.fileDialogs.at(0).contains(QStringLiteral("CSV File (*.csv)")));
    EXPECT_TRUE(m_asker.fileDialogPlaces.at(0).startsWith(ProfileResultTreeModel::exportFolder() + QLatin1Char('/')));
    EXPECT_FALSE(m_asker.fileDialogPlaces.at(0).contains(QLatin1Char(' ')));
    // Its wait box counts the results read.
    LoadingWheel* wheel = shownWaitBox();
    ASSERT_NE(wheel, nullptr);
    ASSERT_NE(view.runningExport(), nullptr);
    emit view.runningExport()->sg_progress(12000, 190930);
    EXPECT_TRUE(wheel->progressBar()->isTextVisible());
    EXPECT_EQ(wheel->progressBar()->text(), QStringLiteral("12000 / 190930"));
    EXPECT_TRUE(wheel->grab().save(QStringLiteral(KELVO_ARTIFACTS_DIR "/result-tree-view-export-wheel.png")));
    ASSERT_TRUE(waitForExport(m_asker, 0));
    EXPECT_FALSE(model->isAllLoaded()) << "the view stays at its page";
    const QByteArray csv = fileBytes(csvPath);
    ASSERT_TRUE(csv.startsWith("\xEF\xBB\xBF"));
    EXPECT_FALSE(csv.contains('\r'));
    const int results = column(QStringLiteral("SELECT COUNT(*) FROM Result_table")).value(0).toInt();
    EXPECT_GT(csv.count('\n'), results);
    ASSERT_EQ(m_asker.opened.size(), 1);
    EXPECT_EQ(m_asker.opened.at(0).toLocalFile(), csvPath);

    // The result scan: no byte-order mark, its file head first.
    m_asker.files.push_back(scanPath);
    view.onCSVResultScanExport();
    ASSERT_TRUE(waitForExport(m_asker, 1));
    const QByteArray scan = fileBytes(scanPath);
    ASSERT_FALSE(scan.isEmpty());
    EXPECT_FALSE(scan.startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(scan.startsWith("\"File revision:4\"\n")) << scan.left(40).toStdString();
    EXPECT_TRUE(m_asker.fileDialogPlaces.at(1).endsWith(QStringLiteral("_ResultScan")));
    EXPECT_EQ(m_asker.opened.size(), 2);

    // Both as the model's writers write them once it has loaded every row.
    QSignalSpy all(model, &ProfileResultTreeModel::sg_AllIsLoaded);
    model->loadAll();
    ASSERT_TRUE(model->isAllLoaded() || all.wait(20000));
    QString expected;
    {
        QTextStream stream(&expected);
        model->exportCSV(stream);
    }
    EXPECT_EQ(csv.mid(3), expected.toUtf8());
    QSignalSpy scanLoaded(model, &ProfileResultTreeModel::sg_AllIsLoaded);
    model->loadAllResultScan();
    ASSERT_TRUE(scanLoaded.wait(20000));
    QString expectedScan;
    {
        QTextStream stream(&expectedScan);
        model->exportResultScan(stream);
    }
    EXPECT_EQ(scan, expectedScan.toUtf8());

    // A cancelled dialog writes and opens nothing; a file that cannot be written is reported and not opened.
    const QString cancelled = m_folder.file(QStringLiteral("cancelled.csv"));
    view.onCSVExport();
    EXPECT_FALSE(QFile::exists(cancelled));
    m_asker.files.push_back(m_folder.file(QStringLiteral("missing/folder/view.csv")));
    view.onCSVExport();
    EXPECT_EQ(m_asker.fileDialogs.size(), 4);
    EXPECT_EQ(m_asker.opened.size(), 2);
    ASSERT_EQ(m_asker.criticals.size(), 1);
    EXPECT_TRUE(m_asker.criticals.at(0).contains(QStringLiteral("missing/folder/view.csv")));
    // The box names the reason, as the file system gave it.
    EXPECT_TRUE(m_asker.criticals.at(0).endsWith(QStringLiteral("\nNo such file or directory")))
        << m_asker.criticals.at(0).toStdString();
    // A name longer than the file system takes (a hand-typed one; the proposals are never so long): the same, with
    // its own reason.
    m_asker.files.push_back(m_folder.file(QString(140, QChar(0x00DC)) + QStringLiteral(".csv")));
    view.onCSVExport();
    EXPECT_TRUE(EventWait::until([&] { return m_asker.criticals.size() > 1; }, 20000));
    ASSERT_EQ(m_asker.criticals.size(), 2) << m_asker.opened.size();
    EXPECT_TRUE(m_asker.criticals.at(1).endsWith(QStringLiteral("\nFile name too long")))
        << m_asker.criticals.at(1).toStdString();
}

// A view closed while its export runs: the export stops with it, its wait box goes, and nothing half-written
// stays. Another program holds the results file from before the export to after the close, so that the export has
// its file open and waits for the results when the view closes. The close does not wait for the other program: it
// returns, and the program answers, while the file is still held. The hold lets go by itself after a bound far
// shorter than the busy time-out, so that a close that waits for it ends, and the test tells so.
TEST_F(ResultTreeViewOnResults, AViewClosedDuringItsExportLeavesNoPartialFile)
{
    ProfileResultTreeModel* model = builtModel(4);
    ASSERT_NE(model, nullptr);
    const QString folder = m_folder.file(QStringLiteral("closing"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/closing.csv");
    {
        const apptest::BusyTimeoutScope timeout(600000);
        apptest::HeldReadThread held(loadedPath(), apptest::HeldFileLock::Exclusive, 20000);
        {
            ResultTreeView view;
            show(view, model);
            held.take();
            m_asker.files.push_back(path);
            view.onCSVExport();
            ASSERT_EQ(m_asker.fileDialogs.size(), 1);
            const QPointer<LoadingWheel> wheel = shownWaitBox();
            ASSERT_FALSE(wheel.isNull());
            ASSERT_TRUE(EventWait::until(
                [&] { return wheel && wheel->messageLabel()->text() == LoadingWheel::heldFileText(); }, 20000));
            ASSERT_NE(view.runningExport(), nullptr);
        }
        bool answered = false;
        QTimer::singleShot(0, [&] { answered = true; });
        EXPECT_TRUE(EventWait::until([&] { return answered && shownWaitBox() == nullptr; }, 5000));
        EXPECT_FALSE(held.letGoByItself()) << "the close waited for the other program";
        held.release();
    }
    QTest::qWait(100);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList());
    EXPECT_TRUE(m_asker.criticals.isEmpty());
    EXPECT_TRUE(m_asker.opened.isEmpty());
}

// Escape on the export's wait box stops the export as its Abort does: nothing under the chosen name, no word of
// a saved file, the box gone. The file is held by another program meanwhile, so that the export is still reading
// when the key comes, and still held when the export has ended.
TEST_F(ResultTreeViewOnResults, EscapeOnTheExportsWaitBoxStopsItAsAbortDoes)
{
    ProfileResultTreeModel* model = builtModel(4);
    ASSERT_NE(model, nullptr);
    ResultTreeView view;
    show(view, model);
    const QString folder = m_folder.file(QStringLiteral("stopped"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const struct {
        const char* name;
        void (*stop)(LoadingWheel*);
    } ways[] = {
        {"abort", [](LoadingWheel* wheel) { QTest::mouseClick(wheel->abortButton(), Qt::LeftButton); }},
        {"escape", [](LoadingWheel* wheel) { QTest::keyClick(wheel, Qt::Key_Escape); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        {
            // The export waits for the file as long as the test holds it, however long the key takes to come.
            const apptest::BusyTimeoutScope timeout(600000);
            const apptest::HeldFileLock held(loadedPath(), apptest::HeldFileLock::Exclusive);
            m_asker.files.push_back(folder + QLatin1Char('/') + QLatin1String(way.name) + QStringLiteral(".csv"));
            view.onCSVExport();
            const QPointer<LoadingWheel> wheel = shownWaitBox();
            ASSERT_FALSE(wheel.isNull());
            ASSERT_NE(view.runningExport(), nullptr);
            // The lock is of the file the view reads: the box tells that the export waits for it.
            ASSERT_TRUE(EventWait::until(
                [&] { return wheel && wheel->messageLabel()->text() == LoadingWheel::heldFileText(); }, 20000));
            way.stop(wheel);
            // The stop ends the export's wait while the file is still held.
            EXPECT_TRUE(EventWait::until([&] { return view.runningExport() == nullptr && !shownWaitBox(); }, 20000));
        }
        QTest::qWait(100);
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList());
        EXPECT_TRUE(m_asker.opened.isEmpty());
        EXPECT_TRUE(m_asker.informations.isEmpty()) << m_asker.informations.join(' ').toStdString();
        EXPECT_TRUE(m_asker.criticals.isEmpty()) << m_asker.criticals.join(' ').toStdString();
    }
}

// The export's wait box tells, from its first paint, none written yet of the view's count: another program holds
// the file, so that no result is read while the box is looked at.
TEST_F(ResultTreeViewOnResults, TheExportsWaitBoxTellsTheViewsCountBeforeAnyResultIsRead)
{
    ProfileResultTreeModel* model = builtModel(4);
    ASSERT_NE(model, nullptr);
    ResultTreeView view;
    show(view, model);
    ASSERT_TRUE(EventWait::until([&] { return model->rowMaker()->queryCopy().recordCount >= 0; }, 20000));
    const int count = model->rowMaker()->queryCopy().recordCount;
    ASSERT_GT(count, 4);
    {
        // The export waits for the file as long as the test holds it, however long the box takes to be shown.
        const apptest::BusyTimeoutScope timeout(600000);
        const apptest::HeldFileLock held(loadedPath(), apptest::HeldFileLock::Exclusive);
        m_asker.files.push_back(m_folder.file(QStringLiteral("counted.csv")));
        view.onCSVExport();
        const QPointer<LoadingWheel> wheel = shownWaitBox();
        ASSERT_FALSE(wheel.isNull());
        EXPECT_FALSE(wheel->messageLabel()->text().isEmpty());
        EXPECT_EQ(wheel->progressBar()->text(), QStringLiteral("0 / %1").arg(count));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(wheel));
        ASSERT_FALSE(wheel.isNull());
        EXPECT_EQ(wheel->progressBar()->text(), QStringLiteral("0 / %1").arg(count));
        QTest::keyClick(wheel, Qt::Key_Escape);
    }
    EXPECT_TRUE(EventWait::until([&] { return view.runningExport() == nullptr && !shownWaitBox(); }, 20000));
}

// The result scan proposes a name without extension: the file written is the CSV file its file type promises, and
// when the desktop has no program to open it the user is told where it was written.
TEST_F(ResultTreeViewOnResults, TheResultScanIsWrittenAsCSVAndSaysWhere)
{
    ProfileResultTreeModel* model = builtModel(4);
    ASSERT_NE(model, nullptr);
    ResultTreeView view;
    show(view, model);
    const struct {
        const char* chosen;
        const char* written;
        bool opens;
    } cases[] = {{"scan", "scan.csv", false}, {"named.csv", "named.csv", true}, {"other.txt", "other.txt", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        m_asker.informations.clear();
        m_asker.opened.clear();
        m_asker.files.push_back(m_folder.file(QLatin1String(c.chosen)));
        m_asker.openAnswers.push_back(c.opens);
        view.onCSVResultScanExport();
        ASSERT_TRUE(waitForExport(m_asker, 0));
        const QString written = m_folder.file(QLatin1String(c.written));
        EXPECT_TRUE(fileBytes(written).startsWith("\"File revision:4\"\n"));
        ASSERT_EQ(m_asker.opened.size(), 1);
        EXPECT_EQ(m_asker.opened.at(0).toLocalFile(), written);
        ASSERT_EQ(m_asker.informations.size(), c.opens ? 0 : 1);
        if (!c.opens) {
            EXPECT_TRUE(m_asker.informations.at(0).endsWith(QDir::toNativeSeparators(written)))
                << m_asker.informations.at(0).toStdString();
        }
    }
    EXPECT_FALSE(QFile::exists(m_folder.file(QStringLiteral("scan"))));
}

TEST_F(ResultTreeViewOnResults, TheSelectedLinesAsCSV)
{
    ProfileResultTreeModel* model = builtModel();
    ASSERT_NE(model, nullptr);
    ResultTreeView view;
    show(view, model);
    // Nothing selected: no dialog.
    view.onSelectionCSVExport();
    EXPECT_TRUE(m_asker.fileDialogs.isEmpty());
    const QModelIndex tool = selectToolLine(view, model);
    ASSERT_TRUE(tool.isValid());
    view.getTreeView()->selectionModel()->select(model->index(3, 0),
                                                 QItemSelectionModel::Select | QItemSelectionModel::Rows);
    const QString path = m_folder.file(QStringLiteral("selection.csv"));
    m_asker.files.push_back(path);
    view.onSelectionCSVExport();
    const QByteArray bytes = fileBytes(path);
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    const QStringList lines = QString::fromUtf8(bytes.mid(3)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines.at(0).count(QLatin1Char(';')), model->columnCount());
    // The lines in the tree's order: the tool line of an earlier result, then result 3.
    const int numberColumn = model->columnOfKey(QStringLiteral("res_resNum"));
    ASSERT_GE(numberColumn, 0);
    EXPECT_EQ(lines.at(2).split(QLatin1Char(';')).at(numberColumn).trimmed(),
              QString::number(model->getResultFromRow(3).commonResultData().resNum));
    EXPECT_EQ(m_asker.opened.size(), 1);
}

TEST_F(ResultTreeViewOnResults, SortAndFilterRunANewQueryAndComeBack)
{
    ProfileResultTreeModel* model = builtModel();
    ASSERT_NE(model, nullptr);
    ResultTreeView view;
    show(view, model);
    const QList<QVariant> numbers = column(
        QStringLiteral("SELECT res_resNum FROM Result_table WHERE res_type = 1 ORDER BY res_resNum"));
    ASSERT_GT(numbers.size(), 5);

    // A click on the number's title: ascending, the model away from the tree until its first page is there.
    const int numberColumn = model->columnOfKey(QStringLiteral("res_resNum"));
    ASSERT_GE(numberColumn, 0);
    QSignalSpy sorted(model, &ProfileResultTreeModel::updated);
    view.form()->tWdgFilter->horizontalHeader()->setSortIndicator(numberColumn, Qt::AscendingOrder);
    EXPECT_TRUE(model->profile().bSortAscending);
    ASSERT_TRUE(sorted.count() > 0 || sorted.wait(20000));
    ASSERT_EQ(view.getModel(), model);
    EXPECT_EQ(model->getResultFromRow(0).commonResultData().resNum, numbers.first().toInt());
    // Attached again, the curve-selection column keeps the view's one delegate.
    const int curveColumn = model->columnEnums().indexOf(PROFILE_COL_CURVES_SELECTION);
    ASSERT_GE(curveColumn, 0);
    EXPECT_NE(qobject_cast<CurveSelectionDelegate*>(view.getTreeView()->itemDelegateForColumn(curveColumn)), nullptr);
    EXPECT_EQ(view.findChildren<CurveSelectionDelegate*>().size(), 1);

    // A condition from the number's menu: the results of that number; an empty one leaves the model on the
    // tree; removing the condition brings every result back.
    FilterColumnMenu* menu = view.columnMenus().value(PROFILE_COL_RESULT_NUMBER);
    ASSERT_NE(menu, nullptr);
    Filter one;
    one.values.insert(QStringLiteral("Value"), numbers.at(3));
    one.operators.insert(QStringLiteral("Value"), QStringLiteral("="));
    QSignalSpy filtered(model, &ProfileResultTreeModel::updated);
    emit menu->applyFilter(PROFILE_COL_RESULT_NUMBER, one);
    ASSERT_TRUE(filtered.count() > 0 || filtered.wait(20000));
    ASSERT_EQ(view.getModel(), model);
    // Each unit numbers its own results.
    const int sharing = column(QStringLiteral("SELECT COUNT(*) FROM Result_table WHERE res_type = 1 AND "
                                              "res_resNum = %1")
                                   .arg(numbers.at(3).toInt()))
                            .value(0)
                            .toInt();
    ASSERT_GE(sharing, 1);
    ASSERT_EQ(view.getRowCount(), sharing);
    for (int r = 0; r < sharing; ++r)
        EXPECT_EQ(model->getResultFromRow(r).commonResultData().resNum, numbers.at(3).toInt());
    emit menu->applyFilter(PROFILE_COL_TOOL, Filter());
    EXPECT_EQ(view.getModel(), model);
    QSignalSpy removed(model, &ProfileResultTreeModel::updated);
    emit menu->removeFilter(PROFILE_COL_RESULT_NUMBER);
    ASSERT_TRUE(removed.count() > 0 || removed.wait(20000));
    EXPECT_EQ(view.getModel(), model);
    EXPECT_EQ(view.getRowCount(), 5);
}

TEST_F(ResultTreeViewOnResults, AStoredFilterSetGoesIntoTheMenusAndFiltersOnce)
{
    ProfileResultTreeModel* model = builtModel();
    ASSERT_NE(model, nullptr);
    ResultTreeView view;
    show(view, model);
    const int number
        = column(QStringLiteral("SELECT MIN(res_resNum) FROM Result_table WHERE res_type = 1")).value(0).toInt();
    const int sharing
        = column(QStringLiteral("SELECT COUNT(*) FROM Result_table WHERE res_type = 1 AND res_resNum = %1").arg(number))
              .value(0)
              .toInt();
    ASSERT_GE(sharing, 1);
    struct_FilterConfiguration byNumber;
    byNumber.value = QString::number(number);
    byNumber.valuesType = ARG_TEXT;

    // Put into the number's menu and applied once: only the results of that number.
    QSignalSpy filtered(model, &ProfileResultTreeModel::updated);
    view.setFilters({{PROFILE_COL_RESULT_NUMBER, byNumber}}, true);
    ASSERT_TRUE(filtered.count() > 0 || filtered.wait(20000));
    ASSERT_EQ(view.getModel(), model);
    ASSERT_EQ(view.getRowCount(), sharing);
    for (int r = 0; r < sharing; ++r)
        EXPECT_EQ(model->getResultFromRow(r).commonResultData().resNum, number);
    EXPECT_TRUE(model->hasFilterAt(PROFILE_COL_RESULT_NUMBER));
    // The stored form reads back from the menus.
    const QMap<Enum_ProfileColumn, struct_FilterConfiguration> stored = view.getFilters();
    ASSERT_TRUE(stored.contains(PROFILE_COL_RESULT_NUMBER));
    EXPECT_EQ(stored.value(PROFILE_COL_RESULT_NUMBER).value.toString(), QString::number(number));

    // Without applying: the menus and the model's filter set change, no query runs.
    filtered.clear();
    view.setFilters({}, false);
    EXPECT_FALSE(view.getFilters().contains(PROFILE_COL_RESULT_NUMBER));
    EXPECT_FALSE(model->hasFilterAt(PROFILE_COL_RESULT_NUMBER));
    EXPECT_FALSE(filtered.wait(300));
    EXPECT_EQ(view.getRowCount(), sharing);
}

TEST_F(ResultTreeViewOnResults, TheContextMenuExpandsAndCollapsesTheTree)
{
    ProfileResultTreeModel* model = builtModel();
    ASSERT_NE(model, nullptr);
    ResultTreeView view;
    view.resize(900, 500);
    view.show();
    show(view, model);
    ASSERT_FALSE(QCoreApplication::arguments().contains(QStringLiteral("-dev")));
    // Opens the view's menu, notes its entries and chooses the entry at position choice with the keyboard.
    const auto choose = [&view](int choice) {
        QStringList entries;
        QTimer::singleShot(0, [&entries, choice] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction* action : menu->actions())
                entries << action->text();
            menu->setActiveAction(menu->actions().value(choice));
            QTest::keyClick(menu, Qt::Key_Return);
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(20, 20), view.mapToGlobal(QPoint(20, 20)));
        QCoreApplication::sendEvent(&view, &event);
        return entries;
    };
    const QStringList entries = choose(0);
    EXPECT_EQ(entries, QStringList({QCoreApplication::translate("ResultTreeView", "DCT_MOT_EXPAND_ALL"),
                                    QCoreApplication::translate("ResultTreeView", "DCT_MOT_COLLAPSE_ALL")}))
        << "without -dev, expand and collapse only";
    for (int r = 0; r < model->rowCount(); ++r) {
        if (model->rowCount(model->index(r, 0)) > 0) {
            EXPECT_TRUE(view.getTreeView()->isExpanded(model->index(r, 0))) << r;
        }
    }
    choose(1);
    for (int r = 0; r < model->rowCount(); ++r)
        EXPECT_FALSE(view.getTreeView()->isExpanded(model->index(r, 0))) << r;
}

TEST_F(ResultTreeViewOnResults, SelectAllWalksTheToolLinesOnce)
{
    ProfileResultTreeModel* model = builtModel();
    ASSERT_NE(model, nullptr);
    ResultTreeView view;
    show(view, model);
    ASSERT_NE(view.selectAllBox(), nullptr) << "the profile shows the curve-selection column";
    QSignalSpy tools(&view, qOverload<ResultToolRow, QModelIndex, bool>(&ResultTreeView::sg_sendSelectRow));
    QSignalSpy results(&view,
                       qOverload<CommonResultDataStruct, int, QModelIndex, bool>(&ResultTreeView::sg_sendSelectRow));
    QSignalSpy synchro(&view, &ResultTreeView::sg_checkEventMarkerSynchroValidity);
    QSignalSpy cleared(&view, &ResultTreeView::sg_selectionCleared);
    // Checked: every tool line not marked selected is sent on as a multiple selection, each once.
    view.selectAllBox()->setChecked(true);
    EXPECT_GE(tools.count(), model->rowCount());
    QSet<QPair<int, quintptr>> sent;
    for (const QList<QVariant>& signal : qAsConst(tools)) {
        EXPECT_TRUE(signal.at(2).toBool());
        const QModelIndex index = signal.at(1).value<QModelIndex>();
        sent.insert(qMakePair(index.row(), reinterpret_cast<quintptr>(index.internalPointer())));
    }
    EXPECT_EQ(sent.size(), tools.count());
    EXPECT_TRUE(results.isEmpty());
    EXPECT_EQ(synchro.count(), 1);
    // Unchecked: no line is marked selected (the curve panel marks them), so none is sent; the selection is cleared.
    tools.clear();
    view.selectAllBox()->setChecked(false);
    EXPECT_TRUE(tools.isEmpty());
    EXPECT_EQ(synchro.count(), 2);
    EXPECT_EQ(cleared.count(), 1);
    // Set by the panel: no walk.
    view.checkSelectAll_slot(true);
    EXPECT_TRUE(view.selectAllBox()->isChecked());
    EXPECT_TRUE(tools.isEmpty());
    EXPECT_EQ(synchro.count(), 2);
}

TEST_F(ResultTreeViewOnResults, TheCurveEntryNeedsAToolLineWithAStoredCurve)
{
    ProfileResultTreeModel* model = builtModel();
    ASSERT_NE(model, nullptr);
    ResultTreeView view;
    show(view, model);
    EXPECT_FALSE(view.selectedCurveExists()) << "nothing selected";
    view.getTreeView()->selectionModel()->select(model->index(0, 0),
                                                 QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    EXPECT_FALSE(view.selectedCurveExists()) << "a result line";
    const QModelIndex tool = selectToolLine(view, model);
    ASSERT_TRUE(tool.isValid());
    EXPECT_TRUE(view.selectedCurveExists()) << "a tool line with its curve";
    sql({QStringLiteral("DELETE FROM CurvesResults_table")});
    EXPECT_FALSE(view.selectedCurveExists()) << "a tool line whose curve is not stored";
}

// The statements the view runs on the GUI thread are counted.
class ResultTreeViewCounted : public ResultTreeViewOnResults {
protected:
    void SetUp() override
    {
        apptest::GuiThreadStatements::install();
        ResultTreeViewOnResults::SetUp();
    }
};

// A right-click on a tool line opens the menu without a read of the results file on the GUI thread, which waited
// there for another program's lock before the menu showed: the stored curve is looked up only for the developer's
// entries.
TEST_F(ResultTreeViewCounted, TheMenuOfAToolLineReadsNothingOnTheGuiThreadWithoutTheDeveloperEntries)
{
    ASSERT_FALSE(QCoreApplication::arguments().contains(QStringLiteral("-dev")));
    ProfileResultTreeModel* model = builtModel();
    ASSERT_NE(model, nullptr);
    ResultTreeView view;
    show(view, model);
    ASSERT_TRUE(selectToolLine(view, model).isValid());
    ASSERT_TRUE(view.selectedCurveExists());
    QStringList shown;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (QAction* action : menu->actions())
                shown << action->text();
            menu->close();
        }
    });
    closer.start(20);
    apptest::GuiThreadStatements::take();
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5));
    QCoreApplication::sendEvent(&view, &click);
    QStringList texts;
    EXPECT_EQ(apptest::GuiThreadStatements::take(&texts), 0) << texts.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(shown.size(), 2) << shown.join(QLatin1Char(',')).toStdString();
}

// A second result under the same number, unit, PSet and second as the one exported, stored before it and
// holding another result: the export finds the selected one by its GUID.
class ResultTreeViewMarkup : public ResultTreeViewOnResults {
protected:
    void prepareDatabase() override
    {
        const QString file = defaultPath();
        const QVariantList newest = apptest::selectColumn(
            file, QStringLiteral("SELECT rowid FROM Result_table ORDER BY res_resNum DESC LIMIT 2"));
        ASSERT_EQ(newest.size(), 2);
        m_twin = newest.at(1).toLongLong();
        apptest::runSql(file, {QStringLiteral("UPDATE Result_table SET (res_resNum, res_tuID, res_psetNum, res_date) = "
                                              "(SELECT res_resNum, res_tuID, res_psetNum, res_date FROM Result_table "
                                              "WHERE rowid = %1) WHERE rowid = %2")
                                   .arg(newest.at(0).toLongLong())
                                   .arg(m_twin)});
    }
    qint64 m_twin = 0;
};

TEST_F(ResultTreeViewMarkup, StoredResultAndCurveReadBackEqual)
{
    ProfileResultTreeModel* model = builtModel();
    ASSERT_NE(model, nullptr);
    ResultTreeView view;
    show(view, model);
    // A result line has no stored object of its own: nothing is asked or written.
    view.getTreeView()->selectionModel()->select(model->index(0, 0),
                                                 QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    QMetaObject::invokeMethod(&view, "exportResultMarkupFile");
    QMetaObject::invokeMethod(&view, "exportCurveMarkupFile");
    EXPECT_TRUE(m_asker.fileDialogs.isEmpty());

    // The tool line of the newest result.
    const QModelIndex tool = selectToolLine(view, model);
    ASSERT_TRUE(tool.isValid());
    const auto* id = static_cast<const ProfileResultTreeModel::IndexIdentifier*>(tool.internalPointer());
    const ResultTreeData result = model->getResult(id->iResultIndex);
    const CommonResultDataStruct& common = result.commonResultData();
    ASSERT_FALSE(common.resultGuidFirstPart.isEmpty());
    const QVariantList twins = column(
        QStringLiteral("SELECT COUNT(*) FROM Result_table WHERE res_resNum = %1").arg(common.resNum));
    ASSERT_EQ(twins.value(0).toInt(), 2) << "the twin shares the number";

    const QString resultPath = m_folder.file(QStringLiteral("result.result"));
    m_asker.files.push_back(resultPath);
    QMetaObject::invokeMethod(&view, "exportResultMarkupFile");
    ASSERT_EQ(m_asker.fileDialogs.size(), 1);
    EXPECT_TRUE(m_asker.fileDialogs.at(0).contains(QStringLiteral("Result markup file (*.result)")));
    EXPECT_TRUE(m_asker.fileDialogPlaces.at(0).endsWith(QLatin1Char('/') + QString::number(common.resNum)
                                                        + QStringLiteral(".result")));
    const QByteArray resultText = fileBytes(resultPath);
    ASSERT_FALSE(resultText.isEmpty());
    EXPECT_FALSE(resultText.startsWith("\xEF\xBB\xBF"));
    const QVariantList stored = column(QStringLiteral("SELECT res_markup FROM Result_table WHERE "
                                                      "res_GUIDFirstPart = '%1' AND res_GUIDSecondPart = '%2'")
                                           .arg(common.resultGuidFirstPart, common.resultGuidSecondPart));
    ASSERT_EQ(stored.size(), 1);
    const QByteArray storedResult = binaryOfStored<Result>(stored.at(0).toByteArray());
    ASSERT_FALSE(storedResult.isEmpty());
    EXPECT_EQ(binaryOfMarkup<Result>(resultText), storedResult);
    const QVariantList twin = column(
        QStringLiteral("SELECT res_markup FROM Result_table WHERE rowid = %1").arg(m_twin));
    EXPECT_NE(binaryOfStored<Result>(twin.value(0).toByteArray()), storedResult) << "the twin holds another result";

    // The curve of the line's spindle; the context menu offers it.
    const ResultToolRow row = result.getRow(*id, tool.row());
    const ToolDataStruct toolData = common.mapToolData.value(row.iSpindleId);
    EXPECT_TRUE(ResultTreeView::storedCurveExists(toolData.curveGuidFirstPart, toolData.curveGuidSecondPart));
    EXPECT_FALSE(ResultTreeView::storedCurveExists(0, 0));
    const QString curvePath = m_folder.file(QStringLiteral("curve.curve"));
    m_asker.files.push_back(curvePath);
    QMetaObject::invokeMethod(&view, "exportCurveMarkupFile");
    ASSERT_EQ(m_asker.fileDialogs.size(), 2);
    EXPECT_TRUE(m_asker.fileDialogs.at(1).contains(QStringLiteral("Curve markup file (*.curve)")));
    const QByteArray curveText = fileBytes(curvePath);
    ASSERT_FALSE(curveText.isEmpty());
    EXPECT_FALSE(curveText.startsWith("\xEF\xBB\xBF"));
    const QVariantList storedCurve = column(QStringLiteral("SELECT curve_markup FROM CurvesResults_table WHERE "
                                                           "curve_GUIDFirstPart = '%1' AND curve_GUIDSecondPart = '%2'")
                                                .arg(toolData.curveGuidFirstPart)
                                                .arg(toolData.curveGuidSecondPart));
    ASSERT_EQ(storedCurve.size(), 1);
    const QByteArray storedCurveBinary = binaryOfStored<Curve>(storedCurve.at(0).toByteArray());
    ASSERT_FALSE(storedCurveBinary.isEmpty());
    EXPECT_EQ(binaryOfMarkup<Curve>(curveText), storedCurveBinary);
    EXPECT_EQ(m_asker.opened.size(), 2);
    EXPECT_TRUE(m_asker.criticals.isEmpty());

    // Stored objects that cannot be read: each export is told, and no file is asked for.
    sql({QStringLiteral("UPDATE Result_table SET res_markup = x'00'"),
         QStringLiteral("DELETE FROM CurvesResults_table")});
    QMetaObject::invokeMethod(&view, "exportResultMarkupFile");
    QMetaObject::invokeMethod(&view, "exportCurveMarkupFile");
    EXPECT_EQ(m_asker.fileDialogs.size(), 2);
    ASSERT_EQ(m_asker.criticals.size(), 2);
    const QString notWritten = QCoreApplication::translate("ResultTreeView", "DCT_MOT_FILE_NOT_WRITTEN");
    EXPECT_TRUE(
        m_asker.criticals.at(0).startsWith(QCoreApplication::translate("ResultTreeView", "DCT_MOT_EXPORT_RESULT_MARKUP")
                                           + QStringLiteral(": ") + notWritten + QLatin1Char('\n')))
        << m_asker.criticals.at(0).toStdString();
    EXPECT_TRUE(
        m_asker.criticals.at(1).startsWith(QCoreApplication::translate("ResultTreeView", "DCT_MOT_EXPORT_CURVE_MARKUP")
                                           + QStringLiteral(": ") + notWritten + QLatin1Char('\n')))
        << m_asker.criticals.at(1).toStdString();
}

} // namespace resulttreeviewtest
