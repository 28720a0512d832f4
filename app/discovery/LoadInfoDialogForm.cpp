/*
 * Builds the dialog's widgets in one pass and hands them all to Qt's parent tree, so the form
 * object holds plain pointers and deletes nothing. Those pointers are valid only after setupUi and
 * only while the dialog lives. Texts are kept apart from construction: setupUi ends by calling
 * retranslateUi, which can be called again alone when the language changes.
 */
#include "discovery/LoadInfoDialogForm.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {
// The texts of the form, in its own context.
QString loadInfoText(const char* key)
{
    // The key is looked up at run time; without a matching translation Qt returns the key itself,
    // so that is what the user would see.
    return QCoreApplication::translate("LoadInfo", key);
}
} // namespace

// Meant for one call per dialog: a widget that already has a layout does not accept a second one.
void LoadInfoDialogForm::setupUi(QDialog* loadInfo)
{
    if (loadInfo->objectName().isEmpty())
        loadInfo->setObjectName(QStringLiteral("LoadInfo"));
    loadInfo->setWindowModality(Qt::WindowModal);
    // Clearing the modal flag also resets the window modality to non-modal, so this call overrides
    // the one before it; swapping the two would leave the dialog window-modal.
    loadInfo->setModal(false);
    loadInfo->resize(665, 341);
    loadInfo->setWindowIcon(QIcon(QStringLiteral(":/img/icones/kelvoAnalyzerIcon.png")));

    verticalLayout_2 = new QVBoxLayout(loadInfo);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(2);
    verticalLayout_2->setContentsMargins(3, 3, 3, 3);

    stckWdg = new QStackedWidget(loadInfo);
    stckWdg->setObjectName(QStringLiteral("stckWdg"));
    // Created without a parent; addWidget below gives the page to the stack, which then owns it.
    // The order of adding sets the indexes: results 0, connection error 1.
    pageConnectionResults = new QWidget();
    pageConnectionResults->setObjectName(QStringLiteral("pageConnectionResults"));
    verticalLayout = new QVBoxLayout(pageConnectionResults);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    tabView = new QTableView(pageConnectionResults);
    tabView->setObjectName(QStringLiteral("tabView"));
    tabView->setAlternatingRowColors(true);
    tabView->setSelectionMode(QAbstractItemView::SingleSelection);
    tabView->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabView->setIconSize(QSize(24, 24));
    tabView->horizontalHeader()->setStretchLastSection(true);
    tabView->verticalHeader()->setVisible(false);
    tabView->setProperty("tabViewType", QStringLiteral("blackHeader"));
    verticalLayout->addWidget(tabView);
    stckWdg->addWidget(pageConnectionResults);

    PageConnectionError = new QWidget();
    PageConnectionError->setObjectName(QStringLiteral("PageConnectionError"));
    verticalLayout_3 = new QVBoxLayout(PageConnectionError);
    verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
    verticalLayout_3->setSpacing(0);
    verticalLayout_3->setContentsMargins(0, 0, 0, 0);
    lblConnectionError = new QLabel(PageConnectionError);
    lblConnectionError->setObjectName(QStringLiteral("lblConnectionError"));
    lblConnectionError->setStyleSheet(QString());
    lblConnectionError->setAlignment(Qt::AlignCenter);
    lblConnectionError->setProperty("lblType", QStringLiteral("loadingError"));
    verticalLayout_3->addWidget(lblConnectionError);
    stckWdg->addWidget(PageConnectionError);
    verticalLayout_2->addWidget(stckWdg);

    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    pBtnLog = new QPushButton(loadInfo);
    pBtnLog->setObjectName(QStringLiteral("pBtnLog"));
    horizontalLayout->addWidget(pBtnLog);
    // The expanding spacer takes the spare width, keeping the log button at one edge and OK at the
    // other.
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    pBtnOK = new QPushButton(loadInfo);
    pBtnOK->setObjectName(QStringLiteral("pBtnOK"));
    horizontalLayout->addWidget(pBtnOK);
    verticalLayout_2->addLayout(horizontalLayout);

    // Needs the label and both buttons to exist already, since it uses their pointers unchecked.
    retranslateUi(loadInfo);
    QObject::connect(pBtnOK, &QPushButton::clicked, loadInfo, &QDialog::accept);
    stckWdg->setCurrentIndex(0);
    // Matches slots by the children's object names, so it must follow every setObjectName.
    QMetaObject::connectSlotsByName(loadInfo);
}

// Changes only these four texts; the current page and the table's contents stay as they are.
void LoadInfoDialogForm::retranslateUi(QDialog* loadInfo)
{
    loadInfo->setWindowTitle(loadInfoText("DCT_MOT_LOAD_INFO"));
    lblConnectionError->setText(loadInfoText("DCT_MOT_CONNECTION_ERROR"));
    pBtnLog->setText(loadInfoText("DCT_MOT_VIEW_LOG_FILE"));
    pBtnOK->setText(loadInfoText("DCT_MOT_OK"));
}
