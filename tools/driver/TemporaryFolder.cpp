/*
 * Lets mkdtemp fill in the X's of m_path in place, so that Path names the real folder; the
 * destructor drops removal errors rather than throw.
 */
#include "driver/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>

#include "engine/core/FatalError.h"

namespace solvarra {

TemporaryFolder::TemporaryFolder() : m_path(std::filesystem::temp_directory_path() / "solvarra-XXXXXX") {
    if (!::mkdtemp(m_path.data())) throw FatalError("cannot make the temporary folder " + m_path);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

}  // namespace solvarra
