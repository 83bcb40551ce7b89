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


def spoiled_times_taken(validator, records):
    """A plan without its order, a time without its source, a time that is no ISO text: refused."""
    timed = [r for r in records if b"--order" in command_of(r) and json.loads(stdout_of(r))["pairs"]]
    if not timed:
        print("no JSON record of a plan in another order than by name")
        return 1
    sample = json.loads(stdout_of(timed[0]))
    spoilers = {
        "a plan without its order": lambda d: d["plan"].pop("order"),
        "an order not known": lambda d: d["plan"].update(order="date"),
        "a time without its source": lambda d: d["pairs"][0].pop("timeSource"),
        "a source without its time": lambda d: d["pairs"][0].pop("time"),
        "a time with a zone": lambda d: d["pairs"][0].update(time="2024-05-01T10:11:12Z"),
        "a time as EXIF writes it": lambda d: d["pairs"][0].update(time="2024:05:01 10:11:12"),
        "a source not known": lambda d: d["pairs"][0].update(timeSource="xmp"),
    }
    faults = 0
    for name, spoil in spoilers.items():
        spoiled = copy.deepcopy(sample)
        spoil(spoiled)
        if validator.is_valid(spoiled):
            print(f"the schema takes {name}")
            faults += 1
    return faults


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
    faults += spoiled_times_taken(validator, records)
    print(f"{len(records)} JSON records checked, {faults} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
