// RegistryWatcher: a thread that reports every change of one key of the launcher's settings store.
// Construct, start and stop on the owner's (GUI) thread; keyChange and error are emitted from the watcher's
// own thread.
#pragma once

#include <QString>
#include <QThread>

#include <atomic>

class RegistryWatcher : public QThread {
    Q_OBJECT
public:
    explicit RegistryWatcher(const QString& keyPath, QObject* parent = nullptr);
    // Stops the thread and waits for it, so that it never outlives the watcher.
    ~RegistryWatcher() override;

    // Ends the watch: the waiting thread wakes at once and returns. A stopped watcher stays stopped.
    void stop();

signals:
    void keyChange(QString keyPath);
    void error();

protected:
    void run() override;

private:
    // The body of run(): watches until stopped or the watch fails.
    void watch();

    const QString keyPath;
    std::atomic<bool> running;
    const QString keyFile;
    int wakeFd;
};
