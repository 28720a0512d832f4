/*
 * Checks the bridge from the APP_ logging macros to Qt's message handler by putting a recording
 * handler in place of the current one. The order matters: the handler is set before the log output
 * is installed, and the output is uninstalled before the former handler returns.
 */
#include "utils/AppLog.h"
#include "utils/QtMessageLogOutput.h"

#include <gtest/gtest.h>

#include <QString>
#include <QtGlobal>

#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace {

std::mutex g_mutex;
// Filled by the handler under the mutex. The test reads it without the lock, which is sound only
// because the worker thread has been joined by then.
std::vector<std::pair<QtMsgType, QString>> g_messages;

void recordMessage(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_messages.emplace_back(type, text);
}

} // namespace

// The data layer's lines reach the analyzer's message handler (its log file) at their level, also from a worker
// thread; once uninstalled they no longer do.
TEST(QtMessageLogOutput, DataLayerLinesReachTheMessageHandlerAtTheirLevel)
{
    g_messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(recordMessage);
    QtMessageLogOutput::install();
    APP_CRITICAL("Test", QStringLiteral("database is gone"));
    // Joined at once, so the warning is recorded before the output is uninstalled and is certain
    // to be the second message.
    std::thread([] { APP_WARNING("Test", QStringLiteral("controller is late")); }).join();
    QtMessageLogOutput::uninstall();
    APP_CRITICAL("Test", QStringLiteral("after uninstall"));
    // Put back before the checks: a failing ASSERT_EQ leaves the test at once and would otherwise
    // keep the recording handler active for the tests that follow.
    qInstallMessageHandler(previous);

    // Three lines were logged and two are expected. The recording handler was still in place for
    // the third, so it is the uninstall that held it back. The indexing below relies on this
    // count.
    ASSERT_EQ(g_messages.size(), 2u);
    EXPECT_EQ(g_messages[0].first, QtCriticalMsg);
    EXPECT_TRUE(g_messages[0].second.contains(QStringLiteral("database is gone")))
        << g_messages[0].second.toStdString();
    EXPECT_TRUE(g_messages[0].second.contains(QStringLiteral("DataLayerLinesReachTheMessageHandlerAtTheirLevel")))
        << "the line begins with the logging function's short name";
    EXPECT_EQ(g_messages[1].first, QtWarningMsg);
    EXPECT_TRUE(g_messages[1].second.contains(QStringLiteral("controller is late")));
}
