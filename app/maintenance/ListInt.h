// ListInt: a list of controller unique identifiers that is also a QObject, passed by value in queued signals
// between the archive and its jobs. The copy takes the source's parent; assignment copies the list only.
// Not thread-safe: each thread works on its own copy.
#pragma once

#include <QList>
#include <QMetaType>
#include <QObject>

class ListInt : public QList<int>, public QObject {
public:
    explicit ListInt(QObject* parent = nullptr) : QObject(parent) {}
    ListInt(const ListInt& other) : QList<int>(other), QObject(other.parent()) {}
    ListInt& operator=(const ListInt& other)
    {
        QList<int>::operator=(other);
        return *this;
    }
    ~ListInt() override = default;
};

Q_DECLARE_METATYPE(ListInt)
