#pragma once

#include "platform/graphics/geometry.hpp"
#include "platform/scene/handle.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace quorrin {

class Control;
class InputField;
class Object;

struct Touch {
    std::int64_t id;
    Vec2 position;
    /// True in the first frame of the touch.
    bool justBegan;
};

/// Turns the device's fingers, wheel and keys into presses, clicks and drags on the scenes' controls.
class Input {
public:
    /// The fingers on the screen; the mouse is one while its button is down.
    static const std::vector<Touch>& touches();
    /// Whether this key ("a", "space") went down for this frame.
    static bool keyDown(std::string_view key);
    static void setMultiTouch(bool enabled);
    static InputField* focusedField();
    /// Told in each frame in which something goes on moving after the player let go, such as a view that coasts.
    static void noteCoasting();
    /// Whether a finger is down, or something coasted, in this frame.
    static bool isBusy();

    // The device calls these between frames, with points on the canvas.
    void fingerDown(std::int64_t id, Vec2 point);
    void fingerMoved(std::int64_t id, Vec2 point);
    void fingerUp(std::int64_t id, Vec2 point);
    void wheel(Vec2 point, float notches);
    void key(const std::string& name);
    void type(std::string_view characters);
    void back();
    /// Ends whatever the fingers were doing, without a click.
    void cancel();
    void endFrame();

private:
    static Object* targetAt(Vec2 point);
    void beginDrag(Vec2 way);
    void letGo(bool isClick);

    std::vector<Touch> fingers;
    std::vector<std::string> keys;
    bool multiTouch = true;
    Handle<Object> pressedObject;
    Handle<Control> held;
    Handle<InputField> focus;
    Vec2 pressPoint;
    bool dragging = false;
    std::uint64_t coastedInFrame = 0;
};

} // namespace quorrin
