// BTCustomProtocolSubFrame: the custom-protocol sub-frame that the result frames of API version 34 and later
// carry behind the data of a tightening or a loosening, and its one decoder for every result codec:
//
//   +0 u16 L2 (the whole sub-frame, this field and the CRC included; 0: the result carries no custom-protocol
//   part; otherwise 22 to 512), +2 16 bytes not read, +18 u16 protocol type (1: a VWXMLProcessInfos),
//   +20 L2 - 22 bytes: the object in the binary serialisation form, L2 - 2 u16 CRC of the first L2 - 2 bytes
//   (Crc16CCITTNimbra, initial value 0).
//
// Locating: a codec copies the sub-frame out of its frame into the zero-filled 512-byte buffer of an object of
// this class, in one of two ways: copyWhole (API 34 to 41: the 512 bytes from the position, whatever L2 says)
// or copyDeclared (API 42 on: the L2 bytes from the position when L2 is at most 512; a longer one leaves the
// buffer zero, so it counts as absent). Either copies only bytes that lie inside the frame view it is given.
//
// Decoding (decode), in this order, messages at ERROR with the method field "extractResultCustomProtocol" and
// the file field the caller gives (its plain source file name):
//   L2 = 0: status 0, nothing stored.
//   L2 from 1 to 21: 8, "Incorrect data size, uiDataSize=<L2>" (SizeWording::Plain) or
//     "Incorrect data size (MIN) uiDataSize=<L2><22" (SizeWording::Bounds).
//   L2 above 512 or beyond the bytes given: 8, no message (Plain) or
//     "Incorrect data size (MAX) uiDataSize=<L2>>512" (Bounds).
//   stored CRC differs: 9, "Incorrect CRC, uiCRC=<stored>, uiRecalculatedCRC=<computed>".
//   protocol type not 1: 7, "Incorrect ProtocolType, uiProtocolType=<type>".
//   the Result's process information is replaced by a new VWXMLProcessInfos (none: 7, "pVWXMLProcessInfos is
//   NULL"), reset to its defaults and read from the object bytes (binary serialisation). An object that cannot
//   be read gives 7, "Incorrect VWXMLProcessInfos, unserialize failed"; the Result keeps the object as far as it
//   was read.
// Every read stays inside the bytes given (a view); nothing throws.
// Not thread-safe: one object per call (it lives on the stack of the codec's operation).
#pragma once

#include "base/Loggable.h"
#include "toolframes/BTFieldCodec.h"

#include <cstdint>

class Result;

class BTCustomProtocolSubFrame {
public:
    // How the size refusals are worded: API 34 to 41 (Plain) or API 42 on (Bounds, naming the violated bound).
    enum class SizeWording : uint8_t { Plain, Bounds };

    static constexpr uint32_t MAX_SIZE = 512;
    static constexpr uint16_t MIN_SIZE = 22;
    static constexpr uint32_t PROTOCOL_TYPE_OFFSET = 18;
    static constexpr uint32_t OBJECT_OFFSET = 20;
    static constexpr uint16_t PROTOCOL_VWXML_PROCESS_INFOS = 1;

    // A zero-filled buffer: decodes as "no custom-protocol part".
    BTCustomProtocolSubFrame();
    BTCustomProtocolSubFrame(const BTCustomProtocolSubFrame&) = delete;
    BTCustomProtocolSubFrame& operator=(const BTCustomProtocolSubFrame&) = delete;
    virtual ~BTCustomProtocolSubFrame() = default;

    // The 512 bytes from the frame offset, as far as they lie inside the frame; the rest stays zero.
    void copyWhole(const BTFieldCodec& frame, uint32_t offset);
    // The L2 bytes from the frame offset when L2 (the u16 there) is at most 512, as far as they lie inside the
    // frame; with a longer L2 (or none readable) the buffer stays zero.
    void copyDeclared(const BTFieldCodec& frame, uint32_t offset);

    // The 512-byte buffer.
    BTFieldCodec fields() const { return BTFieldCodec(itsBuffer, MAX_SIZE); }

    // Decodes the buffer (see above).
    int32_t decode(Result& result, const Loggable& logger, const char* fileField, SizeWording wording) const;
    // Decodes a sub-frame at the start of the given bytes (see above); nothing is read outside them.
    static int32_t decode(Result& result, const BTFieldCodec& subFrame, const Loggable& logger, const char* fileField,
                          SizeWording wording);

private:
    uint8_t itsBuffer[MAX_SIZE];
};
