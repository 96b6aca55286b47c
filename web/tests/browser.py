"""Headless Chromium driven over the DevTools protocol (Debian's chromium and
python3-websocket): one browser shared by the tests, one session per tab."""
import base64
import json
import os
import queue
import shutil
import subprocess
import tempfile
import threading
import time

import websocket

CHROMIUM = os.environ.get("SIEGELINE_CHROMIUM", "/usr/bin/chromium")


class ProtocolError(RuntimeError):
    pass


class Browser:
    def __init__(self, extra_args=()):
        self.profile = tempfile.mkdtemp(prefix="siegeline-chromium-")
        args = [CHROMIUM, "--headless=new", "--remote-debugging-port=0",
                f"--user-data-dir={self.profile}", "--no-first-run", "--no-default-browser-check",
                "--disable-background-networking", "--disable-component-update", "--disable-sync",
                "--autoplay-policy=user-gesture-required", "--mute-audio",
                "--disable-background-timer-throttling", "--disable-renderer-backgrounding",
                "--disable-backgrounding-occluded-windows", *extra_args, "about:blank"]
        # Chromium's sandbox cannot start as root; anyone else keeps it.
        if os.geteuid() == 0:
            args.insert(1, "--no-sandbox")
        self.process = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        port_file = os.path.join(self.profile, "DevToolsActivePort")
        deadline = time.time() + 30
        while not (os.path.exists(port_file) and open(port_file).read().count("\n") >= 1):
            if time.time() > deadline or self.process.poll() is not None:
                raise RuntimeError("chromium did not start")
            time.sleep(0.05)
        port, path = open(port_file).read().split("\n")[:2]
        self.ws = websocket.create_connection(f"ws://127.0.0.1:{port}{path}", timeout=None)
        self.next_id = 0
        self.lock = threading.Lock()
        self.replies = {}
        self.sessions = {}
        self.browser_events = queue.Queue()
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def _read(self):
        while True:
            try:
                message = json.loads(self.ws.recv())
            except Exception:
                return
            if "id" in message:
                with self.lock:
                    slot = self.replies.get(message["id"])
                if slot:
                    slot.put(message)
                continue
            session = self.sessions.get(message.get("sessionId"))
            if session:
                session.events.put(message)
            else:
                self.browser_events.put(message)

    def send(self, method, params=None, session_id=None, timeout=60):
        with self.lock:
            self.next_id += 1
            mid = self.next_id
            slot = queue.Queue()
            self.replies[mid] = slot
        message = {"id": mid, "method": method, "params": params or {}}
        if session_id:
            message["sessionId"] = session_id
        self.ws.send(json.dumps(message))
        try:
            reply = slot.get(timeout=timeout)
        except queue.Empty:
            raise ProtocolError(f"{method}: no reply in {timeout} s")
        finally:
            with self.lock:
                self.replies.pop(mid, None)
        if "error" in reply:
            raise ProtocolError(f"{method}: {reply['error']}")
        return reply.get("result", {})

    def new_context(self):
        """A fresh profile-like context: its own storage, no cache shared with others."""
        return self.send("Target.createBrowserContext", {"disposeOnDetach": False})["browserContextId"]

    def open(self, url="about:blank", context=None, phone=True, width=844, height=390, scale=3):
        params = {"url": "about:blank"}
        if context:
            params["browserContextId"] = context
        target = self.send("Target.createTarget", params)["targetId"]
        session = self.send("Target.attachToTarget", {"targetId": target, "flatten": True})["sessionId"]
        page = Page(self, target, session)
        self.sessions[session] = page
        page.setup(phone, width, height, scale)
        if url != "about:blank":
            page.navigate(url)
        return page

    def close(self):
        try:
            self.send("Browser.close", timeout=5)
        except Exception:
            pass
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
        shutil.rmtree(self.profile, ignore_errors=True)


class Page:
    def __init__(self, browser, target, session):
        self.browser = browser
        self.target = target
        self.session = session
        self.events = queue.Queue()
        self.console = []
        self.console_lock = threading.Lock()

    def send(self, method, params=None, timeout=60):
        return self.browser.send(method, params, self.session, timeout)

    def setup(self, phone, width, height, scale):
        self.send("Page.enable")
        self.send("Runtime.enable")
        self.metrics(width, height, scale, phone)
        if phone:
            self.send("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})
        self.send("Emulation.setFocusEmulationEnabled", {"enabled": True})

    def metrics(self, width, height, scale=3, mobile=True):
        self.send("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": scale, "mobile": mobile,
            "screenOrientation": {"type": "landscapePrimary" if width >= height else "portraitPrimary",
                                  "angle": 90 if width >= height else 0}})
        self.width, self.height, self.scale = width, height, scale

    def navigate(self, url):
        self.send("Page.navigate", {"url": url})

    def pump(self):
        """Moves the queued events into the console log; returns the other events."""
        others = []
        while True:
            try:
                e = self.events.get_nowait()
            except queue.Empty:
                return others
            if e.get("method") == "Runtime.consoleAPICalled":
                text = " ".join(str(a.get("value", a.get("description", ""))) for a in e["params"]["args"])
                with self.console_lock:
                    self.console.append(text)
            else:
                others.append(e)

    def lines(self):
        self.pump()
        with self.console_lock:
            return list(self.console)

    def wait_line(self, predicate, timeout=60, start=0):
        """The first console line from `start` on that the predicate takes."""
        deadline = time.time() + timeout
        while time.time() < deadline:
            for line in self.lines()[start:]:
                if predicate(line):
                    return line
            time.sleep(0.05)
        tail = "\n  ".join(self.lines()[-15:])
        raise AssertionError(f"no such console line in {timeout} s; the last ones:\n  {tail}")

    def eval(self, expression, timeout=60):
        r = self.send("Runtime.evaluate", {"expression": expression, "returnByValue": True,
                                           "awaitPromise": True}, timeout)
        if "exceptionDetails" in r:
            raise AssertionError(f"{expression}: {r['exceptionDetails']}")
        return r["result"].get("value")

    def wait_for(self, expression, timeout=60):
        deadline = time.time() + timeout
        last = None
        while time.time() < deadline:
            try:
                if self.eval(expression):
                    return
            except AssertionError as e:  # the page is not there yet
                last = e
            time.sleep(0.05)
        raise AssertionError(f"{expression} stayed false for {timeout} s" + (f" ({last})" if last else ""))

    def screenshot(self, path=None):
        data = base64.b64decode(self.send("Page.captureScreenshot", {"format": "png"})["data"])
        if path:
            with open(path, "wb") as f:
                f.write(data)
        return data

    def touch(self, x, y, hold=0.0):
        """A finger's tap at CSS pixels (x, y)."""
        point = [{"x": x, "y": y, "id": 1, "radiusX": 4, "radiusY": 4, "force": 1}]
        self.send("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": point})
        if hold:
            time.sleep(hold)
        self.send("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})

    def close(self):
        self.browser.send("Target.closeTarget", {"targetId": self.target})
        self.browser.sessions.pop(self.session, None)
