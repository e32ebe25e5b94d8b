#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include "engine/core/Geometry.h"
#include "engine/render/SdlHandles.h"

namespace solvarra {

struct CachedTexture {
    /// Null for a text with nothing to show.
    SdlHandle<SDL_Texture> handle;
    std::size_t pixelCount = 0;
    /// Of a text: where it lies, in canvas units from the centre of its box.
    Rect rect;
};

/// Keeps textures for as long as they are used now and then.
template <class Key, class Hash = std::hash<Key>>
class TextureCache {
public:
    /// Calls `make` if the texture is not there. The result is good until `EndFrame`.
    template <class Make>
    const CachedTexture& Get(const Key& key, Make make) {
        auto found = m_slots.find(key);
        if (found == m_slots.end()) {
            found = m_slots.emplace(key, Slot{make()}).first;
            m_pixelCount += found->second.texture.pixelCount;
        }
        found->second.lastUsed = m_frame;
        return found->second.texture;
    }

    /// Drops, oldest first, what has long been unused or is over the budget, but nothing that this frame has used.
    void EndFrame(std::size_t pixelBudget) {
        while (!m_slots.empty()) {
            const auto oldest = std::min_element(m_slots.begin(), m_slots.end(), [](const auto& a, const auto& b) {
                return a.second.lastUsed < b.second.lastUsed;
            });
            const std::int64_t age = m_frame - oldest->second.lastUsed;
            if (age <= (m_pixelCount > pixelBudget ? 0 : kIdleFrames)) break;
            m_pixelCount -= oldest->second.texture.pixelCount;
            m_slots.erase(oldest);
        }
        ++m_frame;
    }

    void Clear() {
        m_slots.clear();
        m_pixelCount = 0;
    }

private:
    static constexpr std::int64_t kIdleFrames = 1200;

    struct Slot {
        CachedTexture texture;
        std::int64_t lastUsed = 0;
    };

    std::unordered_map<Key, Slot, Hash> m_slots;
    std::size_t m_pixelCount = 0;
    std::int64_t m_frame = 0;
};

}  // namespace solvarra
