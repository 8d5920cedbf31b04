#!/usr/bin/env python3
"""The rules every shipped translation keeps (scripts/check-translations.sh).
Arguments: SHOWN_NAME=TS_FILE ..., the files as lupdate left them after scanning."""
import re
import sys
import xml.etree.ElementTree as ET
from collections import Counter
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
# %1..%99, %n, and printf/strftime conversions such as %d, %2d, %s, %m, %Y, %H.
PLACEHOLDER = re.compile(r"%(?:\d{1,2}|n|-?\d*[a-zA-Z])")


def placeholders(text):
    return Counter(PLACEHOLDER.findall(text.replace("%%", "")))


def printf_order(text):
    """printf's conversions in order, which a format filled in by position must keep. A date's form
    (strftime's %Y, %m, %H ...) may order its parts as the language writes dates."""
    found = [p for p in PLACEHOLDER.findall(text.replace("%%", "")) if not re.fullmatch(r"%(?:\d{1,2}|n)", p)]
    return [] if any(p[-1] in "YmHMSyb" for p in found) else found


def accelerators(text):
    """The characters after single '&' (a '&&' is a literal ampersand)."""
    found = []
    i = 0
    while i < len(text):
        if text[i] == "&":
            if i + 1 < len(text) and text[i + 1] == "&":
                i += 2
                continue
            found.append(text[i + 1] if i + 1 < len(text) else "")
        i += 1
    return found


def edges(text):
    leading = len(text) - len(text.lstrip(" \n"))
    trailing = len(text) - len(text.rstrip(" \n"))
    return text[:leading], text[len(text) - trailing:]


def menus():
    """Each menu's item texts, from the command table (and the Language submenu the code adds to Setup)."""
    table = (ROOT / "resources/command_table.cpp").read_text(encoding="utf-8")
    texts = dict(re.findall(r'CommandText\{(\w+),\s*ZVARNE_TRANSLATE_NOOP\("Menu",\s*"((?:[^"\\]|\\.)*)"\)', table))
    texts = {k: bytes(v, "utf-8").decode("unicode_escape") for k, v in texts.items()}
    arrays = {name: re.findall(r"\{(Id\w+)\}", body)
              for name, body in re.findall(r"(k\w+Menu) = \{(.*?)\};", table, re.S)}
    definitions = re.findall(r'MenuDefinition\{ZVARNE_TRANSLATE_NOOP\("Menu", "([^"]*)"\), (k\w+)\}', table)
    groups = {"menu bar": [title for title, _ in definitions]}
    for title, array in definitions:
        ids = arrays.get(array, [])
        # A table this reading does not understand must fail the check, not make it check nothing.
        if not ids or any(i not in texts for i in ids):
            sys.exit(f"check_translations.py: the menu {title!r} ({array}) cannot be read from the command table")
        groups[title] = [texts[i] for i in ids]
        if title == "Setup":
            groups[title].append("&Language")
    if len(definitions) < 6 or len(texts) < 20:
        sys.exit("check_translations.py: the command table's menus cannot be read")
    return groups


def template_texts():
    texts = set()
    for template in (ROOT / "web/templates").glob("*.mustache"):
        texts |= set(re.findall(r"\[\[(.*?)\]\]", template.read_text(encoding="utf-8")))
    return texts


def check(name, path, groups, web_texts):
    problems = []
    root = ET.parse(path).getroot()
    shown = {}
    web_sources = set()
    for context in root.iter("context"):
        context_name = context.findtext("name", "")
        for message in context.iter("message"):
            source = message.findtext("source", "")
            where = f"{name}: {context_name}: {source!r}"
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "missing"
            if kind in ("obsolete", "vanished"):
                problems.append(f"{where}: obsolete (no longer in the sources)")
                continue
            if context_name == "Web":
                web_sources.add(source)
            if kind == "unfinished":
                problems.append(f"{where}: unfinished")
                continue
            forms = [f.text or "" for f in translation.iter("numerusform")] or [translation.text or ""]
            for text in forms:
                if not text:
                    problems.append(f"{where}: empty")
                    continue
                if placeholders(text) != placeholders(source):
                    problems.append(f"{where}: placeholders {sorted(placeholders(text).elements())} "
                                    f"differ from the source's {sorted(placeholders(source).elements())}")
                elif printf_order(text) != printf_order(source):
                    problems.append(f"{where}: printf conversions {printf_order(text)} are not in the source's "
                                    f"order {printf_order(source)}")
                keys, source_keys = accelerators(text), accelerators(source)
                if len(keys) != len(source_keys) or any(not k.isalnum() for k in keys):
                    problems.append(f"{where}: accelerator {text!r} does not match the source's")
                if "\t" in source or "\t" in text:
                    if source.partition("\t")[2] != text.partition("\t")[2] or ("\t" in source) != ("\t" in text):
                        problems.append(f"{where}: the text after the tab differs: {text!r}")
                if edges(text) != edges(source):
                    problems.append(f"{where}: leading or trailing blanks differ: {text!r}")
                if text.count("\n") != source.count("\n"):
                    problems.append(f"{where}: {text.count(chr(10))} line breaks, the source has {source.count(chr(10))}")
            if context_name == "Menu":
                shown[source] = forms[0]
    for title, items in groups.items():
        taken = {}
        for item in items:
            keys = accelerators(shown.get(item, item))
            for key in keys:
                if key.lower() in taken:
                    problems.append(f"{name}: menu {title}: {shown.get(item, item)!r} and {taken[key.lower()]!r} "
                                    f"share the accelerator {key!r}")
                taken[key.lower()] = shown.get(item, item)
    for text in sorted(web_texts - web_sources):
        problems.append(f"{name}: the web template text {text!r} is not in the Web context (list it in web/web_texts.cpp)")
    return problems


def main():
    groups = menus()
    web_texts = template_texts()
    problems = []
    for argument in sys.argv[1:]:
        name, _, path = argument.partition("=")
        problems += check(name, path or name, groups, web_texts)
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} problem(s) in the translations; see docs/translations.md", file=sys.stderr)
        return 1
    print(f"translations: {len(sys.argv) - 1} language(s) complete")
    return 0


if __name__ == "__main__":
    sys.exit(main())
