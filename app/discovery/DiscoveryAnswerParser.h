// DiscoveryAnswerParser: reads one discovery answer (XML, root "discoveryanswer") with XPath queries into plain
// fields and a map of network interfaces; the valid flag drops as soon as a field cannot be read (in particular
// when the answer is not well-formed XML). An absent element reads as empty text. Lives for one answer.
// Not thread-safe: one parser per answer, on one thread.
#pragma once

#include "discovery/DiscoveryNetworkInterface.h"

#include <QMap>
#include <QObject>
#include <QString>

class QXmlQuery;

class DiscoveryAnswerParser : public QObject {
    Q_OBJECT

public:
    explicit DiscoveryAnswerParser(QObject* parent = nullptr);

    // Reads the answer: the bytes up to the first NUL byte, decoded as UTF-8.
    void parse(const QByteArray& answer);
    // Fills the interface map from the answer text; an interface list that breaks off keeps what came before.
    bool readNetworkInterface();

    QString answerText() const { return m_sAnswer; }
    QString product() const { return m_sProduct; }
    QString module() const { return m_sModule; }
    QString name() const { return m_sName; }
    QString serialNumber() const { return m_sSerialNumber; }
    QString version() const { return m_sVersion; }
    int numberOfTighteningUnits() const { return m_iNbTU; }
    bool isWorkgroupPrimary() const { return m_bWorkgroupPrimary; }
    QMap<int, DiscoveryNetworkInterface> networkInterfaces() const { return m_mapNetworkInterfaces; }
    int activeNetworkType() const { return m_iActiveNetworkType; }
    bool isValid() const { return m_bValid; }

    // The workgroup role text of the primary controller (compared exactly).
    static const char* const kPrimaryRole;

private:
    // One query on the answer text, with a query object of its own; false when it cannot be evaluated.
    bool readText(const QString& query, QString& result);
    // One query on a query object whose focus is set; the result is the default when it cannot be evaluated.
    static bool evaluateString(QXmlQuery& xmlQuery, const QString& query, QString& result, const QString& defaultText);
    // A query read as a decimal number; false when it is not one (the result keeps the default).
    static bool readInt(QXmlQuery& xmlQuery, const QString& query, int& result, int defaultValue);

    QString m_sAnswer;
    QString m_sProduct;
    QString m_sModule;
    QString m_sName;
    QString m_sSerialNumber;
    QString m_sVersion;
    int m_iNbTU = -1;
    bool m_bWorkgroupPrimary = false;
    QMap<int, DiscoveryNetworkInterface> m_mapNetworkInterfaces;
    int m_iActiveNetworkType = -1;
    bool m_bValid = true;
};
