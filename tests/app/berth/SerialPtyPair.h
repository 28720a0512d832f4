// A pair of linked pseudo-terminals made by socat for one test: the station end is opened by the code under test
// through its path, the peer end here as a raw descriptor that plays the docking station.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <termios.h>
#include <unistd.h>

namespace berthtest {

// socat ends with the process that started it: a test process that ends without its destructors (a failed
// child of a death test, a sanitizer's report) would leave it running, holding the descriptors it inherited,
// such as the pipe on which the death test's parent waits for the child's end.
class PtyProcess : public QProcess {
protected:
    void setupChildProcess() override { ::prctl(PR_SET_PDEATHSIG, SIGKILL); }
};

class SerialPtyPair {
public:
    SerialPtyPair()
    {
        m_socat.start(QStringLiteral("socat"), {QStringLiteral("pty,raw,echo=0,link=") + stationPath(),
                                                QStringLiteral("pty,raw,echo=0,link=") + peerPath()});
        QDeadlineTimer deadline(5000);
        while (!(QFile::exists(stationPath()) && QFile::exists(peerPath())) && !deadline.hasExpired())
            QThread::msleep(5);
        if (QFile::exists(peerPath())) {
            m_peer = ::open(peerPath().toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
            if (m_peer >= 0) {
                termios settings{};
                ::tcgetattr(m_peer, &settings);
                ::cfmakeraw(&settings);
                ::tcsetattr(m_peer, TCSANOW, &settings);
            }
        }
    }
    ~SerialPtyPair()
    {
        closePeer();
        m_socat.kill();
        m_socat.waitForFinished(5000);
    }
    SerialPtyPair(const SerialPtyPair&) = delete;
    SerialPtyPair& operator=(const SerialPtyPair&) = delete;

    // Closes this end's own descriptor of the peer (a station that has closed its own leaves the line closed).
    void closePeer()
    {
        if (m_peer >= 0)
            ::close(m_peer);
        m_peer = -1;
    }

    bool ready() const { return m_peer >= 0 && QFile::exists(stationPath()); }
    QString stationPath() const { return m_dir.filePath(QStringLiteral("station")); }
    QString peerPath() const { return m_dir.filePath(QStringLiteral("peer")); }
    qint64 socatPid() const { return m_socat.processId(); }

    void writePeer(const QByteArray& bytes)
    {
        qint64 done = 0;
        QDeadlineTimer deadline(5000);
        while (done < bytes.size() && !deadline.hasExpired()) {
            const ssize_t n = ::write(m_peer, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
            if (n > 0)
                done += n;
            else
                QThread::msleep(1);
        }
    }

    // What the peer end has received within the time-out, waiting until count bytes have come.
    QByteArray readPeer(int count, int timeoutMs = 5000)
    {
        QByteArray bytes;
        QDeadlineTimer deadline(timeoutMs);
        char chunk[4096];
        while (bytes.size() < count && !deadline.hasExpired()) {
            const ssize_t n = ::read(m_peer, chunk, sizeof chunk);
            if (n > 0)
                bytes.append(chunk, static_cast<int>(n));
            else
                QThread::msleep(1);
        }
        return bytes;
    }

private:
    QTemporaryDir m_dir;
    PtyProcess m_socat;
    int m_peer = -1;
};

} // namespace berthtest
