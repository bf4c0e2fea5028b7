#!/usr/bin/env python3
"""Writes the game's sprites to assets/art, and removes the files that no sprite stands for."""

import argparse
import sys

from kit.registry import ART_FOLDER, all_sprites, is_selected


def differences(topics):
    """Each file that is out of date, with the text it should have, or None if it should not exist."""
    wanted = {name: sprite.svg() for name, sprite in all_sprites().items() if is_selected(name, topics)}
    for name, text in wanted.items():
        path = ART_FOLDER / f"{name}.svg"
        if not path.exists() or path.read_text() != text:
            yield path, text
    for path in sorted(ART_FOLDER.rglob("*.svg")):
        name = path.relative_to(ART_FOLDER).with_suffix("").as_posix()
        if is_selected(name, topics) and name not in wanted:
            yield path, None


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("topics", nargs="*", help="beginnings of sprite names (default: all)")
    parser.add_argument("--check", action="store_true", help="only report stale and stray files")
    arguments = parser.parse_args()

    changes = list(differences(arguments.topics))
    for path, text in changes:
        if arguments.check:
            print("stray:" if text is None else "stale:", path.relative_to(ART_FOLDER))
        elif text is None:
            path.unlink()
        else:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text)
    print(len(changes), "files out of date" if arguments.check else "files changed")
    return 1 if arguments.check and changes else 0


if __name__ == "__main__":
    sys.exit(main())
