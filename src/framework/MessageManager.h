#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Format.h"
#include "engine/core/Singleton.h"
#include "framework/Messages.h"

namespace solvarra {

class IMessageable {
public:
    /// `msgValue` is empty or holds numbers joined by commas. It lasts only for the call.
    virtual void OnMessage(eMessageType msgType, std::string_view msgValue) = 0;

protected:
    virtual ~IMessageable() = default;
};

/// Carries messages between the big parts of the scene, so that they need not know each other. A message is handled
/// inside the send, and its handler may send others.
class MessageManager : public Singleton<MessageManager> {
public:
    /// The first listener of a receiver keeps it.
    template <class Listener>
    void AttachListener(eMessageReceiver receiver, Listener* listener) {
        Attach(receiver, {listener, listener->Lifetime()});
    }

    void SendMessage(eMessageReceiver receiver, eMessageType msgType, std::string_view msgValue = {});
    void Clear() { m_listenerList = {}; }

private:
    struct Entry {
        IMessageable* listener = nullptr;
        std::weak_ptr<const void> lifetime;
    };

    void Attach(eMessageReceiver receiver, Entry entry);

    std::array<Entry, ToInt(eMessageReceiver::Count) + 1> m_listenerList;
};

/// Joins a message's fields with commas. Pass an enumeration's value through `ToInt`.
template <class... Fields>
std::string MessageValue(const Fields&... fields) {
    static_assert((!std::is_enum_v<Fields> && ...));
    std::string value;
    ((value += value.empty() ? "" : ",", value += Format("{0}", fields)), ...);
    return value;
}

/// Sends a message with these fields, if any: `Send(eMessageReceiver::MyCharacter, type, seat, customerIndex)`.
template <class... Fields>
void Send(eMessageReceiver receiver, eMessageType msgType, const Fields&... fields) {
    MessageManager::Instance().SendMessage(receiver, msgType, MessageValue(fields...));
}

/// Fills `fields` from the front of a message's value. False if it has too few, or (logged) one that is no number.
bool ReadFields(std::string_view msgValue, std::span<int> fields);
bool ReadFields(std::string_view msgValue, std::span<float> fields);

/// `if (const auto fields = ReadFields<int, 2>(msgValue)) { const auto [seat, count] = *fields; ... }`
template <class Number, std::size_t Count>
std::optional<std::array<Number, Count>> ReadFields(std::string_view msgValue) {
    std::array<Number, Count> fields{};
    return ReadFields(msgValue, std::span<Number>(fields)) ? std::optional(fields) : std::nullopt;
}

/// The first field alone.
template <class Number = int>
std::optional<Number> ReadField(std::string_view msgValue) {
    const auto fields = ReadFields<Number, 1>(msgValue);
    return fields ? std::optional(fields->front()) : std::nullopt;
}

}  // namespace solvarra
