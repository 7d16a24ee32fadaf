"""The app icons: the game's glossy pink slime on its lavender ground, drawn pixel by pixel into PNG files.
The blob stays inside the middle 80 %, so launchers that cut the icon to a circle keep all of it."""
import math
import struct
import zlib


def _png(width, height, rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    raw = b"".join(b"\x00" + bytes(row) for row in rows)
    return (b"\x89PNG\r\n\x1a\n"
            + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9))
            + chunk(b"IEND", b""))


def _mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def icon(size):
    ground = (204, 168, 255)
    dark, light = (217, 74, 138), (255, 112, 173)
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            # Centred coordinates, -1..1, y up.
            x = (px + 0.5) / size * 2 - 1
            y = 1 - (py + 0.5) / size * 2
            # A squat blob: wider at the bottom, a soft wobble on top.
            top = 0.50 + 0.04 * math.cos(x * 7)
            ry = top if y > -0.05 else 0.42
            d = math.hypot(x / 0.62, (y + 0.05) / ry)
            edge = max(0.0, min(1.0, (1.0 - d) * size * 0.25))
            colour = _mix(dark, light, max(0.0, min(1.0, (y + 0.5) * 0.9)))
            # The glossy highlight, up and to the left.
            h = math.hypot((x + 0.22) / 0.16, (y - 0.2) / 0.1)
            colour = _mix(colour, (255, 224, 239), max(0.0, min(1.0, (1.0 - h) * 3)))
            # Two eyes.
            for ex in (-0.17, 0.17):
                e = math.hypot(x - ex, y + 0.02) / 0.065
                colour = _mix(colour, (74, 46, 107), max(0.0, min(1.0, (1.0 - e) * size * 0.04)))
            c = _mix(ground, colour, edge)
            row.extend(int(round(v)) for v in c)
        rows.append(row)
    return _png(size, size, rows)
