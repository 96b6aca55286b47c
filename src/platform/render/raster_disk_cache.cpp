/*
 * Keeps rasterised pictures as raw pixel files in one folder, so a later start can load them
 * instead of drawing them again. The constructor folds the caller's build string, the raster
 * recipe and the SDL_image version into one stamp; a write puts it in the header and a read
 * demands the same. Reads work from the first call without listing the folder. The first
 * successful write counts it, and from then on reads and writes keep the in-memory sizes and use
 * times current for trimming.
 */
#include "platform/render/raster_disk_cache.h"

#include <SDL.h>
#include <SDL_image.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <vector>

#include "platform/core/fnv1a.h"

namespace eng {

namespace fs = std::filesystem;

namespace {

// Raw ARGB pixels behind a small header: a start-up reads them back with one copy,
// where a PNG would cost a full inflate.
constexpr uint32_t kRasterMagic = 0x32524C53;  // "SLR2"
// Bumped when what is stored for a picture changes (the edge mending, the format).
constexpr int kRasterRecipe = 2;

// Written and read back as raw memory, so the field order is the file's layout: four 4-byte
// fields, then two 8-byte ones, fill 32 bytes without padding.
struct RasterHeader {
  uint32_t magic = kRasterMagic;
  uint32_t width = 0, height = 0;
  uint32_t reserved = 0;
  uint64_t build = 0;
  uint64_t checksum = 0;
};
static_assert(sizeof(RasterHeader) == 32);

// Four independent lanes over 64-bit words: a start-up checks tens of megabytes with it.
uint64_t pixel_checksum(const uint8_t* bytes, size_t size) {
  constexpr uint64_t kMul = 0x9E3779B97F4A7C15ull;
  uint64_t lane[4] = {size, 0x243F6A8885A308D3ull, 0x13198A2E03707344ull, 0xA4093822299F31D0ull};
  // The multiply only carries changes upwards; the rotation brings the high bits down so the next
  // multiply spreads them again.
  auto mix = [](uint64_t h, uint64_t w) {
    h = (h ^ w) * kMul;
    return (h << 31) | (h >> 33);
  };
  size_t i = 0;
  for (; i + 32 <= size; i += 32)
    for (int l = 0; l < 4; ++l) {
      uint64_t w;
      std::memcpy(&w, bytes + i + 8 * l, 8);
      lane[l] = mix(lane[l], w);
    }
  // Bytes short of a full 32 go into the first lane singly: of 40 bytes, one round takes 32 and
  // this loop the last 8.
  for (; i < size; ++i) lane[0] = mix(lane[0], bytes[i]);
  uint64_t h = lane[0] ^ mix(lane[1], lane[2]) ^ mix(lane[3], size);
  h ^= h >> 33;
  h *= 0xFF51AFD7ED558CCDull;
  h ^= h >> 33;
  return h;
}

// ARGB8888 surfaces have no padding: the pixels are one block.
bool packed(const SDL_Surface* s) { return s->pitch == s->w * 4; }

}  // namespace

RasterDiskCache::RasterDiskCache(RasterCacheSettings settings) : settings_(std::move(settings)) {
  if (settings_.dir.empty()) return;
  std::error_code ec;
  fs::create_directories(settings_.dir, ec);
  if (ec) {
    settings_.dir.clear();  // no cache folder: rasterise every start
    return;
  }
  SDL_version image;
  SDL_IMAGE_VERSION(&image);
  // The library loaded at run time does the rasterising, so its version counts before the one in
  // the headers.
  if (const SDL_version* linked = IMG_Linked_Version()) image = *linked;
  char recipe[64];
  std::snprintf(recipe, sizeof recipe, "|raster %d|SDL_image %d.%d.%d", kRasterRecipe, image.major, image.minor, image.patch);
  stamp_ = Fnv1a(settings_.build + recipe);
}

// The height is the one asked for, not the raster's own, so a read finds the file whatever
// rounding took place: art 0x2a at 64 gives "000000000000002a_64.argb".
fs::path RasterDiskCache::path_of(uint64_t art, int height) const {
  char name[64];
  std::snprintf(name, sizeof name, "%016llx_%d.argb", static_cast<unsigned long long>(art), height);
  return settings_.dir / name;
}

SDL_Surface* RasterDiskCache::read(uint64_t art, int height) {
  if (!enabled()) return nullptr;
  const fs::path file = path_of(art, height);
  std::FILE* f = std::fopen(file.c_str(), "rb");
  if (!f) return nullptr;
  RasterHeader header;
  struct stat st {};
  SDL_Surface* s = nullptr;
  // The order matters: header fields are trusted only after a full read, and the side limits hold
  // before anything is allocated. The size must match exactly: 100×50 pixels need 32 + 20000 =
  // 20032 bytes, so a cut-off file fails here.
  bool ok = std::fread(&header, sizeof header, 1, f) == 1 && ::fstat(::fileno(f), &st) == 0 &&
            header.magic == kRasterMagic && header.build == stamp_ && std::abs(int(header.height) - height) <= 2 &&
            header.width > 0 && header.width <= 16384 && header.height <= 16384 &&
            uint64_t(st.st_size) == sizeof header + uint64_t(header.width) * header.height * 4;
  if (ok) s = SDL_CreateRGBSurfaceWithFormat(0, int(header.width), int(header.height), 32, SDL_PIXELFORMAT_ARGB8888);
  const size_t bytes = size_t(header.width) * header.height * 4;
  ok = ok && s && packed(s) && std::fread(s->pixels, 1, bytes, f) == bytes &&
       pixel_checksum(static_cast<const uint8_t*>(s->pixels), bytes) == header.checksum;
  std::fclose(f);
  if (!ok) {
    if (s) SDL_FreeSurface(s);
    return nullptr;
  }
  // A read is a use: the least recently used files are the first to go.
  std::error_code ec;
  // The file's own time carries this use over to the next start, whose count reads it from disk.
  const auto now = fs::file_time_type::clock::now();
  fs::last_write_time(file, now, ec);
  if (counted_) note(file.filename().string(), uint64_t(st.st_size), now);
  return s;
}

void RasterDiskCache::write(uint64_t art, int height, const SDL_Surface* argb) {
  if (!enabled() || !packed(argb)) return;
  const fs::path file = path_of(art, height);
  // In the same folder, so the rename stays on one file system; process id and clock keep two
  // writers' names apart.
  fs::path tmp = file;
  tmp += ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(SDL_GetTicks64());
  const size_t bytes = size_t(argb->w) * argb->h * 4;
  RasterHeader header;
  header.width = uint32_t(argb->w);
  header.height = uint32_t(argb->h);
  header.build = stamp_;
  header.checksum = pixel_checksum(static_cast<const uint8_t*>(argb->pixels), bytes);
  std::FILE* f = std::fopen(tmp.c_str(), "wb");
  bool ok = f && std::fwrite(&header, sizeof header, 1, f) == 1 && std::fwrite(argb->pixels, 1, bytes, f) == bytes;
  // Buffered bytes may reach the disk only at the close, so its result counts too; it comes first
  // in the expression so that the file is closed even after a failed write.
  if (f) ok = std::fclose(f) == 0 && ok;
  std::error_code ec;
  if (ok) fs::rename(tmp, file, ec);
  if (!ok || ec) {
    fs::remove(tmp, ec);
    return;
  }
  if (!counted_) count_folder();  // lists the new file too
  note(file.filename().string(), sizeof header + bytes, fs::file_time_type::clock::now());
  trim(file.filename().string());
}

// Regular files count whatever their name, so a temporary left by an interrupted write also ages
// out through trim().
void RasterDiskCache::count_folder() {
  counted_ = true;
  std::error_code ec;
  for (fs::directory_iterator it(settings_.dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code fe;
    if (!it->is_regular_file(fe)) continue;
    uint64_t bytes = it->file_size(fe);
    if (fe) continue;
    auto used = it->last_write_time(fe);
    if (!fe) note(it->path().filename().string(), bytes, used);
  }
}

// Replaces a known file's size instead of adding to it: with a total of 1000, a 300-byte file
// rewritten at 500 gives 1200. This is why noting a file just counted is harmless.
void RasterDiskCache::note(const std::string& name, uint64_t bytes, fs::file_time_type used) {
  auto [it, added] = files_.try_emplace(name);
  if (!added) total_ -= it->second.bytes;
  it->second = {bytes, used};
  total_ += bytes;
}

// `keep`, the file just written, is spared even if it exceeds the limit alone.
void RasterDiskCache::trim(const std::string& keep) {
  if (total_ <= settings_.limit) return;
  std::vector<std::pair<fs::file_time_type, std::string>> by_use;
  by_use.reserve(files_.size());
  for (const auto& [name, f] : files_)
    if (name != keep) by_use.emplace_back(f.used, name);
  // Pairs sort by time first, so the longest unused come first; equal times fall back to the name.
  std::sort(by_use.begin(), by_use.end());
  for (const auto& [used, name] : by_use) {
    if (total_ <= settings_.limit) break;
    std::error_code ec;
    fs::remove(settings_.dir / name, ec);
    total_ -= files_[name].bytes;
    files_.erase(name);
  }
}

}  // namespace eng
