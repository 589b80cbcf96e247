/*
 * Checks the sky manager's choice of sky, light and fog, the turning planet, and the two camera
 * effects. The sky tests read the values that the manager puts into the shared Lighting, its light
 * and the skybox materials, while the picture tests draw a frame and probe single pixels. Changes
 * of light are eased, so tests step or run the world before they read the result.
 */
#include <set>

#include "core/sky/planet.h"
#include "core/sky/post_process.h"
#include "core/sky/sky_manager.h"
#include "core/studio/post_process.h"
#include "engine/render/lighting.h"
#include "engine/render/renderer.h"
#include "support/drawn_world.h"

namespace vf {
namespace {

class Sky : public testing::Test {
protected:
    TestWorld world;
    // The sky is spawned in the world and the lighting is looked up on the sky's node, so these
    // three members must keep their order.
    SkyManager& sky = world.Spawn<SkyManager>("extends: templates/sky/sky");
    Lighting& lighting = *sky.node().Get<Lighting>();
};

TEST_F(Sky, ARandomSkyIsNeverTheCurrentOne) {
    // With two settings left, every random choice has to be the other one. A plain draw would
    // almost surely repeat itself within 50 rounds.
    sky.skySettings.resize(2);
    for (int i = 0; i < 50; ++i) {
        const TypeSky before = sky.currentSky;
        sky.SetSetting(TypeSky::Random);
        ASSERT_NE(sky.currentSky, before);
    }
}

TEST_F(Sky, ATypeWithoutASettingShowsTheFirst) {
    sky.skySettings.resize(2);
    sky.SetSetting(TypeSky::Pink);
    sky.SetSetting(TypeSky::Hell);
    // The type is remembered as asked; only the setting falls back to the first.
    EXPECT_EQ(sky.currentSky, TypeSky::Hell);
    EXPECT_EQ(lighting.skybox, sky.skySettings[0].skyboxM);
}

TEST_F(Sky, TheLightEasesInRealTimeAndCanBeRetargeted) {
    sky.SetSetting(TypeSky::Blue);
    const Vec3 fog = lighting.fogColor.Rgb();
    // Game time runs at a tenth of its speed, which must not slow the easing.
    Time::Scale(0.1f);
    sky.SetLight(-5);
    world.Step(3);
    EXPECT_GT(sky.currentLight, 0.4f);
    EXPECT_LT(sky.currentLight, 0.8f);

    // The new target arrives while the light is still on its way to the old one, and the easing
    // must end on it exactly.
    sky.SetLight(0.3f);
    world.Run(1);
    EXPECT_EQ(sky.currentLight, 0.3f);
    EXPECT_FALSE(sky.isLightAnim);
    EXPECT_NEAR(lighting.skybox->GetFloat("_SkyIntensity"), 0.3f, 0.002f);
    // The expected colour is the one read before any dimming, times 0.3. Scaling an already dimmed
    // colour again would come out darker.
    EXPECT_TRUE(Near(lighting.fogColor.Rgb(), fog * 0.3f, 0.003f));
    EXPECT_TRUE(Near(sky.light->color.Rgb(), Vec3(0.3f), 0.003f));
}

TEST_F(Sky, AChangeOfSkyWhileDimmedRestoresFullLight) {
    const Vec3 ground = lighting.ambientGround.Rgb();
    sky.SetLight(0.2f);
    world.Step(10);
    sky.SetSetting(TypeSky::Night);
    world.Step(10);
    EXPECT_EQ(sky.currentLight, 1);
    EXPECT_TRUE(Near(lighting.ambientGround.Rgb(), ground));
    EXPECT_TRUE(Near(sky.light->color.Rgb(), sky.GetSetting(TypeSky::Night).lightC.Rgb()));
    // Dimming writes into the skybox material itself, so a material left behind at low intensity
    // would still be dark when its sky is shown again.
    EXPECT_EQ(sky.GetSetting(TypeSky::Blue).skyboxM->GetFloat("_SkyIntensity"), 1);
}

TEST_F(Sky, DynamicFogKeepsBehindTheActionWhileTheFogIsOn) {
    sky.isDynamicFog = true;
    sky.fogPoint0T = &world.Spawn("position: [0, 0, -20]");
    sky.fogPoint1T = &sky.node();
    world.Step();
    // The two points lie 20 apart, and the fog starts at that distance plus the offset.
    EXPECT_EQ(lighting.fogStart, 20 + sky.fogDistanceOffset);
    EXPECT_EQ(lighting.fogEnd, lighting.fogStart + sky.fogEndDistance);

    sky.IsFog(false);
    sky.fogPoint0T->Position({0, 0, -50});
    world.Step();
    // With the fog off the distance is no longer updated, so it stays at 20 although the point has
    // moved to 50.
    EXPECT_EQ(sky.camDistance, 20);
}

TEST_F(Sky, APlacedPresetReplacesSkyFogAndLight) {
    const auto& preset = world.Spawn<SkySettingPatern>(R"(
        SkySettingPatern: {skyboxM: materials/sky/hell, fogC: '#FF0000', lightC: '#00FF00'}
        LightManager: {fog: '#FF0000', skyBoxLight: 1})");
    sky.SetSetting(preset);
    EXPECT_EQ(lighting.skybox, preset.skyboxM);
    EXPECT_EQ(lighting.fogColor, preset.fogC);
    EXPECT_EQ(sky.light->color, preset.lightC);
}

TEST(Planet, KeepsItsLightInItsOwnSpaceAsItTurns) {
    TestWorld world;
    const auto& planet = world.Spawn<Planet>(R"(
        extends: templates/sky/planet
        Planet: {directionPlanetRotate: [1.5708, 0, 0], directionLightRotate: 0}
        children: {Sunlight: {rotation: [0, 0, 0]}})");
    // 1.5708 is a quarter turn in radians, completed in this one second. The sunlight does not
    // turn, so seen from the planet it has swung the opposite way, from forward to the left, and
    // both materials must hold that direction.
    world.Run(1);
    EXPECT_TRUE(Near(planet.planetT->Forward(), kRight, 0.03f));
    EXPECT_TRUE(Near(planet.planetMr->SharedMaterial().GetVector("_LightDir"), -kRight, 0.03f));
    EXPECT_TRUE(Near(planet.atmosphereMr->SharedMaterial().GetVector("_LightDir"), -kRight, 0.03f));
}

TEST(SkyPictures, EachOfTheFifteenLooksDifferentAndDims) {
    DrawnWorld world;
    auto& sky = world.Spawn<SkyManager>("{extends: templates/sky/sky, Camera: {}}");
    // Equal pictures collapse into one entry of the set, so a size of 15 means that no two skies
    // look the same. Random comes after the real types and so serves as the end of the loop.
    std::set<std::vector<std::uint8_t>> pictures;
    for (int type = 0; type < static_cast<int>(TypeSky::Random); ++type) {
        sky.SetSetting(static_cast<TypeSky>(type));
        pictures.insert(world.Picture().pixels);
    }
    EXPECT_EQ(pictures.size(), 15U);

    sky.SetSetting(TypeSky::Blue);
    const float day = world.Pixel().g;
    sky.SetLight(0.4f);
    world.Run(1);
    EXPECT_LT(world.Pixel().g, day / 2);
}

TEST(PostProcess, OnlyGlowingThingsBloomAndTheSunCastsShafts) {
    DrawnWorld world;
    auto& effect = world.Spawn<PostProcess>("{extends: templates/sky/camera, Camera: {backgroundColor: '#000000'}}");
    // The sun is taken out of the effect while bloom is measured, so that its shafts cannot
    // brighten the probed pixel. It is put back for the second half.
    const Ref<Light> sun = std::exchange(effect._sunLight, nullptr);
    auto& ball = world.Spawn<Renderer>(R"(
        position: [0, 0, 10]
        MeshRenderer: {mesh: {type: ShapeMesh, shapes: [{shape: Ellipsoid, radius: 1, emissive: 1}]}})");
    EXPECT_LT(world.Pixel(70, 50).r, 0.01f);
    ball.OwnMaterial().SetFloat("_Emissive", 1);
    EXPECT_GT(world.Pixel(70, 50).r, 0.1f);

    // With the ball gone, the difference between two opposite parts of the picture can come only
    // from the shafts.
    ball.SetEnabled(false);
    effect._sunLight = sun;
    EXPECT_GT(world.Pixel(22, 90).r, world.Pixel(90, 10).r + 0.01f);
}

TEST(PostProcess, AMissingShaderIsReportedAndThePicturePassesThrough) {
    DrawnWorld world;
    world.Spawn("{Camera: {backgroundColor: '#FF0000'}, PostProcess: {PostProcessShader: nothing}}");
    EXPECT_EQ(world.TakeErrors(), std::vector<std::string>{"#ERROR# Hidden/PostProcess Shader not found"});
    EXPECT_TRUE(Near(world.Pixel(), {1, 0, 0}));
}

TEST(StudioPostProcess, ShadesAllButItsArea) {
    DrawnWorld world;
    auto& effect = world.Spawn<Vantor::PostProcess>("{Camera: {backgroundColor: '#FFFFFF'}, StudioPostProcess: {}}");
    effect.SetArea({0, 0, 1, 1});
    world.Step();
    // The area shrinks to the left half after a frame has passed, so the next picture must follow
    // the change: pixel 25 stays white and pixel 75 is shaded.
    effect.SetArea({0, 0, 0.5f, 1});
    EXPECT_TRUE(Near(world.Pixel(25, 50), Vec3(1)));
    EXPECT_LT(world.Pixel(75, 50).g, 0.5f);
}

}  // namespace
}  // namespace vf
