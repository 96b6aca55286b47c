/*
 * Turns SDL's event queue into the world's input. Each pump first refreshes the scale, then drains
 * the queue: quit, focus and key events go straight into the input state, while mouse and finger
 * events go to the pointer tracker in output pixels. The tracker's answer is written last, once
 * the queue is empty.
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

// With an output 1600 wide and a window 800 wide, the scale is 2 and a mouse x of 100 becomes 200.
// A window reporting a zero size keeps the previous scale, and without a window the values from
// set_scale stay.
void SdlInput::refresh_scale(World& world) {
  output_w_ = world.viewport().width;
  output_h_ = world.viewport().height;
  if (renderer_) SDL_GetRendererOutputSize(renderer_, &output_w_, &output_h_);
  if (!window_) return;
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  if (w > 0 && h > 0) set_scale(float(output_w_) / float(w), float(output_h_) / float(h));
}

bool SdlInput::wait_for_event(double seconds) {
  int ms = int(seconds * 1000.0);
  // Anything under a millisecond truncates to 0, and this branch then only counts what is already
  // queued, removing nothing.
  if (ms <= 0) return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;
  return SDL_WaitEventTimeout(nullptr, ms) == 1;
}

void SdlInput::drop_events() {
  SDL_PumpEvents();
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

void SdlInput::pump(World& world) {
  refresh_scale(world);
  InputState& in = world.input();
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
          // Rescaled before the callback, so it gets the new size and later mouse events in this
          // same drain use the new scale.
          refresh_scale(world);
          if (on_resized) on_resized(output_w_, output_h_);
        }
        break;
      case SDL_KEYDOWN:
        // A key held down gives one entry, not one for each repeat.
        if (e.key.repeat) break;
        switch (e.key.keysym.sym) {
          case SDLK_SPACE: in.keys_down.push_back(Key::Space); break;
          case SDLK_ESCAPE: in.keys_down.push_back(Key::Escape); break;
          case SDLK_F11: in.keys_down.push_back(Key::F11); break;
          default: break;
        }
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
  // Must follow the loop: the tracker hands out at most one edge per call and keeps the rest for
  // the next pump.
  pointer_.apply(in);
}

}  // namespace eng
