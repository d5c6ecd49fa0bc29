/*
 * Moves a camera rig over the city and converts between world and screen positions. Each fixed
 * step turns the current touches into a drag, a pinch or a twist, then applies any flight, spin or
 * pan. All of these change the same few values: viewCentre is the point looked at, yaw turns the
 * rig and sideCam is the camera's offset within it. cameraBasis() derives the camera's position
 * and axes from them, and both projection and picking rays build on that basis.
 */
#include "presentation/camera_script.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/scheduler.hpp"
#include "platform/services.hpp"
#include "presentation/ui_script.hpp"

namespace nc {

CameraScript* CameraScript::r = nullptr;

namespace {

// The camera works on fixed steps; their length is its frame time.
constexpr float stepTime = static_cast<float>(platform::Scheduler::fixedStep);
constexpr float degrees = std::numbers::pi_v<float> / 180;

Vec3 operator+(Vec3 a, Vec3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
Vec3 operator-(Vec3 a, Vec3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
Vec3 operator*(Vec3 a, float s) {
    return {a.x * s, a.y * s, a.z * s};
}
float dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
Vec3 cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
// A zero vector is returned unchanged, which avoids a division by zero.
Vec3 normalised(Vec3 a) {
    const float length = std::sqrt(dot(a, a));
    return length > 0 ? a * (1 / length) : a;
}

bool moving(const Touch& t) {
    return t.phase == Touch::Phase::moved;
}
bool down(const Touch& t) {
    return t.phase != Touch::Phase::ended && t.phase != Touch::Phase::canceled;
}

// The change of a finger angle, the short way round: -180..180.
float angleChange(float from, float to) {
    // The remainder is brought into 0..360 and then folded: from 179 to -179 the difference is
    // 358, which becomes -2.
    float d = std::fmod(from - to, 360.0f);
    if (d < 0) {
        d += 360;
    }
    return d > 180 ? d - 360 : d;
}

// Whether a flight has arrived: within a thousandth of the target on both axes.
bool arrived(float at, float target) {
    // The margin scales with the target, so 30 allows 0.03 while 0 needs an exact hit. fly() can
    // meet that because its last step lands on the target itself.
    return std::abs(at - target) <= std::abs(target) * 0.001f;
}

}  // namespace

CameraScript::CameraScript() : projection(OwnPerspective{this}) {}

// Needs a registered Services, since the step goes to its scheduler. The step captures this
// camera, so it must be removed before the camera is destroyed.
void CameraScript::start() {
    defaultRot = yaw;
    landscapeOnly = true;
    neverSleep = true;
    platform::Services::r->scheduler().addFixedStep(fixedStepName, [this] { fixedUpdate(); });
}

Vec3 CameraScript::rigAxes(Vec3 local) const {
    // The rig's yaw turns its +z towards +x.
    const float c = std::cos(yaw * degrees);
    // At a yaw of 90 the sine is 1 and the cosine 0, so local (0, 0, 1) becomes (1, 0, 0).
    const float s = std::sin(yaw * degrees);
    return {local.x * c + local.z * s, local.y, -local.x * s + local.z * c};
}

void CameraScript::keepInside(float low, float high) {
    // This also protects std::clamp, which requires that low is not above high.
    if (high <= low) {
        return;  // no grid to keep the view on
    }
    viewCentre.x = std::clamp(viewCentre.x, low, high);
    viewCentre.z = std::clamp(viewCentre.z, low, high);
}

void CameraScript::fixedUpdate() {
    const bool worldOpen = handlers.worldOpen();
    std::vector<Touch> fingers;
    for (const auto& t : touches) {
        if (down(t)) {
            fingers.push_back(t);
        }
    }
    const std::size_t count = fingers.size();
    // While the world is open, one or two fingers, or the release after two, leave the camera
    // alone. The return also skips flight, spin and pan for that step.
    if (worldOpen && (count == 1 || count == 2 || (twoTouch && count == 0))) {
        return;
    }
    // twoTouch stays set until no finger is down, so the finger left over from a pinch cannot
    // start a drag.
    if (count == 1 && !twoTouch && !dontMove) {
        drag(fingers[0]);
    } else {
        dragging_ = false;
        if (count == 2) {
            t1 = fingers[0];
            t2 = fingers[1];
            twoFingers();
        } else if (twoTouch && count == 0) {
            twoTouch = false;
        }
    }
    fly();
    if (spin) {
        // This is 0.4 degrees a step, or 20 degrees a second of game time.
        yaw -= stepTime * 0.5f * 40;
    }
    if (panSlow) {
        pan(1.5f);
    } else if (panFast) {
        pan(2.1f);
    }
}

void CameraScript::drag(const Touch& finger) {
    // A finger whose first sample fell between fixed steps starts its drag here.
    if (finger.phase == Touch::Phase::began || !dragging_) {
        startDragPos = finger.position;
        dragging_ = true;
    } else {
        const float factor = speed * stepTime * buildSlow;
        // The difference is old minus new, so the view moves against the finger and the ground
        // seems to follow it. rigAxes() turns the screen directions into ground directions for the
        // current yaw.
        viewCentre = viewCentre + rigAxes({(startDragPos.x - finger.position.x) * factor, 0,
                                           (startDragPos.y - finger.position.y) * factor});
        // Moving the anchor each step makes the next difference cover only the new movement.
        startDragPos = finger.position;
        const float side = static_cast<float>(handlers.citySide());
        keepInside(1, side - 1);
    }
    UIScript::r->moveBldPops();
}

void CameraScript::twoFingers() {
    if (t2.phase == Touch::Phase::began || !twoTouch) {
        oldDistance = 999999;
        // Makes the first angle the baseline, so putting two fingers down does not turn the view
        // by itself.
        initialTwoTouch = true;
    }
    twoTouch = true;
    if (moving(t1) || moving(t2)) {
        const float dx = t1.position.x - t2.position.x;
        const float dy = t1.position.y - t2.position.y;
        newDistance = std::sqrt(dx * dx + dy * dy);
        // The spread must change by more than 5 between samples: 200 to 206 zooms in, while 200 to
        // 204 only sets a new base.
        if (newDistance > oldDistance + 5) {
            newZoom(true);
        } else if (newDistance < oldDistance - 5) {
            newZoom(false);
        }
        oldDistance = newDistance;
    }
    newAngle = std::atan2(t1.position.y - t2.position.y, t1.position.x - t2.position.x) / degrees;
    if (initialTwoTouch) {
        oldAngle = newAngle;
        initialTwoTouch = false;
    }
    deltaAngle = angleChange(oldAngle, newAngle);
    if (deltaAngle > 0.2f || deltaAngle < -0.2f) {
        // The factor comes to 1.6. Fingers turning from 10 to 12 degrees give a change of -2, so
        // turn() receives -3.2 and yaw grows by 3.2.
        turn(deltaAngle * stepTime * 80);
    }
    UIScript::r->moveBldPops();
    oldAngle = newAngle;
}

void CameraScript::turn(float degreesDown) {
    yaw -= degreesDown;
}

void CameraScript::fly() {
    if (!forcedMove) {
        return;
    }
    const Vec3 toTarget = moveLoc - viewCentre;
    const float distance = std::sqrt(dot(toTarget, toTarget));
    const float step = 50 * stepTime;
    // A step covers one unit, so a target 10.4 units away is reached on the 11th. Landing exactly
    // when the rest is a step or less prevents overshoot and also covers a distance of zero, which
    // must not be divided by.
    viewCentre = distance <= step ? moveLoc : viewCentre + toTarget * (step / distance);
    if (arrived(viewCentre.x, moveLoc.x) && arrived(viewCentre.z, moveLoc.z)) {
        // Only the flight ends here; dontMove stays set, so dragging remains blocked after
        // arrival.
        forcedMove = false;
    }
    UIScript::r->moveBldPops();
}

void CameraScript::pan(float factor) {
    viewCentre = viewCentre + rigAxes({speed * factor * stepTime * buildSlow, 0, 0});
    keepInside(0, static_cast<float>(handlers.citySide()));
}

void CameraScript::newZoom(bool zoomIn) {
    const float s = 40 * stepTime;
    // Height and distance change by the same 0.8, so the start offset keeps its 45 degree slope.
    // The limit is tested before the move: from 28, the 29th step in goes from 5.6 to 4.8 and is
    // the last. Speed falls along with the height, which makes drags finer close to the ground.
    if (zoomIn && sideCam.y > 5) {
        speed -= 0.02f;
        sideCam.y -= s;
        sideCam.z += s;
    } else if (!zoomIn && sideCam.y < 32) {
        speed += 0.02f;
        sideCam.y += s;
        sideCam.z -= s;
    }
}

void CameraScript::setStartCam(const std::string& city) {
    struct StartView {
        const char* city;
        Vec3 position;
        float yaw;
    };
    static constexpr StartView views[] = {
        {"Abdju", {33, 0, 33.6f}, -144},       {"Lahun", {27.3f, 0, 33.7f}, -28},
        {"Qoseir", {37, 0, 15}, -69},          {"Djanet", {41.1f, 0, 18.5f}, -45},
        {"Abu", {13.2f, 0, 24.1f}, 92.7f},     {"Men-nefer", {41.2f, 0, 22.8f}, -76.9f},
        {"Kher Neter", {33, 0, 34}, -45},      {"Waset", {16, 0, 36}, 119},
        {"Zawty", {30.5f, 0, 28.9f}, -126.5f},
    };
    // The view for a city that is not in the table; a name must match exactly to replace its
    // centre and yaw.
    speed = 1.4f;
    sideCam = {0, 28, -28};
    yaw = -45;
    viewCentre = {29.7f, 0, 23.4f};
    for (const auto& view : views) {
        if (city == view.city) {
            viewCentre = view.position;
            yaw = view.yaw;
        }
    }
}

void CameraScript::moveTo(Vec3 loc) {
    // moveBack() returns to this place. There is one slot, shared with toFromForeignBattle(), so a
    // later save replaces it.
    oldLoc = viewCentre;
    moveLoc = loc;
    dontMove = true;
    forcedMove = true;
}

void CameraScript::moveBack() {
    moveLoc = oldLoc;
    oldLoc.y = viewCentre.y;
    dontMove = true;
    forcedMove = true;
}

void CameraScript::toFromForeignBattle(bool toBattle) {
    // Calls must come in pairs: a second true in a row would save the battle view over the city
    // view, and false restores whatever was saved last.
    if (toBattle) {
        oldSpeed = speed;
        oldLoc = viewCentre;
        oldRot = yaw;
        oldLocSideCam = sideCam;
        viewCentre = {34, 0, 19.5f};
        sideCam = {0, 14, -14};
        dontMove = true;
        return;
    }
    speed = oldSpeed;
    viewCentre = oldLoc;
    yaw = oldRot;
    sideCam = oldLocSideCam;
    dontMove = false;
    UIScript::r->moveBldPops();
}

void CameraScript::spinOnOff() {
    spin = !spin;
}

void CameraScript::panSlowOnOff() {
    // Clearing the other flag keeps the two pans exclusive.
    panFast = false;
    panSlow = !panSlow;
}

void CameraScript::panFastOnOff() {
    panSlow = false;
    panFast = !panFast;
}

CameraScript::Basis CameraScript::cameraBasis() const {
    // Projecting many points from one camera position reuses the basis. Whatever the calculation
    // below reads must therefore be reflected in stand(), or a stale basis would be returned.
    if (basisStand_ == stand()) {
        return basis_;
    }
    Basis b;
    b.position = viewCentre + rigAxes(sideCam);
    b.forward = normalised(viewCentre - b.position);
    // World up crossed with forward gives right: with forward along +z the result is +x.
    b.right = normalised(cross({0, 1, 0}, b.forward));
    b.up = cross(b.forward, b.right);
    basisStand_ = stand();
    basis_ = b;
    return b;
}

ScreenPoint CameraScript::perspective(Vec3 point) const {
    return perspective(point, cameraBasis());
}

bool CameraScript::projectsInPerspective() const {
    const auto* own = projection.target<OwnPerspective>();
    // Fails once projection holds another function, or one bound to a different camera.
    return own && own->camera == this;
}

ScreenPoint CameraScript::perspective(Vec3 point, const Basis& b) const {
    const Vec3 d = point - b.position;
    const float depth = dot(d, b.forward);
    const float halfHeight = static_cast<float>(screenHeight) / 2;
    // With this focal length, a point half the field of view above the centre lands on the top
    // edge of the screen.
    const float focal = halfHeight / std::tan(fieldOfView * degrees / 2);
    // Keeps the divisions finite for a point level with the camera. Points behind it still get
    // coordinates, mirrored, so callers must check the flag computed from nearPlane.
    const float safeDepth = std::abs(depth) < 1e-4f ? 1e-4f : depth;
    return {{static_cast<float>(screenWidth) / 2 + dot(d, b.right) / safeDepth * focal,
             halfHeight + dot(d, b.up) / safeDepth * focal},
            depth > nearPlane};
}

void CameraScript::screenRay(Vec2 point, Vec3& origin, Vec3& direction) const {
    const Basis b = cameraBasis();
    const float halfHeight = static_cast<float>(screenHeight) / 2;
    const float focal = halfHeight / std::tan(fieldOfView * degrees / 2);
    origin = b.position;
    // Reverses perspective() and must use the same focal length. The screen centre gives both
    // offsets as 0, so the ray runs straight along forward.
    direction = normalised(b.forward + b.right * ((point.x - screenWidth / 2.0f) / focal) +
                           b.up * ((point.y - halfHeight) / focal));
}

}  // namespace nc
