#!/usr/bin/env python3
"""Writes squishy_round.txt: a first start's finger through a whole squishy round, from the
model choice to the result screen's next button. The first three steps are those of
squishy_first_steps.py; the finish and result buttons' places come from the screens'
layouts, the other touches land on the toy or the stage.

    python3 tests/e2e/replays/squishy_round.py
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from squishy_first_steps import ROOT, rect_centre  # noqa: E402


def layout(path):
    with open(os.path.join(ROOT, "assets/bundles", path), encoding="utf-8") as f:
        return json.load(f)


# The colour list's entries, left to right (the first five are in view).
COLOURS = {"pink": (88, 149), "orange": (230, 149), "yellow": (372, 149), "green": (514, 149), "mint": (655, 149)}


def main():
    finish = rect_centre(layout("Level/levelView.tpl"), "bottom/btn_finish")
    next_button = rect_centre(layout("Result/resultView.tpl"), "center/btn_next")
    work = (375, 814)  # over the toy, clear of the item list and the bars
    lines = ["# A first start through a whole squishy round (written by squishy_round.py).",
             "# frame touch phase x y  (screen pixels, y up)"]

    def tap(frame, at, note):
        lines.append(f"# {note}")
        lines.append(f"{frame} 0 began {at[0]} {at[1]}")
        lines.append(f"{frame + 4} 0 ended {at[0]} {at[1]}")

    def hold(start, end, at, note):
        lines.append(f"# {note}")
        lines.append(f"{start} 0 began {at[0]} {at[1]}")
        for f in range(start + 1, end):
            lines.append(f"{f} 0 moved {at[0] + f % 2} {at[1]}")
        lines.append(f"{end} 0 ended {at[0]} {at[1]}")

    def stroke(start, end, a, b, note):
        lines.append(f"# {note}")
        lines.append(f"{start} 0 began {a[0]} {a[1]}")
        for f in range(start + 1, end):
            t = (f - start) / (end - start)
            lines.append(f"{f} 0 moved {round(a[0] + (b[0] - a[0]) * t)} {round(a[1] + (b[1] - a[1]) * t)}")
        lines.append(f"{end} 0 ended {b[0]} {b[1]}")

    tap(200, finish, "the model choice: the first model (owned) is on show; finish")
    hold(240, 350, work, "the wrapper: held and rubbed until it has torn off")
    hold(400, 680, work, "the soap: held while the cup tilts past 90 degrees and pours")
    tap(830, COLOURS["mint"], "part colouring: mint for the body")
    stroke(850, 890, (250, 640), (500, 600), "a stroke across the body")
    tap(910, finish, "finish: the body is filled; the parts with presets were done at once; the photo is taken")
    tap(1000, COLOURS["yellow"], "free drawing: yellow")
    for i, at in enumerate([(375, 620), (280, 700), (470, 540)]):
        tap(1020 + 30 * i, at, "a spot on the toy")
    tap(1130, finish, "finish: on to the end stage")
    tap(1240, (375, 760), "a quick tap throws the toy")
    tap(1700, next_button, "the result screen: next")
    with open(os.path.join(HERE, "squishy_round.txt"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
