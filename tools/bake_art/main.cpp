// Bakes folders of <Group>/<Name>.svg into the atlases and the index that the game loads.
//
// An atlas is named by a digest of its drawings and of this program, so one that exists is up to date. If
// SOLVARRA_BAKE_CACHE names a folder, atlases are also kept there, for other build folders to take.

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <map>
#include <set>

#include "Atlas.h"
#include "Drawing.h"
#include "Support.h"

namespace solvarra::bake {
namespace {

namespace fs = std::filesystem;

/// The two files of a baked atlas.
struct AtlasFiles {
    fs::path pixels;
    fs::path index;

    AtlasFiles(const fs::path& folder, const std::string& digest)
        : pixels(folder / (digest + ".atlas")), index(folder / (digest + ".index")) {}

    // A missing file, or an index that ReadIndex does not accept, counts as no atlas, so the
    // caller makes a new one. A file that exists but cannot be read throws.
    std::optional<Atlas> Load() const {
        if (!fs::exists(pixels) || !fs::exists(index)) return std::nullopt;
        std::optional<atlas::Index> read = atlas::ReadIndex(ReadWhole(index));
        if (!read) return std::nullopt;
        return Atlas{std::move(*read), ReadWhole(pixels)};
    }

    void Save(const Atlas& baked) const {
        fs::create_directories(pixels.parent_path());
        // The index goes last: if saving stops in between, Load finds no index beside the new
        // pixels and the atlas is made again.
        ReplaceFile(pixels, baked.pixels);
        ReplaceFile(index, atlas::WriteIndex(baked.index));
    }
};

// An unset or empty variable means no cache. Otherwise a miss is stored under the same digest for
// the next build folder.
Atlas FetchOrBake(const std::vector<const Drawing*>& drawings, const std::string& digest) {
    const char* cacheFolder = std::getenv("SOLVARRA_BAKE_CACHE");
    if (!cacheFolder || !*cacheFolder) return BakeAtlas(drawings);

    const AtlasFiles cache(cacheFolder, digest);
    if (std::optional<Atlas> cached = cache.Load()) return std::move(*cached);
    Atlas baked = BakeAtlas(drawings);
    cache.Save(baked);
    return baked;
}

void Merge(atlas::Index part, const std::string& file, atlas::Index& whole) {
    for (atlas::Entry& entry : part.entries) {
        // Page numbers count within the part, so they are shifted by the pages already there: page
        // 1 becomes 4 after three pages. The part's own pages must therefore be added afterwards.
        entry.page += static_cast<std::uint32_t>(whole.pages.size());
        whole.entries.push_back(entry);
    }
    for (atlas::Page& page : part.pages) {
        page.file = atlas::ToFixedText(file);
        whole.pages.push_back(page);
    }
}

void RemoveAllBut(const std::set<fs::path>& wanted, const fs::path& folder) {
    for (const fs::directory_entry& file : fs::directory_iterator(folder)) {
        const fs::path extension = file.path().extension();
        // Files with other extensions are left alone. The paths compare equal because the wanted
        // ones were built from the same folder.
        if ((extension == ".atlas" || extension == ".index") && !wanted.contains(file)) fs::remove(file);
    }
}

void Bake(const std::vector<fs::path>& sources, const fs::path& folder) {
    const std::vector<Drawing> drawings = ReadDrawings(sources);
    // The map orders the atlases by name, and their members keep the order by path, so the same
    // input gives the same digests and page numbers.
    std::map<std::string, std::vector<const Drawing*>> byAtlas;
    for (const Drawing& drawing : drawings) byAtlas[drawing.atlas].push_back(&drawing);

    // The running executable itself, so a changed program gives every atlas a new name.
    const std::string bakerDigest = Digest(ReadWhole("/proc/self/exe"));
    const fs::path indexFile = folder / atlas::kIndexFile;
    std::set<fs::path> wanted{indexFile};
    atlas::Index index;
    for (const auto& [name, members] : byAtlas) {
        std::string digests = bakerDigest;
        for (const Drawing* drawing : members) digests += drawing->digest;
        const std::string digest = Digest(digests);

        const AtlasFiles files(folder, digest);
        std::optional<Atlas> baked = files.Load();
        // The cache is asked only if the output folder lacks the atlas. Here emplace also fills
        // `baked`, which the merge needs in either case.
        if (!baked) files.Save(baked.emplace(FetchOrBake(members, digest)));
        Merge(std::move(baked->index), files.pixels.filename(), index);
        wanted.insert({files.pixels, files.index});
    }

    // Entries can be reordered freely since they refer to pages by number; the pages themselves
    // must stay where they are.
    std::sort(index.entries.begin(), index.entries.end(),
              [](const auto& a, const auto& b) { return atlas::ToView(a.path) < atlas::ToView(b.path); });
    // Without any drawings no atlas has been saved, and the folder may not exist yet.
    fs::create_directories(folder);
    // The new index must be in place before old atlases go, or a stop in between would leave an
    // index that names removed files.
    ReplaceFile(indexFile, atlas::WriteIndex(index));
    RemoveAllBut(wanted, folder);
}

}  // namespace
}  // namespace solvarra::bake

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "Usage: solvarra-bake-art ASSET_DIR SOURCE_DIR...\n";
        return EXIT_FAILURE;
    }
    try {
        solvarra::bake::Bake({argv + 2, argv + argc}, std::filesystem::path(argv[1]) / solvarra::atlas::kFolder);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
