#!/usr/bin/env python3
"""This machine's apt configuration, for a fresh Debian root.

    debian-source.py SUITE       prints "MIRROR KEYRING": the first binary
                                 source of SUITE with the main component, and
                                 the keyring it is signed by (empty: apt's
                                 default keyrings)
    debian-source.py --copy ROOT writes every binary source (no deb-src) into
                                 ROOT/etc/apt/sources.list.d, copies the
                                 keyrings they name, and the settings files of
                                 /etc/apt/apt.conf.d that only tune how apt
                                 fetches (Acquire::...)
"""
import glob
import os
import re
import shutil
import sys

APT = "/etc/apt"


def one_line_entries(path):
    """Entries of a sources.list file, as deb822 stanzas would give them."""
    entries = []
    with open(path, encoding="utf-8", errors="replace") as file:
        for line in file:
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            options = {}
            match = re.match(r"^(deb|deb-src)\s+\[([^\]]*)\]\s+(.*)$", line)
            if match:
                kind, option_text, rest = match.groups()
                for option in option_text.split():
                    key, _, value = option.partition("=")
                    options[key.lower()] = value
            else:
                kind, _, rest = line.partition(" ")
            words = rest.split()
            if kind not in ("deb", "deb-src") or len(words) < 2:
                continue
            entries.append({"types": [kind], "uris": [words[0]], "suites": [words[1]],
                            "components": words[2:], "signed-by": options.get("signed-by", ""),
                            "enabled": "yes", "text": line, "file": path})
    return entries


def deb822_entries(path):
    entries = []
    with open(path, encoding="utf-8", errors="replace") as file:
        stanzas = re.split(r"\n\s*\n", file.read())
    for stanza in stanzas:
        fields, key = {}, None
        for line in stanza.splitlines():
            if line.startswith("#"):
                continue
            if line[:1].isspace() and key:
                fields[key] += "\n" + line.strip()
                continue
            key, _, value = line.partition(":")
            key = key.strip().lower()
            fields[key] = value.strip()
        if "types" not in fields or "uris" not in fields:
            continue
        entries.append({"types": fields["types"].split(), "uris": fields["uris"].split(),
                        "suites": fields.get("suites", "").split(),
                        "components": fields.get("components", "").split(),
                        "signed-by": fields.get("signed-by", ""),
                        "enabled": fields.get("enabled", "yes").lower(),
                        "text": stanza.strip(), "file": path})
    return entries


def binary_entries():
    entries = []
    if os.path.exists(os.path.join(APT, "sources.list")):
        entries += one_line_entries(os.path.join(APT, "sources.list"))
    for path in sorted(glob.glob(os.path.join(APT, "sources.list.d", "*"))):
        if path.endswith(".list"):
            entries += one_line_entries(path)
        elif path.endswith(".sources"):
            entries += deb822_entries(path)
    return [entry for entry in entries if "deb" in entry["types"] and entry["enabled"] != "no"]


def keyring_file(entry):
    """The Signed-By keyring when it names a file (it may also be a key block)."""
    value = entry["signed-by"].strip()
    return value if value.startswith("/") and "\n" not in value else ""


def print_mirror(suite):
    for entry in binary_entries():
        if suite in entry["suites"] and "main" in entry["components"]:
            print(entry["uris"][0], keyring_file(entry))
            return 0
    return 1


def fetching_settings_only(path):
    """Whether a settings file holds nothing but Acquire:: settings."""
    with open(path, encoding="utf-8", errors="replace") as file:
        text = re.sub(r"/\*.*?\*/", "", file.read(), flags=re.S)
    statements = [line.strip() for line in text.splitlines()
                  if line.strip() and not line.lstrip().startswith(("//", "#"))
                  and not line[:1].isspace() and not line.startswith(("}", "{"))]
    return bool(statements) and all(line.startswith("Acquire") for line in statements)


def copy_into(root):
    sources = os.path.join(root, "etc/apt/sources.list.d")
    os.makedirs(sources, exist_ok=True)
    written = {}
    for entry in binary_entries():
        name = os.path.basename(entry["file"])
        if entry["file"].endswith(".sources"):
            text = re.sub(r"(?im)^types:.*$", "Types: deb", entry["text"])
            written.setdefault(name, []).append(text + "\n")
        else:
            written.setdefault(name, []).append(entry["text"] + "\n")
        keyring = keyring_file(entry)
        if keyring and os.path.exists(keyring):
            os.makedirs(os.path.dirname(root + keyring), exist_ok=True)
            shutil.copy(keyring, root + keyring)
    for name, parts in written.items():
        with open(os.path.join(sources, name), "w", encoding="utf-8") as file:
            file.write("\n".join(parts))
    settings = os.path.join(root, "etc/apt/apt.conf.d")
    os.makedirs(settings, exist_ok=True)
    for path in sorted(glob.glob(os.path.join(APT, "apt.conf.d", "*"))):
        if os.path.isfile(path) and fetching_settings_only(path):
            shutil.copy(path, settings)
    return 0


def main(arguments):
    if len(arguments) == 2 and arguments[0] == "--copy":
        return copy_into(arguments[1])
    if len(arguments) == 1:
        return print_mirror(arguments[0])
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
