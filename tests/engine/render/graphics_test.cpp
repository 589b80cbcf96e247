/*
 * Draws small scenes and compares single pixels with colours worked out by hand. The fixture holds
 * one world and its main camera; a test adds balls to them, moves or recolours these, and reads
 * the picture again. Since the fixture's red and green materials are emissive and have no outline,
 * most expected colours follow from position, blending or fog alone. The last two tests need no
 * fixture: one reads an SVG into a bitmap, the other puts the game's material files through a draw
 * context.
 */
#include "engine/geometry/shapes/primitives.h"
#include "engine/render/camera.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/snapshot.h"
#include "engine/render/spherify.h"
#include "engine/render/texture.h"
#include "support/drawn_world.h"

namespace vf {
namespace {

constexpr float kTolerance = 0.04f;
constexpr Vec3 kRed{1, 0, 0};
constexpr Vec3 kGreen{0, 1, 0};
constexpr Vec3 kBlue{0, 0, 1};

/// A camera on a blue background, at ten pixels to the metre, with the origin at pixel 50, 50.
class Drawing : public testing::Test {
protected:
    Drawing() {
        world.Define("ball", "{type: ShapeMesh, shapes: [{shape: Ellipsoid, radius: 2, sides: 32}]}");
        world.Define("red",
                     "{extends: materials/toon, floats: {_Emissive: 1, _Outline: 0}, colors: {_Color: '#FF0000'}}");
        world.Define("green", "{extends: red, colors: {_Color: '#00FF00'}}");
    }

    // The material is pasted into the YAML as text, so it may be the name of a defined material or
    // a whole inline map that extends one.
    MeshRenderer& Ball(const std::string& material = "red", Vec3 position = {}) {
        auto& ball = world.Spawn<MeshRenderer>("MeshRenderer: {mesh: ball, material: " + material + "}");
        ball.node().Position(position);
        return ball;
    }
    testing::AssertionResult Shows(int x, int y, Vec3 color) const {
        return Near(world.Pixel(x, y), color, kTolerance);
    }

    DrawnWorld world;
    // Must stay below `world`, because members are initialised in order of declaration and this
    // one spawns from it.
    Camera& camera = world.Spawn<Camera>(
        "{position: [0, 0, -20], Camera: {orthographic: true, orthographicSize: 5, backgroundColor: '#0000FF'}}");
};

TEST_F(Drawing, ShadesABallInBandsWithAnInkLine) {
    Ball("{extends: materials/toon, floats: {_Outline: 100}, colors: {_Color: '#C0C0C0'}}");
    const Bitmap picture = world.Picture();
    // The ball spans pixels 30 to 70. The three samples lie up and to the left, in the middle, and
    // down and to the right; x = 72 is just past the edge, where only ink can be, and x = 80 is
    // clear background.
    const Color highlight = picture.At(40, 62);
    const Color lit = picture.At(50, 50);
    const Color shadow = picture.At(60, 39);
    EXPECT_TRUE(Near(lit.Rgb(), Vec3(0.74f), kTolerance));
    EXPECT_GT(highlight.r, lit.r + 0.05f);
    EXPECT_TRUE(Near(shadow.Rgb(), lit.Rgb() * Color::Hex(0xA886C8).Rgb(), kTolerance));
    EXPECT_TRUE(Near(picture.At(72, 50).Rgb(), {0.16f, 0.13f, 0.27f}, kTolerance));
    EXPECT_TRUE(Near(picture.At(80, 50).Rgb(), kBlue));
}

TEST_F(Drawing, AnOwnMaterialChangesOnlyItsRenderer) {
    const struct {
        const char* property;
        Vec3 expected;
    } cases[] = {{"_IntensityFillColor", Vec3(1)}, {"_IntensityGrayColor", {0.27f, 0.26f, 0.3f}}, {"_Cutoff", kBlue}};
    MeshRenderer& changed = Ball("red", {-2.5f, 0, 0});
    Ball("red", {2.5f, 0, 0});
    for (const auto& [property, expected] : cases) {
        SCOPED_TRACE(property);
        changed.OwnMaterial().SetFloat(property, 1);
        EXPECT_TRUE(Shows(25, 50, expected));
        EXPECT_TRUE(Shows(75, 50, kRed));
        // Back to 0, so that the next property is tested alone.
        changed.OwnMaterial().SetFloat(property, 0);
    }
    // Assigning a shared material has to win over the renderer's own copy made above.
    changed.material = &world->Assets().Require<Material>("green");
    EXPECT_TRUE(Shows(25, 50, kGreen));
}

TEST_F(Drawing, SeeThroughThingsBlendFromFarToNearUnlessOrdered) {
    // The nearer ball is spawned first, so drawing in order of creation would fail. Far to near,
    // green over blue gives (0, 0.5, 0.5), and red over that gives (0.5, 0.25, 0.25). With the
    // higher sorting order green comes last: (0.5, 0, 0.5) turns into (0.25, 0.5, 0.25).
    Ball("{extends: red, blend: Alpha, colors: {_Color: [1, 0, 0, 0.5]}}", {0, 0, -5});
    MeshRenderer& far = Ball("{extends: red, blend: Alpha, colors: {_Color: [0, 1, 0, 0.5]}}");
    EXPECT_TRUE(Shows(50, 50, {0.5f, 0.25f, 0.25f}));
    far.sortingOrder = 1;
    EXPECT_TRUE(Shows(50, 50, {0.25f, 0.5f, 0.25f}));
}

TEST_F(Drawing, LeavesOutHiddenLayersAndWhatIsOutOfView) {
    Ball().node().SetLayer("UI");
    // Its centre would fall on pixel 250 of a picture 100 wide, so no pixel can tell whether it
    // was drawn; the triangle count below can.
    Ball("red", {20, 0, 0});
    camera.cullingMask = LayerMask::Of({"Default"});
    EXPECT_TRUE(Shows(50, 50, kBlue));
    EXPECT_EQ(world->Get<Graphics>().TrianglesDrawn(), 0U);
}

TEST_F(Drawing, ASilhouetteShowsOnlyWhereTheBodyIsHidden) {
    Ball("{extends: red, colors: {_SilhouetteColor: '#FFFFFF'}}");
    // Covers pixels 50 to 90, in front of the red ball's 30 to 70. Only between 50 and 70 is the
    // red ball hidden, and there its silhouette shows through.
    Ball("green", {2, 0, -6});
    EXPECT_TRUE(Shows(40, 50, kRed));
    EXPECT_TRUE(Shows(60, 50, Vec3(1)));
    EXPECT_TRUE(Shows(80, 50, kGreen));
}

TEST_F(Drawing, FogThickensWithDistanceAndDownwards) {
    world.Spawn("Lighting: {fog: true, fogColor: '#00FF00', fogStart: 18, fogEnd: 38, fogTop: -1, fogBottom: -2}");
    // The camera stands at z = -20 and the front of the ball at z = -2, which is 18 m away, just
    // where the fog starts. Ten metres further back it is 28 m away, halfway to the end, and a
    // little under half fog is expected.
    MeshRenderer& ball = Ball("{extends: red, floats: {_Emissive: 0}}");
    EXPECT_TRUE(Shows(50, 50, kRed));
    ball.node().Position({0, 0, 10});
    EXPECT_TRUE(Shows(50, 50, {0.55f, 0.45f, 0}));
    // Back at 18 m distance adds no fog, so the green here comes from height alone: pixel row 20
    // is y = -3, below the fog's bottom at -2.
    ball.node().Position({0, -3, 0});
    EXPECT_TRUE(Shows(50, 20, kGreen));
}

TEST_F(Drawing, ASkinFollowsItsBoneItsBlendShapeAndItsInflation) {
    MeshData data = primitives::Ellipsoid(Vec3(0.5f), 24);
    // Every vertex hangs on bone 1, the Arm. Its bind pose takes 1 m off in height and the Arm at
    // (3, 1, 0) puts it back, so the mesh is centred on (3, 0, 0), pixel 80, 50, and leaves the
    // node's own place empty.
    data.bindPoses = {Mat4(1), Compose({0, -1, 0}, kNoRotation, Vec3(1))};
    data.skin.assign(data.vertices.size(), {.bones = {1}});
    data.CompleteMorph();
    for (MorphVertex& vertex : data.morph) vertex.position.y += 2;
    FixedMesh mesh(data);
    auto& skin = world.Spawn<SkinnedMeshRenderer>(R"(
        SkinnedMeshRenderer: {material: red, bones: [., ./Arm]}
        Spherify: {radius: 1.5, center: ./Arm}
        children: {Arm: {position: [3, 1, 0]}})");
    skin.mesh = &mesh;
    EXPECT_TRUE(Shows(80, 50, kRed));
    EXPECT_TRUE(Shows(50, 50, kBlue));

    // Weights run to 100: half of the 2 m morph lifts the mesh by 1 m, ten pixels. With a radius
    // of 0.5 it then spans rows 55 to 65 and uncovers row 50.
    skin.BlendShapeWeight(0, 50);
    EXPECT_TRUE(Shows(80, 60, kRed));
    EXPECT_TRUE(Shows(80, 50, kBlue));

    // At full factor the mesh becomes a ball of radius 1.5 around the Arm at y = 1. It reaches
    // down to y = -0.5, row 45, and covers row 50 again.
    skin.node().Get<Spherify>()->factor = 1;
    EXPECT_TRUE(Shows(80, 50, kRed));
}

TEST_F(Drawing, ACameraCanDrawIntoATexture) {
    // The only green thing stands 100 m up, far outside the main camera's 5 m, so green in the
    // main picture can only have come through the texture.
    Ball("green", {0, 100, 0});
    const Camera& second =
        world.Spawn<Camera>("{position: [0, 100, -2.6], Camera: {fieldOfView: 10, targetTexture: {size: 16}}}");
    Ball("{extends: red, features: [DECAL]}").OwnMaterial().SetTexture("_MainTex", second.targetTexture);
    EXPECT_EQ(Camera::Main(), &camera);
    EXPECT_GT(world.Pixel().g, 0.9f);
}

TEST_F(Drawing, TexturesPaintedAlikeShareOneCopyOnTheDevice) {
    // The return type has to be spelled out: plain `auto` would drop the reference, and the
    // addresses compared below would be those of copies.
    const auto drawing = [&](std::string_view fill, float size) -> const gl::Texture& {
        auto& texture = world->Assets().Create<SvgTexture>();
        texture.svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect class="a" width="8" )"
                      R"(height="8" fill="#F00"/></svg>)";
        texture.size = Vec2(size);
        if (!fill.empty()) texture.replace[R"(fill="#F00")"] = fill;
        return texture.Device();
    };
    const gl::Texture& first = drawing("", 8);
    EXPECT_EQ(&drawing("", 8), &first);
    // Replacing the fill by itself leaves the same SVG text, so the result counts, not the way to
    // it.
    EXPECT_EQ(&drawing(R"(fill="#F00")", 8), &first);
    EXPECT_NE(&drawing(R"(fill="#0F0")", 8), &first);
    EXPECT_NE(&drawing("", 16), &first);
}

TEST_F(Drawing, ASnapshotHoldsItsSubjectAndLeavesNothingInTheScene) {
    world.Define("subject", "MeshRenderer: {mesh: ball, material: green}");
    world.Define("portrait", "{type: Snapshot, subject: subject, size: 32, eye: [0, 0, -20], lookAt: [0, 0, 0]}");
    // A scale of 0 with an offset of 0.5 makes the whole ball sample the middle of the portrait,
    // where the subject is.
    Ball("{extends: red, features: [DECAL], textures: {_MainTex: portrait}, vectors: {_MainTex_ST: [0, 0, 0.5, 0.5]}}",
         {-2.5f, 0, 0});
    Ball("{extends: red, features: [DECAL], textures: {_MainTex: portrait}}", {2.5f, 0, 0});
    // Counted after the balls are spawned and before the first picture, so that a subject left
    // behind by the snapshot would show as an extra child.
    const int nodes = world->SceneRoot().ChildCount();
    EXPECT_GT(world.Pixel(25, 50).g, 0.9f);
    EXPECT_TRUE(Shows(75, 50, kRed)) << "the corner of the portrait is clear";
    EXPECT_EQ(world->SceneRoot().ChildCount(), nodes);
}

TEST_F(Drawing, AShadowFallsOnTheGroundOnlyFromNearby) {
    // Only a collider, with its top at y = 0 and nothing to draw: seen from above, the blue
    // background stays pure except where the shadow darkens it.
    world.Spawn("{layer: Terrain, BoxCollider: {size: [10, 1, 10], center: [0, -0.5, 0]}}");
    Node& figure = world.Spawn("{extends: templates/sky/ground_shadow, position: [0, 1, 0]}");
    camera.node().Position({0, 20, 0});
    camera.node().LocalEuler({90, 0, 0});
    EXPECT_LT(world.Pixel().b, 0.9f);
    EXPECT_TRUE(Shows(65, 50, kBlue));
    figure.Position({0, 5, 0});
    EXPECT_TRUE(Shows(50, 50, kBlue));
}

TEST(Bitmap, AnSvgIsPremultipliedWithItsTopRowLast) {
    // The view box of 1 by 2 is scaled by 4, so the square fills the upper four rows. With the top
    // row last these are rows 4 to 7, and row 0 stays clear.
    const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="8" viewBox="0 0 1 2">
        <rect width="1" height="1" fill="#FF0000" opacity="0.5"/></svg>)";
    const Bitmap bitmap = Bitmap::FromSvg(svg, Bitmap::SizeOfSvg(svg));
    EXPECT_EQ(bitmap.size, IVec2(4, 8));
    EXPECT_TRUE(Near(bitmap.At(1, 7).Rgb(), {0.5f, 0, 0}, 0.01f));
    EXPECT_EQ(bitmap.At(1, 0).a, 0);
    EXPECT_THROW(Bitmap::FromSvg("<svg", {4, 4}), std::runtime_error);
}

TEST(GameShaders, EveryMaterialFileCompiles) {
    const DrawnWorld world;
    ShaderLibrary shaders(world->Assets().Files());
    MeshCache meshes;
    DrawContext context(shaders, meshes);
    for (const std::string& path : world->Assets().Files().List("materials")) {
        // Files whose name starts with an underscore are passed over; only the last part of the
        // path counts, not its folders.
        if (Split(path, '/').back().starts_with('_')) continue;
        EXPECT_NO_THROW(context.Use(world->Assets().Require<Material>(path))) << path;
    }
}

}  // namespace
}  // namespace vf
