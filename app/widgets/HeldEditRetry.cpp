#include "widgets/HeldEditRetry.h"

#include "database/Datas.h"
#include "database/HeldFileWait.h"
#include "utils/AppLog.h"
#include "widgets/UserAsker.h"

#include <QCoreApplication>

namespace {

const char* const kHeldEditUnit = "HeldEditRetry";

} // namespace

const HeldEditRetry::Texts HeldEditRetry::kEdit = {"DCT_MOT_RESULTS_FILE_HELD_TREE_EDIT", "DCT_MOT_TREE_EDIT",
                                                   "DCT_MOT_TREE_EDIT_HELD", "DCT_MOT_TREE_EDIT_FAILED",
                                                   "DCT_MOT_TREE_EDIT_REFUSED"};
const HeldEditRetry::Texts HeldEditRetry::kReadForEdit = {"DCT_MOT_RESULTS_FILE_HELD_TREE_EDIT", "DCT_MOT_TREE_EDIT",
                                                          "DCT_MOT_TREE_EDIT_HELD", "DCT_MOT_RESULTS_FILE_READ_FAILED",
                                                          "DCT_MOT_TREE_EDIT_REFUSED"};
const HeldEditRetry::Texts HeldEditRetry::kRead = {"DCT_MOT_RESULTS_FILE_HELD_READ", "DCT_MOT_RESULTS_FILE_READ",
                                                   "DCT_MOT_RESULTS_FILE_READ_HELD", "DCT_MOT_RESULTS_FILE_READ_FAILED",
                                                   "DCT_MOT_RESULTS_FILE_READ_REFUSED"};

QString HeldEditRetry::text(const char* key)
{
    return QCoreApplication::translate("ControllerTreePanel", key);
}

// Told once the event loop runs next: a box is never shown from within a model's change or a tree's deletion.
void HeldEditRetry::tell(const char* key) const
{
    UserAsker::criticalLater(text(m_texts->title), text(key));
}

HeldEditRetry* HeldEditRetry::s_waiting = nullptr;

HeldEditRetry::HeldEditRetry(QObject* parent) : QObject(parent)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(kTryAgainAfterMs);
    connect(&m_timer, &QTimer::timeout, this, &HeldEditRetry::tryAgain);
}

HeldEditRetry::~HeldEditRetry()
{
    if (!waits())
        return;
    APP_WARNING(kHeldEditUnit, QStringLiteral("An edit of the tree that waited for ") + m_file
                                   + QStringLiteral(" was given up: its tree is gone"));
    endWait();
    tell(m_texts->held);
    emit sg_gaveUp(true);
}

bool HeldEditRetry::run(Attempt attempt, const Texts& texts)
{
    if (anyWaits()) {
        APP_WARNING(kHeldEditUnit, QStringLiteral("Edit of the tree refused: another one waits for the results file"));
        UserAsker::criticalLater(text(texts.title), text(texts.refused));
        emit sg_refused();
        return false;
    }
    m_texts = &texts;
    switch (attempt()) {
    case Done:
        return true;
    case Failed:
        return false;
    case Held:
        break;
    }
    m_attempt = std::move(attempt);
    m_file = Datas::getInstance()->getDatabaseLocation();
    m_waited.start();
    m_busyTimeoutsTold = 0;
    s_waiting = this;
    APP_WARNING(kHeldEditUnit, QStringLiteral("Another program holds ") + m_file
                                   + QStringLiteral(": the edit of the tree waits for it"));
    emit sg_waits(true);
    m_timer.start();
    return true;
}

void HeldEditRetry::afterTry(QObject* context, const std::function<void()>& then) const
{
    if (waits())
        QTimer::singleShot(0, context, then);
    else
        then();
}

void HeldEditRetry::tryAgain()
{
    if (!waits())
        return;
    // An edit names the rows of the file it was asked on.
    if (Datas::getInstance()->getDatabaseLocation() != m_file) {
        APP_WARNING(kHeldEditUnit, QStringLiteral("Edit of the tree given up: another results file was loaded"));
        endWait();
        tell(m_texts->held);
        emit sg_gaveUp(true);
        return;
    }
    const Outcome outcome = m_attempt();
    if (outcome == Held
        && !HeldFileWait::tellBusyTimeouts(m_file, m_waited.elapsed(), HeldFileWait::kHeldFileBusyTimeouts,
                                           m_busyTimeoutsTold)) {
        m_timer.start();
        return;
    }
    APP_WARNING(
        kHeldEditUnit,
        QStringLiteral("Wait of the edit of the tree for %1 ended after %2 ms").arg(m_file).arg(m_waited.elapsed()));
    endWait();
    if (outcome == Done)
        return;
    tell(outcome == Held ? m_texts->held : m_texts->failed);
    emit sg_gaveUp(outcome == Held);
}

void HeldEditRetry::forget()
{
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
    if (s_waiting == this)
        s_waiting = nullptr;
    emit sg_waits(false);
}

#include "moc_HeldEditRetry.cpp"
