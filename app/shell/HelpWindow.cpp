/*
 * A menu popup filled by one read-only text area without frame or margins; setText() replaces what
 * it shows.
 */
#include "shell/HelpWindow.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QVBoxLayout>

HelpWindow::HelpWindow(QWidget* parent) : QMenu(parent)
{
    auto text = [](const char* key) { return QCoreApplication::translate("HelpWindow", key); };
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("HelpWindow"));
    resize(314, 139);
    setWindowTitle(text("Form"));
    setProperty("wdgType", text("wdgHelp"));
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pText = new QPlainTextEdit(this);
    m_pText->setObjectName(QStringLiteral("wdgHelpText"));
    m_pText->setFrameShape(QFrame::NoFrame);
    m_pText->setReadOnly(true);
    // The window and its text area carry the same wdgType value, passed through the translator.
    m_pText->setProperty("wdgType", text("wdgHelp"));
    layout->addWidget(m_pText);
}

HelpWindow::~HelpWindow() = default;

// The text is taken as plain, so markup tags would appear literally.
void HelpWindow::setText(const QString& text)
{
    m_pText->setPlainText(text);
}

#include "moc_HelpWindow.cpp"
