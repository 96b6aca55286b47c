// The raster cache on disk: bounded, least recently used first, and never trusting a
// file another build made or one that was damaged.
#include "platform/render/raster_disk_cache.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>
#include <vector>

#include "platform/render/art_cache.h"
#include "platform/render/demo_scene.h"
#include "platform/render/renderer.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

uint64_t FolderBytes(const fs::path& dir) {
  uint64_t total = 0;
  for (const auto& f : fs::directory_iterator(dir)) total += f.file_size();
  return total;
}

struct Raster {
  SDL_Surface* s;
  explicit Raster(int side, uint32_t seed) : s(SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ARGB8888)) {
    auto* p = static_cast<uint32_t*>(s->pixels);
    for (int i = 0; i < side * side; ++i) p[i] = seed * 2654435761u + uint32_t(i) * 40503u;
  }
  ~Raster() { SDL_FreeSurface(s); }
  size_t file_bytes() const { return 32 + size_t(s->w) * s->h * 4; }
};

bool SamePixels(const SDL_Surface* a, const SDL_Surface* b) {
  return a && b && a->w == b->w && a->h == b->h && std::memcmp(a->pixels, b->pixels, size_t(a->pitch) * a->h) == 0;
}

eng::RasterCacheSettings Settings(const fs::path& dir, std::string build, uint64_t limit = eng::RasterCacheSettings::kDefaultLimit) {
  eng::RasterCacheSettings s(dir);
  s.build = std::move(build);
  s.limit = limit;
  return s;
}

// Modification times are the record of use: a pause keeps them apart on any file system.
void Pause() { std::this_thread::sleep_for(std::chrono::milliseconds(20)); }

TEST(RenderRasterDiskCache, TheLeastRecentlyUsedGoFirstAndTheFolderStaysWithinItsLimit) {
  TempDir dir;
  Raster r(64, 1);
  const uint64_t limit = 3 * r.file_bytes();
  {
    eng::RasterDiskCache cache(Settings(dir.path(), "b"));
    for (uint64_t art : {1, 2, 3}) cache.write(art, 64, r.s), Pause();
  }
  // A later start: reading 1 makes 2 the least recently used, which the fourth file evicts.
  eng::RasterDiskCache cache(Settings(dir.path(), "b", limit));
  SDL_Surface* one = cache.read(1, 64);
  ASSERT_TRUE(SamePixels(one, r.s));
  SDL_FreeSurface(one);
  Pause();
  cache.write(4, 64, r.s);
  EXPECT_LE(FolderBytes(dir.path()), limit);
  EXPECT_EQ(cache.counted_bytes(), FolderBytes(dir.path()));
  for (auto [art, kept] : {std::pair{1, true}, {2, false}, {3, true}, {4, true}}) {
    SDL_Surface* s = cache.read(art, 64);
    EXPECT_EQ(s != nullptr, kept) << art;
    SDL_FreeSurface(s);
  }
}

TEST(RenderRasterDiskCache, AnotherBuildsOrADamagedFileReadsAsNone) {
  TempDir dir;
  Raster r(32, 7);
  const fs::path file = dir.path() / "000000000000002a_32.argb";
  auto damage = [&](auto how) {
    eng::RasterDiskCache(Settings(dir.path(), "b")).write(42, 32, r.s);
    how();
  };
  auto flip_pixel_byte = [&] {
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(32 + 1000);
    f.put('\x5A');
  };
  auto cut_short = [&] { fs::resize_file(file, fs::file_size(file) - 4); };
  auto overlong = [&] { std::ofstream(file, std::ios::app | std::ios::binary) << "tail"; };
  auto header_only = [&] { fs::resize_file(file, 32); };
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"a pixel byte changed", flip_pixel_byte},
      {"cut short", cut_short},
      {"bytes after the pixels", overlong},
      {"only its header", header_only},
  };
  for (const auto& [name, how] : cases) {
    damage(how);
    EXPECT_EQ(eng::RasterDiskCache(Settings(dir.path(), "b")).read(42, 32), nullptr) << name;
  }
  eng::RasterDiskCache(Settings(dir.path(), "old")).write(42, 32, r.s);
  eng::RasterDiskCache now(Settings(dir.path(), "new"));
  EXPECT_EQ(now.read(42, 32), nullptr) << "another build's file";
  // The next write replaces it: this build reads it, the other no longer does.
  now.write(42, 32, r.s);
  SDL_Surface* back = now.read(42, 32);
  EXPECT_TRUE(SamePixels(back, r.s));
  SDL_FreeSurface(back);
  EXPECT_EQ(eng::RasterDiskCache(Settings(dir.path(), "old")).read(42, 32), nullptr);
}

// The art cache over a damaged file rasterises the picture again and mends the file.
TEST(RenderRasterDiskCache, TheArtCacheMakesADamagedRasterAgain) {
  TempDir dir;
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  const fs::path art = fs::path(SIEGELINE_ASSET_DIR) / "art";
  auto load = [&](int expected_rasterisations) {
    eng::ArtCache cache(renderer, art, Settings(dir.path(), "b"));
    ASSERT_TRUE(cache.get("ui/icons/coin.svg", 100, 100));
    EXPECT_EQ(cache.rasterisations(), expected_rasterisations);
  };
  load(1);
  load(0);
  ASSERT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
  const fs::path file = fs::directory_iterator(dir.path())->path();
  fs::resize_file(file, fs::file_size(file) / 2);
  load(1);
  load(0);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
}

// Frames drawn over a cache kept far below what they need are the frames drawn with
// no cache at all, cold and warm, and the folder never grows past its limit.
TEST(RenderRasterDiskCache, FramesOverAnOverfullCacheAreUnchanged) {
  TempDir dir;
  auto frame = [&](int width, int height, fs::path cache_dir, uint64_t limit, uint64_t* counted) {
    eng::RendererOptions o;
    o.asset_dir = SIEGELINE_ASSET_DIR;
    o.cache_dir = std::move(cache_dir);
    o.cache_build = "test";
    o.cache_limit = limit;
    o.width = width, o.height = height;
    std::string error;
    auto r = eng::Renderer::create_offscreen(o, error);
    EXPECT_TRUE(r) << error;
    if (!r) return std::vector<uint32_t>{};
    eng::World world;
    world.echo_log = false;
    demo::build(world);
    r->attach(world);
    world.frame();
    std::vector<uint32_t> pixels(size_t(width) * height);
    SDL_RenderReadPixels(r->sdl_renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4);
    if (counted) *counted = r->art().disk().counted_bytes();
    r->detach(world);
    return pixels;
  };
  const std::pair<int, int> sizes[] = {{960, 540}, {1280, 720}, {800, 600}};
  // What one frame at the largest size would keep on disk with room to spare.
  uint64_t needed = 0;
  TempDir roomy;
  frame(1280, 720, roomy.path(), eng::RasterCacheSettings::kDefaultLimit, &needed);
  ASSERT_GT(needed, 0u);
  const uint64_t limit = needed / 2;
  for (int round = 0; round < 2; ++round)
    for (auto [w, h] : sizes) {
      SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + " round " + std::to_string(round));
      std::vector<uint32_t> plain = frame(w, h, {}, 0, nullptr);
      EXPECT_EQ(frame(w, h, dir.path(), limit, nullptr), plain);
      EXPECT_LE(FolderBytes(dir.path()), limit);
    }
}

}  // namespace
