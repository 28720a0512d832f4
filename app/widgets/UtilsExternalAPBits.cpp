#include "utils/AppLog.h"
#include "utils/Utils.h"

#include <QComboBox>
#include <QIcon>

namespace {

const char* const kUtilsExternalAPBitsUnit = "Utils";

// The logical input code of an external assembly-process bit: bits 1 to 10 are inputs 85 to 94, bits 11 to
// 50 inputs 226 to 265.
int externalAPBitInputCode(int bit)
{
    return bit <= 10 ? bit + 84 : bit + 215;
}

} // namespace

void Utils::fillExternalAPBitItems(QComboBox* pCbx)
{
    if (!pCbx) {
        APP_CRITICAL(kUtilsExternalAPBitsUnit, QStringLiteral(" error : pCbx is NULL !"));
        return;
    }
    for (int bit = 1; bit <= 50; ++bit)
        pCbx->addItem(QIcon(), getSExternalAPBit(bit), externalAPBitInputCode(bit));
}
