// LoadingDBThread: loads a user's results database in the background through Datas and reports the result.
// Thread rule: setDataBaseName before start(); run() is the thread's own.
#pragma once

#include <QString>
#include <QThread>

class LoadingDBThread : public QThread {
    Q_OBJECT

public:
    LoadingDBThread() = default;
    void setDataBaseName(const QString& path) { m_sDataBaseName = path; }

signals:
    void dbLoaded(bool ok, QString path);

protected:
    void run() override;

private:
    QString m_sDataBaseName;
};
