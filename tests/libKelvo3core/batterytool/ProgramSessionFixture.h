// ProgramSessionFixture: the session fixture over a tool whose mailboxes answer: each write to a reference may
// change what the tool presents there next (a stored-data access request presents the item, a "Mode" request its
// answer), as the tool does. The test gives the answer per request; the calls are kept as by the plain fixture.
// Not thread-safe beyond the fake device: one test thread.
#pragma once

#include "SessionFixture.h"

#include <functional>
#include <map>
#include <utility>

// The tool device whose references answer written requests.
class MailboxToolDevice : public FakeToolDevice {
public:
    // Called after a good write with the reference, the written words and the reference's words (changeable).
    using Responder
        = std::function<void(uint8_t reference, const std::vector<uint16_t>& written, std::vector<uint16_t>& held)>;
    Responder respond;

    uint8_t write(uint8_t reference, uint16_t offset, uint16_t count, const uint16_t* words, uint8_t address) override
    {
        std::lock_guard<std::recursive_mutex> lock(m_mailboxLock);
        const uint8_t result = FakeToolDevice::write(reference, offset, count, words, address);
        if (result == 0 && respond)
            respond(reference, std::vector<uint16_t>(words, words + count), device[reference]);
        return result;
    }

private:
    std::recursive_mutex m_mailboxLock;
};

class ProgramSessionFixture : public SessionFixture {
protected:
    // Items presented in "AccessStoredData" after an access request (kind, index), as the tool's byte stream.
    std::map<std::pair<uint16_t, uint16_t>, std::vector<uint8_t>> storedItems;
    // Items presented in another reference after an access request: reference name per kind.
    std::map<uint16_t, std::string> itemReference;
    // "Mode" answers by request word (the second word of the 4-byte answer).
    std::map<uint16_t, uint16_t> modeAnswers;
    MailboxToolDevice tool;

    ProgramSessionFixture()
    {
        references.push_back({"APStatus", 197, 13, ""});
        // Sizes of the tool's own tables: the selection decoders refuse a reference longer than their record.
        for (ReferenceRow& row : references) {
            if (row.name == "AccessStoredData")
                row.words = 4096;
            else if (row.name == "PSetSelect")
                row.words = 14;
            else if (row.name == "APSelect")
                row.words = 9;
        }
        tool.respond = [this](uint8_t reference, const std::vector<uint16_t>& written, std::vector<uint16_t>& held) {
            answer(reference, written, held);
        };
    }

    // The session over the answering tool, as makeSession builds it.
    Session& makeProgramSession(int version, int32_t family)
    {
        Session& made = createSession(&managerLog, &callback, &tool);
        made.setAlpRefFile(OMString(writeReferenceFile(version)));
        made.init();
        made.setMApplicationVersionLevel(static_cast<uint8_t>((version / 10) * 16 + version % 10));
        made.instanciateBatteryToolAPIAdapter(version);
        made.getItsToolCharacteristics().setTToolFamily(family);
        logs.clear();
        tool.clearCalls();
        return made;
    }

    // "AccessStoredData" the size of the version's local-program record (its decoder takes exactly one record).
    void sizeAccessForLocalPrograms(uint32_t recordBytes)
    {
        for (ReferenceRow& row : references)
            if (row.name == "AccessStoredData")
                row.words = recordBytes / 2;
    }

    std::vector<FakeTarnSession::Call> toolWrites(const std::string& name)
    {
        return tool.callsOf("write", numberOf(name));
    }
    std::vector<FakeTarnSession::Call> toolReads(const std::string& name)
    {
        return tool.callsOf("read", numberOf(name));
    }
    // Every write to the reference as the tool's byte stream, in order.
    std::vector<std::vector<uint8_t>> writtenBytes(const std::string& name)
    {
        std::vector<std::vector<uint8_t>> out;
        for (const FakeTarnSession::Call& call : toolWrites(name))
            out.push_back(bytesOf(call.words));
        return out;
    }
    void presentBytes(const std::string& name, const std::vector<uint8_t>& bytes)
    {
        tool.setWords(numberOf(name), wordsOf(bytes));
    }
    static std::vector<uint8_t> bytesOf(const RhpBinary& record)
    {
        return std::vector<uint8_t>(record.getData(), record.getData() + record.getLength());
    }
    using SessionFixture::bytesOf;

private:
    void answer(uint8_t reference, const std::vector<uint16_t>& written, std::vector<uint16_t>& held)
    {
        if (reference == numberOf("AccessStoredData") && written.size() == 2) {
            const auto key = std::make_pair(written[0], written[1]);
            const auto item = storedItems.find(key);
            if (item == storedItems.end())
                return;
            const auto other = itemReference.find(written[0]);
            if (other != itemReference.end())
                tool.setWords(numberOf(other->second), wordsOf(item->second));
            else
                held = wordsOf(item->second);
        } else if (reference == numberOf("Mode") && !written.empty()) {
            const auto found = modeAnswers.find(written[0]);
            if (found != modeAnswers.end())
                held = {written[0], found->second};
        }
    }
};
