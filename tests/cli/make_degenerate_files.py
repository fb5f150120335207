#!/usr/bin/env python3
"""Writes ordinary files whose tables measure as degenerate, the way people make them: a clean
scanned page saved as uncompressed TIFF (grey and RGB), a voice memo that ends in digital silence,
two screenshots saved as BMP (an empty desktop, one window) and a file-system image. Only the
standard library and mkfs.ext4; a fixed seed, so the files are the same on every run.

usage: make_degenerate_files.py FOLDER   (prints the names it wrote, one a line)
"""
import os
import random
import struct
import subprocess
import sys
import wave


def tiff(path, width, height, samples, pixels):
    """An uncompressed baseline TIFF, little-endian, one strip."""
    entries = [
        (256, 3, 1, width), (257, 3, 1, height),
        (258, 3, 1, 8),  # bits per sample (the same for every sample)
        (259, 3, 1, 1),  # no compression
        (262, 3, 1, 2 if samples == 3 else 1),  # RGB or black is zero
        (273, 4, 1, 0),  # strip offset, filled in below
        (277, 3, 1, samples), (278, 3, 1, height),
        (279, 4, 1, len(pixels)),
    ]
    ifd_size = 2 + 12 * len(entries) + 4
    data_offset = 8 + ifd_size
    out = bytearray(b"II*\0" + struct.pack("<I", 8) + struct.pack("<H", len(entries)))
    for tag, kind, count, value in entries:
        if tag == 273:
            value = data_offset
        fmt = "<HHIHH" if kind == 3 else "<HHII"
        out += struct.pack(fmt, tag, kind, count, value, 0) if kind == 3 else struct.pack(
            fmt, tag, kind, count, value)
    out += struct.pack("<I", 0)
    out += pixels
    with open(path, "wb") as f:
        f.write(out)


def scanned_page(rng, width, height):
    """White paper with a little sensor noise and lines of dark 'text'."""
    rows = []
    for y in range(height):
        in_text = (y // 12) % 4 == 1 and 60 < y < height - 60
        row = bytearray(255 - (rng.random() < 0.01) for _ in range(width))
        if in_text:
            for x in range(40, width - 40):
                if rng.random() < 0.06:
                    row[x] = rng.randrange(0, 120)
        rows.append(bytes(row))
    return b"".join(rows)


def bmp(path, width, height, pixel_at):
    """A 24-bit BMP, bottom-up, rows padded to four bytes."""
    pad = (4 - width * 3 % 4) % 4
    body = bytearray()
    for y in range(height - 1, -1, -1):
        for x in range(width):
            body += bytes(pixel_at(x, y))
        body += b"\0" * pad
    header = b"BM" + struct.pack("<IHHI", 54 + len(body), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(body), 2835, 2835, 0, 0)
    with open(path, "wb") as f:
        f.write(header + info + body)


def main():
    folder = sys.argv[1]
    rng = random.Random(29)
    made = []

    width, height = 600, 400
    page = scanned_page(rng, width, height)
    tiff(os.path.join(folder, "scan-grey.tif"), width, height, 1, page)
    tiff(os.path.join(folder, "scan-rgb.tif"), width, height, 3, bytes(b for v in page for b in (v, v, v)))
    made += ["scan-grey.tif", "scan-rgb.tif"]

    # A voice memo: two seconds of speech-like noise, then the recorder's digital silence.
    with wave.open(os.path.join(folder, "memo.wav"), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(8000)
        frames = bytearray()
        for i in range(8000 * 2):
            frames += struct.pack("<h", int(rng.gauss(0, 1500)))
        frames += b"\0" * (2 * 8000 * 10)
        w.writeframes(bytes(frames))
    made.append("memo.wav")

    # An empty desktop: one colour and a task bar.
    bmp(os.path.join(folder, "desktop.bmp"), 320, 200,
        lambda x, y: (200, 120, 40) if y < 180 else (30, 30, 30))
    # A window: title bar, a white client area with a few lines of text, a grey frame.
    def window(x, y):
        if x < 8 or x > 311 or y > 191:
            return (128, 128, 128)
        if y < 24:
            return (160, 80, 20)
        if y % 16 in (5, 6, 7) and (x * 7 + y) % 11 < 6:
            return (0, 0, 0)
        return (255, 255, 255)
    bmp(os.path.join(folder, "window.bmp"), 320, 200, window)
    made += ["desktop.bmp", "window.bmp"]

    image = os.path.join(folder, "disk.img")
    with open(image, "wb") as f:
        f.truncate(4 * 1024 * 1024)
    subprocess.run(["mkfs.ext4", "-q", "-F", "-E", "root_owner=0:0", "-U",
                    "2c4d6e8f-0000-4000-8000-000000000029", "-T", "small", image],
                   check=True, env={**os.environ, "E2FSPROGS_FAKE_TIME": "1798761600"})
    made.append("disk.img")
    print("\n".join(made))


if __name__ == "__main__":
    main()
