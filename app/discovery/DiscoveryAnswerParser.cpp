#include "discovery/DiscoveryAnswerParser.h"

#include "utils/AppLog.h"

#include <QAbstractMessageHandler>
#include <QCoreApplication>
#include <QList>
#include <QXmlItem>
#include <QXmlQuery>
#include <QXmlResultItems>

const char* const DiscoveryAnswerParser::kPrimaryRole = "primary";

namespace {
const char* const kDiscoveryAnswerParserUnit = "DiscoveryAnswerParser";

const char* const kQueryName = "/discoveryanswer/device/name/string()";
const char* const kQueryProduct = "/discoveryanswer/device/product/string()";
const char* const kQueryModule = "/discoveryanswer/device/fmmodule/string()";
const char* const kQuerySerialNumber = "/discoveryanswer/device/serialnumber/fn:string()";
const char* const kQueryVersion = "/discoveryanswer/device/version/fn:string()";
const char* const kQueryNbTU = "/discoveryanswer/tighteningunit/number/fn:string()";
const char* const kQueryWorkgroupRole = "/discoveryanswer/device/workgroupactualrole/fn:string()";
const char* const kQueryActiveNetworkType = "/discoveryanswer/device/networktype/fn:string()";
const char* const kQueryNetwork = "/discoveryanswer/network";
const char* const kQueryCommunicationPort = "./communicationport/string()";
const char* const kQueryInterfaces = "/discoveryanswer/network/ethernetinterface";
const char* const kQueryMacAddress = "./macaddress/string()";
const char* const kQueryIpAddress = "./ipaddress/string()";
const char* const kQueryNetworkType = "./networktype/string()";

// The query engine's complaints about an answer go to the log, not to the terminal.
class QueryLog : public QAbstractMessageHandler {
protected:
    void handleMessage(QtMsgType, const QString& description, const QUrl&, const QSourceLocation& where) override
    {
        APP_DEBUG(kDiscoveryAnswerParserUnit,
                  QStringLiteral("line %1, column %2: ").arg(where.line()).arg(where.column()) + description);
    }
};

QueryLog& queryLog()
{
    static QueryLog* log = new QueryLog;
    return *log;
}

QString q(const char* text)
{
    return QString::fromLatin1(text);
}

// The whole items of a query on a focused query object, or none when it cannot be evaluated.
QList<QXmlItem> evaluateItems(QXmlQuery& xmlQuery, const char* query)
{
    QList<QXmlItem> items;
    xmlQuery.setQuery(q(query));
    if (!xmlQuery.isValid())
        return items;
    QXmlResultItems results;
    xmlQuery.evaluateTo(&results);
    for (QXmlItem item = results.next(); !item.isNull(); item = results.next())
        items.append(item);
    return items;
}
} // namespace

DiscoveryAnswerParser::DiscoveryAnswerParser(QObject* parent) : QObject(parent) {}

bool DiscoveryAnswerParser::evaluateString(QXmlQuery& xmlQuery, const QString& query, QString& result,
                                           const QString& defaultText)
{
    result = defaultText;
    xmlQuery.setQuery(query);
    if (!xmlQuery.isValid())
        return false;
    QString text;
    if (!xmlQuery.evaluateTo(&text))
        return false;
    result = text.simplified();
    return true;
}

bool DiscoveryAnswerParser::readInt(QXmlQuery& xmlQuery, const QString& query, int& result, int defaultValue)
{
    result = defaultValue;
    QString text;
    if (!evaluateString(xmlQuery, query, text, QString()))
        return false;
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    if (ok)
        result = value;
    return ok;
}

bool DiscoveryAnswerParser::readText(const QString& query, QString& result)
{
    QXmlQuery xmlQuery;
    xmlQuery.setMessageHandler(&queryLog());
    if (!xmlQuery.setFocus(m_sAnswer))
        return false;
    return evaluateString(xmlQuery, query, result, result);
}

void DiscoveryAnswerParser::parse(const QByteArray& answer)
{
    const int end = answer.indexOf('\0');
    m_sAnswer = answer.isNull() ? QString() : QString::fromUtf8(end < 0 ? answer : answer.left(end));

    if (!readText(q(kQueryName), m_sName)) {
        m_bValid = false;
        m_sName = QCoreApplication::translate("DiscoveryAnswerParser", "DCT_MOT_XML_NOT_WELL_FORMATTED");
        APP_WARNING(kDiscoveryAnswerParserUnit, QStringLiteral("failed to read controller name"));
    }
    const struct {
        const char* query;
        QString* target;
        const char* warning;
    } texts[] = {{kQueryProduct, &m_sProduct, "failed to read controller type"},
                 {kQueryModule, &m_sModule, "failed to read controller fm module type"},
                 {kQuerySerialNumber, &m_sSerialNumber, "failed to read serial number"},
                 {kQueryVersion, &m_sVersion, "failed to read software version"}};
    for (const auto& field : texts) {
        if (!readText(q(field.query), *field.target)) {
            m_bValid = false;
            APP_WARNING(kDiscoveryAnswerParserUnit, QString::fromLatin1(field.warning));
        }
    }

    QString text;
    if (readText(q(kQueryNbTU), text)) {
        bool ok = false;
        const int number = text.toInt(&ok, 10);
        if (ok)
            m_iNbTU = number;
    } else {
        m_bValid = false;
        APP_WARNING(kDiscoveryAnswerParserUnit, QStringLiteral("failed to read nb TU"));
    }

    text.clear();
    if (readText(q(kQueryWorkgroupRole), text)) {
        m_bWorkgroupPrimary = text == QLatin1String(kPrimaryRole);
    } else {
        m_bValid = false;
        APP_WARNING(kDiscoveryAnswerParserUnit, QStringLiteral("failed to read workgroup role"));
    }

    text.clear();
    if (readText(q(kQueryActiveNetworkType), text)) {
        bool ok = false;
        const int type = text.toInt(&ok, 10);
        if (ok) {
            m_iActiveNetworkType = type;
        } else {
            m_iActiveNetworkType = 0;
            APP_DEBUG(kDiscoveryAnswerParserUnit,
                      QStringLiteral("/discoveryanswer/device/networktype not found, default to 'ethernet1'"));
        }
    } else {
        m_bValid = false;
        APP_WARNING(kDiscoveryAnswerParserUnit, QStringLiteral("failed to read active interface"));
    }

    readNetworkInterface();
}

bool DiscoveryAnswerParser::readNetworkInterface()
{
    QXmlQuery xmlQuery;
    xmlQuery.setMessageHandler(&queryLog());
    if (!xmlQuery.setFocus(m_sAnswer))
        return true;
    int communicationPort = 0;
    const QList<QXmlItem> networks = evaluateItems(xmlQuery, kQueryNetwork);
    const QList<QXmlItem> interfaces = evaluateItems(xmlQuery, kQueryInterfaces);
    if (!networks.isEmpty()) {
        xmlQuery.setFocus(networks.first());
        readInt(xmlQuery, q(kQueryCommunicationPort), communicationPort, 0);
    }
    for (const QXmlItem& item : interfaces) {
        xmlQuery.setFocus(item);
        DiscoveryNetworkInterface networkInterface;
        if (!evaluateString(xmlQuery, q(kQueryMacAddress), networkInterface.sMacAddress, QString()))
            break;
        if (!evaluateString(xmlQuery, q(kQueryIpAddress), networkInterface.sIpAddress, QString()))
            break;
        if (communicationPort > 0)
            networkInterface.sIpAddress += QLatin1Char(':') + QString::number(communicationPort);
        QString typeText;
        if (!evaluateString(xmlQuery, q(kQueryNetworkType), typeText, QString()))
            break;
        bool ok = false;
        networkInterface.iNetworkType = typeText.toInt(&ok, 10);
        if (!ok) {
            networkInterface.iNetworkType = 0;
            APP_DEBUG(kDiscoveryAnswerParserUnit,
                      QStringLiteral("field /discoveryanswer/network/ethernetinterface/networkType not found, "
                                     "default to 'ethernet1'"));
        }
        m_mapNetworkInterfaces.insert(networkInterface.iNetworkType, networkInterface);
    }
    return true;
}

#include "moc_DiscoveryAnswerParser.cpp"
