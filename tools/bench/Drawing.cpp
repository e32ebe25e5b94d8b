// The figures of drawing alone: the start-up, and the scene layer against plain SDL on the same picture.

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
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
#include "shell/Window.h"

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

/// The picture through the scene layer: nodes, composed into a list and drawn by the display.
class ScenePicture {
public:
    explicit ScenePicture(Resources& resources) : m_display(resources, kWidth, kHeight) {
        m_engine.SetCanvasSize({kWidth, kHeight});
        Node& root = m_engine.Root();
        root.AddStretchedChild("Background").Add<Image>(&FindSprite(resources, kBackground));
        const Sprite& ball = FindSprite(resources, kBall);
        for (const Ball& place : m_balls) {
            Node& node = root.AddChild("Ball", place.centre, {kBallSide, kBallSide});
            node.SetScale(kBallScale);
            node.Add<Image>(&ball).SetAlpha(kBallAlpha);
            m_nodes.push_back(&node);
        }
        m_engine.Step();
    }

    void Draw() {
        Turn(m_balls);
        for (std::size_t i = 0; i < m_balls.size(); i += kTurningEvery) m_nodes[i]->SetRotation(m_balls[i].rotation);
        m_display.Draw(m_engine.ComposeFrame());
        m_display.Present();
    }

private:
    Display m_display;
    Engine m_engine;
    std::vector<Ball> m_balls = PlaceBalls();
    std::vector<Node*> m_nodes;
};

/// SDL as an ordinary program would use it, with the hints that the game gives it.
class PlainPicture {
public:
    explicit PlainPicture(Resources& resources) {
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

        const SpriteLibrary& sprites = resources.Sprites();
        m_background = MakeTexture(*m_renderer, sprites.LoadInk(FindSprite(resources, kBackground), Density::Normal));
        m_ball = MakeTexture(*m_renderer, sprites.LoadInk(FindSprite(resources, kBall), Density::Normal));
        // The pixels are premultiplied, so the colour is faded along with the alpha.
        const SDL_BlendMode premultiplied = SDL_ComposeCustomBlendMode(
            SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
            SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
        const auto fade = static_cast<Uint8>(std::lround(kBallAlpha * 255));
        SDL_SetTextureBlendMode(m_background.get(), SDL_BLENDMODE_NONE);
        SDL_SetTextureBlendMode(m_ball.get(), premultiplied);
        SDL_SetTextureColorMod(m_ball.get(), fade, fade, fade);
        SDL_SetTextureAlphaMod(m_ball.get(), fade);
    }
    PlainPicture(const PlainPicture&) = delete;
    PlainPicture& operator=(const PlainPicture&) = delete;
    ~PlainPicture() {
        m_ball.reset();
        m_background.reset();
        m_renderer.reset();
        m_window.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    void Draw() {
        SDL_Renderer& renderer = *m_renderer;
        const float side = kBallSide * kBallScale;
        Turn(m_balls);
        SDL_SetRenderDrawColor(&renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(&renderer);
        SDL_RenderCopy(&renderer, m_background.get(), nullptr, nullptr);
        for (const Ball& place : m_balls) {
            // The canvas has y up and its origin in the middle; the window has neither.
            const SDL_FRect rect{place.centre.x + kWidth / 2.0F - side / 2, kHeight / 2.0F - place.centre.y - side / 2,
                                 side, side};
            SDL_RenderCopyExF(&renderer, m_ball.get(), nullptr, &rect, -place.rotation, nullptr, SDL_FLIP_NONE);
        }
        // Asking for one pixel makes the driver finish them all.
        std::uint32_t pixel = 0;
        const SDL_Rect corner{0, 0, 1, 1};
        SDL_RenderReadPixels(&renderer, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
    }

private:
    SdlHandle<SDL_Window> m_window;
    SdlHandle<SDL_Renderer> m_renderer;
    SdlHandle<SDL_Texture> m_background;
    SdlHandle<SDL_Texture> m_ball;
    std::vector<Ball> m_balls = PlaceBalls();
};

}  // namespace

void MeasureFirstFrame(std::chrono::steady_clock::time_point processStarted) {
    Window window;
    while (!window.Advance()) {
    }
    PrintFigure("first_frame_ms", MillisecondsSince(processStarted));
}

void MeasureReferenceFrames(BenchPace pace) {
    Resources resources;
    ScenePicture scene(resources);
    PlainPicture plain(resources);
    for (int frame = pace.Count(20, 2); frame > 0; --frame) {
        scene.Draw();
        plain.Draw();
    }
    // In turns, so that both meet whatever else the machine is doing.
    Samples sceneFrames;
    Samples plainFrames;
    for (int frame = pace.Count(300, 10); frame > 0; --frame) {
        sceneFrames.Time([&] { scene.Draw(); });
        plainFrames.Time([&] { plain.Draw(); });
    }
    PrintFigure("reference_frame_ms", sceneFrames.Median());
    PrintFigure("plain_frame_ms", plainFrames.Median());
}

}  // namespace solvarra
