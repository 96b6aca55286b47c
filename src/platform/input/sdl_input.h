#pragma once
#include <functional>
#include <vector>

#include "platform/input/pointer_tracker.h"

struct SDL_Window;
struct SDL_Renderer;
struct _SDL_GameController;

namespace eng {

class World;

// Reads SDL's events once a frame into the world's input. Positions are in the
// renderer's output pixels, which differ from window coordinates on HiDPI screens.
class SdlInput {
 public:
  // With a window (and its renderer), mouse coordinates are scaled by output size
  // over window size, read afresh each frame so a resize or a move between
  // screens is followed. Without a renderer, the world's viewport is the output.
  void attach(SDL_Window* window, SDL_Renderer* renderer = nullptr);
  // Without a window: output pixels per window coordinate.
  void set_scale(float x, float y);

  // Game controllers: opens those plugged in, and later ones as they come
  // (unplugged ones are closed). False when SDL has no controller support here.
  bool open_controllers();
  ~SdlInput();
  int controllers() const { return int(controllers_.size()); }

  // Step 1 of the frame: drains SDL's queue. The world clears the edges at the end
  // of the frame.
  void pump(World& world);
  bool has_focus() const { return focus_; }
  // The host saw the window go out of sight or come back (a page's tab hidden),
  // which SDL may not report as focus at all: out of sight, the next pump reports
  // a loss of focus as a window's would.
  void host_focus(bool focused);
  // Waits until an event is queued (left for the next pump) or `seconds` pass;
  // true when an event came first.
  static bool wait_for_event(double seconds);
  // For a window the game does not read (a script drives it): keeps it alive.
  static void drop_events();

  // The window changed size (output pixels); the presentation re-lays itself out.
  std::function<void(int width, int height)> on_resized;

 private:
  void refresh_scale(World& world);
  void controller_added(int device_index);
  void controller_removed(int instance_id);
  void stick_moved(InputState& in, int axis, int value);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  float scale_x_ = 1, scale_y_ = 1;
  int output_w_ = 0, output_h_ = 0;
  bool focus_ = true;
  bool host_lost_focus_ = false;
  PointerTracker pointer_;
  std::vector<_SDL_GameController*> controllers_;
  // The sticks' and the triggers' last direction, so a push is one key.
  int stick_x_ = 0, stick_y_ = 0;
  int right_x_ = 0, right_y_ = 0;
  bool trigger_left_ = false, trigger_right_ = false;
  bool pads_open_ = false;
};

}  // namespace eng
