#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints the reference table of fsrs_test.cpp: FSRS-6 review histories worked out by hand from
the formulas of open-spaced-repetition's "The Algorithm" and py-fsrs 6 (default parameters,
desired retention 0.9, no learning or relearning steps, no fuzz), in days. It shares nothing
with the program's scheduler; run it to see where the table's figures come from."""
import math

W = [0.212, 1.2931, 2.3065, 8.2956, 6.4133, 0.8334, 3.0194, 0.001, 1.8722, 0.1666, 0.796,
     1.4835, 0.0614, 0.2629, 1.6483, 0.6014, 1.8729, 0.5425, 0.0912, 0.0658, 0.1542]
RETENTION = 0.9
DECAY = -W[20]
FACTOR = 0.9 ** (1 / DECAY) - 1
AGAIN, HARD, GOOD, EASY = 1, 2, 3, 4


def recall(elapsed, s):
    return (1 + FACTOR * max(0, elapsed) / s) ** DECAY


def interval(s):
    days = s / FACTOR * (RETENTION ** (1 / DECAY) - 1)
    return min(max(round(days), 1), 36500)


def d0(g):
    return W[4] - math.exp(W[5] * (g - 1)) + 1


def clamp_d(d):
    return min(max(d, 1.0), 10.0)


def step(card, g, day):
    """card: None (never reviewed) or (s, d, last_day). Returns the new card and the recall
    predicted at the moment of this review."""
    if card is None:
        return (max(W[g - 1], 0.001), clamp_d(d0(g)), day), 0.0
    s, d, last = card
    r = recall(day - last, s)
    if day - last < 1:
        inc = math.exp(W[17] * (g - 3 + W[18])) * s ** -W[19]
        if g >= GOOD:
            inc = max(inc, 1.0)
        s2 = s * inc
    elif g == AGAIN:
        long_term = W[11] * d ** -W[12] * ((s + 1) ** W[13] - 1) * math.exp((1 - r) * W[14])
        s2 = min(long_term, s / math.exp(W[17] * W[18]))
    else:
        penalty = W[15] if g == HARD else 1
        bonus = W[16] if g == EASY else 1
        s2 = s * (1 + math.exp(W[8]) * (11 - d) * s ** -W[9] * (math.exp((1 - r) * W[10]) - 1) * penalty * bonus)
    s2 = max(s2, 0.001)
    damped = d + (10 - d) * (-W[6] * (g - 3)) / 9
    d2 = clamp_d(W[7] * d0(EASY) + (1 - W[7]) * damped)
    return (s2, d2, day), r


HISTORIES = {
    "first Again": [(0, AGAIN)],
    "first Hard": [(0, HARD)],
    "first Good": [(0, GOOD)],
    "first Easy": [(0, EASY)],
    "Good on each due day": "follow",
    "Good then Again when due": [(0, GOOD), (2, AGAIN)],
    "forgotten then relearnt": [(0, GOOD), (2, AGAIN), (3, GOOD), (5, GOOD)],
    "twice on the first day": [(0, GOOD), (0, GOOD)],
    "Again twice on the first day": [(0, AGAIN), (0, AGAIN)],
    "Hard on the first day after Good": [(0, GOOD), (0, HARD)],
    "late by a month": [(0, GOOD), (30, GOOD)],
    "early, the next day": [(0, GOOD), (1, GOOD)],
    "Hard when due": [(0, GOOD), (2, HARD)],
    "Easy when due": [(0, GOOD), (2, EASY)],
    "Again after months": [(0, GOOD), (2, GOOD), (12, GOOD), (60, AGAIN)],
}


def run(history):
    card = None
    rows = []
    if history == "follow":
        day = 0
        history = []
        for _ in range(6):
            history.append((day, GOOD))
            card, r = step(card, GOOD, day)
            rows.append((day, GOOD, r, card))
            day += interval(card[0])
        return history, rows
    for day, g in history:
        card, r = step(card, g, day)
        rows.append((day, g, r, card))
    return history, rows


NAMES = {AGAIN: "Again", HARD: "Hard", GOOD: "Good", EASY: "Easy"}
for name, history in HISTORIES.items():
    history, rows = run(history)
    steps = ", ".join("{%d, TGrade::%s}" % (day, NAMES[g]) for day, g in history)
    s, d, last = rows[-1][3]
    r_before = rows[-1][2]
    r_later = recall(10, s)
    print('    {"%s", {%s}, %.9f, %.9f, %.9f, %d, %.9f},' % (name, steps, s, d, r_before, interval(s), r_later))
