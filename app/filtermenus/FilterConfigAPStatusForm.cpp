/*
 * Lays out the six state buttons inside the container of the shared collapsible frame, and sets
 * their texts apart from their construction so that a language change can repeat that step alone.
 */
#include "filtermenus/FilterConfigAPStatusForm.h"

#include "widgets/SharedIcons.h"

#include <QCoreApplication>
#include <QIcon>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QWidget>

void FilterConfigAPStatusForm::setupUi(QWidget* widget)
{
    // A name the caller has already given the widget is kept.
    if (widget->objectName().isEmpty())
        widget->setObjectName(QStringLiteral("FilterConfigAPStatus"));
    widget->resize(400, 203);
    // Must come first: the layout and the buttons below are created on wdgContainer.
    build(widget, {"verticalLayout_3", 0, 0}, {"verticalLayout", -1, 1}, false);

    verticalLayout_2 = new QVBoxLayout(wdgContainer);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    // Makes a button and appends it to the layout, so the order of the calls below is the order on
    // screen. It differs from the order of the state codes.
    const auto button = [this](const char* name, const char* icon) {
        auto* radio = new QRadioButton(wdgContainer);
        radio->setObjectName(QLatin1String(name));
        radio->setIcon(SharedIcons::icon(QLatin1String(icon)));
        verticalLayout_2->addWidget(radio);
        return radio;
    };
    rBtnCompleted = button("rBtnCompleted", ":/img/icones/ok.png");
    rBtnFailed = button("rBtnFailed", ":/img/icones/nok.png");
    rBtnPaused = button("rBtnPaused", ":/img/icones/Pause.png");
    rBtnRunning = button("rBtnRunning", ":/img/icones/next.png");
    rBtnAborted = button("rBtnAborted", ":/img/icones/batchAbort.png");
    rBtnNotRunning = button("rBtnNotRunning", ":/img/icones/void.png");
    rBtnFailed->setChecked(true);

    // Comes last because it writes to all the buttons made above.
    retranslateUi(widget);
}

void FilterConfigAPStatusForm::retranslateUi(QWidget* widget)
{
    // The first argument is the translation context; a different string would miss the existing
    // translations.
    widget->setWindowTitle(QCoreApplication::translate("FilterConfigAPStatus", "Form"));
    retranslate("FilterConfigAPStatus");
    rBtnCompleted->setText(QCoreApplication::translate("FilterConfigAPStatus", "DCT_MOT_COMPLETED"));
    rBtnFailed->setText(QCoreApplication::translate("FilterConfigAPStatus", "DCT_MOT_FAILED"));
    rBtnPaused->setText(QCoreApplication::translate("FilterConfigAPStatus", "DCT_MOT_PAUSED"));
    rBtnRunning->setText(QCoreApplication::translate("FilterConfigAPStatus", "DCT_MOT_RUNNING"));
    rBtnAborted->setText(QCoreApplication::translate("FilterConfigAPStatus", "DCT_MOT_ABORTED"));
    rBtnNotRunning->setText(QCoreApplication::translate("FilterConfigAPStatus", "DCT_MOT_NOT_RUNNING"));
}
