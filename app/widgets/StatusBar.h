// StatusBar: a framed strip of areas, each a text label with an optional icon label, addressed by the id it got
// when added (1, 2, 3 ... in order of addition). Plain areas are always shown; timed areas stay hidden until a
// text or an icon is shown in them for a while (see myLabelDisplayInfo). With separators, every area but the first
// is preceded by a vertical line. An id of 0 or above the last added is refused with a critical log line.
// GUI thread only.
#pragma once

#include <QWidget>

#include <memory>

class QLabel;
class StatusBarForm;

class StatusBar : public QWidget {
    Q_OBJECT

public:
    explicit StatusBar(QWidget* parent = nullptr, bool separators = false);
    ~StatusBar() override;

    void addArea(const QString& text, Qt::Alignment alignment, const QString& iconPath = QString(),
                 bool scaledIcon = true);
    void addTimerArea(const QString& text, Qt::Alignment alignment, const QString& iconPath = QString(),
                      bool scaledIcon = true);
    void addStretch(int stretch);
    QString getText(int iId) const;
    int areaCount() const { return itsAreaCount; }

public slots:
    void updateTimerText(int iId, QString sNewText, QString sNewStyleSheet, int iTime);
    void updateTimerIcon(int iId, QString sIconPath, int iTime, bool bScaledIcon);
    void updateText(int iId, QString sNewText);
    void updateStyleSheet(int iId, QString sNewStyleSheet);
    void updateIcon(int iId, QString sIconPath, bool bScaledIcon);
    void updateIcon(int iId, QString sIconPath);

private:
    void addAnyArea(bool timed, const QString& text, Qt::Alignment alignment, const QString& iconPath, bool scaledIcon);
    bool validId(int iId) const;
    template <typename Label>
    Label* findLabel(const char* prefix, int iId) const;

    std::unique_ptr<StatusBarForm> itsForm;
    int itsAreaCount = 0;
    bool itsSeparators;
};
