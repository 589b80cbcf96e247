// The ink line as a player sees it on the menu, where the hero stands largest.

#include <gtest/gtest.h>

#include "combat/fighters/player.h"
#include "engine/render/graphics.h"
#include "engine/render/renderer.h"
#include "game/main/game_logic.h"
#include "harness/headless_game.h"

namespace vf {
namespace {

/// A mask over a picture, bottom row first.
struct Mask {
    IVec2 size;
    std::vector<bool> bits = std::vector<bool>(static_cast<size_t>(size.x) * size.y);

    bool At(int x, int y) const {
        return x >= 0 && y >= 0 && x < size.x && y < size.y && bits[static_cast<size_t>(y) * size.x + x];
    }
    void Set(int x, int y) { bits[static_cast<size_t>(y) * size.x + x] = true; }
    void Clear(int x, int y) { bits[static_cast<size_t>(y) * size.x + x] = false; }
};

float Brightness(Color color) { return std::max({color.r, color.g, color.b}); }

/// Where the hero covers the background, with its outline.
Mask Body(const Bitmap& with, const Bitmap& without) {
    Mask body{with.size};
    for (int y = 0; y < with.size.y; ++y) {
        for (int x = 0; x < with.size.x; ++x) {
            if (Length(with.At(x, y).Rgb() - without.At(x, y).Rgb()) > 0.08f) body.Set(x, y);
        }
    }
    return body;
}

/// The pixels of the mask that have none but its own within `reach`.
Mask Inside(const Mask& mask, int reach) {
    Mask inside{mask.size};
    for (int y = 0; y < mask.size.y; ++y) {
        for (int x = 0; x < mask.size.x; ++x) {
            bool isDeep = mask.At(x, y);
            for (int dy = -reach; isDeep && dy <= reach; ++dy) {
                for (int dx = -reach; isDeep && dx <= reach; ++dx) isDeep = mask.At(x + dx, y + dy);
            }
            if (isDeep) inside.Set(x, y);
        }
    }
    return inside;
}

/// Pixels of the body that the ink darkens.
Mask Ink(const Bitmap& lined, const Bitmap& plain, const Mask& body) {
    Mask ink{lined.size};
    for (int y = 0; y < lined.size.y; ++y) {
        for (int x = 0; x < lined.size.x; ++x) {
            const float darkening = Brightness(plain.At(x, y)) - Brightness(lined.At(x, y));
            if (body.At(x, y) && Brightness(lined.At(x, y)) < 0.45f && darkening > 0.2f) ink.Set(x, y);
        }
    }
    return ink;
}

/// The patches of the mask, of pixels that touch at a side or a corner.
std::vector<std::vector<IVec2>> Patches(Mask mask) {
    std::vector<std::vector<IVec2>> patches;
    for (int y = 0; y < mask.size.y; ++y) {
        for (int x = 0; x < mask.size.x; ++x) {
            if (!mask.At(x, y)) continue;
            std::vector<IVec2>& patch = patches.emplace_back();
            std::vector<IVec2> open{{x, y}};
            mask.Clear(x, y);
            while (!open.empty()) {
                const IVec2 at = open.back();
                open.pop_back();
                patch.push_back(at);
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        if (!mask.At(at.x + dx, at.y + dy)) continue;
                        mask.Clear(at.x + dx, at.y + dy);
                        open.emplace_back(at.x + dx, at.y + dy);
                    }
                }
            }
        }
    }
    return patches;
}

TEST(Ink, OutlinesTheHeroWithoutSpecklingHim) {
    const TempFolder shots;
    HeadlessGame game({.shotsFolder = shots.Path(), .screenSize = {540, 960}});
    game.Await("the menu", [] { return GameLogic::ins && GameLogic::ins->gamePlayer; });
    game.Run(1);
    Graphics& graphics = game.world().Get<Graphics>();
    Node& figure = *GameLogic::ins->gamePlayer->node().Find("Figure");

    const Bitmap lined = graphics.Capture();
    for (Renderer* part : figure.GetAllInChildren<Renderer>()) part->OwnMaterial().SetFloat("_Outline", 0);
    const Bitmap plain = graphics.Capture();
    figure.SetActive(false);
    const Bitmap without = graphics.Capture();

    const Mask body = Body(lined, without);
    const Mask inside = Inside(body, 4);
    // A line that runs along his edge, or where one part of him passes in front of another, is drawn on purpose. A dot
    // of ink on its own, away from his edge, is not.
    std::vector<IVec2> specks;
    for (const std::vector<IVec2>& patch : Patches(Ink(lined, plain, body))) {
        const bool isDot = patch.size() <= 12;
        if (isDot && std::ranges::all_of(patch, [&](IVec2 at) { return inside.At(at.x, at.y); })) {
            specks.insert(specks.end(), patch.begin(), patch.end());
        }
    }
    // Ink that a player would take for dirt on him: at most a thousandth of him.
    const auto area = std::ranges::count(inside.bits, true);
    EXPECT_LT(static_cast<double>(specks.size()), 0.001 * static_cast<double>(area)) << specks.size() << " of " << area;
}

}  // namespace
}  // namespace vf
