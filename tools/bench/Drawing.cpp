// The figures of drawing alone: the start-up, and the scene layer against plain SDL on the same picture.

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <vector>

#include "bench/Figures.h"
#include "bench/Timing.h"
#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SpriteLibrary.h"
#include "engine/core/FatalError.h"
#include "engine/render/Display.h"
#include "engine/render/SdlHandles.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "platform/desktop/DesktopPlatform.h"
#include "shell/Game.h"

namespace solvarra {
namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 1480;
constexpr std::string_view kBackground = "Images/Background/UIRestaurantRoad00";
constexpr std::string_view kBall = "Images/Icon/IconGoldLarge";
constexpr int kBallCount = 400;
constexpr float kBallSide = 128;
constexpr float kBallScale = 0.8F;
constexpr float kBallAlpha = 0.7F;
/// Every fourth ball turns, by so much a frame.
constexpr int kTurningEvery = 4;
constexpr float kDegreesPerFrame = 3;

/// Where the balls lie: spread over the screen by a fixed sequence, so that every run draws the same.
struct Ball {
    Vec2 centre;
    float rotation = 0;
};

std::vector<Ball> PlaceBalls() {
    std::vector<Ball> balls;
    std::uint32_t state = 12345;
    const auto next = [&state](float range) {
        state = state * 1664525U + 1013904223U;
        return static_cast<float>(state >> 8) / static_cast<float>(1U << 24) * range - range / 2;
    };
    for (int i = 0; i < kBallCount; ++i) balls.push_back({{next(kWidth), next(kHeight)}, next(360)});
    return balls;
}

void Turn(std::vector<Ball>& balls) {
    for (std::size_t i = 0; i < balls.size(); i += kTurningEvery) balls[i].rotation += kDegreesPerFrame;
}

const Sprite& FindSprite(const Resources& resources, std::string_view path) {
    const Sprite* sprite = resources.FindSprite(path);
    if (!sprite) throw FatalError(std::string("the bench lacks the sprite ") + std::string(path));
    return *sprite;
}

/// Median of `frames` frames of `draw`, after a few to warm up.
double MedianFrame(BenchPace pace, const std::function<void()>& draw) {
    for (int i = pace.Count(20, 2); i > 0; --i) draw();
    Samples samples;
    for (int i = pace.Count(300, 10); i > 0; --i) samples.Time(draw);
    return samples.Median();
}

double SceneLayerFrame(BenchPace pace, Resources& resources) {
    Display display(resources, kWidth, kHeight);
    Engine engine;
    engine.SetCanvasSize({kWidth, kHeight});
    Node& root = engine.Root();
    root.AddStretchedChild("Background").Add<Image>(&FindSprite(resources, kBackground));

    std::vector<Ball> balls = PlaceBalls();
    std::vector<Node*> nodes;
    const Sprite& ball = FindSprite(resources, kBall);
    for (const Ball& place : balls) {
        Node& node = root.AddChild("Ball", place.centre, {kBallSide, kBallSide});
        node.SetScale(kBallScale);
        node.Add<Image>(&ball).SetAlpha(kBallAlpha);
        nodes.push_back(&node);
    }
    engine.Step();
    return MedianFrame(pace, [&] {
        Turn(balls);
        for (std::size_t i = 0; i < balls.size(); i += kTurningEvery) nodes[i]->SetRotation(balls[i].rotation);
        display.Draw(engine.ComposeFrame());
        display.Present();
    });
}

/// SDL as an ordinary program would use it, with the hints that the game gives it.
class PlainRenderer {
public:
    PlainRenderer() {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
        SDL_SetHint(SDL_HINT_RENDER_OPENGL_SHADERS, "0");
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) ThrowSdlError("There is no display");
        m_window.reset(SDL_CreateWindow("", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN));
        if (!m_window) ThrowSdlError("Cannot open a window with OpenGL");
        m_renderer.reset(SDL_CreateRenderer(m_window.get(), -1, SDL_RENDERER_ACCELERATED));
        if (!m_renderer) ThrowSdlError("Cannot draw with OpenGL");
    }
    PlainRenderer(const PlainRenderer&) = delete;
    PlainRenderer& operator=(const PlainRenderer&) = delete;
    ~PlainRenderer() {
        m_renderer.reset();
        m_window.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    SDL_Renderer& Get() { return *m_renderer; }

    /// Asking for one pixel makes the driver finish them all.
    void Finish() {
        std::uint32_t pixel = 0;
        SDL_Rect corner{0, 0, 1, 1};
        SDL_RenderReadPixels(m_renderer.get(), &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
    }

private:
    SdlHandle<SDL_Window> m_window;
    SdlHandle<SDL_Renderer> m_renderer;
};

double PlainFrame(BenchPace pace, Resources& resources) {
    PlainRenderer plain;
    SDL_Renderer& renderer = plain.Get();
    SpriteLibrary& sprites = resources.Sprites();
    const SdlHandle<SDL_Texture> background =
        MakeTexture(renderer, sprites.LoadInk(FindSprite(resources, kBackground), Density::Normal));
    const SdlHandle<SDL_Texture> ball =
        MakeTexture(renderer, sprites.LoadInk(FindSprite(resources, kBall), Density::Normal));
    // The pixels are premultiplied, so the colour is faded along with the alpha.
    const SDL_BlendMode premultiplied =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    const auto fade = static_cast<Uint8>(std::lround(kBallAlpha * 255));
    SDL_SetTextureBlendMode(background.get(), SDL_BLENDMODE_NONE);
    SDL_SetTextureBlendMode(ball.get(), premultiplied);
    SDL_SetTextureColorMod(ball.get(), fade, fade, fade);
    SDL_SetTextureAlphaMod(ball.get(), fade);

    std::vector<Ball> balls = PlaceBalls();
    const float side = kBallSide * kBallScale;
    return MedianFrame(pace, [&] {
        Turn(balls);
        SDL_SetRenderDrawColor(&renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(&renderer);
        SDL_RenderCopy(&renderer, background.get(), nullptr, nullptr);
        for (const Ball& place : balls) {
            // The canvas has y up and its origin in the middle; the window has neither.
            const SDL_FRect rect{place.centre.x + kWidth / 2.0F - side / 2, kHeight / 2.0F - place.centre.y - side / 2,
                                 side, side};
            SDL_RenderCopyExF(&renderer, ball.get(), nullptr, &rect, -place.rotation, nullptr, SDL_FLIP_NONE);
        }
        plain.Finish();
    });
}

}  // namespace

void MeasureFirstFrame(std::chrono::steady_clock::time_point processStarted) {
    // The start of main.cpp, to its first frame.
    DesktopPlatform platform(DesktopSettings::FromSystem());
    Resources resources;
    Display display(resources, "Solvarra Restaurant");
    Game game(AudioOutput::Device);
    Engine& engine = game.GetEngine();
    engine.SetScreen(&display);
    for (const InputEvent& event : display.Poll().input) engine.GetInput().Push(event);
    engine.SetCanvasSize(display.GetViewport().CanvasSize());
    game.Step();
    display.Draw(engine.ComposeFrame());
    display.Present();
    PrintFigure("first_frame_ms", MillisecondsSince(processStarted));
}

void MeasureReferenceFrames(BenchPace pace) {
    Resources resources;
    PrintFigure("reference_frame_ms", SceneLayerFrame(pace, resources));
    PrintFigure("plain_frame_ms", PlainFrame(pace, resources));
}

}  // namespace solvarra
