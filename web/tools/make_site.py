#!/usr/bin/env python3
"""Puts the web build together in one folder that is served as it is: the game (both modules'
.js and .wasm, the two data packages with their loaders), the page shell, the manifest, the icons and the service worker, whose cache name comes
from the contents of every other file (a new build gets a new cache)."""
import argparse
import hashlib
import json
import os
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_icons  # noqa: E402

GAME = ["gloopix.js", "gloopix.wasm", "gloopix-scalar.js", "gloopix-scalar.wasm", "gloopix.data", "gloopix.data.js",
        "gloopix-more.data", "gloopix-more.data.js"]
SHELL = ["index.html", "shell.js", "manifest.webmanifest", "privacy.html"]
ICONS = {"icon-192.png": 192, "icon-512.png": 512}


def write_if_changed(path, data):
    if os.path.exists(path):
        with open(path, "rb") as f:
            if f.read() == data:
                return
    with open(path + ".tmp", "wb") as f:
        f.write(data)
    os.replace(path + ".tmp", path)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--shell", required=True, help="the web/ folder")
    ap.add_argument("--game", required=True, help="folder with the modules and the data packages")
    ap.add_argument("--out", required=True)
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)

    files = {}
    for name in GAME:
        src = os.path.join(args.game, name)
        if not os.path.exists(src):
            sys.exit(f"make_site: {src} is missing")
        with open(src, "rb") as f:
            files[name] = f.read()
    for name in SHELL:
        with open(os.path.join(args.shell, name), "rb") as f:
            files[name] = f.read()
    for name, size in ICONS.items():
        cached = os.path.join(args.out, name)
        # Icons depend only on the drawing code; redraw when it is newer than the file.
        if os.path.exists(cached) and os.path.getmtime(cached) >= os.path.getmtime(make_icons.__file__):
            with open(cached, "rb") as f:
                files[name] = f.read()
        else:
            files[name] = make_icons.icon(size)

    digest = hashlib.sha256()
    for name in sorted(files):
        digest.update(name.encode() + b"\0" + hashlib.sha256(files[name]).digest())
    build = digest.hexdigest()[:16]

    with open(os.path.join(args.shell, "sw.js"), encoding="utf-8") as f:
        sw = f.read()
    # Each file with its contents' hash, so that the service worker can tell a copy of this build's
    # file (the page's, or the browser's HTTP cache's) from another build's. "./" is index.html.
    cached = [["./", hashlib.sha256(files["index.html"]).hexdigest()]]
    cached += [[name, hashlib.sha256(files[name]).hexdigest()] for name in sorted(files)]
    sw = sw.replace("@BUILD@", build).replace("@FILES@", json.dumps(cached))
    files["sw.js"] = sw.encode()

    for name, data in files.items():
        write_if_changed(os.path.join(args.out, name), data)
    for name in os.listdir(args.out):
        if name not in files:
            path = os.path.join(args.out, name)
            if os.path.isfile(path):
                os.remove(path)
    print(f"make_site: {args.out} (build {build})")


if __name__ == "__main__":
    main()
