// The transfer dialogs of the manager tests: both made and handed to the managers made afterwards, with the
// stand-in application answering yes to the update question; then taken back and deleted once the managers are
// gone. A run can be started with its storage thread held as it starts.
// GUI thread only.
#pragma once

#include "HeldStep.h"
#include "StandInApplication.h"

#include "discovery/LoadInfoDialog.h"
#include "discovery/LoaderWindow.h"
#include "discovery/TransferDialogLink.h"
#include "transfer/AnalyzerTransferManager.h"

#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace transfertest {

inline void installDialogs()
{
    TransferDialogLink::install();
    LoadInfoDialog::getInstance()->clearInfo();
    StandInApplication::instance()->setAnswer(true, true);
    StandInApplication::instance()->clearQuestions();
}

inline void removeDialogs()
{
    TransferDialogLink::uninstall();
    LoaderWindow::deleteInstance();
    LoadInfoDialog::deleteInstance();
    StandInApplication::instance()->setAnswer(true, true);
}

// Starts the manager's run with its storage thread held as it starts, calls stop once the progress dialog shows (the
// transfer's first answer), then lets the storage thread go; whether the run ended and its summary showed.
inline bool stoppedBeforeTheStorageStarts(AnalyzerTransferManager& manager, bool importFromZip,
                                          const std::function<void()>& stop)
{
    // Kept by the connection: a run that fails the test before it is held finds it still there.
    const auto starting = std::make_shared<HeldStep>();
    const QMetaObject::Connection holding = QObject::connect(
        manager.storageThread(), &QThread::started, manager.storageThread(), [starting] { starting->hold(); },
        Qt::DirectConnection);
    QSignalSpy finished(&manager, &AnalyzerTransferManager::sg_retrieveFinished);
    manager.start(importFromZip);
    const bool held = starting->entered();
    QObject::disconnect(holding);
    LoaderWindow* loader = LoaderWindow::getInstance();
    const bool shown = QTest::qWaitFor([loader] { return loader->isVisible(); }, HeldStep::kLimitMs);
    stop();
    EXPECT_TRUE(starting->open());
    EXPECT_TRUE(held);
    EXPECT_TRUE(shown);
    const bool ended = finished.count() > 0 || finished.wait(HeldStep::kLimitMs);
    return held && shown && ended
           && QTest::qWaitFor([] { return LoadInfoDialog::getInstance()->isVisible(); }, HeldStep::kLimitMs);
}

} // namespace transfertest
