#pragma once
#include <filesystem>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/input_state.h"

struct SDL_Window;
struct SDL_Renderer;

namespace eng {

class World;
class ArtCache;
class TextCache;
struct RendererImpl;

struct RendererOptions {
  std::filesystem::path asset_dir;  // holds art/ and fonts/
  std::filesystem::path font_dir;   // the fonts when they live elsewhere; empty: asset_dir/fonts
  std::filesystem::path cache_dir;  // rasterised art between starts; empty: none
  std::string cache_build;          // the build that writes the cache: another's rasters are replaced
  uint64_t cache_limit = uint64_t(64) << 20;  // bytes the cache folder may hold
  std::string title = "Siegeline";
  int width = 1920, height = 1080;  // the window's first size, or the offscreen frame
  bool fullscreen = false;          // the window opens full screen
  std::filesystem::path icon;       // the window's icon (SVG or PNG); empty: none
  bool vsync = true;
  // Software renderers draw parts pre-turned (much faster); off, they go through
  // SDL's own scaling and rotation as hardware renderers do.
  bool prebake = true;
};

// Draws a world: sprites through the main camera, then the UI canvases, then
// the world's notice board. Either a resizable HiDPI window or an offscreen frame.
class Renderer {
 public:
  static std::unique_ptr<Renderer> create_window(const RendererOptions& options, std::string& error);
  static std::unique_ptr<Renderer> create_offscreen(const RendererOptions& options, std::string& error);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Becomes the world's drawing step (render, then present) and its service;
  // the world's viewport follows the output size.
  void attach(World& world);
  void detach(World& world);

  // Clears and draws the whole frame, without presenting it.
  void render(World& world);
  void present();
  // The window's frame: drawn and presented only when it would differ from the
  // one on screen (or the window lost its pixels), and on a software renderer
  // only where it differs. True when it presented.
  bool render_if_changed(World& world);
  long frames_presented() const;
  // Of those, the ones drawn and presented only in part.
  long partial_frames() const;
  // Writes what was drawn last (read back before presenting) as a PNG.
  bool save_png(const std::string& path);

  // Output pixels: on HiDPI screens more than the window's size.
  Viewport output_size() const;
  void sync_viewport(World& world);
  void toggle_fullscreen();
  bool fullscreen() const;
  // The window's size out of full screen, in window points (what it returns to).
  Viewport windowed_size() const;
  bool vsync() const;
  bool offscreen() const;
  std::string driver_name() const;  // SDL's name for the renderer in use
  std::string choice() const;       // why a window took it (empty offscreen)

  // A line shown at the top of the screen for `seconds` of real time.

  ArtCache& art();
  TextCache& text();
  // For the input reader, which scales window points to output pixels.
  SDL_Window* sdl_window() const;
  SDL_Renderer* sdl_renderer() const;

  // What the last frame drew.
  int sprites_drawn() const;
  int draw_calls() const;

 private:
  Renderer();
  // Draws, or in a dry pass lists, the frame (inside the damage, when there is some).
  void draw_frame(World& world);
  void present_damage();
  bool init_caches(const RendererOptions& options, std::string& error);
  std::unique_ptr<RendererImpl> impl_;
};

}  // namespace eng
