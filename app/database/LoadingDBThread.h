// LoadingDBThread: loads a user's results database in the background through Datas and reports the result.
// Thread rule: setDataBaseName before start() (it takes the name under a lock, so a restart after wait() is
// ordered after the previous run); run() is the thread's own.
#pragma once

#include <mutex>
#include <QString>
#include <QThread>

class LoadingDBThread : public QThread {
    Q_OBJECT

public:
    LoadingDBThread() = default;
    void setDataBaseName(const QString& path);

signals:
    void dbLoaded(bool ok, QString path);

protected:
    void run() override;

private:
    std::mutex m_nameMutex;
    QString m_sDataBaseName;
};
