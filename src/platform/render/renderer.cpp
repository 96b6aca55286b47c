#include "platform/render/renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/notice_board.h"
#include "platform/render/painter.h"
#include "platform/render/renderer_choice.h"
#include "platform/render/renderer_impl.h"
#include "platform/render/screen_overlay.h"
#include "platform/render/sprite_renderer.h"

namespace eng {

namespace {

// Any window event that may have lost or resized the window's pixels.
int mark_stale(void* data, SDL_Event* e) {
  // SDL calls an event watch as an event is queued, so the loss is noted even if the main loop
  // never handles that event.
  auto* m = static_cast<RendererImpl*>(data);
  if (e->type == SDL_WINDOWEVENT && SDL_GetWindowID(m->window) == e->window.windowID) {
    switch (e->window.event) {
      case SDL_WINDOWEVENT_SHOWN:
      case SDL_WINDOWEVENT_EXPOSED:
      case SDL_WINDOWEVENT_RESIZED:
      case SDL_WINDOWEVENT_SIZE_CHANGED:
      case SDL_WINDOWEVENT_MAXIMIZED:
      case SDL_WINDOWEVENT_RESTORED:
        m->damage.forget();
        break;
      default:
        break;
    }
  } else if (e->type == SDL_RENDER_TARGETS_RESET || e->type == SDL_RENDER_DEVICE_RESET) {
    // `forget` makes the next comparison answer All, whatever the two lists hold.
    m->damage.forget();
  }
  return 0;
}

}  // namespace

Renderer::Renderer() : impl_(std::make_unique<RendererImpl>()) {}

Renderer::~Renderer() {
  // Textures belong to the SDL renderer: free them first.
  impl_->baker.reset();
  impl_->stretch.reset();
  impl_->art.reset();
  impl_->text.reset();
  // The watch holds a raw pointer to the implementation, so it goes before that is freed and
  // before closing the window can raise more events.
  if (impl_->window) SDL_DelEventWatch(mark_stale, impl_.get());
  if (impl_->renderer) SDL_DestroyRenderer(impl_->renderer);
  // The software renderer draws into this surface, so the surface is freed after it.
  if (impl_->target) SDL_FreeSurface(impl_->target);
  // A window exists only if video was started and not yet ended, so this matches the one start in
  // `create_window`.
  if (impl_->window) {
    SDL_DestroyWindow(impl_->window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
}

namespace {

// The icon is art like the rest: an SVG drawn at the size window managers ask for most.
void set_window_icon(SDL_Window* window, const std::filesystem::path& icon) {
  // An icon that is missing or cannot be read is passed over: the window just keeps its default
  // one.
  if (icon.empty()) return;
  SDL_RWops* rw = SDL_RWFromFile(icon.c_str(), "rb");
  if (!rw) return;
  // Neither loader closes the stream here (the 0 says so for the second), so it is closed once
  // below, on success and failure alike.
  SDL_Surface* image = icon.extension() == ".svg" ? IMG_LoadSizedSVG_RW(rw, 64, 64) : IMG_Load_RW(rw, 0);
  SDL_RWclose(rw);
  if (!image) return;
  SDL_SetWindowIcon(window, image);
  // SDL keeps its own copy of the icon.
  SDL_FreeSurface(image);
}

}  // namespace

std::unique_ptr<Renderer> Renderer::create_window(const RendererOptions& options, std::string& error) {
  std::unique_ptr<Renderer> r(new Renderer());
  RendererImpl& m = *r->impl_;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("cannot start video: ") + SDL_GetError();
    return nullptr;
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  m.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                              options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!m.window) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  m.windowed_width = options.width;
  m.windowed_height = options.height;
  set_window_icon(m.window, options.icon);
  if (options.fullscreen) {
    m.fullscreen = true;
    SDL_SetWindowFullscreen(m.window, SDL_WINDOW_FULLSCREEN_DESKTOP);
  }
  m.renderer = create_window_renderer(m.window, options.vsync, m.choice);
  // For measuring what drawing in part saves: every changed frame drawn whole.
  if (const char* redraw = std::getenv("SIEGELINE_REDRAW"); redraw && std::string_view(redraw) == "whole") {
    m.whole_frames = true;
    m.choice += "; whole frames, as SIEGELINE_REDRAW asks";
  }
  SDL_AddEventWatch(mark_stale, &m);
  if (!m.renderer) {
    error = std::string("cannot draw in the window: ") + SDL_GetError();
    return nullptr;
  }
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(m.renderer, &info) == 0) m.vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  if (!r->init_caches(options, error)) return nullptr;
  return r;
}

std::unique_ptr<Renderer> Renderer::create_offscreen(const RendererOptions& options, std::string& error) {
  std::unique_ptr<Renderer> r(new Renderer());
  RendererImpl& m = *r->impl_;
  // A software renderer on a plain surface: no video driver, nothing leaks.
  m.target = SDL_CreateRGBSurfaceWithFormat(0, options.width, options.height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!m.target) {
    error = std::string("cannot make a frame: ") + SDL_GetError();
    return nullptr;
  }
  m.renderer = SDL_CreateSoftwareRenderer(m.target);
  if (!m.renderer) {
    error = std::string("cannot draw offscreen: ") + SDL_GetError();
    return nullptr;
  }
  if (!r->init_caches(options, error)) return nullptr;
  return r;
}

bool Renderer::init_caches(const RendererOptions& options, std::string& /*error*/) {
  RendererImpl& m = *impl_;
  SDL_SetRenderDrawBlendMode(m.renderer, SDL_BLENDMODE_BLEND);
  // Wide scenery is drawn larger than the screen; past this it is upscaled, which
  // soft flat art bears well, and a start-up stays quick.
  int max_side = 2048;
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(m.renderer, &info) == 0 && info.max_texture_width > 0)
    max_side = std::min({max_side, info.max_texture_width, info.max_texture_height});
  m.software = SDL_GetRendererInfo(m.renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
  RasterCacheSettings disk(options.cache_dir);
  disk.build = options.cache_build;
  disk.limit = options.cache_limit;
  m.art = std::make_unique<ArtCache>(m.renderer, options.asset_dir / "art", disk, max_side);
  m.text = std::make_unique<TextCache>(m.renderer, options.font_dir.empty() ? options.asset_dir / "fonts" : options.font_dir);
  if (options.prebake && SDL_GetRendererInfo(m.renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE)) {
    m.art->keep_pixels = true;
    m.baker = std::make_unique<SpriteBaker>(m.renderer);
    // Frames that are 32-bit xRGB in memory are blended into directly.
    SDL_Surface* frame = m.target ? m.target : SDL_GetWindowSurface(m.window);
    uint32_t f = frame ? frame->format->format : 0;
    m.baker->cpu_pixels = f == SDL_PIXELFORMAT_ARGB8888 || f == SDL_PIXELFORMAT_RGB888;
    if (m.baker->cpu_pixels) {
      m.stretch = std::make_unique<StretchCache>(m.renderer);
      m.text->keep_pixels = true;
    }
  }
  SDL_GetRendererOutputSize(m.renderer, &m.width, &m.height);
  return true;
}

void Renderer::attach(World& world) {
  // The world now holds this pointer and a callback that captures `this`, so `detach` has to run
  // before the renderer is destroyed.
  world.provide<Renderer>(this);
  // A window presents only frames that differ from the one it shows.
  if (impl_->window) {
    world.draw = [this](World& w) { render_if_changed(w); };
  } else {
    world.draw = [this](World& w) {
      render(w);
      present();
    };
  }
  sync_viewport(world);
}

void Renderer::detach(World& world) {
  // The service is withdrawn only if it is still this renderer, not one provided since.
  if (world.service<Renderer>() == this) world.provide<Renderer>(nullptr);
  world.draw = nullptr;
}

// Counted in real pixels, which on a high-density display exceed the window's size: a window 1280
// wide may give 2560.
Viewport Renderer::output_size() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(impl_->renderer, &w, &h);
  return {w, h};
}

void Renderer::sync_viewport(World& world) {
  Viewport vp = output_size();
  // A window's points are its own size (CSS px in a browser): a HiDPI screen or a
  // phone draws more pixels to each. Off screen, the ratio stays as it was asked.
  vp.pixels_per_point = world.viewport().pixels_per_point;
  if (impl_->window) {
    int points = 0, unused = 0;
    SDL_GetWindowSize(impl_->window, &points, &unused);
    if (points > 0 && vp.width > 0) vp.pixels_per_point = float(vp.width) / float(points);
  }
  if (vp.width > 0 && vp.height > 0) {
    impl_->width = vp.width;
    impl_->height = vp.height;
    world.viewport() = vp;
  }
}

bool Renderer::render_if_changed(World& world) {
  RendererImpl& m = *impl_;
  struct Unplan {
    RendererImpl& m;
    ~Unplan() { m.planned = false; }
  } unplan{m};
  m.dry = true;
  draw_frame(world);
  m.dry = false;
  DamageTracker::Change change = m.damage.compare();
  if (change == DamageTracker::Change::None) {
    m.damage.shown();
    return false;
  }
  // Only SDL's software renderer keeps the last frame's pixels to draw over.
  auto builds = [&] { return m.art->rasterisations() + m.art->disk_loads(); };
  if (change == DamageTracker::Change::Some && m.software && !m.whole_frames) {
    int before = builds();
    m.clips.clear();
    for (const PixelRect& r : m.damage.rects()) m.clips.push_back({r.x, r.y, r.w, r.h});
    m.inexact = false;
    draw_frame(world);
    SDL_RenderSetClipRect(m.renderer, nullptr);
    // A picture rasterised afresh changes what unchanged items would draw too.
    bool exact = !m.inexact && builds() == before;
    // The damage goes to the screen before it is forgotten: drawn alone, it is never shown.
    if (exact) present_damage();
    m.clips.clear();
    if (exact) {
      m.damage.shown();
      ++m.partial_frames;
      return true;
    }
  }
  render(world);
  present();
  m.damage.shown();
  return true;
}

long Renderer::frames_presented() const { return impl_->presented; }
long Renderer::partial_frames() const { return impl_->partial_frames; }

void Renderer::render(World& world) {
  // No clips means the whole frame to `draw_frame`.
  impl_->clips.clear();
  draw_frame(world);
  // A picture grew under items drawn from it before: once more, all from the new one.
  if (impl_->art_changed) draw_frame(world);
}

void Renderer::draw_frame(World& world) {
  RendererImpl& m = *impl_;
  sync_viewport(world);
  Camera* camera = main_camera(world);
  Color bg = camera ? camera->background : Color::rgb(0x1E1A24);
  if (m.dry) {
    m.fingerprint = 0xCBF29CE484222325ull;
    m.mix(bg);
    m.damage.begin(m.width, m.height, m.fingerprint);
  } else {
    m.sprites_drawn = m.draw_calls = 0;
    m.arts_drawn.clear();
    m.art_changed = false;
    if (m.clips.empty()) {
      SDL_SetRenderDrawColor(m.renderer, bg.r, bg.g, bg.b, 255);
      SDL_RenderClear(m.renderer);
      m.queued = true;
    } else {
      // The clear ignores clipping: each damaged rectangle is cleared alone.
      SDL_Surface* frame = m.direct_frame();
      SDL_SetClipRect(frame, nullptr);
      uint32_t colour = SDL_MapRGBA(frame->format, bg.r, bg.g, bg.b, 255);
      SDL_FillRects(frame, m.clips.data(), int(m.clips.size()), colour);
    }
  }
  if (camera) draw_sprites(world, m, *camera);
  Painter painter(m);
  if (ScreenOverlay* overlay = world.service<ScreenOverlay>()) overlay->draw(world, painter);
  if (const NoticeBoard* notices = world.service<NoticeBoard>(); notices && !notices->text().empty()) {
    float s = float(m.height) / 1080.0f;
    Rect strip{0, 0, float(m.width), 64 * s};
    painter.fill(strip, Color::rgb(0x1E1A24, 220));
    painter.text(notices->text(), strip, int(30 * s), true, Color::rgb(0xFFFFFF));
  }
  if (m.dry) return;
  m.text->end_frame();
  if (m.baker) m.baker->end_frame();
  if (m.stretch) m.stretch->end_frame();
}

// Hands the damaged rectangles (`clips`) of the frame just drawn to the screen.
void Renderer::present_damage() {
  RendererImpl& m = *impl_;
  if (!m.window) return;
  SDL_RenderFlush(m.renderer);
  SDL_UpdateWindowSurfaceRects(m.window, m.clips.data(), int(m.clips.size()));
  ++m.presented;
}

void Renderer::present() {
  if (!impl_->window) return;
  SDL_RenderPresent(impl_->renderer);
  ++impl_->presented;
}

bool Renderer::save_png(const std::string& path) {
  RendererImpl& m = *impl_;
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, m.width, m.height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!shot) return false;
  // Read back through the renderer, so it works alike for a window and offscreen.
  bool ok = SDL_RenderReadPixels(m.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
  // The frame is opaque, whatever the blending left in its alpha.
  if (ok) SDL_SetSurfaceBlendMode(shot, SDL_BLENDMODE_NONE);
  if (ok) {
    auto* px = static_cast<uint32_t*>(shot->pixels);
    // The pitch is in bytes and may include padding, so rows are stepped by a quarter of it, not
    // by the width.
    for (int y = 0; y < shot->h; ++y)
      for (int x = 0; x < shot->w; ++x) px[y * (shot->pitch / 4) + x] |= 0xFF000000u;
  }
  ok = ok && IMG_SavePNG(shot, path.c_str()) == 0;
  SDL_FreeSurface(shot);
  return ok;
}

void Renderer::toggle_fullscreen() {
  RendererImpl& m = *impl_;
  if (!m.window) return;
  // Noted while still windowed, since once fullscreen SDL reports the screen's size instead.
  if (!m.fullscreen) SDL_GetWindowSize(m.window, &m.windowed_width, &m.windowed_height);
  m.fullscreen = !m.fullscreen;
  SDL_SetWindowFullscreen(m.window, m.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool Renderer::fullscreen() const { return impl_->fullscreen; }

// While fullscreen this gives the size noted before the switch, so a caller gets the size to
// return to.
Viewport Renderer::windowed_size() const {
  const RendererImpl& m = *impl_;
  if (m.window && !m.fullscreen) {
    int w = 0, h = 0;
    SDL_GetWindowSize(m.window, &w, &h);
    return {w, h};
  }
  return {m.windowed_width, m.windowed_height};
}
bool Renderer::vsync() const { return impl_->vsync; }
bool Renderer::offscreen() const { return impl_->window == nullptr; }

std::string Renderer::choice() const { return impl_->choice; }

std::string Renderer::driver_name() const {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(impl_->renderer, &info) == 0 && info.name ? info.name : "unknown";
}

// Valid only once `init_caches` has run, and only as long as this renderer lives.
ArtCache& Renderer::art() { return *impl_->art; }
TextCache& Renderer::text() { return *impl_->text; }
SDL_Window* Renderer::sdl_window() const { return impl_->window; }
SDL_Renderer* Renderer::sdl_renderer() const { return impl_->renderer; }
// Both counts restart in each pass that draws, so after a skipped frame they still describe the
// last one drawn.
int Renderer::sprites_drawn() const { return impl_->sprites_drawn; }
int Renderer::draw_calls() const { return impl_->draw_calls; }

}  // namespace eng
