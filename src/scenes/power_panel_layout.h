#pragma once
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace sl {

// Where the power buttons stand on the HUD canvas (reference pixels, from its top-right
// corner, as the buttons are anchored): beside the enemy tower as the zoomed-out view
// shows it, never over its top, its banner or its archer.
struct PowerButtonsPlace {
  bool tall = false;            // two columns under the top buttons; else two rows lower down
  bool packed = false;          // tall, the legions two by two beside the powers' column
  float size = 90;              // a button's side
  std::vector<eng::Vec2> powers, legions;
};

struct PowerButtonsSpace {
  float canvasWidth;  // the HUD canvas, 1080 high
  float towerLeft;    // canvas x of the enemy tower's drawn left edge
  float groundTop;    // canvas y of the back of the field
  float finger = 0;   // a fingertip's width on this screen (eng::finger_width)
};

// The three powers and the four legions: on a wide screen a column each, from under the
// top buttons down, the powers nearest the tower; where the screen is too narrow for
// that between the HUD's centre pieces and the tower (about 4:3 to 3:2), a row each
// under those pieces. On a phone the buttons stand a fingertip apart, larger, and the
// legions two by two where four rows would reach the field.
PowerButtonsPlace PlacePowerButtons(const PowerButtonsSpace& space);

// Keeps the power buttons beside the enemy tower as the window changes shape.
class PowerButtonsLayout : public eng::Behaviour {
 public:
  eng::ObjectHandle camera;  // carries ZommInAndOut: the zoomed-out view
  float towerLeftX = 0;      // world x of the enemy tower's drawn left edge
  float groundTopY = 0;      // world y of the back of the field
  std::vector<eng::ObjectHandle> powers, legions;

  void Start() override { Update(); }
  void Update() override;

 private:
  float laidOutFor_ = -1;  // the canvas width of the last layout
  float fingerFor_ = -1;   // and the fingertip's width
};

}  // namespace sl
