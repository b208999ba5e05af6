"""Cuts the CJK font down to the glyphs the game's own texts use, so that the page
carries a few hundred kilobytes instead of the whole font.

usage: cjk_font.py FONT OUT FOLDER...   (run with Debian's python3, which has fontTools)

The characters are every one found in the JSON and C++ files under the folders, plus
printable ASCII, since a line with any CJK in it is drawn wholly with this font. A text
from elsewhere (a player's name from the service) may hold glyphs the cut lacks."""

import logging
import pathlib
import sys

from fontTools import subset


def characters(folders):
    found = {chr(c) for c in range(0x20, 0x7F)}
    for folder in folders:
        for path in pathlib.Path(folder).rglob("*"):
            if path.suffix in (".json", ".cpp", ".h") and path.is_file():
                found.update(c for c in path.read_text("utf-8", errors="ignore") if ord(c) >= 0x80)
    return found


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    font, out, folders = sys.argv[1], sys.argv[2], sys.argv[3:]
    logging.getLogger("fontTools.subset").setLevel(logging.ERROR)  # tables it drops are no loss here
    options = subset.Options()
    options.font_number = 0
    options.layout_features = ["*"]
    options.notdef_outline = True
    loaded = subset.load_font(font, options)
    cutter = subset.Subsetter(options)
    cutter.populate(text="".join(sorted(characters(folders))))
    cutter.subset(loaded)
    subset.save_font(loaded, out, options)


if __name__ == "__main__":
    main()
