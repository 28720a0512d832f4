// SevereLogRecorder: for one scope, keeps the lines that the analyzer's log file marks "Critical:": the records of
// the process-wide logger at the critical and error levels, and Qt's critical and fatal messages. Every record still
// goes on to the console, and every Qt message to the handler that was installed before.
// Thread-safe: records come from any thread; one recorder at a time, made and ended on the test thread, whose
// program names no other log output.
#pragma once

#include "base/APIAdapterToConsoleForLoggable.h"
#include "base/APIAdapterToOSForLoggable.h"
#include "base/Loggable.h"
#include "base/ProcessLogOutput.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <atomic>
#include <mutex>

class SevereLogRecorder : public APIAdapterToOSForLoggable {
public:
    SevereLogRecorder()
    {
        current() = this;
        setProcessLogOutput(this);
        m_previousHandler = qInstallMessageHandler(&SevereLogRecorder::onQtMessage);
    }
    ~SevereLogRecorder() override
    {
        qInstallMessageHandler(m_previousHandler);
        setProcessLogOutput(nullptr);
        current() = nullptr;
    }
    SevereLogRecorder(const SevereLogRecorder&) = delete;
    SevereLogRecorder& operator=(const SevereLogRecorder&) = delete;

    bool write(const OMString& record, const int32_t& level) override
    {
        if (level <= Loggable::ERROR)
            add(QString::fromUtf8(record.data(), static_cast<int>(record.length())));
        return m_console.write(record, level);
    }

    // The severe lines so far, in their order.
    QStringList lines() const
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_lines;
    }

    // The severe lines so far besides the failed calendar readings of a date: west of Greenwich a date 0 (a
    // controller's tool with no calibration date) reads before 1970, and each field read logs its failure.
    QStringList linesBesidesFailedDateReadings() const
    {
        QStringList kept;
        for (const QString& line : lines()) {
            if (!line.startsWith(QLatin1String("TimeValue|"))
                || !line.endsWith(QLatin1String("|Invalid argument to gmtime")))
                kept << line;
        }
        return kept;
    }

private:
    static std::atomic<SevereLogRecorder*>& current()
    {
        static std::atomic<SevereLogRecorder*> recorder{nullptr};
        return recorder;
    }
    static void onQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        SevereLogRecorder* recorder = current();
        if (recorder == nullptr)
            return;
        if (type == QtCriticalMsg || type == QtFatalMsg)
            recorder->add(message);
        if (recorder->m_previousHandler != nullptr)
            recorder->m_previousHandler(type, context, message);
    }
    void add(const QString& line)
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_lines << line;
    }

    mutable std::mutex m_lock;
    QStringList m_lines;
    APIAdapterToConsoleForLoggable m_console;
    QtMessageHandler m_previousHandler = nullptr;
};
