// ResultViewExport: the start, the writers of the two exports on the row thread, the end and the cancel.
#include "resultmodels/ResultViewExport.h"

#include "base/RepeatedLogRecords.h"
#include "resultmodels/ProfileResultTreeModel.h"
#include "resultmodels/ResultRowMakerThread.h"
#include "resultmodels/ResultTreeData.h"
#include "resultmodels/RowLoadReply.h"
#include "utils/AppLog.h"
#include "utils/CsvWriter.h"
#include "utils/LockedTemporaryFile.h"
#include "widgets/ExportSaveFile.h"

#include <QFile>
#include <QLockFile>
#include <QTextCodec>
#include <QTextStream>

namespace {

const char* const kResultViewExportUnit = "ResultViewExport";

// Progress is told every so many results read.
const int kResultViewExportProgressStep = 1000;
// The result scan puts its lines together from the end of the lines file in blocks of this size at least.
const qint64 kResultViewExportBlock = 4 * 1024 * 1024;

QTextCodec* resultViewExportCodec()
{
    return QTextCodec::codecForName("UTF-8");
}

// A write that the file system cut short tells no reason; the write of what is left then fails with it.
bool resultViewExportWrite(QIODevice& file, const QByteArray& bytes)
{
    const qint64 written = file.write(bytes);
    return written == bytes.size()
           || (written >= 0
               && file.write(bytes.constData() + written, bytes.size() - written) == bytes.size() - written);
}

// The same for the bytes the file holds back: written out before the file is put in place, which would lose
// the reason (and, for a last write cut short, the error itself).
bool resultViewExportFlush(QFileDevice& file)
{
    return file.flush() || file.flush();
}

// After a write into file failed: a write that the file system cut short tells no reason, the write of what is left
// does. The bytes the file holds back are written out; where it holds none (a stream drops what it could not write)
// one more byte is, the file being thrown away.
void resultViewExportWriteAgain(QFileDevice& file)
{
    if (!resultViewExportFlush(file) || file.error() != QFileDevice::NoError)
        return;
    file.write("\n", 1);
    resultViewExportFlush(file);
}

// What the file system said of the lines file or else of the file.
QString resultViewExportFailure(const QFileDevice* body, const QFileDevice& file)
{
    return body != nullptr && body->error() != QFileDevice::NoError ? body->errorString() : file.errorString();
}

} // namespace

ResultViewExport::ResultViewExport(Kind kind, const ProfileResultTreeModel& model, const QString& path, QObject* parent)
    : QObject(parent), m_kind(kind), m_path(path), m_columns(model.columnEnums()), m_headers(model.exportHeaders())
{
    const ResultRowMakerThread::QueryCopy query = model.rowMaker()->queryCopy();
    m_reader.reset(new ResultRowMakerThread(query.selectionKind, nullptr, query.selection));
    m_reader->setDeveloperMode(model.rowMaker()->isDeveloperMode());
    m_reader->setRowCheck(query.rowCheck);
    if (query.recordCount >= 0 || query.countStatement.isEmpty())
        m_knownCount = qMax(0, query.recordCount);
    if (m_knownCount >= 0)
        m_reader->setQuery(query.statement, query.binds, query.selectionKind, query.selection, m_knownCount);
    else
        m_reader->setQuery(query.statement, query.binds, query.selectionKind, query.selection, query.countStatement,
                           query.countBinds);
    m_reader->setResultScan(kind == KindResultScan);
    // A cancel ends a wait for a file that another program holds too.
    m_reader->setResultSink([this](const ResultTreeData& result) { return take(result); },
                            [this] { return cancelHeard(); });
    // The end of the reading is handled on the row thread, where the file is written; the file switched under
    // the reading comes back here.
    connect(
        m_reader.get(), &ResultRowMakerThread::sg_rowsLoaded, this,
        [this](const RowLoadReply& reply) { finish(reply); }, Qt::DirectConnection);
    connect(m_reader.get(), &ResultRowMakerThread::sg_aborted, this, &ResultViewExport::onAborted,
            Qt::QueuedConnection);
    // The export makes one request: each wait is its own.
    connect(
        m_reader.get(), &ResultRowMakerThread::sg_fileHeld, this,
        [this](bool held, quint64) { emit sg_fileHeld(held); }, Qt::QueuedConnection);
}

ResultViewExport::~ResultViewExport()
{
    cancel();
    // The row thread ends before the files it wrote go; an export it left unfinished ends here as cancelled.
    m_reader.reset();
    end(OutcomeCancelled);
}

bool ResultViewExport::start()
{
    m_file.reset(new ExportSaveFile(m_path));
    if (!m_file->open(QIODevice::WriteOnly)) {
        m_failure = m_file->errorString();
        APP_CRITICAL(kResultViewExportUnit,
                     QStringLiteral("Error : cannot write ") + m_path + QStringLiteral(" : ") + m_failure);
        m_file.reset();
        m_outcome = OutcomeFailed;
        return false;
    }
    m_stream.reset(new QTextStream(m_file.get()));
    m_stream->setCodec(resultViewExportCodec());
    if (m_kind == KindCsv) {
        m_stream->setGenerateByteOrderMark(true);
        *m_stream << CsvWriter().terminatedRecord(m_headers) << '\n';
    } else {
        // Beside the file, not in a temporary folder that may be held in memory, and without a name: unnamed where
        // the file system makes such files, otherwise under a name beside the file's ("<name>.lines.XXXXXX"), its
        // lock taken first, that goes at once. The file stays open to this process alone, and the system frees it
        // however the process ends.
        m_body.reset(new QFile);
        if (!LockedTemporaryFile::openUnnamedBeside(*m_body, m_path, QIODevice::ReadWrite)) {
            QString why;
            m_bodyLock = LockedTemporaryFile::openBesideName(*m_body, m_path + QStringLiteral(".lines"),
                                                             QIODevice::ReadWrite, why);
            if (!m_bodyLock) {
                m_failure = why;
                APP_CRITICAL(kResultViewExportUnit, QStringLiteral("Error : cannot write the lines of ") + m_path
                                                        + QStringLiteral(" : ") + why);
                dropFiles();
                m_outcome = OutcomeFailed;
                return false;
            }
            if (QFile::remove(m_body->fileName())) {
                m_bodyLock.reset();
            } else {
                m_bodyName = m_body->fileName();
                APP_WARNING(kResultViewExportUnit,
                            QStringLiteral("The lines file stays named until the end: ") + m_bodyName);
            }
        }
        m_encoder.reset(resultViewExportCodec()->makeEncoder(QTextCodec::IgnoreHeader));
    }
    m_repeatedLogRecords.reset(new RepeatedLogRecords);
    m_reader->startFrom(RowLoadingMode(RowLoadingMode::MODE_ALL, 0, -1, 0, 0));
    return true;
}

void ResultViewExport::setPageTurnHook(std::function<void()> hook)
{
    m_reader->setPageTurnHook(std::move(hook));
}

void ResultViewExport::setReadingEndHook(std::function<void()> hook)
{
    m_readingEndHook = std::move(hook);
}

void ResultViewExport::cancel()
{
    // Nothing waits here: the row thread sees the flag at its next result (or in the result scan's last copy),
    // ends the reading there, drops the files and tells the end.
    if (m_outcome != OutcomeRunning)
        return;
    m_cancelled = true;
}

void ResultViewExport::onAborted()
{
    if (m_outcome != OutcomeRunning)
        return;
    // The reading stopped without an end of its own: the row thread has left the files.
    m_reader->waitForLoading();
    if (!m_cancelled)
        APP_CRITICAL(kResultViewExportUnit,
                     QStringLiteral("Error : the reading of ") + m_path + QStringLiteral(" stopped"));
    end(m_cancelled ? OutcomeCancelled : OutcomeFailed);
}

void ResultViewExport::dropFiles()
{
    m_stream.reset();
    if (m_file)
        m_file->cancelWriting();
    m_file.reset();
    dropBody();
    m_encoder.reset();
}

void ResultViewExport::dropBody()
{
    m_body.reset();
    // The name goes before its lock.
    if (!m_bodyName.isEmpty() && !QFile::remove(m_bodyName))
        APP_CRITICAL(kResultViewExportUnit, QStringLiteral("cannot remove ") + m_bodyName);
    m_bodyName.clear();
    m_bodyLock.reset();
}

bool ResultViewExport::cancelHeard()
{
    if (m_cancelled && !m_writeFailed)
        m_cancelHeard = true;
    return m_cancelHeard;
}

bool ResultViewExport::take(const ResultTreeData& result)
{
    if (cancelHeard())
        return false;
    if (++m_read % kResultViewExportProgressStep == 0)
        emit sg_progress(m_read, m_reader->recordCount());
    if (result.displayedToolCount() == 0)
        return true;
    if (m_kind == KindCsv) {
        result.exportCsv(*m_stream, m_columns);
        m_writeFailed = m_stream->status() != QTextStream::Ok;
        return !m_writeFailed;
    }
    if (m_starts.empty()) {
        m_pset = result.resultColumnData(PROFILE_COL_PSET_NUMBER, Qt::DisplayRole, false, false).toInt();
        if (const ControllerDataStruct* controller = result.commonResultData().psCommonPath) {
            m_mac = controller->mac;
            m_controller = controller->name;
        }
    }
    m_lines += result.scannedToolCount();
    QString lines;
    {
        QTextStream stream(&lines);
        result.exportResultScan(stream);
    }
    const QByteArray bytes = m_encoder->fromUnicode(lines);
    m_starts.push_back(m_bodySize);
    m_bodySize += bytes.size();
    m_writeFailed = !resultViewExportWrite(*m_body, bytes);
    return !m_writeFailed;
}

void ResultViewExport::finish(const RowLoadReply& reply)
{
    if (!m_stream || m_outcome != OutcomeRunning)
        return;
    if (m_readingEndHook)
        m_readingEndHook();
    // The first cause is told: a cancel that the reading met, or one asked once every row was read, drops the file;
    // a read or a write that failed before the reading met a cancel stays the failure.
    const bool failed = !reply.queryAtEnd || reply.readFailed || m_writeFailed;
    if (m_cancelHeard || (!failed && m_cancelled)) {
        end(OutcomeCancelled);
        return;
    }
    if (failed) {
        // What the file system said of a failed write (into the lines file, or the CSV's), when it said something.
        QFileDevice& device = m_body ? static_cast<QFileDevice&>(*m_body) : *m_file;
        if (m_writeFailed)
            resultViewExportWriteAgain(device);
        const QString written = device.error() != QFileDevice::NoError ? device.errorString() : QString();
        const QString reason = reply.readFailed                      ? QStringLiteral("the rows could not be read")
                               : m_writeFailed && !written.isEmpty() ? written
                                                                     : QStringLiteral("the writing failed");
        m_failure = reason;
        APP_CRITICAL(kResultViewExportUnit,
                     QStringLiteral("Error : cannot write ") + m_path + QStringLiteral(" : ") + reason);
        end(OutcomeFailed);
        return;
    }
    if (m_kind == KindResultScan && !writeResultScan()) {
        if (m_cancelHeard) {
            end(OutcomeCancelled);
            return;
        }
        m_failure = resultViewExportFailure(m_body.get(), *m_file);
        if (m_failure.isEmpty())
            m_failure = QStringLiteral("the writing failed");
        APP_CRITICAL(kResultViewExportUnit,
                     QStringLiteral("Error : cannot write ") + m_path + QStringLiteral(" : ") + m_failure);
        end(OutcomeFailed);
        return;
    }
    m_stream->flush();
    // Flushed also after a write of the stream failed: the file's own write of the rest then tells why.
    const bool streamed = m_stream->status() == QTextStream::Ok;
    if (!resultViewExportFlush(*m_file) || !streamed || !m_file->commit()) {
        m_failure = m_file->errorString();
        APP_CRITICAL(kResultViewExportUnit,
                     QStringLiteral("Error : cannot write ") + m_path + QStringLiteral(" : ") + m_failure);
        end(OutcomeFailed);
        return;
    }
    end(OutcomeWritten);
}

bool ResultViewExport::writeResultScan()
{
    // No displayed result: an empty file.
    if (m_starts.empty())
        return true;
    ProfileResultTreeModel::exportResultScanHead(*m_stream, m_mac, m_controller, m_pset, m_lines);
    m_stream->flush();
    if (!m_body->flush() || m_stream->status() != QTextStream::Ok)
        return false;
    // The results newest last: the lines file's results from its last one down, read back in large blocks.
    QByteArray block;
    qint64 blockStart = m_bodySize;
    qint64 end = m_bodySize;
    for (auto start = m_starts.crbegin(); start != m_starts.crend(); ++start) {
        if (cancelHeard())
            return false;
        if (*start < blockStart) {
            const qint64 from = qMax<qint64>(0, qMin(*start, end - kResultViewExportBlock));
            if (!m_body->seek(from))
                return false;
            block = m_body->read(blockStart - from) + block.left(static_cast<int>(end - blockStart));
            if (block.size() != end - from)
                return false;
            blockStart = from;
        }
        const QByteArray lines = block.mid(static_cast<int>(*start - blockStart), static_cast<int>(end - *start));
        if (!resultViewExportWrite(*m_file, lines))
            return false;
        end = *start;
    }
    return true;
}

void ResultViewExport::end(Outcome outcome)
{
    m_repeatedLogRecords.reset();
    if (outcome != OutcomeWritten)
        dropFiles();
    else
        dropBody();
    Outcome running = OutcomeRunning;
    if (m_outcome.compare_exchange_strong(running, outcome))
        emit sg_finished(outcome);
}

#include "moc_ResultViewExport.cpp"
