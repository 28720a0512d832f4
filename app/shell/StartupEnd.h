// StartupEnd: the one place that knows when the program's start-up is whole. The controllers tree of each result
// window open at the start is read on a worker after the main window shows, under its wait box; what the start asks
// and tells the user comes once every tree is filled (that of a result window opened meanwhile too), or its read has
// given up waiting for another program (a wait that is bounded) and that has been told, so that no box of the start
// stands beside a tree's wait box. The start-up is whole once that has been asked, the finishing of what an archive
// run left unfinished told, the archive run the start offered ended, and what was to be told at the end told.
// Loop thread only.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class ApplicationPrompts;
class ControllerTreePanel;

class StartupEnd : public QObject {
    Q_OBJECT

public:
    // The trees of the panels that panels gives at each look are waited for (those of result windows opened while
    // the trees fill too); the prompts' finishing and archive run end the start-up.
    StartupEnd(std::function<QList<ControllerTreePanel*>()> panels, ApplicationPrompts* prompts,
               QObject* parent = nullptr);

    // Runs ask from the event loop (never inside this call) once every tree is filled; a panel deleted meanwhile is
    // not waited for. Called once.
    void askOnceTreesFilled(std::function<void()> ask);
    // Runs tell once what was asked has been answered, before the start-up is whole (at once when it is whole
    // already).
    void tellAtTheEnd(std::function<void()> tell);
    bool treesFilled() const;
    bool isWhole() const { return m_bWhole; }

signals:
    void sg_whole();

private:
    void lookAtTrees();
    void lookAtPrompts();

    std::function<QList<ControllerTreePanel*>()> m_panels;
    QPointer<ApplicationPrompts> m_pPrompts;
    std::function<void()> m_ask;
    QList<std::function<void()>> m_tells;
    bool m_bAsked = false;
    bool m_bWhole = false;
};
