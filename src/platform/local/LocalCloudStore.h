/*
 * Reads and changes go straight to the given KeyValueStore, while Synchronize flushes it and posts
 * the outcome to the listener through the AnswerQueue.
 */
#pragma once

#include "platform/KeyValueStore.h"
#include "platform/local/AnswerQueue.h"
#include "platform/services/CloudStore.h"

namespace solvarra {

/// A second store on the same device in place of the cloud. Synchronising writes it.
class LocalCloudStore final : public ICloudStore {
public:
    LocalCloudStore(KeyValueStore& store, AnswerQueue& answers) : m_store(store), m_answers(answers) {}

    void SetListeners(Listeners listeners) override { m_listeners = std::move(listeners); }
    void Synchronize() override {
        // With nothing unwritten, Flush is skipped and success is reported; after a failed Flush
        // the flag stays set, so the next Synchronize tries again.
        m_unwritten = m_unwritten && !m_store.Flush();
        m_answers.Post(m_listeners.onSynchronizeComplete, !m_unwritten);
    }
    std::string Get(std::string_view key) const override { return m_store.Get(key); }
    void Set(std::string_view key, std::string value) override {
        m_store.Set(key, std::move(value));
        // Set even where the value equals the old one.
        m_unwritten = true;
    }
    bool IsEmpty() const override { return m_store.Values().empty(); }

private:
    KeyValueStore& m_store;
    AnswerQueue& m_answers;
    Listeners m_listeners;
    bool m_unwritten = false;
};

}  // namespace solvarra
