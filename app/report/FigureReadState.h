// FigureReadState: the states of the reading of one figure of the report or of the statistics, and what the figure
// says in each: the words in the middle of an empty statistics pie, the note under a figure, the text of a figure's
// loading page. A page keeps the state of each of its figures and shows its texts again after a change of language,
// so that every figure tells its own state in the new language.
// GUI thread (the texts use the installed translators).
#pragma once

#include <QString>

class FigureReadState {
public:
    enum State {
        // Nothing selected: no count asked.
        NotAsked,
        // Its count runs.
        Reading,
        // Its count waits for another program to let go of the results file.
        Waiting,
        // Its count gave up on the held file: no figures.
        NotRead,
        // Its figures came.
        Read
    };

    // The words of an empty statistics pie (context "ControllersResultsStatsPage"): "DCT_MOT_LOAD" while its count
    // runs, "DCT_MOT_NO_RESULTS" once counts came (an empty pie then counted none), none else (the note under the
    // pies tells a wait or a failure, and nothing is to be told before a selection).
    static QString statisticsPieText(State state);
    // The note under a figure: the held file's wait or the figures not read (LoadingWheel's texts); none else (the
    // note is hidden when empty).
    static QString noteText(State state);
    // The text of a report figure's loading page (context "ReportPanel"): the note's text when there is one,
    // "DCT_MOT_LOAD" else.
    static QString reportLoadingText(State state);
};
