/*
 * Holds one notice at a time: a newer one replaces its text and time, and expiry empties it.
 */
#include "platform/render/notice_board.h"

namespace eng {

void NoticeBoard::show(std::string text, float seconds) {
  if (text.empty()) return;
  text_ = std::move(text);
  left_ = seconds;
  ++shown_;
}

void NoticeBoard::advance(float real_dt) {
  if (text_.empty()) return;
  left_ -= real_dt;
  if (left_ <= 0) text_.clear();
}

}  // namespace eng
