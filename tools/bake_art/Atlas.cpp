/*
 * Bakes drawings into one atlas: an index of entries and pages, and a single string with the
 * packed pixels. The drawings are cut out in parallel, then their cells are arranged on pages one
 * after another, because each placement depends on those before. The finished pages are painted
 * and packed in parallel, at full and at half size, and appended in page order, so the result does
 * not depend on which task ends first. Layouts count in units, and kFine turns units into pixels
 * of a full-size page.
 */
#include "Atlas.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <deque>

#include "Cutout.h"
#include "Drawing.h"
#include "Support.h"
#include "engine/render/Resample.h"

namespace solvarra::bake {
namespace {

/// In units. Small pages load within a frame and keep little in memory that is not on the screen.
constexpr int kPageSide = 512;

/// The arrangement of one page, in units.
class PageLayout {
public:
    // The cell is borrowed, so the cutouts must outlive the layout and stay where they are until
    // Paint has run.
    struct Place {
        const Bitmap* cell;
        int x;
        int y;
    };

    /// A cell that is larger than usual gets a page to its measure.
    explicit PageLayout(const Bitmap& firstCell) : m_nodes(std::max(kPageSide, firstCell.width / kFine)) {
        // There are as many nodes as units of width, which lets the packer use the full width
        // without running out of them. A first cell of 700 by 100 units gets a page of 700 by 512.
        const int width = static_cast<int>(m_nodes.size());
        stbrp_init_target(&m_packer, width, std::max(kPageSide, firstCell.height / kFine), m_nodes.data(), width);
    }
    // The packer's context holds pointers into itself and into m_nodes, which a copy would leave
    // aimed at the old object. Layouts is a deque for the same reason: adding a page at its end
    // does not move the others.
    PageLayout(const PageLayout&) = delete;
    PageLayout& operator=(const PageLayout&) = delete;

    /// Where a cell with the same pixels lies, if one does.
    std::optional<Place> Find(const Bitmap& cell) const {
        for (const Place& place : m_places) {
            // The width has to match too, since a 2 by 8 cell and a 4 by 4 one could hold the same
            // run of pixels. Equal width and pixel count then imply equal height.
            if (place.cell->width == cell.width && place.cell->pixels == cell.pixels) return place;
        }
        return std::nullopt;
    }

    /// Nothing if there is no room.
    std::optional<Place> Add(const Bitmap& cell) {
        // Whole units: a cell's sides must be multiples of kFine, or the division would reserve
        // less room than Paint fills.
        stbrp_rect rect{.w = cell.width / kFine, .h = cell.height / kFine};
        if (!stbrp_pack_rects(&m_packer, &rect, 1)) return std::nullopt;
        // The page shrinks to what is used: if the cells reach 300 units across, it is painted 300
        // wide, not 512.
        m_width = std::max(m_width, rect.x + rect.w);
        m_height = std::max(m_height, rect.y + rect.h);
        return m_places.emplace_back(Place{&cell, rect.x, rect.y});
    }

    int Width() const { return m_width; }
    int Height() const { return m_height; }

    Bitmap Paint() const {
        Bitmap page{m_width * kFine, m_height * kFine};
        page.pixels.resize(static_cast<std::size_t>(page.width) * page.height);
        for (const auto& [cell, x, y] : m_places) {
            for (std::ptrdiff_t row = 0; row < cell->height; ++row) {
                std::copy_n(cell->pixels.begin() + row * cell->width, cell->width,
                            page.pixels.begin() + (y * kFine + row) * page.width + x * kFine);
            }
        }
        return page;
    }

private:
    std::vector<stbrp_node> m_nodes;
    stbrp_context m_packer{};
    std::vector<Place> m_places;
    int m_width = 0;
    int m_height = 0;
};

using Layouts = std::deque<PageLayout>;

/// Gives the number of the page, from `firstPage` on, and the place on it.
std::pair<std::size_t, PageLayout::Place> PlaceCell(const Bitmap& cell, Layouts& layouts, std::size_t firstPage) {
    // All the pages are searched for an equal cell before any room is taken, so a duplicate shares
    // the earlier place even if a page before it still has space.
    for (std::size_t page = firstPage; page < layouts.size(); ++page) {
        if (const auto place = layouts[page].Find(cell)) return {page, *place};
    }
    for (std::size_t page = firstPage;; ++page) {
        // A new page is made to this cell's measure, so the cell fits on it and the loop ends.
        if (page == layouts.size()) layouts.emplace_back(cell);
        if (const auto place = layouts[page].Add(cell)) return {page, *place};
    }
}

/// Lays the cutouts out on new pages and adds their entries.
void Arrange(const std::vector<const Cutout*>& cutouts, Layouts& layouts, std::vector<atlas::Entry>& entries) {
    // Pages of earlier calls are left alone, so pictures and whites never share one.
    const std::size_t firstPage = layouts.size();
    std::vector<std::pair<std::size_t, PageLayout::Place>> places;
    for (const Cutout* cutout : cutouts) places.push_back(PlaceCell(cutout->cell, layouts, firstPage));

    // Only now are the pages' sizes known.
    for (std::size_t i = 0; i < cutouts.size(); ++i) {
        const auto& [page, place] = places[i];
        const Vec2 unit{1.0 / layouts[page].Width(), 1.0 / layouts[page].Height()};
        const Vec2 topLeft{place.x + kGutter, place.y + kGutter};
        atlas::Entry& entry = entries.emplace_back(cutouts[i]->entry);
        entry.page = static_cast<std::uint32_t>(page);
        // The minimum is the ink's lower edge, as rows count down from the top. On a page of 200
        // by 100 units, ink of 60 by 30 with its top left at (20, 10) gives a minimum of (0.1,
        // 0.4) and a maximum of (0.4, 0.1).
        entry.inkMinOnPage = (topLeft + Vec2{0, cutouts[i]->inkSize.y}) * unit;
        entry.inkMaxOnPage = (topLeft + Vec2{cutouts[i]->inkSize.x, 0}) * unit;
    }
}

std::string PackPixels(const Bitmap& bitmap) {
    return atlas::Pack(std::as_bytes(std::span(bitmap.pixels)));
}

atlas::Chunk Append(const std::string& packed, std::string& file) {
    // The offset is taken before the append: 40 bytes added to a file of 100 give the chunk {100,
    // 40}.
    const atlas::Chunk chunk{static_cast<std::uint32_t>(file.size()), static_cast<std::uint32_t>(packed.size())};
    file += packed;
    return chunk;
}

}  // namespace

Atlas BakeAtlas(const std::vector<const Drawing*>& drawings) {
    // Sized in advance, so that each task writes its own slot and the pointers taken below stay
    // valid.
    std::vector<Cutouts> cutouts(drawings.size());
    ParallelFor(drawings.size(), [&](std::size_t i) { cutouts[i] = CutOut(*drawings[i]); });

    std::vector<const Cutout*> pictures;
    std::vector<const Cutout*> whites;
    for (const auto& [picture, white] : cutouts) {
        pictures.push_back(&picture);
        if (white) whites.push_back(&*white);
    }
    Atlas baked;
    Layouts layouts;
    Arrange(pictures, layouts, baked.index.entries);
    Arrange(whites, layouts, baked.index.entries);

    std::vector<std::string> normal(layouts.size());
    std::vector<std::string> fine(layouts.size());
    ParallelFor(layouts.size(), [&](std::size_t i) {
        const Bitmap page = layouts[i].Paint();
        normal[i] = PackPixels(Halve(page));
        fine[i] = PackPixels(page);
    });
    for (std::size_t i = 0; i < layouts.size(); ++i) {
        baked.index.pages.push_back({.width = layouts[i].Width(),
                                     .height = layouts[i].Height(),
                                     .normal = Append(normal[i], baked.pixels),
                                     .fine = Append(fine[i], baked.pixels)});
    }
    return baked;
}

}  // namespace solvarra::bake
