#!/usr/bin/python3
"""Measures the page in headless Chromium beside the desktop window program:
what the player downloads (whole and gzipped), the load to the first frame (cold and
warm), a half-minute battle's frame rate, frame intervals and CPU, and Chromium's peak
memory. Pin it to cores to compare like with like:

  taskset -c 2,3 web/tools/measure.py build-web/page build/siegeline
"""
import gzip
import os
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
TICKS = os.sysconf("SC_CLK_TCK")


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


def cpu_seconds(pids):
    total = 0
    for pid in pids:
        try:
            fields = open(f"/proc/{pid}/stat").read().rsplit(")", 1)[1].split()
            total += int(fields[11]) + int(fields[12])
        except OSError:
            pass
    return total / TICKS


def rss_mib(pids):
    total = 0
    for pid in pids:
        try:
            for line in open(f"/proc/{pid}/status"):
                if line.startswith("VmRSS:"):
                    total += int(line.split()[1])
        except OSError:
            pass
    return total / 1024


def loads(url, runs=3):
    print("load to the menu's first frame (ms from navigation; medians of %d):" % runs)
    for kind in ("cold", "warm"):
        rows = []
        for _ in range(runs):
            b = Browser()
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


def battle(url, width, height, scale, mobile):
    b = Browser()
    ctx = b.new_context()
    page = b.open("about:blank", context=ctx, phone=mobile, width=width, height=height, scale=scale)
    page.send("Page.addScriptToEvaluateOnNewDocument", {"source": """
      window.frameTimes = [];
      (function tick(t) { window.frameTimes.push(t); requestAnimationFrame(tick); })(0);"""})
    page.navigate(url + f"index.html?script={SCRIPT}")
    page.wait_for("window.siegeline && 'first-frame' in siegeline.marks", 90)
    pids = process_tree(b.process.pid)
    cpu0, t0 = cpu_seconds(pids), time.time()
    n0 = page.eval("frameTimes.length")
    peak = 0
    path = f"/scripts/{SCRIPT}.script"
    done = threading.Event()

    def sample():
        nonlocal peak
        while not done.is_set():
            peak = max(peak, rss_mib(process_tree(b.process.pid)))
            time.sleep(0.5)
    threading.Thread(target=sample, daemon=True).start()
    end = page.wait_line(lambda l: l.startswith(path + ": "), 120)
    done.set()
    cpu1, t1 = cpu_seconds(process_tree(b.process.pid)), time.time()
    times = page.eval("frameTimes")[n0:]
    b.close()
    gaps = sorted(b - a for a, b in zip(times, times[1:]))
    fps = (len(times) - 1) / ((times[-1] - times[0]) / 1000)
    q = lambda p: gaps[min(len(gaps) - 1, int(p * len(gaps)))]  # noqa: E731
    print(f"  page {width}x{height}x{scale}: {fps:.1f} frames/s; intervals ms median {q(0.5):.1f},"
          f" 95% {q(0.95):.1f}, 99% {q(0.99):.1f}, max {gaps[-1]:.1f};"
          f" Chromium CPU {(cpu1 - cpu0) / (t1 - t0):.2f} cores; peak RSS {peak:.0f} MiB ({end.split(': ')[-1]})")


def desktop(program, width, height):
    script = os.path.join(HERE, "..", "tests", "scripts", SCRIPT + ".script")
    work = tempfile.mkdtemp(prefix="siegeline-measure-")
    xvfb = subprocess.Popen(["Xvfb", ":87", "-screen", "0", f"{width}x{height}x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(1)
    env = dict(os.environ, DISPLAY=":87", XDG_CACHE_HOME=os.path.join(work, "cache"),
               XDG_CONFIG_HOME=os.path.join(work, "config"), SDL_AUDIODRIVER="dummy")
    t0 = time.time()
    r = subprocess.run(["/usr/bin/time", "-f", "%U %S %M", program, "--window", "--stats", "--scene", "1",
                        "--seed", "1", "--size", f"{width}x{height}", "--data-dir", os.path.join(work, "data"),
                        "--script", script], env=env, capture_output=True, text=True)
    wall = time.time() - t0
    xvfb.terminate()
    xvfb.wait()
    shutil.rmtree(work, ignore_errors=True)
    user, sys_, peak_kib = r.stderr.strip().splitlines()[-1].split()
    first = [l for l in r.stderr.splitlines() if "first frame" in l]
    print(f"  desktop {width}x{height}: CPU {(float(user) + float(sys_)) / wall:.2f} cores over {wall:.1f} s;"
          f" peak RSS {int(peak_kib) / 1024:.0f} MiB; {first[0].split(': ', 1)[1] if first else ''}")


def main():
    folder = sys.argv[1]
    program = sys.argv[2] if len(sys.argv) > 2 else None
    sizes(folder)
    server = serve.make_server(folder, 0)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    url = "http://%s:%d/" % server.server_address[:2]
    loads(url + "index.html")
    print(f"{SCRIPT} (a fighter a second for half a minute):")
    battle(url, 1280, 720, 1, False)
    battle(url, 844, 390, 3, True)
    if program:
        desktop(program, 1280, 720)
    server.shutdown()
    return 0


if __name__ == "__main__":
    sys.exit(main())
