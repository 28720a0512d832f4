#include "widgets/ControllersDBLoadingWheel.h"

#include "widgets/AppContext.h"
#include "widgets/BoxPlace.h"
#include "widgets/DbJobProgressText.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QProgressBar>
#include <QWindow>

ControllersDBLoadingWheel::ControllersDBLoadingWheel(QWidget* parent) : LoadingWheel(parent, false)
{
    // It only shows that the tree is being read (the tree's view is disabled meanwhile): the keyboard stays with
    // the window the user works in, whose keys (the tree's shortcuts) a modal box that took it would swallow.
    setModal(false);
    setWindowModality(Qt::NonModal);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    messageLabel()->setTextFormat(Qt::RichText);
    DbJobProgressText::useDefaultFontForDialogAlias();
    resetCounts();
    // Centred on the main window again when the note of a wait for another program makes it taller.
    BoxPlace::keepOver(*this, AppContext::mainWindow());
}

ControllersDBLoadingWheel::~ControllersDBLoadingWheel() = default;

int ControllersDBLoadingWheel::loadedCount(TypeEltCtrlProgression kind) const
{
    return kind >= 0 && kind < ELT_COUNT ? m_loadedCount[kind] : -1;
}

void ControllersDBLoadingWheel::resetCounts()
{
    for (int& count : m_loadedCount)
        count = -1;
    // The four lines from the first paint: the tree's first count may come long after the box is shown. The note of a
    // wait of a reading dropped for this one goes, and the box's height with it.
    if (m_bFileHeld)
        setFileHeld(false);
    else
        updateText();
}

void ControllersDBLoadingWheel::updateText()
{
    QString text = DbJobProgressText::treeLoadingText(m_loadedCount);
    // The note under the counts, in their text: a sentence, wrapped within the box, which grows to show it.
    if (m_bFileHeld) {
        const int end = text.lastIndexOf(QLatin1String("</body>"));
        text.insert(end < 0 ? text.size() : end, QStringLiteral("<br>") + heldFileText().toHtmlEscaped());
    }
    messageLabel()->setWordWrap(m_bFileHeld);
    messageLabel()->setText(text);
}

void ControllersDBLoadingWheel::setFileHeld(bool held)
{
    if (held == m_bFileHeld)
        return;
    m_bFileHeld = held;
    updateText();
    // As tall as the wrapped lines are at the box's width (a window's size hint leaves them out), up to its largest.
    const int height = held ? qMin(maximumHeight(), layout()->totalHeightForWidth(width())) : kMinimumHeight;
    setMinimumHeight(height);
    if (held)
        resize(width(), height);
    else
        adjustSize();
}

void ControllersDBLoadingWheel::setBusyMode()
{
    progressBar()->setMinimum(0);
    progressBar()->setMaximum(0);
}

void ControllersDBLoadingWheel::setText(QString text)
{
    messageLabel()->setText(text);
}

void ControllersDBLoadingWheel::onLoadedElementsProgression(TypeEltCtrlProgression kind, int index)
{
    if (kind < 0 || kind >= ELT_COUNT)
        return;
    m_loadedCount[kind] = index + 1;
    updateText();
    // setText only asks for a paint: the counts come queued from the tree's worker, often many in one go, and the
    // loop draws the last of them once instead of each before the next is read.
}

void ControllersDBLoadingWheel::launch()
{
    resetCounts();
    // Above the main window, which the window manager keeps under it.
    if (QWidget* main = AppContext::mainWindow()) {
        winId();
        if (windowHandle() && main->windowHandle())
            windowHandle()->setTransientParent(main->windowHandle());
    }
    show();
    // Never over a box that holds the program (a purge whose end rebuilt the tree while the box waits on, with its
    // note and its Abort): the tree waits behind that job, and the box is what tells and stops it.
    if (QWidget* box = QApplication::activeModalWidget(); box && box != this)
        lower();
}

#include "moc_ControllersDBLoadingWheel.cpp"
