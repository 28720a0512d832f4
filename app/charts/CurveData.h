// CurveData: the recorded curve of one tightening result (one spindle) as the curve windows and the result
// panels show it: the samples of every measured quantity as arrays of doubles in recorded units (time in
// seconds, angles in degrees, torque in newton-metres, torque rate in newton-metres per degree, current in
// amperes, speed in revolutions per minute), the controller and monitoring marker id of every sample, the
// acceptance window of the PSet's last step, the curve cut into its PSet steps, and one CurveItem per curve
// type (the curve set), ready to be attached to a chart viewer.
// It is built in one go by its constructor from the stored curve (markup text or binary bytes) and the PSet
// markup under which the curve was recorded, and is then either loaded (1 to kCapacity samples, items present)
// or empty (no items, no steps; every lookup gives null). Its samples never change afterwards: a unit change
// redraws the items from the stored samples and a language change renames them. The items read the arrays
// without copies (CurveItem::setSampleArrays), so the arrays live as long as the object.
// Ownership: the object owns its curve items, its step curve sets with their arrays and items, and its markers
// object; a curve item returned by a copy operation belongs to the caller.
// GUI thread only: construction, slots and destruction run on the thread of the settings object and the plots.
#pragma once

#include "charts/CurveMarkers.h"
#include "charts/StepCurveData.h"
#include "curves/CurveType.h"
#include "utils/SecondSensor.h"
#include "utils/Units.h"

#include <QByteArray>
#include <QColor>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointF>
#include <QSet>
#include <QString>
#include <QStringList>

class Curve;
class CurveItem;
class Cycle;
class SoftSettings;

class CurveData : public QObject {
    Q_OBJECT
public:
    // Samples a curve may have; longer curves leave the object empty.
    static constexpr int kCapacity = 2000;
    // The unit of the log lines of curve data.
    static constexpr const char* kLogUnit = "CurveData";
    // The registry key of the acceptance zone of the PSet's window.
    static constexpr const char* kAcceptanceZoneKey = "RectZoneAcceptance";

    // How the items of one curve type are built: the unit kinds of the two quantities (the y kind for the axis
    // title and unit text may differ from the one used for conversion: torque rate), the chart axis ids of the
    // curve set and of a detached copy.
    struct CurveTypeLayout {
        eUnitType xKind;
        eUnitType yTitleKind;
        eUnitType yConversionKind;
        int xAxis;
        int yAxis;
        int copyXAxis;
        int copyYAxis;
    };
    // The layout of a curve type; type CURVE_POSITION_BY_TIME (never built) and values outside 0 to 11 give
    // a layout of time kinds on axes 8 and 0.
    static CurveTypeLayout curveTypeLayout(eCurveType type);
    // The factor by which the settings turn a value of a kind into its display unit (1 for the kinds that
    // never change).
    static double unitFactor(const SoftSettings& settings, eUnitType kind);

    // The curve as markup text.
    CurveData(const QString& strName, const QString& strCurveMarkup, const QString& strPsetMarkup, const int& iToolId,
              const int& iUnitId, Enum_SecondSensorMode eSecondSensorMode, Enum_SensorId eSensorId,
              double dPrevailingOffset, QObject* pParent, int iColorIndex);
    // The curve in the binary serialisation, host byte order (the uncompressed curve column of the results
    // database).
    CurveData(const QString& strName, const QByteArray& baCurve, const QString& strPsetMarkup, const int& iToolId,
              const int& iUnitId, Enum_SecondSensorMode eSecondSensorMode, Enum_SensorId eSensorId,
              double dPrevailingOffset, QObject* pParent, int iColorIndex);
    ~CurveData() override;

    CurveData(const CurveData&) = delete;
    CurveData& operator=(const CurveData&) = delete;

    // Lookups. For iStep -1 the item of the curve set, otherwise the item of that step's set; null when the
    // step has no set or no item of that type was built.
    CurveItem* getCurveItem(const eCurveType& type, int iStep);
    QList<int> getStepNumbers() const;
    bool isLoaded() const { return m_bLoaded; }
    QString getComment() const;

    // Items of the curve set and of the steps.
    void createCurves(int iColorIndex);
    void createCurve(const eCurveType& type, int iColorIndex);
    void createStepCurve(StepCurveData* pStep, const eCurveType& type);
    // Detached copies of the last iNbPoints samples (all with -1) of the item of type in the curve set (iStep
    // -1) or in step iStep: in display units, or in recorded units titled with the recorded units. Null where
    // the item does not exist or the type is not copied. The caller owns the result.
    CurveItem* createCurveCopy(int iNbPoints, const eCurveType& type, int iStep);
    CurveItem* createRawCurveCopy(int iNbPoints, const eCurveType& type, int iStep);

    // Step curve sets, acceptance window, overall-angle offset and curve date from the PSet markup.
    void generateStepCurves(const QString& strPsetMarkup, Curve* pCurve);
    bool isLastStepPrevailing(Cycle* pCycle);

    // Names, titles and colours.
    QString generateCurveName(eCurveType type) const;
    QString generateCurveNameAngleByTime() const;
    QString generateCurveNameTorqueByTime() const;
    QString generateCurveNameTorqueByAngle() const;
    QString generateCurveNameTorqueByOverallAngle() const;
    QString generateCurveNameSecondAngleByTime() const;
    QString generateCurveNameSecondTorqueByTime() const;
    QString generateCurveNameSecondTorqueByAngle() const;
    QString generateCurveNameSecondTorqueByOverallAngle() const;
    // The title of the items of a curve type: name, blank, spindle number from 1, "-", curve name.
    QString generateCurveTitle(eCurveType type) const;
    QColor getCurveColor(const eCurveType& type, int index) const;
    bool isDefaultCurveColor(QColor color, eCurveType type) const;

    // Units: moves every controller and monitoring marker onto the current position of its sample.
    void changeMarkersUnit();

    // Marker categories.
    void setCtrlMarkerVisibility(Enum_DisplayCurveCtrlMarker eType, bool bVisible);
    void setMntrMarkerVisibility(Enum_DisplayCurveMntrMarker eType, bool bVisible);
    void applyMarkersVisibility();
    void getCtrlMarkersDisplayTypes(QSet<int>& types, eCurveType type);
    void getMntrMarkersDisplayTypes(QSet<int>& types, eCurveType type);

    // Point information and appearance.
    void setCurvesWidth(int width);
    // The curve type under which the item sits in the curve set (or that step's set); 12 when it is not there.
    int getCurveType(CurveItem* pItem) const;
    int getStepCurveType(CurveItem* pItem, const int& iStep) const;
    QPointF getCurvePoint(int iIndex, eCurveType type, double& dX, double& dY);
    static QPointF getItemPoint(int iIndex, CurveItem* pItem, double& dX, double& dY);
    QStringList getAxisTitles() const;

    // The x and y sample arrays of a curve type in the curve set or in a step set (null for a type without
    // samples there).
    void getSampleArrays(const eCurveType& type, const double*& pdX, const double*& pdY) const;
    static void getStepSampleArrays(const StepCurveData& step, const eCurveType& type, const double*& pdX,
                                    const double*& pdY);

    // Members, read by the curve windows and the result panels.
    QDateTime m_dtCurveDate;
    int m_iUnitId;
    int m_iSpindleId;
    Enum_SecondSensorMode m_eSecondSensorMode;
    Enum_SensorId m_eSensorId;
    QString m_strName;
    QString m_strComment;
    bool m_bLoaded;
    int m_iNbPoints;
    double m_dMinTorque;
    double m_dMaxTorque;
    double m_dMinAngle;
    double m_dMaxAngle;
    int m_eAngleMonitoring;
    int m_eTorqueMonitoring;
    double m_dTime[kCapacity];
    double m_dOverallAngleOffset;
    double m_dAngle[kCapacity];
    double m_dTorque[kCapacity];
    double m_dSecondTorque[kCapacity];
    double m_dSecondAngle[kCapacity];
    double m_dTorqueRate[kCapacity];
    bool m_bHasTorqueRate;
    bool m_bHasSecondSensor;
    double m_dSpeed[kCapacity];
    double m_dOverallAngle[kCapacity];
    double m_dCurrent[kCapacity];
    QMap<int, StepCurveData> m_mapStepCurves;
    uint m_uiCtrlMarkers[kCapacity];
    uint m_uiMntrMarkers[kCapacity];
    CurveItem* m_pCurveItems[kCurveSetSize];
    Curve* m_pCurve;
    double m_dPrevailingOffset;
    CurveMarkers m_curveMarkers;
    int m_iColorIndex;
    QString m_strCurveGUID;

signals:
    // Declared for asking the owner for the prevailing offset of a tool; never emitted here.
    void sg_getPrevailingOffsetRequest(int iToolId, int iUnitId, double& dPrevailingOffset);
    void sg_displayCurveInformations(QString strCurveTitle, int iDisplayedCurve, QColor curveColor, double dX,
                                     double dY);

public slots:
    void retranslate();
    void onUnitChange();
    void activeSlopeMarker(eCurveType type, int step, bool bactive);
    void activeSlopeMarker(eCurveType type, int step, bool bactive, bool updateQwt);
    void activeSlopeMarker(bool bactive);
    void activeSlopeMarker(bool bactive, bool updateQwt);
    void resetSlope(eCurveType type);
    void displayData(int iPosition, int iDisplayedCurve);

private:
    // What both public constructors start with: the members given, the others cleared by initialise().
    CurveData(const QString& strName, int iUnitId, Enum_SecondSensorMode eSecondSensorMode, Enum_SensorId eSensorId,
              double dPrevailingOffset, QObject* pParent, int iColorIndex);
    // The first construction step shared by both constructors.
    void initialise();
    // Loads the samples of a read curve record, then builds the steps and the curve set.
    void fillFromCurve(Curve* pCurve, const QString& strPsetMarkup);
    // Releases the record and connects the settings signals: the last construction steps.
    void finishConstruction();
    // The fields of a new item of a type (title, axis titles and units in the current language and units).
    CurveItem* newCurveItem(const eCurveType& type, const QColor& color, int xAxis, int yAxis, bool bRaw) const;
    // A copy of the last iNbPoints samples of an item, converted or in recorded units.
    CurveItem* copyCurve(int iNbPoints, const eCurveType& type, int iStep, bool bRaw);
};
