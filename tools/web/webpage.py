"""The pieces the browser test and the page's tools share: a server for the built page,
the local service beside it, and headless Chromium driven over the DevTools protocol
(through --remote-debugging-pipe, so only the standard library is needed)."""

import base64
import http.server
import json
import os
import shutil
import socket
import subprocess
import tempfile
import threading
import time
import urllib.parse
import urllib.request

SERVICE_PORT = 8790  # the address the game's build record names


class PageServer:
    """Serves a built page on 127.0.0.1 with the types browsers insist on."""

    def __init__(self, folder, port=0):
        folder = os.path.abspath(folder)

        class Handler(http.server.SimpleHTTPRequestHandler):
            extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                              ".wasm": "application/wasm", ".data": "application/octet-stream",
                              ".js": "text/javascript", ".jsonl": "application/x-ndjson"}

            def __init__(self, *args, **kwargs):
                super().__init__(*args, directory=folder, **kwargs)

            def end_headers(self):
                # Kept by the browser but checked again on each load: a rebuilt page is seen.
                self.send_header("Cache-Control", "no-cache")
                super().end_headers()

            def log_message(self, *args):
                pass

        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", port), Handler)
        self.port = self.server.server_address[1]
        self.origin = f"http://127.0.0.1:{self.port}"
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()

    def close(self):
        self.server.shutdown()
        self.server.server_close()


def port_answers(port):
    try:
        with socket.create_connection(("127.0.0.1", port), timeout=0.5):
            return True
    except OSError:
        return False


class Service:
    """The local deadhall-service on the game's address, allowing the page's origin."""

    def __init__(self, binary, game_info, origin, data_dir=None):
        if port_answers(SERVICE_PORT):
            raise RuntimeError(f"something already answers on 127.0.0.1:{SERVICE_PORT}; stop it first")
        self.own_dir = data_dir is None
        self.data_dir = data_dir or tempfile.mkdtemp(prefix="deadhall-web-service-")
        command = [binary, "--port", str(SERVICE_PORT), "--data-dir", self.data_dir, "--game-info", game_info]
        help_text = subprocess.run([binary, "--help"], capture_output=True, text=True).stdout
        # A service without it answers no page from another origin.
        self.allows_origin = "--allow-origin" in help_text
        if self.allows_origin:
            command += ["--allow-origin", origin]
        self.log = open(os.path.join(self.data_dir, "service.log"), "w")
        self.process = subprocess.Popen(command, stdout=self.log, stderr=subprocess.STDOUT)
        for _ in range(100):
            if port_answers(SERVICE_PORT):
                break
            if self.process.poll() is not None:
                raise RuntimeError(f"deadhall-service ended at start; see {self.log.name}")
            time.sleep(0.05)
        else:
            raise RuntimeError("deadhall-service did not start listening")

    def post(self, path, fields):
        body = urllib.parse.urlencode(fields).encode()
        with urllib.request.urlopen(f"http://127.0.0.1:{SERVICE_PORT}{path}", body, timeout=5) as answer:
            return answer.read().decode("utf-8", "replace")

    def close(self):
        self.process.terminate()
        try:
            self.process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        self.log.close()
        if self.own_dir:
            shutil.rmtree(self.data_dir, ignore_errors=True)


def _pipe_fds(commands, answers):
    # Chromium reads DevTools commands on fd 3 and answers on fd 4.
    commands, answers = os.dup(commands), os.dup(answers)
    os.dup2(commands, 3)
    os.dup2(answers, 4)


def find_chromium():
    for name in (os.environ.get("DEADHALL_CHROMIUM"), "chromium", "chromium-browser", "google-chrome"):
        if name and shutil.which(name):
            return shutil.which(name)
    raise RuntimeError("no Chromium found on PATH (set DEADHALL_CHROMIUM to its path)")


def decode_png(data):
    """8-bit RGB or RGBA PNG to (width, height, rows of (r, g, b) tuples)."""
    import struct
    import zlib
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    pos, idat, width, height, channels = 8, b"", 0, 0, 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, color = struct.unpack(">IIBB", body[:10])
            assert depth == 8 and color in (2, 6), "only 8-bit RGB and RGBA screenshots are read"
            channels = 3 if color == 2 else 4
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append([tuple(line[x * channels:x * channels + 3]) for x in range(width)])
        previous = line
    return width, height, rows


class Browser:
    """Headless Chromium with software GL, one page, and DevTools commands over a pipe."""

    def __init__(self, profile=None, width=1280, height=720):
        self.own_profile = profile is None
        self.profile = profile or tempfile.mkdtemp(prefix="deadhall-web-profile-")
        to_browser_r, self.to_browser = os.pipe()
        self.from_browser, from_browser_w = os.pipe()
        command = [find_chromium(), "--headless=new", "--remote-debugging-pipe", f"--user-data-dir={self.profile}",
                   "--use-gl=angle", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
                   "--no-first-run", "--no-default-browser-check", "--disable-background-networking",
                   "--disable-component-update", "--disable-sync", "--disable-quic", "--mute-audio",
                   "--autoplay-policy=no-user-gesture-required", f"--window-size={width},{height}",
                   "about:blank"]
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            command.insert(1, "--no-sandbox")  # Chromium refuses to start as root otherwise
        # Python's own descriptors are not inherited (PEP 446); fds 3 and 4 made in the
        # child are, so close_fds must not sweep them away.
        self.process = subprocess.Popen(command, close_fds=False,
                                        stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL,
                                        preexec_fn=lambda: _pipe_fds(to_browser_r, from_browser_w))
        os.close(to_browser_r)
        os.close(from_browser_w)
        self.buffer = b""
        self.next_id = 0
        self.events = []
        self.console = []
        target = self.command("Target.getTargets")["targetInfos"]
        page = next(t for t in target if t["type"] == "page")
        self.session = self.command("Target.attachToTarget", targetId=page["targetId"], flatten=True)["sessionId"]
        for domain in ("Page.enable", "Runtime.enable"):
            self.command(domain, session=True)

    def _read_message(self, timeout):
        end = time.monotonic() + timeout
        while b"\0" not in self.buffer:
            import select
            left = end - time.monotonic()
            if left <= 0 or not select.select([self.from_browser], [], [], left)[0]:
                raise TimeoutError("Chromium did not answer")
            chunk = os.read(self.from_browser, 1 << 20)
            if not chunk:
                raise RuntimeError("Chromium closed its DevTools pipe")
            self.buffer += chunk
        message, self.buffer = self.buffer.split(b"\0", 1)
        return json.loads(message)

    def _note(self, message):
        if message.get("method") == "Runtime.consoleAPICalled":
            args = message["params"]["args"]
            self.console.append(" ".join(str(a.get("value", a.get("description", ""))) for a in args))
        elif message.get("method") == "Runtime.exceptionThrown":
            details = message["params"]["exceptionDetails"]
            self.console.append("exception: " + details.get("exception", {}).get("description", details["text"]))
        self.events.append(message)

    def command(self, method, session=False, timeout=60, **params):
        self.next_id += 1
        message = {"id": self.next_id, "method": method, "params": params}
        if session:
            message["sessionId"] = self.session
        os.write(self.to_browser, json.dumps(message).encode() + b"\0")
        while True:
            answer = self._read_message(timeout)
            if answer.get("id") == self.next_id:
                if "error" in answer:
                    raise RuntimeError(f"{method}: {answer['error']}")
                return answer.get("result", {})
            self._note(answer)

    def pump(self, seconds):
        """Lets the page run, collecting its events."""
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            try:
                self._note(self._read_message(end - time.monotonic()))
            except TimeoutError:
                break

    def evaluate(self, expression, timeout=60):
        result = self.command("Runtime.evaluate", session=True, timeout=timeout, expression=expression,
                              returnByValue=True, awaitPromise=True)
        if "exceptionDetails" in result:
            raise RuntimeError(f"{expression}: {result['exceptionDetails']}")
        return result["result"].get("value")

    def wait_for(self, expression, timeout=60, what=None):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            value = self.evaluate(expression)
            if value:
                return value
            self.pump(0.1)
        raise TimeoutError(f"waited {timeout} s for {what or expression}")

    def navigate(self, url):
        self.command("Page.navigate", session=True, url=url)

    def before_each_load(self, script):
        self.command("Page.addScriptToEvaluateOnNewDocument", session=True, source=script)

    def screenshot(self, path):
        data = self.command("Page.captureScreenshot", session=True, format="png")["data"]
        with open(path, "wb") as out:
            out.write(base64.b64decode(data))

    def pixels(self):
        """The page as it shows now: (width, height, RGB rows) from a screenshot."""
        data = self.command("Page.captureScreenshot", session=True, format="png")["data"]
        return decode_png(base64.b64decode(data))

    # Input as a player gives it: the pointer on the canvas in game pixels, and keys.
    def _canvas_point(self, x, y):
        box = self.evaluate("""(() => { const r = document.getElementById('canvas').getBoundingClientRect();
                               const c = document.getElementById('canvas');
                               return [r.left, r.top, r.width / c.width, r.height / c.height]; })()""")
        return box[0] + x * box[2], box[1] + y * box[3]

    def mouse(self, kind, x, y, buttons=0):
        px, py = self._canvas_point(x, y)
        params = {"type": kind, "x": px, "y": py, "button": "left" if kind != "mouseMoved" else "none",
                  "buttons": buttons, "clickCount": 1 if kind != "mouseMoved" else 0}
        self.command("Input.dispatchMouseEvent", session=True, **params)

    def click(self, x, y):
        self.mouse("mouseMoved", x, y)
        self.mouse("mousePressed", x, y, buttons=1)
        self.pump(0.1)
        self.mouse("mouseReleased", x, y)

    def key(self, kind, key, code, key_code):
        self.command("Input.dispatchKeyEvent", session=True, type=kind, key=key, code=code,
                     windowsVirtualKeyCode=key_code, nativeVirtualKeyCode=key_code)

    def close(self):
        try:
            self.command("Browser.close", timeout=5)
        except (RuntimeError, TimeoutError, OSError):
            pass
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        for fd in (self.to_browser, self.from_browser):
            try:
                os.close(fd)
            except OSError:
                pass
        if self.own_profile:
            shutil.rmtree(self.profile, ignore_errors=True)
