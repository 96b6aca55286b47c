/*
 * Switches one object between two camera views by setting the camera's half-height and the
 * object's position. ZoomOut turns PanZoom off, and ZoomIn turns it on again. While zoomed out,
 * Update applies the size, the position and a zero velocity anew on every call, so any drift is
 * undone.
 */
#include "camera/zomm_in_and_out.h"

#include "camera/pan_zoom.h"
#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"

namespace sl {

void ZommInAndOut::Update() {
  if (zoomedOut) {
    // The window may change shape while zoomed out.
    float half_height = ZoomedOutHalfHeight();
    if (auto* camera = object().get<eng::Camera>()) camera->half_height = half_height;
    transform().set_position(zoomOutCoord);
    HoldStill();
  }
}

void ZommInAndOut::HoldStill() {
  if (auto* body = object().get<eng::RigidBody>()) body->set_velocity({0, 0});
}

float ZommInAndOut::ZoomedOutHalfHeight() {
  if (!fitToWindow) return kZoomedOutHalfHeight;
  ZoomedOutView view = FitZoomedOutView(world().viewport().aspect(), fit);
  zoomOutCoord.x = view.centre.x;
  zoomOutCoord.y = view.centre.y;
  return view.halfHeight;
}

void ZommInAndOut::ZoomOut() {
  HoldStill();
  if (auto* pan = object().get<PanZoom>()) pan->enabled = false;
  // Has to run before set_position: with fitToWindow it also rewrites x and y of zoomOutCoord,
  // while z stays as set.
  float half_height = ZoomedOutHalfHeight();
  if (auto* camera = object().get<eng::Camera>()) camera->half_height = half_height;
  transform().set_position(zoomOutCoord);
  zoommedIn = false;
  zoomedOut = true;
}

void ZommInAndOut::ZoomIn() {
  if (auto* camera = object().get<eng::Camera>()) camera->half_height = kZoomedInHalfHeight;
  transform().set_position(zoomInCoord);
  if (auto* pan = object().get<PanZoom>()) pan->enabled = true;
  zoommedIn = true;
  zoomedOut = false;
}

void ZommInAndOut::AdjustZoom() {
  // With neither flag set this does nothing.
  if (zoommedIn) ZoomOut();
  else if (zoomedOut) ZoomIn();
}

}  // namespace sl
