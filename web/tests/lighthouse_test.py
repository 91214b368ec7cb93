#!/usr/bin/python3
"""Lighthouse (npm, build-web/npm/) against Debian's chromium, on the site
served as docs/hosting.md tells a host to serve it: each of performance,
accessibility, best practices and SEO must reach its score. On a shortfall
it names the audits that cost points. The reports are kept as JSON.

  lighthouse_test.py LIGHTHOUSE mobile|desktop REPORT_DIR
"""
import json
import os
import pathlib
import subprocess
import sys
import tempfile

from site_server import SiteServer

CATEGORIES = ("performance", "accessibility", "best-practices", "seo")
REQUIRED_SCORE = 100
CHROMIUM_FLAGS = ("--headless=new --no-sandbox --disable-gpu --disable-dev-shm-usage --no-first-run "
                  "--disable-background-networking --disable-component-update --disable-extensions")


def failing_audits(report, category):
    audits = report["audits"]
    return [f"{ref['id']} ({audits[ref['id']]['score']})"
            for ref in report["categories"][category]["auditRefs"]
            if ref["weight"] > 0 and audits[ref["id"]]["score"] is not None and audits[ref["id"]]["score"] < 1]


def main(lighthouse, form_factor, report_dir):
    site = pathlib.Path(os.environ["SKORVIK_SITE_DIR"])
    report_path = pathlib.Path(report_dir) / f"lighthouse-{form_factor}.json"
    report_path.parent.mkdir(parents=True, exist_ok=True)
    server = SiteServer(site)
    try:
        with tempfile.TemporaryDirectory(prefix="skorvik-lighthouse-") as home:
            preset = ["--preset=desktop"] if form_factor == "desktop" else []
            subprocess.run(
                [lighthouse, server.origin + "/", *preset, "--quiet", "--output=json",
                 f"--output-path={report_path}", f"--only-categories={','.join(CATEGORIES)}",
                 f"--chrome-flags={CHROMIUM_FLAGS}"],
                check=True, env={"PATH": "/usr/bin:/bin", "HOME": home, "CHROME_PATH": "/usr/bin/chromium",
                                 "TMPDIR": home})
    finally:
        server.stop()
    report = json.loads(report_path.read_text())
    failed = False
    for category in CATEGORIES:
        score = round(report["categories"][category]["score"] * 100)
        line = f"{form_factor} {category}: {score}"
        if score < REQUIRED_SCORE:
            failed = True
            line += f" (below {REQUIRED_SCORE}: {', '.join(failing_audits(report, category))})"
        print(line)
    if report.get("runWarnings"):
        print("warnings:", *report["runWarnings"], sep="\n  ")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
