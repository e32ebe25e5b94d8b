#pragma once

#include "framework/TapToClosePopup.h"

namespace solvarra {

struct OtherGame;

/// The maker's other games, as far as the build was given any. A tap on one opens its page in the store.
class PelloranPopup : public TapToClosePopup {
public:
    void Build(Node& root);

private:
    void BuildEntry(Node& parent, std::string_view name, float y, const OtherGame& entry);
    static void OnClickEntry(const OtherGame& entry);
};

}  // namespace solvarra
