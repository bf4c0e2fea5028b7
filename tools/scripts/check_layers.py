"""Fails when a library under src/ includes a header of a layer that it may not depend on."""

import re
import sys
from pathlib import Path

SOURCES = Path(__file__).resolve().parents[2] / "src"

# What each library stands on; it may also include whatever those stand on.
USES = {
    "engine": [],
    "platform": ["engine"],
    "foundation": ["engine"],
    "feedback": ["foundation"],
    "progress": ["feedback"],
    "match": ["progress"],
    "meta": ["progress"],
    "kits": ["foundation"],
    "scenes": ["match", "meta"],
    "app": ["scenes", "platform"],
}
DEVICE_HEADER = re.compile(r"SDL|GLES|EGL/|AL/")


def allowed(library):
    """The library itself and everything below it."""
    return {library}.union(*(allowed(below) for below in USES[library]))


def violations(path):
    """The includes of one file that break the layering."""
    library = path.relative_to(SOURCES).parts[0]
    for bracket, header in re.findall(r'#include (["<])([^">]+)', path.read_text()):
        if bracket == '"' and header.split("/")[0] in USES.keys() - allowed(library):
            yield f"{path}: {library} may not include {header}"
        if bracket == "<" and DEVICE_HEADER.match(header) and library != "platform":
            yield f"{path}: only platform may include {header}"


if __name__ == "__main__":
    files = sorted(path for path in SOURCES.rglob("*") if path.suffix in (".h", ".cpp"))
    sys.exit("\n".join(found for path in files for found in violations(path)) or 0)
