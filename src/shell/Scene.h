#pragma once

namespace solvarra {

/// The scenes' numbers for `Engine::LoadScene`, in the order of `Game::Scenes`.
inline constexpr int kMainScene = 0;
inline constexpr int kLoadingScene = 1;

}  // namespace solvarra
