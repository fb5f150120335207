#!/usr/bin/env python3
"""Writes tests/core/data/fingerprint_vectors.txt: the fingerprint format computed with Python's
hashlib and hmac, its own table build and its own reading of Windows' best-fit file, sharing no
code with the program, so the test checks the C++ against an independent version of the format.

Usage: python3 tools/fingerprint_vectors.py [OUTPUT]
"""
import hashlib
import hmac
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BESTFIT = os.path.join(ROOT, "tests", "core", "data", "bestfit1252.txt")
OUTPUT = os.path.join(ROOT, "tests", "core", "data", "fingerprint_vectors.txt")

SYMBOLS_ALPHABET = (" !\"#$%&'()*+,-./01234567890123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ"
                    "[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~")
ALNUM_ALPHABET = "01234567890123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
CELLS = 105 * 105

KEYFILE_DOMAIN = b"Tessaro Generator keyfile fingerprint v1"
# The master password's fingerprint is keyed by the loaded keyfile, so that it tells nothing about
# the password to whoever lacks the keyfile.
MASTER_KEY_DOMAIN = b"Tessaro Generator master password fingerprint key v2"
CODE_ALPHABET = "0123456789ABCDEFGHJKMNPQRSTVWXYZ"
SYMBOLS = [
    ("\u2605", "red star"), ("\u25CF", "orange circle"), ("\u25B2", "yellow triangle"),
    ("\u25A0", "green square"), ("\u25C6", "blue diamond"), ("\u263E", "purple moon"),
    ("\u273F", "pink flower"), ("\u2302", "brown house"), ("\u266A", "red note"),
    ("\u2691", "orange flag"), ("\u263C", "yellow sun"), ("\u271A", "green cross"),
    ("\u265B", "blue crown"), ("\u265E", "purple horse"), ("\u270E", "pink pencil"),
    ("\u279C", "brown arrow"),
]


def read_best_fit():
    table = {}
    in_table = False
    with open(BESTFIT, encoding="latin-1") as f:
        for line in f:
            words = line.split(";")[0].split()
            if not words:
                continue
            if words[0] == "WCTABLE":
                in_table = True
            elif words[0] == "ENDCODEPAGE":
                in_table = False
            elif in_table and words[0].startswith("0x") and len(words) >= 2:
                table[int(words[0], 16)] = int(words[1], 16)
    return table


BEST_FIT = read_best_fit()


def narrow(text):
    units = text.encode("utf-16-le")
    out = bytearray()
    for i in range(0, len(units), 2):
        b = BEST_FIT.get(int.from_bytes(units[i:i + 2], "little"), 0x3F)
        if b == 0:
            break
        out.append(b)
    return bytes(out)


def keyfile_bytes(spec):
    kind, arg, length = spec.split()
    length = int(length)
    if kind == "stream":
        out = bytearray()
        counter = 0
        while len(out) < length:
            out += hashlib.sha256(arg.encode() + counter.to_bytes(4, "big")).digest()
            counter += 1
        return bytes(out[:length])
    pattern = bytes.fromhex(arg)
    return (pattern * (length // len(pattern) + 1))[:length]


def tables(data):
    data = data[:10485760]
    block = len(data) // CELLS
    symbols = bytearray(CELLS)
    alnum = bytearray(CELLS)
    if block > 0:
        for k in range(CELLS):
            s = sum(data[k * block:(k + 1) * block])
            symbols[k] = ord(SYMBOLS_ALPHABET[s % 105])
            alnum[k] = ord(ALNUM_ALPHABET[s % 72])
    return bytes(symbols) + bytes(alnum)


def fingerprint(kind, digest):
    v = int.from_bytes(digest[:4], "big")
    indices = [(v >> (28 - 4 * k)) & 15 for k in range(3)]
    code = "".join(CODE_ALPHABET[(v >> (15 - 5 * k)) & 31] for k in range(4))
    names = ", ".join(SYMBOLS[i][1] for i in indices)
    line = "%s fingerprint: %s %s (%s)" % (kind, " ".join(SYMBOLS[i][0] for i in indices), code, names)
    return [("Digest", digest[:4].hex()), ("Symbols", " ".join(map(str, indices))), ("Code", code),
            ("Names", names), ("Line", line)]


KEYFILES = [
    "stream alpha 51200",
    "stream alpha 51201",  # the same 4-byte blocks as above: the same tables
    "stream beta 1000000",
    "repeat 00 51200",
    "repeat 4142 121276",
    "stream gamma 11024",  # fewer bytes than cells: the tables stay all zero
]

MASTERS = [
    "a",
    "correct horse battery staple",
    "\u043f\u0430\u0440\u043e\u043b\u044c",  # Cyrillic: hashed as "??????"
    "??????",
    "P\u00e4ssw\u00f6rd",  # kept: both letters are in the code page
    "\u0100pple",  # best fit: hashed as "Apple"
    "Apple",
    "\u20acuro",  # the euro sign has its own byte
    "\U0001F600x",  # a surrogate pair: two "?"
]
# Each master password under the first keyfile; a few under the others too, which must differ.
MASTER_KEYFILES = [KEYFILES[0], KEYFILES[2], KEYFILES[3]]


def keyfile_digest(pool_tables):
    return hashlib.sha256(KEYFILE_DOMAIN + b"\0" + pool_tables).digest()


def master_digest(pool_tables, narrow_text):
    key = hashlib.sha256(MASTER_KEY_DOMAIN + b"\0" + pool_tables).digest()
    return hmac.new(key, narrow_text, hashlib.sha256).digest()


def main():
    out_path = sys.argv[1] if len(sys.argv) > 1 else OUTPUT
    lines = [
        "# Fingerprint vectors: keyfile format version 1, master password format version 2.",
        "# source: tools/fingerprint_vectors.py (Python hashlib and hmac, its own table build and",
        "# best-fit reading; no code shared with the program).",
        "# Bytes: \"stream SEED LENGTH\" is SHA-256(SEED || 4-byte big-endian counter) for counter",
        "# 0, 1, 2, ... cut to LENGTH bytes; \"repeat HEX LENGTH\" is HEX over and over, cut to LENGTH.",
        "# Text: the master password in UTF-8, to the end of the line. Narrow: the bytes it hashes as.",
        "# A master password's Bytes are the keyfile loaded with it, whose tables key its digest.",
        "",
        "[keyfile]",
    ]
    for spec in KEYFILES:
        lines.append("Bytes = " + spec)
        lines += ["%s = %s" % kv for kv in fingerprint("keyfile", keyfile_digest(tables(keyfile_bytes(spec))))]
        lines.append("")
    lines.append("[master]")
    for k, spec in enumerate(MASTER_KEYFILES):
        pool_tables = tables(keyfile_bytes(spec))
        for text in MASTERS if k == 0 else MASTERS[:3]:
            lines.append("Bytes = " + spec)
            lines.append("Text = " + text)
            lines.append("Narrow = " + narrow(text).hex())
            lines += ["%s = %s" % kv for kv in fingerprint("master password", master_digest(pool_tables, narrow(text)))]
            lines.append("")
    with open(out_path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines))


if __name__ == "__main__":
    main()
