#!/usr/bin/env python3
"""Writes the site's service worker from web/sw.js with the build's name: a hash of every file
it caches, so that a new build installs a new worker and cache and an unchanged one does not.
    scripts/web/stamp-build.py SITE_DIR"""
import hashlib
import re
import sys
from pathlib import Path

site = Path(sys.argv[1])
template = (Path(__file__).resolve().parents[2] / "web" / "sw.js").read_text()
files = re.search(r"const FILES = \[(.*?)\];", template, re.S).group(1)
digest = hashlib.sha256(template.encode())
for name in re.findall(r'"([^"]+)"', files):
    path = site / ("index.html" if name == "./" else name)
    digest.update(name.encode())
    digest.update(path.read_bytes())
stamped = template.replace("@BUILD@", digest.hexdigest()[:16])
target = site / "sw.js"
if not target.exists() or target.read_text() != stamped:
    target.write_text(stamped)
