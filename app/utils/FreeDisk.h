// FreeDisk: whether the disk that holds a folder has the room a job asks for, and the text that tells the user
// what the job needs there and what is free.
// Thread-safe (it only reads the file system).
#pragma once

#include <QString>

class FreeDisk {
public:
    // Whether the disk holding folder has neededBytes free (true also when its free room cannot be read). text is
    // "The <job> needs N MB of free disk in <folder>; M MB are free." either way (N rounded up), for the user
    // when there is no room and for the log otherwise.
    static bool hasRoom(const QString& job, const QString& folder, qint64 neededBytes, QString& text);
};
