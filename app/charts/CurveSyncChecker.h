// CurveSyncChecker: whether the curves of a database curve window can be aligned on an event marker. It checks
// the window's curves map (curve key to CurveData): do all curve data have the same steps, and does every shown
// curve item of a view at a step carry the markers of a synchronisation kind. It keeps its findings (a steps
// message, the results with other steps, the items with missing markers) until resetFindings, and shows them in a
// warning box over the window.
// The synchronisation kinds: 1 motor stop (monitoring marker 34), 2 torque peak (controller marker 4), 3 angle
// threshold (monitoring marker 5); -1 checks all three, 0 none.
// GUI thread only.
#pragma once

#include "curves/CurveType.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

class CurveData;
class CurveWindowDB;

class CurveSyncChecker : public QObject {
    Q_OBJECT
public:
    // The event marker of a synchronisation kind: the identifier name its registry key contains, whether it is
    // a monitoring (else a controller) marker, its id, and the dictionary key of its label.
    struct SyncMarker {
        int kind;
        const char* markerName;
        bool monitoring;
        int markerId;
        const char* labelKey;
    };

    explicit CurveSyncChecker(CurveWindowDB* window);

    // Kinds 1 to 3; null for any other.
    static const SyncMarker* syncMarker(int kind);
    // The curve types of a curve view (0 torque by angle, 1 by overall angle, 2 over time), in the order the
    // checks and the synchronisation walk them; empty for another view.
    static QList<eCurveType> viewCurveTypes(int view);

    bool checkStepsConsistancy(const QMap<QString, CurveData*>& curves);
    bool checkEventMarkersConsistancy(const QMap<QString, CurveData*>& curves, int kind, int view, int step);
    bool hasFindings() const;
    void resetFindings();
    // The warning box with the findings, over the window; modal.
    void displaySyncWarning();
    // The text that box shows.
    QString syncWarningText() const;

    const QString& stepsMessage() const { return m_strStepsMessage; }
    const QStringList& resultsWithOtherSteps() const { return m_lstResultsWithOtherSteps; }
    const QStringList& missingMarkers() const { return m_lstMissingMarkers; }

private:
    // The translated label of a kind's marker.
    static QString markerLabel(int kind);

    CurveWindowDB* m_pCurveWindow = nullptr;
    QString m_strStepsMessage;
    QStringList m_lstResultsWithOtherSteps;
    QStringList m_lstMissingMarkers;
};
