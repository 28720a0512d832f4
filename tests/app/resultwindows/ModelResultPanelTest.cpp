// The paged result panel over a made results database, with a real result tree view wired to it as the results
// panel wires its own: its paging tool bar, a controllers-tree selection turned into a background model build
// (the update flag for the same selection again, no model above a controller), paging through the real model
// with the buttons and the page-size box, a filter profile applied, a build abandoned by a later selection, and
// a stop asked from another thread while a build is held that returns at once.
#include "ModelResultPanelTestPanel.h"
#include "SavedProfiles.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QTranslator>

#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>

namespace modelresultpaneltest {

namespace {

using resulttreeviewtest::MadeResults;

// A text of the generic context in the language the settings installed.
QString qtText(const char* key)
{
    return QCoreApplication::translate("QObject", key);
}

// Holds the models maker's build at its row step until released (at most ten seconds).
class BuildGate {
public:
    ModelsMakerThread::StepHook hook()
    {
        return [this](const char* step, quint64) {
            if (QByteArray(step) != "row")
                return;
            std::unique_lock<std::mutex> lock(m_mutex);
            m_bHeld = true;
            m_changed.notify_all();
            m_changed.wait_for(lock, std::chrono::seconds(10), [this] { return m_bReleased; });
        };
    }
    bool waitHeld()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::seconds(20), [this] { return m_bHeld; });
    }
    void release()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bReleased = true;
        m_changed.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_bHeld = false;
    bool m_bReleased = false;
};

class ModelResultPanelTest : public MadeResults {
protected:
    void SetUp() override
    {
        MadeResults::SetUp();
        m_controller = column(QStringLiteral("SELECT ctrl_uniqueIdentifier FROM Controllers_table")).value(0);
        m_unit = column(QStringLiteral("SELECT res_tuID FROM Result_table")).value(0);
        m_panel = std::make_unique<ViewPanel>();
    }
    void TearDown() override
    {
        m_panel.reset();
        MadeResults::TearDown();
    }
    static sSelectionItem item(int type, const QVariantList& path) { return sSelectionItem{type, path, QString()}; }
    sSelectionItem controller() const { return item(4, {QVariant(), QVariant(), QVariant(), m_controller}); }
    sSelectionItem unit() const { return item(5, {QVariant(), QVariant(), QVariant(), m_controller, m_unit}); }
    static sSelectionItem area() { return item(3, {QVariant(), QVariant(), QVariant()}); }
    // Waits for the panel's next model.
    bool nextModel(int before, int ms = 20000)
    {
        return QTest::qWaitFor([&] { return m_panel->models.size() > before; }, ms);
    }
    QAction* action(ModelResultPanel::PagingAction position) const { return m_panel->pagingAction(position); }

    QVariant m_controller;
    QVariant m_unit;
    std::unique_ptr<ViewPanel> m_panel;
};

TEST_F(ModelResultPanelTest, PagingToolBarWithoutAModel)
{
    const struct {
        ModelResultPanel::PagingAction position;
        const char* toolTip;
    } actions[] = {
        {ModelResultPanel::kFirstAction, "DCT_MOT_FIRST"},      {ModelResultPanel::kPreviousAction, "DCT_MOT_PREVIOUS"},
        {ModelResultPanel::kNextAction, "DCT_MOT_NEXT"},        {ModelResultPanel::kLastAction, "DCT_MOT_LAST"},
        {ModelResultPanel::kLoadAllAction, "DCT_MOT_LOAD_ALL"},
    };
    ASSERT_EQ(m_panel->toolBarActions().size(), 13);
    for (const auto& c : actions) {
        SCOPED_TRACE(c.toolTip);
        EXPECT_EQ(action(c.position)->toolTip(), qtText(c.toolTip));
        EXPECT_TRUE(action(c.position)->text().isEmpty());
        // The picture exists in the resources (an icon of a missing file draws nothing).
        EXPECT_FALSE(action(c.position)->icon().pixmap(20, 20).isNull());
        EXPECT_FALSE(action(c.position)->isEnabled());
    }
    EXPECT_EQ(m_panel->pageCombo()->toolTip(), qtText("DCT_MOT_PAGE_NUMBER"));
    EXPECT_EQ(m_panel->pageSizeCombo()->toolTip(), qtText("DCT_MOT_DISPLAY_SIZE"));
    QStringList sizes;
    for (int i = 0; i < m_panel->pageSizeCombo()->count(); ++i) {
        sizes << m_panel->pageSizeCombo()->itemText(i);
        EXPECT_EQ(m_panel->pageSizeCombo()->itemData(i).toInt(), m_panel->pageSizeCombo()->itemText(i).toInt());
    }
    EXPECT_EQ(sizes.join(QLatin1Char(' ')), QStringLiteral("10 20 50 100 200 250"));
    EXPECT_FALSE(action(ModelResultPanel::kPageComboAction)->isEnabled());
    EXPECT_TRUE(m_panel->pageSizeCombo()->isEnabledTo(m_panel.get()));
    EXPECT_FALSE(action(ModelResultPanel::kCountValueAction)->isVisible());
    EXPECT_FALSE(action(ModelResultPanel::kCountCaptionAction)->isVisible());
    EXPECT_EQ(m_panel->countCaptionLabel()->text(), qtText("DCT_MOT_RESULT_COUNT"));
    // The starting page size reached the model.
    EXPECT_EQ(m_panel->modelsMaker().model()->pageSize(), 10);
    EXPECT_EQ(m_panel->selectionKind(), -1);
    EXPECT_EQ(m_panel->viewMode(), VIEW_MODE_PROFILE_TREE);
}

TEST_F(ModelResultPanelTest, SelectionSlotsReachedByNameWithAndWithoutTheLastArgument)
{
    ViewPanel* panel = m_panel.get();
    ASSERT_TRUE(QMetaObject::invokeMethod(panel, "onSelectFromProfile", Q_ARG(ResultToolRow, ResultToolRow()),
                                          Q_ARG(QModelIndex, QModelIndex())));
    ASSERT_TRUE(QMetaObject::invokeMethod(panel, "onSelectFromProfile", Q_ARG(ResultToolRow, ResultToolRow()),
                                          Q_ARG(QModelIndex, QModelIndex()), Q_ARG(bool, true)));
    ASSERT_TRUE(QMetaObject::invokeMethod(panel, "onSelectFromProfile",
                                          Q_ARG(CommonResultDataStruct, CommonResultDataStruct()), Q_ARG(int, 2),
                                          Q_ARG(QModelIndex, QModelIndex())));
    EXPECT_EQ(panel->rowSelections, (QList<bool>{false, true}));
    EXPECT_EQ(panel->spindleSelections, (QList<QPair<int, bool>>{qMakePair(2, false)}));
    // The paging slots and the selection slot answer to the names the views and the controllers tree use.
    for (const char* slot : {"setPageNumber(int,bool)", "setPageNumber(int,int,bool)", "enablePageCombo(bool)",
                             "setNoModel()", "initModel()", "setResultCount(bool,int)", "onResultsFrom(sSelectionItem)",
                             "onSetFilter(int)", "addProfileFromProfilePanel(QString)", "allIsLoaded()"})
        EXPECT_GE(panel->metaObject()->indexOfSlot(slot), 0) << slot;
}

TEST_F(ModelResultPanelTest, TextsFollowTheLanguage)
{
    // A language of its own: every text of the panels' contexts marked.
    class MarkingTranslator : public QTranslator {
    public:
        bool isEmpty() const override { return false; }
        QString translate(const char* context, const char* source, const char*, int) const override
        {
            const QByteArray ctx(context);
            if (ctx != "QObject" && ctx != "DisplayInterface")
                return QString();
            return QStringLiteral("~") + QString::fromLatin1(source);
        }
    } marking;
    // Installing a translator posts every window a language change.
    QCoreApplication::installTranslator(&marking);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(m_panel->profileCombo()->itemText(0), QStringLiteral("~DCT_MOT_DEFAULT"));
    EXPECT_EQ(m_panel->filterCombo()->itemText(0), QStringLiteral("~DCT_MOT_NO_FILTER"));
    EXPECT_EQ(action(ModelResultPanel::kFirstAction)->toolTip(), QStringLiteral("~DCT_MOT_FIRST"));
    EXPECT_EQ(action(ModelResultPanel::kLoadAllAction)->toolTip(), QStringLiteral("~DCT_MOT_LOAD_ALL"));
    EXPECT_EQ(m_panel->pageCombo()->toolTip(), QStringLiteral("~DCT_MOT_PAGE_NUMBER"));
    EXPECT_EQ(m_panel->pageSizeCombo()->toolTip(), QStringLiteral("~DCT_MOT_DISPLAY_SIZE"));
    EXPECT_EQ(m_panel->countCaptionLabel()->text(), QStringLiteral("~DCT_MOT_RESULT_COUNT"));
    QCoreApplication::removeTranslator(&marking);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(m_panel->profileCombo()->itemText(0), qtText("DCT_MOT_DEFAULT"));
    EXPECT_EQ(action(ModelResultPanel::kNextAction)->toolTip(), qtText("DCT_MOT_NEXT"));
#ifdef KELVO_APP_QM
    // The program's English.
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(KELVO_APP_QM)));
    QCoreApplication::installTranslator(&english);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(m_panel->filterCombo()->itemText(0), QStringLiteral("No filter"));
    EXPECT_EQ(action(ModelResultPanel::kLastAction)->toolTip(), QStringLiteral("Last page"));
    ViewPanel made;
    EXPECT_EQ(made.profileCombo()->itemText(0), QStringLiteral("Default"));
    EXPECT_EQ(made.pageSizeCombo()->toolTip(), QStringLiteral("Results per page"));
    QCoreApplication::removeTranslator(&english);
#endif
}

TEST_F(ModelResultPanelTest, SelectionsBuildModelsInTheBackground)
{
    QSignalSpy csvOff(m_panel.get(), &ModelResultPanel::enableCSVExport);
    QSignalSpy selectionCsvOff(m_panel.get(), &ModelResultPanel::enableCSVSelectExport);
    const struct {
        const char* name;
        sSelectionItem selection;
        int kind;
        bool model;
        bool update;
    } cases[] = {
        {"a controller", controller(), 3, true, false},
        {"the same controller again: an update", controller(), 3, true, true},
        {"a tightening unit of the same controller: other keys", unit(), 4, true, false},
        {"the same unit again", unit(), 4, true, true},
        {"a working area: no results", area(), 2, false, false},
        {"the controller after the area", controller(), 3, true, false},
    };
    int clears = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = m_panel->models.size();
        const int csvBefore = csvOff.count();
        m_panel->onResultsFrom(c.selection);
        // The views were reset with no kind set yet.
        ASSERT_EQ(m_panel->kindsAtClear.size(), ++clears);
        EXPECT_EQ(m_panel->kindsAtClear.last(), -1);
        EXPECT_EQ(m_panel->selectionKind(), c.kind);
        if (c.model) {
            ASSERT_TRUE(nextModel(before));
            EXPECT_EQ(m_panel->models.last().first, m_panel->modelsMaker().model());
            EXPECT_EQ(m_panel->models.last().second, c.update);
            EXPECT_EQ(csvOff.count(), csvBefore);
        } else {
            EXPECT_FALSE(nextModel(before, 500)) << "no model above a controller";
            ASSERT_EQ(csvOff.count(), csvBefore + 1);
            EXPECT_FALSE(csvOff.last().at(0).toBool());
            ASSERT_EQ(selectionCsvOff.count(), 1);
            EXPECT_FALSE(selectionCsvOff.last().at(0).toBool());
        }
    }
}

TEST_F(ModelResultPanelTest, PagesThroughTheModelWithTheControls)
{
    const int results = column(QStringLiteral("SELECT COUNT(*) FROM Result_table")).value(0).toInt();
    ASSERT_GT(results, 20) << "the made database needs three pages of ten";
    m_panel->onResultsFrom(controller());
    ASSERT_TRUE(nextModel(0));
    ProfileResultTreeModel* model = m_panel->modelsMaker().model();
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_panel->pageCombo()->count() >= 2; }, 20000));
    EXPECT_TRUE(action(ModelResultPanel::kNextAction)->isEnabled());
    EXPECT_FALSE(action(ModelResultPanel::kFirstAction)->isEnabled());
    EXPECT_FALSE(action(ModelResultPanel::kPreviousAction)->isEnabled());
    EXPECT_TRUE(action(ModelResultPanel::kLoadAllAction)->isEnabled());
    EXPECT_EQ(m_panel->view()->getRowCount(), 10);

    // Next: the combo follows without asking for the page a second time, the model shows page 2.
    QSignalSpy pageRequests(m_panel.get(), &ModelResultPanel::sg_setCurrentPage);
    action(ModelResultPanel::kNextAction)->trigger();
    EXPECT_EQ(m_panel->pageCombo()->currentIndex(), 1);
    EXPECT_TRUE(action(ModelResultPanel::kFirstAction)->isEnabled());
    EXPECT_TRUE(action(ModelResultPanel::kPreviousAction)->isEnabled());
    EXPECT_EQ(pageRequests.count(), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return model->currentPage() == 1; }, 20000));

    // Back to the first page by the combo: the user's pick is asked for.
    m_panel->pageCombo()->setCurrentIndex(0);
    ASSERT_EQ(pageRequests.count(), 1);
    EXPECT_EQ(pageRequests.at(0).at(0).toInt(), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return model->currentPage() == 0; }, 20000));
    EXPECT_FALSE(action(ModelResultPanel::kFirstAction)->isEnabled());

    // Load all: once every row is in, load all is off and the last page is offered.
    action(ModelResultPanel::kLoadAllAction)->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !action(ModelResultPanel::kLoadAllAction)->isEnabled(); }, 20000));
    EXPECT_TRUE(action(ModelResultPanel::kPageComboAction)->isEnabled());
    EXPECT_TRUE(action(ModelResultPanel::kLastAction)->isEnabled());
    EXPECT_EQ(m_panel->pageCombo()->count(), (results + 9) / 10);

    // Page size 50 goes to the model; the panel does not rebuild the page list itself.
    QSignalSpy sizes(m_panel.get(), &ModelResultPanel::sg_setPageSize);
    m_panel->pageSizeCombo()->setCurrentIndex(2);
    ASSERT_EQ(sizes.count(), 1);
    EXPECT_EQ(sizes.at(0).at(0).toInt(), 50);
    EXPECT_EQ(model->pageSize(), 50);
}

// A count that keeps the panel waiting (here another program holds the results file, so no read of it ends until it
// lets go) is told as under way within about a second; the count itself replaces that once the file is free.
TEST_F(ModelResultPanelTest, ALongCountIsToldUntilItComes)
{
    const int results = column(QStringLiteral("SELECT COUNT(*) FROM Result_table")).value(0).toInt();
    const QString name = QStringLiteral("holder");
    {
        QSqlDatabase holder = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        holder.setDatabaseName(Datas::getInstance()->getDatabaseLocation());
        ASSERT_TRUE(holder.open());
        QSqlQuery hold(holder);
        // Held whatever the file's journal: in a write-ahead log a reader waits only for a holder in exclusive mode.
        ASSERT_TRUE(hold.exec(QStringLiteral("PRAGMA locking_mode=EXCLUSIVE")));
        ASSERT_TRUE(hold.exec(QStringLiteral("BEGIN EXCLUSIVE"))) << hold.lastError().text().toStdString();
        ASSERT_TRUE(hold.exec(QStringLiteral("UPDATE Controllers_table SET ctrl_name=ctrl_name")))
            << hold.lastError().text().toStdString();
        m_panel->onResultsFrom(controller());
        const QString counting = qtText("DCT_MOT_COUNTING");
        ASSERT_NE(counting, QStringLiteral("DCT_MOT_COUNTING")) << "the text has a translation";
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return m_panel->countValueLabel()->isVisibleTo(m_panel.get())
                       && m_panel->countValueLabel()->text().trimmed() == counting;
            },
            8000))
            << m_panel->countValueLabel()->text().toStdString();
        EXPECT_TRUE(hold.exec(QStringLiteral("ROLLBACK")));
        // Out of exclusive mode: the lock goes with the next read.
        EXPECT_TRUE(hold.exec(QStringLiteral("PRAGMA locking_mode=NORMAL")));
        EXPECT_TRUE(hold.exec(QStringLiteral("SELECT COUNT(*) FROM Controllers_table")));
        hold.finish();
        holder.close();
    }
    QSqlDatabase::removeDatabase(name);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return m_panel->countValueLabel()->text().trimmed() == QString::number(results); }, 20000))
        << m_panel->countValueLabel()->text().toStdString();
}

// A view of a hundred thousand pages: every page is offered, and the controls reach the last and the one before.
TEST_F(ModelResultPanelTest, AHundredThousandPagesAreOfferedAndReachedByTheControls)
{
    QSignalSpy pageRequests(m_panel.get(), &ModelResultPanel::sg_setCurrentPage);
    // The slot the result tree view's page count reaches, by its name.
    ASSERT_TRUE(QMetaObject::invokeMethod(m_panel.get(), "setPageNumber", Q_ARG(int, 100000), Q_ARG(int, 0),
                                          Q_ARG(bool, true)));
    QComboBox* combo = m_panel->pageCombo();
    ASSERT_EQ(combo->count(), 100000);
    EXPECT_EQ(combo->currentText(), QStringLiteral("1"));
    EXPECT_EQ(combo->itemText(99999), QStringLiteral("100000"));
    action(ModelResultPanel::kLastAction)->trigger();
    EXPECT_EQ(combo->currentIndex(), 99999);
    EXPECT_FALSE(action(ModelResultPanel::kNextAction)->isEnabled());
    action(ModelResultPanel::kPreviousAction)->trigger();
    EXPECT_EQ(combo->currentText(), QStringLiteral("99999"));
    EXPECT_EQ(pageRequests.count(), 0) << "moves by the buttons ask for no page through the combo";
}

TEST_F(ModelResultPanelTest, AFilterProfileIsAppliedAndShownWithoutEcho)
{
    int id = -1;
    ASSERT_TRUE(apptest::createNewFilterProfile(m_settings->get(), QStringLiteral("only OK"), id));
    QMap<Enum_ProfileColumn, struct_FilterConfiguration> conditions;
    struct_FilterConfiguration ok;
    ok.value = 1;
    conditions.insert(PROFILE_COL_RESULT_STATUS, ok);
    ASSERT_TRUE(apptest::updateFilter(m_settings->get(), id, conditions));
    emit m_settings->get()->filterSaved(id);
    QSignalSpy echoes(m_panel.get(), &DisplayInterface::setCurrentFilter);

    m_panel->onSetFilter(id);
    ASSERT_EQ(m_panel->filtersApplied.size(), 1);
    EXPECT_EQ(m_panel->filtersApplied.last().keys(), QList<Enum_ProfileColumn>{PROFILE_COL_RESULT_STATUS});
    EXPECT_EQ(m_panel->filtersApplied.last().value(PROFILE_COL_RESULT_STATUS).value.toInt(), 1);
    EXPECT_EQ(m_panel->filterCombo()->currentText(), QStringLiteral("only OK"));
    m_panel->onSetFilter(-1);
    EXPECT_TRUE(m_panel->filtersApplied.last().isEmpty());
    EXPECT_EQ(m_panel->filterCombo()->currentIndex(), 0);
    EXPECT_EQ(echoes.count(), 0);
}

TEST_F(ModelResultPanelTest, AFilterPickedInTheToolBarFiltersTheNextSelection)
{
    int id = -1;
    ASSERT_TRUE(apptest::createNewFilterProfile(m_settings->get(), QStringLiteral("numbers 3 to 4"), id));
    QMap<Enum_ProfileColumn, struct_FilterConfiguration> conditions;
    struct_FilterConfiguration numbers;
    numbers.value = QStringLiteral("3-4");
    numbers.valuesType = ARG_NUMBER_INTERVAL;
    conditions.insert(PROFILE_COL_RESULT_NUMBER, numbers);
    ASSERT_TRUE(apptest::updateFilter(m_settings->get(), id, conditions));
    emit m_settings->get()->filterSaved(id);
    QSignalSpy picks(m_panel.get(), &DisplayInterface::setCurrentFilter);

    m_panel->filterCombo()->setCurrentIndex(m_panel->filterCombo()->findData(id));
    ASSERT_EQ(picks.count(), 1);
    EXPECT_EQ(picks.at(0).at(0).toInt(), id);
    ASSERT_EQ(m_panel->filtersApplied.size(), 1);
    EXPECT_EQ(m_panel->filtersApplied.last().keys(), QList<Enum_ProfileColumn>{PROFILE_COL_RESULT_NUMBER});

    const int expected
        = column(QStringLiteral("SELECT COUNT(*) FROM Result_table WHERE res_resNum BETWEEN 3 AND 4")).value(0).toInt();
    const int all = column(QStringLiteral("SELECT COUNT(*) FROM Result_table")).value(0).toInt();
    ASSERT_GT(expected, 0);
    ASSERT_LT(expected, all);
    m_panel->onResultsFrom(controller());
    ASSERT_TRUE(nextModel(0));
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_panel->view()->getRowCount() == qMin(expected, 10); }, 20000))
        << m_panel->view()->getRowCount() << " rows";
    // The model shows no total under a filter.
    EXPECT_FALSE(action(ModelResultPanel::kCountValueAction)->isVisible());
}

TEST_F(ModelResultPanelTest, OfTwoSelectionsOnlyTheLatestLands)
{
    BuildGate gate;
    m_panel->modelsMaker().setStepHook(gate.hook());
    m_panel->onResultsFrom(controller());
    ASSERT_TRUE(gate.waitHeld());
    // The second selection returns at once although the first build is held.
    m_panel->onResultsFrom(unit());
    gate.release();
    ASSERT_TRUE(nextModel(0));
    EXPECT_FALSE(nextModel(1, 500)) << "the first build hands nothing back";
    EXPECT_FALSE(m_panel->models.last().second);
    EXPECT_EQ(m_panel->selectionKind(), 4);
    // The unit's results only.
    const QString count = QStringLiteral("SELECT COUNT(*) FROM Result_table WHERE res_tuID=") + m_unit.toString();
    const QString unitResults = QStringLiteral("  ") + column(count).value(0).toString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_panel->countValueLabel()->text() == unitResults; }, 20000))
        << m_panel->countValueLabel()->text().toStdString();
}

TEST_F(ModelResultPanelTest, ABuildOvertakenByAnAreaSelectionDeliversNothing)
{
    BuildGate gate;
    m_panel->modelsMaker().setStepHook(gate.hook());
    m_panel->onResultsFrom(controller());
    ASSERT_TRUE(gate.waitHeld());
    m_panel->onResultsFrom(area());
    gate.release();
    EXPECT_FALSE(nextModel(0, 500));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !m_panel->modelsMaker().isRunning(); }, 20000));
}

TEST_F(ModelResultPanelTest, AStopFromAnotherThreadReturnsAtOnceWhileABuildIsHeld)
{
    BuildGate gate;
    m_panel->modelsMaker().setStepHook(gate.hook());
    m_panel->onResultsFrom(controller());
    ASSERT_TRUE(gate.waitHeld());
    std::future<void> stop = std::async(std::launch::async, [this] { m_panel->requestStopLoading(); });
    // The build is still held: a stop that waited for it would not return.
    EXPECT_EQ(stop.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    gate.release();
    stop.wait();
    EXPECT_FALSE(nextModel(0, 500)) << "the stopped build hands nothing back";
    EXPECT_FALSE(m_panel->modelsMaker().isRunning());

    // The next selection builds again.
    m_panel->modelsMaker().setStepHook({});
    m_panel->onResultsFrom(unit());
    ASSERT_TRUE(nextModel(0));
    EXPECT_FALSE(m_panel->models.last().second);
}

// A selection made on the GUI thread after a stop request, before the queued stop ran, is the user's newest
// request: the stop ends the build it was asked for, never the one that follows it.
TEST_F(ModelResultPanelTest, ASelectionRightAfterAStopRequestStillBuilds)
{
    BuildGate gate;
    m_panel->modelsMaker().setStepHook(gate.hook());
    m_panel->onResultsFrom(controller());
    ASSERT_TRUE(gate.waitHeld());
    std::thread([this] { m_panel->requestStopLoading(); }).join();
    gate.release();
    m_panel->modelsMaker().setStepHook({});
    m_panel->onResultsFrom(unit());
    ASSERT_TRUE(nextModel(0)) << "the queued stop cancelled the selection made after it";
    EXPECT_FALSE(m_panel->models.last().second);
}

} // namespace

} // namespace modelresultpaneltest
