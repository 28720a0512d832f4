// The configuration widget of each column kind of the filter configuration panel's catalogue.
//
// Stand-in: until the configuration widgets of every kind are in, each kind is served by the small widget below:
// a GroupBar named "groupBar" over a container "wdgContainer" with one line edit, keeping the value, valuesType
// and starting applyType that the kind's widget keeps, and reporting through the signals of its base exactly as
// the real widgets do. Replace the body of createConfigWidget by the constructors of the real widgets:
//   0 FilterConfigIdentifier(column, nullptr)      7 FilterConfigDate(column, nullptr)
//   1 FilterConfigNumber(column, nullptr)          8 FilterConfigTime(column, nullptr)
//   2 FilterConfigController(column, nullptr)      9 FilterConfigDateAndTime(column, nullptr)
//   3 FilterConfigResultType(column, nullptr)     10 FilterConfigStopSrc(column, nullptr)
//   4 FilterConfigStatus(column, nullptr)         11 FilterConfigTorqueIntervalle(column, nullptr)
//   5 FilterConfigAPStatus(column, nullptr)       12 FilterConfigFloatIntervalle(column, 1 (degree), nullptr)
//   6 FilterConfigTrend(column, nullptr)          13 FilterConfigFloatIntervalle(column, unitText, nullptr)
#include "filtermenus/FilterConfigPanel.h"

#include "filtermenus/FilterConfigInterface.h"
#include "filtermenus/GroupBar.h"

#include <QDate>
#include <QDateTime>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QTime>
#include <QVBoxLayout>

namespace {

class FilterConfigPanelStandIn : public FilterConfigInterface {
public:
    FilterConfigPanelStandIn(int kind, const Enum_ProfileColumn& column, const QString& unitText)
        : FilterConfigInterface(column, nullptr)
    {
        setObjectName(QStringLiteral("FilterConfigStandIn%1").arg(kind));
        auto* outer = new QVBoxLayout(this);
        outer->setContentsMargins(0, 0, 0, 0);
        auto* box = new QGroupBox(this);
        box->setObjectName(QStringLiteral("groupBox"));
        box->setProperty("gbxType", QStringLiteral("gradient"));
        outer->addWidget(box);
        auto* inner = new QVBoxLayout(box);
        inner->setSpacing(1);
        inner->setContentsMargins(1, 1, 1, 1);
        itsBar = new GroupBar(box);
        itsBar->setObjectName(QStringLiteral("groupBar"));
        inner->addWidget(itsBar);
        auto* container = new QWidget(box);
        container->setObjectName(QStringLiteral("wdgContainer"));
        auto* edits = new QVBoxLayout(container);
        edits->setContentsMargins(4, 2, 4, 2);
        itsEdit = new QLineEdit(container);
        itsEdit->setObjectName(QStringLiteral("lEdtStandIn"));
        edits->addWidget(itsEdit);
        if (kind == 13) {
            auto* unit = new QLabel(unitText, container);
            unit->setObjectName(QStringLiteral("lblUnit"));
            edits->addWidget(unit);
        }
        inner->addWidget(container);

        itsBar->setChecked(true);
        itsBar->setOpen(true);
        connect(itsBar, &GroupBar::opened, container, &QWidget::setVisible);
        connect(itsBar, &GroupBar::checked, this, &FilterConfigInterface::onApply);
        connect(itsEdit, &QLineEdit::editingFinished, this, [this]() { onEdited(); });

        defaults(kind, column);
        showValue();
    }

    void setConfiguration(const struct_FilterConfiguration& configuration) override
    {
        loading = true;
        config.value = configuration.value;
        config.applyType = configuration.applyType;
        showValue();
        loading = false;
    }
    void setTitle(QString title) override { itsBar->setTitle(title); }
    void onApply(bool bApply) override
    {
        itsBar->canOpen(bApply);
        if (!loading)
            emit applied(bApply, eColumn);
    }

private:
    // The value, kind of values and application each kind's widget starts with.
    void defaults(int kind, Enum_ProfileColumn column)
    {
        const QDate today = QDate::currentDate();
        const QDateTime now(today, QTime(QTime::currentTime().hour(), QTime::currentTime().minute()));
        switch (kind) {
        case 0:
        case 1:
            config.valuesType = ARG_TEXT;
            config.value = QString();
            if (kind == 1)
                config.applyType = column == PROFILE_COL_STEP ? FILTER_APPLY_STEP
                                   : column == PROFILE_COL_SPINDLE ? FILTER_APPLY_TOOL
                                                                   : FILTER_APPLY_RESULT;
            break;
        case 3:
            config.valuesType = ARG_FLAG_MASK;
            config.value = 15;
            break;
        case 4:
            config.value = -1;
            config.applyType = column == PROFILE_COL_STEP_STATUS ? FILTER_APPLY_STEP
                               : column == PROFILE_COL_TOOL_STATUS ? FILTER_APPLY_TOOL
                                                                   : FILTER_APPLY_RESULT;
            break;
        case 6:
            config.valuesType = ARG_FLAG_MASK;
            config.value = 0;
            config.applyType = FILTER_APPLY_STEP;
            break;
        case 7:
            config.valuesType = ARG_DATE_INTERVAL;
            config.value = QVariantList{today, today};
            break;
        case 8:
            config.valuesType = ARG_TIME_INTERVAL;
            config.value = QVariantList{QTime(0, 0), QTime(23, 59, 59)};
            break;
        case 9:
            config.valuesType = ARG_DATE_TIME_INTERVAL;
            config.value = QVariantList{now, now};
            break;
        case 10:
            config.value = 0;
            config.applyType = FILTER_APPLY_STEP;
            break;
        case 11:
        case 12:
        case 13:
            config.valuesType = ARG_NUMBER_INTERVAL;
            config.value = QVariantList{0.0, 0.0};
            config.applyType = FILTER_APPLY_STEP;
            break;
        case 2: // controller type: no value until a type is chosen
            break;
        default: // 5 assembly-process state: an integer code
            config.value = 0;
            break;
        }
    }

    void showValue()
    {
        QStringList parts;
        if (config.value.type() == QVariant::List)
            for (const QVariant& part : config.value.toList())
                parts << part.toString();
        else
            parts << config.value.toString();
        itsEdit->setText(parts.join(QStringLiteral(" - ")));
    }

    void onEdited()
    {
        if (loading)
            return;
        const QString text = itsEdit->text();
        switch (config.valuesType) {
        case ARG_TEXT:
            config.value = text;
            break;
        case ARG_INTEGER_CODE:
        case ARG_FLAG_MASK:
            config.value = text.trimmed().toInt();
            break;
        default:
            return;
        }
        emit sg_filterValueChanged(config, eColumn);
    }

    GroupBar* itsBar = nullptr;
    QLineEdit* itsEdit = nullptr;
};

} // namespace

FilterConfigInterface* FilterConfigPanel::createConfigWidget(int kind, const Enum_ProfileColumn& column,
                                                             const QString& unitText)
{
    if (kind < 0 || kind > 13)
        return nullptr;
    return new FilterConfigPanelStandIn(kind, column, unitText);
}
