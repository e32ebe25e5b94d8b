#include "platform/StoreWatch.h"

#include <algorithm>

#include "platform/KeyValueStore.h"

namespace solvarra {
namespace {

/// Tells the news where it is heard, or keeps it until it can be.
template <class... Texts>
void TellOrKeep(const Callback<const Texts&...>& tell, std::optional<std::tuple<Texts...>>& untold, Texts... news) {
    if (tell) {
        tell(news...);
    } else {
        untold.emplace(std::move(news)...);
    }
}

/// Tells what was kept, once it can be heard.
template <class... Texts>
void TellKept(const Callback<const Texts&...>& tell, std::optional<std::tuple<Texts...>>& untold) {
    if (untold && tell) std::apply(tell, *std::exchange(untold, std::nullopt));
}

}  // namespace

void StoreWatch::SetListener(Listener listener) {
    m_listener = std::move(listener);
    if (m_untold && m_listener.onFailing) m_listener.onFailing(*std::exchange(m_untold, std::nullopt));
    TellKept(m_listener.onMoved, m_untoldMove);
    TellKept(m_listener.onMadeAnew, m_untoldMadeAnew);
}

void StoreWatch::FolderMoved(std::string path, std::string where) {
    TellOrKeep(m_listener.onMoved, m_untoldMove, std::move(path), std::move(where));
}

void StoreWatch::FolderMadeAnew(std::string path) {
    m_writeAll = true;
    // After a failure that was told, "written again" tells the rest.
    if (!IsFailing()) m_madeAnew = std::move(path);
    // The store being written now writes the others once it is written; a picture, say, leaves them to the watch.
    if (m_writing || m_retrying) return;
    m_writeAll = false;
    WriteOthers(nullptr, true);
    TellMadeAnew();
}

bool StoreWatch::TellMadeAnew() {
    if (!m_madeAnew || IsFailing()) return false;
    TellOrKeep(m_listener.onMadeAnew, m_untoldMadeAnew, *std::exchange(m_madeAnew, std::nullopt));
    return true;
}

void StoreWatch::LeftAsItIs(KeyValueStore& store, StoreKind kind, std::optional<WriteFailure> refusal) {
    if (refusal) {
        m_left.insert_or_assign(&store, std::pair(kind, std::move(*refusal)));
    } else {
        m_left.erase(&store);
    }
}

bool StoreWatch::IsLeftAsItIs(StoreKind kind) const {
    return std::ranges::any_of(m_left, [&](const auto& left) { return left.second.first == kind; });
}

std::optional<WriteFailure> StoreWatch::RefusalFor(StoreKind kind) const {
    if (kind != StoreKind::Backup) return std::nullopt;
    for (const auto& [store, left] : m_left) {
        if (left.first == StoreKind::Game) return left.second;
    }
    return std::nullopt;
}

void StoreWatch::FoundDamaged(DamagedCopy copy) {
    if (std::ranges::find(m_damaged, copy) != m_damaged.end()) return;
    m_damaged.push_back(std::move(copy));
    if (m_keeper) m_keeper->Keep(m_damaged);
}

std::vector<DamagedCopy> StoreWatch::TakeDamaged() {
    std::vector<DamagedCopy> taken = std::exchange(m_damaged, {});
    if (m_keeper && !taken.empty()) m_keeper->Keep(m_damaged);
    return taken;
}

void StoreWatch::Written(KeyValueStore& store) {
    if (m_writing == &store) m_writing = nullptr;
    const bool wasFailing = m_failing.erase(&store) > 0;
    // Whatever kept the game out of its folder is over.
    m_toldEnd = false;
    if (m_retrying) return;
    const bool told = wasFailing || IsFailing();
    const bool writeAll = std::exchange(m_writeAll, false);
    if (!wasFailing && !writeAll) return;
    WriteOthers(&store, writeAll);
    if (TellMadeAnew() || !told || IsFailing() || std::exchange(m_untold, std::nullopt)) return;
    m_listener.onWrittenAgain();
}

void StoreWatch::WriteOthers(const KeyValueStore* written, bool all) {
    // There is room again, the folder can be written, or it was made anew: what waits in memory can go too.
    m_retrying = true;
    const std::set<KeyValueStore*>& others = all ? m_stores : m_failing;
    for (KeyValueStore* other : std::vector(others.begin(), others.end())) {
        // A store that holds nothing has nothing to lose where its file is missing.
        if (other != written && (!all || !other->Values().empty() || m_failing.contains(other))) other->Flush();
    }
    m_retrying = false;
}

void StoreWatch::NotWritten(KeyValueStore& store, WriteFailure failure) {
    if (m_writing == &store) m_writing = nullptr;
    // A folder made anew is not told as saved there once a failure is told: "written again" tells it.
    m_madeAnew.reset();
    const bool first = m_failing.insert(&store).second && m_failing.size() == 1;
    // Another game on the folder ends the saving there for good: the player hears that, whatever was told before.
    const bool ends = failure.problem == WriteProblem::FolderInUse || failure.problem == WriteProblem::FolderTakenOver;
    if (ends ? std::exchange(m_toldEnd, true) : !first) return;
    if (m_listener.onFailing) {
        m_listener.onFailing(failure);
    } else {
        m_untold = std::move(failure);
    }
}

}  // namespace solvarra
