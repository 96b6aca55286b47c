#pragma once
#include <functional>

#include "platform/input/pointer_tracker.h"

struct SDL_Window;
struct SDL_Renderer;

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

  // Step 1 of the frame: drains SDL's queue. The world clears the edges at the end
  // of the frame.
  void pump(World& world);
  bool has_focus() const { return focus_; }
  // Waits until an event is queued (left for the next pump) or `seconds` pass;
  // true when an event came first.
  static bool wait_for_event(double seconds);
  // For a window the game does not read (a script drives it): keeps it alive.
  static void drop_events();

  // The window changed size (output pixels); the presentation re-lays itself out.
  std::function<void(int width, int height)> on_resized;

 private:
  void refresh_scale(World& world);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  float scale_x_ = 1, scale_y_ = 1;
  int output_w_ = 0, output_h_ = 0;
  bool focus_ = true;
  PointerTracker pointer_;
};

}  // namespace eng
