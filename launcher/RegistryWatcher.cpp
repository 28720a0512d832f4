#include "RegistryWatcher.h"

#include "LauncherPaths.h"
#include "framework/ThreadHandOver.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace {

// The store rewrites its file by renaming a new one over it, and other programs may edit it in place:
// the folder is watched, and only events about the key's file count.
// A write counts once it is complete, when its writer closes the file.
constexpr uint32_t kWatchMask = IN_CLOSE_WRITE | IN_ATTRIB | IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO
                                | IN_DELETE_SELF | IN_MOVE_SELF;

// Reads every pending event; true when one of them concerns the file named fileName (or events were lost).
bool drainEvents(int inotifyFd, const QByteArray& fileName)
{
    alignas(inotify_event) char buffer[16 * (sizeof(inotify_event) + NAME_MAX + 1)];
    bool concerned = false;
    for (;;) {
        const ssize_t n = read(inotifyFd, buffer, sizeof buffer);
        if (n <= 0)
            break;
        for (ssize_t offset = 0; offset < n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + offset);
            if (event->mask & (IN_Q_OVERFLOW | IN_DELETE_SELF | IN_MOVE_SELF))
                concerned = true;
            else if (event->len > 0 && fileName == event->name)
                concerned = true;
            offset += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    return concerned;
}

}

RegistryWatcher::RegistryWatcher(const QString& keyPath, QObject* parent)
    : QThread(parent),
      keyPath(keyPath),
      running(false),
      keyFile(LauncherPaths::keyFile(keyPath)),
      wakeFd(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{
}

RegistryWatcher::~RegistryWatcher()
{
    stop();
    ThreadHandOver::join(*this);
    if (wakeFd >= 0)
        close(wakeFd);
}

void RegistryWatcher::stop()
{
    running = false;
    if (wakeFd >= 0) {
        const uint64_t one = 1;
        // The counter stays readable: a thread that arms its watch after this call still ends at once.
        [[maybe_unused]] const ssize_t written = write(wakeFd, &one, sizeof one);
    }
}

void RegistryWatcher::run()
{
    watch();
    // What the watch did is ordered before the return of the owner's join.
    ThreadHandOver::release(this);
}

void RegistryWatcher::watch()
{
    const QFileInfo info(keyFile);
    int inotifyFd = -1;
    if (wakeFd >= 0 && info.isFile()) {
        inotifyFd = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
        if (inotifyFd >= 0
            && inotify_add_watch(inotifyFd, QFile::encodeName(info.absolutePath()).constData(), kWatchMask) < 0) {
            close(inotifyFd);
            inotifyFd = -1;
        }
    }
    if (inotifyFd < 0) {
        emit error();
        return;
    }

    const QByteArray fileName = QFile::encodeName(info.fileName());
    running = true;
    while (running) {
        pollfd fds[2] = {{inotifyFd, POLLIN, 0}, {wakeFd, POLLIN, 0}};
        const int ready = poll(fds, 2, -1);
        if (ready < 0 && errno != EINTR)
            break;
        if (ready <= 0)
            continue;
        // One keyChange per wake-up, however many changes came together; changes made before a stop
        // request are still reported.
        if ((fds[0].revents & POLLIN) && drainEvents(inotifyFd, fileName))
            emit keyChange(keyPath);
        if (fds[1].revents & POLLIN)
            break;
    }
    close(inotifyFd);
}
