// The analyzer's log files: every message of Qt's message functions becomes one line of
// "KelvoAnalyzer.log" in the per-user data folder, rotated by size into "KelvoAnalyzer_1.log" ..
// "KelvoAnalyzer_5.log"; at the end of a run the log files are packed into a dated "oldLog" archive kept in
// "logHistory" and deleted. Fault signals (illegal instruction, floating-point error, segment violation, bus
// error, abort) write one crash line and leave a mark so that the next start packs the logs into a "crash"
// archive; a termination request is no fault and leaves no mark.
// Thread-safe: one non-recursive lock serialises every line, rotation and the exit step; the signal catcher
// takes no lock and uses only async-signal-safe calls.
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// The message handler installed with qInstallMessageHandler.
void logMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message);
// Rotates the current log file when it has grown past the limit. Called with the log lock held.
void rotateLogFiles();
// Packs the analyzer's log files into "<prefix>_dd_MM_yyyy_hh_mm_ss.zip" in the log folder; returns its path.
QString packLogFiles(const QString& prefix);
// The exit step: packs the log files into an "oldLog" archive, keeps it in "logHistory", deletes the logs.
void archiveLogHistory();
// Closes the log file and deletes the analyzer's log files.
void deleteLogFiles();
// Installs the crash catcher for the fault signals (reset to their default action once caught).
void installSignalCatcher();
// At start-up: when the previous run ended by a fatal signal, packs its logs into a "crash" archive in the
// log folder and returns its path; else returns an empty text.
QString packCrashLogs();

class LogFiles {
public:
    static constexpr qint64 kRotationLimit = 4000000; // bytes, decimal
    static constexpr int kRotatedFiles = 5;
    static constexpr int kHistoryKept = 5;

    // Name of the current log file and of rotated file n (1 newest .. 5 oldest).
    static QString currentLogName();
    static QString rotatedLogName(int n);
    // Names of the analyzer's own log files, current first.
    static QStringList ownLogNames();
    // The folder of the log files: the data folder once a line was written, empty before.
    static QString logFolder();
    // Stamp "dd_MM_yyyy_hh_mm_ss" of the current local date and time.
    static QString stamp();
    // The one log line for a message of type at the current time (no line end).
    static QString formatLine(QtMsgType type, const QString& message);
    // The label of a caught signal ("SEGMENTATION VIOLATION"); empty for a signal outside the table.
    static QString signalLabel(int signalNumber);
    // Name of the mark left by the signal catcher in the log folder.
    static QString crashMarkName();
    // Closes the log file and forgets the log folder, so that the next line chooses the data folder again.
    static void reset();
};
