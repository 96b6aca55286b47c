// The browser's compiler also knows SDL 1.2 headers of its own: the build puts
// SDL2's first, and this file stops a build that found the wrong ones.
#include <SDL.h>

static_assert(SDL_MAJOR_VERSION == 2 && SDL_VERSION_ATLEAST(2, 26, 0), "SDL's headers are not SDL 2.26 or later");
