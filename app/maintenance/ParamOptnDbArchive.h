// ParamOptnDbArchive: the four settings of the automatic archive of the results database (offered or not, months
// kept in the current database, months after which an archive is due, folder of the archive files) and the XML
// text in which the settings database keeps them.
// Not thread-safe: used on the GUI thread; archive runs and the configuration dialog work on copies.
#pragma once

#include <QObject>
#include <QString>

class QDomDocument;
class QDomElement;
class Settings;

class ParamOptnDbArchive : public QObject {
    Q_OBJECT

public:
    explicit ParamOptnDbArchive(QObject* parent = nullptr);
    // The copy takes the source's parent, then its four fields.
    ParamOptnDbArchive(const ParamOptnDbArchive& other);
    ParamOptnDbArchive& operator=(const ParamOptnDbArchive& other);
    void copyFrom(const ParamOptnDbArchive& other) { *this = other; }

    // One debug line with the months and the folder.
    void trace() const;

    // Appends the "ParamOptnDbArchive" element with its four typed children to parent.
    void save(QDomElement& parent, QDomDocument& document) const;
    // The whole "ParamOptnDbArchive_Doc" document, indented by one space per level.
    void saveToString(QString& text) const;
    QString toXml() const;
    // Reads the values from a document; a text that does not parse leaves the defaults and answers true (nothing
    // found); one element of a wrong type or value answers false. The fields that were read stay set: callers load
    // into a temporary object and adopt it only on true.
    bool loadFromString(const QString& text);
    bool fromXml(const QString& text) { return loadFromString(text); }
    bool load(QDomElement& configuration);
    bool loadTag(QDomElement& element, uint& value);
    bool loadTag(QDomElement& element, QString& value);
    bool loadTag(QDomElement& element, bool& value);

    // The parameters kept in the settings database (the hexadecimal text of the UTF-8 XML text): without settings,
    // false and nothing changes; otherwise target takes the stored values only when they read without error, and
    // the reading's result is returned (an empty or unreadable text keeps target and answers true).
    static bool loadFromSettings(const Settings* settings, ParamOptnDbArchive& target);
    // Stores the parameters in the settings database; without settings nothing happens.
    static void saveToSettings(Settings* settings, const ParamOptnDbArchive& parameters);

    // The default folder of the archive files: DataBases/Archives in the per-user data folder.
    static QString defaultArchiveDirectory();

    bool m_bActivateEnableTrigger = false;
    quint32 m_uiResultKeep = 6;
    quint32 m_uiResultArchive = 12;
    QString m_sArchiveDirectory;
};
