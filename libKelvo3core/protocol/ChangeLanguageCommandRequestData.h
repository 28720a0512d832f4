// ChangeLanguageCommandRequestData: the command payload that changes the controller's language (the language number
// in the integer id). Made only when a received request frame is decoded: it reads its one field and sends an empty
// payload.
// Not thread-safe: a payload belongs to its frame.
#pragma once

#include "base/ModelAttribute.h"
#include "protocol/CommandRequestData.h"
#include "protocol/TabledRequest.h"

#include <cstdint>

class ChangeLanguageCommandRequestData : public TabledRequest<ChangeLanguageCommandRequestData, CommandRequestData> {
public:
    ChangeLanguageCommandRequestData() = default;

    static void declareFields(PayloadFieldTable<ChangeLanguageCommandRequestData>& table);
    RhpString encode() const override { return RhpString(); }
};
