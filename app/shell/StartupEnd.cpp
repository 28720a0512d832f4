#include "shell/StartupEnd.h"

#include "controllerstree/ControllerTreePanel.h"
#include "maintenance/OptnDbArchive.h"
#include "shell/ApplicationPrompts.h"

#include <QMetaObject>

#include <utility>

StartupEnd::StartupEnd(std::function<QList<ControllerTreePanel*>()> panels, ApplicationPrompts* prompts,
                       QObject* parent)
    : QObject(parent), m_panels(std::move(panels)), m_pPrompts(prompts)
{
    if (prompts)
        connect(prompts, &ApplicationPrompts::sg_archivesFinished, this, &StartupEnd::lookAtPrompts,
                Qt::QueuedConnection);
}

void StartupEnd::askOnceTreesFilled(std::function<void()> ask)
{
    m_ask = std::move(ask);
    QMetaObject::invokeMethod(this, &StartupEnd::lookAtTrees, Qt::QueuedConnection);
}

void StartupEnd::tellAtTheEnd(std::function<void()> tell)
{
    if (m_bWhole)
        tell();
    else
        m_tells << std::move(tell);
}

bool StartupEnd::treesFilled() const
{
    for (ControllerTreePanel* panel : m_panels())
        if (panel && panel->isFilling())
            return false;
    return true;
}

void StartupEnd::lookAtTrees()
{
    if (m_bAsked || !m_ask)
        return;
    if (!treesFilled()) {
        // Looked at again from the loop once a tree is filled: the call comes from inside the panel's installing of
        // its tree (or from the box that told its read gave up, once closed).
        const QPointer<StartupEnd> self(this);
        for (ControllerTreePanel* panel : m_panels()) {
            if (!panel || !panel->isFilling())
                continue;
            // A panel that goes while its tree fills drops the call it kept.
            connect(panel, &QObject::destroyed, this, &StartupEnd::lookAtTrees,
                    static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::UniqueConnection));
            panel->whenTreeFilled([self] {
                if (self)
                    QMetaObject::invokeMethod(self.data(), &StartupEnd::lookAtTrees, Qt::QueuedConnection);
            });
        }
        return;
    }
    m_bAsked = true;
    const std::function<void()> ask = std::move(m_ask);
    m_ask = nullptr;
    ask();
    lookAtPrompts();
}

void StartupEnd::lookAtPrompts()
{
    if (!m_bAsked || m_bWhole)
        return;
    if (m_pPrompts) {
        // Its end comes back through sg_archivesFinished.
        if (m_pPrompts->isFinishingArchives())
            return;
        if (OptnDbArchive* run = m_pPrompts->archiveRun()) {
            connect(run, &QObject::destroyed, this, &StartupEnd::lookAtPrompts,
                    static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::UniqueConnection));
            return;
        }
    }
    m_bWhole = true;
    const QList<std::function<void()>> tells = std::move(m_tells);
    m_tells.clear();
    for (const std::function<void()>& tell : tells)
        tell();
    emit sg_whole();
}

#include "moc_StartupEnd.cpp"
