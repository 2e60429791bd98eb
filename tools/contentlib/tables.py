"""The designer's tables: tables/<name>.json, explained column by column in docs/tables.md.

A table is plain JSON. Any "note" key (a row's, a section's) is the designer's comment and
is dropped on reading. Rows come back as Row objects: a missing column stops the generator
with the table, the row and the column named, instead of a Python traceback.
"""
import json
import os

from contentlib.output import TABLES


class Row(dict):
    """A table row (or section) that names itself when a column is missing."""

    def __init__(self, data, where):
        super().__init__(data)
        self.where = where

    def __missing__(self, key):
        raise SystemExit(f"{self.where}: no \"{key}\"")

    def section(self, key):
        """A nested object as a Row of its own, named after the path to it."""
        return Row(self[key], f"{self.where} / {key}")


def _strip_notes(value):
    if isinstance(value, dict):
        return {k: _strip_notes(v) for k, v in value.items() if k != "note"}
    if isinstance(value, list):
        return [_strip_notes(v) for v in value]
    return value


def load(name):
    """tables/<name>.json without its notes, as a Row."""
    path = os.path.join(TABLES, name + ".json")
    try:
        with open(path, encoding="utf-8") as f:
            data = json.load(f)
    except FileNotFoundError:
        raise SystemExit(f"tables/{name}.json is missing")
    except json.JSONDecodeError as e:
        raise SystemExit(f"tables/{name}.json: line {e.lineno}, column {e.colno}: {e.msg}")
    return Row(_strip_notes(data), f"tables/{name}.json")


def rows(table, key, id_key="kind"):
    """The rows of a table's list `key`, each a Row named after its `id_key`."""
    return [Row(r, f"{table.where}: {r.get(id_key, '#' + str(i))}") for i, r in enumerate(table[key])]
