#pragma once
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace sl {

// On an end panel: once the battle's report has closed, writes it on the label of
// this object and the battle time on `timeText`.
class BattleReportText : public eng::Behaviour {
 public:
  eng::ObjectHandle timeText;  // set in the scene; may be absent

  void Update() override;

 protected:
  // The panel's first frame already shows the report: written as it opens, not a
  // frame later.
  void on_active_changed(bool active) override;

 private:
  void Write();
};

}  // namespace sl
