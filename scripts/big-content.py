#!/usr/bin/env python3
"""Writes a content folder for measuring the content checker at scale: a copy of the game's
content plus one big file of generated value assets (settable values, variables that multiply
earlier assets, levelled stats with a formula), by default 230,000 assets in about 12 MB.

    scripts/big-content.py OUT_DIR [--assets N] [--content DIR] [--check SMOKESTACK]

With --check, runs SMOKESTACK --check-content OUT_DIR and prints how long the check took.
"""
import argparse
import os
import shutil
import subprocess
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def asset(i):
    """The definition of generated asset i as one line of JSON; references point backwards."""
    kind = i % 4
    if kind == 1:
        earlier = f'"@V{i - 4}",' if i >= 5 else ""
        return f'"V{i}":{{"type":"Variable","baseMultipliers":[{earlier}"@S{i - 1}"]}}'
    if kind == 3:
        return f'"L{i}":{{"type":"IncrementalStat","costFunction":"10*value^2"}}'
    return f'"S{i}":{{"type":"SettableValue"}}'


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("out")
    parser.add_argument("--assets", type=int, default=230_000)
    parser.add_argument("--content", default=os.path.join(ROOT, "content"))
    parser.add_argument("--check", metavar="SMOKESTACK", help="time the checker of this game")
    args = parser.parse_args()
    if os.path.exists(args.out):
        shutil.rmtree(args.out)
    shutil.copytree(args.content, args.out)
    path = os.path.join(args.out, "generated.json")
    with open(path, "w") as f:
        f.write("{\n")
        f.write(",\n".join(asset(i) for i in range(args.assets)))
        f.write("\n}\n")
    print(f"{args.assets} assets, {os.path.getsize(path) / 1e6:.1f} MB in {path}")
    if args.check:
        start = time.monotonic()
        run = subprocess.run([args.check, "--check-content", args.out])
        print(f"checked in {time.monotonic() - start:.2f} s (exit status {run.returncode})")


if __name__ == "__main__":
    main()
