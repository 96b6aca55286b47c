/*
 * Update and activation share one write, which leaves both labels untouched until a closed report
 * exists and afterwards sets the same texts again.
 */
#include "battle/battle_report_text.h"

#include "battle/battle_report.h"
#include "battle/span.h"
#include "platform/core/world.h"
#include "platform/ui/label.h"

namespace sl {

void BattleReportText::Update() { Write(); }

void BattleReportText::on_active_changed(bool active) {
  if (active) Write();
}

void BattleReportText::Write() {
  const auto* report = BattleReport::Of(world());
  if (!report || !report->closed()) return;
  BattleSummary summary = report->Summary();
  // The two labels are looked up separately, so a missing one does not keep the other from being
  // written.
  if (auto* label = object().get<eng::Label>()) label->text = summary.Text();
  if (auto* time = world().get<eng::Label>(timeText)) time->text = "Time " + FormatMinutesSeconds(summary.battleSeconds);
}

}  // namespace sl
