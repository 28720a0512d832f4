// The controllers tree panel's questions answered at once from a script: each ask is recorded, and an accepted
// one calls back before the ask returns. Unscripted asks are cancelled.
#pragma once

#include "controllerstree/TreePanelDialogs.h"
#include "settings/Settings.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace apptest {

class FakeTreePanelDialogs : public TreePanelDialogs {
public:
    enum Kind { NewName, Delete, NumberToRetrieve };

    struct Ask {
        Kind kind;
        QWidget* parent;
        QString title;
        QString proposal;
        QStringList taken;
    };

    // The name entered at the next name asks, in order; a null string cancels. An empty script cancels.
    QStringList names;
    // The answers to the next deletion questions, in order; an empty script cancels.
    QList<bool> deletions;
    // The numbers entered at the next number asks, stored as the setting like the real dialog does; 0 cancels.
    QList<uint> numbers;

    QList<Ask> asks;

    void askNewName(QWidget* parent, const QString& title, const QString& proposal, const QStringList& taken,
                    std::function<void(QString)> onAccepted) override
    {
        asks << Ask{NewName, parent, title, proposal, taken};
        const QString name = names.isEmpty() ? QString() : names.takeFirst();
        if (!name.isNull() && onAccepted)
            onAccepted(name);
    }

    void confirmDelete(QWidget* parent, std::function<void()> onAccepted) override
    {
        asks << Ask{Delete, parent, {}, {}, {}};
        if (!deletions.isEmpty() && deletions.takeFirst() && onAccepted)
            onAccepted();
    }

    void askNumberToRetrieve(QWidget* parent, std::function<void()> onAccepted) override
    {
        asks << Ask{NumberToRetrieve, parent, {}, {}, {}};
        const uint number = numbers.isEmpty() ? 0 : numbers.takeFirst();
        if (number == 0)
            return;
        Settings::getInstance()->changeNumberToRetrieve(number);
        if (onAccepted)
            onAccepted();
    }

    // The kinds asked, in order.
    QList<Kind> kinds() const
    {
        QList<Kind> made;
        for (const Ask& ask : asks)
            made << ask.kind;
        return made;
    }
};

} // namespace apptest
