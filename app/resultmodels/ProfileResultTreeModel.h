// ProfileResultTreeModel: the paged tree of a result view for one view profile. Its top-level rows are the
// results of one page of the row query, with the tool groups and the step lines of each result beneath (the
// result's row layout decides the shape). The model keeps every result loaded so far, arranges the displayed
// ones into pages of a fixed size, and has its row-building thread load missing pages; sorting and SQL-side
// filters run new queries, row-side filters re-test what is loaded.
// The row-building thread builds the results (ResultTreeData) off the GUI thread and hands them over with
// queued signals that carry the token of their request; the model places them on the GUI thread, drops the
// replies of requests it has given up, and tells the view (model reset, refresh()). The store therefore only
// changes on the GUI thread, and the view may read it while a load runs.
// GUI thread only.
#pragma once

#include "database/HeldWaitGate.h"
#include "resultitems/ControllerDataStruct.h"
#include "resultitems/GUIDData.h"
#include "resultmodels/PsetDataStruct.h"
#include "resultmodels/ResultToolRowHybridFilterFactory.h"
#include "resultmodels/ResultTreeData.h"
#include "resultmodels/RowLoadReply.h"
#include "resultmodels/RowLoadingMode.h"
#include "settings/CustomViewProfile.h"
#include "filters/Filter.h"
#include "filters/FilterConfiguration.h"

#include <QAbstractItemModel>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

class LoadingWheel;
class QSqlDriver;
class QSqlQuery;
class QTextStream;
class QWidget;
class ResultRowMakerThread;
struct CommonResultDataStruct;

class ProfileResultTreeModel : public QAbstractItemModel {
    Q_OBJECT

public:
    using IndexIdentifier = ResultTreeData::IndexIdentifier;

    // Header roles beyond Qt's: the column key, the column number, whether the column is filterable.
    enum HeaderRole { HeaderKeyRole = 256, HeaderColumnRole = 257, HeaderFilterableRole = 258 };

    explicit ProfileResultTreeModel(QObject* parent = nullptr);
    ~ProfileResultTreeModel() override;

    // Item model.
    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // The header value of a column (key and number) for a role: texts for display and tool tip, the filter icon
    // for decoration on a filterable column, the key, the number and the filterable flag for the roles above.
    static QVariant headerValue(const QString& key, int column, int role);
    // Selectable and enabled; also user-checkable in the curve-selection column (position curveColumn, -1 none).
    static Qt::ItemFlags flagsOf(int column, int curveColumn);
    // The ORDER BY terms a sort on a column key writes, comma-separated (each takes the sort's direction).
    static QString sortAttributeOfKey(const QString& key);

    // The result behind top-level row row of the current page; an empty one out of range (logged).
    ResultTreeData getResultFromRow(const int& row) const;
    // Entry resultIndex of the loaded results; an empty one out of range (logged).
    ResultTreeData getResult(const int& resultIndex) const;
    int pageCount() const;
    int pageSize() const;
    int currentPage() const;
    bool isAllLoaded() const;
    int columnOfKey(const QString& key) const;
    QString selectionControllerName() const;
    static QString headerText(const QString& key);

    // Sorting, filters, profile.
    // A new query in the order of the column, true when one started; false for a column whose title does not sort
    // (role 258 false), which leaves the sort as it is and tells nothing.
    bool sortData(int column, Qt::SortOrder order);
    bool addFilter(const Enum_ProfileColumn& column, const Filter& filter, bool apply);
    bool hasFilterAt(const Enum_ProfileColumn& column) const;
    void setFilters(const QMap<Enum_ProfileColumn, Filter>& filters);
    // While false, filter changes only change the filter set; applyFilter() then runs one query.
    void setAutoApply(bool autoApply) { m_bAutoApply = autoApply; }
    void filterLastStep();
    int filterLoadedResults();
    // The filter of the last-step flag (column 84): passes the rows whose flag is set.
    static Filter lastStepFilter();

    // Placing what the row-building thread built (GUI thread): the controller record of a new selection, and
    // one result appended to the loaded ones or inserted at resultIndex / displayed position rowIndex. The
    // common-part forms apply the model's row-side filters to the rows first; the built forms take the rows'
    // visibility as the builder set it. 1 when the result is displayed, 0 when all its lines are filtered out.
    void beginSelection(const ControllerDataStruct& controller);
    int appendResult(const CommonResultDataStruct& common, QList<ResultToolRow> rows);
    int insertResult(const CommonResultDataStruct& common, QList<ResultToolRow> rows, int resultIndex, int rowIndex);
    int appendResult(ResultTreeData result);
    int insertResult(ResultTreeData result, int resultIndex, int rowIndex);
    void shiftIdentifiers(int fromRow, int resultDelta, int rowDelta);
    void shiftPageOffsets(int fromPage, int delta);
    bool isLoadingPageEmpty() const;
    bool hasHolePage() const;
    bool isResultListEmpty() const;

    // Whether batch decrements are shown (the row thread's developer mode, from the command line): the
    // statements the filter factory writes select them only then. Before a query is handed over.
    void setDeveloperMode(bool developerMode);

    // What the other parts of the result views read.
    ResultToolRowHybridFilterFactory* filterFactory();
    ResultRowMakerThread* rowMaker() const;
    // The widget whose window the model's wait boxes (sorting, filtering, loading) stand over: the view that shows
    // the model; the main window while none is given, once it has gone or while its window is hidden.
    void setWaitBoxOwner(QWidget* widget);
    const sCustomViewProfile& profile() const;
    const ControllerDataStruct& controller() const;
    const QStringList& columnKeys() const;
    const QList<Enum_ProfileColumn>& columnEnums() const;
    const QList<QPair<int, int>>& pageTable() const;
    int resultCount() const;
    int displayedResultCount() const;

    // Exports (ProfileResultTreeModelExports.cpp). The writers only append to the stream; the file writers put
    // the file in place only once complete (UTF-8; the CSV export with a byte-order mark, the result scan
    // without) and give false, logged, when it cannot be written, an earlier file then staying as it was.
    // The proposed name of the CSV export, from the tree selection ("/" in stored names becomes "_").
    QString exportFileName() const;
    // The proposed name of the result-scan file: controller name, date, time, "ResultScan", without blanks.
    QString resultScanFileName() const;
    void exportCSV(QTextStream& stream) const;
    // The column headers of the CSV exports, each on one line (a line break becomes a blank).
    QStringList exportHeaders() const;
    void exportResultScan(QTextStream& stream) const;
    // The file head of the result scan: the controller's MAC address and name, the PSet number, the line count.
    static void exportResultScanHead(QTextStream& stream, const QString& mac, const QString& controller, int pset,
                                     int lines);
    bool writeCSVFile(const QString& path) const;
    bool writeResultScanFile(const QString& path) const;
    // The folder the export dialogs open in: Exports in the per-user data folder, made when missing.
    static QString exportFolder();
    // Opens a written export with the desktop's program for it (through the user asker).
    static bool openExportedFile(const QString& path);

public slots:
    void setRecordCount(int iRecord);
    void applyFilter();
    void removeFilter(Enum_ProfileColumn eField, bool apply);
    void removeFilter(Enum_ProfileColumn eField);
    void clear();
    void setProfile(sCustomViewProfile profile);
    void setProfileFromModelMaker(sCustomViewProfile profile);
    void onAllIsLoaded();
    void loadAll();
    void setPageSize(int iPageSize);
    void loadPage(int iPage);
    void nextPage();
    void previousPage();
    void firstPage();
    void lastPage();
    void loadAllResultScan();

signals:
    void sg_clearSelection();
    void refresh();
    void sg_pageCount(int iPageCount, bool bActive);
    void sg_pageCount(int iPageCount, int iCurrentPage, bool bActive);
    // The model shows page iPage now (a page move landed, or a page asked for came back empty); the views' page
    // box follows it.
    void sg_currentPage(int iPage);
    void updated(ProfileResultTreeModel* model);
    void sg_AllIsLoaded();
    void sg_stopLoadingWheel();
    void sg_clearModel();
    void sg_resultCount(bool bActive, int iCount);
    void sg_updatesortProfile(QString sAttrib, bool bOrder);
    void sg_selectCurve(QModelIndex index);
    // A load of the current request met stored results that could not be read: their result numbers, once per load.
    void sg_unreadableResults(QStringList results);
    // The load the views wait for waits for the results file that another program holds (held), or no longer.
    void sg_fileHeld(bool held);

private slots:
    // A finished load of the row thread: its results placed, unless a later request made it stale.
    void onRowsLoaded(RowLoadReply reply);

private:
    bool isCurrentReply(quint64 token) const;
    // Hands the row thread a copy of the row-side filters (after every filter change).
    void updateRowCheck();
    int pageReorganize();
    int lastLoadedPage() const;
    int insertPosition(int page, int currentPage) const;
    void loadMissingRow(int mode, int missing, int pageCount, int page, const QString& text);
    void reload(bool all);
    void reloadWithWheel(const QString& text, bool all);
    void showLoadingWheel(const QString& text, bool withAbort);
    void setupColumns(const sCustomViewProfile& profile);
    void installLastStepFilter();
    // Starts a load of the row-building thread.
    void startLoad(const RowLoadingMode& mode);
    // Shows an existing page, or asks the thread for it.
    void moveToPage(bool valid, bool exists, bool beyondTable, int page, const RowLoadingMode& load);
    // Makes page the current one and tells the views.
    void showPage(int page);
    // The page the views are to show: the one a page move waits for, else the current one.
    int shownPage() const;
    // The model's row-statement query on the current connection, made again when the connection is another one.
    QSqlQuery* rowStatementQuery();
    // Has the filter factory prepare the row statement again (sort and filters); true when it changed.
    bool rebuildRowStatement();
    // Prepares the model's query with the whole current row statement and its values; null without database.
    QSqlQuery* prepareRowStatement();
    // The count statement of the current query, prepared on a query of its own (not run; null without a
    // database); the caller owns it.
    QSqlQuery* countStatementQuery();
    // Hands the row statement and its count statement to the row thread and starts the first page: the
    // thread counts after the page.
    void startCountedQuery();
    // Places a result built with its rows already tested; shared by the append and insert forms.
    int placeResult(ResultTreeData result, bool append, int resultIndex, int rowIndex);
    // Re-tests the loaded results and lists the displayed ones again with their identifiers.
    void rebuildDisplayed();
    // The displayed-result position behind top-level row row of the current page, -1 out of range.
    int displayedPosition(int row) const;
    const IndexIdentifier* identifierAt(int position) const;
    // The result shown at a displayed-result position; null (logged) when a list does not hold it.
    const ResultTreeData* exportedResult(int displayed) const;

    ResultToolRowHybridFilterFactory m_filterFactory;
    QStringList m_columnKeys;
    QList<Enum_ProfileColumn> m_columnEnums;
    ControllerDataStruct m_controller;
    QMap<GUIDData, PsetDataStruct> m_psetCache;
    QList<ResultTreeData> m_resultList;
    QList<int> m_qlFirstIdentifierIndexPerResult;
    QList<IndexIdentifier> m_qlIndexIdentifier;
    sCustomViewProfile m_profile;
    ResultRowMakerThread* m_rowMaker = nullptr;
    bool m_bAutoApply = true;
    int m_iCurrentPage = 0;
    int m_iPageSize = 10;
    QList<QPair<int, int>> m_qlPageOffset;
    int m_iLoadingPage = 0;
    // The page a page move waits for while its load runs (-1: none); the views show it meanwhile, so that a
    // count told before it lands leaves them on it.
    int m_iPageAsked = -1;
    int m_iLoadedInPage = 0;
    // The request whose wait for a held file the views show.
    HeldWaitGate m_heldWait;
    // The last reply read the query to its end and the page table has no hole.
    bool m_bAllLoaded = false;
    // Rows were placed while the count was still to come (the count tells the views the pages then).
    bool m_bCountAwaited = false;
    // The model's own query on the GUI thread's connection, that the filter factory prepares the row statement
    // on (its text and values go to the row thread), made again when the results database changes.
    std::unique_ptr<QSqlQuery> m_pRowStatement;
    QPointer<QSqlDriver> m_rowStatementDriver;
    QPointer<QWidget> m_waitBoxOwner;
};

Q_DECLARE_METATYPE(ProfileResultTreeModel*)
