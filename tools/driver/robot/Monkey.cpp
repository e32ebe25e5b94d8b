/*
 * Each GiveInput makes one weighted random input, then steps the driver a random number of times.
 * Targets come from the buttons now on screen, or from anywhere. All draws share one generator, so
 * adding or reordering a draw changes what a seed replays.
 */
#include "driver/robot/Monkey.h"

#include "driver/Driver.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"

namespace solvarra {

void Monkey::GiveInput() {
    // The developers' panel is no part of the game.
    if (Node* panel = m_driver.Root().Find("UITest")) panel->SetActive(false);

    // The upper bound is exclusive: 0 to 7 goes back, 8 to 13 drags, 14 to 33 taps twice, and 34
    // to 99 taps once.
    const int roll = m_random.Int(0, 100);
    if (roll < 8) {
        m_driver.Back();
    } else if (roll < 14) {
        // Drawn in its own statement, since argument evaluation order is unspecified and a seed
        // must replay alike.
        const Vec2 from = AnyPoint();
        m_driver.Drag(from, AnyPoint());
    } else {
        const Vec2 target = Target();
        m_driver.Tap(target);
        if (roll < 34) m_driver.Tap(target);
    }
    for (int pause = m_random.Int(0, m_random.Int(0, 4) == 0 ? 40 : 6); pause > 0; --pause) m_driver.Step();
}

Vec2 Monkey::AnyPoint() {
    const Rect screen = m_driver.Root().LocalRect();
    const float x = m_random.Float(screen.min.x, screen.max.x);
    return {x, m_random.Float(screen.min.y, screen.max.y)};
}

Vec2 Monkey::Target() {
    if (m_random.Int(0, 5) == 0) return AnyPoint();
    std::vector<Vec2> points;
    for (const Node* node : m_driver.VisibleNodes()) {
        if (!node->Get<Button>()) continue;
        const Vec2 centre = node->ScreenRect().Centre();
        if (m_driver.Root().LocalRect().Contains(centre)) points.push_back(centre);
    }
    if (points.empty()) return AnyPoint();
    return points[static_cast<std::size_t>(m_random.Int(0, static_cast<int>(points.size())))];
}

}  // namespace solvarra
