"""Writing art files as the game reads them, and the command line every art script shares."""

import argparse
import json
import os

# The repository's assets/, wherever the scripts are run from.
ASSETS = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                       "..", "assets"))


def _dump(value, indent):
    """JSON as the art files are written: a clip's keys one per line, each shape or child on
    one line."""
    pad = "  " * indent
    if isinstance(value, dict) and value and indent <= 2:
        items = [f'{pad}  {json.dumps(k)}: {_dump(v, indent + 1)}' for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + pad + "}"
    if isinstance(value, list) and value and indent <= 3 and all(
            isinstance(v, dict) for v in value):
        items = [f"{pad}  {json.dumps(v, separators=(', ', ': '))}" for v in value]
        return "[\n" + ",\n".join(items) + "\n" + pad + "]"
    return json.dumps(value, separators=(", ", ": "))


def write_art(path, clips, root=None):
    doc = {}
    if root:
        doc["root"] = root
    doc["clips"] = clips
    text = _dump(doc, 0) + "\n"
    json.loads(text)  # never write a file the loader cannot parse
    tmp = path + ".tmp"
    with open(tmp, "w") as f:
        f.write(text)
    os.replace(tmp, path)


def out_dir(description):
    """The folder to write into: --out DIR, else the repository's assets/."""
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--out", default=ASSETS, metavar="DIR",
                        help="where to write the art files (default: %(default)s)")
    out = parser.parse_args().out
    os.makedirs(out, exist_ok=True)
    return out


def main(build, description=None):
    """What an art script does when run on its own: build(out) into the folder asked for."""
    build(out_dir(description))
