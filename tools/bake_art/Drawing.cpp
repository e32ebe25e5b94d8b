/*
 * Collects the SVG files of the source folders, reads each into a Drawing with the settings on its
 * root element, and checks the whole set for clashing names. The list is complete before the
 * parallel reading starts, so each call changes just its own element and none of them moves.
 * Sorting has to wait until the paths are filled in, and makes the result independent of the order
 * in which folders are listed.
 */
#include "Drawing.h"

#include <algorithm>
#include <array>
#include <map>
#include <pugixml.hpp>
#include <sstream>

#include "Support.h"
#include "engine/assets/AtlasFormat.h"

namespace solvarra::bake {
namespace {

namespace fs = std::filesystem;

/// At the fine density this is just within the texture size that every graphics card takes.
constexpr float kLargestSide = 4000;

std::array<float, 4> FourNumbers(const Drawing& drawing, const pugi::xml_node& root, const char* attribute) {
    std::array<float, 4> numbers{};
    std::istringstream stream(root.attribute(attribute).value());
    // Numbers are parted by white space: "0 0 64 64" passes, while "0,0,64,64" fails at the first
    // comma. A missing attribute reads as empty text and fails as well.
    for (float& number : numbers) stream >> number;
    if (!stream) throw drawing.Error(std::string(attribute) + " needs four numbers");
    return numbers;
}

std::string ResourcePath(const Drawing& drawing, const std::string& groupAndName) {
    std::string path = std::string(atlas::kFolder) + "/" + groupAndName;
    if (std::count(groupAndName.begin(), groupAndName.end(), '/') != 1) {
        throw drawing.Error(groupAndName + " is not of the form Group/Name");
    }
    // The index holds paths as fixed text, so a path must come back from that form unchanged.
    if (atlas::ToView(atlas::ToFixedText(path)) != path) throw drawing.Error(groupAndName + " is too long a name");
    return path;
}

void Read(Drawing& drawing) {
    drawing.svg = ReadWhole(drawing.file);
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(drawing.svg.data(), drawing.svg.size());
    if (!parsed) throw drawing.Error(parsed.description());
    const pugi::xml_node root = document.document_element();

    const std::string group = drawing.file.parent_path().filename();
    drawing.path = ResourcePath(drawing, group + "/" + drawing.file.stem().string());
    // With the path included, a renamed file gets a new digest even if its content is the same.
    drawing.digest = Digest(drawing.path + drawing.svg);
    drawing.atlas = root.attribute("data-atlas").as_string(group.c_str());
    // The mere presence of data-slice is enough, whereas data-bleed must hold a true value.
    drawing.mayTouchEdge = root.attribute("data-bleed").as_bool() || root.attribute("data-slice");
    drawing.points = root.attribute("data-points").as_bool();
    if (const auto white = root.attribute("data-white")) drawing.whitePath = ResourcePath(drawing, white.value());

    const auto [x, y, width, height] = FourNumbers(drawing, root, "viewBox");
    if (std::min(width, height) < 1 || std::max(width, height) > kLargestSide) {
        throw drawing.Error("the viewBox is too small or too large");
    }
    drawing.size = {width, height};

    if (root.attribute("data-slice")) {
        const auto [left, top, right, bottom] = FourNumbers(drawing, root, "data-slice");
        // Borders may meet but not cross: 30 and 34 fit a width of 64.
        if (left + right > width || top + bottom > height) throw drawing.Error("its slice borders overlap");
        drawing.slice = {left, top, right, bottom};
    }
    drawing.outline = root.attribute("data-outline").as_float();
    // Rims from opposite sides must leave something between them, so a shorter side of 20 takes an
    // outline below 10.
    if (drawing.outline < 0 || 2 * drawing.outline >= std::min(width, height)) {
        throw drawing.Error("its outline is not within it");
    }
}

void RequireUniqueNames(const std::vector<Drawing>& drawings) {
    std::map<std::string, const Drawing*> owners;
    for (const Drawing& drawing : drawings) {
        for (const std::string& path : {drawing.path, drawing.whitePath}) {
            if (path.empty()) continue;
            // The last part alone must be unique, across groups and silhouettes too: A/Gold and
            // B/Gold clash. A failed emplace keeps the first owner, which the message then names.
            const auto [owner, isNew] = owners.emplace(path.substr(path.rfind('/') + 1), &drawing);
            if (!isNew)
                throw drawing.Error("the name " + owner->first + " is taken by " + owner->second->file.string());
        }
    }
}

}  // namespace

std::vector<Drawing> ReadDrawings(const std::vector<fs::path>& folders) {
    std::vector<Drawing> drawings;
    for (const fs::path& folder : folders) {
        for (const fs::directory_entry& group : fs::directory_iterator(folder)) {
            if (!group.is_directory()) continue;
            for (const fs::directory_entry& file : fs::directory_iterator(group)) {
                // Just the files directly within a group folder count, and the extension must be
                // in lower case.
                if (file.path().extension() == ".svg") drawings.push_back({.file = file});
            }
        }
    }
    ParallelFor(drawings.size(), [&](std::size_t i) { Read(drawings[i]); });
    std::sort(drawings.begin(), drawings.end(), [](const Drawing& a, const Drawing& b) { return a.path < b.path; });
    RequireUniqueNames(drawings);
    return drawings;
}

}  // namespace solvarra::bake
