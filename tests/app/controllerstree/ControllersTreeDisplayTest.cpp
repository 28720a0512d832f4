// What the controllers tree shows for each kind of item: display texts, tooltips with their count lines, icons
// (every one a resource of the program), the red of a controller without address, the path text of a
// selection and the root text after a language change. Hand-made items, one tree a case.
#include "ControllersTreeBuildFixture.h"

#include <QColor>
#include <QDateTime>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QSignalSpy>
#include <QTranslator>

namespace controllerstreetest {

namespace {

// Gives each case a datas fixture plus loaded settings, so that items can be made by hand and
// asked for their texts, icons and colours without building a tree from a database.
class HandMade : public DatasFixture {
protected:
    // The application comes first: Qt allows pixmaps only once a GUI application object exists,
    // and the icon cases draw them. Settings are loaded last, on top of the finished base fixture.
    void SetUp() override
    {
        ensureApplication();
        DatasFixture::SetUp();
        m_settings = std::make_unique<apptest::LoadedSettings>();
    }
    // The base fixture is torn down while the settings are still held; they go only afterwards.
    // Keep this order when adding members that either side uses.
    void TearDown() override
    {
        DatasFixture::TearDown();
        m_settings.reset();
    }
    // Made anew for each case. dateText and the language case dereference
    // Settings::existingInstance(), so a settings object has to exist for as long as a case runs.
    std::unique_ptr<apptest::LoadedSettings> m_settings;
};

using Display = HandMade;

// Looks a key up in the ControllersTree context, the same one the tree uses, so the expected texts
// match in whatever language is installed. With no translation Qt returns the key itself, and the
// comparisons still hold.
QString tr(const char* key)
{
    return ControllersTree::tr(key);
}

// The item a case looks at, made under the parents it needs (a spindle under a tools folder, a history under
// its spindle, a PSet under its history, a unit with its two folders).
struct Made {
    // The tree is a Qt model and so can't be copied, which is why make() fills a Made by reference
    // instead of returning one.
    HandTree tree;
    // Null until make() has run; afterwards the item under test, not the parent made for it.
    FilteredTreeItem* item = nullptr;
};

// The parent matters because kinds 6 and 10 change meaning with it: a kind 6 item under a tools
// folder reads as a numbered tool, but under another kind 6 item as a history. The same goes for
// kind 10 with a PSets folder or another kind 10.
enum class Under { Root, SameKind, ToolsFolder, PsetsFolder };

// Adds at most one parent below the root, then the item itself. The parent carries only its kind,
// so values such as psetID or spindleID can be found on the item alone.
void make(Made& made, const QVariantMap& values, Under under = Under::Root)
{
    FilteredTreeItem* parent = made.tree.root();
    // Only SameKind uses this number. A map without ItemType gives 0 here, which does no harm for
    // the "no kind" case because that one sits directly under the root.
    const int type = values.value(QStringLiteral("ItemType")).toInt();
    switch (under) {
    case Under::Root:
        break;
    case Under::SameKind:
        parent = HandTree::add(parent, kind(type));
        break;
    case Under::ToolsFolder:
        parent = HandTree::add(parent, kind(ItemToolsFolder));
        break;
    case Under::PsetsFolder:
        parent = HandTree::add(parent, kind(ItemPsetsFolder));
        break;
    }
    made.item = HandTree::add(parent, values);
}

// Formats the date the way the settings ask for, so the expected text follows the configured
// format instead of fixing one. The input has to be ISO text such as 2025-06-01T10:20:30.
QString dateText(const QString& iso)
{
    return QDateTime::fromString(iso, Qt::ISODate).toString(Settings::existingInstance()->getDateTimeFormat());
}

// Checks each text twice, straight from getDisplayText and through the model's display role, so
// that a fault in either path shows up.
TEST_F(Display, TextsOfEveryKind)
{
    const QString date = QStringLiteral("2025-06-01T10:20:30");
    // Units and spindles are stored from zero and shown from one: TU_ID_inController 2 reads "3",
    // a missing one counts as 0 and reads "1". PSet numbers are shown as stored. A unit name of
    // blanks counts as no name, yet " U " keeps its spaces. Controller types 50 and 51 add the
    // serial number, whether the type is a plain integer or the first entry of a list.
    const struct {
        const char* name;
        QVariantMap values;
        Under under;
        // An invalid QVariant means that the item has no text at all, which is not the same as an
        // empty text.
        QVariant expected;
    } cases[] = {
        {"factory", kind(1, {{"fact_name", "F"}}), Under::Root, "F"},
        {"line", kind(2, {{"AssemblyLineName", "L"}}), Under::Root, "L"},
        {"area", kind(3, {{"wka_name", "A"}}), Under::Root, "A"},
        {"nameless controller", kind(4, {{"Serial_Number", "S1"}, {"ctrl_type", QVariantList{50, false}}}), Under::Root,
         "S1"},
        {"battery list", kind(4, {{"Name", "N"}, {"Serial_Number", "S1"}, {"ctrl_type", QVariantList{50, false}}}),
         Under::Root, "N - S1"},
        {"battery integer", kind(4, {{"Name", "N"}, {"Serial_Number", "S1"}, {"ctrl_type", 50}}), Under::Root,
         "N - S1"},
        {"standalone list", kind(4, {{"Name", "N"}, {"Serial_Number", "S1"}, {"ctrl_type", QVariantList{51, true}}}),
         Under::Root, "N - Standalone - S1"},
        {"standalone integer", kind(4, {{"Name", "N"}, {"Serial_Number", "S1"}, {"ctrl_type", 51}}), Under::Root,
         "N - Standalone - S1"},
        {"network controller", kind(4, {{"Name", "N"}, {"Serial_Number", "S1"}, {"ctrl_type", QVariantList{2, 0}}}),
         Under::Root, "N"},
        {"blank unit", kind(5, {{"TU_Name", "   "}, {"TU_ID_inController", 2}}), Under::Root,
         tr("DCT_MOT_TIGHTENING_UNIT") + " 3"},
        {"unit without values", kind(5), Under::Root, tr("DCT_MOT_TIGHTENING_UNIT") + " 1"},
        {"named unit", kind(5, {{"TU_Name", " U "}, {"TU_ID_inController", 2}}), Under::Root, " U "},
        {"spindle", kind(6, {{"spindleID", 0}}), Under::ToolsFolder, tr("DCT_MOT_TOOL") + " 1"},
        {"tool history", kind(6, {{"spindleID", 0}}), Under::SameKind, tr("DCT_MOT_HISTORY")},
        {"tools folder", kind(7), Under::Root, tr("DCT_MOT_TOOLS")},
        {"tool", kind(8, {{"spindleSerial", "X9"}}), Under::Root, tr("DCT_MOT_TOOL") + " X9"},
        {"PSets folder", kind(9), Under::Root, tr("DCT_MOT_PARAMETER_SETS")},
        {"PSet number", kind(10, {{"psetID", 4}}), Under::PsetsFolder, "4 - " + tr("DCT_MOT_PSET")},
        {"run reverse", kind(10, {{"psetID", -1}}), Under::PsetsFolder, tr("DCT_MOT_RUN_REVERSE")},
        {"PSet history", kind(10, {{"psetID", 4}}), Under::SameKind, tr("DCT_MOT_HISTORY")},
        {"named PSet", kind(11, {{"psetID", 7}, {"psetName", "P"}, {"psetDate", date}}), Under::Root,
         "7 - P " + dateText(date)},
        {"PSet without info", kind(11, {{"psetID", 7}, {"psetName", QVariant(QVariant::String)}}), Under::Root,
         "7 - " + tr("DCT_MOT_PSET") + " 7"},
        {"kind 12", kind(12, {{"fact_name", "F"}}), Under::Root, QVariant()},
        {"no kind", QVariantMap{{"fact_name", "F"}}, Under::Root, QVariant()},
    };
    for (const auto& c : cases) {
        // A new tree for each row, so no item from an earlier row can become a sibling of this
        // one.
        Made made;
        make(made, c.values, c.under);
        const QVariant text = ControllersTree::getDisplayText(made.item);
        // Validity is compared on its own because an invalid variant and an empty string both turn
        // into "" in the text comparison.
        EXPECT_EQ(text.isValid(), c.expected.isValid()) << c.name;
        EXPECT_EQ(text.toString(), c.expected.toString()) << c.name;
        const QModelIndex index = made.tree.indexOf(made.item);
        EXPECT_EQ(made.tree.data(index, Qt::DisplayRole).toString(), c.expected.toString()) << c.name;
    }
    // A null item is allowed and gives no text.
    EXPECT_FALSE(ControllersTree::getDisplayText(nullptr).isValid());
}

// Count lines sum over all levels below an item, choose the singular key for one, and are left out
// for zero. The trees built first serve the rows that need children; the other rows make a single
// item in the loop.
TEST_F(Display, TooltipsWithTheirCountLines)
{
    const QString date = QStringLiteral("2025-06-01T10:20:30");
    // A factory with two lines; the first holds two areas of one and two controllers.
    Made factory;
    // Expected for this factory: 2 lines, 2 areas (both under the first line, the second adds
    // none) and 1 + 2 = 3 controllers. The first area alone has one controller and so uses
    // DCT_MOT_SYSTEM instead of DCT_MOT_SYSTEMS.
    make(factory, kind(1, {{"fact_name", "F"}}));
    FilteredTreeItem* line = HandTree::add(factory.item, kind(2, {{"AssemblyLineName", "L"}}));
    HandTree::add(factory.item, kind(2, {{"AssemblyLineName", "L2"}}));
    FilteredTreeItem* area = HandTree::add(line, kind(3, {{"wka_name", "A"}}));
    FilteredTreeItem* area2 = HandTree::add(line, kind(3, {{"wka_name", "A2"}}));
    HandTree::add(area, kind(4));
    HandTree::add(area2, kind(4));
    HandTree::add(area2, kind(4));
    // A named unit with one tool spindle and two PSet numbers; a folder with none.
    Made unit;
    make(unit, kind(5, {{"TU_Name", "U"}, {"TU_ID_inController", 0}}));
    // The inner call returns the new tools folder, which becomes the spindle's parent. This folder
    // has to be added before the PSets folder, since the "tools folder" row fetches it as the
    // unit's first child.
    HandTree::add(HandTree::add(unit.item, kind(7)), kind(6));
    FilteredTreeItem* psets = HandTree::add(unit.item, kind(9));
    HandTree::add(psets, kind(10, {{"psetID", 1}}));
    HandTree::add(psets, kind(10, {{"psetID", 2}}));
    // A unit without folders and a folder without spindles both have nothing to count, so their
    // tooltips end after the name lines instead of showing a zero.
    Made folderless;
    make(folderless, kind(5, {{"TU_Name", "U"}, {"TU_ID_inController", 4}}));
    Made emptyFolder;
    make(emptyFolder, kind(7));
    // Sets the workgroup mark in both places, the flag and the second list entry. With type 2 the
    // mark alone decides between the workgroup text and the twin text.
    const auto controller = [](bool workgroup, int type) {
        return kind(4, {{"Name", "N"},
                        {"IP_Address", "10.0.0.2"},
                        {"ctrl_softVers", "2.4"},
                        {"ctrl_isWorkgroup", workgroup},
                        {"ctrl_type", QVariantList{type, workgroup}}});
    };
    const struct {
        const char* name;
        // When set, it points into one of the trees above, which therefore have to outlive the
        // loop, and values and under are ignored. When null, the loop makes the item from those
        // two.
        const FilteredTreeItem* item;
        QVariantMap values;
        Under under;
        QVariant expected;
    } cases[] = {
        {"factory",
         factory.item,
         {},
         Under::Root,
         "F\n2 " + tr("DCT_MOT_ASSEMBLY_LINES") + "\n2 " + tr("DCT_MOT_WORKING_AREAS") + "\n3 "
             + tr("DCT_MOT_SYSTEMS")},
        {"line", line, {}, Under::Root, "L\n2 " + tr("DCT_MOT_WORKING_AREAS") + "\n3 " + tr("DCT_MOT_SYSTEMS")},
        {"area", area, {}, Under::Root, "A\n1 " + tr("DCT_MOT_SYSTEM")},
        {"empty factory", nullptr, kind(1, {{"fact_name", "F"}}), Under::Root, "F"},
        {"workgroup", nullptr, controller(true, 2), Under::Root, "N\n10.0.0.2\n2.4\n" + tr("DCT_MOT_WORKGROUP")},
        {"twin", nullptr, controller(false, 2), Under::Root, "N\n10.0.0.2\n2.4\n" + tr("DCT_MOT_TWINKELVO3")},
        {"export without address", nullptr,
         kind(4, {{"Name", "Press 7"}, {"IP_Address", "0.0.0.0"}, {"ctrl_softVers", "2.4"}, {"ctrl_type", 0}}),
         Under::Root,
         "Press 7\n0.0.0.0\n2.4\n" + tr("DCT_MOT_KELVO3_FUNCTION") + "\n" + tr("DCT_MOT_SYSTEM_HAS_NO_IP")},
        {"station", nullptr, controller(false, 9), Under::Root, "N\n10.0.0.2\n2.4\n" + tr("DCT_MOT_KELVO3_STATION")},
        {"orvik", nullptr, controller(false, 8), Under::Root, "N\n10.0.0.2\n2.4\n" + tr("DCT_MOT_ORVIK")},
        {"essential is unknown", nullptr, controller(false, 7), Under::Root,
         "N\n10.0.0.2\n2.4\n" + tr("DCT_MOT_UNKNOWN")},
        {"standalone integer", nullptr,
         kind(4, {{"Name", "N"}, {"IP_Address", "a"}, {"ctrl_softVers", "v"}, {"ctrl_type", 51}}), Under::Root,
         "N\na\nv\n" + tr("DCT_MOT_LUNETC_STANDALONE")},
        {"named unit",
         unit.item,
         {},
         Under::Root,
         tr("DCT_MOT_TIGHTENING_UNIT") + " 1\nU\n1 " + tr("DCT_MOT_TOOL") + "\n2 " + tr("DCT_MOT_PSETS")},
        {"unit without folders", folderless.item, {}, Under::Root, tr("DCT_MOT_TIGHTENING_UNIT") + " 5\nU"},
        {"blank unit", nullptr, kind(5, {{"TU_Name", "  "}, {"TU_ID_inController", 2}}), Under::Root,
         tr("DCT_MOT_TIGHTENING_UNIT") + " 3"},
        {"spindle", nullptr, kind(6, {{"spindleID", 1}}), Under::ToolsFolder, tr("DCT_MOT_TOOL") + " 2"},
        {"empty tools folder", emptyFolder.item, {}, Under::Root, tr("DCT_MOT_TOOLS")},
        {"tools folder",
         unit.item->firstFilteredChild(),
         {},
         Under::Root,
         tr("DCT_MOT_TOOLS") + "\n1 " + tr("DCT_MOT_TOOL")},
        {"PSets folder", psets, {}, Under::Root, tr("DCT_MOT_PARAMETER_SETS") + "\n2 " + tr("DCT_MOT_PSETS")},
        {"tool without model", nullptr, kind(8, {{"spindleSerial", "X9"}}), Under::Root, "\nX9"},
        {"tool", nullptr, kind(8, {{"spindleSerial", "X9"}, {"toolModel", "TM"}}), Under::Root, "TM\nX9"},
        {"run reverse", nullptr, kind(10, {{"psetID", -1}}), Under::PsetsFolder, QVariant()},
        {"PSet number", nullptr, kind(10, {{"psetID", 3}}), Under::PsetsFolder, "3 - " + tr("DCT_MOT_PSET")},
        {"PSet history", nullptr, kind(10, {{"psetID", -1}}), Under::SameKind, tr("DCT_MOT_HISTORY")},
        {"named PSet", nullptr, kind(11, {{"psetID", 7}, {"psetName", "P"}, {"psetDate", date}, {"psetVers", "3"}}),
         Under::Root, "7 - P " + dateText(date) + "\n" + tr("DCT_MOT_VERSION") + " 3"},
        {"PSet without info", nullptr, kind(11, {{"psetID", 7}}), Under::Root, "7 - " + tr("DCT_MOT_PSET")},
        {"kind 0", nullptr, kind(0, {{"fact_name", "F"}}), Under::Root, QVariant()},
    };
    for (const auto& c : cases) {
        // Declared outside the if below, so that the tree of a freshly made item is still alive
        // when its tooltip is read.
        Made made;
        const FilteredTreeItem* item = c.item;
        if (!item) {
            make(made, c.values, c.under);
            item = made.item;
        }
        // Run reverse shows the difference that validity makes: under the PSets folder it has no
        // tooltip at all, while the same psetID -1 under another kind 10 item has the history
        // text.
        const QVariant tip = ControllersTree::getToolTip(item);
        EXPECT_EQ(tip.isValid(), c.expected.isValid()) << c.name;
        EXPECT_EQ(tip.toString(), c.expected.toString()) << c.name;
    }
}

// Compares what the tree hands out with the named resource, both from getIcon and through the
// decoration role. A controller shows the workgroup picture when its type list says so; the
// ctrl_isWorkgroup flag beside a plain integer type does not change the picture.
TEST_F(Display, IconsAreTheProgramsResources)
{
    const struct {
        const char* name;
        QVariantMap values;
        Under under;
        // Null means that no icon is expected. A controller type stored as the text "3" is such a
        // case, although it could be converted to a number.
        const char* icon;
    } cases[] = {
        {"factory", kind(1), Under::Root, ":/img/icones/assemblyline.png"},
        {"line", kind(2), Under::Root, ":/img/icones/assembly32.png"},
        {"area", kind(3), Under::Root, ":/img/icones/workingarea32.png"},
        {"node by integer", kind(4, {{"ctrl_type", 3}}), Under::Root, ":/img/icones/kelvo3Node.png"},
        {"station by list", kind(4, {{"ctrl_type", QVariantList{6, false}}}), Under::Root, ":/img/icones/Sarnet.png"},
        {"workgroup list", kind(4, {{"ctrl_type", QVariantList{6, true}}, {"ctrl_isWorkgroup", true}}), Under::Root,
         ":/img/icones/workgroup.png"},
        {"workgroup flag alone", kind(4, {{"ctrl_type", 6}, {"ctrl_isWorkgroup", true}}), Under::Root,
         ":/img/icones/Sarnet.png"},
        {"battery", kind(4, {{"ctrl_type", 51}}), Under::Root, ":/img/icones/Tamsel.png"},
        {"unknown", kind(4, {{"ctrl_type", 5}}), Under::Root, ":/img/icones/KelvoUnknown.png"},
        {"untyped controller", kind(4), Under::Root, nullptr},
        {"text-typed controller", kind(4, {{"ctrl_type", "3"}}), Under::Root, nullptr},
        {"unit 49", kind(5, {{"TU_ID_inController", 49}}), Under::Root, ":/img/icones/tighteningUnit.png"},
        {"unit 50", kind(5, {{"TU_ID_inController", 50}}), Under::Root, ":/img/icones/Batterie.png"},
        {"spindle", kind(6), Under::ToolsFolder, ":/img/icones/spindle.png"},
        {"tool history", kind(6), Under::SameKind, ":/img/icones/toolsFolder.png"},
        {"tools folder", kind(7), Under::Root, ":/img/icones/fileClosed.png"},
        {"PSets folder", kind(9), Under::Root, ":/img/icones/fileClosed.png"},
        {"tool", kind(8, {{"isBT", false}}), Under::Root, ":/img/icones/spindle.png"},
        {"battery tool", kind(8, {{"isBT", true}}), Under::Root, ":/img/icones/Batterie.png"},
        {"PSet number", kind(10, {{"psetID", 2}}), Under::PsetsFolder, ":/img/icones/parameterSet.png"},
        {"run reverse", kind(10, {{"psetID", -1}}), Under::PsetsFolder, ":/img/icones/loosening.png"},
        {"PSet history", kind(10, {{"psetID", 2}}), Under::SameKind, ":/img/icones/toolsFolder.png"},
        {"PSet", kind(11), Under::Root, ":/img/icones/parameterSet.png"},
        {"kind -1", kind(-1), Under::Root, nullptr},
    };
    for (const auto& c : cases) {
        Made made;
        make(made, c.values, c.under);
        const QIcon icon = ControllersTree::getIcon(made.item);
        const QVariant decoration = made.tree.data(made.tree.indexOf(made.item), Qt::DecorationRole);
        if (!c.icon) {
            EXPECT_TRUE(icon.isNull()) << c.name;
            continue;
        }
        // Checked first, because a missing file could leave both sides without a picture, and two
        // null images compare as equal.
        ASSERT_TRUE(QFile::exists(QLatin1String(c.icon))) << c.icon;
        ASSERT_FALSE(icon.isNull()) << c.name;
        // QIcon has no comparison of its own, so both icons are drawn at the same size and
        // compared pixel by pixel.
        const QImage expected = QIcon(QLatin1String(c.icon)).pixmap(24).toImage();
        EXPECT_EQ(icon.pixmap(24).toImage(), expected) << c.name;
        EXPECT_EQ(decoration.value<QIcon>().pixmap(24).toImage(), expected) << c.name;
    }
    // Every controller type's picture exists.
    for (int type : {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 49, 50, 51, 52})
        EXPECT_TRUE(QFile::exists(ControllersTree::controllerTypeIconPath(type))) << type;
    // Existence alone would not notice a wrong picture, so two paths are fixed exactly: 52, just
    // past the last battery type, falls back to the unknown picture, and 4 has its own, different
    // from that of 6.
    EXPECT_EQ(ControllersTree::controllerTypeIconPath(52), QStringLiteral(":/img/icones/KelvoUnknown.png"));
    EXPECT_EQ(ControllersTree::controllerTypeIconPath(4), QStringLiteral(":/img/icones/SarnetW.png"));
    // The older pixmap rules: a workgroup list gives the type's picture, a battery unit the unit's.
    Made workgroup;
    make(workgroup, kind(4, {{"ctrl_type", QVariantList{6, true}}}));
    EXPECT_EQ(ControllersTree::getPixmap(workgroup.item).toImage(),
              QPixmap(QStringLiteral(":/img/icones/Sarnet.png")).toImage());
    Made battery;
    // getIcon gives the same unit 50 the battery picture in the table above, so the two functions
    // can't simply replace each other.
    make(battery, kind(5, {{"TU_ID_inController", 50}}));
    EXPECT_EQ(ControllersTree::getPixmap(battery.item).toImage(),
              QPixmap(QStringLiteral(":/img/icones/tighteningUnit.png")).toImage());
}

// Red says that the controller has no address (it came from an export that matched no stored controller); its
// tooltip says so, and no other item's does.
TEST_F(Display, AControllerWithoutAddressIsRedAndItsTooltipSaysWhy)
{
    const struct {
        QVariantMap values;
        bool red;
    } cases[] = {
        {kind(4, {{"IP_Address", "0.0.0.0"}}), true},  {kind(4, {{"IP_Address", "0.0.0.1"}}), false},
        {kind(4, {{"IP_Address", ""}}), false},        {kind(4), false},
        {kind(3, {{"IP_Address", "0.0.0.0"}}), false},
    };
    for (const auto& c : cases) {
        Made made;
        make(made, c.values);
        const QVariant colour = made.tree.data(made.tree.indexOf(made.item), Qt::ForegroundRole);
        // An invalid colour leaves the choice to the view's own palette, so ordinary items must
        // not return one.
        EXPECT_EQ(colour.isValid(), c.red);
        if (c.red) {
            EXPECT_EQ(colour.value<QColor>(), QColor(Qt::red));
        }
        const QString tip = made.tree.data(made.tree.indexOf(made.item), Qt::ToolTipRole).toString();
        // The notice has to be the last line of the tooltip, on a line of its own; anything
        // appended after it would fail here.
        EXPECT_EQ(tip.endsWith(QLatin1Char('\n') + tr("DCT_MOT_SYSTEM_HAS_NO_IP")), c.red) << tip.toStdString();
    }
    Made made;
    make(made, kind(1, {{"fact_name", "F"}}));
    // The invalid index stands for the hidden root in Qt models and gives no text; a role the tree
    // does not serve, such as editing, gives nothing either.
    EXPECT_FALSE(made.tree.data(QModelIndex(), Qt::DisplayRole).isValid());
    EXPECT_FALSE(made.tree.data(made.tree.indexOf(made.item), Qt::EditRole).isValid());
}

// Two spaces per level below the first: the controller is on the fourth level and gets 3 * 2 = 6.
// The root adds neither a line nor an indent, and an invalid index gives an empty text.
TEST_F(Display, PathTextIndentsEachLevel)
{
    Made made;
    make(made, kind(1, {{"fact_name", "F"}}));
    FilteredTreeItem* line = HandTree::add(made.item, kind(2, {{"AssemblyLineName", "L"}}));
    FilteredTreeItem* area = HandTree::add(line, kind(3, {{"wka_name", "A"}}));
    FilteredTreeItem* controller = HandTree::add(area, kind(4, {{"Name", "C"}, {"ctrl_type", 2}}));
    EXPECT_EQ(ControllersTree::getItemPathText(&made.tree, made.tree.indexOf(controller)),
              QStringLiteral("F\n  L\n    A\n      C"));
    EXPECT_EQ(ControllersTree::getItemPathText(&made.tree, made.tree.indexOf(made.item)), QStringLiteral("F"));
    EXPECT_EQ(ControllersTree::getItemPathText(&made.tree, QModelIndex()), QString());
}

// Answers every text with its context and key.
class ContextKeyTranslator : public QTranslator {
public:
    // Leaves out the disambiguation and the plural number, so the answer depends on context and
    // key alone and shows which context a text was looked up in.
    QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override
    {
        return QStringLiteral("<%1:%2>").arg(QLatin1String(context), QLatin1String(source));
    }
    // A QTranslator with no loaded file counts as empty, and installTranslator then returns false
    // and sends no language change event.
    bool isEmpty() const override { return false; }
};

// Covers both ways a new language arrives: a direct call of the slot, and the signal from the
// settings.
TEST_F(Display, TextsFollowTheLanguageInTheTreesContext)
{
    // The header signal carries a Qt::Orientation, which QSignalSpy can record only as a
    // registered type. It looks at the types when it is made, so this has to come before the spy.
    qRegisterMetaType<Qt::Orientation>("Qt::Orientation");
    Made made;
    make(made, kind(7));
    QSignalSpy header(&made.tree, &QAbstractItemModel::headerDataChanged);
    ContextKeyTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // The translator must already be installed here, because the slot fetches the root text anew
    // and announces it as a header change.
    made.tree.onRetranslate();
    EXPECT_EQ(made.tree.rootItem()->data(QStringLiteral("DCT_MOT_SYSTEM")).toString(),
              QStringLiteral("<ControllersTree:DCT_MOT_SYSTEM>"));
    EXPECT_EQ(header.count(), 1);
    // The folder was made before the translator was installed, yet its text comes out in the new
    // language.
    EXPECT_EQ(ControllersTree::getDisplayText(made.item).toString(), QStringLiteral("<ControllersTree:DCT_MOT_TOOLS>"));
    // The settings' language signal reaches the slot.
    emit Settings::existingInstance()->languageChanged();
    // Counts on from the first call, so 2 means exactly one more header change. It is checked
    // right after the emit without running an event loop, so the slot has to be reached directly.
    EXPECT_EQ(header.count(), 2);
    // The translator lives on this stack, but the application outlasts the case, so it is taken
    // out again. The checks above are all EXPECT, so this line is reached even when one of them
    // fails.
    QCoreApplication::removeTranslator(&translator);
}

} // namespace

} // namespace controllerstreetest
