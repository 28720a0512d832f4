// The light reading of a main object's attribute in a markup text, against the lines the markup reader would take
// and against what it reads.
#include "FakeEthernetController.h"

#include "storage/RetrieverMarkup.h"

#include <gtest/gtest.h>

using namespace storagetest;

namespace {

const QString kOpening = QStringLiteral("<Result>\n__Ident : 0");
const QString kClass = QStringLiteral("Result");
const QString kIdName = QStringLiteral("uiIdRes");

// The result id of the text, read lightly; -1 when that reading gives none.
qint64 lightId(const QString& markup)
{
    quint32 id = 0;
    return mainIdOf(markup, kClass, kIdName, id) ? static_cast<qint64>(id) : -1;
}

// The light reading gives an id only for a text the markup reader reads, and then the id it reads.
void expectAgreesWithTheReader(const QString& markup)
{
    const qint64 light = lightId(markup);
    if (light < 0)
        return;
    ensureSerializers();
    Result result;
    ASSERT_TRUE(loadFromMarkup(markup, result)) << "the light reading took a text the reader refuses";
    EXPECT_EQ(static_cast<qint64>(result.getUiIdRes()), light);
}

TEST(MainAttributeOf, ReadsTheMainObjectsLineOnly)
{
    const struct {
        const char* part;
        bool found;
        const char* value;
    } cases[] = {
        {"\n<Result>\nuiIdAP : 7\nuiIdRes : 42\n</Result>\n</Result>\n", true, "42"},
        {"\r\n<Result>\r\nuiIdRes : 42\r\n</Result>\r\n</Result>\r\n", true, "42"},
        {"\n<Result>\nuiIdRes : \n</Result>\n</Result>\n", true, ""},
        // A nested object's line of the same name is not the main object's.
        {"\n<Result>\nuiIdRes : 42\n<itsActionResult>\n__Ident : 1\n<TighteningResult>\nuiIdRes : 9\n"
         "</TighteningResult>\n</itsActionResult>\n</Result>\n</Result>\n",
         true, "42"},
        // The reader refuses an attribute line in a block, after a block or after an identity line, and an empty
        // element (which it takes for a block's opening).
        {"\n<Result>\n<itsAction>\nuiIdRes : 9\n</itsAction>\nuiIdRes : 42\n</Result>\n</Result>\n", false, ""},
        {"\n<Result>\n<itsAction>\nuiIdRes : 9\n</itsAction>\n</Result>\n</Result>\n", false, ""},
        {"\n<Result>\n<itsAction/>\nuiIdRes : 42\n</Result>\n</Result>\n", false, ""},
        {"\n<Result>\n__Ident : 5\nuiIdRes : 42\n</Result>\n</Result>\n", false, ""},
        // A string value holding brackets is an attribute line, not an opening.
        {"\n<Result>\nsName : <x>\nuiIdRes : 42\n</Result>\n</Result>\n", true, "42"},
        {"\n<Result>\nuiIdRes : 42\nuiIdRes : 43\n</Result>\n</Result>\n", false, ""},
        {"\n<Result>\nuiIdRes: 42\nxuiIdRes : 1\n</Result>\n</Result>\n", false, ""},
        // Cut short: the id line is there, the objects are not closed.
        {"\n<Result>\n__Ident : 5\nuiIdRes : 42", false, ""},
        {"\n<Result>\nuiIdRes : 42\n</Result>\n", false, ""},
        {"uiIdRes : 42\n<Result>\n</Result>\n</Result>\n", false, ""},
        {"", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.part);
        const QString markup = kOpening + QString::fromUtf8(c.part);
        QStringView value;
        EXPECT_EQ(mainAttributeOf(markup, kClass, kIdName, value), c.found);
        if (c.found) {
            EXPECT_EQ(value.toString(), QString::fromUtf8(c.value));
        }
        expectAgreesWithTheReader(markup);
    }
}

// Id values at the edges of the id's type and past them, and numbers of other shapes: the light reading gives the
// id the reader reads, or declines and leaves the text to the reader; it never wraps a number too big.
TEST(MainAttributeOf, AnIdAtTheEdgesOfItsTypeIsTheReadersOrDeclined)
{
    const struct {
        const char* value;
        qint64 id; // -1: declined
    } cases[] = {
        {"0", 0},
        {"1", 1},
        {"2147483647", 2147483647},
        {"2147483648", 2147483648},
        {"4294967295", 4294967295},
        {"0000000007", 7},
        {"4294967296", -1},
        {"9999999999", -1},
        {"18446744073709551616", -1},
        {"00000000007", -1},
        {"-1", -1},
        {"-0", -1},
        {"+7", -1},
        {" 7", -1},
        {"7 ", -1},
        {"7.0", -1},
        {"1e3", -1},
        {"0x10", -1},
        {"nan", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const QString markup = kOpening + QStringLiteral("\n<Result>\nuiIdRes : ") + QLatin1String(c.value)
                               + QStringLiteral("\n</Result>\n</Result>\n");
        EXPECT_EQ(lightId(markup), c.id);
        expectAgreesWithTheReader(markup);
    }
}

// Results laid out otherwise than the writer lays them out: the light reading gives the id the reader reads, or
// none, and never one of a nested object.
TEST(MainAttributeOf, TakesAResultAsTheReaderDoesOrDeclines)
{
    Result written;
    fillTighteningResult(written, 5, resultGuid(5), {1, 2});
    const QString result = QString::fromUtf8(markupOf(written));
    ASSERT_EQ(lightId(result), 5);
    const QString idLine = QStringLiteral("\nuiIdRes : 5\n");
    const QString mainTag = QStringLiteral("__Ident : 0\n<Result>\n");
    const QString tighteningTag = QStringLiteral("\n<TighteningResult>\n");
    // The main object's and the tightening's open tags indented by one blank, the tightening holding idLine.
    const auto indented = [&](const QString& text, const QString& nestedIdLine) {
        return QString(text)
            .replace(mainTag, QStringLiteral("__Ident : 0\n <Result>\n"))
            .replace(tighteningTag, QStringLiteral("\n <TighteningResult>") + nestedIdLine);
    };
    const QString withoutId = QString(result).replace(idLine, QStringLiteral("\n"));
    // The text with what inserted right after the first anchor.
    const auto inserted = [](const QString& text, const QString& anchor, const QString& what) {
        return QString(text).insert(text.indexOf(anchor) + anchor.size(), what);
    };
    const QString block = QStringLiteral("\n<itsActionResult>\n");
    const QString blockEnd = QStringLiteral("</itsActionResult>\n");
    const struct {
        const char* name;
        QString text;
        qint64 id; // -1: declined
    } cases[] = {
        {"indented tags, a nested id 1000 above", indented(result, QStringLiteral("\nuiIdRes : 1005\n")), 5},
        {"indented tags, no id of its own, a nested 999", indented(withoutId, QStringLiteral("\nuiIdRes : 999\n")), -1},
        {"text around a tag", QString(result).replace(block, QStringLiteral("\nx<itsActionResult>y\n")), 5},
        {"lines ended by CR LF", QString(result).replace(QLatin1Char('\n'), QStringLiteral("\r\n")), 5},
        {"text after the root's close", result + QStringLiteral("<x>\nuiIdRes : 77\n</x>\n"), 5},
        {"a one-character line in a block", inserted(result, block, QStringLiteral("<\n")), -1},
        {"a one-character line among the attributes", inserted(result, idLine, QStringLiteral("x\n")), -1},
        {"an empty line among the attributes", inserted(result, idLine, QStringLiteral("\n")), -1},
        {"a misspelt closing tag",
         QString(result).replace(QStringLiteral("</TighteningResult>"), QStringLiteral("</TighteningReslt>")), -1},
        {"the id line after a composition", inserted(withoutId, blockEnd, QStringLiteral("uiIdRes : 5\n")), -1},
        {"an empty element", inserted(result, idLine, QStringLiteral("<itsLedState/>\n")), -1},
        {"an identity line among the attributes",
         QString(result).replace(idLine, QStringLiteral("\n__Ident : 7") + idLine), -1},
        {"an owned object's identity given twice",
         QString(result).replace(QStringLiteral("\n__Ident : 2\n<"), QStringLiteral("\n__Ident : 1\n<")), -1},
        {"a main object of another class", QString(result).replace(mainTag, QStringLiteral("__Ident : 0\n<Reslt>\n")),
         -1},
        {"the root closed under another name", result.left(result.size() - 10) + QStringLiteral("</Rslt>\n"), -1},
        {"cut short", result.left(result.size() / 2), -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.text, result);
        EXPECT_EQ(lightId(c.text), c.id);
        expectAgreesWithTheReader(c.text);
    }
}

} // namespace

namespace {

// Blanks, colons and line ends put into a written result at places of a seeded walk, and texts cut there: the
// light reading gives the id that the reader reads, or none; the texts it takes are not few.
TEST(MainAttributeOf, AgreesWithTheReaderOnColonsAndBlanksPutAnywhere)
{
    Result written;
    fillTighteningResult(written, 5, resultGuid(5), {1, 2});
    const QString result = QString::fromUtf8(markupOf(written));
    ASSERT_EQ(lightId(result), 5);
    const QString pieces[] = {QStringLiteral(" : "), QStringLiteral(":"),     QStringLiteral(" :"),
                              QStringLiteral(": "),  QStringLiteral(" "),     QStringLiteral("\n"),
                              QStringLiteral("::"),  QStringLiteral(" : \n"), QStringLiteral(" :: ")};
    quint32 seed = 12345;
    const auto nextSeed = [&seed]() {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 8) & 0xFFFFFF);
    };
    int taken = 0;
    constexpr int kTexts = 400;
    for (int i = 0; i < kTexts; ++i) {
        const int at = nextSeed() % result.size();
        const int kind = nextSeed() % 12;
        const QString text = kind < 9    ? QString(result).insert(at, pieces[kind])
                             : kind < 11 ? QString(result).remove(at, 1)
                                         : result.left(at);
        SCOPED_TRACE(QStringLiteral("text %1: at %2, kind %3").arg(i).arg(at).arg(kind).toStdString());
        expectAgreesWithTheReader(text);
        if (lightId(text) >= 0)
            ++taken;
    }
    EXPECT_GT(taken, kTexts / 10);
}

} // namespace

namespace {

// A package answer is cut into the parts between its openings, empty parts dropped, each part opened: whatever
// stands around, between or in place of the openings.
TEST(PackageItems, AreThePartsBetweenTheOpeningsEachOpened)
{
    const QString one = QStringLiteral("\n<Result>\nuiIdRes : 1\n</Result>\n</Result>\n");
    const QString two = QStringLiteral("\n<Result>\nsName : \xc3\xa9t\xc3\xa9\n</Result>\n</Result>\n");
    const QString cut = kOpening.left(kOpening.size() - 1);
    const QString texts[] = {
        QString(),
        kOpening,
        kOpening + kOpening,
        kOpening + one + kOpening + two,
        kOpening + one + kOpening + kOpening + two + kOpening,
        QStringLiteral("garbage") + kOpening + one,
        one + two,
        kOpening + one + cut,
        cut + one + kOpening + two,
        kOpening + QStringLiteral("\n") + kOpening.mid(1) + one,
        QStringLiteral("<Result>\n__Ident : 00") + one + kOpening,
    };
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        const QByteArray bytes = text.toUtf8();
        QStringList expected = text.split(kOpening, Qt::SkipEmptyParts);
        for (QString& part : expected)
            part.prepend(kOpening);
        EXPECT_EQ(packageItems(OMString(bytes.constData(), static_cast<std::size_t>(bytes.size())), kOpening),
                  expected);
    }
}

} // namespace
