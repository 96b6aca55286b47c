/*
 * Checks that a picture resized tile by tile matches the same picture stretched in one go by SDL.
 * The test makes a patterned source, asks the baker for each tile of several target sizes and
 * compares it pixel by pixel with SDL's result at the matching place.
 */
#include "platform/render/sprite_baker.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace eng {
namespace {

// Members are set up in the order they are declared, so the frame must come before the renderer
// that draws into it. The destructor goes the other way round.
struct BakerTarget {
  SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(frame);
  ~BakerTarget() {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(frame);
  }
};

// An opaque picture with something different in every pixel.
SDL_Surface* busy_picture(int w, int h) {
  // Red steps by 37 from one column to the next and green by 53 from row to row, so a small shift
  // in sampling shows up clearly. Full alpha makes premultiplied and plain colours equal, which
  // allows a direct comparison.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  auto* px = static_cast<uint32_t*>(s->pixels);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      px[y * (s->pitch / 4) + x] = 0xFF000000u | uint32_t((x * 37) & 0xFF) << 16 | uint32_t((y * 53) & 0xFF) << 8 |
                                   uint32_t(((x + y) * 11) & 0xFF);
  return s;
}

int largest_channel_gap(uint32_t a, uint32_t b) {
  int gap = 0;
  for (int shift = 0; shift < 32; shift += 8)
    gap = std::max(gap, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
  return gap;
}

// Tiles side by side give the picture SDL's own linear stretch gives, up or down,
// with no seam where they meet.
TEST(SpriteBaker, TilesOfAStretchedPictureMatchSdlsStretch) {
  BakerTarget sdl;
  SDL_Surface* src = busy_picture(90, 40);
  ArtCache::Art art{nullptr, src->w, src->h, src, true};
  SpriteBaker baker(sdl.renderer);
  // The comparison below reads the tile's pixels from memory.
  baker.cpu_pixels = true;
  // From 90x40 these sizes enlarge both ways, shrink the width while raising the height, and halve
  // both.
  for (auto [w, h] : {std::pair{600, 170}, std::pair{61, 300}, std::pair{45, 20}}) {
    SCOPED_TRACE(testing::Message() << w << "x" << h);
    SDL_Surface* want = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_EQ(SDL_SoftStretchLinear(src, nullptr, want, nullptr), 0);
    int worst = 0;
    for (int ty = 0; ty * SpriteBaker::kTile < h; ++ty)
      for (int tx = 0; tx * SpriteBaker::kTile < w; ++tx) {
        const SpriteBaker::Baked* tile = baker.resized_tile(art, w, h, tx, ty);
        ASSERT_NE(tile, nullptr);
        for (int y = 0; y < tile->height; ++y)
          for (int x = 0; x < tile->width; ++x) {
            int gx = tx * SpriteBaker::kTile + x, gy = ty * SpriteBaker::kTile + y;
            uint32_t expect = static_cast<uint32_t*>(want->pixels)[gy * (want->pitch / 4) + gx];
            worst = std::max(worst, largest_channel_gap(tile->premultiplied[size_t(y * tile->width + x)], expect));
          }
      }
    EXPECT_LE(worst, 4);  // rounding; half a pixel off would be 18
    // The rounded-up division gives the number of tile columns, which is also the first index past
    // the last column.
    EXPECT_EQ(baker.resized_tile(art, w, h, (w + SpriteBaker::kTile - 1) / SpriteBaker::kTile, 0), nullptr);
    SDL_FreeSurface(want);
  }
  SDL_FreeSurface(src);
}

}  // namespace
}  // namespace eng
