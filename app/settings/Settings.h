// Settings: the one settings object of the analyzer, bound to the settings database "DataBases/settings.db".
// It loads every stored setting into SoftSettings, keeps the recent files, the date and time formats, the
// column visibility of the result views, the custom view profiles and the filter profiles, and relays the
// profile and filter editors' signals to every window. The object is the truth: every read is answered from
// memory, and a change is made in it at once and queued to its SettingsWriter, which stores the changes in
// their order off the GUI thread; the end of the object waits for them. A change of a view or filter profile is
// the user's own save and is told stored or not, on the GUI thread once its write ran (the file gives a new filter
// its id): it is made in memory only when the file took it, and no window waits for it. Its static operations
// create the file from its template and bring an older schema forward; they need no object.
// Loop thread only: created, loaded and changed on the GUI thread; its connection is used by no other thread.
#pragma once

#include "database/OpenDatabaseFiles.h"
#include "filters/FilterConfiguration.h"
#include "settings/CustomViewProfile.h"
#include "settings/SettingsWriter.h"
#include "settings/SoftSettings.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QPair>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QVariant>

#include <array>
#include <deque>
#include <functional>
#include <memory>

class GenericDataBase;
class QSqlQuery;

class Settings : public SoftSettings {
    Q_OBJECT

public:
    static constexpr int kProfileColumnCount = 57;

    // The process-wide object, created (not loaded) on the first call.
    static Settings* getInstance();
    // The process-wide object when it exists, without creating it.
    static Settings* existingInstance();
    static void deleteInstance();

    ~Settings() override;

    QStringList getDateFormats() override;
    QStringList getTimeFormats() override;
    void setDefaultGeometry(QByteArray info) override;
    void setDefaultState(QByteArray info) override;
    // Both defaults in one write.
    void setDefaultLayout(QByteArray geometry, QByteArray state) override;

    // The settings database and its template.
    static QString dataBasePath();
    static QString templatePath();

    // Schema: creation from the template, version, update walk and its steps.
    static bool createSettingDBIfNotExists();
    static bool updateVersion(GenericDataBase* database);
    static bool updateVersion(GenericDataBase* database, int d1, int d2, int d3, int d4);
    static bool updateSettingDatabase(GenericDataBase* database, QString& version);
    static bool updateSettingFrom1005(GenericDataBase* database, QSqlQuery* query);
    static bool updateSettingFrom1006(GenericDataBase* database, QSqlQuery* query);
    static bool updateSettingFrom1007(GenericDataBase* database, QSqlQuery* query);
    static bool updateSettingFrom1008(GenericDataBase* database, QSqlQuery* query);
    static bool updateSettingFrom1009(GenericDataBase* database);
    static bool updateSettingFrom1010(GenericDataBase* database, QSqlQuery* query, QString& version);
    static bool updateSettingFrom1011(GenericDataBase* database, QSqlQuery* query, QString& version);
    static bool updateSettingFrom1012(GenericDataBase* database, QSqlQuery* query, QString& version);
    static bool updateSettingFrom1013(GenericDataBase* database, QSqlQuery* query, QString& version);
    static bool updateSettingFrom1014(GenericDataBase* database, QSqlQuery* query, QString& version);
    static bool updateSettingFrom1015(GenericDataBase* database, QSqlQuery* query, QString& version);
    static bool updateSettingFrom1016(GenericDataBase* database, QSqlQuery* query, QString& version);

    // Date and time format lists of an older file.
    static bool resetDateFormat(QSqlQuery* query, bool& reset);
    static bool resetTimeFormat(QSqlQuery* query, bool& reset);
    static bool removeInvalidDateFormat(GenericDataBase* database);
    static bool removeInvalidTimeFormat(GenericDataBase* database);
    static bool setDateFormats(QSqlQuery* query);

    // Migration of the one-table filters into filter profiles.
    static bool updateFiltering(GenericDataBase* database);
    static bool convertOldFilteringProfile(GenericDataBase* database, const QSqlRecord& oldRow);
    static bool updateAddFilterProfile(GenericDataBase* database, const QString& name, int& id);
    static bool updateAddFilter(QSqlQuery* query, int id, Enum_FilterApplication application, Enum_ProfileColumn column,
                                const QString& value1, const QString& value2, Enum_ARG_Types valuesType);
    static bool dropTableFilter(GenericDataBase* database);
    static QString flagListToMask(const QString& flags);
    static QVariant oldFilterDefaultValue(const QString& key);

    // Settings of this class.
    uint getNumberToRetrieve() const { return m_uiNumberToRetrieve; }
    // A stored number of results to retrieve as the transfers take it (an int): a value below 0 or no number is 0,
    // one past the int's range its maximum.
    static uint numberToRetrieveOf(const QVariant& stored);
    // A stored integer as an int: one past the int's range is held at its nearest end, where a narrowing would wrap
    // it into another, plausible value (4294967297 into 1); any other value as toInt reads it.
    static int storedInt(const QVariant& stored);
    QDate getStartRetrieveDate() const { return m_startRetrieveDate; }
    QDate getEndRetrieveDate() const { return m_endRetrieveDate; }
    bool getRetrieveConf() const { return m_bRetrieveConf; }
    int getPageSizeIndex() const { return m_iPageSizeIndex; }
    QString getColumnName(int index) const;
    QString getMeasureColumnName(int flag) const;

    // Column visibility of the result views.
    QMap<QString, bool> getColumnVisibility(const QString& view);
    QSqlRecord attributeVisibility(const QString& viewType);
    int getViewVisibility(const QString& viewType, const QString& attribute);

    // Recent results databases.
    bool addRecentFile(const QString& path);
    QStringList getRecentFiles();
    void setLastLoadedIsDefaultDB();
    QString getLastLoadedDB();

    // A profile change is the user's save: it returns at once, and its outcome comes on the GUI thread once the
    // file took the change (true) or refused it, never before; the object holds the change only from then on.
    // Changes run one after the other in the order made, each built from the profiles as the file holds them
    // when its turn comes. An outcome is not called once its context object is gone.
    using Saved = std::function<void(bool stored)>;
    // A new filter profile's outcome, with the id the file gave it.
    using Created = std::function<void(bool stored, int id)>;

    // Custom view profiles.
    bool profileExist(const QString& name) const;
    bool loadProfile(const QString& name, sCustomViewProfile& profile);
    void saveCustomViewProfile(const QString& name, bool isDefault, const sCustomViewProfile& profile,
                               QObject* context = nullptr, Saved saved = Saved());
    void updateCustomViewProfile(const QString& name, bool isDefault, const sCustomViewProfile& profile,
                                 QObject* context = nullptr, Saved saved = Saved());
    void renameCustomViewProfile(const QString& oldName, const QString& newName, const sCustomViewProfile& profile,
                                 QObject* context = nullptr, Saved saved = Saved());
    void deleteCustomViewProfile(const QString& name, QObject* context = nullptr, Saved saved = Saved());
    QStringList CustomViewprofiles(QString& defaultName);
    QStringList CustomViewprofiles(QString& defaultName, QList<QDateTime>& dates);

    // Filter profiles.
    void createNewFilterProfile(const QString& name, QObject* context = nullptr, Created created = Created());
    void updateFilterName(int id, const QString& newName, QObject* context = nullptr, Saved saved = Saved());
    void deleteFilterProfile(int id, QObject* context = nullptr, Saved saved = Saved());
    void updateFilter(int id, const QMap<Enum_ProfileColumn, struct_FilterConfiguration>& conditions,
                      QObject* context = nullptr, Saved saved = Saved());
    QMap<Enum_ProfileColumn, struct_FilterConfiguration> loadFilterProfile(const int& id) const;
    QMap<QString, int> filterProfiles() const;
    // changeDateFormat, whose store the caller hears of on the GUI thread: waits when it waits for another
    // program's lock of the file, then saved with whether the file took the format (it is current either way).
    void changeDateFormatAndTell(const QString& format, QObject* context, Saved saved, std::function<void()> waits);

signals:
    void onError(int iErrorType, QString strErrMsg);
    void attAPVisibilityChange(QString attrib, bool visibility);
    void attTightVisibilityChange(QString attrib, bool visibility);
    void filterRemoved(int profileId);
    void filterSaved(int profileId);
    void filterDeleted(int profileId);
    void filterRenamedSaved(int profileId);
    void profileSaved(QString profile);
    void profileDeleted(QString profile);
    void profileUpdated(QString profile);
    void profileRenamedSaved(QString oldProfile, QString newProfile);
    // The profile change on its way waits for another program's lock of the file (true), or had its outcome
    // after such a wait (false, once its caller heard it).
    void profileChangeWaits(bool waiting);

public:
    // Opens the settings database (made from the template when missing) and reads every setting; the writes of
    // the loading itself are in the file when it returns.
    virtual void load();
    // Waits until every change made so far is in the file and its outcome was called (the start-up and the end
    // only: a window never waits for the file).
    void flushWrites();

public slots:
    void changeRetrieveConf(bool bValue);
    void changeStartRetrieveDate(QDate date);
    void changeEndRetrieveDate(QDate date);
    void changePageSizeIndex(int iIndex);
    void changeCurvesType(int iIndex);
    void changeCurveVisibility(eCurveType type, bool bShow);
    void updateCheckedMarkers(QStringList markers);
    void changeDateFormat(QString eDateFormat) override;
    void changeTimeFormat(QString eTimeFormat) override;
    void deleteDateFormat(QString strDateFormat) override;
    void deleteTimeFormat(QString strTimeFormat) override;
    void addDateFormat(QString strDateFormat) override;
    void addTimeFormat(QString strTimeFormat) override;
    void changeLanguage(QString locale) override;
    void changeUnit(eUnitType unitType, eUnit unit) override;
    void changeGeometry(QByteArray info) override;
    void changeState(QByteArray info) override;
    void changeLastIp(QString ipAdd) override;
    void changeTimeOut(uint timeOut) override;
    virtual void changeNumberToRetrieve(uint number);
    virtual void changeHeader(QString strView, QString strAttribute, bool bVisible, bool withSignal);
    void changeHeader(QString strView, QString strAttribute, bool bVisible);
    void saveParamArchive(QByteArray param);

protected:
    Settings();

private:
    // A stored row id as an int; false for an id past the int's range, which no int names (narrowed, it would name
    // another row).
    static bool storedId(qlonglong stored, int& id);
    // Queues the write of values into the single row of the table whose columns are given, in one statement;
    // false (nothing queued) without a writer or when a column is not the table's.
    bool writeRow0(const QString& tableName, const QSqlRecord& table, const QList<QPair<QString, QVariant>>& values,
                   SettingsWriter::Outcome outcome = SettingsWriter::Outcome(),
                   SettingsWriter::Held held = SettingsWriter::Held());
    bool writeSoft(const QString& column, const QVariant& value,
                   SettingsWriter::Outcome outcome = SettingsWriter::Outcome(),
                   SettingsWriter::Held held = SettingsWriter::Held());
    bool writeEthernet(const QString& column, const QVariant& value);
    // The format lists: the first entry holding the text goes (in the file, the row of lowest row id).
    void deleteFormat(QStringList& formats, const QString& table, const QString& format);
    void addFormat(QStringList& formats, const QString& table, const QString& format);
    void readCachedTables();
    // Queues the last loaded results database (the empty text for the default one).
    void writeLastLoadedDB(const QString& path);
    // The attribute column of ColumnParameters that name denotes (matched without regard to case), or the
    // empty text when the table has no such column: only known names reach the statements.
    QString knownAttributeColumn(const QString& name) const;
    // One row of the custom view profiles' table and one of the filter conditions' table, as the file gives
    // them back.
    struct StoredViewProfile {
        QString name;
        bool isDefault = false;
        sCustomViewProfile profile;
    };
    struct StoredCondition {
        int column = 0;
        int valuesType = 0;
        int applyType = 0;
        QVariant value1;
        QVariant value2;
    };
    // Reads both kinds of profiles into memory.
    void readProfiles();
    // The first stored row of the name (in the file's order), or null.
    const StoredViewProfile* findViewProfile(const QString& name) const;
    bool viewProfileIsDefault(const QString& name) const;
    // Each step changes the rows in memory and adds its statements to the operation's.
    void removeViewProfile(const QString& name, SettingsWriter::Statements& statements);
    // True when it replaced a profile of the name.
    bool addViewProfile(const QString& name, bool isDefault, const sCustomViewProfile& profile,
                        SettingsWriter::Statements& statements);
    // What a profile change does with the file's answer (and the id its last insert got), before the change
    // after it starts.
    using ChangeStored = std::function<void(bool stored, qlonglong insertedId)>;
    // Queues a change; it starts when the changes before it had their outcomes.
    void queueProfileChange(std::function<void()> change);
    void startNextProfileChange();
    // Ends the running change: stores statements in one transaction (none: refuses the change) and calls stored
    // with the file's answer on the GUI thread.
    void storeProfileChange(const SettingsWriter::Statements& statements, ChangeStored stored);
    // The running change of view profiles: the statements built from the profiles of the file, which change in
    // memory only when the file took them.
    void storeViewProfiles(const QList<StoredViewProfile>& before, const SettingsWriter::Statements& statements,
                           std::function<void()> emitStored, Saved saved);
    // What tells the windows that the profile of the name is gone once the file took the change (nothing for the
    // empty name).
    std::function<void()> deletedNotice(const QString& name);
    static Saved guarded(QObject* context, Saved saved);
    static Created guarded(QObject* context, Created created);
    // The default mark moves to the first remaining profile (by name, as the file orders its texts).
    void passDefaultMark(SettingsWriter::Statements& statements);
    // Sets or clears the default mark of every row of one custom view profile (the name is a copy: it may be
    // one of the rows' own).
    void setDefaultMark(QString name, bool isDefault, SettingsWriter::Statements& statements);

    QString m_connectionName;
    // The file in the register of the files the program holds, from before the connection's open to after its
    // close.
    OpenDatabaseFiles::Hold m_openFile;
    QSqlDatabase m_dataBase;
    std::unique_ptr<SettingsWriter> m_writer;
    // The columns of the single-row tables, the unit rows and what the getters read, as loaded and changed.
    QSqlRecord m_softColumns;
    QSqlRecord m_ethernetColumns;
    int m_unitRows = 0;
    QStringList m_dateFormats;
    QStringList m_timeFormats;
    bool m_bSoftRow = false;
    QString m_recentFiles;
    QString m_lastLoadedDB;
    QSqlRecord m_columnTable;
    QMap<QString, QSqlRecord> m_columnVisibility;
    uint m_uiNumberToRetrieve = 0;
    QDate m_startRetrieveDate;
    QDate m_endRetrieveDate;
    bool m_bRetrieveConf = false;
    int m_iPageSizeIndex = 0;
    std::array<QString, kProfileColumnCount> m_slProfileColumns;
    std::array<int, sCustomViewProfile::kMeasureCount> m_measureColumnIndex{};
    // The custom view profiles in the file's row order; the filter profiles' names and conditions by id.
    QList<StoredViewProfile> m_viewProfiles;
    QMap<int, QString> m_filterProfiles;
    QMap<int, QList<StoredCondition>> m_filterConditions;
    // The profile changes waiting for their turn, and whether one is running.
    std::deque<std::function<void()>> m_profileChanges;
    bool m_profileChangeRunning = false;

    static Settings* s_instance;
};
