#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Viewport.h"

namespace solvarra {

class Resources;

/// What the player and the desktop have done since the last look.
struct DisplayEvents {
    /// In canvas units.
    std::vector<InputEvent> input;
    bool closeRequested = false;
};

/// Where frames are drawn: a window on the desktop, or a surface that nobody sees. There is one at a time, and
/// `resources` must outlive it. Making one throws `FatalError` if there is no display or no OpenGL, and drawing
/// throws it if an atlas page is damaged.
class Display : public IScreen {
public:
    /// Opens a resizable window, as tall as the desktop allows.
    Display(Resources& resources, const std::string& title);
    /// Makes a hidden surface of that many pixels, which needs no desktop.
    Display(Resources& resources, int width, int height);
    ~Display() override;

    /// Waits up to `waitMilliseconds` for something to happen, and follows the window's size.
    DisplayEvents Poll(int waitMilliseconds = 0);
    bool IsMinimised() const;
    const Viewport& GetViewport() const;

    /// The colour of the bars, and of whatever a frame leaves uncovered.
    void SetBackdrop(Color color);
    void Draw(const DrawList& frame);
    /// Shows what was drawn. A window waits for the screen's refresh where the driver can; a hidden surface waits
    /// until the pixels are finished.
    void Present();
    /// Draws the frame without showing it and gives the viewport's pixels, without the bars.
    Bitmap Capture(const DrawList& frame) override;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

}  // namespace solvarra
