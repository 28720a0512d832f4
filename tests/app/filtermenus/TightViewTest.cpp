// The attribute check-box views on a settings database from the template: the boxes of the stored states,
// the writes of a toggle to every view type of the family with one notification, the display order of
// numbered attributes and the texts after the translations change.
#include "filtermenus/APView.h"
#include "filtermenus/TightView.h"

#include "FilterMenusTestSupport.h"
#include "LoadedSettings.h"

#include "database/Datas.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLayout>
#include <QSignalSpy>

#include <functional>
#include <memory>

namespace tightviewtest {

using filtermenustest::ensureApplication;

// The check box names of a view, in layout order.
QStringList boxNames(const QWidget& view)
{
    // Layout items without a widget, such as a spacer, give a null widget() and are skipped, so
    // the list can be compared before and after a change.
    QStringList names;
    for (int i = 0; i < view.layout()->count(); ++i)
        if (QWidget* widget = view.layout()->itemAt(i)->widget())
            names << widget->objectName();
    return names;
}

// Gives one value per row. The ORDER BY fixes which view type each position stands for, and the
// expected lists rely on that. The attribute goes into the SQL text as a column name, which cannot
// be a bound parameter, so pass plain column names.
QVariantList storedStates(const apptest::LoadedSettings& settings, const QString& attribute)
{
    return settings.select(QStringLiteral("SELECT %1 FROM ColumnParameters ORDER BY View_type").arg(attribute));
}

// Datas is a singleton that outlives a test body. TearDown drops it even after a failed ASSERT, so
// the next test starts with a new one.
class TightViewTest : public ::testing::Test {
protected:
    // Qt widgets can be constructed only once an application object exists.
    void SetUp() override { ensureApplication(); }
    void TearDown() override { Datas::deleteInstance(); }
};

// Rows in ColumnParameters ordered by view type: controllerAssemblyProcessResultView,
// controllerTightResultView, pSetAssemblyProcessResultView, psetTightResultView, spindleTightResultView.
TEST_F(TightViewTest, ToggleAnnouncesOneEntryAndWritesEveryViewOfTheFamilyWithOneNotification)
{
    struct Row {
        const char* name;
        // A factory instead of a finished widget: the view has to be built after the settings of
        // its own row are loaded.
        std::function<QWidget*()> make;
        const char* notification;
        // Tool in the five rows after the click, where 2 is shown and 1 is hidden. For TightView,
        // {2, 1, 2, 1, 1} has 1 at the three tightening views while the two assembly views keep 2.
        QVariantList afterHidingTool;
    };
    const std::vector<Row> rows = {
        {"TightView", [] { return new TightView(); }, "attTightVisibilityChange", {2, 1, 2, 1, 1}},
        {"APView", [] { return new APView(); }, "attAPVisibilityChange", {1, 2, 1, 2, 2}},
    };
    for (const Row& row : rows) {
        // Declared first in the loop body, so it is destroyed last, after the spies and the view.
        apptest::LoadedSettings settings;
        // Both families are watched, so a toggle that notified the wrong one shows up in the
        // counts below.
        QSignalSpy tight(settings.get(), &Settings::attTightVisibilityChange);
        QSignalSpy ap(settings.get(), &Settings::attAPVisibilityChange);
        std::unique_ptr<QWidget> view(row.make());
        // static_cast checks nothing at run time: a factory added to rows must return a class
        // derived from AttributeCheckView.
        auto* checkView = static_cast<AttributeCheckView*>(view.get());
        QList<QMap<QString, bool>> announced;
        // A lambda connected without a context object is called directly, so announced is already
        // filled when click() returns.
        QObject::connect(checkView, &AttributeCheckView::headerChange,
                         [&announced](QMap<QString, bool> m) { announced << m; });
        QCheckBox* tool = view->findChild<QCheckBox*>(QStringLiteral("Tool"));
        ASSERT_TRUE(tool) << row.name;
        EXPECT_TRUE(tool->isChecked()) << row.name;
        tool->click();
        ASSERT_EQ(announced.size(), 1) << row.name;
        EXPECT_EQ(announced.at(0), (QMap<QString, bool>{{QStringLiteral("Tool"), false}})) << row.name;
        EXPECT_EQ(storedStates(settings, QStringLiteral("Tool")), row.afterHidingTool) << row.name;
        // Compares the characters; == on the two const char pointers would compare addresses.
        const bool isTight = QLatin1String(row.notification) == QLatin1String("attTightVisibilityChange");
        EXPECT_EQ(tight.count(), isTight ? 1 : 0) << row.name;
        EXPECT_EQ(ap.count(), isTight ? 0 : 1) << row.name;
        QSignalSpy& sent = isTight ? tight : ap;
        ASSERT_EQ(sent.count(), 1);
        EXPECT_EQ(sent.at(0).at(0).toString(), QStringLiteral("Tool"));
        EXPECT_EQ(sent.at(0).at(1).toBool(), false);
        // The default of true makes a missing Tool entry fail just like a shown one.
        EXPECT_EQ(checkView->getHeaderVisibility().value(QStringLiteral("Tool"), true), false) << row.name;
        // The view goes before the singleton whose translations it follows, and both go before the
        // next row loads its settings.
        view.reset();
        Datas::deleteInstance();
    }
}

TEST_F(TightViewTest, BoxesShowTheStoredStatesOfTheReadViewOnly)
{
    apptest::LoadedSettings settings({
        // The tightening family is read from the spindle view: the other rows say otherwise.
        QStringLiteral("UPDATE ColumnParameters SET Factory=2, Angle=3 WHERE View_type='spindleTightResultView'"),
        QStringLiteral("UPDATE ColumnParameters SET Station=2 WHERE View_type='psetTightResultView'"),
        QStringLiteral("DELETE FROM ColumnParameters WHERE View_type='pSetAssemblyProcessResultView'"),
    });
    TightView tight;
    const QMap<QString, bool> shown = tight.getHeaderVisibility();
    // A value other than 1 or 2 gives no entry at all: Angle is stored as 3, so 23 - 1 = 22 and
    // the map lacks it even as false.
    EXPECT_EQ(shown.size(), 22) << "23 attributes, one stored with a value other than 1 or 2";
    EXPECT_FALSE(shown.contains(QStringLiteral("Angle")));
    EXPECT_TRUE(shown.value(QStringLiteral("Factory")));
    // The statement above set Station to 2 in the psetTightResultView row, which is not read, so
    // it stays hidden here.
    EXPECT_FALSE(shown.value(QStringLiteral("Station")));
    EXPECT_TRUE(shown.value(QStringLiteral("Torque")));
    // A stored attribute that is no results database field has a text of the view's own.
    EXPECT_EQ(tight.findChild<QCheckBox*>(QStringLiteral("Factory"))->text(),
              QCoreApplication::translate("AttributeCheckView", "DCT_MOT_FACTORY"));

    // With its row deleted the view does not fall back to controllerAssemblyProcessResultView: it
    // has no entries and no boxes.
    APView ap;
    EXPECT_TRUE(ap.getHeaderVisibility().isEmpty());
    ASSERT_EQ(ap.layout()->count(), 1) << "only the spacer";
    EXPECT_TRUE(ap.layout()->itemAt(0)->spacerItem());
}

TEST_F(TightViewTest, NumberedAttributesSharingTheirFirstWordComeOutByNumber)
{
    struct Row {
        const char* name;
        // Attribute name to displayed text. Groups form on the text, while QMap hands the names
        // over in string order: a1, a10, a2.
        QMap<QString, QString> texts;
        QStringList order;
    };
    // In the third row "Code 2" and "Code 1" are held as a group until "Mark 1" brings a new first
    // word, which writes out a2, a1. "Plain text" has no number and goes out at once, and the held
    // b1 follows at the end.
    const std::vector<Row> rows = {
        {"names sort 1, 10, 2", {{"a1", "Code 1"}, {"a10", "Code 10"}, {"a2", "Code 2"}}, {"a1", "a2", "a10"}},
        {"an attribute without number between the members comes first",
         {{"a1", "Code 1"}, {"a10", "Code 10"}, {"a15", "Plain"}, {"a2", "Code 2"}},
         {"a15", "a1", "a2", "a10"}},
        {"a new first word writes the group out",
         {{"a1", "Code 2"}, {"a2", "Code 1"}, {"b1", "Mark 1"}, {"c", "Plain text"}},
         {"a2", "a1", "c", "b1"}},
        {"a number replaces an entry of the same number", {{"a1", "Code 1"}, {"a2", "Code 1"}}, {"a2"}},
        {"one word, or a last word that is no number, stays in place",
         {{"b", "Torque"}, {"c", "Torque rate"}, {"d", "Code 3"}, {"e", "Code x"}},
         {"b", "c", "e", "d"}},
    };
    for (const Row& row : rows) {
        QMap<QString, bool> visibility;
        // Only a2 is hidden, so a state that slipped to another name would be noticed.
        for (auto it = row.texts.cbegin(); it != row.texts.cend(); ++it)
            visibility.insert(it.key(), it.key() != QLatin1String("a2"));
        QStringList names;
        QList<bool> states;
        AttributeCheckView::orderAttributes(visibility, row.texts, names, states);
        EXPECT_EQ(names, row.order) << row.name;
        // An ASSERT, because the loop below indexes states by the length of names.
        ASSERT_EQ(states.size(), names.size()) << row.name;
        for (int i = 0; i < names.size(); ++i)
            EXPECT_EQ(states.at(i), visibility.value(names.at(i))) << row.name;
    }
}

TEST_F(TightViewTest, TextsFollowTheTranslationsAndKeepTheirOrder)
{
    // A results database field as an attribute: it has a translation.
    apptest::LoadedSettings settings(
        {QStringLiteral("ALTER TABLE ColumnParameters ADD COLUMN res_tuID INTEGER DEFAULT 2"),
         QStringLiteral("ALTER TABLE ColumnParameters ADD COLUMN newAttribute INTEGER DEFAULT 1")});
    // The translations must exist before the view is built for its boxes to start with them.
    Datas::getInstance()->CreateAttibuteTranslations();
    TightView view;
    QCheckBox* unit = view.findChild<QCheckBox*>(QStringLiteral("res_tuID"));
    ASSERT_TRUE(unit);
    const QString translated = Datas::getInstance()->getAttributeTranslations().value(QStringLiteral("res_tuID"));
    // Stops here if the field has no translation, since comparing two empty texts would prove
    // nothing.
    ASSERT_FALSE(translated.isEmpty());
    EXPECT_EQ(unit->text(), translated);
    const QStringList order = boxNames(view);
    // Overwriting two texts by hand makes the refresh visible without a change of language.
    unit->setText(QStringLiteral("stale"));
    view.findChild<QCheckBox*>(QStringLiteral("Tool"))->setText(QStringLiteral("stale"));
    // Creating the translations again is what makes the living view set its texts, both for the
    // database field and for Tool, whose text is the view's own.
    Datas::getInstance()->CreateAttibuteTranslations();
    EXPECT_EQ(unit->text(), translated);
    EXPECT_EQ(view.findChild<QCheckBox*>(QStringLiteral("Tool"))->text(),
              QCoreApplication::translate("AttributeCheckView", "DCT_MOT_TOOL"));
    // The refresh renews the texts in place; the boxes do not move.
    EXPECT_EQ(boxNames(view), order);
    // An attribute known nowhere shows its name.
    EXPECT_EQ(view.findChild<QCheckBox*>(QStringLiteral("newAttribute"))->text(), QStringLiteral("newAttribute"));
}

} // namespace tightviewtest
