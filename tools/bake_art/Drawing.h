#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace solvarra::bake {

/// One SVG file, and what the attributes of its root ask for.
struct Drawing {
    std::filesystem::path file;
    std::string svg;
    /// Of its path and its content.
    std::string digest;

    /// "Images/Icon/IconGold".
    std::string path;
    /// The path of the white silhouette to derive, if any.
    std::string whitePath;
    /// Drawings with the same atlas share pages.
    std::string atlas;
    Vec2 size;
    Borders slice;
    /// How far in from its edges its dark rim reaches, in canvas units.
    float outline = 0;
    bool mayTouchEdge = false;
    bool points = false;

    std::runtime_error Error(const std::string& problem) const {
        return std::runtime_error(file.string() + ": " + problem);
    }
};

/// Every <Group>/<Name>.svg of the folders, sorted by path. Throws if one is malformed or a name is used twice.
std::vector<Drawing> ReadDrawings(const std::vector<std::filesystem::path>& folders);

}  // namespace solvarra::bake
