"""Where the generators write. Every generated file goes through write_text, write_json or
write_bytes: they make the folder, write the file whole and, when tools/regen runs the
generator, note the file for content/generated.json, the list of generated files (a file on
that list is rewritten by every regeneration, so it is never edited by hand)."""
import atexit
import json
import os
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
CONTENT = os.path.join(ROOT, "content")
TABLES = os.path.join(ROOT, "tables")

# Set by tools/regen: the file each written path is appended to.
RECORD = "WARDLINE_REGEN_RECORD"


def content(*parts):
    """A path under content/."""
    return os.path.join(CONTENT, *parts)


_written = []


def _say_written():
    print(f"{os.path.relpath(os.path.abspath(sys.argv[0]), ROOT)}: wrote {len(_written)} files")


def _note(path):
    rel = os.path.relpath(os.path.abspath(path), ROOT).replace(os.sep, "/")
    record = os.environ.get(RECORD)
    if record:
        with open(record, "a", encoding="utf-8") as f:
            f.write(rel + "\n")
    elif not _written:
        atexit.register(_say_written)
    _written.append(rel)


def write_bytes(path, data):
    """Writes `data` to `path` (absolute, or relative to content/)."""
    path = path if os.path.isabs(path) else content(path)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)
    _note(path)
    return path


def write_text(path, text):
    """Writes `text` (UTF-8, lines ended with "\\n") to `path` (absolute, or relative to
    content/)."""
    return write_bytes(path, text.encode("utf-8"))


def write_json(path, data, indent=2, ensure_ascii=True):
    """`data` as indented JSON, one value a line."""
    return write_text(path, json.dumps(data, indent=indent, ensure_ascii=ensure_ascii) + "\n")


def compact_json(value, width=120, indent=0):
    """JSON with anything short kept on one line (up to `width` characters), as hand-written
    content reads; longer lists and objects one entry a line."""
    flat = json.dumps(value, ensure_ascii=False)
    if len(flat) + indent <= width or not isinstance(value, (list, dict)):
        return flat
    pad = " " * (indent + 2)
    if isinstance(value, list):
        items = [pad + compact_json(v, width, indent + 2) for v in value]
        return "[\n" + ",\n".join(items) + "\n" + " " * indent + "]"
    items = [pad + json.dumps(k) + ": " + compact_json(v, width, indent + 2) for k, v in value.items()]
    return "{\n" + ",\n".join(items) + "\n" + " " * indent + "}"
