/*
 * Exercises RhpUtils: names of enumeration values, dump lines, form detection, conversions between
 * Qt and model types, and saving and loading of objects. Saving and loading exist for Serializable
 * and for PersistentItem, and the two accept different forms; TightCode is both, so a cast at the
 * call picks the overload. A load is not told the form but detects it from the text and returns
 * it, or SERIALIZATION_UNKNOWN on failure. These tests keep a SerializerFactoryScope alive
 * throughout, and a LogCapture where the logged reason matters.
 */
#include "utils/RhpUtils.h"

#include "LogCapture.h"
#include "SerializationForms.h"
#include "results/TightCode.h"
#include "serialization/PersistentItem.h"
#include "toolparams/InfoItem.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace rhputilstest {

TightCode sampleCode()
{
    TightCode code(7);
    code.setSCode("C-07");
    // The literal is split because a hex escape takes in every hex digit that follows: written in
    // one piece, the d of "duit" would become part of \xA9. The two bytes are one accented letter
    // in UTF-8, so the round trips cover text beyond ASCII as well.
    code.setSComment("torque r\xC3\xA9"
                     "duit");
    code.setSName("Low torque");
    return code;
}

// Mixes numbers, a flag and a text, so that a round trip has to carry different kinds of value
// through each form.
InfoItem sampleInfo()
{
    InfoItem info;
    info.setTUsrInfo(412);
    info.setIDuration(30);
    info.setBLockTool(true);
    info.setSDescriptionDicoValue("DCT_USR_INFO_412");
    info.setTUsrInfoLevel(2);
    return info;
}

// Compares the three texts set by sampleCode. The object read into starts out default constructed,
// so equality shows that the texts came from the loaded data.
bool sameCode(const TightCode& a, const TightCode& b)
{
    return a.getSCode() == b.getSCode() && a.getSComment() == b.getSComment() && a.getSName() == b.getSName();
}

bool sameInfo(const InfoItem& a, const InfoItem& b)
{
    return a.getTUsrInfo() == b.getTUsrInfo() && a.getIDuration() == b.getIDuration()
           && a.getBLockTool() == b.getBLockTool() && a.getSDescriptionDicoValue() == b.getSDescriptionDicoValue()
           && a.getTUsrInfoLevel() == b.getTUsrInfoLevel();
}

std::string textOf(const RhpBinary& bytes)
{
    // Built from pointer and length, not from a terminated string, since the binary form may
    // contain zero bytes.
    return std::string(reinterpret_cast<const char*>(bytes.getData()), bytes.getLength());
}

// A persistent item whose store and load end with a given result.
class FailingItem : public PersistentItem {
public:
    // The given result is returned by both Store and Load, which lets a test reach the error paths
    // without preparing damaged data.
    explicit FailingItem(int result) : m_result(result) {}
    int Load(PersistenceSupport*, const int&) override { return m_result; }
    int Store(PersistenceSupport*) override { return m_result; }
    void clearContent() override {}
    const OMString& getClassName() const override
    {
        // Static because the method returns a reference, which has to stay valid after the call.
        static const OMString name("FailingItem");
        return name;
    }
    void newLink(const OMString&, const OMString&) override {}

private:
    int m_result;
};

TEST(RhpUtils, NamesOfFormsResultsAndKinds)
{
    // Each number is looked up in two enumerations that overlap only in part: -2 is an error but
    // no form, 4 is a form but no error. A value without a name gives "?" and not an empty text.
    const struct {
        int value;
        const char* form;
        const char* error;
    } table[] = {
        {-6, "?", "PERSISTENCE_OUT_OF_RANGE_LOW"},
        {-5, "?", "PERSISTENCE_READINGFILE_ERROR"},
        {-4, "?", "PERSISTENCE_WRITEFILE_ERROR"},
        {-3, "?", "PERSISTENCE_STORE_ERROR"},
        {-2, "?", "PERSISTENCE_PARSING_ERROR"},
        {-1, "SERIALIZATION_UNKNOWN", "PERSISTENCE_OPENFILE_ERROR"},
        {0, "SERIALIZATION_AUTODETECTION", "PERSISTENCE_NO_ERROR"},
        {1, "SERIALIZATION_BINARY", "PERSISTENCE_OUT_OF_RANGE_HIGH"},
        {2, "SERIALIZATION_BINARY_BIGENDIAN", "?"},
        {3, "SERIALIZATION_BINARY_LITTLEENDIAN", "?"},
        {4, "SERIALIZATION_MARKUP", "?"},
        {5, "SERIALIZATION_XMLMARKUP", "?"},
        {6, "SERIALIZATION_DATAOVERXML", "?"},
        {7, "SERIALIZATION_JSON", "?"},
        {8, "SERIALIZATION_OMBREL_JSON", "?"},
        {9, "?", "?"},
    };
    for (const auto& row : table) {
        EXPECT_EQ(RhpUtils::getSSerializationType(row.value), QLatin1String(row.form)) << row.value;
        EXPECT_EQ(RhpUtils::getSPersistenceError(row.value), QLatin1String(row.error)) << row.value;
    }
    const char* kinds[] = {"none", "SerializableCompatiblePersistentItem", "PersistentItem", "Serializable", "?"};
    // Index 4 lies one past the last kind and -1, checked below, one before the first; both give
    // "?".
    for (int kind = 0; kind < 5; ++kind)
        EXPECT_EQ(RhpUtils::getSPersistenceKind(kind), QLatin1String(kinds[kind]));
    EXPECT_EQ(RhpUtils::getSPersistenceKind(-1), QStringLiteral("?"));
}

// A dump line is made of tabs, name, colon, value and newline. Integers add the hexadecimal value
// in brackets and strings are put in quotes. A negative indent counts as none.
TEST(RhpUtils, DumpLines)
{
    // Negative numbers are written in hexadecimal as a sign and a magnitude, so -1 gives 0x-1 and
    // not 0xffffffff. The smallest int is the edge case, as its magnitude does not fit in an int.
    // It is spelled -2147483647 - 1 because 2147483648 is no int literal.
    const struct {
        QString line;
        const char* expected;
    } table[] = {
        {RhpUtils::getSIntLine(255, QStringLiteral("uiCount"), 2), "\t\tuiCount:255 (0xff)\n"},
        {RhpUtils::getSIntLine(-1, QStringLiteral("iValue"), 0), "iValue:-1 (0x-1)\n"},
        {RhpUtils::getSIntLine(0, QStringLiteral("n"), -3), "n:0 (0x0)\n"},
        {RhpUtils::getSIntLine(-2147483647 - 1, QStringLiteral("n"), 0), "n:-2147483648 (0x-80000000)\n"},
        {RhpUtils::getSBoolLine(true, QStringLiteral("bOn"), 1), "\tbOn:true\n"},
        {RhpUtils::getSBoolLine(false, QStringLiteral("bOn"), 0), "bOn:false\n"},
        {RhpUtils::getSStringLine(QStringLiteral("a b"), QStringLiteral("sName"), 3), "\t\t\tsName:\"a b\"\n"},
        {RhpUtils::getIndent(0), ""},
        {RhpUtils::getIndent(-2), ""},
    };
    for (const auto& row : table)
        EXPECT_EQ(row.line, QString::fromLatin1(row.expected));
}

TEST(RhpUtils, DetectsTheFormFromTheFirstCharacters)
{
    // The given length limits what is looked at, so "<" with length 0 is binary. No white space is
    // skipped: a space or newline before the brace or tag also gives binary. An XML declaration
    // decides the form even when the encapsulation tag follows it, and other text starting with
    // "<" falls back to markup.
    const struct {
        const char* text;
        int length;
        Enum_SerializationType form;
    } table[] = {
        {"<?xml version=\"1.0\"?>", 21, SERIALIZATION_XMLMARKUP},
        {"<?xml version=\"1.0\"?><data_encapsulated_in_xml>", 48, SERIALIZATION_XMLMARKUP},
        {"<data_encapsulated_in_xml>\n", 27, SERIALIZATION_DATAOVERXML},
        {"<data_encapsulated_in_xml>", 25, SERIALIZATION_MARKUP}, // shorter than the prefix
        {"<?xm", 4, SERIALIZATION_MARKUP},
        {"<TightCode>", 11, SERIALIZATION_MARKUP},
        {"{\"a\":1}", 7, SERIALIZATION_JSON},
        {" {\"a\":1}", 8, SERIALIZATION_BINARY},
        {"\n<TightCode>", 12, SERIALIZATION_BINARY},
        {"\x01\x02", 2, SERIALIZATION_BINARY},
        {"<", 0, SERIALIZATION_BINARY},
        {nullptr, 4, SERIALIZATION_BINARY},
    };
    for (const auto& row : table)
        EXPECT_EQ(RhpUtils::detectFormat(row.text, row.length), row.form) << (row.text ? row.text : "null");
    EXPECT_EQ(RhpUtils::detectFormat(RhpBinary("{}")), SERIALIZATION_JSON);
    EXPECT_EQ(RhpUtils::detectFormat(RhpBinary()), SERIALIZATION_BINARY);
}

// The embedded zero gets into the QString because its length is given explicitly; the cut to "ab"
// happens in the conversion to RhpString. Binary data, in contrast, must pass through with its
// zero bytes.
TEST(RhpUtils, ConversionsKeepUtf8AndOrder)
{
    const QString text = QStringLiteral("r\u00e9sultat \u2713");
    const RhpString converted = RhpUtils::toRhpString(text);
    EXPECT_STREQ(converted.c_str(), "r\xC3\xA9sultat \xE2\x9C\x93");
    EXPECT_EQ(RhpUtils::toQString(converted), text);
    // The model string ends at the first zero byte.
    EXPECT_STREQ(RhpUtils::toRhpString(QString::fromLatin1("ab\0cd", 5)).c_str(), "ab");

    // Neither sorted nor free of gaps: the null string in the middle must come back as an empty
    // entry, so that the texts after it keep their positions.
    const QStringList texts{QStringLiteral("b"), QStringLiteral("\u00e4"), QString(), QStringLiteral("a")};
    const OMList<RhpString> list = RhpUtils::toRhpStringList(texts);
    ASSERT_EQ(list.getCount(), 4u);
    EXPECT_STREQ(list.getAt(1).c_str(), "\xC3\xA4");
    EXPECT_EQ(RhpUtils::toQStringList(&list), texts);
    EXPECT_TRUE(RhpUtils::toQStringList(nullptr).isEmpty());

    // The length is passed because the constructor would otherwise stop at the zero byte. The last
    // byte, 0xff, is not valid UTF-8, so the data would not survive a detour through text.
    const QByteArray bytes("a\0b\xff", 4);
    const RhpBinary binary = RhpUtils::toRhpBinary(bytes);
    EXPECT_EQ(binary.getLength(), 4u);
    EXPECT_EQ(RhpUtils::toQByteArray(binary), bytes);
    EXPECT_TRUE(RhpUtils::toRhpBinary(QByteArray()).isEmpty());
    EXPECT_TRUE(RhpUtils::toQByteArray(RhpBinary()).isEmpty());
}

TEST(RhpUtils, PersistenceCheckLogsEveryErrorOfTheEnumeration)
{
    SerializerFactoryScope factory;
    {
        LogCapture capture;
        EXPECT_TRUE(RhpUtils::persitentError(PERSISTENCE_NO_ERROR));
        // 7 is no member of the enumeration. It counts as a failure, but nothing is logged, as the
        // empty capture shows.
        EXPECT_FALSE(RhpUtils::persitentError(static_cast<Enum_PersistenceError>(7)));
        EXPECT_EQ(capture.text(), "");
    }
    LogCapture capture;
    EXPECT_FALSE(RhpUtils::persitentError(PERSISTENCE_PARSING_ERROR));
    // This error has the value 1, as the table of names above shows, so a check for negative
    // numbers alone would miss it.
    EXPECT_FALSE(RhpUtils::persitentError(PERSISTENCE_OUT_OF_RANGE_HIGH));
    EXPECT_TRUE(capture.contains("RhpUtils::persitentError()|PERSISTENCE_PARSING_ERROR")) << capture.text();
    EXPECT_TRUE(capture.contains("PERSISTENCE_OUT_OF_RANGE_HIGH"));
}

// Every form a serialisable object is saved in is loaded back through form detection.
TEST(RhpUtils, SerializableRoundTripsThroughEveryForm)
{
    SerializerFactoryScope factory;
    // The form detected can differ from the one saved: SERIALIZATION_OMBREL_JSON also starts with
    // a brace and is reported as SERIALIZATION_JSON. For binary no fixed start is expected, and
    // the empty text matches at position 0.
    const struct {
        Enum_SerializationType saved;
        Enum_SerializationType detected;
        const char* start;
    } table[] = {
        {SERIALIZATION_BINARY, SERIALIZATION_BINARY, ""},
        {SERIALIZATION_MARKUP, SERIALIZATION_MARKUP, "<"},
        {SERIALIZATION_XMLMARKUP, SERIALIZATION_XMLMARKUP, "<?xml"},
        {SERIALIZATION_DATAOVERXML, SERIALIZATION_DATAOVERXML, "<data_encapsulated_in_xml>"},
        {SERIALIZATION_JSON, SERIALIZATION_JSON, "{"},
        {SERIALIZATION_OMBREL_JSON, SERIALIZATION_JSON, "{"},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(RhpUtils::getSSerializationType(row.saved).toStdString());
        const TightCode code = sampleCode();
        RhpBinary out;
        // TightCode is also a PersistentItem, whose overload refuses some of these forms, so the
        // cast is needed to reach the one for Serializable.
        ASSERT_TRUE(RhpUtils::saveMarkup(static_cast<const Serializable&>(code), out, row.saved));
        // Searching backwards from position 0 can only match at the very start, which makes this a
        // prefix test.
        EXPECT_EQ(textOf(out).rfind(row.start, 0), 0u);
        // The JSON reader wants a zero-terminated text: RhpBinary keeps one after its bytes.
        TightCode readCode;
        EXPECT_EQ(RhpUtils::loadMarkup(reinterpret_cast<const char*>(out.getData()), static_cast<int>(out.getLength()),
                                       static_cast<Serializable&>(readCode)),
                  row.detected);
        EXPECT_TRUE(sameCode(code, readCode));

        const InfoItem info = sampleInfo();
        // The buffer still holds the saved TightCode. Reading the InfoItem back works only if a
        // save replaces the former content and does not append to it.
        ASSERT_TRUE(RhpUtils::saveMarkup(info, out, row.saved));
        InfoItem readInfo;
        EXPECT_EQ(RhpUtils::loadMarkup(reinterpret_cast<const char*>(out.getData()), static_cast<int>(out.getLength()),
                                       readInfo),
                  row.detected);
        EXPECT_TRUE(sameInfo(info, readInfo));
    }
}

TEST(RhpUtils, SerializableRefusesOtherFormsAndEmptyInput)
{
    SerializerFactoryScope factory;
    const InfoItem info = sampleInfo();
    // None of these can be written: detection is not a form of its own, the two byte order
    // variants are refused, and 12 is outside the enumeration.
    for (Enum_SerializationType form : {SERIALIZATION_AUTODETECTION, SERIALIZATION_BINARY_BIGENDIAN,
                                        SERIALIZATION_BINARY_LITTLEENDIAN, static_cast<Enum_SerializationType>(12)}) {
        // Filled beforehand, so that an empty buffer afterwards proves that a refused save clears
        // it. A caller cannot take old bytes for a new result.
        RhpBinary out("left over");
        LogCapture capture;
        EXPECT_FALSE(RhpUtils::saveMarkup(info, out, form));
        EXPECT_TRUE(out.isEmpty());
        const std::string expected = "RhpUtils_saveMarkup()|invalid file format "
                                     + RhpUtils::getSSerializationType(form).toStdString();
        EXPECT_TRUE(capture.contains(expected)) << capture.text();
    }
    InfoItem target;
    LogCapture capture;
    // A length of 0 is refused although the pointer is valid, and the null pointer below although
    // its length is 5. Both end before any form is detected.
    EXPECT_EQ(RhpUtils::loadMarkup("{}", 0, target), SERIALIZATION_UNKNOWN);
    EXPECT_EQ(RhpUtils::loadMarkup(nullptr, 5, static_cast<Serializable&>(target)), SERIALIZATION_UNKNOWN);
    // The brace makes this JSON by its first character, but the object is never closed. The failed
    // parse is reported as an unknown form, not as the one detected.
    EXPECT_EQ(RhpUtils::loadMarkup("{\"broken\"", 9, target), SERIALIZATION_UNKNOWN);
    EXPECT_TRUE(capture.contains("RhpUtils_loadMarkup()|inputRhpMarkup is empty")) << capture.text();
}

TEST(RhpUtils, PersistentItemRoundTripsThroughMarkupAndXmlMarkup)
{
    SerializerFactoryScope factory;
    for (Enum_SerializationType form : {SERIALIZATION_MARKUP, SERIALIZATION_XMLMARKUP}) {
        SCOPED_TRACE(RhpUtils::getSSerializationType(form).toStdString());
        TightCode code = sampleCode();
        RhpBinary out;
        // The cast selects the PersistentItem overload, which these tests show to handle markup
        // and XML markup but none of the JSON, binary or encapsulated forms.
        ASSERT_TRUE(RhpUtils::saveMarkup(static_cast<PersistentItem&>(code), out, form));
        // The text without a terminating zero.
        EXPECT_NE(out.getData()[out.getLength() - 1], 0);
        const QByteArray text = RhpUtils::toQByteArray(out);
        TightCode read;
        EXPECT_EQ(RhpUtils::loadMarkup(text.constData(), text.size(), static_cast<PersistentItem&>(read)), form);
        EXPECT_TRUE(sameCode(code, read));
    }
}

// The markup buffers read up to a zero byte; a text without one is read no further than its length.
TEST(RhpUtils, PersistentItemLoadReadsNoFurtherThanTheLength)
{
    SerializerFactoryScope factory;
    TightCode code = sampleCode();
    RhpBinary out;
    ASSERT_TRUE(RhpUtils::saveMarkup(static_cast<PersistentItem&>(code), out, SERIALIZATION_MARKUP));
    // An unclosed tag and stray bytes follow directly after the valid text, with no zero byte
    // between them. A reader that ran on to the terminator would meet them.
    const std::string whole = textOf(out) + "<unclosed>\n\x01garbage";
    TightCode read;
    // Passes the length of the saved text, not of the longer string that the pointer leads into.
    EXPECT_EQ(RhpUtils::loadMarkup(whole.data(), static_cast<int>(out.getLength()), static_cast<PersistentItem&>(read)),
              SERIALIZATION_MARKUP);
    EXPECT_TRUE(sameCode(code, read));
}

TEST(RhpUtils, PersistentItemRefusesTheSerializerForms)
{
    SerializerFactoryScope factory;
    const InfoItem info = sampleInfo();
    const struct {
        Enum_SerializationType saved;
        const char* name;
    } table[] = {
        {SERIALIZATION_JSON, "SERIALIZATION_JSON"},
        {SERIALIZATION_BINARY, "SERIALIZATION_BINARY"},
        {SERIALIZATION_DATAOVERXML, "SERIALIZATION_DATAOVERXML"},
    };
    for (const auto& row : table) {
        RhpBinary out;
        // Saved through the Serializable overload, so that the loader gets genuine data of each
        // form. The log below names the detected form, which shows that the form itself is refused
        // and not the class of the object.
        ASSERT_TRUE(RhpUtils::saveMarkup(info, out, row.saved));
        TightCode read;
        // Created inside the loop, so each row has to log its own form name.
        LogCapture capture;
        EXPECT_EQ(RhpUtils::loadMarkup(reinterpret_cast<const char*>(out.getData()), static_cast<int>(out.getLength()),
                                       static_cast<PersistentItem&>(read)),
                  SERIALIZATION_UNKNOWN);
        EXPECT_TRUE(capture.contains(std::string("RhpUtils::loadMarkup()|invalid file format ") + row.name))
            << capture.text();
    }
    TightCode code;
    RhpBinary out("left over");
    LogCapture capture;
    // The same form works for a Serializable. Here it is refused, logged and the buffer emptied,
    // as in the other overload.
    EXPECT_FALSE(RhpUtils::saveMarkup(static_cast<PersistentItem&>(code), out, SERIALIZATION_JSON));
    EXPECT_TRUE(out.isEmpty());
    // The tag would be detected as markup, but with length 0 the input counts as empty, and that
    // is what the log reports.
    EXPECT_EQ(RhpUtils::loadMarkup("<TightCode>", 0, static_cast<PersistentItem&>(code)), SERIALIZATION_UNKNOWN);
    EXPECT_TRUE(capture.contains("RhpUtils::saveMarkup()|invalid file format SERIALIZATION_JSON"));
    EXPECT_TRUE(capture.contains("RhpUtils::loadMarkup()|inputRhpMarkup is empty"));
}

TEST(RhpUtils, PersistentItemStoreOrLoadErrorIsLoggedByName)
{
    SerializerFactoryScope factory;
    // Store will return this error, although the form asked for below is one that the overload
    // accepts.
    FailingItem item(PERSISTENCE_STORE_ERROR);
    RhpBinary out("left over");
    LogCapture capture;
    EXPECT_FALSE(RhpUtils::saveMarkup(item, out, SERIALIZATION_MARKUP));
    // A failed Store empties the buffer just as a refused form does, so output is left only after
    // a successful save.
    EXPECT_TRUE(out.isEmpty());
    FailingItem parse(PERSISTENCE_PARSING_ERROR);
    // The leading "<" is taken for markup, so Load really is called. Its error then turns the
    // detected form into SERIALIZATION_UNKNOWN.
    EXPECT_EQ(RhpUtils::loadMarkup("<FailingItem>\n", 14, parse), SERIALIZATION_UNKNOWN);
    const std::string log = capture.text();
    EXPECT_NE(log.find("RhpUtils::persitentError()|PERSISTENCE_STORE_ERROR"), std::string::npos) << log;
    EXPECT_NE(log.find("PERSISTENCE_PARSING_ERROR"), std::string::npos);
    // Without this line in the log, the two failures are known to come from Store and Load and not
    // from the check of the form.
    EXPECT_EQ(log.find("invalid file format"), std::string::npos);
}

} // namespace rhputilstest
