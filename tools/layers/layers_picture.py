#!/usr/bin/env python3
"""Draws docs/layers.svg, the one-page picture of the game's layers and its seam, from the
tree as it stands: the libraries and executables of CMakeLists.txt with the folders they
are built from, the links between them, the include rules of cmake/CheckLayers.cmake,
and the seam, the table of calls through which the simulation reaches the world outside
it (game/imports.h).

    layers_picture.py SOURCE_DIR            writes SOURCE_DIR/docs/layers.svg
    layers_picture.py SOURCE_DIR --check    exit 1 when docs/layers.svg is not what the
                                            tree draws today
"""
import os
import re
import sys
from html import escape as escape_markup

PICTURE = os.path.join("docs", "layers.svg")
BOX_WIDTH = 250
BOX_GAP = 30
ROW_GAP = 56
LINE_HEIGHT = 15
BOX_PADDING = 10
MARGIN = 24
TITLE_HEIGHT = 40
FONT = "DejaVu Sans, Verdana, sans-serif"
TOOL_COLOUR = "#f3e3d3"
SHIPPED_COLOUR = "#dfe9f5"
SIMULATION_COLOUR = "#dcefdc"
SEAM_COLOUR = "#fff4c2"
SIMULATION = "vorplen_sim"
LEAST_WIDTH = 860  # room for the rules' lines
WRAP_AT = 130      # characters of a line of text


def escape(text):
    return escape_markup(text, quote=False)


def read(source, path):
    with open(os.path.join(source, path), encoding="utf-8") as f:
        return f.read()


def calls(text):
    """The (name, arguments) of every cmake call in the text, arguments as one string."""
    return [(m.group(1), " ".join(m.group(2).split()))
            for m in re.finditer(r"\b(\w+)\(([^()]*(?:\$\{[^}]*\}[^()]*)*)\)", text)]


def targets(source):
    """Each library and executable: the folders it is built from and what it links."""
    text = read(source, "CMakeLists.txt") + read(source, os.path.join("cmake",
                                                                      "EmbedResources.cmake"))
    globs = {}
    found = {}
    for name, arguments in calls(text):
        words = arguments.split()
        if name == "file" and words and words[0] in ("GLOB", "GLOB_RECURSE"):
            folders = sorted({m.group(1) for m in
                              re.finditer(r"\$\{CMAKE_SOURCE_DIR\}/([\w/]+?)/\*", arguments)})
            globs[words[1]] = folders
        elif name in ("add_library", "add_executable") and words:
            sources = [w for w in words[1:] if w not in ("STATIC", "SHARED", "OBJECT")]
            folders = []
            for word in sources:
                variable = re.fullmatch(r"\$\{(\w+)\}", word)
                if variable and variable.group(1) == "EMBED_OUT":
                    folders.append("data")
                elif variable:
                    folders += globs.get(variable.group(1), [])
                else:
                    folders.append(word)
            found[words[0]] = {"kind": "executable" if name == "add_executable" else "library",
                               "folders": folders, "links": []}
        elif name == "target_link_libraries" and words and words[0] in found:
            found[words[0]]["links"] += [w for w in words[1:]
                                         if w not in ("PUBLIC", "PRIVATE", "INTERFACE")]
    # Only the game's own: the layers, the script driver and the two executables.
    ours = {name: t for name, t in found.items()
            if name.startswith("vorplen") and not name.endswith(("_check", "_test_support",
                                                                 "_test_environment"))}
    for t in ours.values():
        t["links"] = sorted(link for link in t["links"] if link in ours)
    return ours


def rules(source):
    """The include rules, as CheckLayers.cmake states them at its top."""
    text = read(source, os.path.join("cmake", "CheckLayers.cmake"))
    lines, current = [], None
    for line in text.splitlines():
        if not line.startswith("#"):
            break
        body = line[1:].strip()
        if body.startswith("- "):
            current = body[2:]
            lines.append(current)
        elif current is not None and body and not body.startswith(("A broken", "cmake ")):
            lines[-1] += " " + body
        else:
            current = None
    return lines


def imports(source):
    """The names of the seam's calls, in the order of the table."""
    text = read(source, os.path.join("game", "imports.h"))
    table = text[text.index("struct GameImports {"):]
    table = table[:table.index("};")]
    return re.findall(r"\(\*(\w+)\)", table)


def includes(source, found):
    """For each folder the targets are built from, the other such folders its files include
    from, as the sources have it today."""
    folders = sorted({folder.split("/")[0] for t in found.values() for folder in t["folders"]
                      if "." not in folder})
    reached = {}
    for folder in folders:
        seen = set()
        for root, _, files in os.walk(os.path.join(source, folder)):
            for name in files:
                if not name.endswith((".cpp", ".h", ".inc")):
                    continue
                with open(os.path.join(root, name), encoding="utf-8", errors="replace") as f:
                    for m in re.finditer(r'^#include "(\w+)/', f.read(), re.M):
                        if m.group(1) != folder and m.group(1) in folders:
                            seen.add(m.group(1))
        if seen:
            reached[folder] = sorted(seen)
    return reached


def levels(found):
    """The row of each target: the simulation alone at the bottom, under the seam, and each
    target above all it links."""
    level = {}

    def of(name):
        if name not in level:
            links = found[name]["links"]
            lowest = 0 if name == SIMULATION else 1
            level[name] = max([lowest] + [1 + of(link) for link in links])
        return level[name]

    for name in found:
        of(name)
    return level


def wrap(text, width):
    words, lines, line = text.split(), [], ""
    for word in words:
        if len(line) + len(word) + 1 > width and line:
            lines.append(line)
            line = word
        else:
            line = f"{line} {word}".strip()
    if line:
        lines.append(line)
    return lines


def box_lines(name, target):
    lines = [(name, True)]
    for folder in target["folders"]:
        lines.append((folder if "." in folder else folder + "/", False))
    return lines


def colour(name, target):
    if name == SIMULATION:
        return SIMULATION_COLOUR
    if any(folder.startswith("tools/") for folder in target["folders"]):
        return TOOL_COLOUR
    return SHIPPED_COLOUR


def draw(source):
    found = targets(source)
    level = levels(found)
    top = max(level.values())
    rows = [sorted(n for n in found if level[n] == row) for row in range(top, -1, -1)]
    widest = max(len(row) for row in rows)
    width = max(LEAST_WIDTH, 2 * MARGIN + widest * BOX_WIDTH + (widest - 1) * BOX_GAP)
    seam = imports(source)
    seam_lines = wrap("The seam, game/imports.h: " + ", ".join(seam) + ".", WRAP_AT)
    out, boxes, y = [], {}, MARGIN + TITLE_HEIGHT
    for row in rows:
        height = max(len(box_lines(n, found[n])) for n in row) * LINE_HEIGHT \
            + 2 * BOX_PADDING
        if SIMULATION in row:
            seam_height = len(seam_lines) * LINE_HEIGHT + 2 * BOX_PADDING
            out.append(f'<rect x="{MARGIN}" y="{y}" width="{width - 2 * MARGIN}" '
                       f'height="{seam_height}" rx="6" fill="{SEAM_COLOUR}" stroke="#b59a2a"/>')
            for i, line in enumerate(seam_lines):
                out.append(f'<text x="{MARGIN + BOX_PADDING}" '
                           f'y="{y + BOX_PADDING + (i + 1) * LINE_HEIGHT - 3}">{escape(line)}</text>')
            y += seam_height + ROW_GAP // 2
        row_width = len(row) * BOX_WIDTH + (len(row) - 1) * BOX_GAP
        x = (width - row_width) // 2
        for name in row:
            boxes[name] = (x, y, height)
            out.append(f'<rect x="{x}" y="{y}" width="{BOX_WIDTH}" height="{height}" rx="6" '
                       f'fill="{colour(name, found[name])}" stroke="#555"/>')
            for i, (line, bold) in enumerate(box_lines(name, found[name])):
                weight = ' font-weight="bold"' if bold else ""
                label = line if found[name]["kind"] == "library" or not bold else line + " (program)"
                out.append(f'<text x="{x + BOX_PADDING}" y="{y + BOX_PADDING + (i + 1) * LINE_HEIGHT - 3}"'
                           f'{weight}>{escape(label)}</text>')
            x += BOX_WIDTH + BOX_GAP
        y += height + ROW_GAP
    arrows = []
    for name in sorted(found):
        x0, y0, h0 = boxes[name]
        for link in found[name]["links"]:
            x1, y1, _ = boxes[link]
            arrows.append(f'<line x1="{x0 + BOX_WIDTH // 2}" y1="{y0 + h0}" '
                          f'x2="{x1 + BOX_WIDTH // 2}" y2="{y1}" stroke="#333" '
                          f'marker-end="url(#arrow)"/>')
    rule_lines = ["The include rules (cmake/CheckLayers.cmake, checked before the build):"]
    for rule in rules(source):
        rule_lines += ["- " + line if i == 0 else "  " + line
                       for i, line in enumerate(wrap(rule, WRAP_AT))]
    rule_lines += ["", "What each folder includes from the others, as its sources do today:"]
    for folder, reached in includes(source, found).items():
        rule_lines += wrap(f"{folder}/ \u2192 " + ", ".join(f"{r}/" for r in reached), WRAP_AT)
    rule_lines += ["", "vorplen links no library built from tools/ (cmake/CheckShippedLinks.cmake).",
                   "Blue: what the game ships; green: the simulation, which reaches the rest "
                   "only through the seam; brown: the tools."]
    for i, line in enumerate(rule_lines):
        out.append(f'<text x="{MARGIN}" y="{y + i * LINE_HEIGHT}">{escape(line)}</text>')
    height = y + len(rule_lines) * LINE_HEIGHT + MARGIN
    header = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
        f'viewBox="0 0 {width} {height}" font-family="{FONT}" font-size="12">',
        '<!-- Drawn by tools/layers/layers_picture.py from the tree: do not edit. -->',
        '<defs><marker id="arrow" viewBox="0 0 10 10" refX="10" refY="5" markerWidth="7" '
        'markerHeight="7" orient="auto"><path d="M0,0 L10,5 L0,10 z" fill="#333"/></marker></defs>',
        f'<rect width="{width}" height="{height}" fill="white"/>',
        f'<text x="{MARGIN}" y="{MARGIN + 14}" font-size="18" font-weight="bold">'
        'Vorplen: its layers, their links and the seam</text>',
    ]
    return "\n".join(header + arrows + out + ["</svg>"]) + "\n"


def main():
    if len(sys.argv) not in (2, 3) or (len(sys.argv) == 3 and sys.argv[2] != "--check"):
        raise SystemExit(__doc__)
    source = sys.argv[1]
    picture = draw(source)
    path = os.path.join(source, PICTURE)
    if len(sys.argv) == 3:
        with open(path, encoding="utf-8") as f:
            if f.read() != picture:
                raise SystemExit(f"{PICTURE} is not what the tree draws today: "
                                 f"python3 tools/layers/layers_picture.py . remakes it")
        print(f"{PICTURE} is the tree's picture")
        return
    with open(path, "w", encoding="utf-8") as f:
        f.write(picture)


if __name__ == "__main__":
    main()
