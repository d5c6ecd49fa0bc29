/*
 * Drives the camera rig of a test scene and checks the view centre, yaw, offset and speed it ends
 * with. Touch tests put a list of fingers in the rig and run one fixed update per sample, so a
 * gesture is a sequence of steps that closes with an empty list. Flights and showcase motions run
 * on the scene clock instead and need it advanced. The last test checks projection and tap ray
 * against each other.
 */
#include "presentation/camera_script.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "city/construction_script.hpp"
#include "scene_fixture.hpp"
#include "world/world_script.hpp"

namespace nc {
namespace {

class CameraScriptTest : public test::SceneTest {
  protected:
    CameraScript& cam() { return *CameraScript::r; }

    // One fixed step with these fingers down.
    void step(std::vector<Touch> fingers) {
        // The list replaces the previous one, so a finger left out counts as lifted.
        cam().touches = std::move(fingers);
        cam().fixedUpdate();
    }
    // A one-finger drag from `from` to `to`, one step for the press and one for the move.
    void dragBy(Vec2 from, Vec2 to) {
        // The press gives the drag its starting point, the move supplies the distance, and the
        // empty step lifts the finger so that a following drag starts afresh.
        step({{from, Touch::Phase::began}});
        step({{to, Touch::Phase::moved}});
        step({});
    }
    // A two-finger gesture: fingers at distance `d` apart at angle `a` degrees, about (640, 360).
    static std::vector<Touch> pair(float d, float a, Touch::Phase second) {
        const float rad = a * 3.14159265f / 180;
        const Vec2 c{640, 360};
        const auto first = second == Touch::Phase::began ? Touch::Phase::stationary : second;
        return {{{c.x + std::cos(rad) * d / 2, c.y + std::sin(rad) * d / 2}, first},
                {{c.x - std::cos(rad) * d / 2, c.y - std::sin(rad) * d / 2}, second}};
    }
};

// At 0.028 tiles per pixel the drag asks for 2800 tiles, far past the grid, so the result shows
// the clamp alone: 1 to gridSize - 1, here 1 to 99. The rig moves against the finger, hence the
// high edge for a negative drag.
TEST_F(CameraScriptTest, DraggingPastTheEdgeStopsOneTileInside) {
    ConstructionScript::r->gridSize = 100;
    cam().yaw = 0;
    cam().viewCentre = {50, 0, 50};
    dragBy({0, 0}, {-100000, -100000});
    EXPECT_FLOAT_EQ(cam().viewCentre.x, 99);
    EXPECT_FLOAT_EQ(cam().viewCentre.z, 99);
    dragBy({0, 0}, {100000, 100000});
    EXPECT_FLOAT_EQ(cam().viewCentre.x, 1);
    EXPECT_FLOAT_EQ(cam().viewCentre.z, 1);
}

TEST_F(CameraScriptTest, ADragMovesTheRigInItsOwnAxesScaledBySpeedAndBuildSlow) {
    cam().yaw = 0;
    cam().viewCentre = {50, 0, 50};
    dragBy({100, 100}, {90, 100});  // ten pixels left: the rig goes ten times the factor right
    const float plain = cam().viewCentre.x - 50;
    // Ten pixels at speed 1.4 and factor 0.02 make 0.28 tiles.
    EXPECT_NEAR(plain, 10 * 1.4f * 0.02f, 1e-5);

    cam().viewCentre = {50, 0, 50};
    // The slowdown multiplies the same distance: 0.28 * 0.8 = 0.224.
    cam().buildSlow = 0.8f;
    dragBy({100, 100}, {90, 100});
    EXPECT_NEAR(cam().viewCentre.x - 50, plain * 0.8f, 1e-5);

    // Turned a quarter, the rig's own x axis is the world's -z.
    cam().buildSlow = 1;
    // The same drag now leaves x at 50 and takes z to 49.72.
    cam().yaw = 90;
    cam().viewCentre = {50, 0, 50};
    dragBy({100, 100}, {90, 100});
    EXPECT_NEAR(cam().viewCentre.x, 50, 1e-4);
    EXPECT_NEAR(cam().viewCentre.z, 50 - plain, 1e-4);
}

// Without a press there is no earlier position to measure from, so the first sample may only set
// the starting point.
TEST_F(CameraScriptTest, AFingerFirstSeenMovingStartsItsDragWithoutAJump) {
    cam().viewCentre = {50, 0, 50};
    step({{{500, 500}, Touch::Phase::moved}});
    EXPECT_EQ(cam().viewCentre, (Vec3{50, 0, 50}));
}

TEST_F(CameraScriptTest, DontMoveAndTheWorldMapHoldTheCameraStill) {
    cam().viewCentre = {50, 0, 50};
    cam().dontMove = true;
    dragBy({0, 0}, {300, 300});
    EXPECT_EQ(cam().viewCentre, (Vec3{50, 0, 50}));

    cam().dontMove = false;
    // The open map has to block pinch and twist as well as the drag, so this gesture spreads from
    // 100 to 300 pixels and turns 40 degrees at once.
    WorldScript::r->worldOpen = true;
    const float height = cam().sideCam.y;
    const float yaw = cam().yaw;
    dragBy({0, 0}, {300, 300});
    step(pair(100, 0, Touch::Phase::began));
    step(pair(300, 40, Touch::Phase::moved));
    EXPECT_EQ(cam().viewCentre, (Vec3{50, 0, 50}));
    EXPECT_FLOAT_EQ(cam().sideCam.y, height);
    EXPECT_FLOAT_EQ(cam().yaw, yaw);
}

TEST_F(CameraScriptTest, ZoomSlidesAlongTheDiagonalWithinItsLimitsAndChangesSpeed) {
    cam().sideCam = {0, 5.2f, -5.2f};
    cam().speed = 1.4f;
    cam().newZoom(true);
    EXPECT_NEAR(cam().sideCam.y, 4.4f, 1e-5);
    EXPECT_NEAR(cam().sideCam.z, -4.4f, 1e-5);
    EXPECT_NEAR(cam().speed, 1.38f, 1e-5);
    cam().newZoom(true);
    EXPECT_NEAR(cam().sideCam.y, 4.4f, 1e-5);
    EXPECT_NEAR(cam().speed, 1.38f, 1e-5);

    cam().sideCam = {0, 31.5f, -31.5f};
    cam().newZoom(false);
    EXPECT_NEAR(cam().sideCam.y, 32.3f, 1e-4);
    EXPECT_NEAR(cam().speed, 1.40f, 1e-5);
    cam().newZoom(false);
    EXPECT_NEAR(cam().sideCam.y, 32.3f, 1e-4);
}

TEST_F(CameraScriptTest, APinchZoomsAndItsFirstMovingSampleZoomsOut) {
    cam().sideCam = {0, 20, -20};
    step(pair(200, 0, Touch::Phase::began));
    EXPECT_FLOAT_EQ(cam().sideCam.y, 20);  // nothing moved yet
    // The distance is still 200, yet this sample steps out by 0.8. The spread to 260 then steps in
    // by the same amount, back to 20.
    step(pair(200, 0, Touch::Phase::moved));
    EXPECT_NEAR(cam().sideCam.y, 20.8f, 1e-4);
    step(pair(260, 0, Touch::Phase::moved));
    EXPECT_NEAR(cam().sideCam.y, 20.0f, 1e-4);
    step(pair(262, 0, Touch::Phase::moved));  // within five pixels: no step
    EXPECT_NEAR(cam().sideCam.y, 20.0f, 1e-4);
    EXPECT_TRUE(cam().twoTouch);
    step({});
    EXPECT_FALSE(cam().twoTouch);
}

// Going from 179 to -179 is a raw difference of 358 degrees but a turn of 2. The yaw has to follow
// the short way, 2 * 0.02 * 80 = 3.2 degrees.
TEST_F(CameraScriptTest, ATwistTurnsTheShortWayAcrossTheWrap) {
    cam().yaw = 0;
    step(pair(200, 179, Touch::Phase::began));
    EXPECT_FLOAT_EQ(cam().yaw, 0);
    step(pair(200, -179, Touch::Phase::stationary));
    EXPECT_NEAR(cam().deltaAngle, -2, 1e-3);
    EXPECT_NEAR(cam().yaw, 2 * 0.02f * 80, 1e-3);
    // A change within 0.2 degrees turns nothing.
    const float yaw = cam().yaw;
    step(pair(200, -178.9f, Touch::Phase::stationary));
    EXPECT_FLOAT_EQ(cam().yaw, yaw);
}

TEST_F(CameraScriptTest, StartViewsPerCity) {
    struct Case {
        const char* city;
        Vec3 position;
        float yaw;
    };
    for (const Case& c :
         {Case{"Zawty", {30.5f, 0, 28.9f}, -126.5f}, Case{"Abu", {13.2f, 0, 24.1f}, 92.7f},
          Case{"Nowhere", {29.7f, 0, 23.4f}, -45}}) {
        // Speed and offset are moved off their starting values first, so that the checks prove the
        // reset. An unknown city name gets the fallback view of the last case.
        cam().speed = 2;
        cam().sideCam = {0, 10, -10};
        cam().setStartCam(c.city);
        EXPECT_EQ(cam().viewCentre, c.position) << c.city;
        EXPECT_FLOAT_EQ(cam().yaw, c.yaw) << c.city;
        EXPECT_EQ(cam().sideCam, (Vec3{0, 28, -28})) << c.city;
        EXPECT_FLOAT_EQ(cam().speed, 1.4f) << c.city;
    }
}

TEST_F(CameraScriptTest, FlightsArriveAndComeBack) {
    cam().viewCentre = {10, 0, 10};
    cam().moveTo({40, 0, 50});
    EXPECT_TRUE(cam().dontMove);
    scene->advance(2);
    // The flight ends within a thousandth of its target.
    EXPECT_FALSE(cam().forcedMove);
    // The tolerances are a thousandth of the target: 0.04 for 40, 0.05 for 50, and 0.01 on the way
    // back to 10.
    EXPECT_NEAR(cam().viewCentre.x, 40, 0.04);
    EXPECT_NEAR(cam().viewCentre.z, 50, 0.05);
    cam().moveBack();
    scene->advance(2);
    EXPECT_NEAR(cam().viewCentre.x, 10, 0.01);
    EXPECT_NEAR(cam().viewCentre.z, 10, 0.01);
    EXPECT_TRUE(cam().dontMove);  // the caller lets the player drag again

    // A target on the grid's edge line still counts as reached.
    cam().moveTo({0, 0, 20});
    scene->advance(2);
    EXPECT_FALSE(cam().forcedMove);
}

TEST_F(CameraScriptTest, TheBattleViewIsLeftAsItWasFound) {
    cam().viewCentre = {12, 0, 13};
    cam().yaw = 33;
    cam().sideCam = {0, 9, -9};
    cam().speed = 1.2f;
    // Entering must store centre, yaw, offset and speed before overwriting them, since leaving
    // puts back those four and releases the drag lock.
    cam().toFromForeignBattle(true);
    EXPECT_EQ(cam().viewCentre, (Vec3{34, 0, 19.5f}));
    EXPECT_EQ(cam().sideCam, (Vec3{0, 14, -14}));
    EXPECT_TRUE(cam().dontMove);
    cam().toFromForeignBattle(false);
    EXPECT_EQ(cam().viewCentre, (Vec3{12, 0, 13}));
    EXPECT_FLOAT_EQ(cam().yaw, 33);
    EXPECT_EQ(cam().sideCam, (Vec3{0, 9, -9}));
    EXPECT_FLOAT_EQ(cam().speed, 1.2f);
    EXPECT_FALSE(cam().dontMove);
}

TEST_F(CameraScriptTest, ShowcaseMotions) {
    cam().yaw = 0;
    cam().spinOnOff();
    scene->advance(1.0);
    // The spin turns about 20 degrees a second towards negative yaw; the second call switches it
    // off before the pans are tested.
    EXPECT_NEAR(cam().yaw, -20, 0.5);
    cam().spinOnOff();

    // The two pans exclude each other: switching on the fast one clears the slow one.
    cam().panSlowOnOff();
    cam().panFastOnOff();
    EXPECT_FALSE(cam().panSlow);
    EXPECT_TRUE(cam().panFast);
    ConstructionScript::r->gridSize = 100;
    cam().viewCentre = {99.9f, 0, 50};
    scene->advance(1.0);
    EXPECT_FLOAT_EQ(cam().viewCentre.x, 100);  // panning stops at the edge itself
}

TEST_F(CameraScriptTest, TheProjectionAndTheTapRayAgree) {
    cam().setStartCam("Zawty");
    const ScreenPoint centre = cam().worldToScreen(cam().viewCentre);
    EXPECT_NEAR(centre.pos.x, 640, 1e-2);
    EXPECT_NEAR(centre.pos.y, 360, 1e-2);
    EXPECT_TRUE(centre.inFront);

    const Vec3 point{35, 1, 26};
    const ScreenPoint seen = cam().worldToScreen(point);
    Vec3 origin, dir;
    cam().screenRay(seen.pos, origin, dir);
    // The ray passes through the point it was cast at.
    const Vec3 d{point.x - origin.x, point.y - origin.y, point.z - origin.z};
    // The length of d along the ray. This holds for a dir of unit length, so the checks below also
    // fail if screenRay returns an unnormalised direction.
    const float along = d.x * dir.x + d.y * dir.y + d.z * dir.z;
    EXPECT_NEAR(origin.x + dir.x * along, point.x, 1e-3);
    EXPECT_NEAR(origin.y + dir.y * along, point.y, 1e-3);
    EXPECT_NEAR(origin.z + dir.z * along, point.z, 1e-3);

    // Five units back from the ray's origin, against its direction, a point must be reported as
    // not in front.
    const Vec3 behind{origin.x - dir.x * 5, origin.y - dir.y * 5, origin.z - dir.z * 5};
    EXPECT_FALSE(cam().worldToScreen(behind).inFront);
}

}  // namespace
}  // namespace nc
