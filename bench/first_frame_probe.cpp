// Preloaded into a game process by bench/scene_starts: notes when the first
// frame is done (the first present in a window, the screenshot's save headless,
// before any encoding) and the peak resident memory by then, then ends the
// process. Works on any build of the game, old or new, without its help.
#include <dlfcn.h>
#include <pthread.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

double now_s() {
  timespec t{};
  clock_gettime(CLOCK_REALTIME, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// The launcher's clock reading just before it started the program (bash's
// EPOCHREALTIME), so loading the libraries counts too; else this library's load.
double g_start = [] {
  const char* t0 = std::getenv("SIEGELINE_PROBE_T0");
  return t0 && *t0 ? std::strtod(t0, nullptr) : now_s();
}();

double peak_mib() {
  std::FILE* f = std::fopen("/proc/self/status", "r");
  if (!f) return 0;
  char line[256];
  double kib = 0;
  while (std::fgets(line, sizeof line, f))
    if (std::strncmp(line, "VmHWM:", 6) == 0) kib = std::strtod(line + 6, nullptr);
  std::fclose(f);
  return kib / 1024.0;
}

void report(const char* what, double ms) {
  char text[160];
  int n = std::snprintf(text, sizeof text, "probe: %s %.1f ms peak %.1f MiB\n", what, ms, peak_mib());
  const char* out = std::getenv("SIEGELINE_PROBE_OUT");
  std::FILE* f = out && *out ? std::fopen(out, "a") : nullptr;
  std::fwrite(text, 1, size_t(n), f ? f : stderr);
  if (f) std::fclose(f);
}

// With SIEGELINE_PROBE_HOLD_MS the process runs on that long after its first
// frame (work put off until after it still counts), then reports its peak again.
void* hold_then_exit(void* arg) {
  long ms = long(reinterpret_cast<intptr_t>(arg));
  usleep(useconds_t(ms) * 1000);
  report("held", double(ms));
  _exit(0);
}

void first_frame_done() {
  static bool done = false;
  if (done) return;
  done = true;
  report("first-frame", (now_s() - g_start) * 1000.0);
  const char* hold = std::getenv("SIEGELINE_PROBE_HOLD_MS");
  long ms = hold ? std::strtol(hold, nullptr, 10) : 0;
  pthread_t thread;
  if (ms > 0 && pthread_create(&thread, nullptr, hold_then_exit, reinterpret_cast<void*>(intptr_t(ms))) == 0) return;
  _exit(0);
}

template <class F>
F next(const char* name) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {

struct SDL_Renderer;
struct SDL_Surface;

void SDL_RenderPresent(SDL_Renderer* renderer) {
  static auto real = next<void (*)(SDL_Renderer*)>("SDL_RenderPresent");
  real(renderer);
  first_frame_done();
}

int IMG_SavePNG(SDL_Surface* surface, const char* file) {
  (void)surface;
  (void)file;
  first_frame_done();
  return 0;  // held runs keep going without writing a picture
}

}
