// ResultViewExport: the CSV export or the result-scan file of a whole result view, written while its rows are
// read, without keeping them: a row thread of its own (ResultRowMakerThread, so its own connection) reads the
// view's row query as the view's thread holds it (statement, selection, row-side filters) and hands each result
// it builds to the writer, which writes it and lets it go. The file holds the same bytes as the model's writers
// (ProfileResultTreeModel::exportCSV, exportResultScan) give once the model has loaded every row; the view's model
// is not touched and stays at its page.
// The file is written beside its name and put in place only once complete; a cancelled or failed export leaves
// nothing under the name (an earlier file stays as it was). The result scan, whose head counts its lines and whose
// results run newest last, writes its result lines into a file beside the name first and puts them together at the
// end.
// The row thread reads the view's statement in pages and lets the file go between them, so that a transfer can
// store its results meanwhile; those results are not written (the export is of the view as it was asked for).
// The result scan's lines file has no name once open: a process that ends or is killed leaves nothing of it.
// Made, started, cancelled and deleted on the GUI thread; the writing runs on the row thread, which the start hands
// the file and which drops it at the end. A cancel only asks: the row thread ends at its next result.
#pragma once

#include "filters/FilterConfiguration.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class ExportSaveFile;
class ProfileResultTreeModel;
class ResultRowMakerThread;
class ResultTreeData;
class RepeatedLogRecords;
class QFile;
class QLockFile;
class QTextEncoder;
class QTextStream;
struct RowLoadReply;

class ResultViewExport : public QObject {
    Q_OBJECT

public:
    enum Kind { KindCsv = 0, KindResultScan = 1 };
    enum Outcome { OutcomeRunning = 0, OutcomeWritten = 1, OutcomeFailed = 2, OutcomeCancelled = 3 };

    // Takes what it needs from the model now (columns, headers, the row query of its thread).
    ResultViewExport(Kind kind, const ProfileResultTreeModel& model, const QString& path, QObject* parent = nullptr);
    // Cancels an export still running.
    ~ResultViewExport() override;

    // Opens the file beside its name and starts the reading; false (logged) when the file cannot be made, and
    // the export then ends without a signal.
    bool start();
    // Asks the reading to stop after the row in hand (or the result scan's last copy to stop) and returns at
    // once: the row thread drops what was written and sg_finished follows, unless the file was already complete
    // (or the reading had failed before it met the cancel: the failure is told).
    void cancel();
    Outcome outcome() const { return m_outcome; }
    // Called on the row thread between the pages it reads, the file let go (see ResultRowMakerThread); tests let
    // another connection commit there. Set before the start.
    void setPageTurnHook(std::function<void()> hook);
    // Called on the row thread once the reading has ended, before its end is handled; tests cancel there. Set
    // before the start.
    void setReadingEndHook(std::function<void()> hook);
    const QString& path() const { return m_path; }
    // The view's count the export was made with, which its box tells before the first results are read (a first
    // page may wait for a file another program holds); -1 when the view had not counted yet (the export counts).
    int knownCount() const { return m_knownCount; }
    // Why a failed export failed, as the file system or the read said it; empty otherwise. Read once it has ended.
    const QString& failure() const { return m_failure; }

signals:
    // Results read so far of total (-1 while the count is not known); from the row thread, every few results.
    void sg_progress(int done, int total);
    // The export ended: written and in place, failed (logged) or cancelled.
    void sg_finished(int outcome);
    // The reading waits for the results file that another program holds (held), or no longer.
    void sg_fileHeld(bool held);

private:
    // On the row thread.
    bool take(const ResultTreeData& result);
    // Whether the reading ends for a cancel: one asked before anything failed, noted as the reading meets it.
    bool cancelHeard();
    void finish(const RowLoadReply& reply);
    bool writeResultScan();
    void end(Outcome outcome);
    // On the GUI thread: the row thread stopped without a reply (the loaded file changed).
    void onAborted();
    void dropFiles();
    // Closes the lines file and lets its name and lock go.
    void dropBody();

    const Kind m_kind;
    const QString m_path;
    QList<Enum_ProfileColumn> m_columns;
    QStringList m_headers;
    std::unique_ptr<ResultRowMakerThread> m_reader;
    std::unique_ptr<ExportSaveFile> m_file;
    // While the rows are read: a warning that every row gives (a limit its PSet lacks) is logged once and counted.
    std::unique_ptr<RepeatedLogRecords> m_repeatedLogRecords;
    std::unique_ptr<QTextStream> m_stream;
    std::atomic<Outcome> m_outcome{OutcomeRunning};
    std::atomic<bool> m_cancelled{false};
    int m_read = 0;
    // The view's count when it had one (-1: the row thread counts).
    int m_knownCount = -1;
    // A write into the file failed: the reading stopped there.
    bool m_writeFailed = false;
    // The reading met the cancel before any failure (row thread): the export ends cancelled, whatever failed after.
    bool m_cancelHeard = false;
    std::function<void()> m_readingEndHook;
    QString m_failure;
    // The result scan: the result lines in the query's order, where each displayed result's lines start, the
    // lines counted, and the file head's PSet and controller from the first displayed result.
    std::unique_ptr<QFile> m_body;
    // The lock of the lines file's name while it has one, and the name it kept when it could not lose it.
    std::unique_ptr<QLockFile> m_bodyLock;
    QString m_bodyName;
    std::unique_ptr<QTextEncoder> m_encoder;
    std::vector<qint64> m_starts;
    qint64 m_bodySize = 0;
    int m_lines = 0;
    int m_pset = 0;
    QString m_mac;
    QString m_controller;
};
