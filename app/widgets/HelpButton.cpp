/*
 * A click runs both slots in turn: the one without an argument opens the manual, the other does so
 * only for a checked state, which a button that is not checkable never reports.
 */
#include "widgets/HelpButton.h"

#include "settings/Settings.h"
#include "widgets/Pdf.h"

HelpButton::HelpButton(QWidget* parent) : QPushButton(parent)
{
    connect(this, &QPushButton::clicked, this, [this](bool checked) {
        onButtonClicked();
        onButtonClicked(checked);
    });
}

void HelpButton::setSPDFPath(QString sPDFPath)
{
    m_sPDFPath = sPDFPath;
}

void HelpButton::onButtonClicked()
{
    Settings* settings = Settings::existingInstance();
    // Without a Settings object the language code falls back to 1.
    Pdf::openpdf(this, QString(), settings ? settings->getLanguageCode() : 1, QString());
}

void HelpButton::onButtonClicked(bool bClicked)
{
    if (bClicked)
        onButtonClicked();
}

#include "moc_HelpButton.cpp"
