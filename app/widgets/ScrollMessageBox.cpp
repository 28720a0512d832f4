#include "widgets/ScrollMessageBox.h"

#include "utils/AppLog.h"

#include <QApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>

namespace {
const char* const kScrollMessageBoxUnit = "Widgets";
}

ScrollMessageBox::ScrollMessageBox(QMessageBox::Icon icon, const QString& title, const QString& text,
                                   QDialogButtonBox::StandardButtons buttons, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint)
{
    itsLabel = new QLabel;
    itsLabel->setTextInteractionFlags(
        Qt::TextInteractionFlags(style()->styleHint(QStyle::SH_MessageBox_TextInteractionFlags, nullptr, this)));
    itsLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    itsLabel->setOpenExternalLinks(true);
    itsLabel->setContentsMargins(2, 0, 0, 0);
    itsLabel->setIndent(9);

    auto* scrollArea = new QScrollArea(this);
    scrollArea->setGeometry(10, 20, 560, 430);
    scrollArea->setWidget(itsLabel);
    scrollArea->setWidgetResizable(true);

    auto* iconLabel = new QLabel;
    iconLabel->setPixmap(standardIcon(icon));
    iconLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    itsButtonBox = new QDialogButtonBox(buttons);
    itsButtonBox->setCenterButtons(style()->styleHint(QStyle::SH_MessageBox_CenterButtons, nullptr, this));
    connect(itsButtonBox, &QDialogButtonBox::clicked, this, &ScrollMessageBox::handle_buttonClicked);

    auto* grid = new QGridLayout;
    grid->addWidget(iconLabel, 0, 0, 2, 1, Qt::AlignTop);
    grid->addWidget(scrollArea, 0, 1, 1, 1);
    grid->addWidget(itsButtonBox, 1, 0, 1, 2);
    grid->setSizeConstraint(QLayout::SetNoConstraint);
    setLayout(grid);

    if (!title.isEmpty() || !text.isEmpty()) {
        setWindowTitle(title);
        itsLabel->setText(text);
    }
    setModal(true);
}

int ScrollMessageBox::run(QMessageBox::Icon icon, QWidget* parent, const QString& title, const QString& text,
                          QDialogButtonBox::StandardButtons buttons, QDialogButtonBox::StandardButton defaultButton)
{
    ScrollMessageBox box(icon, title, text, buttons, parent);
    box.setDefaultButton(defaultButton);
    return box.exec();
}

int ScrollMessageBox::critical(QWidget* parent, const QString& title, const QString& text,
                               QDialogButtonBox::StandardButtons buttons,
                               QDialogButtonBox::StandardButton defaultButton)
{
    return run(QMessageBox::Critical, parent, title, text, buttons, defaultButton);
}

int ScrollMessageBox::information(QWidget* parent, const QString& title, const QString& text,
                                  QDialogButtonBox::StandardButtons buttons,
                                  QDialogButtonBox::StandardButton defaultButton)
{
    return run(QMessageBox::Information, parent, title, text, buttons, defaultButton);
}

int ScrollMessageBox::question(QWidget* parent, const QString& title, const QString& text,
                               QDialogButtonBox::StandardButtons buttons,
                               QDialogButtonBox::StandardButton defaultButton)
{
    return run(QMessageBox::Question, parent, title, text, buttons, defaultButton);
}

int ScrollMessageBox::warning(QWidget* parent, const QString& title, const QString& text,
                              QDialogButtonBox::StandardButtons buttons, QDialogButtonBox::StandardButton defaultButton)
{
    return run(QMessageBox::Warning, parent, title, text, buttons, defaultButton);
}

void ScrollMessageBox::setDefaultButton(QDialogButtonBox::StandardButton which)
{
    setDefaultButton(which == QDialogButtonBox::NoButton ? nullptr : itsButtonBox->button(which));
}

void ScrollMessageBox::setDefaultButton(QPushButton* button)
{
    if (!button || !itsButtonBox->buttons().contains(button))
        return;
    button->setDefault(true);
    button->setFocus(Qt::OtherFocusReason);
}

QPixmap ScrollMessageBox::standardIcon(QMessageBox::Icon icon)
{
    QStyle* boxStyle = style();
    const int size = boxStyle->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    QIcon picture;
    switch (icon) {
    case QMessageBox::Information:
        picture = boxStyle->standardIcon(QStyle::SP_MessageBoxInformation, nullptr, this);
        break;
    case QMessageBox::Warning:
        picture = boxStyle->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this);
        break;
    case QMessageBox::Critical:
        picture = boxStyle->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, this);
        break;
    case QMessageBox::Question:
        picture = boxStyle->standardIcon(QStyle::SP_MessageBoxQuestion, nullptr, this);
        break;
    default:
        APP_WARNING(kScrollMessageBoxUnit, QStringLiteral("Unknown MessageBox type"));
        break;
    }
    return picture.isNull() ? QPixmap() : picture.pixmap(size, size);
}

void ScrollMessageBox::handle_buttonClicked(QAbstractButton* button)
{
    done(itsButtonBox->standardButton(button));
}

int ScrollMessageBox::boxWidth(int screenWidth, int titleWidth, int minimumWidth)
{
    const int hardLimit = screenWidth <= 1024 ? screenWidth : qMin(screenWidth - 480, 1000);
    return qMax(minimumWidth, qMin(titleWidth + 100, hardLimit));
}

void ScrollMessageBox::updateSize()
{
    if (!isVisible())
        return;
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const int screenWidth = screen ? screen->availableGeometry().width() : 0;
    const int titleWidth = QFontMetrics(QApplication::font("QWorkspaceTitleBar")).horizontalAdvance(windowTitle());
    layout()->activate();
    resize(boxWidth(screenWidth, titleWidth, layout()->totalMinimumSize().width()), 200);
}

void ScrollMessageBox::showEvent(QShowEvent* event)
{
    updateSize();
    QDialog::showEvent(event);
}

#include "moc_ScrollMessageBox.cpp"
