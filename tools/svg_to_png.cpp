// Build tool: draws an SVG at a square size and saves it as a PNG (the icon sizes
// of the desktop theme come from the game's one SVG icon).
// Usage: svg_to_png IN.svg SIZE OUT.png
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: svg_to_png IN.svg SIZE OUT.png\n");
    return 2;
  }
  int size = std::atoi(argv[2]);
  if (size < 1 || size > 4096) {
    std::fprintf(stderr, "svg_to_png: SIZE is 1 to 4096, not %s\n", argv[2]);
    return 2;
  }
  SDL_RWops* in = SDL_RWFromFile(argv[1], "rb");
  if (!in) {
    std::fprintf(stderr, "svg_to_png: cannot read %s: %s\n", argv[1], SDL_GetError());
    return 1;
  }
  SDL_Surface* image = IMG_LoadSizedSVG_RW(in, size, size);
  SDL_RWclose(in);
  if (!image || IMG_SavePNG(image, argv[3]) != 0) {
    std::fprintf(stderr, "svg_to_png: cannot draw %s as %s: %s\n", argv[1], argv[3], SDL_GetError());
    if (image) SDL_FreeSurface(image);
    return 1;
  }
  SDL_FreeSurface(image);
  return 0;
}
