#!/usr/bin/env python3
"""Every registered component type must be made somewhere in play.

Runs the test player over the screen tour, the first 40 levels, a monkey run, a start with the
developer panel and a start through the update screen of a content server on loopback, each ending
with its census line, adds the counts up and fails on a type that no run made, unless it is excused
below with the reason it cannot be reached on this build, or named as not yet live.

    census_test.py PLAYTEST_BINARY AUTHOR_BINARY BUILT_BUNDLES
"""

import contextlib
import json
import os
import signal
import socket
import subprocess
import sys
import tempfile
import time
from pathlib import Path

# Types that no run of this build can make, each with the reason. A type made anyway fails the test,
# since its reason no longer holds.
MOST_EXCUSED = 10
EXCUSED = {
    "AppConfig": "a scene object of the phone build's publisher setup (its presence alone raises the "
    "lucky gold); the desktop scenes carry none",
    "CountDown": "no screen of the game starts a countdown label",
    "Engine2Android": "the bridge to the phone's own framework, which a desktop build does not have",
    "Fun": "a holder of static operations; the game calls them without an instance",
    "ItemHomeGift": "the offer rules keep every offer point closed, so the home page never shows an "
    "offer icon",
    "LayerEventManager": "nothing sends its channel, and the tutorial, which could, sends no flag with it",
    "LogEventMgr": "a holder of one static operation that does nothing",
    "LookatCamera": "the game's only camera looks straight down, where a turn about the vertical cannot face it",
    "MyDelegate": "declares the callback types that widgets share; an instance does nothing",
    "TimeSystem": "a marker with no fields and no behaviour",
}

# NOT YET LIVE: types that the game is meant to use where its templates serve the player, but for
# which no such place has been found yet, each with where we looked. This is no excuse: the census
# names them on every run, and each is to leave the list as soon as the game makes it.
NOT_YET_LIVE = {
    "clickOver": "a touch reaches only the touched element and its ancestors, and no element sits "
    "under an ancestor it must be kept from; no dialog closes on a tap outside it",
    "DestoryManager": "only the tutorial's rows could send its messages, and everything the tutorial "
    "shows lives and goes with its overlay",
    "ItemUpdataDiamond": "diamonds are never earned or spent, so a balance on screen would be a "
    "meaningless 0",
    "ItemUpdataDiamondHL": "as the diamond label: the balance never changes, so it never pulses",
    "MyDrag": "no screen has an element that the player moves by dragging it",
    "OnPointerUpDown": "no control does one thing on press and another on release; the prop buttons "
    "use the sinking kind built on it",
    "ParentMoveUp": "no effect is made inside an element that it must leave; the one burst drawn "
    "under its neighbours must turn with the star it sits in",
    "ScrollGold": "nothing starts the stepped gold counter, whose steps show nothing; gold changes "
    "already roll on the gold labels",
    "ScrollViewHelper": "no list pages: the shop and rank lists scroll freely and the new-skin panel "
    "fits on one page",
}


def census(playtest, arguments):
    """The census line of one run of the test player, as a dictionary of counts."""
    environment = dict(os.environ)
    if "--screens" in arguments:
        # Drawing the pictures loads the system's graphics driver, which keeps memory it never frees.
        environment["LSAN_OPTIONS"] = "detect_leaks=0"
    run = subprocess.run([playtest, *arguments, "--census"], capture_output=True, text=True, check=False,
                         env=environment)
    if run.returncode != 0:
        sys.exit(f"velmora-playtest {' '.join(arguments)} failed ({run.returncode}):\n{run.stderr[-4000:]}")
    lines = [line for line in run.stdout.splitlines() if line.startswith('{"census"')]
    if len(lines) != 1:
        sys.exit(f"velmora-playtest {' '.join(arguments)} printed {len(lines)} census lines")
    return json.loads(lines[0])["census"]


@contextlib.contextmanager
def content_server(author, bundles, folder):
    """The files of a content server for the built bundles, served on loopback; yields its address."""
    subprocess.run([author, "content-server", "--bundles", bundles, "--out", str(folder), "--time", "census"],
                   check=True, stdout=subprocess.DEVNULL)
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        port = probe.getsockname()[1]
    server = subprocess.Popen([sys.executable, "-m", "http.server", str(port), "--bind", "127.0.0.1",
                               "--directory", str(folder)], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        for _ in range(200):
            with socket.socket() as client:
                if client.connect_ex(("127.0.0.1", port)) == 0:
                    break
            time.sleep(0.05)
        yield f"http://127.0.0.1:{port}/"
    finally:
        os.kill(server.pid, signal.SIGTERM)
        server.wait()


def main():
    playtest, author, bundles = sys.argv[1:4]
    with tempfile.TemporaryDirectory() as work:
        runs = [
            ["--screens", str(Path(work) / "screens")],
            ["--levels", "1-40", "--size", "1080x1920", "--seed", "1"],
            ["--monkey", "2000", "--seed", "7"],
            ["--levels", "6-7", "--debug", "--seed", "2"],
        ]
        total = {}
        with content_server(author, bundles, Path(work) / "server") as address:
            runs.append(["--levels", "6-7", "--content-server", address, "--seed", "3"])
            for arguments in runs:
                for name, count in census(playtest, arguments).items():
                    total[name] = total.get(name, 0) + count
    listed = set(EXCUSED) | set(NOT_YET_LIVE)
    unknown = sorted(listed - set(total))
    unmade = sorted(name for name, count in total.items() if count == 0 and name not in listed)
    excused_but_made = sorted(name for name in EXCUSED if total.get(name, 0) > 0)
    now_live = sorted(name for name in NOT_YET_LIVE if total.get(name, 0) > 0)
    still_unused = sorted(name for name in NOT_YET_LIVE if total.get(name, 0) == 0)
    print(f"{len(total)} types, {sum(1 for c in total.values() if c == 0)} never made, "
          f"{len(EXCUSED)} excused")
    if still_unused:
        print(f"not yet live ({len(still_unused)}):")
        for name in still_unused:
            print(f"  {name}: {NOT_YET_LIVE[name]}")
    for name in now_live:
        print(f"made now, to leave the not-yet-live list: {name} ({total[name]})")
    failed = False
    if len(EXCUSED) > MOST_EXCUSED:
        print(f"{len(EXCUSED)} types are excused, more than the {MOST_EXCUSED} allowed")
        failed = True
    if unknown:
        print("listed types that are not registered: " + " ".join(unknown))
        failed = True
    if excused_but_made:
        print("excused types that a run made, so their reason is wrong: " + " ".join(excused_but_made))
        failed = True
    if unmade:
        print("types that no run made: " + " ".join(unmade))
        failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
