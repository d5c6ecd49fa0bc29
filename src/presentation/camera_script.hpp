#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/geometry.hpp"

namespace nc {

// One finger on the screen as the host reports it; positions in pixels, y growing upwards.
struct Touch {
    enum class Phase { began, moved, stationary, ended, canceled };
    Vec2 position;
    Phase phase = Phase::began;
};

// The city camera: a rig on the ground that turns about the vertical axis, and the side camera
// above and behind it on a 45-degree diagonal, looking at the rig's point. Touches drag, pinch
// and twist it once per fixed step.
class CameraScript {
  public:
    static CameraScript* r;
    static constexpr const char* fixedStepName = "camera";
    static constexpr float fieldOfView = 60;  // vertical, degrees
    static constexpr float nearPlane = 0.3f;
    static constexpr float farPlane = 1000;

    // What the camera reads of the city and the world, filled by the scene.
    struct Handlers {
        std::function<int()> citySide;  // tiles along a side of the city's grid
        std::function<bool()> worldOpen;
    };
    Handlers handlers;

    // The main camera's projection; pop-ups hang where it puts their buildings.
    Projection projection;
    // The rig's position: the centre of the view on the ground, where a ghost stands.
    Vec3 viewCentre{50, 0, 50};
    float yaw = 0;             // the rig's turn about the vertical axis, degrees
    Vec3 sideCam{0, 28, -28};  // the side camera's position in the rig's own axes
    bool dontMove = false;     // one-finger dragging is off
    float buildSlow = 1;       // drag and pan factor: slower while a building is placed
    float speed = 1.4f;        // drag sensitivity
    Vec2 startDragPos;
    float defaultRot = 0;

    // Filled by the host before every frame: the fingers now down (or just lifted).
    std::vector<Touch> touches;
    Touch t1, t2;
    float oldDistance = 999999;
    float newDistance = 0;
    float oldAngle = 0;
    float newAngle = 0;
    float deltaAngle = 0;
    bool twoTouch = false;
    bool initialTwoTouch = false;

    bool forcedMove = false;
    Vec3 moveLoc;
    Vec3 oldLoc;
    float oldRot = 0;
    Vec3 oldLocSideCam;
    float oldSpeed = 1.4f;
    bool spin = false;
    bool panSlow = false;
    bool panFast = false;

    // The screen: its size in pixels and the display settings the camera asks for.
    int screenWidth = 1280;
    int screenHeight = 720;
    bool landscapeOnly = false;
    bool neverSleep = false;

    CameraScript();
    ScreenPoint worldToScreen(Vec3 point) const { return projection(point); }
    void start();
    void fixedUpdate();

    void newZoom(bool zoomIn);
    void setStartCam(const std::string& city);
    void moveTo(Vec3 loc);
    void moveBack();
    void toFromForeignBattle(bool toBattle);
    void spinOnOff();
    void panSlowOnOff();
    void panFastOnOff();
    // The mouse's turn: the rig turns about the downward axis like a twist does.
    void turn(float degrees);

    // The side camera in the world, and the directions it sees along.
    struct Basis {
        Vec3 position;
        Vec3 right;
        Vec3 up;
        Vec3 forward;
    };
    // Computed once for each stand of the rig, however many points a pass projects.
    Basis cameraBasis() const;
    // Everything the projection of a point depends on: the same stand puts it at the same place.
    struct Stand {
        Vec3 viewCentre;
        float yaw = 0;
        Vec3 sideCam;
        int screenWidth = 0;
        int screenHeight = 0;
        bool operator==(const Stand&) const = default;
    };
    Stand stand() const { return {viewCentre, yaw, sideCam, screenWidth, screenHeight}; }
    // The perspective view of the side camera.
    ScreenPoint perspective(Vec3 point) const;
    // The same for a basis already found, when a pass projects many points from one stand.
    ScreenPoint perspective(Vec3 point, const Basis& b) const;
    // Whether `projection` is still the side camera's own perspective.
    bool projectsInPerspective() const;
    // The ray from the camera through a screen point: its origin and unit direction.
    void screenRay(Vec2 point, Vec3& origin, Vec3& direction) const;

  private:
    // The projection the camera starts with, told apart from any installed in its place.
    struct OwnPerspective {
        const CameraScript* camera;
        ScreenPoint operator()(Vec3 point) const { return camera->perspective(point); }
    };

    mutable std::optional<Stand> basisStand_;
    mutable Basis basis_;

    void drag(const Touch& finger);
    void twoFingers();
    void fly();
    void pan(float factor);
    void keepInside(float low, float high);
    Vec3 rigAxes(Vec3 local) const;  // a vector in the rig's own axes, in world axes

    bool dragging_ = false;  // a one-finger drag has its start point
};

}  // namespace nc
