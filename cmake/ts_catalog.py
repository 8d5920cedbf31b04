#!/usr/bin/env python3
"""Writes the web view's catalog: the finished translations of the given
contexts from translation/zvarne_CODE.ts files, as a C++ table.
Usage: ts_catalog.py OUTPUT.cpp CONTEXT[,CONTEXT...] TS_FILE..."""
import sys
import xml.etree.ElementTree as ET


def literal(text):
    out = []
    for byte in text.encode("utf-8"):
        ch = chr(byte)
        if ch == "\\" or ch == '"':
            out.append("\\" + ch)
        elif 32 <= byte < 127 and ch != "?":
            out.append(ch)
        else:
            out.append("\\%03o" % byte)
    return '"' + "".join(out) + '"'


def main():
    output, contexts, ts_files = sys.argv[1], set(sys.argv[2].split(",")), sys.argv[3:]
    rows = []
    for path in ts_files:
        root = ET.parse(path).getroot()
        language = root.get("language", "")
        for context in root.iter("context"):
            name = context.findtext("name", "")
            if name not in contexts:
                continue
            for message in context.iter("message"):
                translation = message.find("translation")
                if translation is None or translation.get("type") in ("unfinished", "obsolete", "vanished"):
                    continue
                text = translation.text or ""
                if text:
                    rows.append((language, name, message.findtext("source", ""), text))
    rows.sort()
    with open(output, "w", encoding="utf-8") as out:
        out.write("// Made by cmake/ts_catalog.py from translation/*.ts: do not edit.\n")
        out.write('#include "web/web_catalog.h"\n\nnamespace zvarne::web {\n\n')
        out.write("const CatalogEntry kCatalogEntries[] = {\n")
        for row in rows:
            out.write("    {" + ", ".join(literal(x) for x in row) + "},\n")
        out.write('    {"", "", "", ""},\n};\n')
        out.write("const std::size_t kCatalogEntryCount = %d;\n\n}  // namespace zvarne::web\n" % len(rows))


if __name__ == "__main__":
    main()
