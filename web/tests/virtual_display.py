"""An Xvfb display of the test's own, on a number Xvfb picks, for a browser
that cannot run without one (WebKitGTK's MiniBrowser). Ended with the test."""
import os
import subprocess


class VirtualDisplay:
    def __init__(self, size="1280x1024x24"):
        read_end, write_end = os.pipe()
        self._process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", size, "-nolisten", "tcp"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        number = b""
        # Xvfb writes the number once it accepts clients, then a newline.
        while not number.endswith(b"\n"):
            chunk = os.read(read_end, 16)
            if not chunk:
                raise RuntimeError("Xvfb ended before it gave a display")
            number += chunk
        os.close(read_end)
        self.name = ":" + number.decode().strip()

    def stop(self):
        self._process.terminate()
        self._process.wait()
