#pragma once
#include <cstddef>
#include <string>

namespace eng {

// One line across the top of the screen for a few seconds of real time, in every
// scene: what the player must know that belongs to no scene (progress is not
// being saved, a save file was kept aside). A world offers it as a service; the
// renderer draws it over the UI.
class NoticeBoard {
 public:
  static constexpr float kSeconds = 6;

  void show(std::string text, float seconds = kSeconds);
  // Counts the notice's time down; real time, so it goes on while paused.
  void advance(float real_dt);
  const std::string& text() const { return text_; }  // empty when nothing is shown
  std::size_t shown_count() const { return shown_; }

 private:
  std::string text_;
  float left_ = 0;
  std::size_t shown_ = 0;
};

}  // namespace eng
