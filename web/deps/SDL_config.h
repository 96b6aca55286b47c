/* SDL's own Emscripten configuration, cut to what the game uses: video with the
   software renderer, events, audio, timers, game controllers (the browser's Gamepad
   API). No GL, haptics or sensors. */
#ifndef SIEGELINE_SDL_CONFIG_H
#define SIEGELINE_SDL_CONFIG_H

#include "SDL_config_emscripten.h"

#undef SDL_VIDEO_RENDER_OGL_ES2
#undef SDL_VIDEO_OPENGL_ES2
#undef SDL_VIDEO_OPENGL_EGL
#undef SDL_SENSOR_DUMMY
#undef SDL_AUDIO_DRIVER_DISK
#undef SDL_LOADSO_DLOPEN
#undef HAVE_DLOPEN

#define SDL_SENSOR_DISABLED 1
#define SDL_LOADSO_DISABLED 1
#define SDL_VIDEO_VULKAN 0
#define SDL_VIDEO_METAL 0

#endif
