#!/usr/bin/python3
"""Gives an installer built by wixl a package code and dates of its own
choosing, in place: wixl draws the package code at random and dates the
summary information with the time it ran, so two builds of one source
would differ there alone.

    steady_msi_summary.py <msi> <package code {GUID}> <seconds since 1970>
"""
import struct
import sys

import olefile

SUMMARY = "\x05SummaryInformation"
PACKAGE_CODE = 9  # PID_REVNUMBER
CREATED, SAVED = 12, 13  # PID_CREATE_DTM, PID_LASTSAVE_DTM
VT_LPSTR, VT_FILETIME = 0x1E, 0x40
# Windows counts time in 100 ns steps from 1601.
FILETIME_1970 = 11644473600 * 10**7


def properties(stream):
    """Offset and type of each property of the stream's one section."""
    (section,) = struct.unpack_from("<I", stream, 44)
    _, count = struct.unpack_from("<II", stream, section)
    for index in range(count):
        pid, offset = struct.unpack_from("<II", stream, section + 8 + 8 * index)
        (kind,) = struct.unpack_from("<I", stream, section + offset)
        yield pid, kind, section + offset + 4


def steadied(stream, package_code, seconds):
    stream = bytearray(stream)
    filetime = struct.pack("<Q", FILETIME_1970 + seconds * 10**7)
    found = set()
    for pid, kind, at in properties(stream):
        if pid == PACKAGE_CODE and kind == VT_LPSTR:
            (length,) = struct.unpack_from("<I", stream, at)
            text = package_code.encode("ascii") + b"\0"
            if len(text) != length:
                sys.exit(f"steady_msi_summary: the package code is {length - 1} characters, not {len(text) - 1}")
            stream[at + 4 : at + 4 + length] = text
            found.add(pid)
        elif pid in (CREATED, SAVED) and kind == VT_FILETIME:
            stream[at : at + 8] = filetime
            found.add(pid)
    missing = {PACKAGE_CODE, CREATED, SAVED} - found
    if missing:
        sys.exit(f"steady_msi_summary: no property {sorted(missing)} in the summary information")
    return bytes(stream)


def main():
    msi, package_code, seconds = sys.argv[1], sys.argv[2], int(sys.argv[3])
    with olefile.OleFileIO(msi, write_mode=True) as package:
        stream = package.openstream(SUMMARY).read()
        package.write_stream(SUMMARY, steadied(stream, package_code, seconds))


if __name__ == "__main__":
    main()
