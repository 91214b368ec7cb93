#!/usr/bin/python3
"""Writes the Debian changelog of Skorvik's releases from NEWS (the text
format appstreamcli news-to-metainfo reads): one entry per release, newest
first, dated the day NEWS gives, each note and item a bullet.

    debian_changelog_from_news.py <NEWS> <maintainer> > debian/changelog
"""
import datetime
import re
import sys
import textwrap

SECTIONS = ("Notes:", "Features:", "Bugfixes:")


def releases(text):
    """(version, date, [paragraph, ...]) for each release, as NEWS lists them."""
    blocks = re.split(r"^Version (\S+)\n~+\n", text, flags=re.MULTILINE)
    for version, body in zip(blocks[1::2], blocks[2::2]):
        released = re.search(r"^Released: (\d{4}-\d{2}-\d{2})$", body, flags=re.MULTILINE)
        if not released:
            sys.exit(f"debian_changelog_from_news: version {version} has no 'Released:' date")
        items, current = [], None
        for line in body.splitlines():
            if line.startswith(" * "):
                current = [line[3:].strip()]
                items.append(current)
            elif line.startswith("   ") and current is not None:
                current.append(line.strip())
            elif line.strip() in SECTIONS or not line.strip():
                current = None
        if not items:
            sys.exit(f"debian_changelog_from_news: version {version} has no notes")
        yield version, datetime.date.fromisoformat(released.group(1)), [" ".join(i) for i in items]


def entry(version, date, items, maintainer):
    bullets = "\n".join(
        textwrap.fill(item, width=78, initial_indent="  * ", subsequent_indent="    ") for item in items
    )
    when = datetime.datetime.combine(date, datetime.time(), datetime.timezone.utc)
    stamp = when.strftime("%a, %d %b %Y %H:%M:%S +0000")
    return f"skorvik ({version}-1) unstable; urgency=medium\n\n{bullets}\n\n -- {maintainer}  {stamp}\n"


def main():
    news, maintainer = sys.argv[1], sys.argv[2]
    with open(news, encoding="utf-8") as file:
        entries = [entry(*release, maintainer) for release in releases(file.read())]
    if not entries:
        sys.exit(f"debian_changelog_from_news: no release in {news}")
    sys.stdout.write("\n".join(entries))


if __name__ == "__main__":
    main()
