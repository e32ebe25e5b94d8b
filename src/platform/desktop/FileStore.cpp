#include "platform/desktop/FileStore.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "platform/desktop/SafeFile.h"

namespace solvarra {

using nlohmann::json;

FileStore::FileStore(std::string path) : m_path(std::move(path)) {
    std::error_code ignored;
    if (!std::filesystem::exists(m_path, ignored)) return;

    const json content = json::parse(ReadFile(m_path).value_or(""), nullptr, false);
    if (content.is_object() && std::all_of(content.begin(), content.end(), std::mem_fn(&json::is_string))) {
        for (const auto& [key, value] : content.items()) m_values.emplace(key, value.get<std::string>());
        return;
    }
    const std::string aside = m_path + ".damaged";
    Log::Error("FileStore:: FileStore - {0} is damaged and is set aside as {1}", m_path, aside);
    std::filesystem::rename(m_path, aside, ignored);
}

bool FileStore::Flush() {
    return ReplaceFile(m_path, json(m_values).dump(1, ' ', false, json::error_handler_t::replace) + '\n');
}

}  // namespace solvarra
