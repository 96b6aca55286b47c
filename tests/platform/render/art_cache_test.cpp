/*
 * Rasterises real SVG art through ArtCache on a software SDL renderer, and checks when a new
 * raster is made, when one is loaded from disk, how its size is chosen and whether its edges are
 * opaque. Tests of the disk cache fill a folder with one cache, then open a second on the same
 * folder and read its counters. The last tests feed short documents to the SVG size and flatness
 * checks and need no renderer.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/render/art_cache.h"
#include "platform/render/svg_size.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// The renderer draws into the surface, so it is destroyed first. Tests declare the target before
// the cache, so the cache goes while its renderer still exists.
struct SoftwareTarget {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  ~SoftwareTarget() {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
};

const fs::path kArt = fs::path(SIEGELINE_ASSET_DIR) / "art";

TEST(RenderArtCache, RasterisesOnlyWhenDrawnLargerAndReusesTheDiskCache) {
  TempDir dir;  // its own: other runs on this machine write their caches too
  const fs::path disk = dir.path() / "art";
  {
    SoftwareTarget t;
    eng::ArtCache cache(t.renderer, kArt, disk);
    // The natural size comes from the document and costs no raster: the count is still 1 after the
    // first get.
    EXPECT_EQ(cache.natural_size("ui/icons/coin.svg"), (eng::Vec2{128, 128}));
    const auto* a = cache.get("ui/icons/coin.svg", 100, 100);
    ASSERT_TRUE(a);
    EXPECT_GE(a->height, 100);
    EXPECT_EQ(cache.rasterisations(), 1);
    cache.get("ui/icons/coin.svg", 60, 60);    // smaller: scaled down
    cache.get("ui/icons/coin.svg", 105, 105);  // the same step
    EXPECT_EQ(cache.rasterisations(), 1);
    a = cache.get("ui/icons/coin.svg", 300, 300);
    EXPECT_GE(a->height, 300);
    // Width-driven: a wide draw of a tall part asks for enough height.
    const auto* arm = cache.get("units/player/arm.svg", 80, 10);
    EXPECT_GE(arm->width, 80);
    // Three rasters: the coin for 100, the coin for 300 and the arm. The requests for 60 and 105
    // reused the first.
    EXPECT_EQ(cache.rasterisations(), 3);
    EXPECT_EQ(cache.disk_loads(), 0);
  }
  SoftwareTarget t;
  // A new cache has nothing in memory, so both coin sizes must come from the files the first one
  // wrote.
  eng::ArtCache second(t.renderer, kArt, disk);
  second.get("ui/icons/coin.svg", 100, 100);
  second.get("ui/icons/coin.svg", 300, 300);
  EXPECT_EQ(second.rasterisations(), 0);
  EXPECT_EQ(second.disk_loads(), 2);
}

// The rasteriser keeps the aspect and may round the height it was asked for by
// a pixel: the raster on disk is found all the same.
TEST(RenderArtCache, RastersOfRoundedHeightsAreFoundOnDisk) {
  TempDir dir;
  const fs::path disk = dir.path() / "art";
  const float widths[] = {1280, 1366, 1920};
  {
    SoftwareTarget t;
    eng::ArtCache cache(t.renderer, kArt, disk);
    // With a height of 0 the width alone decides the size, and the height follows from the aspect.
    // That is where rounding can make the height differ from the one asked for.
    for (float w : widths) ASSERT_TRUE(cache.get("background/map.svg", w, 0));
  }
  SoftwareTarget t;
  eng::ArtCache again(t.renderer, kArt, disk);
  for (float w : widths) ASSERT_TRUE(again.get("background/map.svg", w, 0));
  EXPECT_EQ(again.rasterisations(), 0);
}

// A background copied without blending has no see-through pixel at its edges either,
// even where the rasteriser rounded the height up by a row it never drew: such a row
// once showed as a black line along the map's bottom.
TEST(RenderArtCache, AnOpaqueRasterIsOpaqueToItsEdges) {
  SoftwareTarget t;
  eng::ArtCache cache(t.renderer, kArt, {});
  // Set before the first request, because the check below reads the pixels themselves.
  cache.keep_pixels = true;
  for (float w : {1280.0f, 1287.0f, 1366.0f, 1920.0f}) {
    SCOPED_TRACE(w);
    const auto* a = cache.get_pixels("background/map.svg", w, 0);
    ASSERT_TRUE(a && a->pixels);
    ASSERT_TRUE(a->opaque);
    const SDL_Surface* s = a->pixels;
    auto alpha = [s](int x, int y) {
      // The pitch is in bytes and may exceed the width times 4, so the row is found by bytes
      // before the cast to 32-bit pixels. Alpha is the top byte.
      return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch)[x] >> 24;
    };
    // Only the four border lines are scanned. Corners are counted twice, which does not matter as
    // the sum must be 0.
    int see_through = 0;
    for (int x = 0; x < s->w; ++x) see_through += (alpha(x, 0) != 0xFF) + (alpha(x, s->h - 1) != 0xFF);
    for (int y = 0; y < s->h; ++y) see_through += (alpha(0, y) != 0xFF) + (alpha(s->w - 1, y) != 0xFF);
    EXPECT_EQ(see_through, 0);
  }
}

TEST(RenderArtCache, MissingArtDrawsNothingAndLongSidesAreCapped) {
  SoftwareTarget t;
  // The last argument caps the longer side: hills asked for at 8000 wide comes back no wider than
  // 1024.
  eng::ArtCache cache(t.renderer, kArt, {}, 1024);
  EXPECT_EQ(cache.get("ui/nothing_here.svg", 50, 50), nullptr);
  EXPECT_EQ(cache.natural_size("ui/nothing_here.svg"), (eng::Vec2{0, 0}));
  const auto* hills = cache.get("background/hills.svg", 8000, 1250);
  ASSERT_TRUE(hills);
  EXPECT_LE(hills->width, 1024);
}

TEST(RenderArtCache, RasterStepsAreCloseAboveTheAskedSize) {
  int previous = 0;
  // Growing by 7% a time tries about 120 sizes, closer together than the allowed overshoot of 19%.
  for (float px = 1; px < 3000; px *= 1.07f) {
    int q = eng::ArtCache::quantise(px);
    EXPECT_GE(q, int(px));
    // For 100 the step may be at most 120. The floor of 8 is for tiny sizes: 1 may be rounded up
    // to 8.
    EXPECT_LE(q, std::max(8.0f, px * 1.19f + 1));
    EXPECT_GE(q, previous);
    previous = q;
  }
  EXPECT_EQ(eng::ArtCache::quantise(64), 64);
}

// Plain or px sizes on the root are used directly; percentages fall back to the viewBox, whose
// numbers may be split by spaces or commas. A stroke-width must not be mistaken for a width, and
// with neither source there is no size.
TEST(RenderSvgSize, ReadsTheRootSizeOrItsViewBox) {
  struct Case {
    const char* doc;
    std::optional<eng::Vec2> size;
  } cases[] = {
      {R"(<svg xmlns="x" width="40" height="44" viewBox="0 0 40 44">)", eng::Vec2{40, 44}},
      {R"(<?xml?><svg viewBox="0 0 3840 600" stroke-width="3">)", eng::Vec2{3840, 600}},
      {R"(<svg width="100%" height="100%" viewBox="0,0,16,36">)", eng::Vec2{16, 36}},
      {R"(<svg width='12px' height='8px'>)", eng::Vec2{12, 8}},
      {R"(<svg stroke-width="2">)", std::nullopt},
      {"not svg", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.doc);
    EXPECT_EQ(eng::svg_size(c.doc), c.size);
  }
}

}  // namespace

namespace {

// A comment before the rectangle and sizes of 100% are accepted. Half the height, an offset, a
// gradient fill, round corners, a stroke, a group or a second shape each make the answer false,
// even if that shape covers the whole canvas again.
TEST(RenderSvgSize, OnlyOnePlainRectangleOverTheCanvasIsFlat) {
  // The raw strings carry the svg delimiter because the url(#sky) case contains a bracket followed
  // by a quote, which would end a plain raw string.
  const std::string head = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">)svg";
  struct Case {
    std::string body;
    bool flat;
  } cases[] = {
      {R"svg(<!-- dirt --><rect width="64" height="64" fill="#8A6238"/>)svg", true},
      {R"svg(<rect x="0" y="0" width="100%" height="100%" fill="#8A6238"/>)svg", true},
      {R"svg(<rect width="64" height="32" fill="#8A6238"/>)svg", false},
      {R"svg(<rect x="1" width="64" height="64" fill="#8A6238"/>)svg", false},
      {R"svg(<rect width="64" height="64" fill="url(#sky)"/>)svg", false},
      {R"svg(<rect width="64" height="64" rx="4" fill="#8A6238"/>)svg", false},
      {R"svg(<rect width="64" height="64" fill="#8A6238" stroke="#000"/>)svg", false},
      {R"svg(<rect width="64" height="64" fill="#8A6238"/><circle r="3" fill="#000"/>)svg", false},
      {R"svg(<rect width="64" height="64" fill="#8A6238"/><rect width="64" height="64" fill="#000"/>)svg", false},
      {R"svg(<g><rect width="64" height="64" fill="#8A6238"/></g>)svg", false},
      {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    EXPECT_EQ(eng::svg_is_flat(head + c.body + "</svg>"), c.flat);
  }
  // This viewBox spans x from 8 to 72 while the rectangle ends at 64, so a strip 8 units wide
  // stays uncovered although both are 64 wide.
  EXPECT_FALSE(eng::svg_is_flat(R"svg(<svg width="64" height="64" viewBox="8 0 64 64"><rect width="64" height="64" fill="#fff"/></svg>)svg"));
}

}  // namespace
