// The application object of the transfer tests: it answers the question whether a stored controller is to be
// updated with a preset answer, as the real application does after asking the user, and counts the questions.
// A widgets application, so that the runs end in the real transfer dialogs. Made before the first test
// (offscreen); GUI thread only.
#pragma once

#include <QApplication>
#include <QString>
#include <QStringList>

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
    QStringList questions() const { return m_questions; }
    void clearQuestions() { m_questions.clear(); }

signals:
    void sg_ControllerUpdateAnswer(bool bAccept);

public slots:
    void onControllerUpdateRequest(QString sOldControllerPath)
    {
        m_questions << sOldControllerPath;
        if (m_bAnswer)
            emit sg_ControllerUpdateAnswer(m_bAccept);
    }

private:
    bool m_bAnswer = true;
    bool m_bAccept = true;
    QStringList m_questions;
};
