// Discovery answers read into fields and interfaces, and the found-device record: the product and module tables,
// roles, ports, interface lists, optional and broken elements, icons.
#include "DiscoveryTestSupport.h"

#include "discovery/DiscoveryAnswerParser.h"
#include "discovery/DiscoveryDevice.h"
#include "utils/ControllerTypeIcons.h"

#include <gtest/gtest.h>

#include <QFile>

using namespace discoverytest;

namespace {

// Parses into the caller's parser and hands back that same object, so a check can run in one
// expression. The result is a reference, so the parser passed in has to outlive its use.
DiscoveryAnswerParser& parsed(DiscoveryAnswerParser& parser, const QByteArray& bytes)
{
    parser.parse(bytes);
    return parser;
}

TEST(DiscoveryAnswerParserTest, ReadsEveryFieldWithWhiteSpaceSimplified)
{
    Answer answer;
    answer.name = QStringLiteral("  Line \n 4   ctrl ");
    answer.module = QStringLiteral("pyxel-sw");
    answer.role = QStringLiteral("primary");
    answer.port = QStringLiteral("4545");
    answer.activeType = QStringLiteral("6");
    answer.interfaces = {{QStringLiteral("10.0.0.5"), QStringLiteral("00:0A:0B:0C:0D:0E"), QStringLiteral("0")},
                         {QStringLiteral(" 192.168.1.9 "), QStringLiteral("00:0A:0B:0C:0D:0F"), QStringLiteral("6")}};
    // Bytes after a NUL byte are not part of the answer.
    QByteArray bytes = answer.xml() + QByteArray("\0<garbage", 9);
    DiscoveryAnswerParser parser;
    // The length 9 given to QByteArray above keeps the leading NUL and the eight characters after
    // it. Built from the plain literal, the tail would be empty and this parse would prove nothing
    // about bytes behind a NUL.
    parser.parse(bytes);
    EXPECT_TRUE(parser.isValid());
    EXPECT_EQ(parser.name(), QStringLiteral("Line 4 ctrl"));
    EXPECT_EQ(parser.product(), QStringLiteral("KELVO3 VISION"));
    EXPECT_EQ(parser.module(), QStringLiteral("pyxel-sw"));
    // Serial number, version, product and unit count are not set above: the expected values are
    // the defaults of Answer, so changing those defaults breaks this test.
    EXPECT_EQ(parser.serialNumber(), QStringLiteral("SN-100"));
    EXPECT_EQ(parser.version(), QStringLiteral("3.4.0"));
    EXPECT_EQ(parser.numberOfTighteningUnits(), 2);
    EXPECT_TRUE(parser.isWorkgroupPrimary());
    EXPECT_EQ(parser.activeNetworkType(), 6);
    const auto interfaces = parser.networkInterfaces();
    // The interfaces are keyed by network type, here 0 and 6. value() returns a default-made entry
    // for a missing key, so the size is asserted before the entries are looked at.
    ASSERT_EQ(interfaces.size(), 2);
    EXPECT_EQ(interfaces.value(0),
              (DiscoveryNetworkInterface{0, QStringLiteral("10.0.0.5:4545"), QStringLiteral("00:0A:0B:0C:0D:0E")}));
    EXPECT_EQ(interfaces.value(6).sIpAddress, QStringLiteral("192.168.1.9:4545"));
}

TEST(DiscoveryAnswerParserTest, OptionalElementsRolesPortsAndInterfaceLists)
{
    // One row of the table: change alters a default Answer, check looks at the parser that has
    // read it. A row therefore states only what differs from the default answer.
    struct Case {
        const char* what;
        std::function<void(Answer&)> change;
        std::function<void(const DiscoveryAnswerParser&)> check;
    };
    const QString mac = QStringLiteral("00:0A:0B:0C:0D:0E");
    const std::vector<Case> cases = {
        {"no tighteningunit element: valid, count -1", [](Answer& a) { a.units.clear(); },
         [](const DiscoveryAnswerParser& p) {
             EXPECT_TRUE(p.isValid());
             // -1 means that no count is known, which keeps it apart from a controller that
             // reports zero units.
             EXPECT_EQ(p.numberOfTighteningUnits(), -1);
         }},
        {"a count that is no number keeps -1", [](Answer& a) { a.units = QStringLiteral("two"); },
         [](const DiscoveryAnswerParser& p) { EXPECT_EQ(p.numberOfTighteningUnits(), -1); }},
        {"role Primary is not primary", [](Answer& a) { a.role = QStringLiteral("Primary"); },
         [](const DiscoveryAnswerParser& p) { EXPECT_FALSE(p.isWorkgroupPrimary()); }},
        {"empty active type gives 0, still valid", [](Answer& a) { a.activeType.clear(); },
         [](const DiscoveryAnswerParser& p) {
             EXPECT_TRUE(p.isValid());
             EXPECT_EQ(p.activeNetworkType(), 0);
         }},
        {"port 0 leaves addresses alone", [](Answer& a) { a.port = QStringLiteral("0"); },
         [](const DiscoveryAnswerParser& p) {
             EXPECT_EQ(p.networkInterfaces().value(0).sIpAddress, QStringLiteral("127.0.0.1"));
         }},
        {"no port element leaves addresses alone", [](Answer&) {},
         [](const DiscoveryAnswerParser& p) {
             EXPECT_EQ(p.networkInterfaces().value(0).sIpAddress, QStringLiteral("127.0.0.1"));
         }},
        {"an interface without type is stored under 0 and replaces the one before",
         [mac](Answer& a) {
             a.interfaces = {{QStringLiteral("10.0.0.1"), mac, QStringLiteral("0")},
                             {QStringLiteral("10.0.0.2"), mac, QString()}};
         },
         [](const DiscoveryAnswerParser& p) {
             // A failed ASSERT leaves only this lambda, not the test: the loop below still goes on
             // to the remaining cases.
             ASSERT_EQ(p.networkInterfaces().size(), 1);
             EXPECT_EQ(p.networkInterfaces().value(0).sIpAddress, QStringLiteral("10.0.0.2"));
         }},
        {"two interfaces of one type: the later wins",
         [mac](Answer& a) {
             a.interfaces = {{QStringLiteral("10.0.0.1"), mac, QStringLiteral("3")},
                             {QStringLiteral("10.0.0.3"), mac, QStringLiteral("3")}};
         },
         [](const DiscoveryAnswerParser& p) {
             ASSERT_EQ(p.networkInterfaces().size(), 1);
             EXPECT_EQ(p.networkInterfaces().value(3).sIpAddress, QStringLiteral("10.0.0.3"));
         }},
        {"a missing name element reads empty, still valid", [](Answer& a) { a.name.clear(); },
         [](const DiscoveryAnswerParser& p) {
             // An empty name alone does not mean a failed parse; isValid() is what tells the two
             // apart.
             EXPECT_TRUE(p.isValid());
             EXPECT_TRUE(p.name().isEmpty());
         }},
    };
    for (const Case& c : cases) {
        // The checks sit in lambdas shared by one loop, so a failure would not show its case
        // without this trace.
        SCOPED_TRACE(c.what);
        Answer answer;
        c.change(answer);
        // A new parser and a new Answer for each case keep values of one case from reaching the
        // next.
        DiscoveryAnswerParser parser;
        c.check(parsed(parser, answer.xml()));
    }
}

TEST(DiscoveryAnswerParserTest, ABrokenAnswerIsNotValidAndNamedSo)
{
    // Four ways to fail: elements left open, plain text, no bytes, and a NUL in front. In the last
    // one the well-formed element stands behind the NUL (1 + 18 bytes, hence 19), so nothing is
    // left to read.
    for (const QByteArray& bytes : {QByteArray("<discoveryanswer><device><name>x</name>"), QByteArray("not xml"),
                                    QByteArray(), QByteArray("\0<discoveryanswer/>", 19)}) {
        DiscoveryAnswerParser parser;
        parser.parse(bytes);
        EXPECT_FALSE(parser.isValid()) << bytes.constData();
        // The first input holds a readable name, "x", yet the marker text takes its place: nothing
        // read before the error is kept. As name() is not empty here, callers have to ask
        // isValid().
        EXPECT_EQ(parser.name(), QStringLiteral("DCT_MOT_XML_NOT_WELL_FORMATTED"));
        EXPECT_TRUE(parser.product().isEmpty());
        EXPECT_TRUE(parser.networkInterfaces().isEmpty());
        EXPECT_EQ(parser.numberOfTighteningUnits(), -1);
        const DiscoveryDevice device(parser.name(), parser.product(), parser.module(), parser.version(),
                                     parser.serialNumber(), parser.networkInterfaces(), parser.activeNetworkType(),
                                     parser.numberOfTighteningUnits(), parser.isWorkgroupPrimary(), parser.isValid());
        // The empty product of a failed parse matches no entry of the product table, which gives
        // type -1 and so no support.
        EXPECT_EQ(device.eControllerType, -1);
        EXPECT_FALSE(device.isSupported());
    }
}

TEST(DiscoveryDeviceTest, ProductAndModuleTablesSupportAndIcons)
{
    const struct {
        const char* product;
        const char* module;
        bool primary;
        // Type and module code are -1 when the text is not in its table. Case is ignored ("kelvo3
        // vision" gives 1), but inner spaces count: "KELVO3  VISION" with two spaces gives -1.
        int type;
        int moduleCode;
        bool supported;
        // For type 8 the module code picks the image, 1 for OrvikFM-W.png and 0 for OrvikFM-X.png.
        // A workgroup primary gets workgroup.png whatever its type, even for an unknown product,
        // which still stays unsupported.
        const char* icon;
    } cases[] = {
        {"KELVO3 FUNCTION", "", false, 0, -1, true, "Kelvofunction.png"},
        {"kelvo3 vision", "", false, 1, -1, true, "Kelvovision.png"},
        {"KELVO3 TWIN", "", false, 2, -1, true, "twinKelvo.png"},
        {"KELVO3 STATION", "", false, 4, -1, true, "Kelvo3StationWifi.png"},
        {"Sarnet-W", "", false, 4, -1, true, "Kelvo3StationWifi.png"},
        {"SARNET-X", "", false, 6, -1, true, "Kelvo3Station.png"},
        {"KELVO3 ESSENTIAL", "", false, 7, -1, true, "kelvo3Essential.png"},
        {"ORVIK", "pyxel-sw", false, 8, 1, true, "OrvikFM-W.png"},
        {"ORVIK", "PYXEL-SX", false, 8, 0, true, "OrvikFM-X.png"},
        {"SARNET-SOLO", "", false, 9, -1, true, "SarnetSolo.png"},
        {"KELVO3  VISION", "", false, -1, -1, false, "questionMark.png"},
        {"SARNET-X", "", true, 6, -1, true, "workgroup.png"},
        {"UNKNOWN", "", true, -1, -1, false, "workgroup.png"},
    };
    for (const auto& c : cases) {
        const DiscoveryDevice device(QStringLiteral("n"), QLatin1String(c.product), QLatin1String(c.module), QString(),
                                     QString(), {}, 0, 1, c.primary, true);
        EXPECT_EQ(device.eControllerType, c.type) << c.product;
        EXPECT_EQ(device.eModuleType, c.moduleCode) << c.product;
        EXPECT_EQ(device.isSupported(), c.supported) << c.product;
        const QString path = controllerTypeIconPath(device.eControllerType, device.eModuleType, c.primary);
        EXPECT_EQ(path, QStringLiteral(":/img/icones/") + QLatin1String(c.icon)) << c.product;
        // The ":/" prefix names a Qt resource built into the program, so this also fails when the
        // path is right but the image was not linked in.
        EXPECT_TRUE(QFile::exists(path)) << path.toStdString();
        EXPECT_FALSE(device.icon.isNull()) << c.product;
        EXPECT_TRUE(device.bUniqueIp);
    }
    DiscoveryDevice other(QString(), QString(), QString(), QString(), QString(), {}, 0, 1, false, true);
    // The device is made as valid, so the refusal comes from the type code alone: 3 and 5 are gaps
    // among the supported codes, 10 is just past the highest one, 50 is far outside, and -1 is the
    // unknown product.
    for (int type : {3, 5, 10, 50, -1}) {
        other.eControllerType = type;
        EXPECT_FALSE(other.isSupported()) << type;
    }
    EXPECT_EQ(DiscoveryDevice::toolTypeIconPath(6, 1), QStringLiteral(":/img/icones/Corded_Tool_Premium.png"));
    EXPECT_EQ(DiscoveryDevice::toolTypeIconPath(8, 2), QStringLiteral(":/img/icones/BatterieLunetC.png"));
    // A pair without an image of its own, here 0 and 99, falls back to a general image instead of
    // an empty path.
    EXPECT_EQ(DiscoveryDevice::toolTypeIconPath(0, 99), QStringLiteral(":/img/icones/tighteningUnit.png"));
}

} // namespace
