/*
 * Tests how the archive parameters (a switch, two counts and a folder) travel between an object,
 * its XML document and the settings database. Helper functions build documents as text, so that
 * broken ones can be fed to the reader next to those the class writes itself. The tests move
 * outwards: XML and its hexadecimal form, then a table of good and bad documents, then the element
 * appended to a given parent, then storing and reloading through the settings. Reading a text
 * straight into an object and reading it through the settings differ on a bad document: the first
 * keeps what it could read, the second changes nothing.
 */
#include "LogCapture.h"
#include "LogLevelScope.h"
#include "../settings/SettingsTestSupport.h"

#include "database/StoredForms.h"
#include "maintenance/ParamOptnDbArchive.h"

#include <QDomDocument>
#include <QDomElement>

#include <gtest/gtest.h>

namespace {

// A stored document with the given children of the "ParamOptnDbArchive" element.
QString document(const QString& children, const QString& versionAttribute = QStringLiteral(" object_version=\"0\""))
{
    // Both texts are put in by one arg() call, which replaces %1 and %2 in a single pass, so a
    // percent sign inside the children is not taken for a place marker. An empty versionAttribute
    // gives an element without any version.
    return QStringLiteral(
               "<!DOCTYPE ParamOptnDbArchive_Doc>\n<Configuration>\n <ParamOptnDbArchive%1>\n%2 </ParamOptnDbArchive>\n"
               "</Configuration>\n")
        .arg(versionAttribute, children);
}

// The value goes in as it stands, without XML escaping, so a caller must pass text that is already
// valid inside a quoted attribute.
QString tag(const char* name, const char* type, const char* value)
{
    return QStringLiteral("  <%1 type=\"%2\" value=\"%3\"/>\n").arg(name, type, value);
}

// The four children in the order in which toXml() writes them. All values are text, so that a case
// can also pass what does not fit the type, such as "7x" for a uint.
QString fourTags(const char* trigger, const char* keep, const char* archive, const char* folder)
{
    return tag("Activate_Enable_Trigger", "bool", trigger) + tag("Result_Keep", "uint", keep)
           + tag("Result_Archive", "uint", archive) + tag("Archive_Directory", "string", folder);
}

TEST(ParamOptnDbArchiveTest, DefaultsAndTheirStoredFormReadBack)
{
    ParamOptnDbArchive defaults;
    EXPECT_FALSE(defaults.m_bActivateEnableTrigger);
    EXPECT_EQ(defaults.m_uiResultKeep, 6u);
    EXPECT_EQ(defaults.m_uiResultArchive, 12u);
    EXPECT_TRUE(defaults.m_sArchiveDirectory.endsWith(QStringLiteral("/DataBases/Archives")));

    ParamOptnDbArchive edited;
    edited.m_bActivateEnableTrigger = true;
    edited.m_uiResultKeep = 3;
    // The largest 32-bit unsigned value: a trip through a signed int on the way out or back would
    // not return it.
    edited.m_uiResultArchive = 4294967295u;
    // The characters <, >, & and the double quote have a meaning in XML, so this folder reads back
    // unchanged just when writing escapes them and reading undoes it.
    edited.m_sArchiveDirectory = QStringLiteral("/srv/archives/line <7> & \"b\"");
    const QString xml = edited.toXml();
    EXPECT_TRUE(xml.startsWith(QStringLiteral(
        "<!DOCTYPE ParamOptnDbArchive_Doc>\n<Configuration>\n <ParamOptnDbArchive object_version=\"0\">\n  <Activate_Enable_Trigger ")));
    EXPECT_LT(xml.indexOf(QStringLiteral("Result_Keep")), xml.indexOf(QStringLiteral("Result_Archive")));
    EXPECT_LT(xml.indexOf(QStringLiteral("Result_Archive")), xml.indexOf(QStringLiteral("Archive_Directory")));

    // The settings keep the lower-case hexadecimal digits of the UTF-8 text.
    const QByteArray blob = encodeHexText(xml);
    EXPECT_EQ(blob, xml.toUtf8().toHex());
    ParamOptnDbArchive read;
    ASSERT_TRUE(read.fromXml(decodeHexText(blob)));
    EXPECT_TRUE(read.m_bActivateEnableTrigger);
    EXPECT_EQ(read.m_uiResultKeep, 3u);
    EXPECT_EQ(read.m_uiResultArchive, 4294967295u);
    EXPECT_EQ(read.m_sArchiveDirectory, edited.m_sArchiveDirectory);

    ParamOptnDbArchive copy(read);
    EXPECT_EQ(copy.toXml(), xml);
    // Assigning an object to itself must leave its values as they were.
    copy = copy;
    EXPECT_EQ(copy.toXml(), xml);
}

TEST(ParamOptnDbArchiveTest, ReadingTable)
{
    struct Case {
        const char* what;
        QString text;
        bool result;
        bool trigger;
        quint32 keep;
        quint32 archive;
        // Null and "" are different expectations: the "mixed-case bool" row stores an empty folder
        // and expects it to be read as empty, not replaced by the default.
        const char* folder; // null: the default folder
        const char* log; // a part of the log, or null
    };
    // A bad element makes the result false but does not stop the reading. With keep "-1" the
    // result is false and keep becomes 0, while trigger true, archive 9 and folder "/a" are still
    // taken. A wrong type or a refused bool leaves that member at its default instead. A missing
    // document or version counts as success with the defaults, even when the four children are
    // well formed; the version's text itself is not checked, as "x9" shows. Children may come in
    // another order, be absent or be unknown.
    const Case cases[] = {
        {"empty text: defaults", QString(), true, false, 6, 12, nullptr, "ParamOptnDbArchive not found."},
        {"not xml", QStringLiteral("garbage <"), true, false, 6, 12, nullptr, "ParamOptnDbArchive not found."},
        {"no version", document(fourTags("true", "1", "2", "/a"), QString()), true, false, 6, 12, nullptr,
         "object version not found."},
        {"any version", document(fourTags("TRUE", "1", "2", "/a"), QStringLiteral(" object_version=\"x9\"")), true,
         true, 1, 2, "/a", nullptr},
        {"mixed-case bool", document(fourTags("False", "7", "9", "")), true, false, 7, 9, "", nullptr},
        {"bool 1 refused", document(fourTags("1", "7", "9", "/a")), false, false, 7, 9, "/a",
         "Activate_Enable_Trigger value error"},
        {"upper-case type", document(tag("Result_Keep", "UINT", "7")), false, false, 6, 12, nullptr,
         "Result_Keep incompatible type"},
        {"capitalised Bool", document(tag("Activate_Enable_Trigger", "Bool", "true")), false, false, 6, 12, nullptr,
         "Activate_Enable_Trigger incompatible type"},
        {"no value", document(QStringLiteral("  <Result_Archive type=\"uint\"/>\n")), false, false, 6, 12, nullptr,
         "Result_Archive missing type element"},
        {"negative keep", document(fourTags("true", "-1", "9", "/a")), false, true, 0, 9, "/a", nullptr},
        {"text after digits", document(fourTags("true", "7x", "9", "/a")), false, true, 0, 9, "/a", nullptr},
        {"no folder",
         document(tag("Result_Archive", "uint", "24") + tag("Activate_Enable_Trigger", "bool", "true")
                  + tag("Unknown", "uint", "5") + tag("Result_Keep", "uint", "2")),
         true, true, 2, 24, nullptr, nullptr},
    };
    // The level is lowered for the whole table because the message for an empty text does not
    // appear at WARNING, as a later test shows.
    LogLevelScope level(Loggable::DEBUG1);
    for (const Case& c : cases) {
        // A new object for each row, so an expected 6 or 12 is the constructor's default and not
        // left over from the row before.
        ParamOptnDbArchive p;
        bool result = false;
        std::string log;
        {
            // The capture lives in its own block and its text is copied out, so it has ended
            // before the expectations below report anything.
            LogCapture capture;
            result = p.loadFromString(c.text);
            log = capture.text();
        }
        EXPECT_EQ(result, c.result) << c.what;
        EXPECT_EQ(p.m_bActivateEnableTrigger, c.trigger) << c.what;
        EXPECT_EQ(p.m_uiResultKeep, c.keep) << c.what;
        EXPECT_EQ(p.m_uiResultArchive, c.archive) << c.what;
        EXPECT_EQ(p.m_sArchiveDirectory,
                  c.folder ? QString::fromUtf8(c.folder) : ParamOptnDbArchive::defaultArchiveDirectory())
            << c.what;
        if (c.log) {
            EXPECT_NE(log.find(c.log), std::string::npos) << c.what << ": " << log;
        }
    }
}

TEST(ParamOptnDbArchiveTest, TraceAndSaveIntoAGivenElement)
{
    ParamOptnDbArchive p;
    p.m_uiResultKeep = 3;
    p.m_uiResultArchive = 9;
    p.m_sArchiveDirectory = QStringLiteral("/srv/a");
    {
        LogLevelScope level(Loggable::DEBUG1);
        LogCapture capture;
        p.trace();
        EXPECT_TRUE(capture.contains("trace")) << capture.text();
        EXPECT_TRUE(capture.contains("ResultKeep 3, ResultArchive 9, ArchiveDirectory /srv/a")) << capture.text();
    }
    // save() appends one element, with its version and four typed children in order, to the parent given.
    QDomDocument document(QStringLiteral("ParamOptnDbArchive_Doc"));
    QDomElement root = document.createElement(QStringLiteral("Root"));
    document.appendChild(root);
    // An element already in the parent: finding the saved one last shows that save() appends and
    // does not put its element in front.
    root.appendChild(document.createElement(QStringLiteral("Before")));
    p.save(root, document);
    const QDomElement saved = root.lastChildElement();
    EXPECT_EQ(saved.tagName(), QStringLiteral("ParamOptnDbArchive"));
    EXPECT_EQ(saved.attribute(QStringLiteral("object_version")), QStringLiteral("0"));
    // Each child becomes "tag type value count", as in "Result_Keep uint 3 2". The closing 2 is
    // the number of attributes, so an extra one beside type and value fails the comparison.
    QStringList children;
    for (QDomElement e = saved.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        children << e.tagName() + QLatin1Char(' ') + e.attribute(QStringLiteral("type")) + QLatin1Char(' ')
                        + e.attribute(QStringLiteral("value")) + QLatin1Char(' ')
                        + QString::number(e.attributes().count());
    EXPECT_EQ(children, (QStringList{"Activate_Enable_Trigger bool false 2", "Result_Keep uint 3 2",
                                     "Result_Archive uint 9 2", "Archive_Directory string /srv/a 2"}));
}

TEST(ParamOptnDbArchiveTest, ParametersNeverSavedAreNoError)
{
    // At the level the analyzer runs with, the defaults of a fresh settings database are taken silently.
    LogLevelScope level(Loggable::WARNING);
    ParamOptnDbArchive p;
    LogCapture capture;
    EXPECT_TRUE(p.loadFromString(QString()));
    EXPECT_EQ(capture.text(), "");
}

TEST(ParamOptnDbArchiveTest, SettingsDatabaseKeepsTheParametersAcrossStarts)
{
    ParamOptnDbArchive kept;
    kept.m_uiResultKeep = 1;
    EXPECT_FALSE(ParamOptnDbArchive::loadFromSettings(nullptr, kept)); // no settings: nothing changes
    ParamOptnDbArchive::saveToSettings(nullptr, kept);
    EXPECT_EQ(kept.m_uiResultKeep, 1u);

    // A fresh settings database has never stored them: the defaults stay.
    settingstest::LoadedSettings loaded;
    ParamOptnDbArchive fresh;
    EXPECT_TRUE(ParamOptnDbArchive::loadFromSettings(loaded.get(), fresh));
    EXPECT_EQ(fresh.toXml(), ParamOptnDbArchive().toXml());

    ParamOptnDbArchive edited;
    edited.m_bActivateEnableTrigger = true;
    edited.m_uiResultKeep = 2;
    edited.m_uiResultArchive = 5;
    ParamOptnDbArchive::saveToSettings(loaded.get(), edited);
    // The column holds the hexadecimal digits of the document, not the XML text itself.
    EXPECT_EQ(loaded.select(QStringLiteral("SELECT soft_paramArchive FROM SoftParameters")).value(0).toByteArray(),
              edited.toXml().toUtf8().toHex());

    // The next start reads them back from the file.
    Settings::deleteInstance();
    // With the former instance deleted, this is a new one that has to load its values from the
    // database, so what is read below cannot come from memory. The rest of the test goes through
    // this pointer.
    Settings* settings = Settings::getInstance();
    settings->load();
    ParamOptnDbArchive read;
    EXPECT_TRUE(ParamOptnDbArchive::loadFromSettings(settings, read));
    EXPECT_TRUE(read.m_bActivateEnableTrigger);
    EXPECT_EQ(read.m_uiResultKeep, 2u);
    EXPECT_EQ(read.m_uiResultArchive, 5u);

    // A stored document with one bad element is ignored as a whole: the current values stay.
    settings->saveParamArchive(encodeHexText(document(fourTags("yes", "1", "1", "/x"))));
    ParamOptnDbArchive current;
    // 9 is neither the default 6 nor the stored 1, so finding it afterwards shows that the object
    // was neither reset nor partly filled. Only the bool "yes" is bad in the stored document;
    // loadFromString() alone would still have taken the 1 from it.
    current.m_uiResultKeep = 9;
    bool ok = true;
    {
        LogCapture quiet;
        ok = ParamOptnDbArchive::loadFromSettings(settings, current);
    }
    EXPECT_FALSE(ok);
    EXPECT_EQ(current.m_uiResultKeep, 9u);
    // The folder was readable too, yet "/x" must not get through.
    EXPECT_EQ(current.m_sArchiveDirectory, ParamOptnDbArchive::defaultArchiveDirectory());
}

} // namespace
