#pragma once

#include <string>
#include <vector>

#include "engine/assets/AtlasFormat.h"

namespace solvarra::bake {

struct Drawing;

/// The pages of sprites that are shown together.
struct Atlas {
    /// Its pages do not name their file yet.
    atlas::Index index;
    /// The packed pixels that the pages point into.
    std::string pixels;
};

/// Pages are filled in the order given, so the frames of a sequence stay together. Equal frames share their pixels,
/// and silhouettes, which are seldom shown, get pages of their own.
Atlas BakeAtlas(const std::vector<const Drawing*>& drawings);

}  // namespace solvarra::bake
