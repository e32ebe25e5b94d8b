/*
 * Delivers messages to one listener per receiver and reads the numbers packed in their text.
 * Attach fills a receiver's slot, and SendMessage calls its listener directly, so the handler has
 * finished when the send returns.
 */
#include "framework/MessageManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace solvarra {
namespace {

// Fields beyond those asked for are ignored. On failure, the fields already read keep their new
// values.
template <class Number>
bool Read(std::string_view msgValue, std::span<Number> fields, std::optional<Number> (*parse)(std::string_view)) {
    std::string_view rest = msgValue;
    for (Number& field : fields) {
        if (rest.empty()) return false;
        const std::string_view text = rest.substr(0, rest.find(','));
        const std::optional<Number> number = parse(text);
        if (!number) {
            Log::Warning("MessageManager:: ReadFields - a field is no number. value: {0}", msgValue);
            return false;
        }
        field = *number;
        // Drops the field and its comma. From "3,12" the first pass removes 2 characters and
        // leaves "12"; the last field has no comma, so the minimum keeps the removal within the
        // text.
        rest.remove_prefix(std::min(text.size() + 1, rest.size()));
    }
    return true;
}

}  // namespace

void MessageManager::Attach(eMessageReceiver receiver, Entry entry) {
    Entry& slot = m_listenerList[static_cast<std::size_t>(receiver)];
    // A second listener is turned away and the first stays attached.
    if (slot.listener) {
        Log::Warning("MessageManager:: AttachListener - key is Already Contains.");
        return;
    }
    slot = std::move(entry);
}

void MessageManager::SendMessage(eMessageReceiver receiver, eMessageType msgType, std::string_view msgValue) {
    Entry& slot = m_listenerList[static_cast<std::size_t>(receiver)];
    if (!slot.listener) {
        const auto count = std::ranges::count_if(m_listenerList, [](const Entry& entry) { return entry.listener; });
        Log::Warning("MessageManager:: SendMessage - key is NOT Contains. key: {0}, list count: {1}", receiver, count);
    } else if (slot.lifetime.expired()) {
        Log::Warning("MessageManager:: SendMessage - obj is null.");
        // The listener is gone, so its pointer must not be followed. Emptying the slot lets
        // another listener attach.
        slot = {};
    } else {
        slot.listener->OnMessage(msgType, msgValue);
    }
}

bool ReadFields(std::string_view msgValue, std::span<int> fields) {
    return Read(msgValue, fields, ParseInt);
}

bool ReadFields(std::string_view msgValue, std::span<float> fields) {
    return Read(msgValue, fields, ParseFloat);
}

}  // namespace solvarra
