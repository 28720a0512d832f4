/*
 * Builds a modal dialog that shows a format combo, a read-only preview and an apply button for the
 * date, and the same for the time. Changing a combo only redraws its preview; Settings receives a
 * format when an apply button is clicked. The combo items carry the raw format as their data,
 * because the date items show a translated label instead. The single instance in s_instance
 * outlives each closing, so the combos keep their last selection, and showEditor() refreshes the
 * previews from them before showing.
 */
#include "shell/ConfDateTime.h"

#include "settings/Settings.h"
#include "widgets/AppContext.h"
#include "widgets/UserAsker.h"
#include "widgets/LoadingWheel.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTime>
#include <QTimeEdit>
#include <QVBoxLayout>

ConfDateTime* ConfDateTime::s_instance = nullptr;

namespace {

// Looks the key up in the translation context "ConfDateTime"; with no translation loaded, the key
// itself comes back.
QString dateTimeText(const char* key)
{
    return QCoreApplication::translate("ConfDateTime", key);
}

// Takes the common base class of QDateEdit and QTimeEdit, so one helper serves both. The result
// only displays: typing is blocked and the step buttons are removed.
void makePreview(QDateTimeEdit* edit)
{
    edit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    edit->setMinimumWidth(100);
    edit->setMaximumWidth(100);
    edit->setAlignment(Qt::AlignCenter);
    edit->setReadOnly(true);
    edit->setButtonSymbols(QAbstractSpinBox::NoButtons);
}

// The button comes back without text, which retranslateUi() sets later. The parent owns it.
QPushButton* applyButton(QWidget* parent, const char* name)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setMinimumWidth(70);
    button->setMaximumWidth(70);
    return button;
}

} // namespace

ConfDateTime* ConfDateTime::getInstance()
{
    if (!s_instance)
        s_instance = new ConfDateTime();
    return s_instance;
}

// Returns null when no dialog has been built, so a caller can reach the dialog without creating
// one.
ConfDateTime* ConfDateTime::existingInstance()
{
    return s_instance;
}

// Resetting the pointer lets the next getInstance() build a new dialog instead of returning a
// dangling one. Deleting null does nothing, so a call with no instance is allowed.
void ConfDateTime::deleteInstance()
{
    delete s_instance;
    s_instance = nullptr;
}

ConfDateTime::ConfDateTime() : QDialog(nullptr)
{
    setObjectName(QStringLiteral("ConfDateTime"));
    resize(379, 140);
    setMaximumSize(600, 400);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(2);
    layout->setContentsMargins(2, 2, 2, 2);

    m_pGroupDate = new QGroupBox(this);
    m_pGroupDate->setObjectName(QStringLiteral("groupBoxDate"));
    auto* dateGrid = new QGridLayout(m_pGroupDate);
    dateGrid->setObjectName(QStringLiteral("gridLayout_3"));
    dateGrid->setSpacing(3);
    dateGrid->setContentsMargins(3, 3, 3, 3);
    m_pLblDate = new QLabel(m_pGroupDate);
    m_pLblDate->setObjectName(QStringLiteral("lblDateFormatChoice"));
    dateGrid->addWidget(m_pLblDate, 0, 0);
    m_pCbxDate = new QComboBox(m_pGroupDate);
    m_pCbxDate->setObjectName(QStringLiteral("cBxDateFormatChoice"));
    m_pCbxDate->setEditable(false);
    dateGrid->addWidget(m_pCbxDate, 0, 1, 1, 2);
    m_pDateEdit = new QDateEdit(m_pGroupDate);
    m_pDateEdit->setObjectName(QStringLiteral("dEdt"));
    makePreview(m_pDateEdit);
    dateGrid->addWidget(m_pDateEdit, 1, 1);
    m_pBtnDate = applyButton(m_pGroupDate, "pBtnAddAndApplyDate");
    dateGrid->addWidget(m_pBtnDate, 1, 2);
    layout->addWidget(m_pGroupDate);

    m_pGroupTime = new QGroupBox(this);
    m_pGroupTime->setObjectName(QStringLiteral("groupBoxTime"));
    auto* timeGrid = new QGridLayout(m_pGroupTime);
    timeGrid->setObjectName(QStringLiteral("gridLayout"));
    timeGrid->setSpacing(3);
    timeGrid->setContentsMargins(3, 3, 3, 3);
    m_pLblTime = new QLabel(m_pGroupTime);
    m_pLblTime->setObjectName(QStringLiteral("lblTimeFormatChoice"));
    timeGrid->addWidget(m_pLblTime, 0, 0);
    m_pCbxTime = new QComboBox(m_pGroupTime);
    m_pCbxTime->setObjectName(QStringLiteral("cBxTimeFormatChoice"));
    m_pCbxTime->setEditable(false);
    timeGrid->addWidget(m_pCbxTime, 0, 1, 1, 2);
    m_pTimeEdit = new QTimeEdit(m_pGroupTime);
    m_pTimeEdit->setObjectName(QStringLiteral("tEdt"));
    makePreview(m_pTimeEdit);
    timeGrid->addWidget(m_pTimeEdit, 1, 1);
    m_pBtnTime = applyButton(m_pGroupTime, "pBtnAddAndApplyTime");
    timeGrid->addWidget(m_pBtnTime, 1, 2);
    layout->addWidget(m_pGroupTime);
    // Runs after both groups are built, since it dereferences their labels, buttons and boxes.
    retranslateUi();

    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setModal(true);
    Settings* settings = Settings::getInstance();
    fillDateFormats();
    m_pDateEdit->setDate(QDate::currentDate());
    // The preview takes its format directly from the settings, because the combo's signal is not
    // connected yet and filling the combo does not update it.
    m_pDateEdit->setDisplayFormat(settings->getDateFormat());
    fillTimeFormats();
    m_pTimeEdit->setTime(QTime::currentTime());
    m_pTimeEdit->setDisplayFormat(settings->getTimeFormat());
    // Connected only now, so that the filling calls no slot.
    connect(m_pCbxDate, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ConfDateTime::onComboDateIndexChange);
    connect(m_pCbxTime, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ConfDateTime::onComboTimeIndexChange);
    connect(m_pBtnDate, &QPushButton::clicked, this, &ConfDateTime::onApplyDateFormat);
    connect(m_pBtnTime, &QPushButton::clicked, this, &ConfDateTime::onApplyTimeFormat);
    // The date and time edits each hold an inner QLineEdit, which this recursive search finds; it
    // must therefore follow their creation. The combos are not editable and have none.
    for (QLineEdit* edit : findChildren<QLineEdit*>())
        edit->setContextMenuPolicy(Qt::NoContextMenu);
}

ConfDateTime::~ConfDateTime() = default;

// The comparison is exact, including case: "dd/MM/yyyy" gets a label, while "dd/mm/yyyy" gets the
// empty string. These keys live in the context "QObject", not in the dialog's own.
QString ConfDateTime::dateFormatLabel(const QString& format)
{
    if (format == QLatin1String("dd/MM/yyyy"))
        return QCoreApplication::translate("QObject", "DCT_MOT_DD_S_MM_S_YYYY");
    if (format == QLatin1String("yyyy/MM/dd"))
        return QCoreApplication::translate("QObject", "DCT_MOT_YYYY_S_MM_S_DD");
    if (format == QLatin1String("MM/dd/yyyy"))
        return QCoreApplication::translate("QObject", "DCT_MOT_MM_S_DD_YYYY");
    return QString();
}

void ConfDateTime::fillDateFormats()
{
    Settings* settings = Settings::getInstance();
    for (const QString& format : settings->getDateFormats())
        m_pCbxDate->addItem(dateFormatLabel(format), format);
    // Searches the item data, not the visible labels. A current format missing from the list gives
    // -1, which leaves the combo with nothing selected. Case matters because Qt reads MM as months
    // and mm as minutes.
    m_pCbxDate->setCurrentIndex(
        m_pCbxDate->findData(settings->getDateFormat(), Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

// Text and data are the same format string here, so currentText() can serve as the format for the
// time, which it cannot for the date.
void ConfDateTime::fillTimeFormats()
{
    Settings* settings = Settings::getInstance();
    for (const QString& format : settings->getTimeFormats())
        m_pCbxTime->addItem(format, format);
    m_pCbxTime->setCurrentIndex(
        m_pCbxTime->findData(settings->getTimeFormat(), Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void ConfDateTime::retranslateUi()
{
    setWindowTitle(dateTimeText("DCT_MOT_DATE_FORMAT"));
    m_pGroupDate->setTitle(dateTimeText("DCT_MOT_DATE_FORMAT"));
    m_pLblDate->setText(dateTimeText("DCT_MOT_DATE_FORMAT"));
    m_pLblDate->setProperty("lblType", dateTimeText("minitransparentLabel"));
    m_pBtnDate->setText(dateTimeText("DCT_MOT_APPLY"));
    m_pBtnDate->setToolTip(dateTimeText("DCT_MOT_APPLY"));
    m_pGroupTime->setTitle(dateTimeText("DCT_MOT_TIME_FORMAT"));
    m_pLblTime->setText(dateTimeText("DCT_MOT_TIME_FORMAT"));
    m_pLblTime->setProperty("lblType", dateTimeText("minitransparentLabel"));
    m_pBtnTime->setText(dateTimeText("DCT_MOT_APPLY"));
    m_pBtnTime->setToolTip(dateTimeText("DCT_MOT_APPLY"));
}

// The instance is reused, so today's date and the present time are set again at each opening. The
// formats come from the combos, not from the settings: a format selected earlier but not applied
// is still previewed.
void ConfDateTime::showEditor()
{
    m_pDateEdit->setDate(QDate::currentDate());
    m_pDateEdit->setDisplayFormat(m_pCbxDate->currentData().toString());
    m_pTimeEdit->setTime(QTime::currentTime());
    m_pTimeEdit->setDisplayFormat(m_pCbxTime->currentText());
    // Only the date group is offered here. The fixed size replaces the size and the maximum set in
    // the constructor.
    m_pGroupTime->hide();
    setFixedSize(300, 80);
    // Returns at once: the dialog is modal through setModal(true), but no nested event loop runs
    // here.
    show();
}

// Previews the given format and allows applying only when it is not empty.
void ConfDateTime::onDateFormatTextChanged(QString strText)
{
    m_pDateEdit->setDisplayFormat(strText);
    m_pBtnDate->setEnabled(!strText.isEmpty());
}

void ConfDateTime::onTimeFormatTextChanged(QString strText)
{
    m_pTimeEdit->setDisplayFormat(strText);
    m_pBtnTime->setEnabled(!strText.isEmpty());
}

void ConfDateTime::onApplyDateFormat()
{
    // The format is current at once; its store may wait up to the busy time-out for another program's lock of the
    // settings file: the wait is shown, and a store the file refused is told.
    Settings::getInstance()->changeDateFormatAndTell(
        m_pCbxDate->currentData().toString(), this,
        [this](bool stored) {
            // The pointer is null when the store never had to wait, as the wheel is made only by
            // the second callback.
            if (m_pWaitWheel)
                m_pWaitWheel->ondestroy();
            // The user may have closed the dialog while the store waited: the box then stands over the main window.
            if (!stored)
                AppContext::userAsker().warning(UserAsker::boxOwner(this), dateTimeText("DCT_MOT_DATE_FORMAT"),
                                                dateTimeText("DCT_MOT_DATE_FORMAT_NOT_STORED"));
        },
        [this] {
            // Keeps a repeated wait notice from stacking a second wheel over the first. The
            // QPointer turns null when the wheel is deleted, so a later wait can make a new one.
            if (m_pWaitWheel)
                return;
            m_pWaitWheel = new LoadingWheel(this, false);
            m_pWaitWheel->setText(dateTimeText("DCT_MOT_SETTINGS_FILE_HELD"));
            m_pWaitWheel->show();
        });
}

void ConfDateTime::onApplyTimeFormat()
{
    Settings::getInstance()->changeTimeFormat(m_pCbxTime->currentText());
}

// Reads the format from the item data, since the item's text is the translated label. Nothing is
// stored until the button is clicked.
void ConfDateTime::onComboDateIndexChange(int index)
{
    m_pDateEdit->setDisplayFormat(m_pCbxDate->itemData(index).toString());
    m_pBtnDate->setEnabled(true);
}

void ConfDateTime::onComboTimeIndexChange(int index)
{
    m_pTimeEdit->setDisplayFormat(m_pCbxTime->itemData(index).toString());
    m_pBtnTime->setEnabled(true);
}

void ConfDateTime::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        // Rewrites the labels in place from the untouched item data, so the selection stays and
        // the index slot does not run. With the first format at index 0, its label is rebuilt from
        // that same format string. The time items are raw formats and need no translation.
        for (int i = 0; i < m_pCbxDate->count(); ++i)
            m_pCbxDate->setItemText(i, dateFormatLabel(m_pCbxDate->itemData(i).toString()));
    }
    // The base class receives each change event, including the language change handled above.
    QDialog::changeEvent(event);
}

#include "moc_ConfDateTime.cpp"
