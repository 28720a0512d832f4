// The import manager of controller exports: a loaded export imported on the manager's worker thread and the
// storage thread, ending in the dialogs; a second import warns; an idle manager ignores a cancel.
#include "ExportFixture.h"
#include "StandInApplication.h"
#include "TransferDialogs.h"

#include "discovery/LoadInfoDialog.h"
#include "discovery/LoaderWindow.h"
#include "transferbase/ContextErrorTexts.h"
#include "transfer/TransferManagerKelvo3DB.h"

#include <QSignalSpy>

using namespace exporttest;

namespace {

class ExportManager : public ExportFixture {
protected:
    void SetUp() override
    {
        ExportFixture::SetUp();
        transfertest::installDialogs();
    }
    void TearDown() override
    {
        TransferManagerKelvo3DB::deleteInstance();
        transfertest::removeDialogs();
        ExportFixture::TearDown();
    }
    // As the configuration window does before it starts: load, read the identity, describe the controller and
    // place it; whether the manager is ready.
    static bool prepared(const QString& zip)
    {
        TransferManagerKelvo3DB* manager = TransferManagerKelvo3DB::getInstance();
        EXPECT_TRUE(manager->loadDatabase(zip));
        EXPECT_EQ(manager->getParamDatabaseStatus(), 0);
        EXPECT_EQ(manager->getResultDatabaseStatus(), 0);
        EXPECT_TRUE(manager->loadControllerInfos());
        manager->getControllerInfo();
        manager->setControllerLocation({QStringLiteral("F"), QStringLiteral("L"), QStringLiteral("W")});
        return manager->isReady();
    }
    // ... and starts.
    bool importOnce(const QString& zip)
    {
        TransferManagerKelvo3DB* manager = TransferManagerKelvo3DB::getInstance();
        if (!prepared(zip))
            return false;
        QSignalSpy finished(manager, &AnalyzerTransferManager::sg_retrieveFinished);
        manager->start(true);
        return finished.wait(30000) && !manager->isRunning();
    }
};

TEST_F(ExportManager, ImportRunsOnTheThreadsAndASecondOneWarns)
{
    TransferManagerKelvo3DB* manager = TransferManagerKelvo3DB::getInstance();
    EXPECT_EQ(manager, TransferManagerKelvo3DB::getInstance());
    EXPECT_FALSE(manager->isReady()); // nothing loaded
    manager->onCancel(); // idle: nothing happens
    EXPECT_FALSE(manager->context()->isCanceled());

    const QString zip = packExport(
        m_staging.path(), markupTable(QStringLiteral("PSet_TU1"), {qCompress(psetMarkup(1), 9)}),
        markupTable(QStringLiteral("TightResults_TU1"), {marked(result(1, 1)), marked(result(2, 1))})
            + markupTable(QStringLiteral("CurvesOK_TU1_TOOL1"), {marked(curve(1, 1))}));
    ASSERT_TRUE(importOnce(zip));
    EXPECT_EQ(LoaderWindow::getInstance()->getLoadType(), 1);
    EXPECT_FALSE(LoaderWindow::getInstance()->isVisible());
    EXPECT_EQ(column(QStringLiteral("SELECT COUNT(*) FROM Result_table")), QVariantList{2});
    EXPECT_EQ(column(QStringLiteral("SELECT COUNT(*) FROM PsetInfo_table")), QVariantList{1});
    EXPECT_EQ(column(QStringLiteral("SELECT COUNT(*) FROM CurvesResults_table")), QVariantList{1});
    EXPECT_TRUE(manager->context()->getTransferErrors().isEmpty());

    ASSERT_TRUE(importOnce(zip));
    EXPECT_EQ(column(QStringLiteral("SELECT COUNT(*) FROM Result_table")), QVariantList{2});
    const QList<ContextError> errors = manager->context()->getTransferErrors();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors.first().getCode(), TRANSFER_ERROR_RESULTS_ALREADY_EXIST);
    EXPECT_EQ(errors.first().getValue().toInt(), 2);
}

// A stop of an import before its storage thread has started (held there as it starts) is told in the summary as the
// stop, and nothing is imported.
TEST_F(ExportManager, AStopBeforeTheStorageStartsIsToldAsTheStop)
{
    const QString zip = packExport(m_staging.path(),
                                   markupTable(QStringLiteral("PSet_TU1"), {qCompress(psetMarkup(1), 9)}),
                                   markupTable(QStringLiteral("TightResults_TU1"), {marked(result(1, 1))}));
    ASSERT_TRUE(prepared(zip));
    TransferManagerKelvo3DB* manager = TransferManagerKelvo3DB::getInstance();
    ASSERT_TRUE(transfertest::stoppedBeforeTheStorageStarts(*manager, true, [manager] { manager->onCancel(); }));
    EXPECT_TRUE(LoadInfoDialog::getInstance()->isStopped());
    EXPECT_EQ(LoadInfoDialog::getInstance()->runStateText().section(QLatin1Char('\n'), 0, 0),
              LoadInfoDialog::tr("DCT_MOT_TRANSFER_STOPPED_BY_USER"));
    EXPECT_EQ(column(QStringLiteral("SELECT COUNT(*) FROM Result_table")), QVariantList{0});
}

} // namespace
