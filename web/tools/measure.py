#!/usr/bin/python3
"""Measures the page in headless Chromium beside the desktop window program:
what the player downloads (whole and gzipped), the load to the first frame (cold and
warm), a half-minute battle's frame rate, frame intervals and CPU split by Chromium's
processes and threads, still screens' CPU, and Chromium's peak memory. Pin it to
cores to compare like with like:

  taskset -c 2,3 web/tools/measure.py build-web/page build/siegeline [--runs 3]
      [--only sizes,loads,battle,still] [--chromium-flags "--flag ..."]

With --runs N the battle and the still screens run N times each, the page's and the
desktop's turns alternating, and the figures are medians. --chromium-flags starts the
measured browser with more flags (say, GPU compositing through SwiftShader, which is a
phone's way of drawing done on this machine's CPU); the page itself never needs any.
"""
import argparse
import gzip
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "tests"))

from browser import Browser  # noqa: E402
import serve  # noqa: E402

SCRIPT = "battle_fighters_30s"
STILL_SECONDS = 15
TICKS = os.sysconf("SC_CLK_TCK")

# Animation-frame timestamps for the intervals, and the time spent in the page's own
# animation-frame callbacks (the game's frame and its puts to the canvas).
FRAME_PROBE = """
  window.frameTimes = [];
  window.frameWork = {ms: 0, calls: 0};
  (function () {
    const raf = window.requestAnimationFrame.bind(window);
    (function tick(t) { frameTimes.push(t); raf(tick); })(0);
    window.requestAnimationFrame = function (callback) {
      return raf(function (t) {
        const start = performance.now();
        callback(t);
        frameWork.ms += performance.now() - start;
        frameWork.calls++;
      });
    };
  })();
"""


def sizes(folder):
    print("download (bytes, and gzip -6 as a server sends it):")
    total = total_gz = 0
    for name in sorted(os.listdir(folder)):
        path = os.path.join(folder, name)
        if not os.path.isfile(path):
            continue
        data = open(path, "rb").read()
        gz = len(gzip.compress(data, 6))
        total += len(data)
        total_gz += gz
        print(f"  {name:18} {len(data):>9}  {gz:>9}")
    print(f"  {'total':18} {total:>9}  {total_gz:>9}  ({total_gz / 1048576:.2f} MiB gzipped)")


def process_tree(root):
    """The pids of root and all its descendants."""
    children = {}
    for pid in os.listdir("/proc"):
        if not pid.isdigit():
            continue
        try:
            fields = open(f"/proc/{pid}/stat").read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        children.setdefault(int(fields[1]), []).append(int(pid))
    out, todo = [], [root]
    while todo:
        p = todo.pop()
        out.append(p)
        todo.extend(children.get(p, []))
    return out


def process_kind(pid):
    """Chromium's name for a process: browser, renderer, gpu-process, utility:Network..."""
    try:
        # Chromium rewrites its command line with spaces between the arguments.
        args = open(f"/proc/{pid}/cmdline").read().replace("\0", " ").split()
    except OSError:
        return "gone"
    kind = next((a.split("=", 1)[1] for a in args if a.startswith("--type=")), "browser")
    sub = next((a.split("=", 1)[1] for a in args if a.startswith("--utility-sub-type=")), None)
    return kind + (":" + sub.split(".")[-1] if sub else "")


def thread_cpu(root):
    """{(pid, tid): (process kind, thread name, CPU seconds)} for root's whole tree."""
    out = {}
    for pid in process_tree(root):
        kind = process_kind(pid)
        try:
            tids = os.listdir(f"/proc/{pid}/task")
        except OSError:
            continue
        for tid in tids:
            try:
                stat = open(f"/proc/{pid}/task/{tid}/stat").read()
            except OSError:
                continue
            name = stat[stat.index("(") + 1:stat.rindex(")")]
            fields = stat.rsplit(")", 1)[1].split()
            out[(pid, int(tid))] = (kind, name, (int(fields[11]) + int(fields[12])) / TICKS)
    return out


def cpu_split(before, after, seconds):
    """Cores used between two thread_cpu snapshots, in the groups that tell where."""
    groups = {}
    for key, (kind, name, cpu) in after.items():
        used = (cpu - before[key][2] if key in before else cpu) / seconds
        if kind == "renderer":
            group = {"chromium": "renderer main", "Compositor": "renderer compositor"}.get(name, "renderer other")
        elif kind == "gpu-process":
            group = "GPU display compositor" if name.startswith("VizCompositor") else "GPU other"
        elif kind == "browser":
            group = "browser"
        else:
            group = "services"
        groups[group] = groups.get(group, 0) + used
    groups["total"] = sum(groups.values())
    return groups


def memory_mib(pids):
    """Proportional set size, so pages the processes share count once."""
    total = 0
    for pid in pids:
        try:
            for line in open(f"/proc/{pid}/smaps_rollup"):
                if line.startswith("Pss:"):
                    total += int(line.split()[1])
                    break
        except OSError:
            pass
    return total / 1024


class PeakMemory:
    def __init__(self, root):
        self.root, self.peak, self.done = root, 0, threading.Event()
        threading.Thread(target=self._sample, daemon=True).start()

    def _sample(self):
        while not self.done.is_set():
            self.peak = max(self.peak, memory_mib(process_tree(self.root)))
            time.sleep(1)

    def stop(self):
        self.done.set()
        return self.peak


def loads(url, flags, runs=3):
    print("load to the menu's first frame (ms from navigation; medians of %d):" % runs)
    for kind in ("cold", "warm"):
        rows = []
        for _ in range(runs):
            b = Browser(extra_args=flags)
            ctx = b.new_context()
            page = b.open("about:blank", context=ctx, phone=False, width=1280, height=720, scale=1)
            if kind == "warm":  # the same profile has been here before: HTTP cache, IndexedDB
                page.navigate(url)
                page.wait_for("window.siegeline && 'first-frame' in siegeline.marks", 90)
                page.navigate("about:blank")
                time.sleep(0.5)
            page.navigate(url)
            page.wait_for("window.siegeline && 'first-frame' in siegeline.marks", 90)
            rows.append(page.eval("siegeline.marks"))
            b.close()

        def med(key):
            return statistics.median(r[key] for r in rows if key in r)
        print(f"  {kind}: runtime ready (fetch + compile) {med('runtime'):.0f}, saves read {med('saves'):.0f},"
              f" data ready {med('dependencies'):.0f}, main {med('main'):.0f}, first frame {med('first-frame'):.0f}")


def page_battle(url, width, height, scale, mobile, flags):
    b = Browser(extra_args=flags)
    ctx = b.new_context()
    page = b.open("about:blank", context=ctx, phone=mobile, width=width, height=height, scale=scale)
    page.send("Page.addScriptToEvaluateOnNewDocument", {"source": FRAME_PROBE})
    page.navigate(url + f"index.html?script={SCRIPT}")
    page.wait_for("window.siegeline && 'first-frame' in siegeline.marks", 90)
    root = b.process.pid
    memory = PeakMemory(root)
    before, t0 = thread_cpu(root), time.time()
    n0 = page.eval("frameTimes.length")
    work0 = page.eval("frameWork")
    path = f"/scripts/{SCRIPT}.script"
    end = page.wait_line(lambda line: line.startswith(path + ": "), 120)
    after, t1 = thread_cpu(root), time.time()
    work1 = page.eval("frameWork")
    times = page.eval("frameTimes")[n0:]
    peak = memory.stop()
    b.close()
    gaps = sorted(b - a for a, b in zip(times, times[1:]))

    def q(p):
        return gaps[min(len(gaps) - 1, int(p * len(gaps)))]
    split = cpu_split(before, after, t1 - t0)
    split["animation frames"] = (work1["ms"] - work0["ms"]) / 1000 / (t1 - t0)
    return {"fps": (len(times) - 1) / ((times[-1] - times[0]) / 1000), "p50": q(0.5), "p95": q(0.95),
            "p99": q(0.99), "max": gaps[-1], "cpu": split, "memory": peak, "script": end.split(": ")[-1],
            "frame ms": (work1["ms"] - work0["ms"]) / max(1, work1["calls"] - work0["calls"])}


def page_still(url, scene, flags):
    """A screen left alone: no probe of its own, which would ask for animation frames."""
    b = Browser(extra_args=flags)
    ctx = b.new_context()
    page = b.open("about:blank", context=ctx, phone=False, width=1280, height=720, scale=1)
    page.navigate(url + f"index.html?scene={scene}")
    page.wait_for("window.siegeline && 'first-frame' in siegeline.marks", 90)
    time.sleep(3)
    root = b.process.pid
    before, t0, f0 = thread_cpu(root), time.time(), page.eval("siegeline.frames()")
    time.sleep(STILL_SECONDS)
    after, t1, f1 = thread_cpu(root), time.time(), page.eval("siegeline.frames()")
    b.close()
    return {"cpu": cpu_split(before, after, t1 - t0), "game fps": (f1 - f0) / (t1 - t0)}


def desktop(program, width, height, args):
    """The window program under a private Xvfb; the X server's CPU counts too, as the
    compositor's does in the page."""
    work = tempfile.mkdtemp(prefix="siegeline-measure-")
    display = f":{87 + os.getpid() % 50}"
    xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", f"{width}x{height}x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(1)
    env = dict(os.environ, DISPLAY=display, XDG_CACHE_HOME=os.path.join(work, "cache"),
               XDG_CONFIG_HOME=os.path.join(work, "config"), SDL_AUDIODRIVER="dummy")
    x0 = thread_cpu(xvfb.pid)
    t0 = time.time()
    r = subprocess.run(["/usr/bin/time", "-f", "%U %S %M", program, "--window", "--stats", "--seed", "1",
                        "--size", f"{width}x{height}", "--data-dir", os.path.join(work, "data"), *args],
                       env=env, capture_output=True, text=True)
    wall = time.time() - t0
    x_cpu = sum(c for _, _, c in thread_cpu(xvfb.pid).values()) - sum(c for _, _, c in x0.values())
    xvfb.terminate()
    xvfb.wait()
    shutil.rmtree(work, ignore_errors=True)
    user, sys_, peak_kib = r.stderr.strip().splitlines()[-1].split()
    stats = re.search(r"presented in [0-9.]+ s \(([0-9.]+) a second\)", r.stderr)
    first = re.search(r"first frame on screen (\d+) ms", r.stderr)
    program_cpu = (float(user) + float(sys_)) / wall
    return {"cpu": {"program": program_cpu, "X server": x_cpu / wall, "total": program_cpu + x_cpu / wall},
            "fps": float(stats.group(1)) if stats else 0, "memory": int(peak_kib) / 1024,
            "first frame": int(first.group(1)) if first else None}


def median_of(rows):
    """The median of each figure over runs; nested dicts figure by figure."""
    out = {}
    for key, value in rows[0].items():
        if isinstance(value, dict):
            out[key] = median_of([r[key] for r in rows])
        elif isinstance(value, (int, float)) or value is None:
            values = [r[key] for r in rows if r.get(key) is not None]
            out[key] = statistics.median(values) if values else None
        else:
            out[key] = value
    return out


def split_text(cpu):
    parts = []
    for k, v in sorted(cpu.items(), key=lambda kv: -kv[1]):
        if k in ("total", "animation frames") or v < 0.0005:
            continue
        if k == "renderer main" and "animation frames" in cpu:
            parts.append(f"{k} {v:.3f}, of it the page's animation frames {cpu['animation frames']:.3f}")
        else:
            parts.append(f"{k} {v:.3f}")
    return f"{cpu['total']:.3f} cores (" + "; ".join(parts) + ")"


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("folder")
    ap.add_argument("program", nargs="?")
    ap.add_argument("--runs", type=int, default=1)
    ap.add_argument("--only", default="sizes,loads,battle,still")
    ap.add_argument("--chromium-flags", default="")
    a = ap.parse_args()
    parts = a.only.split(",")
    flags = a.chromium_flags.split()
    if "sizes" in parts:
        sizes(a.folder)
    server = serve.make_server(a.folder, 0)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    url = "http://%s:%d/" % server.server_address[:2]
    if flags:
        print("Chromium's extra flags: " + " ".join(flags))
    if "loads" in parts:
        loads(url + "index.html", flags)
    if "battle" in parts:
        runs = {"page 1280x720x1": [], "page 844x390x3": [], "desktop 1280x720": []}
        for _ in range(a.runs):
            runs["page 1280x720x1"].append(page_battle(url, 1280, 720, 1, False, flags))
            runs["page 844x390x3"].append(page_battle(url, 844, 390, 3, True, flags))
            if a.program:
                runs["desktop 1280x720"].append(desktop(a.program, 1280, 720,
                                                        ["--scene", "1", "--script", os.path.join(
                                                            HERE, "..", "tests", "scripts", SCRIPT + ".script")]))
        print(f"{SCRIPT} (a fighter a second for half a minute; medians of {a.runs}; CPU in cores):")
        for name, rows in runs.items():
            if not rows:
                continue
            m = median_of(rows)
            if name.startswith("page"):
                print(f"  {name}: {m['fps']:.1f} frames/s; intervals ms median {m['p50']:.1f}, 95% {m['p95']:.1f},"
                      f" 99% {m['p99']:.1f}, max {m['max']:.1f}; game's frame {m['frame ms']:.2f} ms;"
                      f" peak memory {m['memory']:.0f} MiB (PSS); script {m['script']}")
                print(f"    Chromium {split_text(m['cpu'])}")
            else:
                print(f"  {name}: {m['fps']:.1f} frames/s; CPU {split_text(m['cpu'])}; peak memory"
                      f" {m['memory']:.0f} MiB; first frame on screen {m['first frame']} ms")
        if runs["desktop 1280x720"]:
            page = median_of(runs["page 1280x720x1"])["cpu"]["total"]
            desk = median_of(runs["desktop 1280x720"])["cpu"]["total"]
            print(f"  the page at 1280x720 uses {page / desk:.1f} times the desktop window's CPU")
    if "still" in parts:
        print(f"still screens ({STILL_SECONDS} s left alone at 1280x720; medians of {a.runs}; CPU in cores):")
        for scene, name in ((0, "menu"), (16, "map")):
            pages, desks = [], []
            for _ in range(a.runs):
                pages.append(page_still(url, scene, flags))
                if a.program:
                    desks.append(desktop(a.program, 1280, 720, ["--scene", str(scene), "--seconds", str(STILL_SECONDS)]))
            m = median_of(pages)
            line = f"  {name}: page {split_text(m['cpu'])}, {m['game fps']:.0f} game frames/s"
            if desks:
                d = median_of(desks)
                line += (f"; desktop {split_text(d['cpu'])}, {d['fps']:.1f} presented/s;"
                         f" {m['cpu']['total'] / d['cpu']['total']:.1f} times")
            print(line)
    server.shutdown()
    return 0


if __name__ == "__main__":
    sys.exit(main())
