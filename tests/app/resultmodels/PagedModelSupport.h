// What the tests of the paged result model over a real results database share: a data folder whose results
// database the maker fills (one controller, two units), the settings, and a selection handed to the model's
// row thread as the models-maker thread hands it over (row statement and count from the model's factory).
#pragma once

#include "DatasFixture.h"
#include "LoadedSettings.h"
#include "ResultsDatabaseMaker.h"
#include "TreeTestSupport.h"

#include "resultmodels/ProfileResultTreeModel.h"
#include "resultmodels/ResultRowMakerThread.h"

#include <QLocale>
#include <QSignalSpy>
#include <QSqlQuery>

#include <memory>

namespace pagedmodeltest {

// Makes the QApplication before the data folder of DatasFixture would make a plain QCoreApplication.
struct PagedModelApplication {
    PagedModelApplication() { treetest::ensureApplication(); }
};

class PagedModelFixture : private PagedModelApplication, public DatasFixture {
protected:
    static constexpr uint32_t kSeed = 45;

    void SetUp() override
    {
        treetest::ensureApplication();
        QLocale::setDefault(QLocale::c());
        DatasFixture::SetUp();
        QString error;
        ASSERT_TRUE(ResultsDatabaseMaker::make(defaultPath(), kSeed, madeSizes(), error)) << error.toStdString();
        loaded();
        m_settings = std::make_unique<apptest::LoadedSettings>();
    }
    void TearDown() override
    {
        m_settings.reset();
        DatasFixture::TearDown();
    }

    // What the made file holds: one controller, two units of two tools, 13 results a unit.
    virtual ResultsDatabaseMaker::Sizes madeSizes() const
    {
        ResultsDatabaseMaker::Sizes sizes;
        sizes.controllers = 1;
        sizes.places = 1;
        sizes.controller = SimulatedControllerData::Sizes::resultsOnly(2, 2, 13);
        return sizes;
    }

    static sCustomViewProfile profile()
    {
        sCustomViewProfile profile;
        profile.iStepSelection = 0;
        return profile;
    }

    // The controller's selection (kind 3): the values by position, the unique identifier at 3.
    QList<QVariant> controllerSelection() const
    {
        const QVariant id = column(QStringLiteral("SELECT ctrl_uniqueIdentifier FROM Controllers_table")).value(0);
        return QList<QVariant>{QVariant(), QVariant(), QVariant(), id};
    }

    // The row and count statements the model's factory writes for the selection, each prepared on a query of
    // its own.
    struct Statements {
        std::unique_ptr<QSqlQuery> rows;
        std::unique_ptr<QSqlQuery> count;
    };
    static Statements prepare(ProfileResultTreeModel& model, int kind, const QList<QVariant>& selection)
    {
        ResultToolRowHybridFilterFactory* factory = model.filterFactory();
        Statements statements{std::unique_ptr<QSqlQuery>(Datas::getInstance()->createQuery(false)),
                              std::unique_ptr<QSqlQuery>(Datas::getInstance()->createQuery(false))};
        factory->prepareRowQuery(kind, selection, false, model.profile().sSortColumn, model.profile().bSortAscending,
                                 statements.rows.get());
        factory->prepareCountQuery(kind, selection, statements.count.get(), model.profile().sSortColumn,
                                   model.profile().bSortAscending, false);
        return statements;
    }

    // Hands the row thread the row statement of the selection and its count; returns the count.
    // A record count given replaces the counted one.
    static int handOver(ProfileResultTreeModel& model, int kind, const QList<QVariant>& selection, int recordCount = -1)
    {
        const Statements statements = prepare(model, kind, selection);
        QSqlQuery& count = *statements.count;
        int records = count.exec() && count.next() ? count.value(0).toInt() : -1;
        if (recordCount >= 0)
            records = recordCount;
        model.rowMaker()->setQuery(statements.rows.get(), kind, selection, records);
        return records;
    }

    // Hands the row thread the row statement of the selection and its count statement, as the models-maker thread
    // does: the thread counts after the first page. A count statement given replaces the factory's.
    static void handOverCountLater(ProfileResultTreeModel& model, int kind, const QList<QVariant>& selection,
                                   const QString& countStatement = QString())
    {
        const Statements statements = prepare(model, kind, selection);
        const QSqlQuery& count = *statements.count;
        model.rowMaker()->setQuery(statements.rows->lastQuery(), statements.rows->boundValues(), kind, selection,
                                   countStatement.isEmpty() ? count.lastQuery() : countStatement,
                                   countStatement.isEmpty() ? count.boundValues() : ResultRowMakerThread::Binds());
    }

    // Waits for the model's signal after a request (a page, everything); false on time-out.
    template <typename Signal>
    static bool waitFor(ProfileResultTreeModel& model, Signal signal, const std::function<void()>& request)
    {
        QSignalSpy spy(&model, signal);
        request();
        return spy.count() > 0 || spy.wait(20000);
    }

    // "unit|number" of every result the model holds, page by page, all of them loaded (each result by its key with
    // byKey: "GUID half|GUID half|number").
    static QStringList shownResults(ProfileResultTreeModel& model, bool byKey = false)
    {
        EXPECT_TRUE(waitFor(model, &ProfileResultTreeModel::sg_AllIsLoaded, [&] { model.loadAll(); }));
        QStringList shown;
        for (int page = 0; page < model.pageTable().size(); ++page) {
            model.loadPage(page);
            for (int row = 0; row < model.rowCount(); ++row) {
                const CommonResultDataStruct result = model.getResultFromRow(row).commonResultData();
                shown << (byKey ? QStringLiteral("%1|%2|%3")
                                      .arg(result.resultGuidFirstPart, result.resultGuidSecondPart,
                                           QString::number(result.resNum))
                                : QStringLiteral("%1|%2").arg(result.tuId).arg(result.resNum));
            }
        }
        return shown;
    }

    // The result numbers of the current page's top-level rows.
    static QList<int> pageNumbers(const ProfileResultTreeModel& model)
    {
        QList<int> numbers;
        for (int r = 0; r < model.rowCount(); ++r)
            numbers << model.getResultFromRow(r).commonResultData().resNum;
        return numbers;
    }

    std::unique_ptr<apptest::LoadedSettings> m_settings;
};

} // namespace pagedmodeltest
