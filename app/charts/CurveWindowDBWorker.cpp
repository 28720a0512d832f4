#include "charts/CurveWindowDBWorker.h"

#include "database/Datas.h"
#include "database/HeldFileWait.h"
#include "database/StoredCurveReads.h"
#include "database/StoredForms.h"
#include "utils/AppLog.h"
#include "utils/ThreadJoin.h"

#include <QVariant>

namespace {

const char* const kCurveWindowDBWorkerUnit = "CurveWindowDBWorker";

void curveWindowDBWorkerRegisterTypes()
{
    static const bool registered = [] {
        qRegisterMetaType<CurveWindowDBWorker::Reply>("CurveWindowDBWorker::Reply");
        return true;
    }();
    Q_UNUSED(registered);
}

CurveWindowDBWorker::eReadStatus curveWindowDBWorkerStatus(StoredCurveReads::Found found)
{
    switch (found) {
    case StoredCurveReads::Found::Found:
        return CurveWindowDBWorker::READ_FOUND;
    case StoredCurveReads::Found::NotFound:
        return CurveWindowDBWorker::READ_NOT_FOUND;
    case StoredCurveReads::Found::Failed:
        break;
    }
    return CurveWindowDBWorker::READ_FAILED;
}

} // namespace

struct CurveWindowDBWorker::Job {
    // A read request, or a look-up whose answer the owner waits for.
    bool isProbe = false;
    Request request;
    bool done = false;
    bool stored = false;
};

CurveWindowDBWorker::CurveWindowDBWorker(QObject* parent) : QThread(parent), m_heldWatch(kCurveWindowDBWorkerUnit)
{
    curveWindowDBWorkerRegisterTypes();
    m_heldWatch.setTell([this](bool held, quint64 token) { emit sg_fileHeld(held, token); });
    // A wait for a lock ends once its request is replaced, or the results database goes.
    m_heldWatch.setStopped([this] { return m_bInHandReplaced.load() || isInterruptionRequested(); });
    // Told to stop and waited for before the results database closes its connections (which marks its end for
    // ThreadJoin too).
    Datas::getInstance()->adoptWorker(this);
}

CurveWindowDBWorker::~CurveWindowDBWorker()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_jobs.clear();
        m_bInHandReplaced = true;
    }
    // The read in hand ends; its reply, queued to an object that goes, is never delivered.
    ThreadJoin::join(*this);
}

quint64 CurveWindowDBWorker::request(const Request& request)
{
    auto job = std::make_shared<Job>();
    job->request = request;
    job->request.token = ++m_nextToken;
    const CurveKey key(request.curveFirst, request.curveSecond);
    m_latestTokens.insert(key, job->request.token);
    bool active = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_iInFlight > 0 && m_inHandKey == key)
            m_bInHandReplaced = true;
        for (auto it = m_jobs.begin(); it != m_jobs.end();) {
            const Request& waiting = (*it)->request;
            if (!(*it)->isProbe && waiting.curveFirst == request.curveFirst
                && waiting.curveSecond == request.curveSecond)
                it = m_jobs.erase(it);
            else
                ++it;
        }
        m_jobs.push_back(job);
        active = m_bThreadActive;
        m_bThreadActive = true;
    }
    startIfIdle(active);
    return job->request.token;
}

void CurveWindowDBWorker::startIfIdle(bool active)
{
    if (active)
        return;
    // The thread, if it still runs, is on its way out: it saw the queue empty.
    ThreadJoin::join(*this);
    QThread::start(QThread::InheritPriority);
}

void CurveWindowDBWorker::cancel()
{
    m_cancelToken = m_nextToken;
    m_latestTokens.clear();
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_iInFlight > 0)
        m_bInHandReplaced = true;
    for (auto it = m_jobs.begin(); it != m_jobs.end();) {
        if (!(*it)->isProbe)
            it = m_jobs.erase(it);
        else
            ++it;
    }
}

bool CurveWindowDBWorker::isCurrent(const Reply& reply) const
{
    const quint64 token = reply.request.token;
    if (token <= m_cancelToken)
        return false;
    const auto found = m_latestTokens.constFind(CurveKey(reply.request.curveFirst, reply.request.curveSecond));
    return found != m_latestTokens.constEnd() && found.value() == token;
}

bool CurveWindowDBWorker::isCurrent(quint64 token) const
{
    if (token <= m_cancelToken)
        return false;
    for (auto it = m_latestTokens.constBegin(); it != m_latestTokens.constEnd(); ++it)
        if (it.value() == token)
            return true;
    return false;
}

int CurveWindowDBWorker::pendingCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    int count = m_iInFlight;
    for (const auto& job : m_jobs)
        if (!job->isProbe)
            ++count;
    return count;
}

bool CurveWindowDBWorker::isStored(quint64 curveFirst, quint64 curveSecond)
{
    auto job = std::make_shared<Job>();
    job->isProbe = true;
    job->request.curveFirst = curveFirst;
    job->request.curveSecond = curveSecond;
    bool active = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Answered before the reads that wait: it is short, and the caller waits for it.
        m_jobs.push_front(job);
        active = m_bThreadActive;
        m_bThreadActive = true;
    }
    startIfIdle(active);
    std::unique_lock<std::mutex> lock(m_mutex);
    m_probeDone.wait(lock, [&job] { return job->done; });
    return job->stored;
}

void CurveWindowDBWorker::run()
{
    // The connection this thread opens waits for a lock as its busy time-out would, each look watched.
    m_heldWatch.watchOpenings();
    for (;;) {
        std::shared_ptr<Job> job;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // The results database goes: the reads that wait are dropped (a look-up is answered as not stored).
            if (isInterruptionRequested()) {
                for (const auto& waiting : m_jobs)
                    waiting->done = true;
                m_jobs.clear();
            }
            if (m_jobs.empty()) {
                m_bThreadActive = false;
                m_probeDone.notify_all();
                HeldLockWatch::stopWatchingOpenings();
                return;
            }
            job = m_jobs.front();
            m_jobs.pop_front();
            m_bInHandReplaced = false;
            if (!job->isProbe) {
                ++m_iInFlight;
                m_inHandKey = CurveKey(job->request.curveFirst, job->request.curveSecond);
            }
        }
        if (job->isProbe) {
            m_heldWatch.begin(0, QString());
            const bool stored = probe(job->request.curveFirst, job->request.curveSecond);
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                job->stored = stored;
                job->done = true;
            }
            m_probeDone.notify_all();
            continue;
        }
        const Reply reply = read(job->request);
        {
            // Posted and no longer counted in one step: once pendingCount() is 0, every reply is on its way, and
            // the owner, taking a reply, never sees its request still counted.
            std::lock_guard<std::mutex> lock(m_mutex);
            emit sg_curveRead(reply);
            --m_iInFlight;
        }
    }
}

bool CurveWindowDBWorker::probe(quint64 curveFirst, quint64 curveSecond)
{
    const StoredCurveReads reads;
    if (!reads.connected())
        return false;
    QString errorText;
    const bool found = reads.probeCurve(curveFirst, curveSecond, errorText) == StoredCurveReads::Found::Found;
    if (!errorText.isEmpty())
        APP_DEBUG(kCurveWindowDBWorkerUnit, QStringLiteral("SQL Error ") + errorText);
    return found;
}

CurveWindowDBWorker::Reply CurveWindowDBWorker::read(const Request& request)
{
    Reply reply;
    reply.request = request;
    reply.psetMarkup = request.psetMarkup;
    Datas* datas = Datas::getInstance();
    m_heldWatch.begin(request.token, datas->getDatabaseLocation());
    // The wait told ends before the reply.
    struct HeldWaitEnd {
        HeldLockWatch& watch;
        ~HeldWaitEnd() { watch.end(); }
    } heldWaitEnd{m_heldWatch};
    // The connection is taken once: the PSet and the curve come from one file, whatever file is loaded between their
    // reads.
    const StoredCurveReads reads;
    if (!reads.connected()) {
        reply.curveStatus = READ_FAILED;
        reply.psetStatus = request.readPset ? READ_FAILED : READ_SKIPPED;
        reply.errorText = QStringLiteral("No results database");
        // Its opening waited for a hold that lasted past the busy time-out (not a failure of another kind after it).
        reply.failedHeld = m_heldWatch.toldToken() == request.token
                           && HeldFileWait::isHeld(datas->threadOpeningError());
        return reply;
    }
    // Also where Datas opened the connection before this thread watched its openings.
    reads.watchLockWaits(m_heldWatch.lockWaits());
    if (request.readPset) {
        QString errorText;
        QByteArray stored;
        reply.psetStatus = curveWindowDBWorkerStatus(
            reads.readPsetMarkup(request.psetFirst, request.psetSecond, stored, errorText));
        reply.psetMarkup.clear();
        if (reply.psetStatus == READ_FOUND)
            reply.psetMarkup = uncompressMarkup(stored);
        else if (reply.psetStatus == READ_FAILED)
            reply.errorText = errorText;
    }
    if (m_beforeCurveRead)
        m_beforeCurveRead();
    QString errorText;
    QByteArray stored;
    qint64 storedSize = 0;
    bool held = false;
    reply.curveStatus = curveWindowDBWorkerStatus(reads.readCurve(
        request.curveFirst, request.curveSecond, kMaxStoredCurveBytes, stored, storedSize, errorText, &held));
    if (reply.curveStatus == READ_FOUND) {
        reply.storedSize = storedSize;
        reply.curve = uncompressBounded(stored, kMaxCurveBytes);
    } else if (reply.curveStatus == READ_FAILED) {
        reply.errorText = errorText;
        // Its wait is still told here and the read failed on the lock: the hold lasted past the busy time-out. A read
        // that got the lock after its wait and failed otherwise (a damaged or missing table) is no held file's.
        reply.failedHeld = held && m_heldWatch.toldToken() == request.token;
    }
    return reply;
}

#include "moc_CurveWindowDBWorker.cpp"
