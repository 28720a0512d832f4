/*
 * Builds the widgets and layouts of the transfer progress window on a dialog handed in by the
 * caller, then gives them their texts. Small local helpers make the labels and bars, so that each
 * one gets its object name and its style property in the same way. The dialog owns everything
 * built here through Qt's parent links, and the form keeps plain pointers that are null before
 * setupUi and dangle once the dialog is gone. setupUi ends by calling retranslateUi, which may be
 * called again later for a new language but needs the widgets to exist.
 */
#include "discovery/LoaderWindowForm.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMetaObject>
#include <QPalette>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QSpacerItem>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {
// The texts of the form, in its own context.
QString loaderText(const char* key)
{
    // The form is no QObject and has no tr() of its own, so the context is given by hand. A key
    // without a translation comes back unchanged and is shown as it stands.
    return QCoreApplication::translate("loaderWindow", key);
}

// lblType becomes a dynamic property that a style sheet can select on; with null the property is
// not set at all and no such selector matches. It is set before the label is first shown, since a
// later change would need the widget to be polished again to take effect.
QLabel* label(QWidget* parent, const char* name, const char* lblType)
{
    auto* text = new QLabel(parent);
    text->setObjectName(QLatin1String(name));
    if (lblType)
        text->setProperty("lblType", QString::fromLatin1(lblType));
    return text;
}

QProgressBar* bar(QWidget* parent, const char* name)
{
    auto* progress = new QProgressBar(parent);
    progress->setObjectName(QLatin1String(name));
    // With QProgressBar's default range of 0 to 100 the bar starts about a quarter filled, and
    // stays so until its owner sets another value.
    progress->setValue(24);
    progress->setTextVisible(false);
    return progress;
}

// Equal least and greatest widths pin the width only; the height still follows the layout, which a
// label with word wrap needs.
void fixWidth(QWidget* widget, int width)
{
    widget->setMinimumWidth(width);
    widget->setMaximumWidth(width);
}

// Starts from the widget's own palette, so the roles not set here, such as the selection colours,
// stay as the style gives them.
QPalette logPalette(const QPalette& base)
{
    QPalette palette(base);
    // Active and inactive windows get the same colours, so the log does not change its look when
    // the dialog loses the focus.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Text, Qt::black);
        palette.setColor(group, QPalette::Base, QColor(243, 243, 243));
        palette.setColor(group, QPalette::Window, Qt::white);
    }
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(120, 120, 120));
    palette.setColor(QPalette::Disabled, QPalette::Base, Qt::white);
    palette.setColor(QPalette::Disabled, QPalette::Window, Qt::white);
    return palette;
}
} // namespace

// Meant for one call per dialog: a widget takes only one top layout, so a second call could not
// install its own.
void LoaderWindowForm::setupUi(QDialog* loaderWindow)
{
    // A name the dialog already has is kept. The translation context does not depend on it, being
    // fixed in loaderText.
    if (loaderWindow->objectName().isEmpty())
        loaderWindow->setObjectName(QStringLiteral("loaderWindow"));
    loaderWindow->setWindowModality(Qt::WindowModal);
    loaderWindow->resize(908, 511);
    loaderWindow->setWindowIcon(QIcon(QStringLiteral(":/img/icones/dataTransferToViewer.png")));
    loaderWindow->setStyleSheet(QString());
    loaderWindow->setProperty("wdgType", QStringLiteral("dialogWidget"));

    // Given the dialog as parent, this layout becomes the dialog's own. The row layouts below are
    // made without a parent and get one in addLayout.
    verticalLayout = new QVBoxLayout(loaderWindow);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));

    horizontalLayout_2 = new QHBoxLayout();
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    lblIcon = label(loaderWindow, "lblIcon", nullptr);
    lblIcon->setPixmap(QPixmap(QStringLiteral(":/img/icones/dataTransferToViewer.png")));
    horizontalLayout_2->addWidget(lblIcon);
    lblTitleConnection = label(loaderWindow, "lblTitleConnection", "bigTransparentLabel");
    lblTitleConnection->setMinimumHeight(20);
    QFont titleFont = lblTitleConnection->font();
    titleFont.setPointSize(20);
    titleFont.setWeight(75);
    lblTitleConnection->setFont(titleFont);
    lblTitleConnection->setAlignment(Qt::AlignCenter);
    horizontalLayout_2->addWidget(lblTitleConnection);
    lblMovie = label(loaderWindow, "lblMovie", "transparentLabel");
    // A fixed size keeps the title row from moving, whether or not the label holds a picture at
    // the time.
    lblMovie->setFixedSize(50, 50);
    horizontalLayout_2->addWidget(lblMovie);
    verticalLayout->addLayout(horizontalLayout_2);

    lblBattery = label(loaderWindow, "lblBattery", "InfoFailedLabelText");
    lblBattery->setAlignment(Qt::AlignCenter);
    verticalLayout->addWidget(lblBattery);

    horizontalLayout_3 = new QHBoxLayout();
    horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));
    horizontalLayout_3->setContentsMargins(6, -1, 6, -1);
    lblControllerType = label(loaderWindow, "lblControllerType", nullptr);
    // With scaled contents, a picture of any size is stretched to fill these 21 by 21 pixels,
    // without regard to its proportions.
    lblControllerType->setFixedSize(21, 21);
    lblControllerType->setPixmap(QPixmap(QStringLiteral(":/img/icones/KelvoUnknown.png")));
    lblControllerType->setScaledContents(true);
    horizontalLayout_3->addWidget(lblControllerType);
    lblController = label(loaderWindow, "lblController", "dialogLabel");
    // At least this wide, wider for a longer text (LoaderWindow widens it to its text).
    lblController->setMinimumWidth(kControllerLabelWidth);
    horizontalLayout_3->addWidget(lblController);
    prgBarControllers = bar(loaderWindow, "prgBarControllers");
    horizontalLayout_3->addWidget(prgBarControllers);
    lblControllerCount = label(loaderWindow, "lblControllerCount", "dialogLabel");
    // The fixed width keeps the bar beside it from changing length when the count goes, say, from
    // "--/--" to "12/40".
    fixWidth(lblControllerCount, 100);
    lblControllerCount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    horizontalLayout_3->addWidget(lblControllerCount);
    verticalLayout->addLayout(horizontalLayout_3);

    controllerBox = new QGroupBox(loaderWindow);
    controllerBox->setObjectName(QStringLiteral("controllerBox"));
    // Three columns: text, bar, count. The fixed widths of 200 and 100 in the first two rows set
    // the outer columns, the bars take the rest, and so they line up under each other.
    gridLayout = new QGridLayout(controllerBox);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setContentsMargins(3, 3, 3, 3);
    // The widgets of the grid are children of the box, not of the dialog, so hiding or disabling
    // the box does the same to them.
    lblTightUnit = label(controllerBox, "lblTightUnit", "dialogLabel");
    fixWidth(lblTightUnit, 200);
    lblTightUnit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    gridLayout->addWidget(lblTightUnit, 0, 0);
    prgBarTU = bar(controllerBox, "prgBarTU");
    gridLayout->addWidget(prgBarTU, 0, 1);
    lblTUCount = label(controllerBox, "lblTUCount", "dialogLabel");
    fixWidth(lblTUCount, 100);
    lblTUCount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    gridLayout->addWidget(lblTUCount, 0, 2);
    lblAction = label(controllerBox, "lblAction", "dialogLabel");
    fixWidth(lblAction, 200);
    // Its longer texts (another program holding the results file) on several lines, whole.
    lblAction->setWordWrap(true);
    gridLayout->addWidget(lblAction, 1, 0);
    prgBarResults = bar(controllerBox, "prgBarResults");
    gridLayout->addWidget(prgBarResults, 1, 1);
    lblResultCount = label(controllerBox, "lblResultCount", "dialogLabel");
    fixWidth(lblResultCount, 100);
    lblResultCount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    gridLayout->addWidget(lblResultCount, 1, 2);
    lblRetrieveTitle = label(controllerBox, "lblRetrieveTitle", nullptr);
    gridLayout->addWidget(lblRetrieveTitle, 2, 0);
    retrieveProgress = bar(controllerBox, "retrieveProgress");
    retrieveProgress->setStyleSheet(QString());
    // Sets this bar apart from the others made by bar(), so that a style sheet can give it a look
    // of its own.
    retrieveProgress->setProperty("progressBarType", QStringLiteral("RetrieveProgress"));
    gridLayout->addWidget(retrieveProgress, 2, 1);
    lblRetrieveCount = label(controllerBox, "lblRetrieveCount", nullptr);
    lblRetrieveCount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    gridLayout->addWidget(lblRetrieveCount, 2, 2);
    verticalLayout->addWidget(controllerBox);

    tEdLog = new QTextEdit(loaderWindow);
    tEdLog->setObjectName(QStringLiteral("tEdLog"));
    tEdLog->setReadOnly(true);
    tEdLog->setPalette(logPalette(tEdLog->palette()));
    verticalLayout->addWidget(tEdLog);

    hLayMain = new QHBoxLayout();
    hLayMain->setObjectName(QStringLiteral("hLayMain"));
    // Equal expanding spacers on both sides keep the button in the middle at any width of the
    // dialog.
    hLayMain->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    pBtStop = new QPushButton(loaderWindow);
    pBtStop->setObjectName(QStringLiteral("pBtStop"));
    pBtStop->setMinimumSize(40, 40);
    pBtStop->setMaximumSize(300, 40);
    pBtStop->setIcon(QIcon(QStringLiteral(":/img/icones/exit.png")));
    pBtStop->setIconSize(QSize(40, 40));
    pBtStop->setCheckable(false);
    pBtStop->setProperty("pBtnType", QStringLiteral("StopButton"));
    hLayMain->addWidget(pBtStop);
    hLayMain->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout->addLayout(hLayMain);

    // Comes after the last widget is made, since it writes to labels from every part of the form.
    retranslateUi(loaderWindow);
    // Finds child widgets by object name and connects slots of the dialog named
    // on_<object>_<signal>, so the names must be set by now. Renaming an object would silently
    // drop such a connection.
    QMetaObject::connectSlotsByName(loaderWindow);
}

// Besides the translated texts this puts the counters back to "--/--" and empties the action
// label. A caller that uses it during a run has to write the current values and titles again
// afterwards.
void LoaderWindowForm::retranslateUi(QDialog* loaderWindow)
{
    // "Loading" and "controller" are plain words; they still pass through the form's translation.
    loaderWindow->setWindowTitle(loaderText("Loading"));
    // A label holds either a text or a picture. The text is already empty here, so the picture
    // stays; a text that is not empty would replace it.
    lblIcon->setText(QString());
    lblTitleConnection->setText(loaderText("DCT_MOT_DOWNLOADING_THREE_DOTS"));
    lblMovie->setText(QString());
    lblBattery->setText(loaderText("DCT_MOT_DO_NOT_REMOVE_TOOL_BATTERY"));
    lblController->setText(loaderText("DCT_MOT_SYSTEM"));
    lblControllerCount->setText(QStringLiteral("--/--"));
    controllerBox->setTitle(loaderText("controller"));
    lblTightUnit->setText(loaderText("DCT_MOT_TIGHTENING_UNIT"));
    lblTUCount->setText(QStringLiteral("--/--"));
    lblAction->setText(QString());
    lblResultCount->setText(QStringLiteral("--/--"));
    lblRetrieveTitle->setText(loaderText("TextLabel"));
    lblRetrieveCount->setText(QStringLiteral("--/--"));
    pBtStop->setText(loaderText("DCT_MOT_ABORT"));
}
