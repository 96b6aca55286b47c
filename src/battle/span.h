#pragma once
#include <string>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace sl {

// Time displays: the battle time on a battle's label, and the total playing time
// of each game mode where a scene shows them.
class Span : public eng::Behaviour {
 public:
  eng::ObjectHandle text, text2;  // set in the scene (each may be absent): normal and insane totals
  eng::ObjectHandle txt;          // the label on this object, in a battle scene
  float seconds = 0;
  float timeSpent = 0, timeSpent2 = 0;

  void Start() override;
  void Update() override;
};

// "HH : MM : SS" and "MM : SS" of a number of seconds taken as a time span (to the
// nearest millisecond; whole days dropped; each part at least two digits).
std::string FormatHoursMinutesSeconds(double seconds);
std::string FormatMinutesSeconds(double seconds);

}  // namespace sl
