#!/usr/bin/env python3
"""The game in a window under Xvfb, next to the peer minesweepers when they are installed
(gnome-mines; the puzzle collection's mines from sgt-puzzles): the time from exec to the first
drawn frame (the first whose pixels are not all one colour), peak resident memory, and idle CPU
over 10 s on the menu and on a board mid-game.

    bench/window_bench.py [--build build] [--size 1080x1920]

Needs Xvfb; clicks go through the XTest extension (libXtst). Without the peers only the game runs.
"""
import argparse
import ctypes
import os
import shutil
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
IDLE_SECONDS = 10
SAMPLE = 512  # the top-left square watched for the first frame (windows open at 0,0 without a WM)


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_char)), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int),
                ("red_mask", ctypes.c_ulong), ("green_mask", ctypes.c_ulong), ("blue_mask", ctypes.c_ulong),
                ("obdata", ctypes.c_void_p), ("create_image", ctypes.c_void_p),
                ("destroy_image", ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p))]


class Display:
    def __init__(self, name):
        self.x11 = ctypes.CDLL("libX11.so.6")
        self.xtst = ctypes.CDLL("libXtst.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x11.XGetImage.restype = ctypes.POINTER(XImage)
        self.x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                       ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self.xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                                                   ctypes.c_ulong]
        self.xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.x11.XFlush.argtypes = [ctypes.c_void_p]
        # The server can report its number a moment before it accepts clients.
        self.dpy = None
        for _ in range(40):
            self.dpy = self.x11.XOpenDisplay(name.encode())
            if self.dpy:
                break
            time.sleep(0.05)
        if not self.dpy:
            raise RuntimeError("cannot open display " + name)
        self.root = self.x11.XDefaultRootWindow(self.dpy)

    def drawn(self):
        """Whether the watched square holds more than one colour."""
        img = self.x11.XGetImage(self.dpy, self.root, 0, 0, SAMPLE, SAMPLE, 0xFFFFFFFF, 2)  # ZPixmap
        if not img:
            return False
        row = img.contents.bytes_per_line
        data = ctypes.string_at(img.contents.data, row * SAMPLE)
        img.contents.destroy_image(ctypes.cast(img, ctypes.c_void_p))
        return data != data[:4] * (len(data) // 4)

    def click(self, x, y):
        self.xtst.XTestFakeMotionEvent(self.dpy, -1, x, y, 0)
        self.xtst.XTestFakeButtonEvent(self.dpy, 1, 1, 0)
        self.x11.XFlush(self.dpy)
        time.sleep(0.05)
        self.xtst.XTestFakeButtonEvent(self.dpy, 1, 0, 0)
        self.x11.XFlush(self.dpy)


def start_xvfb(width, height):
    read, write = os.pipe()
    proc = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", f"{width}x{height}x24", "-br",
                             "-nolisten", "tcp"], pass_fds=[write], stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
    os.close(write)
    number = os.read(read, 16).decode().strip()
    os.close(read)
    return proc, ":" + number


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def peak_mb(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) / 1024
    return float("nan")


def idle_cpu(pid):
    time.sleep(2)  # animations of the screen just opened settle
    before = cpu_seconds(pid)
    time.sleep(IDLE_SECONDS)
    return 100 * (cpu_seconds(pid) - before) / IDLE_SECONDS


def measure(name, argv, screen, board_clicks, env):
    # Each program starts on a fresh screen.
    proc, disp = start_xvfb(*screen)
    try:
        d = Display(disp)
        start = time.perf_counter()
        game = subprocess.Popen(argv, env=dict(env, DISPLAY=disp), stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
        first = None
        while time.perf_counter() - start < 20 and game.poll() is None:
            if d.drawn():
                first = time.perf_counter() - start
                break
            time.sleep(0.002)
        menu = idle_cpu(game.pid)
        for x, y in board_clicks:
            d.click(x, y)
            time.sleep(0.8)
        board = idle_cpu(game.pid)
        peak = peak_mb(game.pid)
        game.terminate()
        game.wait(10)
        return {"name": name, "first": first, "peak": peak, "menu": menu, "board": board}
    finally:
        proc.terminate()
        proc.wait(10)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--build", default=os.path.join(ROOT, "build"))
    ap.add_argument("--size", default="1080x1920")
    args = ap.parse_args()
    if not shutil.which("Xvfb"):
        sys.exit("Xvfb is not installed (scripts/install-deps.sh installs it)")
    w, h = (int(v) for v in args.size.split("x"))
    env = dict(os.environ)
    env.pop("SDL_RENDER_DRIVER", None)
    runs = []
    with tempfile.TemporaryDirectory() as data:
        game = os.path.join(args.build, "app", "minesweeper")
        # Normal, the largest board open on a first start, then a cell near the middle.
        clicks = [(w // 2, h * 900 // 1920), (w // 2, h // 2)]
        runs.append(measure("minesweeper", [game, "--size", args.size, "--data-dir", data], (w, h), clicks, env))
    # The peers open their own default size at the top-left; a click near the middle of their
    # board starts a game.
    peers = [("gnome-mines", "gnome-mines", [(200, 250), (200, 250)]), ("sgt-mines", "sgt-mines", [(100, 150)])]
    for name, program, peer_clicks in peers:
        path = shutil.which(program) or shutil.which(program, path="/usr/games")
        if path:
            runs.append(measure(name, [path], (w, h), peer_clicks, env))
        else:
            print(f"({name} not installed: skipped)")

    print(f"\n{'program':<14}{'first frame s':>15}{'peak MB':>10}{'idle menu %':>13}{'idle board %':>14}")
    for r in runs:
        first = f"{r['first']:.3f}" if r["first"] is not None else "never"
        print(f"{r['name']:<14}{first:>15}{r['peak']:>10.1f}{r['menu']:>13.1f}{r['board']:>14.1f}")
    peers_first = [r["first"] for r in runs[1:] if r["first"] is not None]
    if peers_first and runs[0]["first"]:
        print(f"\nfirst frame, game / faster peer: {runs[0]['first'] / min(peers_first):.2f}")


if __name__ == "__main__":
    main()
