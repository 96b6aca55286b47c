#pragma once
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace sl {

// Closes the story chart and lets time run.
class StoruAndElse : public eng::Behaviour {
 public:
  eng::ObjectHandle storyChart;

  void Start() override;
  void DeactivateStoryChart();
};

}  // namespace sl
