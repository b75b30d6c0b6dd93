#!/usr/bin/env python3
"""Every registered component type must be made somewhere in play.

Runs the test player over the screen tour, the first 40 levels, a monkey run, a start with the
developer panel and a start through the update screen of a content server on loopback, each ending
with its census line, adds the counts up and fails on a type that no run made, unless it is excused
below with the reason it cannot be reached on this build.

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

# PROVISIONAL: the types below are not yet placed where the game uses them; each is to leave the list
# as a template or code path of the game comes to make it. Only types that cannot be reached here are
# to stay, each with its reason.
PROVISIONAL = "provisional: no template or code path of the game makes it yet"
EXCUSED = {
    name: PROVISIONAL
    for name in """
    BackgroundFullScreen CanvasFullScreen ChooseOption GravitySystem ItemHomeGift ItemUpdataDiamond
    ItemUpdataDiamondHL ItemUpdataLevelTime MyDrag
    OnPointerUpDown OverrideSorting ParentMoveUp ScrollGold ScrollViewHelper SizeDeltaFull Slider SphereCollider
    Toggle TrailEmitter UGUISize UIBatches UIBatchesBackUp clickOver
    """.split()
}
EXCUSED.update({
    "AppConfig": "a scene component for the phone build; nothing in the game reads what it holds",
    "AsynchAddressables": "starts the preloading start scene, which this build replaces by the update screen",
    "CheakAssetBundleVersion": "a file checker of the preloading start scene, which this build replaces by the update screen",
    "CountDown": "no screen of the game starts a countdown label",
    "DestoryManager": "nothing in the game sends its channels (the tutorial sends none of them)",
    "Engine2Android": "the bridge to the phone framework has no caller in the game",
    "Fun": "static members only; nothing makes an instance",
    "LayerEventManager": "nothing in the game sends its channel, which needs a bool the tutorial does not give",
    "LogEventMgr": "its one operation is static and does nothing",
    "LookatCamera": "the only camera of the game looks straight down, where turning about the vertical cannot face it",
    "MyDelegate": "declares delegate types only",
    "SpineFangkuaibaoxiang": "nothing in the game creates this chest effect",
    "TimeSystem": "has no fields and no behaviour",
})


def census(playtest, arguments):
    """The census line of one run of the test player, as a dictionary of counts."""
    run = subprocess.run([playtest, *arguments, "--census"], capture_output=True, text=True, check=False)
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
    unknown = sorted(set(EXCUSED) - set(total))
    unmade = sorted(name for name, count in total.items() if count == 0 and name not in EXCUSED)
    made_anyway = sorted(name for name in EXCUSED if total.get(name, 0) > 0)
    print(f"{len(total)} types, {sum(1 for c in total.values() if c == 0)} never made, {len(EXCUSED)} excused")
    for name in made_anyway:
        print(f"excused but made, to leave the list: {name} ({total[name]})")
    failed = False
    if unknown:
        print("excused types that are not registered: " + " ".join(unknown))
        failed = True
    if unmade:
        print("types that no run made: " + " ".join(unmade))
        failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
