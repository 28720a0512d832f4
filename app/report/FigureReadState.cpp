/*
 * Maps a state to translated text on each call and stores nothing; an empty string means there is
 * nothing to show.
 */
#include "report/FigureReadState.h"

#include "widgets/LoadingWheel.h"

#include <QCoreApplication>

QString FigureReadState::statisticsPieText(State state)
{
    switch (state) {
    case Reading:
        return QCoreApplication::translate("ControllersResultsStatsPage", "DCT_MOT_LOAD");
    case Read:
        return QCoreApplication::translate("ControllersResultsStatsPage", "DCT_MOT_NO_RESULTS");
    // Named one by one, with no default, so a compiler can warn when a new state is not handled.
    case NotAsked:
    case Waiting:
    case NotRead:
        break;
    }
    return QString();
}

QString FigureReadState::noteText(State state)
{
    if (state == Waiting)
        return LoadingWheel::heldFileText();
    if (state == NotRead)
        return LoadingWheel::figuresNotReadText();
    return QString();
}

QString FigureReadState::reportLoadingText(State state)
{
    const QString note = noteText(state);
    return note.isEmpty() ? QCoreApplication::translate("ReportPanel", "DCT_MOT_LOAD") : note;
}
