/*
 * Drains SDL's event queue once a frame and turns it into the world's input: a list of keys
 * pressed, focus and quit flags, and one pointer. pump() drives the work: it refreshes the output
 * size and scale first, because the mouse and touch positions of the frame are converted with
 * them, then handles the events in order and lastly lets the pointer tracker write its state.
 * Keyboard, buttons, sticks and triggers all end up as Key values, with Key::Other meaning nothing
 * to report. Stick and trigger state outlives the frame, so that a push held over many frames
 * stays one key.
 */
#include "platform/input/sdl_input.h"

#include <SDL.h>

#include "platform/core/world.h"

namespace eng {

void SdlInput::attach(SDL_Window* window, SDL_Renderer* renderer) {
  window_ = window;
  renderer_ = renderer;
}

void SdlInput::set_scale(float x, float y) {
  scale_x_ = x;
  scale_y_ = y;
}

// With 1600 output pixels over a window 800 wide the scale is 2, and a mouse x of 100 becomes 200.
// The viewport is the fallback for a missing renderer. Without a window the scale given to
// set_scale() stands; a window reporting a zero size keeps the last scale, which also avoids
// dividing by zero.
void SdlInput::refresh_scale(World& world) {
  output_w_ = world.viewport().width;
  output_h_ = world.viewport().height;
  if (renderer_) SDL_GetRendererOutputSize(renderer_, &output_w_, &output_h_);
  if (!window_) return;
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  if (w > 0 && h > 0) set_scale(float(output_w_) / float(w), float(output_h_) / float(h));
}

namespace {

// The letter and digit ranges rely on Key listing A to Z and Digit0 to Digit9 in unbroken order:
// SDLK_c is SDLK_a + 2, so it becomes Key::A + 2. Reordering Key would silently remap the
// keyboard.
Key key_of(const SDL_Keysym& k) {
  if (k.sym >= SDLK_a && k.sym <= SDLK_z) return Key(int(Key::A) + (k.sym - SDLK_a));
  if (k.sym >= SDLK_0 && k.sym <= SDLK_9) return Key(int(Key::Digit0) + (k.sym - SDLK_0));
  switch (k.sym) {
    case SDLK_SPACE: return Key::Space;
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_F11: return Key::F11;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    // The key list carries no modifiers, so Shift has to be folded into the key here.
    case SDLK_TAB: return (k.mod & KMOD_SHIFT) ? Key::BackTab : Key::Tab;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    default: return Key::Other;
  }
}

// The D-pad gives the same keys as the arrows, and B and Start the same as Escape, so code reading
// those keys needs no case for a controller.
Key pad_key_of(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return Key::PadA;
    case SDL_CONTROLLER_BUTTON_B:
    case SDL_CONTROLLER_BUTTON_START: return Key::Escape;
    case SDL_CONTROLLER_BUTTON_X: return Key::PadX;
    case SDL_CONTROLLER_BUTTON_Y: return Key::PadY;
    case SDL_CONTROLLER_BUTTON_BACK: return Key::PadBack;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return Key::PadLeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return Key::PadRightShoulder;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return Key::PadLeftStick;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return Key::PadRightStick;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return Key::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return Key::Down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return Key::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return Key::Right;
    default: return Key::Other;
  }
}

// A held arrow or Tab walks on, as in any list; a held key of the game's presses once.
bool repeats(Key k) {
  return k == Key::Up || k == Key::Down || k == Key::Left || k == Key::Right || k == Key::Tab || k == Key::BackTab;
}

// A stick or trigger counts as pushed past half way and as let go below a third,
// so a hand resting near the middle does not repeat the push.
constexpr int kPushed = 16384;
constexpr int kReleased = 10922;

// Between the two thresholds the last answer stands. Starting from 0, a value of 12000 gives 0,
// 17000 gives 1, back at 12000 it is still 1, and 9000 gives 0 again.
int stick_direction(int value, int last) {
  if (value >= kPushed) return 1;
  if (value <= -kPushed) return -1;
  if (value > -kReleased && value < kReleased) return 0;
  return last;
}

}  // namespace

// The controllers are closed while their subsystem still runs. SDL counts the starts of a
// subsystem, so it is quit just when open_controllers() started it.
SdlInput::~SdlInput() {
  for (SDL_GameController* c : controllers_) SDL_GameControllerClose(c);
  if (pads_open_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// A repeated call after success starts nothing, which keeps one start for the one quit in the
// destructor. After a failure the flag stays false, so a later call tries again.
bool SdlInput::open_controllers() {
  if (pads_open_) return true;
  // The ones already plugged in arrive as added devices at the next pump.
  pads_open_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  return pads_open_;
}

// An added event carries a device index, which shifts as devices come and go, while a removed
// event carries an instance id. Duplicates are therefore found by instance id. Joysticks SDL has
// no controller mapping for are skipped.
void SdlInput::controller_added(int device_index) {
  if (!SDL_IsGameController(device_index)) return;
  SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(device_index);
  for (SDL_GameController* c : controllers_)
    if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) == id) return;  // told twice
  if (SDL_GameController* c = SDL_GameControllerOpen(device_index)) controllers_.push_back(c);
}

void SdlInput::controller_removed(int instance_id) {
  for (size_t i = 0; i < controllers_.size(); ++i) {
    if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controllers_[i])) != instance_id) continue;
    SDL_GameControllerClose(controllers_[i]);
    controllers_.erase(controllers_.begin() + long(i));
    return;
  }
}

void SdlInput::stick_moved(InputState& in, int axis, int value) {
  auto push = [&](Key k) {
    in.keys_down.push_back(k);
    in.from_pad = true;
  };
  // The trigger's version of the two thresholds: 17000 presses, easing to 12000 still holds, and
  // 10921 lets go, after which it can press again.
  auto trigger = [&](bool& held, Key k) {
    bool now = value >= kPushed || (held && value >= kReleased);
    if (now && !held) push(k);
    held = now;
  };
  // A push one way is one key, and the next comes only after the stick came back.
  auto stick = [&](int& last, Key minus, Key plus) {
    // Values of 17000, 20000 and 12000 in a row give one key, since the direction stays 1. A jump
    // straight from 17000 to -17000 gives the opposite key at once.
    int d = stick_direction(value, last);
    if (d != 0 && d != last) push(d > 0 ? plus : minus);
    last = d;
  };
  switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX: stick(stick_x_, Key::Left, Key::Right); break;
    // SDL's vertical axes grow downwards, so the negative side is Up.
    case SDL_CONTROLLER_AXIS_LEFTY: stick(stick_y_, Key::Up, Key::Down); break;
    case SDL_CONTROLLER_AXIS_RIGHTX: stick(right_x_, Key::PadRightLeft, Key::PadRightRight); break;
    case SDL_CONTROLLER_AXIS_RIGHTY: stick(right_y_, Key::PadRightUp, Key::PadRightDown); break;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT: trigger(trigger_left_, Key::PadLeftTrigger); break;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: trigger(trigger_right_, Key::PadRightTrigger); break;
    default: break;
  }
}

// Fractions of a millisecond are cut off: 0.0005 s becomes 0, which only looks at what is already
// queued and does not wait. The null event pointer is what leaves the event in the queue.
bool SdlInput::wait_for_event(double seconds) {
  int ms = int(seconds * 1000.0);
  if (ms <= 0) return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;
  return SDL_WaitEventTimeout(nullptr, ms) == 1;
}

// Pumping first moves the system's waiting events into SDL's queue, where the flush can then drop
// them; the flush alone does not gather them.
void SdlInput::drop_events() {
  SDL_PumpEvents();
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

// The loss is latched apart from focus_, so a window hidden and shown again between two pumps
// still reports it.
void SdlInput::host_focus(bool focused) {
  focus_ = focused;
  if (!focused) host_lost_focus_ = true;
}

void SdlInput::pump(World& world) {
  refresh_scale(world);
  InputState& in = world.input();
  // Handled ahead of the queue, so a press among this frame's events starts afresh and is not
  // ended by the earlier loss.
  if (host_lost_focus_) {
    host_lost_focus_ = false;
    in.focus_lost = true;
    pointer_.release_all();
  }
  auto mouse = [&](int x, int y) { return Vec2{float(x) * scale_x_, float(y) * scale_y_}; };
  // Touch positions come normalised to the window, 0 to 1.
  auto touch = [&](float x, float y) { return Vec2{x * float(output_w_), y * float(output_h_)}; };

  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        in.quit = true;
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
          focus_ = false;
          in.focus_lost = true;
          pointer_.release_all();
        } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
          focus_ = true;
        } else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
          // Refreshed again in mid-queue, so that events after the resize use the new size and the
          // callback gets output pixels, not window coordinates.
          refresh_scale(world);
          if (on_resized) on_resized(output_w_, output_h_);
        }
        break;
      case SDL_KEYDOWN:
        // The system's repeats of a held key pass for arrows and Tab and are dropped for the rest.
        // Whichever device pressed last decides from_pad.
        if (Key k = key_of(e.key.keysym); k != Key::Other && (!e.key.repeat || repeats(k))) {
          in.keys_down.push_back(k);
          in.from_pad = false;
        }
        break;
      case SDL_CONTROLLERDEVICEADDED:
        controller_added(e.cdevice.which);
        break;
      case SDL_CONTROLLERDEVICEREMOVED:
        controller_removed(e.cdevice.which);
        break;
      case SDL_CONTROLLERBUTTONDOWN:
        if (Key k = pad_key_of(e.cbutton.button); k != Key::Other) {
          in.keys_down.push_back(k);
          in.from_pad = true;
        }
        break;
      case SDL_CONTROLLERAXISMOTION:
        stick_moved(in, e.caxis.axis, e.caxis.value);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT)
          pointer_.mouse_button(e.type == SDL_MOUSEBUTTONDOWN, mouse(e.button.x, e.button.y),
                                e.button.which == SDL_TOUCH_MOUSEID);
        break;
      case SDL_MOUSEMOTION:
        pointer_.mouse_motion(mouse(e.motion.x, e.motion.y), e.motion.which == SDL_TOUCH_MOUSEID);
        break;
      case SDL_FINGERDOWN:
        pointer_.finger_down(e.tfinger.fingerId, touch(e.tfinger.x, e.tfinger.y));
        break;
      case SDL_FINGERMOTION:
        pointer_.finger_motion(e.tfinger.fingerId, touch(e.tfinger.x, e.tfinger.y));
        break;
      case SDL_FINGERUP:
        pointer_.finger_up(e.tfinger.fingerId, touch(e.tfinger.x, e.tfinger.y));
        break;
      default:
        break;
    }
  }
  // Needed even when no event came: a release held back from an earlier frame may still be waiting
  // for its turn.
  pointer_.apply(in);
}

}  // namespace eng
