// OptnDbArchiveLock: the mark that an archive of a results file runs, whatever data folder or computer runs it: an
// OS lock on a small file beside the results file (its real path resolved first, so that every name of the file
// finds the one lock), held by one open file of the file at a time (two locks in one process exclude each other
// too). The kernel drops it when its holder dies, so a killed archive blocks no later one; the file stays. Its
// holder writes its host, its process and its archive file into it, for whom the lock refuses to tell, and empties
// it when it lets the lock go: a later holder that finds it written learns which archive a killed move left.
// Not thread-safe: one object belongs to one thread; objects on other threads exclude each other.
#pragma once

#include <QString>

#include <utility>

#ifndef Q_OS_UNIX
#include <memory>
class QLockFile;
#endif

class OptnDbArchiveLock {
public:
    OptnDbArchiveLock() = default;
    ~OptnDbArchiveLock();
    OptnDbArchiveLock(const OptnDbArchiveLock&) = delete;
    OptnDbArchiveLock& operator=(const OptnDbArchiveLock&) = delete;

    // The lock file of the results file: beside its real file, hidden.
    static QString lockFileFor(const QString& resultsFile);
    // Takes the lock of the results file for the archive file archive at once or not at all; false when another
    // holds it (holder() then tells who, when the holder wrote it) or the lock file can not be made.
    bool tryLock(const QString& resultsFile, const QString& archive = QString());
    void unlock();
    // The lock file is left naming archive as a killed holder's would (the next holder's leftArchive()).
    void leaveArchive(const QString& archive);
    bool isLocked() const;
    // The holder that refused the last tryLock(): "host, process n" (empty when unknown).
    const QString& holder() const { return m_sHolder; }
    // Why the last tryLock() failed when no holder refused it (the lock could not be opened or taken): empty when
    // another holds the lock.
    const QString& failure() const { return m_sFailure; }
    // After a tryLock() that took the lock: the archive file of a holder that died holding it (empty when none).
    const QString& leftArchive() const { return m_sLeftArchive; }

private:
    QString m_sHolder;
    QString m_sLeftArchive;
    bool m_bLeaveText = false;
    QString m_sFailure;
#ifdef Q_OS_UNIX
    void writeText(const QString& archive);
    // The lock of the results file itself (a byte of its own), which every name of the file meets.
    bool lockResultsFile(const QString& resultsFile);
    void releaseResultsFile();
    int m_iFd = -1;
    int m_iResultsFd = -1;
    std::pair<unsigned long, unsigned long> m_resultsFileKey{0, 0};
#else
    std::unique_ptr<QLockFile> m_pLock;
#endif
};
