// The identifier filter widget of the controllers tree menu: its condition under the owner's key and the
// signals of typing, apply and reset.
#include "filtermenus/FilterIdentifierWidget.h"
#include "filtermenus/FilterIdentifierWidgetForm.h"

#include "FilterDescription.h"
#include "ContextTranslator.h"
#include "FilterMenusTestSupport.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace filteridentifierwidgettest {

using filterdescription::describe;
using filterdescription::passes;
using filtermenustest::ensureApplication;

// The widget's signals in order, with the condition of each applyFilter.
struct WidgetRecorder {
    explicit WidgetRecorder(FilterIdentifierWidget* widget)
    {
        QObject::connect(widget, &FilterIdentifierWidget::filterApplied, &context,
                         [this](bool b) { emitted << QStringLiteral("filterApplied:") + (b ? "true" : "false"); });
        QObject::connect(widget, &FilterIdentifierWidget::applyFilter, &context, [this](QString key, Filter f) {
            emitted << QStringLiteral("applyFilter:") + key;
            last = f;
        });
        QObject::connect(widget, &FilterIdentifierWidget::removeFilter, &context,
                         [this](QString key) { emitted << QStringLiteral("removeFilter:") + key; });
        QObject::connect(widget, &FilterIdentifierWidget::updateFilter, &context,
                         [this](QString key, Filter) { emitted << QStringLiteral("updateFilter:") + key; });
        QObject::connect(widget, &FilterIdentifierWidget::showFilterText, &context,
                         [this](QString text) { emitted << QStringLiteral("showFilterText:") + text; });
    }
    QObject context;
    QStringList emitted;
    Filter last;
};

TEST(FilterIdentifierWidget, NewWidgetAppliesTheEmptyPatternThatPassesEveryRow)
{
    ensureApplication();
    FilterIdentifierWidget widget;
    EXPECT_EQ(widget.objectName(), QStringLiteral("FilterIdentifierWidget"));
    EXPECT_EQ(widget.size(), QSize(246, 70));
    EXPECT_EQ(widget.form()->lblIdentContain->text(), QStringLiteral("DCT_MOT_CONTAINS"));
    EXPECT_EQ(widget.form()->lblIdentContain->property("lblType").toString(), QStringLiteral("minitransparentLabel"));
    EXPECT_TRUE(widget.form()->pBtnApply->isEnabled());
    EXPECT_TRUE(widget.form()->pBtnReset->isEnabled());
    EXPECT_TRUE(widget.key().isEmpty());
    WidgetRecorder recorder(&widget);
    widget.form()->pBtnApply->click();
    // With no key set the signals carry an empty key.
    EXPECT_EQ(recorder.emitted, (QStringList{"showFilterText:", "applyFilter:", "filterApplied:true"}));
    EXPECT_EQ(describe(recorder.last),
              "values{Value=%%:QString} ops{Value' LIKE '} fn{} conn[] apply=0 match=ContainsText");
    EXPECT_TRUE(passes(recorder.last, QStringLiteral("any name")));
    EXPECT_TRUE(passes(recorder.last, QString()));
}

// Each row: what is done to a widget keyed "fact_name", the signals in order, and the state after.
TEST(FilterIdentifierWidget, TypingApplyAndResetEmitInOrder)
{
    ensureApplication();
    using Act = std::function<void(FilterIdentifierWidget&)>;
    auto type = [](const char* text) {
        return [text](FilterIdentifierWidget& w) { w.form()->lEdtStrContained->setText(QLatin1String(text)); };
    };
    Act apply = [](FilterIdentifierWidget& w) { w.form()->pBtnApply->click(); };
    Act reset = [](FilterIdentifierWidget& w) { w.form()->pBtnReset->click(); };
    auto then = [](std::vector<Act> acts) {
        return [acts](FilterIdentifierWidget& w) {
            for (const Act& act : acts)
                act(w);
        };
    };
    struct Row {
        const char* name;
        Act act;
        QStringList emitted;
        const char* pattern;
        bool applyEnabled;
        bool resetEnabled;
        QVariant appliedValue;
    };
    const std::vector<Row> rows = {
        {"typing emits nothing", type("ab"), {}, "%ab%", true, true, QVariant()},
        {"typing then deleting disables Apply", then({type("ab"), type("")}), {}, "%%", false, true, QVariant()},
        {"apply the typed text",
         then({type("ab"), apply}),
         {"showFilterText:ab", "applyFilter:fact_name", "filterApplied:true"},
         "%ab%",
         true,
         true,
         QStringLiteral("ab")},
        {"reset before any apply",
         reset,
         {"showFilterText:", "removeFilter:fact_name", "filterApplied:false"},
         "%%",
         true,
         false,
         QVariant()},
        {"reset keeps the text, and apply applies it again",
         then({type("ab"), apply, reset, apply}),
         {"showFilterText:ab", "applyFilter:fact_name", "filterApplied:true",
          "showFilterText:", "removeFilter:fact_name", "filterApplied:false", "showFilterText:ab",
          "applyFilter:fact_name", "filterApplied:true"},
         "%ab%",
         true,
         true,
         QStringLiteral("ab")},
    };
    for (const Row& row : rows) {
        FilterIdentifierWidget widget;
        widget.setKey(QStringLiteral("fact_name"));
        WidgetRecorder recorder(&widget);
        row.act(widget);
        EXPECT_EQ(recorder.emitted, row.emitted) << row.name;
        EXPECT_EQ(widget.condition().values.value(QStringLiteral("Value")).toString(), QLatin1String(row.pattern))
            << row.name;
        EXPECT_EQ(widget.form()->pBtnApply->isEnabled(), row.applyEnabled) << row.name;
        EXPECT_EQ(widget.form()->pBtnReset->isEnabled(), row.resetEnabled) << row.name;
        EXPECT_EQ(widget.lastAppliedValue(), row.appliedValue) << row.name;
    }
}

TEST(FilterIdentifierWidget, AppliedConditionIgnoresCaseAndIsACopy)
{
    ensureApplication();
    FilterIdentifierWidget widget;
    widget.setKey(QStringLiteral("wka_name"));
    WidgetRecorder recorder(&widget);
    widget.form()->lEdtStrContained->setText(QStringLiteral("ab"));
    widget.onApply();
    const Filter applied = recorder.last;
    EXPECT_TRUE(passes(applied, QStringLiteral("XABY")));
    EXPECT_FALSE(passes(applied, QStringLiteral("a-b")));
    widget.form()->lEdtStrContained->setText(QStringLiteral("zz"));
    EXPECT_EQ(applied.values.value(QStringLiteral("Value")).toString(), QStringLiteral("%ab%"));
    EXPECT_EQ(widget.condition().values.value(QStringLiteral("Value")).toString(), QStringLiteral("%zz%"));
}

TEST(FilterIdentifierWidget, LanguageChangeSetsTheTextsAgain)
{
    ensureApplication();
    FilterIdentifierWidget widget;
    filtermenustest::ContextTranslator translator;
    EXPECT_EQ(widget.windowTitle(), QStringLiteral("<FilterIdentifierWidget:Form>"));
    EXPECT_EQ(widget.form()->lblIdentContain->text(), QStringLiteral("<FilterIdentifierWidget:DCT_MOT_CONTAINS>"));
    EXPECT_EQ(widget.form()->lblIdentContain->property("lblType").toString(),
              QStringLiteral("<FilterIdentifierWidget:minitransparentLabel>"));
    EXPECT_EQ(widget.form()->pBtnApply->text(), QStringLiteral("<FilterIdentifierWidget:DCT_MOT_APPLY>"));
    EXPECT_EQ(widget.form()->pBtnReset->text(), QStringLiteral("<FilterIdentifierWidget:DCT_MOT_CANCEL>"));
}

} // namespace filteridentifierwidgettest
