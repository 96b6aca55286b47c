#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

// Whole output pixels: [x, x + w) by [y, y + h).
struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
  bool empty() const { return w <= 0 || h <= 0; }
  bool overlaps(const PixelRect& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
  bool contains(const PixelRect& o) const { return o.x >= x && o.y >= y && o.x + o.w <= x + w && o.y + o.h <= y + h; }
  PixelRect intersect(const PixelRect& o) const;
  bool operator==(const PixelRect&) const = default;
};

// What changed on screen since the frame shown last. Each frame lists what it
// draws, in order, as a key (everything that decides its pixels) and the
// pixels it may touch. Items found in both frames in the same order draw the
// same pixels; the rest mark their old and new places damaged. A pixel outside
// the damage is then covered by the same items in the same order, so it is
// already right on screen.
class DamageTracker {
 public:
  enum class Change { None, Some, All };

  // Starts listing a frame; `frame_key` holds what affects every pixel (its
  // size, the background colour).
  void begin(int width, int height, uint64_t frame_key);
  // `whole`: the item's pixels depend on how it is clipped (scaled blits
  // resample from the clipped edge), so it is drawn entire or not at all.
  void add(uint64_t key, PixelRect bounds, bool whole);
  // Compares the frame listed with the one on screen and, for Some, lays out
  // `rects()`: disjoint, inside the frame, covering every damaged pixel and
  // every `whole` item they touch. All when the screen's pixels are gone or
  // when redrawing everything is about as cheap.
  Change compare();
  const std::vector<PixelRect>& rects() const { return rects_; }
  // The frame listed is now the one on screen.
  void shown();
  // The screen lost its pixels (shown, exposed, resized): the next frame is drawn whole.
  void forget();

  size_t items() const { return next_.size(); }

 private:
  struct Item {
    uint64_t key;
    PixelRect bounds;
    bool whole;
  };
  void match();
  void mark(const PixelRect& r);
  bool covered(const PixelRect& r) const;
  bool grow_for_whole_items();
  void build_rects();
  void fill_row_spans();

  std::vector<Item> shown_, next_;
  int width_ = 0, height_ = 0;
  uint64_t shown_frame_ = 0, next_frame_ = 0;
  bool valid_ = false;  // `shown_` is what the screen holds

  int cols_ = 0, rows_ = 0;
  std::vector<uint8_t> tiles_;  // damaged tiles, row by row
  std::vector<PixelRect> rects_;
  // Scratch for matching the two lists.
  std::vector<std::pair<uint64_t, int>> sorted_old_, sorted_new_;
  std::vector<int> match_, tails_, prev_;
  std::vector<uint8_t> keep_old_, keep_new_;
};

}  // namespace eng
