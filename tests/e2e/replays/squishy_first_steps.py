#!/usr/bin/env python3
"""Writes squishy_first_steps.txt: a first start's finger through the squishy toy's first
three steps. The finish button's place comes from the level screen's layout; the other
touches land on the work place above the item list.

    python3 tests/e2e/replays/squishy_first_steps.py
"""
from touches import Finger, layout, rect_centre

WORK = (375, 814)  # over the toy, clear of the item list and the bars


def first_steps(finger, finish):
    """The model choice, the wrapper and the soap, as a first start meets them."""
    finger.tap(200, finish, "the model choice: the first model (owned) is on show; finish")
    finger.hold(240, 350, WORK, "the wrapper: held and rubbed until it has torn off")
    finger.hold(400, 680, WORK, "the soap: held while the cup tilts past 90 degrees and pours")


def main():
    finish = rect_centre(layout("Level/levelView.tpl"), "bottom/btn_finish")
    finger = Finger("A first start through the squishy toy's first three steps (written by squishy_first_steps.py).")
    first_steps(finger, finish)
    finger.write("squishy_first_steps.txt")


if __name__ == "__main__":
    main()
