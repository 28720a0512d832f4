/*
 * Builds the finding's text from its check information and bit number, ending with a line feed.
 */
#include "conditions/CheckMsg_Accessory.h"

OMString CheckMsg_Accessory::display() const
{
    OMString text("CheckMsg_Accessory::display() message:incoherent");
    text += getECheckInfo() == 19 ? "input" : "output";
    text += OMString::format(" on bit number %u\n", m_uiBitNumber);
    return text;
}
