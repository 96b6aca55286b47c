#pragma once
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace sl {

// Closes the story chart and lets time run.
class StoruAndElse : public eng::Behaviour {
 public:
  eng::ObjectHandle storyChart;
  // Dialogs held back while the story shows (one dialog at a time), shown when it closes.
  std::vector<eng::ObjectHandle> heldBack;

  void Start() override;
  void DeactivateStoryChart();
};

}  // namespace sl
