/*
 * Shows one check box per attribute of a stored view and writes each toggle to the settings of one
 * or more views. The constructor reads the states, finds a text for each attribute, lets
 * orderAttributes() sort them and makes the boxes in that order. Each box carries the attribute's
 * name as its object name, and toggles, getHeaderVisibility() and the change of language all rely
 * on it, so it must not be changed or translated.
 */
#include "filtermenus/AttributeCheckView.h"

#include "database/Datas.h"
#include "settings/Settings.h"
#include "utils/AppLog.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLayout>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

const char* const kAttributeCheckViewUnit = "AttributeCheckView";

struct AttributeCheckViewLabel {
    const char* attribute;
    const char* key;
};

// The texts of the stored view attributes that are no results database fields.
const AttributeCheckViewLabel kAttributeCheckViewLabels[] = {
    {"Factory", "DCT_MOT_FACTORY"},
    {"AssemblyLine", "DCT_MOT_ASSEMBLY_LINE"},
    {"Station", "DCT_MOT_WORKING_AREA"},
    {"ControllerName", "DCT_MOT_SYSTEM"},
    {"ControllerType", "DCT_MOT_SYSTEM_TYPE"},
    {"ControllerIP", "DCT_MOT_IP_ADDRESS"},
    {"TighteningUnit", "DCT_MOT_TIGHTENING_UNIT"},
    {"PsetNumber", "DCT_MOT_PSET"},
    {"PsetName", "DCT_MOT_PSET_NAME"},
    {"ResultNumber", "DCT_MOT_RESULTS"},
    {"ResultDate", "DCT_MOT_DATE"},
    {"ResultTime", "DCT_MOT_TIME"},
    {"ResultStatus", "DCT_MOT_RESULTS_STATUS"},
    {"APNumber", "DCT_MOT_ASSEMBLY_PROCESS"},
    {"APName", "DCT_MOT_ASSEMBLY_PROCESS_NAME"},
    {"APStatus", "DCT_MOT_ASSEMBLY_PROCESS_STATUS"},
    {"Step", "DCT_MOT_STEP"},
    {"StepStatus", "DCT_MOT_STEP_STATUS"},
    {"Spindle", "DCT_MOT_SPINDLE"},
    {"Tool", "DCT_MOT_TOOL"},
    {"Torque", "DCT_MOT_TORQUE"},
    {"Angle", "DCT_MOT_ANGLE"},
    {"Trend", "DCT_MOT_TREND"},
};

} // namespace

AttributeCheckView::AttributeCheckView(QWidget* parent, const QString& readView, const QStringList& writtenViews)
    : QWidget(parent), itsWrittenViews(writtenViews)
{
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(3);
    layout->setContentsMargins(3, 3, 3, 3);

    Datas* datas = Datas::getInstance();
    const QMap<QString, QString> translations = datas->getAttributeTranslations();
    // The states come from this one view; what the written views hold is not read, so they follow
    // only from the next toggle on.
    const QMap<QString, bool> visibility = Settings::getInstance()->getColumnVisibility(readView);
    QMap<QString, QString> texts;
    for (auto it = visibility.cbegin(); it != visibility.cend(); ++it)
        texts.insert(it.key(), attributeText(translations, it.key()));
    QStringList names;
    QList<bool> states;
    orderAttributes(visibility, texts, names, states);
    for (int i = 0; i < names.size(); ++i) {
        auto* box = new QCheckBox(texts.value(names.at(i)), this);
        box->setObjectName(names.at(i));
        // Set before the signal is connected, otherwise building the panel would write the checked
        // states back to the settings.
        box->setChecked(states.at(i));
        layout->addWidget(box);
        connect(box, &QCheckBox::toggled, this, &AttributeCheckView::onCheckAttribute);
    }
    layout->addItem(new QSpacerItem(20, 20, QSizePolicy::Preferred, QSizePolicy::Expanding));
    connect(datas, &Datas::attributesTranslated, this, &AttributeCheckView::onLanguageChange);
}

QString AttributeCheckView::attributeText(const QMap<QString, QString>& translations, const QString& name)
{
    // The stored view attributes are not all results database fields: one without a translation there takes
    // the text of its own table, and any other its name, so that no box is left without text.
    const QString text = translations.value(name);
    // value() gives an empty string for a missing name, so a missing and an empty translation are
    // treated alike.
    if (!text.isEmpty())
        return text;
    for (const AttributeCheckViewLabel& label : kAttributeCheckViewLabels)
        if (name == QLatin1String(label.attribute))
            return QCoreApplication::translate("AttributeCheckView", label.key);
    return name;
}

// The map delivers names in string order, which puts 10 before 2. Attributes whose text ends in a
// number are therefore collected by first word and sorted by that number: "Angle 1", "Angle 10",
// "Angle 2" come out as 1, 2, 10. Names and states are filled in parallel, so the same index
// belongs to the same attribute.
void AttributeCheckView::orderAttributes(const QMap<QString, bool>& visibility, const QMap<QString, QString>& texts,
                                         QStringList& names, QList<bool>& states)
{
    QMap<int, QPair<QString, bool>> pending;
    QString prefix;
    const auto flush = [&]() {
        for (auto it = pending.cbegin(); it != pending.cend(); ++it) {
            names << it.value().first;
            states << it.value().second;
        }
        pending.clear();
    };
    for (auto it = visibility.cbegin(); it != visibility.cend(); ++it) {
        const QStringList parts = texts.value(it.key()).split(QLatin1Char(' '));
        bool isNumber = false;
        // A text of a single word is never taken as numbered, even if it is a number itself.
        const int number = parts.size() < 2 ? 0 : parts.last().toInt(&isNumber, 10);
        if (!isNumber) {
            // Goes out at once while a collected group keeps waiting: "Angle 2", "Torque", "Angle
            // 1" give "Torque", "Angle 1", "Angle 2".
            names << it.key();
            states << it.value();
            continue;
        }
        // A new first word closes the group before it, so numbers of different groups are not
        // mixed.
        if (parts.first() != prefix) {
            flush();
            prefix = parts.first();
        }
        pending.insert(number, qMakePair(it.key(), it.value()));
    }
    // No further prefix follows the last group, so it is written out here; without this its
    // attributes would get no box.
    flush();
}

QMap<QString, bool> AttributeCheckView::getHeaderVisibility() const
{
    QMap<QString, bool> visibility;
    for (const QCheckBox* box : findChildren<QCheckBox*>())
        visibility.insert(box->objectName(), box->isChecked());
    return visibility;
}

void AttributeCheckView::onCheckAttribute(bool bCheck)
{
    // sender() is null when the slot is called directly and not through a signal; the attribute is
    // then unknown and nothing is stored.
    const QObject* box = sender();
    if (!box)
        return;
    const QString name = box->objectName();
    APP_DEBUG(kAttributeCheckViewUnit, name);
    QMap<QString, bool> changed;
    changed.insert(name, bCheck);
    emit headerChange(changed);
    // The last argument is true for the final view only: with two views the calls pass false, then
    // true. With no written views the change is signalled but not stored.
    for (int i = 0; i < itsWrittenViews.size(); ++i)
        Settings::getInstance()->changeHeader(itsWrittenViews.at(i), name, bCheck, i == itsWrittenViews.size() - 1);
}

// Replaces the texts only. The checks stay, and so does the order, which was worked out from the
// texts at construction.
void AttributeCheckView::onLanguageChange()
{
    const QMap<QString, QString> translations = Datas::getInstance()->getAttributeTranslations();
    for (int i = 0; i < layout()->count(); ++i) {
        // The spacer at the end of the layout has no widget, so the cast gives null and it is
        // skipped.
        if (auto* box = qobject_cast<QCheckBox*>(layout()->itemAt(i)->widget()))
            box->setText(attributeText(translations, box->objectName()));
    }
}

#include "moc_AttributeCheckView.cpp"
