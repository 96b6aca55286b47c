#include "platform/render/damage_tracker.h"

#include <algorithm>

namespace eng {

namespace {

// Damage is kept in tiles: a few hundred flags a frame, merged into few rectangles.
constexpr int kDamageTile = 16;
// Past this many rectangles each damaged row of tiles is redrawn from its first to its last tile.
constexpr size_t kMaxDamageRects = 48;
// Past this share of the screen one full redraw is cheaper than clipped ones.
constexpr int kRedrawAllPercent = 60;

}  // namespace

PixelRect PixelRect::intersect(const PixelRect& o) const {
  int x0 = std::max(x, o.x), y0 = std::max(y, o.y);
  int x1 = std::min(x + w, o.x + o.w), y1 = std::min(y + h, o.y + o.h);
  if (x1 <= x0 || y1 <= y0) return {};
  return {x0, y0, x1 - x0, y1 - y0};
}

void DamageTracker::begin(int width, int height, uint64_t frame_key) {
  next_.clear();
  if (width != width_ || height != height_) valid_ = false;
  width_ = width;
  height_ = height;
  next_frame_ = frame_key;
}

void DamageTracker::add(uint64_t key, PixelRect bounds, bool whole) { next_.push_back({key, bounds, whole}); }

void DamageTracker::shown() {
  shown_.swap(next_);
  shown_frame_ = next_frame_;
  valid_ = true;
}

void DamageTracker::forget() { valid_ = false; }

void DamageTracker::match() {
  const int n = int(shown_.size()), m = int(next_.size());
  keep_old_.assign(size_t(n), 0);
  keep_new_.assign(size_t(m), 0);
  // Most of a frame is as it was: the same items at both ends.
  int p = 0;
  while (p < n && p < m && shown_[size_t(p)].key == next_[size_t(p)].key) keep_old_[size_t(p)] = keep_new_[size_t(p)] = 1, ++p;
  int s = 0;
  while (s < n - p && s < m - p && shown_[size_t(n - 1 - s)].key == next_[size_t(m - 1 - s)].key)
    keep_old_[size_t(n - 1 - s)] = keep_new_[size_t(m - 1 - s)] = 1, ++s;
  if (p + s == n || p + s == m) return;
  // In between: pair equal keys (the k-th with the k-th), then keep the longest
  // run of pairs that are in the same order in both frames.
  sorted_old_.clear();
  sorted_new_.clear();
  for (int i = p; i < n - s; ++i) sorted_old_.push_back({shown_[size_t(i)].key, i});
  for (int j = p; j < m - s; ++j) sorted_new_.push_back({next_[size_t(j)].key, j});
  std::sort(sorted_old_.begin(), sorted_old_.end());
  std::sort(sorted_new_.begin(), sorted_new_.end());
  match_.assign(size_t(m), -1);
  for (size_t a = 0, b = 0; a < sorted_old_.size() && b < sorted_new_.size();) {
    if (sorted_old_[a].first < sorted_new_[b].first) ++a;
    else if (sorted_new_[b].first < sorted_old_[a].first) ++b;
    else match_[size_t(sorted_new_[b++].second)] = sorted_old_[a++].second;
  }
  tails_.clear();
  prev_.assign(size_t(m), -1);
  for (int j = p; j < m - s; ++j) {
    int i = match_[size_t(j)];
    if (i < 0) continue;
    auto at = std::lower_bound(tails_.begin(), tails_.end(), i, [&](int t, int v) { return match_[size_t(t)] < v; });
    if (at != tails_.begin()) prev_[size_t(j)] = *(at - 1);
    if (at == tails_.end()) tails_.push_back(j);
    else *at = j;
  }
  for (int j = tails_.empty() ? -1 : tails_.back(); j >= 0; j = prev_[size_t(j)]) {
    keep_new_[size_t(j)] = 1;
    keep_old_[size_t(match_[size_t(j)])] = 1;
  }
}

void DamageTracker::mark(const PixelRect& r) {
  PixelRect c = r.intersect({0, 0, width_, height_});
  if (c.empty()) return;
  for (int ty = c.y / kDamageTile; ty <= (c.y + c.h - 1) / kDamageTile; ++ty)
    std::fill_n(tiles_.begin() + ty * cols_ + c.x / kDamageTile, (c.x + c.w - 1) / kDamageTile - c.x / kDamageTile + 1, uint8_t(1));
}

bool DamageTracker::covered(const PixelRect& r) const {
  PixelRect c = r.intersect({0, 0, width_, height_});
  for (int ty = c.y / kDamageTile; !c.empty() && ty <= (c.y + c.h - 1) / kDamageTile; ++ty)
    for (int tx = c.x / kDamageTile; tx <= (c.x + c.w - 1) / kDamageTile; ++tx)
      if (!tiles_[size_t(ty * cols_ + tx)]) return false;
  return true;
}

bool DamageTracker::grow_for_whole_items() {
  bool grown = false;
  for (const Item& item : next_) {
    if (!item.whole) continue;
    PixelRect c = item.bounds.intersect({0, 0, width_, height_});
    if (c.empty() || covered(c)) continue;
    bool touched = false;
    for (int ty = c.y / kDamageTile; !touched && ty <= (c.y + c.h - 1) / kDamageTile; ++ty)
      for (int tx = c.x / kDamageTile; !touched && tx <= (c.x + c.w - 1) / kDamageTile; ++tx) touched = tiles_[size_t(ty * cols_ + tx)];
    if (!touched) continue;
    mark(c);
    grown = true;
  }
  return grown;
}

void DamageTracker::fill_row_spans() {
  for (int ty = 0; ty < rows_; ++ty) {
    auto row = tiles_.begin() + ty * cols_;
    auto first = std::find(row, row + cols_, 1);
    if (first == row + cols_) continue;
    auto last = std::find(std::make_reverse_iterator(row + cols_), std::make_reverse_iterator(row), 1).base();
    std::fill(first, last, uint8_t(1));
  }
}

void DamageTracker::build_rects() {
  rects_.clear();
  // Runs of damaged tiles in a row; a run under one of the same span in the row
  // above extends that rectangle down.
  std::vector<size_t> open, still_open;
  for (int ty = 0; ty < rows_; ++ty) {
    still_open.clear();
    for (int tx = 0; tx < cols_;) {
      if (!tiles_[size_t(ty * cols_ + tx)]) {
        ++tx;
        continue;
      }
      int start = tx;
      while (tx < cols_ && tiles_[size_t(ty * cols_ + tx)]) ++tx;
      auto above = std::find_if(open.begin(), open.end(), [&](size_t k) { return rects_[k].x == start && rects_[k].w == tx - start; });
      if (above != open.end()) {
        ++rects_[*above].h;
        still_open.push_back(*above);
      } else {
        still_open.push_back(rects_.size());
        rects_.push_back({start, ty, tx - start, 1});
      }
    }
    open.swap(still_open);
  }
}

DamageTracker::Change DamageTracker::compare() {
  if (!valid_ || next_frame_ != shown_frame_) return Change::All;
  match();
  cols_ = (width_ + kDamageTile - 1) / kDamageTile;
  rows_ = (height_ + kDamageTile - 1) / kDamageTile;
  tiles_.assign(size_t(cols_) * size_t(rows_), 0);
  for (size_t i = 0; i < shown_.size(); ++i)
    if (!keep_old_[i]) mark(shown_[i].bounds);
  for (size_t j = 0; j < next_.size(); ++j)
    if (!keep_new_[j]) mark(next_[j].bounds);
  if (std::find(tiles_.begin(), tiles_.end(), 1) == tiles_.end()) {
    rects_.clear();
    return Change::None;
  }
  // A whole item the damage touches is damaged all over; that may reach further ones.
  bool spans = false;
  for (;;) {
    bool grown = false;
    while (grow_for_whole_items()) grown = true;
    if (spans) {
      std::vector<uint8_t> before = tiles_;
      fill_row_spans();
      grown = grown || before != tiles_;
    }
    if (grown) continue;
    build_rects();
    if (rects_.size() <= kMaxDamageRects || spans) break;
    spans = true;
  }
  long damaged = std::count(tiles_.begin(), tiles_.end(), 1);
  if (damaged * 100 >= long(tiles_.size()) * kRedrawAllPercent) return Change::All;
  for (PixelRect& r : rects_)
    r = PixelRect{r.x * kDamageTile, r.y * kDamageTile, r.w * kDamageTile, r.h * kDamageTile}.intersect({0, 0, width_, height_});
  return Change::Some;
}

}  // namespace eng
