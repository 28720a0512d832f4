#include "protocol/UserInfoLogListByTUReadingReplyData.h"

int32_t UserInfoLogListByTUReadingReplyData::decode(char* text, int32_t length)
{
    aBytes.clear();
    if (text == nullptr)
        return -1;
    if (length > 0)
        aBytes.append(text, static_cast<uint32_t>(length));
    return 0;
}
