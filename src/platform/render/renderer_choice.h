#pragma once
#include <filesystem>
#include <string>
#include <string_view>

struct SDL_Window;
struct SDL_Renderer;

namespace eng {

enum class RendererWish { Automatic, Software, Accelerated };

// SIEGELINE_RENDERER: "software", "accelerated" (or "gpu"); anything else, automatic.
RendererWish renderer_wish(std::string_view setting);
// True for GL renderer strings of the CPU rasterisers Mesa falls back to.
bool software_rasteriser(std::string_view gl_renderer);

// Whether `dev` (the system's /dev) holds a GPU's device node (a DRI card or
// render node, or NVIDIA's own): without one any OpenGL is a CPU rasteriser.
bool gpu_device_present(const std::filesystem::path& dev);

// A renderer for the window. Automatic keeps a real GPU's renderer, but where
// the accelerated one is only a CPU rasteriser behind OpenGL (or there is none)
// SDL's own software renderer blending straight into the window's pixels is
// several times cheaper. `why` says what was chosen and why.
SDL_Renderer* create_window_renderer(SDL_Window* window, bool vsync, std::string& why);

}  // namespace eng
