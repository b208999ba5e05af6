"""Plays the built web page in headless Chromium as a player would: the consent, the main
menu, room 1 fought with the pointer and the keys, a reload that finds the run kept, and a
result sent to the local service that then shows in its best list. Then the page once more
with IndexedDB blocked and with the service down, which must say so or fall back, not
go blank.

usage: browser_test.py --page build-web --service PATH/deadhall-service --game-info FILE
Prints 'N passed, N failed' and exits non-zero on a failure; screenshots go to --out."""

import argparse
import json
import os
import sys
import tempfile
import time
import traceback

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "web"))
import webpage  # noqa: E402

# Places on the 1280x720 page, from its top left.
CONSENT_ACCEPT = (795, 575)
MENU_ROOMS = (436, 264)
ROOM_START = (640, 582)
FIRE_AT = (980, 520)
NAME_FIELD = (566, 372)
SEND_RESULT = (844, 372)
PLAYER_NAME = "Webtester"


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def open_page(browser, server, query=""):
    browser.command("Emulation.setDeviceMetricsOverride", session=True, width=1280, height=720,
                    deviceScaleFactor=1, mobile=False)
    browser.navigate(server.origin + "/index.html" + query)
    browser.wait_for("window.deadhall && window.deadhall.scene", 90, "the game's first scene")


def scene(browser):
    return browser.evaluate("window.deadhall.scene")


def wait_scene(browser, name, timeout=90):
    browser.wait_for(f"window.deadhall.scene === {json.dumps(name)}", timeout, f"the scene {name}")


def saved_run(browser):
    """The room mode's save file as the page's data folder holds it (base64), or None."""
    return browser.evaluate("""(() => {
        try {
            const bytes = FS.readFile('/data/cache.vp');
            let text = '';
            for (const b of bytes) text += String.fromCharCode(b);
            return btoa(text);
        } catch (e) { return null; }
    })()""")


def changed_floor(rows, empty):
    """Share of the floor in front of the player, clear of the buttons, that differs from the
    empty room: zombies walking in, falling and bleeding there."""
    changed = total = 0
    for y in range(440, 690, 2):
        for x in range(430, 990, 2):
            total += 1
            if sum(abs(a - b) for a, b in zip(rows[y][x], empty[y][x])) > 90:
                changed += 1
    return changed / total


def fight(browser, seconds):
    """Holds fire and walks a little, with the pointer on the fire button and on the room."""
    end = time.monotonic() + seconds
    step = 0
    while time.monotonic() < end:
        browser.click(*FIRE_AT)
        browser.key("keyDown", " ", "Space", 32)
        browser.pump(0.15)
        browser.key("keyUp", " ", "Space", 32)
        if step % 8 == 0:
            browser.key("keyDown", "r", "KeyR", 82)
            browser.key("keyUp", "r", "KeyR", 82)
        step += 1


def test_play_reload_and_highscore(args, out):
    server = webpage.PageServer(args.page)
    service = webpage.Service(args.service, args.game_info, server.origin)
    browser = webpage.Browser()
    try:
        open_page(browser, server)
        check(browser.evaluate("window.deadhall.storage") == "indexeddb", "the data folder is not on IndexedDB")
        # The consent comes first, on a fresh profile.
        browser.pump(2)
        browser.click(*CONSENT_ACCEPT)
        wait_scene(browser, "main_menu")
        browser.pump(2)
        browser.click(*MENU_ROOMS)
        wait_scene(browser, "room_start", 30)
        browser.pump(1)
        browser.click(*ROOM_START)
        wait_scene(browser, "room_1", 30)
        _, _, empty = browser.pixels()
        browser.pump(4)  # the first zombies come in
        fight(browser, 6)
        shot = os.path.join(out, "web_room_1.png")
        browser.screenshot(shot)
        width, height, rows = browser.pixels()
        check((width, height) == (1280, 720), f"the page shows {width}x{height}, not 1280x720")
        check(scene(browser) == "room_1", f"the fight left room 1 for {scene(browser)}")
        changed = changed_floor(rows, empty)
        check(changed > 0.01, f"no zombies in room 1: {changed:.1%} of its floor changed; see {shot}")
        check(not browser.evaluate("window.deadhall.notices.length"),
              f"the page complains: {browser.evaluate('window.deadhall.notices')}")

        # The room is fought to its end: the start screen comes back with the next room.
        deadline = time.monotonic() + 90
        while scene(browser) == "room_1" and time.monotonic() < deadline:
            fight(browser, 2)
        check(scene(browser) == "room_start", f"room 1 was not cleared in time (at {scene(browser)})")
        browser.wait_for("window.deadhall.syncs > 0", 10, "a sync of the data folder")
        kept = saved_run(browser)
        check(kept, "the run is not in the data folder")

        # Reloaded: the save comes back from IndexedDB, the consent is not asked again, and
        # the room mode goes on with room 2.
        open_page(browser, server)
        check(browser.evaluate("window.deadhall.storage") == "indexeddb", "the reloaded page lost IndexedDB")
        check(saved_run(browser) == kept, "the save read back after the reload differs from the one written")
        wait_scene(browser, "main_menu")
        browser.pump(2)
        browser.click(*MENU_ROOMS)
        wait_scene(browser, "room_start", 30)
        browser.pump(1)
        browser.click(*ROOM_START)
        browser.wait_for("['room_level', 'room_2'].includes(window.deadhall.scene)", 30, "the next room")
        wait_scene(browser, "room_2", 60)

        # The run goes on until its lives are gone; the result is sent under a typed name.
        deadline = time.monotonic() + 240
        while scene(browser) != "main_menu" and time.monotonic() < deadline:
            if scene(browser) == "room_start":
                browser.click(*ROOM_START)
            browser.pump(2)
        check(scene(browser) == "main_menu", "the run did not end in the main menu within four minutes")
        send_result(browser, out)
        # The page read the answer too (a cross-origin answer it may not read fails there).
        sent = [line for line in browser.console if line.startswith("[info] SendResult:")]
        failed = [line for line in browser.console if "SendResult.error" in line]
        check(sent and not failed, f"the page did not take the service's answer: {sent} {failed}" +
              ("" if service.allows_origin else " (this deadhall-service has no --allow-origin, so the page"
               " cannot read its answers)"))
        board = service.post("/highscores", {"game": "deadhall-room", "days": 1, "amount": 10})
        check(PLAYER_NAME in board, f"the best list does not hold {PLAYER_NAME}: {board}")
    finally:
        browser.close()
        service.close()
        server.close()


def send_result(browser, out):
    """Types the name into the result's form and sends it; the form then shows the best list."""
    browser.pump(3)
    browser.click(*NAME_FIELD)
    browser.pump(0.5)
    for letter in PLAYER_NAME:
        browser.command("Input.dispatchKeyEvent", session=True, type="keyDown", key=letter, text=letter,
                        code="Key" + letter.upper(), windowsVirtualKeyCode=ord(letter.upper()))
        browser.command("Input.dispatchKeyEvent", session=True, type="keyUp", key=letter,
                        code="Key" + letter.upper(), windowsVirtualKeyCode=ord(letter.upper()))
        browser.pump(0.05)
    browser.pump(0.5)
    browser.click(*SEND_RESULT)
    browser.pump(5)
    browser.screenshot(os.path.join(out, "web_result.png"))


def test_blocked_storage_denied_sound_and_no_service(args, out):
    """IndexedDB refused, sound refused and nothing on the service's address: the page says
    the first two, and the game plays on offline and silent."""
    server = webpage.PageServer(args.page)
    browser = webpage.Browser()
    try:
        browser.before_each_load("""
            Object.defineProperty(window, 'indexedDB', {get() { throw new DOMException('blocked', 'SecurityError'); }});
            const sound = window.AudioContext.prototype;
            Object.defineProperty(sound, 'state', {get() { return 'suspended'; }});
            sound.resume = () => Promise.reject(new DOMException('denied', 'NotAllowedError'));""")
        open_page(browser, server)
        check(browser.evaluate("window.deadhall.storage") == "memory", "blocked IndexedDB was not noticed")
        notices = browser.evaluate("window.deadhall.notices")
        check(any("keep data" in n for n in notices), f"no line about the lost storage: {notices}")
        shown = browser.evaluate("document.getElementById('notices').textContent")
        check("keep data" in shown, "the storage line is not on the page")
        browser.pump(2)
        browser.click(*CONSENT_ACCEPT)
        wait_scene(browser, "main_menu")
        browser.pump(3)
        notices = browser.evaluate("window.deadhall.notices")
        check(any("Sound is off" in n for n in notices), f"no line about the refused sound: {notices}")
        check(not any("stopped" in n for n in notices), f"the game stopped: {notices}")
        browser.screenshot(os.path.join(out, "web_offline_menu.png"))
        _, _, rows = browser.pixels()
        lit = sum(1 for row in rows[::8] for p in row[::8] if sum(p) > 120)
        check(lit > 300, "the main menu is blank without storage and service")
    finally:
        browser.close()
        server.close()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--page", required=True)
    parser.add_argument("--service", required=True)
    parser.add_argument("--game-info", required=True)
    parser.add_argument("--out", default=tempfile.gettempdir())
    args = parser.parse_args()
    passed = failed = 0
    for test in (test_play_reload_and_highscore, test_blocked_storage_denied_sound_and_no_service):
        started = time.monotonic()
        try:
            test(args, args.out)
            passed += 1
            print(f"[ PASSED ] {test.__name__} ({time.monotonic() - started:.0f} s)")
        except Exception as error:  # a failure of any kind is reported and counted
            failed += 1
            print(f"[ FAILED ] {test.__name__}: {error}")
            if not isinstance(error, Failure):
                traceback.print_exc()
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
