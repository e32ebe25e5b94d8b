#pragma once

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Callback.h"

namespace solvarra {

class KeyValueStore;

/// What a store keeps: the game, its backup, or the scores and achievements.
enum class StoreKind { Game, Backup, Records };

/// Why a store could not be written, as the player is told it.
enum class WriteProblem { DiskFull, FolderNotWritable };

struct WriteFailure {
    WriteProblem problem = WriteProblem::FolderNotWritable;
    /// Where the store lives.
    std::string folder;
};

/// What was found damaged in a store, and kept apart from it.
struct DamagedCopy {
    StoreKind kind = StoreKind::Game;
    /// The file that holds it, or empty where there are no files.
    std::string path;
};

/// Hears how every store fares. It tells the game when the first of them cannot be written, and when all of them are
/// written again, so that the player hears of a failure once and not at every save. Once one is written, those that
/// failed try again. It keeps what was found damaged until the game asks.
class StoreWatch {
public:
    struct Listener {
        Callback<const WriteFailure&> onFailing;
        Action onWrittenAgain;
    };

    /// A failure that has not been told yet is told at once.
    void SetListener(Listener listener);

    void Written(KeyValueStore& store);
    void NotWritten(KeyValueStore& store, WriteFailure failure);
    /// The store is gone.
    void Forget(KeyValueStore& store) { m_failing.erase(&store); }
    bool IsFailing() const { return !m_failing.empty(); }

    void FoundDamaged(DamagedCopy copy) { m_damaged.push_back(std::move(copy)); }
    /// What was found since the last call.
    std::vector<DamagedCopy> TakeDamaged() { return std::exchange(m_damaged, {}); }

private:
    Listener m_listener;
    std::set<KeyValueStore*> m_failing;
    bool m_retrying = false;
    /// Waits for a listener.
    std::optional<WriteFailure> m_untold;
    std::vector<DamagedCopy> m_damaged;
};

}  // namespace solvarra
