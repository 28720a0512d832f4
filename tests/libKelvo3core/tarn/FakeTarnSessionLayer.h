// A session layer for device session tests: it records every transaction a session hands it (the request's
// packets cut by the real transaction, their words and boot bytes, time-out and flags) and completes it on a
// thread of its own with a scripted reply: a status, reply words carried in real GIC reply packets, or a boot
// reply packet with a wait time. The other operations of the session layer are recorded.
#pragma once

#include "../framework/FrameworkTestSupport.h"

#include "tarn/ITarnSessionLayer.h"
#include "tarn/TarnGicPacket.h"
#include "tarn/TarnLlpPacket.h"
#include "tarn/TarnPacketPool.h"
#include "tarn/TarnTransaction.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace sessiontest {

using TarnStackImplementationPkg::TarnTransaction;

// One transaction as the session handed it over.
struct SentRequest {
    uint8_t type = 0;
    uint8_t destination = 0;
    uint8_t source = 0;
    uint8_t messageId = 0;
    uint8_t task = 0;
    uint8_t key = 0;
    // The request's words in host order, gathered from every packet.
    std::vector<uint16_t> words;
    // The bytes of the first GIC packet, or the whole boot request.
    std::vector<uint8_t> bytes;
    uint16_t packets = 0;
    uint16_t replyCapacity = 0;
    uint32_t timeout = 0;
    bool acceptNoReply = false;
};

// How the device answers one transaction.
struct Reply {
    uint8_t status = 0;
    // GIC: the reply's data words; fewer than asked give 125. Unset: as many zeros as asked.
    bool hasWords = false;
    std::vector<uint16_t> words;
    // Boot: the reply packet, type byte first; with status 1 the wait time the boot loader gives.
    std::vector<uint8_t> bootBytes;
    uint32_t waitMs = 0;

    static Reply ok() { return Reply(); }
    static Reply failed(uint8_t status)
    {
        Reply reply;
        reply.status = status;
        return reply;
    }
    static Reply data(std::vector<uint16_t> words)
    {
        Reply reply;
        reply.hasWords = true;
        reply.words = std::move(words);
        return reply;
    }
    static Reply boot(std::vector<uint8_t> bytes, uint8_t status = 0, uint32_t waitMs = 0)
    {
        Reply reply;
        reply.status = status;
        reply.bootBytes = std::move(bytes);
        reply.waitMs = waitMs;
        return reply;
    }
};

class FakeTarnSessionLayer : public TarnStackImplementationPkg::ITarnSessionLayer {
public:
    typedef std::function<Reply(const SentRequest&)> Responder;

    FakeTarnSessionLayer() : itsPool(8), itsWorker([this] { run(); }) {}
    ~FakeTarnSessionLayer() override
    {
        {
            std::lock_guard<std::mutex> hold(itsMutex);
            itsStopping = true;
        }
        itsWake.notify_all();
        itsWorker.join();
    }

    // Replies in order; when none is queued the responder answers, else success with zeros.
    void script(std::vector<Reply> replies)
    {
        std::lock_guard<std::mutex> hold(itsMutex);
        itsReplies.insert(itsReplies.end(), replies.begin(), replies.end());
    }
    void setResponder(Responder responder)
    {
        std::lock_guard<std::mutex> hold(itsMutex);
        itsResponder = std::move(responder);
    }
    std::vector<SentRequest> sent()
    {
        std::lock_guard<std::mutex> hold(itsMutex);
        return itsSent;
    }
    void clearSent()
    {
        std::lock_guard<std::mutex> hold(itsMutex);
        itsSent.clear();
    }
    // The operations called besides sendTransaction, in order ("notifyArq", "disconnectSession 2", ...).
    std::vector<std::string> calls()
    {
        std::lock_guard<std::mutex> hold(itsMutex);
        return itsCalls;
    }
    bool waitForCall(const std::string& call)
    {
        return fwtest::waitUntil([&] {
            const std::vector<std::string> made = calls();
            return std::find(made.begin(), made.end(), call) != made.end();
        });
    }

    void sendTransaction(TarnTransaction* transaction) override
    {
        SentRequest request = record(*transaction);
        std::lock_guard<std::mutex> hold(itsMutex);
        itsSent.push_back(request);
        itsPending.push_back({transaction, request});
        itsWake.notify_all();
    }
    void broadcast(uint8_t task, uint8_t key, const uint16_t* data, uint16_t count) override
    {
        std::lock_guard<std::mutex> hold(itsMutex);
        SentRequest request;
        request.destination = 0;
        request.task = task;
        request.key = key;
        request.words.assign(data, data + count);
        itsSent.push_back(request);
        itsCalls.push_back("broadcast");
    }
    int getMaxAttempts() override { return maxAttempts; }
    void setMaxAttempts(int attempts) override
    {
        maxAttempts = attempts;
        note("setMaxAttempts " + std::to_string(attempts));
    }
    void setBootOptions(uint8_t flag, int mode) override
    {
        note("setBootOptions " + std::to_string(flag) + " " + std::to_string(mode));
    }
    uint16_t getChannel() override { return channel; }
    TarnStackImplementationPkg::TarnSession* getSessionByAddress(uint8_t) override { return nullptr; }
    uint32_t getCommMode() override { return 0; }
    void notifyArq(TarnStackImplementationPkg::TarnSession*) override { note("notifyArq"); }
    void notifyArqCleared(TarnStackImplementationPkg::TarnSession*) override { note("notifyArqCleared"); }
    void sessionDeleted(TarnStackImplementationPkg::TarnSession*) override { note("sessionDeleted"); }
    void disconnectSession(uint8_t address) override { note("disconnectSession " + std::to_string(address)); }
    void disconnectParentSessions(uint8_t parent, int flag) override
    {
        note("disconnectParentSessions " + std::to_string(parent) + " " + std::to_string(flag));
    }
    void resetLink() override { note("resetLink"); }
    void sessionToBoot() override { note("sessionToBoot"); }
    void sessionReturnToApp() override { note("sessionReturnToApp"); }

    std::atomic<int> maxAttempts{3};
    std::atomic<uint16_t> channel{7};

private:
    struct Pending {
        TarnTransaction* transaction;
        SentRequest request;
    };

    void note(const std::string& call)
    {
        std::lock_guard<std::mutex> hold(itsMutex);
        itsCalls.push_back(call);
    }

    SentRequest record(TarnTransaction& transaction)
    {
        SentRequest request;
        request.type = transaction.getType();
        request.destination = transaction.getDestination();
        request.source = transaction.getSource();
        request.messageId = transaction.getMessageId();
        request.task = transaction.getTask();
        request.key = transaction.getKey();
        request.replyCapacity = transaction.getReceiveCapacity();
        request.timeout = transaction.getTimeout();
        request.acceptNoReply = transaction.getAcceptNoReply();
        if (request.type == TarnTransaction::TypeBoot) {
            if (TarnStackImplementationPkg::TarnLlpPacket* packet = transaction.nextBootPacket(&itsPool)) {
                request.bytes.assign(packet->getBytes(), packet->getBytes() + packet->getLength());
                itsPool.release(packet);
                request.packets = 1;
            }
            return request;
        }
        // Every packet of the request, cut by the transaction as the transaction layer would take them.
        do {
            TarnStackImplementationPkg::TarnLlpPacket* packet = transaction.nextPacket(&itsPool);
            if (!packet)
                break;
            const uint8_t* bytes = packet->getBytes();
            const uint16_t payload = bytes[5];
            uint16_t first = 6;
            if (request.packets == 0) {
                request.bytes.assign(bytes, bytes + packet->getLength());
                first = 8;
            }
            for (uint16_t i = first; i + 1 < 6 + payload; i += 2)
                request.words.push_back(static_cast<uint16_t>(bytes[i] | (bytes[i + 1] << 8)));
            itsPool.release(packet);
            ++request.packets;
        } while (transaction.hasMoreToSend());
        return request;
    }

    void run()
    {
        std::unique_lock<std::mutex> hold(itsMutex);
        for (;;) {
            itsWake.wait(hold, [this] { return itsStopping || !itsPending.empty(); });
            if (itsPending.empty())
                return;
            Pending pending = itsPending.front();
            itsPending.pop_front();
            Reply reply;
            if (!itsReplies.empty()) {
                reply = itsReplies.front();
                itsReplies.pop_front();
            } else if (itsResponder) {
                Responder responder = itsResponder;
                hold.unlock();
                reply = responder(pending.request);
                hold.lock();
            }
            hold.unlock();
            answer(*pending.transaction, pending.request, reply);
            hold.lock();
        }
    }

    void answer(TarnTransaction& transaction, const SentRequest& request, const Reply& reply)
    {
        if (request.type == TarnTransaction::TypeBoot) {
            if (!reply.bootBytes.empty()) {
                TarnStackImplementationPkg::TarnLlpPacket packet;
                packet.setBytes(reply.bootBytes.data(), static_cast<uint16_t>(reply.bootBytes.size()));
                transaction.receiveBoot(&packet);
            }
            if (reply.status == TarnTransaction::StatusBootBusy)
                transaction.setWaitTime(reply.waitMs);
            transaction.setStatus(reply.status);
            transaction.complete();
            return;
        }
        if (reply.status == 0 && request.replyCapacity > 0) {
            std::vector<uint16_t> words = reply.hasWords ? reply.words
                                                         : std::vector<uint16_t>(request.replyCapacity, 0);
            // A header word, then the data in packets of at most 100 words.
            words.insert(words.begin(), 0x0001);
            uint8_t counter = 1;
            for (std::size_t at = 0; at < words.size();) {
                const std::size_t n = std::min<std::size_t>(100, words.size() - at);
                TarnStackImplementationPkg::TarnLlpPacket* packet = itsPool.makeData(
                    request.source, request.destination, request.messageId, counter, 0, at + n < words.size(),
                    static_cast<uint16_t>(n), words.data() + at);
                if (packet) {
                    transaction.pushPacket(packet);
                    itsPool.release(packet);
                }
                counter = TarnStackImplementationPkg::TarnGicPacket::nextCounter(counter);
                at += n;
            }
        }
        transaction.setStatus(reply.status);
        transaction.complete();
    }

    TarnStackImplementationPkg::TarnPacketPool itsPool;
    std::mutex itsMutex;
    std::condition_variable itsWake;
    bool itsStopping = false;
    std::deque<Pending> itsPending;
    std::deque<Reply> itsReplies;
    Responder itsResponder;
    std::vector<SentRequest> itsSent;
    std::vector<std::string> itsCalls;
    // Declared last: it starts once everything above exists.
    std::thread itsWorker;
};

} // namespace sessiontest
