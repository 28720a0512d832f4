// DbJobProgressText: the texts of the progress dialogs of the database jobs, built from their counts: the
// elements read while the controllers tree loads, the rows copied by an import, export or archive, and the time
// left of a deletion.
// Thread-safe: pure functions, but for useDefaultFontForDialogAlias() and textWidth() (loop thread only).
#pragma once

#include "maintenance/ImportExportTypes.h"
#include "widgets/TypeEltCtrlProgression.h"

#include <QChar>
#include <QString>

class QFont;

class DbJobProgressText {
public:
    // The colour of the emphasised labels.
    static const char* emphasisColour();

    // Factories, assembly lines, working areas and controllers read so far (-1: none reported yet, shown as 0), one
    // line each.
    static QString treeLoadingText(const int (&counts)[ELT_COUNT]);
    // The controllers, curves, results and tool rows handled out of those to handle ("handled/to handle", only
    // "handled" while the number to handle is not known, negative); the other tables are counted by the job but
    // not shown.
    static QString copyText(const int (&handled)[TABLE_COUNT], const int (&toHandle)[TABLE_COUNT]);
    // The copy text laid out for the largest counts its lines can reach: each figure written with digit for each of
    // its digits, the count of a line with a total as long as the longer of the count and the total (a count grows
    // up to its total), the total as long as it is, a count without a total as long as it is. Its width (textWidth(),
    // in the widest digit) is the width the lines need whatever their counts until a count or a total grows longer.
    static QString copyTextLaidOut(const int (&handled)[TABLE_COUNT], const int (&toHandle)[TABLE_COUNT], QChar digit);
    // The width a label in font takes for the rich text on one line (loop thread only: it lays the text out).
    static int textWidth(const QString& richText, const QFont& font);
    // The font family the texts name: the Windows dialog font alias.
    static const char* fontAlias();
    // Where the system has no font of that name, makes it stand for the application's default font (once; the
    // dialogs call it when they are made).
    static void useDefaultFontForDialogAlias();
    // A duration as hours, minutes and seconds of two digits each ("00:01:30"); the hours wrap at 24 and a
    // negative duration shows as 00:00:00.
    static QString durationText(qint64 milliseconds);

private:
    // The copy text with each figure of a line given by figure(count, the largest it reaches).
    template <typename Figure>
    static QString copyLines(const int (&handled)[TABLE_COUNT], const int (&toHandle)[TABLE_COUNT],
                             const Figure& figure);
};
