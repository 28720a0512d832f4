// Arbitrary byte streams, delivered in pieces, through the controller client's receive loop: the frames cut
// from them are decoded and dispatched into the client's signals. The first byte sets the size of the pieces.
// The log records are still made but not written: a long run would otherwise write gigabytes of them.
#include "base/Loggable.h"
#include "client/CommClient.h"

#include <QBuffer>
#include <QCoreApplication>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_client_receive";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    static const bool quiet = [] {
        Loggable::state().setOn(false);
        return true;
    }();
    (void)quiet;
    if (size < 1)
        return 0;
    const int piece = 1 + data[0] % 64;
    const QByteArray stream(reinterpret_cast<const char*>(data + 1), static_cast<int>(size - 1));
    CommClient client(nullptr);
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    for (int at = 0; at < stream.size(); at += piece) {
        const qint64 position = buffer.pos();
        buffer.seek(buffer.size());
        buffer.write(stream.mid(at, piece));
        buffer.seek(position);
        client.receiveFrames(buffer);
    }
    return 0;
}
