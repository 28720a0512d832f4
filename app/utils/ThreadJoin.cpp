/*
 * Passes a QThread's end and the wait for it to ThreadHandOver.
 */
#include "utils/ThreadJoin.h"

#include "framework/ThreadHandOver.h"

#include <QThread>

namespace ThreadJoin {

void markEnd(QThread& thread)
{
#if defined(KELVO_THREAD_HAND_OVER_MARKS)
    QThread* key = &thread;
    // The direct connection runs release on the ending thread itself.
    QObject::connect(
        &thread, &QThread::finished, &thread, [key] { ThreadHandOver::release(key); }, Qt::DirectConnection);
#else
    (void)thread;
#endif
}

bool join(QThread& thread)
{
    return ThreadHandOver::join(thread);
}

} // namespace ThreadJoin
