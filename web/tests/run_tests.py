#!/usr/bin/python3
"""The page's tests: the built page served on 127.0.0.1, played in headless Chromium
with a phone's metrics (844 x 390 CSS px at a pixel ratio of 3, touch, mobile).

Usage: run_tests.py PAGE_FOLDER [NAME...]   (names pick tests; none runs them all)
"""
import os
import subprocess
import sys
import threading
import time
import traceback

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "tools"))

from browser import Browser  # noqa: E402
import serve  # noqa: E402

# The canvas read back in the page: how many colours, and a digest of a band of it.
CANVAS_COLOURS = """(() => {
  const c = Module.canvas, d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
  const seen = new Set();
  for (let i = 0; i < d.length; i += 4) seen.add((d[i] << 16) | (d[i + 1] << 8) | d[i + 2]);
  return seen.size;
})()"""


def canvas_digest(page, top, bottom):
    return page.eval(f"""(() => {{
      const c = Module.canvas, y0 = Math.floor(c.height * {top}), y1 = Math.floor(c.height * {bottom});
      const d = c.getContext('2d').getImageData(0, y0, c.width, y1 - y0).data;
      let h = 2166136261;
      for (let i = 0; i < d.length; i += 4) h = Math.imul(h ^ (d[i] | d[i + 1] << 8 | d[i + 2] << 16), 16777619);
      return h >>> 0;
    }})()""")


class Suite:
    def __init__(self, folder):
        self.folder = folder
        self.server = serve.make_server(folder, 0)
        threading.Thread(target=self.server.serve_forever, daemon=True).start()
        host, port = self.server.server_address[:2]
        self.url = f"http://{host}:{port}/"
        self.browser = Browser()
        self.shots = os.environ.get("SIEGELINE_WEB_SHOTS")

    def close(self):
        self.browser.close()
        self.server.shutdown()

    def open(self, query="", context=None, **metrics):
        page = self.browser.open(self.url + "index.html" + query, context=context, **metrics)
        return page

    def started(self, page, timeout=90):
        page.wait_for("window.siegeline && 'first-frame' in siegeline.marks", timeout)
        return page

    def shot(self, page, name):
        if self.shots:
            os.makedirs(self.shots, exist_ok=True)
            page.screenshot(os.path.join(self.shots, name))


def run_script(s, name, context=None, timeout=120, scale=3, width=640, height=360):
    """Plays tests/scripts/NAME.script in the page; its last line and the console.
    The scripts' taps are in the pixels of the desktop's 1920 x 1080 frame: the page
    gives them that many (640 x 360 CSS px at a pixel ratio of 3). Named taps and a
    16:9 frame of fewer pixels (scale=1) play the same, at less of the CPU."""
    page = s.open(f"?script={name}", context, width=width, height=height, scale=scale)
    path = f"/scripts/{name}.script"
    line = page.wait_line(lambda l: l.startswith(f"{path}: passed") or l.startswith(f"{path}: failed"), timeout)
    return page, line, page.lines()


# --- the tests ---------------------------------------------------------------------

def test_menu_draws_and_battle_clock_moves(s):
    ctx = s.browser.new_context()
    page = s.started(s.open("", ctx))
    time.sleep(1)
    colours = page.eval(CANVAS_COLOURS)
    assert colours >= 500, f"the menu shows {colours} colours"
    s.shot(page, "menu_844x390.png")
    assert page.eval("document.title") == "Siegeline"
    page.close()

    battle = s.started(s.open("?scene=1&seed=3", ctx))
    time.sleep(1)
    hud_before = canvas_digest(battle, 0, 0.16)
    time.sleep(5)
    hud_after = canvas_digest(battle, 0, 0.16)
    s.shot(battle, "battle_844x390.png")
    assert hud_before != hud_after, "the battle's HUD looks the same 5 s later"
    battle.close()


def test_no_sound_before_a_touch(s):
    ctx = s.browser.new_context()
    page = s.started(s.open("", ctx))
    time.sleep(1)
    assert page.eval("siegeline.audioState()") != "running", "sound ran before any gesture"
    page.touch(40, 40)
    page.wait_for("siegeline.audioState() === 'running'", 10)
    # SDL mixes into the buffer its audio node hands it: the music is in there.
    page.wait_for("""(() => {
      const b = Module.SDL2.audio && Module.SDL2.audio.currentOutputBuffer;
      return !!b && b.getChannelData(0).some((v) => Math.abs(v) > 1e-4);
    })()""", 10)
    page.close()


def test_second_tab_is_refused(s):
    ctx = s.browser.new_context()
    first = s.started(s.open("", ctx))
    second = s.open("", ctx)
    second.wait_for("!document.getElementById('stopped').hidden", 30)
    text = second.eval("document.getElementById('stopped').textContent")
    assert "open elsewhere" in text or "another tab" in text, text
    assert "first-frame" not in second.eval("JSON.stringify(siegeline.marks)")
    second.close()
    first.close()


def test_upright_phone_waits(s):
    ctx = s.browser.new_context()
    page = s.started(s.open("?scene=1&seed=3", ctx))
    time.sleep(1)
    page.metrics(390, 844, 3)
    page.wait_for("!document.getElementById('turn').hidden", 10)
    assert page.eval("siegeline.paused")
    frames = page.eval("siegeline.frames()")
    time.sleep(1.5)
    assert page.eval("siegeline.frames()") == frames, "frames ran upright"
    page.metrics(844, 390, 3)
    page.wait_for("document.getElementById('turn').hidden && !siegeline.paused", 10)
    page.close()


def css_point(page, name):
    """Where a tap on the element NAME lands, in CSS pixels."""
    where = page.eval(f"siegeline.text('@where {name}')")
    assert where, f"no element named {name} on screen"
    x, y = (float(v) for v in where.split())
    return x / page.scale, y / page.scale


def test_first_battle_by_touch(s):
    ctx = s.browser.new_context()
    page = s.started(s.open("?scene=1&seed=3", ctx))
    time.sleep(3)  # the first stars come in
    assert page.eval("siegeline.text('fighters')") == "0"
    x, y = css_point(page, "swordsman")
    page.touch(x, y)
    time.sleep(0.3)
    # The deployment column at the field's left edge, low on the ground band.
    page.touch(74 / 1920 * page.width, 660 / 1080 * page.height)
    page.wait_for("siegeline.text('fighters') === '1'", 5)
    assert any('check: text fighters = "1"' in l for l in page.lines())
    s.shot(page, "battle_touch_844x390.png")
    page.close()


def test_saves_survive_a_closed_tab(s):
    ctx = s.browser.new_context()
    page, line, lines = run_script(s, "menu_to_battle_and_back", ctx)
    assert line.endswith("passed"), "\n".join(lines[-20:])
    time.sleep(1)
    page.close()  # as Target.closeTarget: no unload handler is waited for
    again, line, lines = run_script(s, "settings_kept", ctx)
    assert line.endswith("passed"), "\n".join(lines[-20:])
    again.send("Page.reload")
    again.wait_line(lambda l: l.endswith("settings_kept.script: passed"), 60,
                    start=len(again.lines()))
    again.close()


def test_full_storage_shows_the_saving_notice(s):
    ctx = s.browser.new_context()
    page = s.browser.open("about:blank", context=ctx)
    page.send("Storage.overrideQuotaForOrigin", {"origin": s.url.rstrip("/"), "quotaSize": 1})
    page.navigate(s.url + "index.html")
    s.started(page)
    page.wait_for("siegeline.syncFailures > 0", 20)
    page.wait_for("siegeline.text('@notice').includes('cannot be saved')", 10)
    frames = page.eval("siegeline.frames()")
    time.sleep(1)
    assert page.eval("siegeline.frames()") > frames, "the game stopped"
    page.close()


def story_closed(s, page):
    """A first start tells the story first: past it, to the menu."""
    page.wait_for("siegeline.text('@where story continue') !== ''", 20)
    page.touch(*css_point(page, "story continue"))
    time.sleep(1)


def test_a_link_opens_a_tab(s):
    ctx = s.browser.new_context()
    address = s.url + "icon.svg"  # on this machine: no page elsewhere is ever asked for
    page = s.browser.open("about:blank", context=ctx)
    page.send("Page.addScriptToEvaluateOnNewDocument", {
        "source": f"window.siegelineSettings = {{ SIEGELINE_FACEBOOK_PAGE_URL: '{address}' }};"})
    s.browser.send("Target.setDiscoverTargets", {"discover": True})
    page.navigate(s.url + "index.html")
    s.started(page)
    story_closed(s, page)
    page.touch(*css_point(page, "leaderboards"))
    time.sleep(1)
    page.touch(*css_point(page, "facebook"))
    deadline, seen = time.time() + 10, []
    while time.time() < deadline and address not in seen:
        try:
            e = s.browser.browser_events.get(timeout=0.5)
        except Exception:
            continue
        if e.get("method") in ("Target.targetCreated", "Target.targetInfoChanged"):
            info = e["params"]["targetInfo"]
            seen.append(info.get("url"))
            if info.get("url") == address:
                s.browser.send("Target.closeTarget", {"targetId": info["targetId"]})
    s.browser.send("Target.setDiscoverTargets", {"discover": False})
    assert address in seen, f"no tab opened {address}; tabs seen: {seen}"
    assert page.eval("siegeline.opened").count(address) == 1
    page.close()


def test_quit_says_the_game_is_closed(s):
    ctx = s.browser.new_context()
    page = s.started(s.open("", ctx))
    story_closed(s, page)
    page.touch(*css_point(page, "quit"))
    page.wait_for("!document.getElementById('stopped').hidden", 10)
    assert "closed" in page.eval("document.getElementById('stopped-text').textContent")
    assert page.eval("siegeline.quit") == 0
    page.close()


def test_every_target_is_a_finger_wide(s):
    """At 844 x 390 CSS px, 3 pixels each, a fingertip's 44 px around each target reaches it."""
    ctx = s.browser.new_context()
    for query, name in (("", "menu"), ("?scene=16", "map"), ("?scene=2&seed=3", "battle")):
        page = s.started(s.open(query, ctx))
        if not query:
            story_closed(s, page)
        time.sleep(1)
        assert abs(float(page.eval("siegeline.text('@pixel-ratio')")) - 3) < 0.01, "the game sees another pixel ratio"
        small = page.eval("siegeline.text('@small-targets')")
        assert small == "", f"the {name} has targets a fingertip misses:\n{small}"
        page.close()


def test_sim_under_node_plays_the_desktops_battles(s):
    """The same program built with em++ and run by Node draws the same seeded battles."""
    root = os.path.abspath(os.path.join(HERE, "..", ".."))
    desktop = os.path.join(root, "build", "siegeline")
    node_build = os.path.join(os.path.dirname(os.path.abspath(s.folder)), "game", "siegeline_node.js")
    assert os.path.exists(desktop), f"{desktop} is not built (scripts/test builds it first)"
    args = ["sim", "--bot", "greedy", "--level", "all", "--seed", "1", "--runs", "26"]
    want = subprocess.run([desktop, *args], capture_output=True, check=True).stdout
    got = subprocess.run(["node", "--no-experimental-fetch", node_build, *args], capture_output=True,
                         check=True).stdout
    assert want.count(b"\n") == 26
    assert got == want, "the browser's compiler plays other battles"




def test_every_scene_in_a_page_script(s):
    """The menu, the map, the thirteen battles, the shop and the upgrades, each seen by
    the script's checks at the phone's size; its closing screenshot lands in the
    page's files as a PNG of the canvas's size."""
    page, line, lines = run_script(s, "every_scene", s.browser.new_context(), 180, scale=1, width=844, height=390)
    assert line.endswith("passed"), "\n".join(lines[-20:])
    head = bytes(page.eval("Array.from(FS.readFile('/run/every_scene.png').subarray(0, 24))"))
    assert head[:8] == b"\x89PNG\r\n\x1a\n", head
    size = [int.from_bytes(head[16:20], "big"), int.from_bytes(head[20:24], "big")]
    canvas = [round(page.width * page.scale), round(page.height * page.scale)]  # gone with the game
    assert size == canvas, f"a {size} screenshot of a {canvas} canvas"
    page.close()


def test_a_won_level_survives_a_closed_tab_and_a_reload(s):
    """Level 1 won by a script; the tab closed a second after the reward reached the map
    (the game still running, no unload handler waited for); the page opened again, then
    reloaded: the map shows the medal and the coins each time."""
    ctx = s.browser.new_context()
    page = s.open("?script=level1_won", ctx, width=640, height=360, scale=1)
    deadline = time.time() + 200  # about 50 s at 60 frames a second
    while page.eval("window.siegeline && siegeline.text('coins')") != "250":
        assert time.time() < deadline, "\n".join(page.lines()[-20:])
        assert not any(l.endswith("level1_won.script: failed") for l in page.lines()), "\n".join(page.lines()[-20:])
        time.sleep(0.5)
    time.sleep(1)
    page.close()
    bronze = "siegeline.text('@art 1') === 'ui/level_button_bronze.svg'"
    again = s.open("?script=level1_kept", ctx, width=640, height=360, scale=1)
    for start in (0, None):
        if start is None:
            start = len(again.lines())
            again.send("Page.reload")
        again.wait_for(bronze, 60)
        line = again.wait_line(lambda l: "level1_kept.script: " in l, 30, start=start)
        assert line.endswith("passed"), "\n".join(again.lines()[-20:])
    again.close()
    # The scripted runs kept a save of their own: the player's is still a first start.
    player = s.started(s.open("", ctx))
    player.wait_for("siegeline.text('@where story continue') !== ''", 20)
    player.close()

# Headless Chromium keeps every tab in sight: the page is told as a phone's browser
# tells it when another app comes up, and its tasks are frozen meanwhile.
VISIBILITY = """(() => {{
  Object.defineProperty(document, 'hidden', {{ configurable: true, get: () => {0} }});
  Object.defineProperty(document, 'visibilityState', {{ configurable: true, get: () => '{1}' }});
  document.dispatchEvent(new Event('visibilitychange'));
}})()"""


def hide_tab(page):
    page.eval(VISIBILITY.format("true", "hidden"))
    page.send("Page.setWebLifecycleState", {"state": "frozen"})


def show_tab(page):
    """Back in sight; returns the frames that ran while the tab was hidden."""
    page.send("Page.setWebLifecycleState", {"state": "active"})
    frames = page.eval("siegeline.frames()")
    page.eval(VISIBILITY.format("false", "visible"))
    return frames


def clock_seconds(page):
    minutes, seconds = page.eval("siegeline.text('battle time')").split(" : ")
    return int(minutes) * 60 + int(seconds)


def test_a_hidden_tab_pauses_the_battle(s):
    """Out of sight, a battle pauses as in a window that lost focus; no frame runs, and
    the clock (which counts real seconds, paused or not) does not leap on return."""
    ctx = s.browser.new_context()
    page = s.started(s.open("?scene=1&seed=3", ctx))
    page.wait_for("siegeline.text('battle time') >= '00 : 02'", 20)
    assert page.eval("siegeline.text('@where resume')") == "", "paused before the tab was hidden"
    hide_tab(page)
    clock, frames = clock_seconds(page), page.eval("siegeline.frames()")
    time.sleep(3)
    assert show_tab(page) == frames, "frames ran while the tab was hidden"
    page.wait_for("siegeline.text('@where resume') !== ''", 5)
    assert clock_seconds(page) - clock <= 1, "the battle's clock leapt on"
    page.close()

TESTS = [
    test_menu_draws_and_battle_clock_moves,
    test_first_battle_by_touch,
    test_saves_survive_a_closed_tab,
    test_full_storage_shows_the_saving_notice,
    test_no_sound_before_a_touch,
    test_second_tab_is_refused,
    test_upright_phone_waits,
    test_every_target_is_a_finger_wide,
    test_a_link_opens_a_tab,
    test_quit_says_the_game_is_closed,
    test_sim_under_node_plays_the_desktops_battles,
    test_every_scene_in_a_page_script,
    test_a_won_level_survives_a_closed_tab_and_a_reload,
    test_a_hidden_tab_pauses_the_battle,
]


def main():
    folder = sys.argv[1]
    wanted = sys.argv[2:]
    suite = Suite(folder)
    passed = failed = 0
    try:
        for test in TESTS:
            if wanted and not any(w in test.__name__ for w in wanted):
                continue
            start = time.time()
            try:
                test(suite)
                passed += 1
                print(f"web: {test.__name__} passed ({time.time() - start:.1f} s)", flush=True)
            except Exception:
                failed += 1
                print(f"web: {test.__name__} FAILED ({time.time() - start:.1f} s)", flush=True)
                traceback.print_exc()
    finally:
        suite.close()
    print(f"web: {passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
