/*
 * Keeps the look-ups refused for a lock and tries them again together on one timer. run() tries a
 * look-up and, when it returns false, appends it to m_kept and begins a wait if none is under way.
 * tryAgain() goes through the kept ones every 50 ms until none is left or giveUp() drops them. One
 * clock, one file location and one count of busy time-outs serve the whole list.
 */
#include "widgets/HeldLookupRetry.h"

#include "database/Datas.h"
#include "database/HeldFileWait.h"
#include "utils/AppLog.h"
#include "widgets/HeldEditRetry.h"
#include "widgets/UserAsker.h"

#include <QLabel>

namespace {

const char* const kHeldLookupUnit = "HeldLookupRetry";

} // namespace

HeldLookupRetry::HeldLookupRetry(QObject* parent) : QObject(parent)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(HeldEditRetry::kTryAgainAfterMs);
    connect(&m_timer, &QTimer::timeout, this, &HeldLookupRetry::tryAgain);
}

// Look-ups still kept go with the object untold: neither sg_waits nor a box reports them.
HeldLookupRetry::~HeldLookupRetry() = default;

QString HeldLookupRetry::unreadText()
{
    return HeldEditRetry::text("DCT_MOT_NOT_READ");
}

QLabel* HeldLookupRetry::note(QWidget* parent)
{
    m_pBoxWindow = parent;
    auto* label = new QLabel(parent);
    label->setObjectName(QStringLiteral("lblLookupHeld"));
    label->setWordWrap(true);
    label->hide();
    // With the label as context, the connection ends when the label is destroyed, and the lambda
    // never touches a dead one.
    connect(this, &HeldLookupRetry::sg_waits, label, [label](bool waiting) {
        if (waiting)
            label->setText(HeldEditRetry::text(HeldEditRetry::kRead.note));
        label->setVisible(waiting);
    });
    return label;
}

void HeldLookupRetry::run(const QString& key, const Attempt& attempt)
{
    // The one kept under key goes before the new try, which joins the end of the list when
    // refused: with A and B kept, a refused A leaves B, A.
    for (int i = 0; i < m_kept.size(); ++i) {
        if (m_kept.at(i).first == key) {
            m_kept.removeAt(i);
            break;
        }
    }
    if (attempt()) {
        // Removing the old entry may have emptied the list; the wait then ends here rather than at
        // the next tick.
        if (m_waiting && m_kept.isEmpty())
            endWait();
        return;
    }
    m_kept.append(qMakePair(key, attempt));
    // A look-up that joins a wait does not restart its clock: joining after 300 ms, it has only
    // the rest of the bound left.
    if (m_waiting)
        return;
    m_waiting = true;
    m_file = Datas::getInstance()->getDatabaseLocation();
    m_waited.start();
    m_busyTimeoutsTold = 0;
    APP_WARNING(kHeldLookupUnit, QStringLiteral("Another program holds ") + m_file
                                     + QStringLiteral(": the look-ups of the found controllers wait for it"));
    emit sg_waits(true);
    m_timer.start();
}

void HeldLookupRetry::forget()
{
    m_failureTold = false;
    m_kept.clear();
    if (m_waiting)
        endWait();
}

HeldLookupRetry::Read HeldLookupRetry::readAtOnce(const std::function<bool()>& read)
{
    bool passed = true;
    bool held = false;
    Datas::getInstance()->writeAtOnce(
        [&] {
            passed = read();
            return passed;
        },
        held);
    // Asked before passed, since a read refused for the lock may have returned false too and must
    // not be told as a failure.
    if (held)
        return Read::HELD;
    if (passed)
        return Read::DONE;
    tellFailed();
    return Read::FAILED;
}

void HeldLookupRetry::tellFailed()
{
    APP_WARNING(kHeldLookupUnit, QStringLiteral("A look-up in ") + Datas::getInstance()->getDatabaseLocation()
                                     + QStringLiteral(" failed: its controller is not read"));
    if (m_failureTold)
        return;
    m_failureTold = true;
    UserAsker::criticalLater(m_pBoxWindow, HeldEditRetry::text(HeldEditRetry::kRead.title),
                             HeldEditRetry::text(HeldEditRetry::kRead.failed));
}

void HeldLookupRetry::tryAgain()
{
    // A look-up names a row of the file it was asked on.
    if (Datas::getInstance()->getDatabaseLocation() != m_file) {
        APP_WARNING(kHeldLookupUnit, QStringLiteral("Look-ups given up: another results file was loaded"));
        giveUp();
        return;
    }
    // A try may show its answer, and what that does may ask for another look-up: the tries run on a copy.
    const QList<QPair<QString, Attempt>> tries = m_kept;
    // Emptied before the tries, so that a look-up which one of them asks for through run() is kept
    // beside those refused again.
    m_kept.clear();
    for (const auto& attempt : tries) {
        if (!attempt.second())
            m_kept.append(attempt);
    }
    if (m_kept.isEmpty()) {
        APP_WARNING(
            kHeldLookupUnit,
            QStringLiteral("Wait of the look-ups for %1 ended after %2 ms").arg(m_file).arg(m_waited.elapsed()));
        endWait();
        return;
    }
    // Reached only while look-ups are still refused; the count of time-outs told goes back to 0
    // only with a new wait.
    if (HeldFileWait::tellBusyTimeouts(m_file, m_waited.elapsed(), HeldFileWait::kHeldFileBusyTimeouts,
                                       m_busyTimeoutsTold)) {
        giveUp();
        return;
    }
    m_timer.start();
}

void HeldLookupRetry::giveUp()
{
    // Logged before the list is cleared, as the line gives its size.
    APP_WARNING(kHeldLookupUnit, QStringLiteral("%1 look-ups given up after %2 ms: their controllers are not read")
                                     .arg(m_kept.size())
                                     .arg(m_waited.elapsed()));
    // The list and the wait are cleared before sg_gaveUp, so that a slot which calls run() again
    // begins a new wait with its own clock.
    m_kept.clear();
    endWait();
    UserAsker::criticalLater(m_pBoxWindow, HeldEditRetry::text(HeldEditRetry::kRead.title),
                             HeldEditRetry::text(HeldEditRetry::kRead.held));
    emit sg_gaveUp();
}

// Leaves m_kept alone: each caller has it empty by now.
void HeldLookupRetry::endWait()
{
    m_timer.stop();
    m_waiting = false;
    emit sg_waits(false);
}

#include "moc_HeldLookupRetry.cpp"
