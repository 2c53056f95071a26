#!/usr/bin/env python3
"""Writes the four board templates, UI/<name>.template.json, under the given resource root.

Each board screen (laid out for 540 x 960) covers the safe area (FullScreen) and holds:
  Background            the screen's picture, its gradient continued beyond it, over the whole
                        game area (FullScreen)
  (root)                the screen's class (GameBoard, GameBoardNormal, ...)
  Top                   the bar: the stop button (Top/Stop), the remaining-mines counter
                        (Top/MinesCount/Text, CountOfMines), the face (Top/Face, UIEmo), the clock
                        (Top/Time/Text, UITime) and the settings button (Top/Setting)
  ScrollView            the scroll area: RectMask2D, the drag guard UIMask, then its ScrollRect
    Board               the scroll content, a frame that UIScale zooms
      Cells             one UICell per grid position at local position (column, row); the
                        container's scale makes one local unit one cell wide
  Tools                 the reveal and flag tools (Tools/Shovel/Button, Tools/Sign/Button), each
                        over its highlight `bottom`, with a label
  Back                  the back button (MenuBackBtn)
"""
import json
import os
import re
import sys

# The table of the boards, which the difficulty menu opens them with.
BOARD_TABLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "game", "shell", "board_table.h")
BOARD_LINE = re.compile(r'^\s*\{"(\w+)", "(\w+)", (\d+), (\d+), (\d+)\},\s*$')


def read_boards(path=BOARD_TABLE):
    """(name, columns, rows, mines) of each board, in the table's order."""
    with open(path, encoding="utf-8") as f:
        boards = [(m[1], int(m[3]), int(m[4]), int(m[5])) for m in map(BOARD_LINE.match, f) if m]
    if len(boards) != 4:
        sys.exit(f"make_boards.py: {path} holds {len(boards)} boards, not 4")
    return boards


SCREEN = (540, 960)
TOP_HEIGHT = 120     # the bar and its margin
TOOLS_HEIGHT = 118
SIDE_MARGIN = 6
FRAME_PAD = 12       # the frame around the cells: a cream rim, then green that shows between the cells
RIM = 6
CREAM = [0.99, 0.98, 0.95, 1]
GREEN = [0.243, 0.498, 0.22, 1]
MAX_CELL = 64

FONT = "Fonts/Other"
NUMBER_SPRITES = ["Sprites/empty"] + ["Sprites/%d" % n for n in range(1, 9)]


def rect(anchor_min=(0.5, 0.5), anchor_max=None, pivot=(0.5, 0.5), size=(100, 100), pos=(0, 0), **extra):
    r = {"anchorMin": list(anchor_min), "anchorMax": list(anchor_max or anchor_min), "pivot": list(pivot),
         "sizeDelta": list(size), "anchoredPosition": list(pos)}
    r.update(extra)
    return r


def stretch(offset_min=(0, 0), offset_max=(0, 0)):
    return {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
            "offsetMin": list(offset_min), "offsetMax": list(offset_max)}


def node(name, rect_fields, components=(), children=(), active=True):
    n = {"name": name, "rect": rect_fields, "components": list(components)}
    if children:
        n["children"] = list(children)
    if not active:
        n["active"] = False
    return n


def text(value, size, color, key=None, align="MiddleCenter"):
    comps = [{"type": "Text", "text": value, "font": FONT, "fontSize": size, "color": color,
              "alignment": align, "raycastTarget": False}]
    if key:
        comps.append({"type": "TextHelper", "Key": key})
    return comps


# Every control and cell is reachable by the remote; the screen is one focus scope.
FOCUS_ITEM = {"type": "FocusItem"}


def cell_size(columns, rows):
    view_w = SCREEN[0] - 2 * SIDE_MARGIN - 2 * FRAME_PAD
    view_h = SCREEN[1] - TOP_HEIGHT - TOOLS_HEIGHT - 2 * FRAME_PAD
    return min(MAX_CELL, view_w // columns, view_h // rows)


def cell(x, y):
    return node("Cell_%d_%d" % (x, y),
                {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "sizeDelta": [1, 1],
                 "localPosition": [x, y, 0]},
                [{"type": "Image", "sprite": "Sprites/gezi"},
                 {"type": "FocusCellItem"},
                 {"type": "UICell",
                  "textures": NUMBER_SPRITES,
                  "mineTextures": "Sprites/mine",
                  "signTextures": "Sprites/qizi",
                  "cellTextures": "Sprites/gezi",
                  "clickMineTextures": "Sprites/mine_hit",
                  "WrongflagTextures": "Sprites/wrong_flag",
                  "littleEmptyTextures": "Sprites/littleEmptyTextures",
                  "Button_Sign": "Tools/Sign/Button"}])


def board(columns, rows):
    size = cell_size(columns, rows)
    cells = [cell(x, y) for x in range(columns) for y in range(rows)]
    container = node("Cells",
                     rect((0, 0), pivot=(0, 0), size=(columns, rows), pos=(FRAME_PAD, FRAME_PAD),
                          localScale=[size, size, 1]),
                     children=cells)
    inner = node("Inner", stretch((RIM, RIM), (-RIM, -RIM)), [plate(GREEN)])
    frame = node("Board",
                 rect(size=(columns * size + 2 * FRAME_PAD, rows * size + 2 * FRAME_PAD)),
                 [plate(CREAM), {"type": "UIScale", "go": "ScrollView/Board"}],
                 [inner, container])
    return node("ScrollView",
                stretch((SIDE_MARGIN, TOOLS_HEIGHT), (-SIDE_MARGIN, -TOP_HEIGHT)),
                [{"type": "RectMask2D"},
                 {"type": "UIMask"},
                 {"type": "ScrollRect", "content": "ScrollView/Board", "horizontal": True, "vertical": True,
                  "movementType": "Clamped"}],
                [frame])


def plate(color):
    # A plain coloured rect: templates cannot set an Image's own "type" (the entry's key names the
    # component), so the sliced frame sprites would stretch; flat colours stay crisp.
    return {"type": "Image", "color": color, "raycastTarget": False}


def top(name, mines):
    # Across the bar: stop, the mine counter, the face, the clock, settings.
    def plate_with(node_name, x, icon, value, components):
        return node(node_name, rect(size=(136, 56), pos=(x, 0)),
                    [{"type": "Image", "sprite": "Sprites/counter_bg", "imageType": "Sliced", "raycastTarget": False}],
                    [node("Icon", rect((0, 0.5), pivot=(0, 0.5), size=(34, 34), pos=(9, 0)),
                          [{"type": "Image", "sprite": icon, "raycastTarget": False}]),
                     node("Text", rect((0, 0.5), pivot=(0, 0.5), size=(88, 50), pos=(45, 0)),
                          text(value, 32, [1.0, 0.85, 0.4, 1]) + components)])

    def button(node_name, x, sprite, method, *focus):
        return node(node_name, rect(size=(64, 64), pos=(x, 0)),
                    [{"type": "Image", "sprite": sprite}, FOCUS_ITEM, *focus,
                     {"type": "Button", "onClick": [{"target": ".", "type": name, "method": method}]}])

    face = node("Face", rect(size=(84, 84), pos=(0, 0)),
                [{"type": "Image", "sprite": "Sprites/face_normal"}, FOCUS_ITEM,
                 {"type": "Button", "onClick": [{"target": "Top/Face", "type": "UIEmo", "method": "OnClick"}]},
                 {"type": "UIEmo", "normalSprite": "Sprites/face_normal",
                  "emos": ["Sprites/face_surprised", "Sprites/face_won", "Sprites/face_dead"]}])
    return node("Top", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [-16, 104],
                        "anchoredPosition": [0, -8]},
                [plate([1, 1, 1, 0.35])], [
        button("Stop", -222, "Sprites/btn_pause", "OnClickStop"),
        plate_with("MinesCount", -112, "Sprites/icon_mine", "%03d" % mines, [{"type": "CountOfMines"}]),
        face,
        plate_with("Time", 112, "Sprites/icon_clock", "00:00", [{"type": "UITime"}]),
        button("Setting", 222, "Sprites/btn_settings", "OnClickSetting", {"type": "FocusMenuItem"}),
    ])


def back():
    # Back to the difficulty menu (and the device's back key).
    return node("Back", rect((0, 0), pivot=(0, 0), size=(72, 72), pos=(16, 26)),
                [{"type": "Image", "sprite": "Sprites/btn_back"}, FOCUS_ITEM, {"type": "FocusCancelItem"},
                 {"type": "MenuBackBtn"}])


def tool(name, x, sprite, handler, other, key, selected):
    other_path = "Tools/%s/Button" % other
    fields = {"ButtonSign": other_path} if handler == "UIButton_Shovel" else {"ButtonShovel": other_path}
    return node(name, rect((0.5, 0), pivot=(0.5, 0), size=(120, 118), pos=(x, 0)), [], [
        node("bottom", rect((0.5, 1), pivot=(0.5, 1), size=(88, 88), pos=(0, -4)),
             [{"type": "Image", "sprite": "Sprites/tool_highlight", "raycastTarget": False}], active=selected),
        node("Button", rect((0.5, 1), pivot=(0.5, 1), size=(88, 88), pos=(0, -4)),
             [{"type": "Image", "sprite": sprite}, FOCUS_ITEM,
              {"type": "Button", "onClick": [{"target": "Tools/%s/Button" % name, "type": handler,
                                              "method": "OnClick"}]},
              dict({"type": handler, "bottom": "Tools/%s/bottom" % name}, **fields),
              {"type": "UIButtonWaiting"}]),
        node("Text", rect((0.5, 0), pivot=(0.5, 0), size=(120, 26), pos=(0, 2)),
             text(key, 20, [0.18, 0.23, 0.3, 1], key=key)),
    ])


def tools():
    return node("Tools", {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "sizeDelta": [0, TOOLS_HEIGHT],
                          "anchoredPosition": [0, 0]}, [], [
        tool("Shovel", -72, "Sprites/tool_shovel", "UIButton_Shovel", "Sign", "GameBoard_Button_Shovel_Text", True),
        tool("Sign", 72, "Sprites/tool_flag", "UIButton_Sign", "Shovel", "GameBoard_Button_Sign_Text", False),
    ])


BG_TOP, BG_BOTTOM = (205, 239, 252), (140, 208, 238)  # the picture's gradient, top and bottom rows


def background():
    # The picture keeps its shape in the middle of any screen; beyond it, its gradient goes on in
    # bands of 40 of its 960 rows (the outer two run on to the screen's edges).
    bands = []
    for i, top in enumerate(range(0, 960, 40)):
        f = (top + 20) / 960
        rgb = [round((a + (b - a) * f) / 255, 3) for a, b in zip(BG_TOP, BG_BOTTOM)]
        y_top = 480 - top + (600 if top == 0 else 0)
        y_bottom = 480 - top - 40 - (600 if top == 920 else 0)
        bands.append(node("Band%d" % i, {"anchorMin": [0, 0.5], "anchorMax": [1, 0.5], "pivot": [0.5, 1],
                                         "sizeDelta": [0, y_top - y_bottom], "anchoredPosition": [0, y_top]},
                          [{"type": "Image", "sprite": "Sprites/white", "color": rgb + [1], "raycastTarget": False}]))
    picture = node("Picture", rect(size=SCREEN),
                   [{"type": "Image", "sprite": "Sprites/game_bg", "raycastTarget": False}])
    return node("Background", rect(size=SCREEN), [{"type": "FullScreen"}], bands + [picture])


# The screen's own panel stays inside the safe area: the bar below a notch, the tools above the
# home indicator.
SAFE = {"type": "FullScreen", "ExtendToTop": False, "ExtendToBottom": False, "ExtendToLeft": False,
        "ExtendToRight": False}


def screen(name, columns, rows, mines):
    return node(name, rect(size=SCREEN), [SAFE, {"type": "FocusRoot"}, {"type": name}], [
        background(),
        top(name, mines),
        board(columns, rows),
        tools(),
        back(),
    ])


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: make_boards.py RESOURCE_ROOT")
    out = os.path.join(sys.argv[1], "UI")
    os.makedirs(out, exist_ok=True)
    for name, columns, rows, mines in read_boards():
        path = os.path.join(out, name + ".template.json")
        data = json.dumps(screen(name, columns, rows, mines), separators=(",", ":"))
        with open(path + ".tmp", "w", encoding="utf-8") as f:
            f.write(data + "\n")
        os.replace(path + ".tmp", path)


if __name__ == "__main__":
    main()
