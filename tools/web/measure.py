"""Figures of the web page, measured in headless Chromium with software GL (not a test):

- start-up: from navigation to the game's first frame and to the main menu's first frame,
  with a new profile (cold: nothing cached, the consent is accepted on the way) and then
  reloaded in the same profile (warm: the page from the browser's cache, the save from
  IndexedDB);
- frame time in a room_6 fight over 30 s, from the page's frame callbacks (the interval
  between callbacks and the game's work inside each), beside the desktop build playing the
  same replayed input headless (wall time per frame over the same frames).

usage: measure.py --page build-web --desktop build/deadhall [--seconds 30]"""

import argparse
import json
import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import webpage  # noqa: E402

CONSENT_ACCEPT = (795, 575)
FIXED = ["--fixed-dt", "0.0166667", "--seed", "1"]


def fight_input(path, frames):
    """Fire pressed every 16 frames from frame 30 on (the desktop's y counts from below)."""
    with open(path, "w") as out:
        for frame in range(30, frames, 16):
            out.write(json.dumps({"frame": frame, "kind": "press", "x": 980, "y": 200}) + "\n")
            out.write(json.dumps({"frame": frame + 2, "kind": "release", "x": 980, "y": 200}) + "\n")


def startup(server):
    browser = webpage.Browser()
    figures = {}
    try:
        for run in ("cold", "warm"):
            browser.command("Emulation.setDeviceMetricsOverride", session=True, width=1280, height=720,
                            deviceScaleFactor=1, mobile=False)
            browser.navigate(server.origin + "/index.html")
            browser.wait_for("window.deadhall && window.deadhall.firstFrameAt", 120, "the first frame")
            if run == "cold":
                browser.wait_for("window.deadhall.scene", 60)
                browser.pump(2)
                browser.click(*CONSENT_ACCEPT)
            browser.wait_for("window.deadhall.sceneTimes.main_menu", 120, "the main menu")
            times = browser.evaluate("[window.deadhall.firstFrameAt, window.deadhall.sceneTimes.main_menu]")
            figures[run] = {"first_frame_ms": round(times[0]), "main_menu_ms": round(times[1])}
            browser.pump(2)
    finally:
        browser.close()
    return figures


def page_frames(server, name, seconds):
    browser = webpage.Browser()
    try:
        browser.command("Emulation.setDeviceMetricsOverride", session=True, width=1280, height=720,
                        deviceScaleFactor=1, mobile=False)
        query = "?scene=room_6&input=" + name + "".join("&arg=" + a for a in FIXED)
        browser.navigate(server.origin + "/index.html" + query)
        browser.wait_for("window.deadhall && window.deadhall.scene === 'room_6'", 120, "room_6")
        since = browser.evaluate("performance.now()")
        browser.pump(seconds)
        return browser.evaluate(f"window.deadhall.frameStats({since})")
    finally:
        browser.close()


def desktop_frames(binary, replay, frames):
    data = tempfile.mkdtemp(prefix="deadhall-measure-")
    command = [binary, "--headless", "--scene", "room_6", "--input", replay, "--data-dir", data] + FIXED
    started = time.monotonic()
    subprocess.run(command + ["--frames", "1"], check=True, capture_output=True)
    loading = time.monotonic() - started
    started = time.monotonic()
    subprocess.run(command + ["--frames", str(frames)], check=True, capture_output=True)
    total = time.monotonic() - started - loading
    return {"frames": frames, "mean_ms_per_frame": round(1000 * total / frames, 2)}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--page", required=True)
    parser.add_argument("--desktop", required=True)
    parser.add_argument("--seconds", type=float, default=30)
    args = parser.parse_args()
    name = "measure_room_6.jsonl"
    replay = os.path.join(args.page, name)
    fight_input(replay, int(args.seconds * 60) + 600)
    server = webpage.PageServer(args.page)
    try:
        result = {"startup": startup(server), "room_6_page": page_frames(server, name, args.seconds)}
    finally:
        server.close()
    # The page plays one frame per callback, so the desktop plays as many frames as it did.
    result["room_6_desktop"] = desktop_frames(args.desktop, replay, max(1, result["room_6_page"]["frames"]))
    print(json.dumps(result, indent=2))


if __name__ == "__main__":
    main()
