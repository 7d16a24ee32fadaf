#!/usr/bin/env python3
"""Packs the packaged data folder for the browser in two downloads:
  gloopix.data      what the first screen needs (the default slime, the bowl, the start-up sounds, the
                    interface's art and font, and every small file: records, catalogue texts,
                    materials, meshes);
  gloopix-more.data the rest (the slime list's icons, the creator's tiles, other slimes' textures, the
                    low-quality set, other sounds), fetched once the first frame is drawn; the game
                    shows a stand-in for a list icon or tile until its picture is in.
Each comes with its loader (.data.js, written by Emscripten's file packager). Sounds are packed as
Ogg Vorbis (sox), which the game reads in place of a WAV of the same name; the originals stay in the
native folder. Conversions are kept in the staging folder and redone only for changed files.
  pack_data.py --assets DIR --out DIR --packager FILE_PACKAGER"""
import argparse
import fnmatch
import hashlib
import os
import re
import shutil
import subprocess
import sys

# Folders whose files are big and mostly wanted later; files outside them always go first.
LATER_FOLDERS = {"Icons", "Textures", "Textures-Low", "UI"}
# What the first frame draws from those folders: the default slime in its bowl and the interface's
# own art. The slime list's icons (about 1 MB) and the creator's tiles come later: the list and the
# tiles show stand-ins that take the pictures once the second download is in. A name missing here
# still loads then; the browser tests name any the first screen looked for too early.
FIRST_SCREEN = ["Textures/BowlFloor.*", "Textures/Bumps_Normal.*", "Textures/Grain_Normal.*", "Textures/Jelly.*"]
# Small files the first screen does not open: other slimes' sounds, the bold font. (The wheel's sounds
# go first: the gift panel loads them when the main scene is built.)
LATER_FILES = ["Fonts/Comfortaa-Bold.ttf", "Audio/Crunchy*", "Audio/Fluffy*", "Audio/Jelly*", "Audio/Sticky*",
               "Audio/Water*"]


def first_screen(rel):
    top = rel.split("/", 1)[0]
    if any(fnmatch.fnmatch(rel, p) for p in LATER_FILES):
        return False
    if top == "UI" and rel.count("/") == 1:
        return True
    return top not in LATER_FOLDERS or any(fnmatch.fnmatch(rel, p) for p in FIRST_SCREEN)


def _ogg_crc_table():
    table = []
    for i in range(256):
        r = i << 24
        for _ in range(8):
            r = ((r << 1) ^ 0x04C11DB7) if r & 0x80000000 else r << 1
        table.append(r & 0xFFFFFFFF)
    return table


OGG_CRC = _ogg_crc_table()


def fixed_serial(ogg):
    """The stream with serial number 1 on every page: sox picks a random one, which would make every
    build's data differ."""
    out = bytearray(ogg)
    at = 0
    while at + 27 <= len(out) and out[at:at + 4] == b"OggS":
        segments = out[at + 26]
        size = 27 + segments + sum(out[at + 27:at + 27 + segments])
        out[at + 14:at + 18] = (1).to_bytes(4, "little")
        out[at + 22:at + 26] = bytes(4)
        crc = 0
        for b in out[at:at + size]:
            crc = ((crc << 8) & 0xFFFFFFFF) ^ OGG_CRC[(crc >> 24) ^ b]
        out[at + 22:at + 26] = crc.to_bytes(4, "little")
        at += size
    return bytes(out)


def newer(src, dst):
    return not os.path.exists(dst) or os.path.getmtime(src) > os.path.getmtime(dst)


def stage(assets, stage_dir, sox):
    """Mirrors `assets` into stage_dir/first and stage_dir/more; returns the set of staged paths."""
    staged = set()
    for root, _, names in os.walk(assets):
        for name in sorted(names):
            src = os.path.join(root, name)
            rel = os.path.relpath(src, assets).replace(os.sep, "/")
            if sox and rel.endswith(".wav"):
                rel = rel[:-4] + ".ogg"
            dst = os.path.join(stage_dir, "first" if first_screen(rel) else "more", rel)
            staged.add(dst)
            if not newer(src, dst):
                continue
            os.makedirs(os.path.dirname(dst), exist_ok=True)
            if src.endswith(".wav") and sox:
                tmp = dst + ".tmp.ogg"
                subprocess.run([sox, "-q", src, "-C", "3", tmp], check=True)
                with open(tmp, "rb") as f:
                    ogg = fixed_serial(f.read())
                with open(tmp, "wb") as f:
                    f.write(ogg)
                os.replace(tmp, dst)
            else:
                shutil.copy2(src, dst)
    # Files that left the folder (or moved between the two downloads) leave the staging too.
    for part in ("first", "more"):
        for root, _, names in os.walk(os.path.join(stage_dir, part)):
            for name in names:
                path = os.path.join(root, name)
                if path not in staged:
                    os.remove(path)


def pack(packager, folder, data, out):
    os.makedirs(folder, exist_ok=True)  # an empty part still makes a (small) package
    loader = os.path.join(out, data + ".js")
    subprocess.run([sys.executable, packager, os.path.join(out, data), "--preload", folder + "@/assets",
                    "--js-output=" + loader, "--no-node"],
                   check=True, stdout=subprocess.DEVNULL)
    # The packager names each package with a random id (for a cache we do not use): one made from the
    # contents keeps the same data the same build.
    with open(os.path.join(out, data), "rb") as f:
        digest = hashlib.sha256(f.read()).hexdigest()
    uuid = "-".join((digest[:8], digest[8:12], digest[12:16], digest[16:20], digest[20:32]))
    with open(loader, encoding="utf-8") as f:
        text = f.read()
    text = re.sub(r'"package_uuid": "[0-9a-f-]+"', f'"package_uuid": "{uuid}"', text)
    with open(loader, "w", encoding="utf-8") as f:
        f.write(text)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--assets", required=True)
    ap.add_argument("--out", required=True)
    ap.add_argument("--packager", required=True)
    args = ap.parse_args()
    sox = shutil.which("sox")
    if not sox:
        print("pack_data: sox is not installed (scripts/setup installs it): sounds are packed as WAV")
    stage_dir = os.path.join(args.out, "data-stage")
    stage(args.assets, stage_dir, sox)
    pack(args.packager, os.path.join(stage_dir, "first"), "gloopix.data", args.out)
    pack(args.packager, os.path.join(stage_dir, "more"), "gloopix-more.data", args.out)
    for data in ("gloopix.data", "gloopix-more.data"):
        print(f"pack_data: {data} {os.path.getsize(os.path.join(args.out, data))} bytes")


if __name__ == "__main__":
    main()
