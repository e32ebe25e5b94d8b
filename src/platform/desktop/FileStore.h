#pragma once

#include "platform/KeyValueStore.h"

namespace solvarra {

/// A store kept in one JSON file. A file that cannot be read is set aside as "<path>.damaged" and counts as empty.
class FileStore final : public KeyValueStore {
public:
    explicit FileStore(std::string path);

    bool Flush() override;

private:
    std::string m_path;
};

}  // namespace solvarra
