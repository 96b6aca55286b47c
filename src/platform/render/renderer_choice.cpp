/*
 * Picks the SDL renderer for a window and reports the reason in `why`. The environment setting
 * becomes a wish. A software wish, or an automatic one on Linux with no GPU device node, goes to
 * the software renderer first. Otherwise an accelerated renderer is created and, for an automatic
 * wish, asked for its OpenGL name, so that a CPU rasteriser can be swapped for SDL's own. The
 * result is null when the last attempt fails.
 */
#include "platform/render/renderer_choice.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace eng {

namespace {

std::string lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return out;
}

// The GL_RENDERER string of the context SDL's OpenGL renderers made current.
std::string gl_renderer_name(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return "";
  std::string name = info.name;
  // The prefix also takes in SDL's "opengles2". Other backends have no GL context to ask, and the
  // empty result makes the caller keep them.
  if (name.rfind("opengl", 0) != 0) return "";
  using GetString = const unsigned char* (*)(unsigned int);
  auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned int kGlRenderer = 0x1F01;
  const unsigned char* s = get ? get(kGlRenderer) : nullptr;
  return s ? reinterpret_cast<const char*>(s) : "";
}

SDL_Renderer* create_software(SDL_Window* window) {
  // Without this the window's frame itself goes through OpenGL again.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // SDL reads both hints while creating the renderer, so they have to be set before the call
  // below.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

SDL_Renderer* create_accelerated(SDL_Window* window, bool vsync) {
  uint32_t flags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  SDL_Renderer* r = SDL_CreateRenderer(window, -1, flags);
  // A driver that refuses vsync gets a second try without it, so the renderer may not have the
  // vsync asked for.
  if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  return r;
}

}  // namespace

RendererWish renderer_wish(std::string_view setting) {
  std::string s = lower(setting);
  if (s == "software") return RendererWish::Software;
  if (s == "accelerated" || s == "gpu") return RendererWish::Accelerated;
  return RendererWish::Automatic;
}

bool software_rasteriser(std::string_view gl_renderer) {
  // Matched as a lower-case substring, because drivers add details around the name: "llvmpipe
  // (LLVM, 256 bits)" is true. An empty name matches nothing.
  std::string s = lower(gl_renderer);
  for (const char* cpu : {"llvmpipe", "softpipe", "swrast", "software rasterizer", "lavapipe"})
    if (s.find(cpu) != std::string::npos) return true;
  return false;
}

bool gpu_device_present(const std::filesystem::path& dev) {
  std::error_code ec;
  if (std::filesystem::exists(dev / "nvidia0", ec)) return true;
  // With `ec`, a missing dri directory gives an empty range instead of an exception, and the
  // answer is then false.
  for (const auto& entry : std::filesystem::directory_iterator(dev / "dri", ec)) {
    std::string name = entry.path().filename().string();
    if (name.rfind("card", 0) == 0 || name.rfind("renderD", 0) == 0) return true;
  }
  return false;
}

SDL_Renderer* create_window_renderer(SDL_Window* window, bool vsync, std::string& why) {
  const char* env = std::getenv("SIEGELINE_RENDERER");
  RendererWish wish = renderer_wish(env ? env : "");
#ifdef __linux__
  // Asking OpenGL its renderer loads the whole GL stack (a tenth of a second);
  // with no GPU to drive, the answer is known.
  if (wish == RendererWish::Automatic && !gpu_device_present("/dev")) {
    why = "software: no GPU device in /dev";
    if (SDL_Renderer* r = create_software(window)) return r;
  }
#endif
  if (wish == RendererWish::Software) {
    why = "software, as SIEGELINE_RENDERER asks";
    if (SDL_Renderer* r = create_software(window)) return r;
    why = "accelerated: no software renderer";
    return create_accelerated(window, vsync);
  }
  SDL_Renderer* r = create_accelerated(window, vsync);
  if (wish == RendererWish::Accelerated) {
    why = "accelerated, as SIEGELINE_RENDERER asks";
    return r ? r : create_software(window);
  }
  if (!r) {
    why = "software: no accelerated renderer";
    return create_software(window);
  }
  std::string gl = gl_renderer_name(r);
  if (!software_rasteriser(gl)) {
    why = gl.empty() ? "accelerated" : "accelerated on " + gl;
    return r;
  }
  // A window holds one renderer at a time, so this one must go before the software one is created.
  // `gl` is a copy and outlives the context it came from.
  SDL_DestroyRenderer(r);
  why = "software: the accelerated renderer is " + gl + ", a CPU rasteriser";
  if (SDL_Renderer* s = create_software(window)) return s;
  why = "accelerated on " + gl + ": no software renderer";
  return create_accelerated(window, vsync);
}

}  // namespace eng
