#!/usr/bin/env python3
"""Writes squishy_round.txt: a first start's finger through a whole squishy round, from the
model choice to the result screen's next button. The first three steps are those of
squishy_first_steps.py; the finish and result buttons' places come from the screens'
layouts, the other touches land on the toy or the stage.

    python3 tests/e2e/replays/squishy_round.py
"""
from squishy_first_steps import first_steps
from touches import Finger, layout, rect_centre

# The colour list's entries, left to right (the first five are in view).
COLOURS = {"pink": (88, 149), "orange": (230, 149), "yellow": (372, 149), "green": (514, 149), "mint": (655, 149)}


def main():
    finish = rect_centre(layout("Level/levelView.tpl"), "bottom/btn_finish")
    next_button = rect_centre(layout("Result/resultView.tpl"), "center/btn_next")
    finger = Finger("A first start through a whole squishy round (written by squishy_round.py).")
    first_steps(finger, finish)
    finger.tap(830, COLOURS["mint"], "part colouring: mint for the body")
    finger.stroke(850, 890, (250, 640), (500, 600), "a stroke across the body")
    finger.tap(910, finish, "finish: the body is filled; the parts with presets were done at once; the photo is taken")
    finger.tap(1000, COLOURS["yellow"], "free drawing: yellow")
    for i, at in enumerate([(375, 620), (280, 700), (470, 540)]):
        finger.tap(1020 + 30 * i, at, "a spot on the toy")
    finger.tap(1130, finish, "finish: on to the end stage")
    finger.tap(1240, (375, 760), "a quick tap throws the toy")
    finger.tap(1700, next_button, "the result screen: next")
    finger.write("squishy_round.txt")


if __name__ == "__main__":
    main()
