#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
# SPDX-License-Identifier: GPL-2.0-or-later
"""Checks every JSON record of the golden table against the schema the tool ships.

Usage: golden_schema_test.py SCHEMA GOLDEN_FOLDER

Each record whose command has --json holds the object the tool printed under "# stdout". Every one
must be valid, and the schema must refuse what schema 1 printed (a key of the window's controls, a
mode of the window's panel), so that the check is seen to bite.
"""
import copy
import json
import pathlib
import sys

import jsonschema


def command_of(record):
    return record.read_bytes().split(b"\n")[2]


def stdout_of(record):
    lines = record.read_text(encoding="utf-8").splitlines()
    start = lines.index("# stdout") + 1
    end = lines.index("# stderr", start)
    return "\n".join(lines[start:end])


def main():
    schema = json.loads(pathlib.Path(sys.argv[1]).read_text(encoding="utf-8"))
    jsonschema.Draft202012Validator.check_schema(schema)
    validator = jsonschema.Draft202012Validator(schema)
    records = [r for r in sorted(pathlib.Path(sys.argv[2]).glob("*.txt")) if b"--json" in command_of(r)]
    if not records:
        print("no JSON record found")
        return 1
    faults = 0
    for record in records:
        document = json.loads(stdout_of(record))
        for error in validator.iter_errors(document):
            print(f"{record.name}: {error.json_path}: {error.message}")
            faults += 1
    sample = json.loads(stdout_of(records[0]))
    for spoil in ({"enabled": {"Button3": True}}, {"mode": "ERROR"}, {"schema": 1}):
        spoiled = copy.deepcopy(sample)
        spoiled.update(spoil)
        if validator.is_valid(spoiled):
            print(f"the schema takes {spoil}")
            faults += 1
    print(f"{len(records)} JSON records checked, {faults} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
