// SoftSettings: the in-memory half of the user's settings that every view reads (date and time patterns,
// language and translators, unit per unit type with translated names, window layout, curve colours and
// options, Ethernet parameters, settings version texts). It persists nothing: Settings fills it from the
// settings database and overrides the slots so that each change is also stored. While it lives it is the
// settings reader of the unit and version helpers (utils/SettingsReader.h).
// Loop thread only: used on the GUI thread; installs and removes translators of the application.
#pragma once

#include "curves/CurveType.h"
#include "utils/SettingsReader.h"
#include "utils/TorqueUnit.h"
#include "utils/Units.h"

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include <array>

class QSettings;
class QTranslator;

class SoftSettings : public QObject, public SettingsReader {
    Q_OBJECT

public:
    static constexpr int kCurveTypeCount = 11;

    SoftSettings();
    ~SoftSettings() override;

    // Loads every readable "*-*.qm" file of the translations folder, keyed by language and country.
    virtual void loadTranslators();
    virtual QStringList getDateFormats() = 0;
    virtual QStringList getTimeFormats() = 0;
    virtual void setDefaultGeometry(QByteArray info);
    virtual void setDefaultState(QByteArray info);
    virtual void setDefaultLayout(QByteArray geometry, QByteArray state);

    QString getDateFormat() const { return m_sDateFormat; }
    QString getTimeFormat() const { return m_sTimeFormat; }
    QString getDateTimeFormat() const { return m_sDateFormat + QLatin1Char(' ') + m_sTimeFormat; }

    QString getLanguage() const { return m_sLanguage; }
    // The language code of the current locale; 0 when the locale is none the program knows.
    int getLanguageCode() const;
    static bool getLanguageName(const QString& locale, QString& displayName, int& languageCode);
    QStringList getAvailableLanguages() const { return m_translators.keys(); }
    bool isListedLanguage() const;

    eUnit getUnitByType(eUnitType type) const override;
    QString getUnitName(eUnit unit) const;
    QString getUnitTypeName(eUnitType type) const;
    QString getUnitNameByType(eUnitType type) const;
    Enum_TorqueUnit getTorqueUnit() const { return TorqueUnit::toTorqueUnit(getUnitByType(UNIT_TYPE_TORQUE)); }

    double convertValueByType(double value, eUnitType type) const;
    void convertValuesByType(double* values, int count, eUnitType type) const;
    static double convertValueToUnit(double value, eUnitType type, eUnit unit);

    QColor getCurveColorByType(eCurveType type, int index) const;

    QByteArray getGeometry() const { return m_geometry; }
    QByteArray getState() const { return m_state; }
    QByteArray getDefaultGeometry() const { return m_defaultGeometry; }
    QByteArray getDefaultState() const { return m_defaultState; }
    QByteArray getParamArchive() const { return m_paramArchive; }
    int getCurveViewed() const { return m_iCurveViewed; }
    int getMaxSelectedCurves() const { return m_iMaxSelectedCurves; }
    int getCurvesType() const { return m_iCurvesType; }
    int getEthernetTimeout() const { return m_iEthernetTimeout; }
    int getEmitPort() const { return m_iEmitPort; }
    int getAnswerPort() const { return m_iAnswerPort; }
    int getConnectTimeOut() const { return m_iConnectTimeOut; }
    QString getLastIp() const { return m_sLastIp; }
    QString getSoftVersion() const override { return m_sSoftVersion; }
    QString getSoftInfo() const { return m_sSoftInfo; }
    QStringList getMarkers() const { return m_slMarkers; }
    bool isSettingsDataBaseReady() const { return m_bDataBaseReady; }

    // Visibility of the four time curves, as read at loading.
    bool m_bShowTorqueByTime = true;
    bool m_bShowAngleByTime = true;
    bool m_bShowCurrentByTime = false;
    bool m_bShowSpeedByTime = false;

signals:
    void unitChanged(eUnitType unitType);
    void languageChanged();
    void dateFormatChanged(QString format);
    void timeFormatChanged(QString format);

public slots:
    virtual void changeDateFormat(QString strDateFormat) = 0;
    virtual void changeTimeFormat(QString strTimeFormat) = 0;
    virtual void deleteDateFormat(QString strDateFormat) = 0;
    virtual void deleteTimeFormat(QString strTimeFormat) = 0;
    virtual void addDateFormat(QString strDateFormat) = 0;
    virtual void addTimeFormat(QString strTimeFormat) = 0;
    virtual void changeLanguage(QString locale) = 0;
    virtual QSettings* getQSettings();
    virtual void changeUnit(eUnitType unitType, eUnit unit);
    virtual void changeTorqueUnit(Enum_TorqueUnit eTorqueUnit);
    virtual void changeTorqueUnitTo_N_M();
    virtual void changeTorqueUnitTo_KG_M();
    virtual void changeTorqueUnitTo_KG_CM();
    virtual void changeTorqueUnitTo_FT_LB();
    virtual void changeTorqueUnitTo_IN_LB();
    virtual void changeTorqueUnitTo_OZ_IN();
    virtual void changeTorqueUnitTo_DN_M();
    virtual void changeTorqueUnitTo_N_CM();
    virtual void changeGeometry(QByteArray info);
    virtual void changeState(QByteArray info);
    virtual void changeLastIp(QString ipAdd) = 0;
    virtual void changeTimeOut(uint timeOut) = 0;

protected:
    // Sets the unit type names of types 0 to 4 and the twelve unit names to their translations in context.
    void translateUnitNames(const char* context, bool withPulse);

    QString m_sDateFormat;
    QString m_sTimeFormat;
    QString m_sLanguage;
    QTranslator* m_pCurrentTranslator = nullptr;
    QMap<QString, QTranslator*> m_translators;
    std::array<eUnit, UNIT_TYPE_COUNT> m_units;
    std::array<QString, UNIT_TYPE_COUNT> m_unitTypeNames;
    std::array<QString, UNIT_COUNT> m_unitNames;
    QByteArray m_geometry;
    QByteArray m_state;
    QByteArray m_defaultGeometry;
    QByteArray m_defaultState;
    QByteArray m_paramArchive;
    int m_iCurveViewed = 0;
    std::array<QColor, kCurveTypeCount + 1> m_defaultCurveColors;
    int m_iMaxSelectedCurves = 10;
    int m_iCurvesType = 0;
    QStringList m_slMarkers;
    int m_iEthernetTimeout = 0;
    int m_iEmitPort = 0;
    int m_iAnswerPort = 0;
    int m_iConnectTimeOut = 0;
    QString m_sLastIp;
    QString m_sSoftVersion;
    QString m_sSoftInfo;
    bool m_bDataBaseReady = true;
    std::array<QList<QColor>, kCurveTypeCount> m_curveColors;
};
