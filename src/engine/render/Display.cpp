/*
 * Opens an SDL window or a hidden surface, turns SDL's events into canvas input and passes draw
 * lists to the painter. Both constructors build one `State`, whose `Measure` sets the viewport and
 * mouse scale that input and drawing rely on, so it runs again whenever the window reports a
 * change. A frame goes through `Draw` and then `Present`, while `Capture` draws and reads the
 * pixels back without presenting.
 */
#include "engine/render/Display.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "engine/assets/Resources.h"
#include "engine/render/Painter.h"
#include "engine/render/SdlHandles.h"

#ifdef SOLVARRA_SANITIZE
// Once the OpenGL driver is unloaded, whatever it still holds would be reported as leaked, and without names.
extern "C" int dlclose(void*) {
    return 0;
}
#endif

namespace solvarra {
namespace {

constexpr std::string_view kIcon = "Images/Icon/AppIcon";
constexpr Color kBarColor = Color::Hex(0x2B1D17);
/// Room left on the desktop for the window's title bar and frame.
constexpr int kFrameAllowance = 48;
// Serves twice: as the floor for the opening height and as the least height the player can shrink
// the window to.
constexpr int kLeastHeight = 370;

enum class Visibility { Shown, Hidden };

/// Keeps SDL's video going while it exists.
class Video {
public:
    explicit Video(Visibility visibility) {
        // An override left by an earlier hidden display would outrank the plain hint set below for
        // a window, so it is cleared first.
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        if (visibility == Visibility::Hidden) {
            // Override priority wins even over a driver named in the environment, which a plain
            // hint does not.
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            // Otherwise SDL would turn an interrupt signal into a quit event instead of letting it
            // end the process.
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        } else {
            // Left to choose, SDL would settle for a driver that shows nothing.
            SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
        }
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
        // Plain texturing is all that is needed, and compiling SDL's shaders would cost start-up time and memory.
        SDL_SetHint(SDL_HINT_RENDER_OPENGL_SHADERS, "0");
        // SDL turns batching off by default once a render driver is named, as it is above, so it
        // has to be asked for.
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        // The click that brings the window to the front also counts as a click in the game.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) ThrowSdlError("There is no display to show the game on");
        SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
        // Quads are painted in list order, so no depth buffer is needed.
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        SDL_StopTextInput();
    }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

// Keeps the proportions of the reference size; the width is rounded down to whole units.
SDL_Point PhoneShape(int height) {
    const Vec2 shape = Viewport::kReferenceSize;
    return {static_cast<int>(static_cast<float>(height) * shape.x / shape.y), height};
}

SDL_Point TallestWindow() {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) ThrowSdlError("There is no display to show the game on");
    // A usable height of 1040 gives a window 992 high; anything below 418 gives 370.
    return PhoneShape(std::max(desktop.h - kFrameAllowance, kLeastHeight));
}

// The window starts hidden, so that its icon and least size are set before it appears. For a
// hidden display it simply stays that way.
SdlHandle<SDL_Window> MakeWindow(const std::string& title, SDL_Point size) {
    SdlHandle<SDL_Window> window(
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) ThrowSdlError("Cannot open a window with OpenGL");
    return window;
}

SdlHandle<SDL_Renderer> MakeRenderer(SDL_Window& window, Visibility visibility) {
    // A hidden display never presents, so it has no refresh to wait for.
    const Uint32 pacing = visibility == Visibility::Shown ? SDL_RENDERER_PRESENTVSYNC : 0;
    SdlHandle<SDL_Renderer> renderer(SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | pacing));
    if (!renderer) ThrowSdlError("Cannot draw with OpenGL");
    return renderer;
}

}  // namespace

// The order of the members matters: each of video, window, renderer and painter needs the one
// before it, and they are destroyed in reverse, so SDL's video ends last.
struct Display::State {
    Visibility visibility;
    Video video;
    SdlHandle<SDL_Window> window;
    SdlHandle<SDL_Renderer> renderer;
    Painter painter;
    Viewport viewport;
    Color backdrop = kBarColor;
    /// The mouse counts in the desktop's points, which on a HiDPI screen are larger than pixels.
    float pixelsPerPoint = 1;

    State(Resources& resources, const std::string& title, std::optional<SDL_Point> hiddenSize)
        : visibility(hiddenSize ? Visibility::Hidden : Visibility::Shown),
          video(visibility),
          window(MakeWindow(title, hiddenSize ? *hiddenSize : TallestWindow())),
          renderer(MakeRenderer(*window, visibility)),
          painter(*renderer, resources.Sprites(), resources.Text()) {
        Measure();
    }

    void Measure() {
        SDL_Point pixels{};
        SDL_Point points{};
        SDL_GetRendererOutputSize(renderer.get(), &pixels.x, &pixels.y);
        SDL_GetWindowSize(window.get(), &points.x, &points.y);
        viewport = Viewport::Fit(pixels.x, pixels.y);
        // A window 720 points high with 1440 pixels gives 2. The `max` prevents a division by zero
        // when the height is reported as 0.
        pixelsPerPoint = static_cast<float>(pixels.y) / static_cast<float>(std::max(points.y, 1));
    }

    // The half aims at the middle of a point: at 2 pixels per point, point 10 covers pixels 20 to
    // 22 and maps to 21.
    Vec2 ToCanvas(int x, int y) const { return viewport.ToCanvas((Vec2{x, y} + Vec2{0.5, 0.5}) * pixelsPerPoint); }

    std::optional<InputEvent> Translate(const SDL_Event& event) const {
        using Kind = InputEvent::Kind;
        switch (event.type) {
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
                return InputEvent{event.button.state == SDL_PRESSED ? Kind::PointerDown : Kind::PointerUp,
                                  ToCanvas(event.button.x, event.button.y)};
            case SDL_MOUSEMOTION: return InputEvent{Kind::PointerMove, ToCanvas(event.motion.x, event.motion.y)};
            case SDL_MOUSEWHEEL:
                return InputEvent{Kind::Wheel, ToCanvas(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY};
            case SDL_KEYDOWN:
                // A held key sends repeats, which are dropped so that one press goes back one
                // step.
                if (event.key.keysym.sym != SDLK_ESCAPE || event.key.repeat) return std::nullopt;
                return InputEvent{Kind::Back};
            default: return std::nullopt;
        }
    }

    Bitmap ReadPixels(const SDL_Rect& area) const {
        Bitmap bitmap{area.w, area.h, std::vector<std::uint32_t>(static_cast<std::size_t>(area.w) * area.h)};
        // The format matches the layout of `Bitmap`, and rows follow each other without padding,
        // hence four bytes times the width.
        if (SDL_RenderReadPixels(renderer.get(), &area, SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), area.w * 4)) {
            ThrowSdlError("Cannot read the screen");
        }
        return bitmap;
    }
};

Display::Display(Resources& resources, const std::string& title)
    : m_state(std::make_unique<State>(resources, title, std::nullopt)) {
    SDL_Window* window = m_state->window.get();
    if (const Sprite* icon = resources.FindSprite(kIcon)) {
        SDL_SetWindowIcon(window, MakeSurface(resources.Sprites().LoadInk(*icon, Density::Normal)).get());
    }
    const SDL_Point least = PhoneShape(kLeastHeight);
    SDL_SetWindowMinimumSize(window, least.x, least.y);
    SDL_ShowWindow(window);
    // The desktop may give the window another size than was asked for, so it is measured again
    // once shown.
    m_state->Measure();
}

Display::Display(Resources& resources, int width, int height)
    : m_state(std::make_unique<State>(resources, "", SDL_Point{width, height})) {}

// Defined here because `unique_ptr` needs the complete `State` to destroy it.
Display::~Display() = default;

DisplayEvents Display::Poll(int waitMilliseconds) {
    DisplayEvents events;
    // With a null event SDL only waits and leaves what came in the queue, for the loop below to
    // read.
    if (waitMilliseconds > 0) SDL_WaitEventTimeout(nullptr, waitMilliseconds);
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) events.closeRequested = true;
        // Done for any window event and before later ones are translated, so a click queued behind
        // a resize uses the new viewport.
        if (event.type == SDL_WINDOWEVENT) m_state->Measure();
        if (const std::optional<InputEvent> input = m_state->Translate(event)) events.input.push_back(*input);
    }
    return events;
}

bool Display::IsMinimised() const {
    return (SDL_GetWindowFlags(m_state->window.get()) & SDL_WINDOW_MINIMIZED) != 0;
}

const Viewport& Display::GetViewport() const {
    return m_state->viewport;
}

void Display::SetBackdrop(Color color) {
    m_state->backdrop = color;
}

void Display::Draw(const DrawList& frame) {
    m_state->painter.Paint(frame, m_state->viewport, m_state->backdrop);
}

void Display::Present() {
    if (m_state->visibility == Visibility::Hidden) {
        // Asking for any one pixel makes the driver finish them all.
        m_state->ReadPixels({0, 0, 1, 1});
    } else {
        SDL_RenderPresent(m_state->renderer.get());
    }
}

Bitmap Display::Capture(const DrawList& frame) {
    Draw(frame);
    const Viewport& viewport = m_state->viewport;
    // Read before any `Present`, since the back buffer's content is not dependable after one.
    return m_state->ReadPixels({viewport.x, viewport.y, viewport.width, viewport.height});
}

}  // namespace solvarra
