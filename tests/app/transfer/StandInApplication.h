// The application object of the transfer tests: it answers the question whether a stored controller is to be
// updated with a preset answer, as the real application does after asking the user, and counts the questions;
// a test on a real display has it ask through a box of its own instead.
// A widgets application, so that the runs end in the real transfer dialogs. Made before the first test
// (offscreen); GUI thread only.
#pragma once

#include "berth/berthInfo.h"

#include <QApplication>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

class StandInApplication : public QApplication {
    Q_OBJECT

public:
    StandInApplication(int& argc, char** argv) : QApplication(argc, argv) {}

    static StandInApplication* instance() { return qobject_cast<StandInApplication*>(QCoreApplication::instance()); }

    // The answer the next questions get; with bAnswer false the questions stay unanswered.
    void setAnswer(bool bAnswer, bool bAccept)
    {
        m_bAnswer = bAnswer;
        m_bAccept = bAccept;
    }
    // Each question asked thus (the place of the stored system given), its answer the one given; none: the preset
    // answer again.
    void askThrough(std::function<bool(const QString&)> ask) { m_ask = std::move(ask); }
    QStringList questions() const { return m_questions; }
    void clearQuestions() { m_questions.clear(); }

    // The answer to the low-battery questions; with bAnswer false they stay unanswered.
    void setLowBatteryAnswer(bool bAnswer, bool bContinue)
    {
        m_bLowBatteryAnswer = bAnswer;
        m_bLowBatteryContinue = bContinue;
    }
    // The ports of the tools the low-battery question was asked for.
    QStringList lowBatteryQuestions() const { return m_lowBatteryQuestions; }
    void clearLowBatteryQuestions() { m_lowBatteryQuestions.clear(); }

signals:
    void sg_ControllerUpdateAnswer(bool bAccept);
    void sg_lowBatteryAnswer(bool bAccept);

public slots:
    void onControllerUpdateRequest(QString sOldControllerPath)
    {
        m_questions << sOldControllerPath;
        if (m_ask)
            emit sg_ControllerUpdateAnswer(m_ask(sOldControllerPath));
        else if (m_bAnswer)
            emit sg_ControllerUpdateAnswer(m_bAccept);
    }

    void onLowBatteryRequest(berthInfo berth)
    {
        m_lowBatteryQuestions << berth.m_sPortName;
        if (m_bLowBatteryAnswer)
            emit sg_lowBatteryAnswer(m_bLowBatteryContinue);
    }

private:
    bool m_bLowBatteryAnswer = true;
    bool m_bLowBatteryContinue = true;
    QStringList m_lowBatteryQuestions;
    bool m_bAnswer = true;
    bool m_bAccept = true;
    QStringList m_questions;
    std::function<bool(const QString&)> m_ask;
};
