// ListInt: a list of controller unique identifiers that is also a QObject, passed by value in queued signals
// between the archive and its jobs. A copy holds the list without a parent: the copies a queued signal makes are
// destroyed on the receiver's thread, where a parent living on the sender's thread could neither lose them from
// its children safely nor outlive them. Assignment copies the list only; the parent stays.
// Not thread-safe: each thread works on its own copy.
#pragma once

#include <QList>
#include <QMetaType>
#include <QObject>

class ListInt : public QList<int>, public QObject {
public:
    explicit ListInt(QObject* parent = nullptr) : QObject(parent) {}
    ListInt(const ListInt& other) : QList<int>(other), QObject(nullptr) {}
    ListInt& operator=(const ListInt& other)
    {
        QList<int>::operator=(other);
        return *this;
    }
    ~ListInt() override = default;
};

Q_DECLARE_METATYPE(ListInt)
