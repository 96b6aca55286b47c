/*
 * Each frame the closest body reported by the Bradar on the same object drives the attack flag.
 * Shots take a separate path: the "ShootArrow" operation arrives through Invoke and launches an
 * arrow without checking range again.
 */
#include "units/defensivebow.h"

#include "battle/gdefender.h"
#include "platform/animation/animator.h"
#include "units/bradar.h"
#include "units/shoot_arrow.h"
#include "units/unit_steps.h"

namespace sl {

void Defensivebow::Start() { distance = 5; }

void Defensivebow::Update() {
  animator = object().get<eng::Animator>();
  auto* radar = object().get<Bradar>();
  eng::GameObject* w = radar ? radar->ClosestThisFrame() : nullptr;
  // Without a radar or a target the flag keeps its last value.
  if (!w) return;
  if (Distance3(w->transform().position(), transform().position()) < distance) {
    if (w->get_in_children<gdefender>()) SetFlag(animator, "isAttacking", true);
  } else {
    SetFlag(animator, "isAttacking", false);
  }
}

bool Defensivebow::Invoke(std::string_view op) {
  if (op != "ShootArrow") return false;
  ShootArrow();
  return true;
}

void Defensivebow::ShootArrow() { LaunchArrow(world(), arrow, shotpoint); }

}  // namespace sl
