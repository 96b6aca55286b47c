// Drawing a battle-like 1920x1080 frame on the software renderer, beside two
// loops with no engine: one that blits the same textures the way the engine's
// frame needs them (most parts turned every frame), and one drawn the way a plain
// SDL2 game would draw it (every sprite pre-scaled and pre-turned at load, only
// flips at draw time).
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "camera/environement_manager.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "scenes/scenery.h"
#include "platform/ui/panel.h"
#include "platform/ui/rect_transform.h"

namespace {

const char* kAssets = SIEGELINE_ASSET_DIR;

eng::RendererOptions options() {
  // The last argument, 0, keeps a value already set from outside. The callers build these options
  // before the renderer is created, so the setting is in place by then.
  setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 0);
  eng::RendererOptions o;
  o.asset_dir = kAssets;
  return o;
}

// One part of a unit: its place relative to the unit's root, its pivot as fractions of the picture
// (y = 1 is the bottom edge) and its turn in degrees.
struct PartSpec {
  const char* file;
  eng::Vec2 at, pivot;
  float angle;
};

// Six parts a unit, posed mid-stride.
const PartSpec kParts[] = {
    {"leg.svg", {-0.03f, 0.36f}, {10 / 24.f, 4 / 40.f}, 20},  {"leg.svg", {0.03f, 0.36f}, {10 / 24.f, 4 / 40.f}, -18},
    {"body.svg", {0, 0.36f}, {0.5f, 38 / 44.f}, 0},           {"head.svg", {0, 0.72f}, {0.5f, 38 / 40.f}, 0},
    {"arm.svg", {0.04f, 0.66f}, {0.5f, 6 / 36.f}, 35},         {"sword.svg", {0.2f, 0.48f}, {0.5f, 44 / 52.f}, -30},
};

// Fills the world that both engine benchmarks draw. The loops without an engine copy its counts:
// 150 units of six parts, 40 arrows and 20 interface elements.
void build_battle(eng::World& w) {
  eng::GameObject& cam = w.create("cam");
  cam.set_tag("MainCamera");
  cam.transform().set_local_position({0, -1.5f, -10});
  // The view is 10 units high, so at 1080 rows a unit is 108 pixels. The pixel sizes in the loops
  // without an engine follow from this: the ground's 18 by 4.5 units become 1944 by 486.
  cam.add<eng::Camera>().half_height = 5;
  auto scenery = [&](const char* file, eng::Vec3 at, eng::Vec2 size, eng::Vec2 pivot, int order) -> eng::Sprite& {
    eng::GameObject& o = w.create(file);
    o.transform().set_local_position(at);
    eng::Sprite& s = o.add<eng::Sprite>(file, size, pivot);
    // The scenery shares one layer, and order alone stacks it: sky, hills, ground, then towers.
    s.layer = -10;
    s.order = order;
    return s;
  };
  scenery("background/sky.svg", {0, -1.5f, 0}, {0, 10}, {0.5f, 0.5f}, 0);
  scenery("background/hills.svg", {0, -2.6f, 0}, {24, 0}, {0.5f, 1}, 1).texture_offset = {0.37f, 0};
  scenery("background/ground.svg", {0, -6.5f, 0}, {18, 4.5f}, {0.5f, 1}, 2);
  scenery("towers/player_tower.svg", {-7, -3.6f, 0}, {0, 5.2f}, {0.5f, 1}, 3);
  scenery("towers/enemy_tower.svg", {7, -3.6f, 0}, {0, 5.2f}, {0.5f, 1}, 3);
  // 150 units about 160 px high, both sides, spread over the field.
  for (int i = 0; i < 150; ++i) {
    // Even units are the player's and odd ones the enemy's, 75 each. As 10 is even, the two sides
    // also stand in different rows.
    bool player = i % 2 == 0;
    float y = -3.4f - float(i % 10) * 0.19f;
    eng::GameObject& root = w.create("unit");
    // Column and row repeat together every 30 units, so five units share each spot. Their turn
    // goes by i % 7, which differs among those five.
    root.transform().set_local_position({(player ? -6.0f : 0.5f) + float(i % 15) * 0.38f, y, 0});
    // The negative x scale mirrors the enemy's units, so they face the other way.
    root.transform().local_scale = {player ? 1.5f : -1.5f, 1.5f, 1};
    std::string side = player ? "units/player/" : "units/enemy/";
    int n = 0;
    for (const PartSpec& p : kParts) {
      eng::GameObject& part = w.create(p.file, &root);
      part.transform().set_local_position({p.at.x, p.at.y, 0});
      // The turn grows by 0 to 18 degrees in steps of 3, which gives each part seven poses across
      // the army.
      part.transform().local_rotation = eng::Quat::from_euler_z(p.angle + float(i % 7) * 3);
      eng::Sprite& s = part.add<eng::Sprite>(side + p.file, eng::Vec2{}, p.pivot);
      // Lower units are drawn over higher ones. The factor 8 leaves room for the six parts: the
      // top row, y = -3.4, gets 340 * 8 = 2720 to 2725, and the next row starts more than 100
      // higher, so rows do not mix.
      s.order = int(-y * 100) * 8 + n++;
    }
  }
  for (int i = 0; i < 40; ++i) {
    eng::GameObject& a = w.create("arrow");
    a.transform().set_local_position({-5 + float(i) * 0.25f, 0.5f - float(i % 5) * 0.6f, 0});
    a.transform().local_rotation = eng::Quat::from_euler_z(-20 + float(i % 9) * 5);
    // Above the highest number a unit's part can get, about 4093, so arrows are drawn over the
    // armies.
    a.add<eng::Sprite>("effects/arrow.svg", eng::Vec2{0.9f, 0}).order = 5000;
  }
  // About 20 UI elements: the battle's bars and buttons.
  eng::GameObject& canvas = w.create("Canvas");
  canvas.add<eng::Canvas>();
  eng::GameObject& top = w.create("TopPanel", &canvas);
  eng::RectTransform::place(top, {0, 0}, {420, 140}, {24, 24});
  top.add<eng::Panel>();
  eng::GameObject& stars = w.create("Stars", &top);
  eng::RectTransform::stretch(stars, 30);
  stars.add<eng::Label>("Stars: 5", 48).bold = true;
  for (int i = 0; i < 8; ++i) {
    eng::GameObject& b = w.create("UnitButton", &canvas);
    // A step of 165 for buttons 150 wide leaves gaps of 15.
    eng::RectTransform::place(b, {0, 1}, {150, 130}, {24 + float(i) * 165, -24});
    auto& button = b.add<eng::Button>(std::to_string(i + 1));
    button.icon = i % 2 ? "ui/icons/sword.svg" : "ui/icons/bow.svg";
  }
  for (int i = 0; i < 2; ++i) {
    eng::GameObject& bar = w.create("Health", &canvas);
    // The second bar mirrors the first: it hangs from the right edge with its offset turned to
    // -24.
    eng::RectTransform::place(bar, {i ? 1.0f : 0.0f, 0}, {500, 48}, {i ? -24.0f : 24.0f, 190});
    bar.add<eng::Image>("", eng::Color::rgb(0x3A2630));
    eng::GameObject& fill = w.create("Fill", &bar);
    eng::RectTransform::stretch(fill, 8);
    fill.add<eng::Image>("", eng::Color::rgb(0x6DBE45)).fill_amount = 0.6f;
    eng::GameObject& frame = w.create("Frame", &bar);
    eng::RectTransform::stretch(frame);
    frame.add<eng::Panel>("ui/health_bar_frame.svg", 16);
  }
  eng::GameObject& pause = w.create("Pause", &canvas);
  eng::RectTransform::place(pause, {1, 0}, {120, 120}, {-24, 24});
  pause.add<eng::Button>().icon = "ui/icons/pause.svg";
  eng::GameObject& timer = w.create("Timer", &canvas);
  eng::RectTransform::place(timer, {0.5f, 0}, {300, 80}, {0, 24});
  timer.add<eng::Label>("01:23", 56, eng::Color::rgb(0xFFFFFF)).bold = true;
}

// Argument 1: with the battle's scenery (lake, fleets, a full flock, the hawk, clouds).
void BM_BattleFrame1080p(benchmark::State& state) {
  std::string error;
  auto renderer = eng::Renderer::create_offscreen(options(), error);
  if (!renderer) return state.SkipWithError(error.c_str());
  eng::World w;
  build_battle(w);
  if (state.range(0)) {
    eng::Camera* camera = w.find_first<eng::Camera>();
    if (!camera) return state.SkipWithError("no camera");
    sl::AddBattleScenery(w, camera->object());
    w.frame();
    // Without a flock the rest of the scenery is still measured.
    if (auto* flock = w.find_first<sl::EnvironementManager>()) {
      flock->numberOfBirds = 7;
      flock->Bird();
    }
    for (int i = 0; i < 60; ++i) w.frame();  // boats under way, birds in the sky
  }
  renderer->render(w);  // rasterise the art once, outside the timing
  // The world is not stepped in this loop, so only drawing is timed, and of the same moment of the
  // battle throughout.
  for (auto _ : state) renderer->render(w);
  state.counters["sprites"] = renderer->sprites_drawn();
  state.counters["blits"] = renderer->draw_calls();
  // The library divides a rate counter by the measured time, which turns the number of iterations
  // into frames a second.
  state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BattleFrame1080p)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The same with every unit walking: legs and arms swing each frame, so parts
// keep meeting new angles (at 60 frames a second of game time).
void BM_BattleFrameWalking1080p(benchmark::State& state) {
  std::string error;
  auto renderer = eng::Renderer::create_offscreen(options(), error);
  if (!renderer) return state.SkipWithError(error.c_str());
  eng::World w;
  build_battle(w);
  // The limbs are gathered once, so that the timed loop need not search for them. The pointers
  // stay good because no object is created or removed after this.
  std::vector<eng::GameObject*> limbs;
  std::vector<float> phase;
  w.for_each<eng::Sprite>([&](eng::Sprite& s) {
    const std::string& a = s.art;
    // Two legs and an arm for each of the 150 units make 450 limbs; body, head and sword keep the
    // pose they were built with.
    if (a.find("leg.svg") != std::string::npos || a.find("arm.svg") != std::string::npos) {
      limbs.push_back(&s.object());
      // Thirteen different phases, 0.7 radians apart, keep the limbs from all swinging in step.
      phase.push_back(float(limbs.size() % 13) * 0.7f);
    }
  });
  renderer->render(w);
  float t = 0;
  double worst = 0;  // the slowest frame: a hitch while new angles are first drawn
  for (auto _ : state) {
    // Game time moves by a fixed step, not by the clock, so a slow and a fast machine draw the
    // same row of poses.
    t += 1.0f / 60.0f;
    // This replaces the angle set by build_battle. A limb swings 25 degrees to either side, and at
    // 6 radians a second one swing there and back takes about 1.05 seconds, or 63 frames.
    for (size_t i = 0; i < limbs.size(); ++i)
      limbs[i]->transform().local_rotation = eng::Quat::from_euler_z(25 * std::sin(6.0f * t + phase[i]));
    // Only the drawing counts towards the slowest frame; the benchmark's own time also holds the
    // turning of the limbs.
    auto begun = std::chrono::steady_clock::now();
    renderer->render(w);
    worst = std::max(worst, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begun).count());
  }
  state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["worst_ms"] = worst;
}
BENCHMARK(BM_BattleFrameWalking1080p)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Turns a vector picture into a texture of the given height. The width is passed as 0, so it
// follows from the picture's proportions, and callers that need it must ask the texture.
SDL_Texture* raster(SDL_Renderer* r, const std::string& file, int height) {
  std::ifstream in(std::string(kAssets) + "/art/" + file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  std::string bytes = s.str();
  // SDL reads straight from bytes without copying them, so the string must outlive the loading.
  // Closing rw later does not free it.
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, 0, height);
  SDL_RWclose(rw);
  SDL_Texture* t = SDL_CreateTextureFromSurface(r, surface);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  // The texture has its own pixels by now, so the surface can go.
  SDL_FreeSurface(surface);
  return t;
}

// The same blits with no engine around them (no sort, no look-ups, no layout);
// most parts go through SDL's rotating copy, so this is no floor.
void BM_BareSdlBlits1080p(benchmark::State& state) {
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
  SDL_Texture* sky = raster(r, "background/sky.svg", 1080);
  SDL_Texture* hills = raster(r, "background/hills.svg", 362);
  SDL_Texture* ground = raster(r, "background/ground.svg", 512);
  SDL_Texture* tower = raster(r, "towers/player_tower.svg", 609);
  SDL_Texture* parts[6];
  // Drawn sizes in pixels, in the order of kParts. The heights are the lower numbers of the y
  // pivots there times 1.62, rounded: 40 gives 65, 44 gives 71, 36 gives 58 and 52 gives 84.
  int sizes[6][2] = {{39, 65}, {39, 65}, {65, 71}, {65, 65}, {26, 58}, {26, 84}};
  // Each part is rasterised at the height it is drawn, so the copies barely scale. Both sides use
  // the player's art.
  for (int i = 0; i < 6; ++i) parts[i] = raster(r, std::string("units/player/") + kParts[i].file, sizes[i][1]);
  SDL_Texture* arrow = raster(r, "effects/arrow.svg", 24);
  SDL_Texture* panel = raster(r, "ui/panel.svg", 192);
  for (auto _ : state) {
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    SDL_FRect full{0, 0, 1920, 1080};
    SDL_RenderCopyF(r, sky, nullptr, &full);
    // The two pieces meet at x = 1400 and together cover the whole width, as a shifted, repeating
    // backdrop would.
    SDL_FRect h1{-300, 520, 1700, 337}, h2{1400, 520, 820, 337};
    SDL_RenderCopyF(r, hills, nullptr, &h1);
    SDL_RenderCopyF(r, hills, nullptr, &h2);
    // 1944 is 24 wider than the frame, so starting at -12 centres it, and 594 + 486 = 1080 puts
    // its foot on the bottom edge.
    SDL_FRect g{-12, 594, 1944, 486};
    SDL_RenderCopyF(r, ground, nullptr, &g);
    SDL_FRect t1{120, 280, 250, 562}, t2{1550, 280, 250, 562};
    SDL_RenderCopyF(r, tower, nullptr, &t1);
    SDL_RenderCopyF(r, tower, nullptr, &t2);
    for (int u = 0; u < 150; ++u)
      for (int p = 0; p < 6; ++p) {
        SDL_FRect d{float(300 + (u % 15) * 60 + p * 4), float(600 + (u % 10) * 20), float(sizes[p][0]),
                    float(sizes[p][1])};
        // Parts 2 and 3, body and head, are drawn unturned; the others get one of seven angles.
        double angle = p == 2 || p == 3 ? 0 : kParts[p].angle + (u % 7) * 3;
        SDL_RendererFlip flip = u % 2 ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
        // The cheap copy serves only parts neither turned nor mirrored: body and head of even
        // units, and their second leg when u % 7 is 6, as -18 + 18 is 0.
        if (angle == 0 && flip == SDL_FLIP_NONE) SDL_RenderCopyF(r, parts[p], nullptr, &d);
        else SDL_RenderCopyExF(r, parts[p], nullptr, &d, angle, nullptr, flip);
      }
    for (int a = 0; a < 40; ++a) {
      SDL_FRect d{float(400 + a * 27), float(400 + (a % 5) * 60), 97, 24};
      SDL_RenderCopyExF(r, arrow, nullptr, &d, 20 - (a % 9) * 5, nullptr, SDL_FLIP_NONE);
    }
    // Nine copies for each element make 180, laid out 40 to a row.
    for (int i = 0; i < 20 * 9; ++i) {  // 20 nine-sliced elements
      SDL_FRect d{float(24 + (i % 40) * 45), float(900 + (i / 40) * 30), 45, 30};
      SDL_RenderCopyF(r, panel, nullptr, &d);
    }
  }
  state.counters["blits"] = 7 + 900 + 40 + 180;
  state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
  // The renderer draws into target, so it goes first. Destroying it also frees the textures made
  // with it.
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(target);
}
BENCHMARK(BM_BareSdlBlits1080p)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// A texture holding `source` turned by `angle` degrees (and mirrored), drawn once
// at load the way a sprite sheet holds its frames; `size` is the turned bounds.
SDL_Texture* turned(SDL_Renderer* r, SDL_Texture* source, int w, int h, double angle, SDL_Point& size) {
  double a = angle * M_PI / 180.0;
  // The upright box around a turned rectangle, rounded up so that no edge is cut off. A leg of 39
  // by 65 at 20 degrees needs 59 by 75.
  size.x = int(std::ceil(std::fabs(w * std::cos(a)) + std::fabs(h * std::sin(a))));
  size.y = int(std::ceil(std::fabs(w * std::sin(a)) + std::fabs(h * std::cos(a))));
  SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.x, size.y);
  // The corners around the turned part are see-through; blending keeps them from covering what
  // lies behind.
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetRenderTarget(r, t);
  SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
  // A new target texture has undefined contents, so it is cleared to full transparency before the
  // part is drawn.
  SDL_RenderClear(r);
  // SDL turns about the middle of this rectangle, so it must sit in the middle of the texture: the
  // leg above starts at 10, 5.
  SDL_FRect d{float(size.x - w) / 2, float(size.y - h) / 2, float(w), float(h)};
  SDL_RenderCopyExF(r, source, nullptr, &d, angle, nullptr, SDL_FLIP_NONE);
  // Drawing goes back to the frame's surface; otherwise whatever is drawn next would land in this
  // texture.
  SDL_SetRenderTarget(r, nullptr);
  return t;
}

// Covers the frame's width with copies of a texture at its own size, from row `y`.
int tile(SDL_Renderer* r, SDL_Texture* t, int y) {
  SDL_Rect d{0, y, 0, 0};
  SDL_QueryTexture(t, nullptr, nullptr, &d.w, &d.h);
  int copies = 0;
  // The width check ends the loop at once for a texture of no width, which would never advance.
  // The last copy may run past the right edge, where it is clipped: a width of 800 takes three
  // copies, at 0, 800 and 1600.
  for (d.x = 0; d.w > 0 && d.x < 1920; d.x += d.w, ++copies) SDL_RenderCopy(r, t, nullptr, &d);
  return copies;
}

// What a plain SDL2 game would draw for the same frame: every texture rasterised
// at the size it is drawn, the seven poses of each part and the nine arrow angles
// turned at load, the bars and buttons baked whole; a frame is straight copies,
// with a flip for the side that faces left.
void BM_PlainSdlGame1080p(benchmark::State& state) {
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
  SDL_Texture* sky = raster(r, "background/sky.svg", 1080);
  SDL_Texture* hills = raster(r, "background/hills.svg", 337);
  SDL_Texture* ground = raster(r, "background/ground.svg", 486);
  SDL_Texture* tower = raster(r, "towers/player_tower.svg", 562);
  SDL_Rect t1{120, 280, 0, 562};
  SDL_QueryTexture(tower, nullptr, nullptr, &t1.w, nullptr);
  // The right tower ends at 1800, as far from its edge of the frame as the left one, which starts
  // at 120.
  SDL_Rect t2{1800 - t1.w, 280, t1.w, 562};
  int sizes[6][2] = {{39, 65}, {39, 65}, {65, 71}, {65, 65}, {26, 58}, {26, 84}};
  SDL_Texture* poses[6][7];
  SDL_Point pose_size[6][7];
  std::vector<SDL_Texture*> sources;
  for (int p = 0; p < 6; ++p) {
    SDL_Texture* part = raster(r, std::string("units/player/") + kParts[p].file, sizes[p][1]);
    sources.push_back(part);
    for (int v = 0; v < 7; ++v) {
      // The same seven angles as u % 7 gives at draw time. Body and head get seven equal textures,
      // so the drawing loop needs no special case for them.
      double angle = p == 2 || p == 3 ? 0 : kParts[p].angle + v * 3;
      poses[p][v] = turned(r, part, sizes[p][0], sizes[p][1], angle, pose_size[p][v]);
    }
  }
  SDL_Texture* arrow = raster(r, "effects/arrow.svg", 24);
  SDL_Texture* arrows[9];
  SDL_Point arrow_size[9];
  for (int v = 0; v < 9; ++v) arrows[v] = turned(r, arrow, 97, 24, 20 - v * 5, arrow_size[v]);
  // The 20 bars and buttons, each baked once into a texture of its own size.
  SDL_Texture* panel = raster(r, "ui/panel.svg", 130);
  SDL_Texture* element = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 150, 130);
  SDL_SetTextureBlendMode(element, SDL_BLENDMODE_BLEND);
  // The same steps as in turned: aim at the texture, clear it to transparent, draw, and aim back
  // at the frame.
  SDL_SetRenderTarget(r, element);
  SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
  SDL_RenderClear(r);
  SDL_RenderCopy(r, panel, nullptr, nullptr);
  SDL_SetRenderTarget(r, nullptr);
  int backdrop = 0;
  for (auto _ : state) {
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    // The number of copies depends on the width of each texture, so it is counted here for the
    // blits counter.
    backdrop = tile(r, sky, 0) + tile(r, hills, 520) + tile(r, ground, 594);
    SDL_RenderCopy(r, tower, nullptr, &t1);
    SDL_RenderCopyEx(r, tower, nullptr, &t2, 0, nullptr, SDL_FLIP_HORIZONTAL);
    for (int u = 0; u < 150; ++u)
      for (int p = 0; p < 6; ++p) {
        // Each pose has bounds of its own, so the copy uses that size and is not scaled.
        const SDL_Point& size = pose_size[p][u % 7];
        SDL_Rect d{300 + (u % 15) * 60 + p * 4, 600 + (u % 10) * 20, size.x, size.y};
        // The poses are baked facing one way only; odd units are mirrored here, with no turning.
        if (u % 2) SDL_RenderCopyEx(r, poses[p][u % 7], nullptr, &d, 0, nullptr, SDL_FLIP_HORIZONTAL);
        else SDL_RenderCopy(r, poses[p][u % 7], nullptr, &d);
      }
    for (int a = 0; a < 40; ++a) {
      SDL_Rect d{400 + a * 27, 400 + (a % 5) * 60, arrow_size[a % 9].x, arrow_size[a % 9].y};
      SDL_RenderCopy(r, arrows[a % 9], nullptr, &d);
    }
    for (int i = 0; i < 20; ++i) {
      SDL_Rect d{24 + (i % 10) * 170, 900 + (i / 10) * 140, 150, 130};
      SDL_RenderCopy(r, element, nullptr, &d);
    }
  }
  // The backdrop's copies, two towers, 150 * 6 parts, 40 arrows and 20 elements.
  state.counters["blits"] = backdrop + 2 + 900 + 40 + 20;
  state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(target);
}
BENCHMARK(BM_PlainSdlGame1080p)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
