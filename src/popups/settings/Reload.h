#pragma once

#include <string_view>

#include "engine/core/Callback.h"

// The two changes that the scene has to be reloaded for. Each tells the player so, and calls `reload` once they have
// closed that message.
namespace solvarra {

enum class eLanguageType;

void ChangeLanguage(eLanguageType language, Action reload);
/// Replaces the game, and its save, with an enciphered save text.
void RestoreBackup(std::string_view saveData, Action reload);

}  // namespace solvarra
