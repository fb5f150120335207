#!/usr/bin/env python3
"""Turns the Linguist files into the catalogue's tables (a C++ source), so that every front end,
with or without Qt, says the translators' words. Only finished translations are kept: a text
without one is said in English, as Qt does.

usage: ts_tables.py OUTPUT.cpp translations/tessaro_de.ts [more .ts files]
"""
import os
import re
import sys
import xml.etree.ElementTree as ET


def literal(text):
    """A C++ string literal for `text` in UTF-8; bytes outside printable ASCII as octal escapes,
    which take at most three digits and so never swallow a digit that follows."""
    out = []
    for byte in text.encode("utf-8"):
        ch = chr(byte)
        if ch in '"\\':
            out.append("\\" + ch)
        elif 0x20 <= byte < 0x7F and ch != "?":
            out.append(ch)
        else:
            out.append("\\%03o" % byte)
    return '"' + "".join(out) + '"'


def messages(path):
    root = ET.parse(path).getroot()
    for context in root.iter("context"):
        name = context.findtext("name") or ""
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("unfinished", "obsolete",
                                                                  "vanished"):
                continue
            if message.get("numerus") == "yes":
                forms = [f.text or "" for f in translation.findall("numerusform")]
            else:
                forms = [translation.text or ""]
            if not forms or any(not f for f in forms) or len(forms) > 3:
                continue
            yield (name, message.findtext("source") or "", message.findtext("comment") or "",
                   forms)


def main(argv):
    if len(argv) < 3:
        sys.exit(__doc__)
    output, sources = argv[1], argv[2:]
    lines = [
        "// Made by tools/ts_tables.py from the Linguist files; edit those, not this.",
        '#include "catalogue_tables.h"',
        "",
        "namespace tessaro::catalogue_tables {",
        "",
        "namespace {",
    ]
    tables = []
    for k, path in enumerate(sources):
        match = re.fullmatch(r"tessaro_(\w+)\.ts", os.path.basename(path))
        if not match:
            sys.exit("ts_tables.py: not a tessaro_LANG.ts file: " + path)
        entries = sorted(messages(path), key=lambda m: tuple(s.encode("utf-8") for s in m[:3]))
        lines.append("")
        if not entries:
            # A language nobody has translated yet: no array of size zero, which C++ refuses.
            lines.append("const Translation* const kTexts%d = nullptr;" % k)
        else:
            lines.append("const Translation kTexts%d[] = {" % k)
            for context, source, comment, forms in entries:
                padded = [literal(f) for f in forms] + ["nullptr"] * (3 - len(forms))
                lines.append("    {%s, %s, %s, {%s}, %d}," % (literal(context), literal(source),
                                                              literal(comment), ", ".join(padded),
                                                              len(forms)))
            lines.append("};")
        tables.append((match.group(1), k, len(entries)))
    lines += ["", "}  // namespace", "", "const LanguageTable kLanguages[] = {"]
    for code, k, count in tables:
        lines.append("    {%s, kTexts%d, %d}," % (literal(code), k, count))
    lines += ["};", "const std::size_t kLanguageCount = %d;" % len(tables), "",
              "}  // namespace tessaro::catalogue_tables", ""]
    text = "\n".join(lines)
    # Rewritten only when it changes, so a touched .ts file rebuilds nothing it does not change.
    try:
        with open(output, encoding="utf-8") as f:
            if f.read() == text:
                return
    except FileNotFoundError:
        pass
    with open(output, "w", encoding="utf-8") as f:
        f.write(text)


if __name__ == "__main__":
    main(sys.argv)
