/*
 * Turns the four archive settings into an XML text of typed elements and back, and keeps that text
 * in hexadecimal form in the settings. Saving runs from saveToSettings() through toXml() and
 * saveToString() to save(); reading runs from loadFromSettings() through loadFromString() to
 * load(), which hands each element to the loadTag() of its field's type. An element that is absent
 * is no error and leaves its field alone, while a wrong type or value makes the whole answer
 * false.
 */
#include "maintenance/ParamOptnDbArchive.h"

#include "database/StoredForms.h"
#include "paths/AppFolders.h"
#include "settings/Settings.h"
#include "utils/AppLog.h"

#include <QDomDocument>
#include <QDomElement>

namespace {
const char* const kParamOptnDbArchiveUnit = "ParamOptnDbArchive";
const char* const kDocument = "ParamOptnDbArchive_Doc";
// From here on the names are the stored format: save() writes and load() looks up with the same
// constants. A value stored under another name is passed over without an error and its field keeps
// the default.
const char* const kElement = "ParamOptnDbArchive";
const char* const kTrigger = "Activate_Enable_Trigger";
const char* const kKeep = "Result_Keep";
const char* const kArchive = "Result_Archive";
const char* const kDirectory = "Archive_Directory";

void appendTyped(QDomDocument& document, QDomElement& parent, const char* name, const char* type, const QString& value)
{
    // The value goes into an attribute, not into the element's text, because typeProblem() and
    // loadTag() look at attributes only.
    QDomElement element = document.createElement(QString::fromLatin1(name));
    element.setAttribute(QStringLiteral("type"), QString::fromLatin1(type));
    element.setAttribute(QStringLiteral("value"), value);
    parent.appendChild(element);
}

// What is wrong with a typed element (both attributes present, the expected type with case); empty when nothing.
QString typeProblem(const QDomElement& element, const char* type)
{
    // An empty value attribute counts as present, so an empty folder name is read back and not
    // reported as missing.
    if (!element.hasAttribute(QStringLiteral("type")) || !element.hasAttribute(QStringLiteral("value")))
        return QStringLiteral(" missing type element");
    if (element.attribute(QStringLiteral("type")) != QLatin1String(type))
        return QStringLiteral(" incompatible type");
    return QString();
}
} // namespace

// The folder's default depends on the data folder in force at construction, so it is asked for
// here and not given in the class; asking also makes the data folder when it is missing.
ParamOptnDbArchive::ParamOptnDbArchive(QObject* parent)
    : QObject(parent), m_sArchiveDirectory(defaultArchiveDirectory())
{
}

ParamOptnDbArchive::ParamOptnDbArchive(const ParamOptnDbArchive& other) : QObject(other.parent())
{
    *this = other;
}

ParamOptnDbArchive& ParamOptnDbArchive::operator=(const ParamOptnDbArchive& other)
{
    if (&other == this)
        return *this;
    setParent(other.parent());
    m_bActivateEnableTrigger = other.m_bActivateEnableTrigger;
    m_uiResultKeep = other.m_uiResultKeep;
    m_uiResultArchive = other.m_uiResultArchive;
    m_sArchiveDirectory = other.m_sArchiveDirectory;
    return *this;
}

QString ParamOptnDbArchive::defaultArchiveDirectory()
{
    return AppFolders::dataBasesFolder() + "/Archives";
}

bool ParamOptnDbArchive::loadFromSettings(const Settings* settings, ParamOptnDbArchive& target)
{
    if (settings == nullptr)
        return false;
    // Read into a temporary object, because an element that fails does not undo the fields read
    // before it; target must not get such a half-read set.
    ParamOptnDbArchive read;
    const bool ok = read.loadFromString(decodeHexText(settings->getParamArchive()));
    if (ok)
        target = read;
    return ok;
}

void ParamOptnDbArchive::saveToSettings(Settings* settings, const ParamOptnDbArchive& parameters)
{
    if (settings == nullptr)
        return;
    settings->saveParamArchive(encodeHexText(parameters.toXml()));
}

void ParamOptnDbArchive::trace() const
{
    APP_DEBUG(kParamOptnDbArchiveUnit, QString("ResultKeep %1, ResultArchive %2, ArchiveDirectory %3")
                                           .arg(m_uiResultKeep)
                                           .arg(m_uiResultArchive)
                                           .arg(m_sArchiveDirectory));
}

void ParamOptnDbArchive::save(QDomElement& parent, QDomDocument& document) const
{
    QDomElement element = document.createElement(QString::fromLatin1(kElement));
    // load() needs this attribute to be present and leaves all four fields alone without it; its
    // number makes no difference.
    element.setAttribute(QStringLiteral("object_version"), QStringLiteral("0"));
    // The words written here are the ones the bool loadTag() accepts; a "1" would be refused on
    // reading.
    appendTyped(document, element, kTrigger, "bool", m_bActivateEnableTrigger ? "true" : "false");
    appendTyped(document, element, kKeep, "uint", QString::number(m_uiResultKeep));
    appendTyped(document, element, kArchive, "uint", QString::number(m_uiResultArchive));
    appendTyped(document, element, kDirectory, "string", m_sArchiveDirectory);
    parent.appendChild(element);
}

void ParamOptnDbArchive::saveToString(QString& text) const
{
    QDomDocument document(QString::fromLatin1(kDocument));
    QDomElement configuration = document.createElement(QStringLiteral("Configuration"));
    document.appendChild(configuration);
    save(configuration, document);
    text = document.toString(1);
}

QString ParamOptnDbArchive::toXml() const
{
    QString text;
    saveToString(text);
    return text;
}

bool ParamOptnDbArchive::loadFromString(const QString& text)
{
    QDomDocument document(QString::fromLatin1(kDocument));
    document.setContent(text); // a text that does not parse leaves the document empty
    QDomElement configuration = document.firstChildElement(QStringLiteral("Configuration"));
    // After a failed parse configuration is a null element; its child is null as well, so load()
    // finds nothing to read and answers true.
    return load(configuration);
}

bool ParamOptnDbArchive::load(QDomElement& configuration)
{
    QDomElement element = configuration.firstChildElement(QString::fromLatin1(kElement));
    if (element.isNull()) {
        // The defaults hold: parameters never saved are no error.
        APP_DEBUG(kParamOptnDbArchiveUnit, QString::fromLatin1(kElement) + " not found.");
        return true;
    }
    if (!element.hasAttribute(QStringLiteral("object_version"))) {
        APP_CRITICAL(kParamOptnDbArchiveUnit, "object version not found.");
        return true;
    }
    (void)element.attribute(QStringLiteral("object_version")).toInt(); // any version reads the same
    bool result = true;
    QDomElement tag = element.firstChildElement(QString::fromLatin1(kTrigger));
    if (!tag.isNull())
        result = loadTag(tag, m_bActivateEnableTrigger);
    tag = element.firstChildElement(QString::fromLatin1(kKeep));
    // loadTag() stands before "&& result" so that it runs even after an earlier failure; the other
    // way round, the first error would skip the remaining elements. With Result_Keep of type
    // "int", the months to keep are not read, Result_Archive and the folder still are, and the
    // answer is false.
    if (!tag.isNull())
        result = loadTag(tag, m_uiResultKeep) && result;
    tag = element.firstChildElement(QString::fromLatin1(kArchive));
    if (!tag.isNull())
        result = loadTag(tag, m_uiResultArchive) && result;
    tag = element.firstChildElement(QString::fromLatin1(kDirectory));
    if (!tag.isNull())
        result = loadTag(tag, m_sArchiveDirectory) && result;
    return result;
}

bool ParamOptnDbArchive::loadTag(QDomElement& element, uint& value)
{
    const QString problem = typeProblem(element, "uint");
    if (!problem.isEmpty()) {
        APP_WARNING(kParamOptnDbArchiveUnit, element.tagName() + problem);
        return false;
    }
    bool ok = false;
    // Decimal digits only: "12" gives 12, while "-1", "0x0C" or 4294967296 (one above the range)
    // give false. The field is overwritten with 0 in those cases, unlike after a wrong type, which
    // leaves it as it was.
    value = element.attribute(QStringLiteral("value")).toUInt(&ok, 10);
    return ok;
}

bool ParamOptnDbArchive::loadTag(QDomElement& element, QString& value)
{
    const QString problem = typeProblem(element, "string");
    if (!problem.isEmpty()) {
        APP_WARNING(kParamOptnDbArchiveUnit, element.tagName() + problem);
        return false;
    }
    value = element.attribute(QStringLiteral("value"));
    return true;
}

bool ParamOptnDbArchive::loadTag(QDomElement& element, bool& value)
{
    const QString problem = typeProblem(element, "bool");
    if (!problem.isEmpty()) {
        APP_WARNING(kParamOptnDbArchiveUnit, element.tagName() + problem);
        return false;
    }
    const QString text = element.attribute(QStringLiteral("value"));
    // The word is compared without case, the type attribute before it with case: "TRUE" is read as
    // true, but a type "Bool" is refused. Any other word leaves the field unchanged.
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) {
        value = true;
        return true;
    }
    if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) {
        value = false;
        return true;
    }
    APP_WARNING(kParamOptnDbArchiveUnit, element.tagName() + " value error");
    return false;
}

#include "moc_ParamOptnDbArchive.cpp"
