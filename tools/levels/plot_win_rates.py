#!/usr/bin/env python3
"""Turns the lines of `lumora-levels play`, on standard input, into an SVG chart on standard output."""

import json
import sys

BAR, LEFT, TOP, HEIGHT = 3.2, 44, 34, 220
CAVE_GAP = 6
BAND = 20
INK, GRID, LEVEL, BOSS, BONUS = "#444", "#ddd", "#4a8fd4", "#d4574a", "#8a5fc9"


def win_rate(result):
    """Only three stars earn a bonus level's prize."""
    return result["threeStars" if result["id"] < 0 else "wins"] / result["runs"]


def label(x, y, text, anchor="middle", colour=INK):
    return f'<text x="{x:.1f}" y="{y:.1f}" text-anchor="{anchor}" fill="{colour}">{text}</text>'


def chart(results):
    last = max(0, *(result["id"] for result in results))

    def left_of(level):
        return LEFT + BAR * (level - 1 if level > 0 else last + CAVE_GAP - level)

    right = max(left_of(result["id"]) for result in results) + BAR
    bottom = TOP + HEIGHT
    yield (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {right + 12:.0f} {bottom + 26}" '
           'font-family="sans-serif" font-size="12">')
    yield '<rect width="100%" height="100%" fill="#fff"/>'
    yield label(LEFT, 18, f'Plays won, of {results[0]["runs"]} on each level', "start")
    yield label(right - 170, 18, "bosses", "end", BOSS)
    yield label(right, 18, "bonus levels: three stars", "end", BONUS)
    for percent in range(0, 101, 20):
        y = bottom - HEIGHT * percent / 100
        yield f'<path d="M{LEFT} {y}H{right:.1f}" stroke="{GRID}"/>' + label(LEFT - 6, y + 4, f"{percent}%", "end")
    for level in range(BAND, last + 1, BAND):
        yield label(left_of(level), bottom + 17, level)
    for result in results:
        level, height = result["id"], HEIGHT * win_rate(result)
        colour = BONUS if level < 0 else BOSS if level % BAND == 0 else LEVEL
        yield f'<path d="M{left_of(level):.1f} {bottom}v-{height:.1f}h{BAR - 0.7:.1f}V{bottom}" fill="{colour}"/>'
    yield "</svg>"


if __name__ == "__main__":
    print("\n".join(chart([json.loads(line) for line in sys.stdin])))
