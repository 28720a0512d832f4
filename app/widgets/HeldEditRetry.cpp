/*
 * Runs an attempt at once and, when its outcome is Held, keeps it and tries it again every 50 ms
 * from a single-shot timer. run() and runBehind() lead to startWait(), tryAgain() restarts the
 * timer until the outcome is settled or the bound is reached, and endWait() clears the state
 * before a box or sg_gaveUp tells the result. A non-null m_attempt means that this object waits.
 * s_waiting, shared by all objects, names the one whose turn it is.
 */
#include "widgets/HeldEditRetry.h"

#include "database/Datas.h"
#include "database/HeldFileWait.h"
#include "utils/AppLog.h"
#include "widgets/UserAsker.h"

#include <QCoreApplication>
#include <QPointer>

namespace {

const char* const kHeldEditUnit = "HeldEditRetry";

// Turns the logged name, lower case for the middle of a line, into the start of one: "the edit of
// the tree" becomes "The edit of the tree".
QString capitalised(const char* logged)
{
    QString text = QString::fromLatin1(logged);
    if (!text.isEmpty())
        text[0] = text.at(0).toUpper();
    return text;
}

} // namespace

// The initialisers go by position, in the order Texts declares: note, title, held, failed,
// refused, logged.
const HeldEditRetry::Texts HeldEditRetry::kEdit = {
    "DCT_MOT_RESULTS_FILE_HELD_TREE_EDIT", "DCT_MOT_TREE_EDIT",   "DCT_MOT_TREE_EDIT_HELD", "DCT_MOT_TREE_EDIT_FAILED",
    "DCT_MOT_TREE_EDIT_REFUSED",           "the edit of the tree"};
// Differs from kEdit only in the box of a failure and in the logged name.
const HeldEditRetry::Texts HeldEditRetry::kReadForEdit = {
    "DCT_MOT_RESULTS_FILE_HELD_TREE_EDIT", "DCT_MOT_TREE_EDIT",         "DCT_MOT_TREE_EDIT_HELD",
    "DCT_MOT_RESULTS_FILE_READ_FAILED",    "DCT_MOT_TREE_EDIT_REFUSED", "the read for an edit of the tree"};
const HeldEditRetry::Texts HeldEditRetry::kRead = {
    "DCT_MOT_RESULTS_FILE_HELD_READ",   "DCT_MOT_RESULTS_FILE_READ",         "DCT_MOT_RESULTS_FILE_READ_HELD",
    "DCT_MOT_RESULTS_FILE_READ_FAILED", "DCT_MOT_RESULTS_FILE_READ_REFUSED", "the read of the results file"};

QString HeldEditRetry::text(const char* key)
{
    // The keys belong to this fixed context; one that has no translation there comes back as it
    // stands.
    return QCoreApplication::translate("ControllerTreePanel", key);
}

// Told once the event loop runs next: a box is never shown from within a model's change or a tree's deletion.
void HeldEditRetry::tell(const char* key) const
{
    UserAsker::criticalLater(m_pBoxWindow, text(m_texts->title), text(key));
}

// An object that waits behind another one is not named here before its own first try.
HeldEditRetry* HeldEditRetry::s_waiting = nullptr;

HeldEditRetry::HeldEditRetry(QObject* parent) : QObject(parent)
{
    // Single-shot, so that tryAgain() decides after each try whether another follows, and the
    // pause counts from the end of the try.
    m_timer.setSingleShot(true);
    m_timer.setInterval(kTryAgainAfterMs);
    connect(&m_timer, &QTimer::timeout, this, &HeldEditRetry::tryAgain);
}

HeldEditRetry::~HeldEditRetry()
{
    if (!waits())
        return;
    APP_WARNING(kHeldEditUnit, QStringLiteral("%1 that waited for %2 was given up: its tree is gone")
                                   .arg(capitalised(m_texts->logged), m_file));
    endWait();
    tell(m_texts->held);
    emit sg_gaveUp(true);
}

bool HeldEditRetry::run(Attempt attempt, const Texts& texts)
{
    // A try behind another one's wait is still this one's.
    if (anyWaits() || waits()) {
        APP_WARNING(
            kHeldEditUnit,
            QStringLiteral("%1 refused: another try waits for the results file").arg(capitalised(texts.logged)));
        // Told from texts, not m_texts: this object may itself be waiting, and m_texts must go on
        // describing that wait.
        UserAsker::criticalLater(m_pBoxWindow, text(texts.title), text(texts.refused));
        emit sg_refused();
        return false;
    }
    m_texts = &texts;
    // m_attempt is still empty during this first try, so an afterTry() called within it runs its
    // follow-up immediately.
    switch (attempt()) {
    case Done:
        return true;
    case Failed:
        // Told as a failure after a wait is: the edit was not made, whenever the file refused it.
        tell(m_texts->failed);
        return false;
    case Held:
        break;
    }
    startWait(std::move(attempt), false);
    APP_WARNING(kHeldEditUnit, QStringLiteral("Another program holds %1: %2 waits for it").arg(m_file, texts.logged));
    return true;
}

bool HeldEditRetry::runBehind(Attempt attempt, const Texts& texts)
{
    // Only another object's wait can be waited behind. With none, run() tries at once; when this
    // object itself waits, run() refuses.
    if (!anyWaits() || waits())
        return run(std::move(attempt), texts);
    m_texts = &texts;
    startWait(std::move(attempt), true);
    APP_WARNING(kHeldEditUnit,
                QStringLiteral("Another try waits for %1: %2 waits behind it").arg(m_file, texts.logged));
    return true;
}

void HeldEditRetry::startWait(Attempt attempt, bool behind)
{
    m_attempt = std::move(attempt);
    m_file = Datas::getInstance()->getDatabaseLocation();
    m_waited.start();
    m_busyTimeoutsTold = 0;
    m_behind = behind;
    // Behind another try, s_waiting stays with the one in front until tryAgain() takes it over.
    if (!behind)
        s_waiting = this;
    emit sg_waits(true);
    m_timer.start();
}

void HeldEditRetry::afterTry(QObject* context, const std::function<void()>& then) const
{
    if (waits()) {
        const QPointer<const HeldEditRetry> self(this);
        // The count is taken now and compared later: if forget() raises it from 2 to 3 in between,
        // the follow-up is skipped.
        const int forgotten = m_forgotten;
        QTimer::singleShot(0, context, [self, forgotten, then] {
            if (self && self->m_forgotten == forgotten)
                then();
        });
    } else
        then();
}

void HeldEditRetry::tryAgain()
{
    // startWait() starts the timer after sg_waits(true): if a slot calls forget() there, the timer
    // still fires with nothing left to try.
    if (!waits())
        return;
    // An edit names the rows of the file it was asked on.
    if (Datas::getInstance()->getDatabaseLocation() != m_file) {
        APP_WARNING(kHeldEditUnit,
                    QStringLiteral("%1 given up: another results file was loaded").arg(capitalised(m_texts->logged)));
        endWait();
        tell(m_texts->held);
        emit sg_gaveUp(true);
        return;
    }
    // Behind another try's wait, it is not tried before that one ended; it is then the one that waits.
    Outcome outcome = Held;
    if (!m_behind || !anyWaits()) {
        // Once this is cleared, later rounds pass the test above, although anyWaits() is then true
        // through this object itself.
        m_behind = false;
        s_waiting = this;
        outcome = m_attempt();
    }
    // The outcome is also Held while the turn has not come, so time spent behind another try
    // counts towards the bound.
    if (outcome == Held
        && !HeldFileWait::tellBusyTimeouts(m_file, m_waited.elapsed(), HeldFileWait::kHeldFileBusyTimeouts,
                                           m_busyTimeoutsTold)) {
        m_timer.start();
        return;
    }
    APP_WARNING(kHeldEditUnit, QStringLiteral("Wait of %1 for %2 ended after %3 ms")
                                   .arg(QString::fromLatin1(m_texts->logged), m_file)
                                   .arg(m_waited.elapsed()));
    // Ended before the result is told, so that a slot of sg_gaveUp finds waits() false.
    endWait();
    if (outcome == Done)
        return;
    tell(outcome == Held ? m_texts->held : m_texts->failed);
    emit sg_gaveUp(outcome == Held);
}

void HeldEditRetry::forget()
{
    // Raised even when nothing waits: a passed try has ended its wait, yet its follow-up may still
    // be queued in the event loop.
    ++m_forgotten;
    if (!waits())
        return;
    APP_WARNING(kHeldEditUnit,
                QStringLiteral("A wait for ") + m_file + QStringLiteral(" was dropped: it is no longer wanted"));
    endWait();
}

void HeldEditRetry::endWait()
{
    m_timer.stop();
    m_attempt = nullptr;
    m_behind = false;
    // A try dropped while behind another one must not free the place of the one in front.
    if (s_waiting == this)
        s_waiting = nullptr;
    emit sg_waits(false);
}

#include "moc_HeldEditRetry.cpp"
