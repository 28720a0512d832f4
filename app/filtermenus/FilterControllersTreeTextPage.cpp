/*
 * Builds a small text filter page in code and keeps its condition in step with the line edit.
 * Typing only rewrites the condition held here; nothing leaves the page until Apply emits it under
 * the key given by setKey. Cancel withdraws that key but leaves the typed text and the condition
 * in place, so Apply can send them again. setKey therefore has to be called before the first Apply
 * or Cancel.
 */
#include "filtermenus/FilterControllersTreeTextPage.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>

FilterControllersTreeTextPage::FilterControllersTreeTextPage(QWidget* parent) : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("FilterIdentifierWidget"));
    resize(246, 70);
    gridLayout = new QGridLayout(this);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setContentsMargins(0, 0, 0, 0);
    gridLayout->setSpacing(2);
    lblIdentContain = new QLabel(this);
    lblIdentContain->setObjectName(QStringLiteral("lblIdentContain"));
    lblIdentContain->setProperty("lblType", QStringLiteral("minitransparentLabel"));
    gridLayout->addWidget(lblIdentContain, 0, 0);
    lEdtStrContained = new QLineEdit(this);
    lEdtStrContained->setObjectName(QStringLiteral("lEdtStrContained"));
    lEdtStrContained->setMaximumWidth(150);
    gridLayout->addWidget(lEdtStrContained, 0, 1);
    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    pBtnApply = new QPushButton(this);
    pBtnApply->setObjectName(QStringLiteral("pBtnApply"));
    pBtnApply->setIcon(QIcon(QStringLiteral(":/img/icones/ok.png")));
    horizontalLayout->addWidget(pBtnApply);
    pBtnReset = new QPushButton(this);
    pBtnReset->setObjectName(QStringLiteral("pBtnReset"));
    pBtnReset->setIcon(QIcon(QStringLiteral(":/img/icones/undo.png")));
    horizontalLayout->addWidget(pBtnReset);
    // Takes the spare width, keeping the two buttons together on the left.
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // Spans both columns, under the label and the line edit.
    gridLayout->addLayout(horizontalLayout, 1, 0, 1, 2);
    // Takes the spare height, so the controls stay at the top of a taller page.
    gridLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 0);
    retranslate();

    // The pattern for an empty line edit, the same that onSetText would build. The condition is
    // complete before the first keystroke.
    itsCondition.values[QStringLiteral("Value")] = QStringLiteral("%%");
    itsCondition.operators[QStringLiteral("Value")] = QStringLiteral(" LIKE ");
    itsCondition.match = filterContainsText;

    connect(lEdtStrContained, &QLineEdit::textChanged, this, &FilterControllersTreeTextPage::onSetText);
    connect(pBtnApply, &QPushButton::clicked, this, &FilterControllersTreeTextPage::onApply);
    connect(pBtnReset, &QPushButton::clicked, this, &FilterControllersTreeTextPage::onReset);
}

void FilterControllersTreeTextPage::onSetText(QString text)
{
    // Typing "ab" gives "%ab%". The operator and the test stay as the constructor set them, so
    // only the value is replaced.
    itsCondition.values[QStringLiteral("Value")] = QLatin1Char('%') + text + QLatin1Char('%');
    // Deleting the text disables Apply, but a filter applied before stays until Cancel is clicked.
    pBtnApply->setEnabled(!text.isEmpty());
}

void FilterControllersTreeTextPage::onApply()
{
    // The text at the moment of applying; later typing changes the condition but not this value.
    itsAppliedValue = lEdtStrContained->text();
    pBtnReset->setEnabled(true);
    emit showFilterText(lEdtStrContained->text());
    // The filter goes out before filterApplied(true), so a receiver of the latter can count on the
    // filter having been sent.
    emit applyFilter(itsKey, itsCondition);
    emit filterApplied(true);
}

void FilterControllersTreeTextPage::onReset()
{
    // Disabled until the next Apply. The removal below is emitted even if nothing was applied.
    pBtnReset->setEnabled(false);
    itsAppliedValue = QVariant();
    emit showFilterText(QString());
    emit removeFilter(itsKey);
    emit filterApplied(false);
}

void FilterControllersTreeTextPage::retranslate()
{
    setWindowTitle(QCoreApplication::translate("FilterControllersTreeTextPage", "Form"));
    lblIdentContain->setText(QCoreApplication::translate("FilterControllersTreeTextPage", "DCT_MOT_CONTAINS"));
    pBtnApply->setText(QCoreApplication::translate("FilterControllersTreeTextPage", "DCT_MOT_APPLY"));
    pBtnReset->setText(QCoreApplication::translate("FilterControllersTreeTextPage", "DCT_MOT_CANCEL"));
}

void FilterControllersTreeTextPage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    // Passed on for any event type, so the widget still handles style, font and other changes.
    QWidget::changeEvent(event);
}
