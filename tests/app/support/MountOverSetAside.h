// From an erase's swap on, a file mounted over the name of the file set aside (as root): the erase cannot remove it.
// Where the machine cannot mount (not root), mounted() is false after the erase, with the reason, for GTEST_SKIP.
#pragma once

#include "database/Datas.h"

#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <sys/mount.h>

namespace apptest {

class MountOverSetAside {
public:
    MountOverSetAside(Datas* datas, const QString& saved, const QString& cover) : itsSaved(saved)
    {
        QFile made(cover);
        EXPECT_TRUE(made.open(QIODevice::WriteOnly));
        datas->setEraseHook([this, cover](Datas::EraseStep step) {
            if (step != Datas::ERASE_SWAPPED)
                return;
            itsMounted = ::mount(QFile::encodeName(cover).constData(), QFile::encodeName(itsSaved).constData(), nullptr,
                                 MS_BIND, nullptr)
                         == 0;
            if (!itsMounted)
                itsRefusal = QString::fromLocal8Bit(std::strerror(errno));
        });
    }
    ~MountOverSetAside() { unmount(); }
    void unmount()
    {
        if (itsMounted) {
            EXPECT_EQ(::umount2(QFile::encodeName(itsSaved).constData(), MNT_DETACH), 0) << std::strerror(errno);
        }
        itsMounted = false;
    }
    bool mounted() const { return itsMounted; }
    std::string refusal() const { return itsRefusal.toStdString(); }

private:
    QString itsSaved;
    bool itsMounted = false;
    QString itsRefusal;
};

} // namespace apptest
