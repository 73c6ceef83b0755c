"""Draws every picture of the widget kit into the folder given as the argument. Run it with scripts/artwork.

The sizes of the pictures, and the radii at which the code puts the rings of dots, are fixed by src/uikit/controls.
Whatever turns with a knob is drawn pointing up and without side light.
"""

import sys
from collections import namedtuple
from pathlib import Path

import numpy as np

from canvas import BLACK, LIGHT, WHITE, Canvas, cover, facing, mix, outline, ramp, rgb

# The code turns this hue of 21 degrees into green (+80), lime (+60), amber (+25) and red (-20, -25).
EMBER = rgb(0xFA7A33)
EMBER_DEEP = rgb(0x7A2C02)
EMBER_CORE = rgb(0xFFB48C)

Finish = namedtuple("Finish", "skirt_low skirt_high face_low face_high sheen rim")

GRAPHITE = Finish(rgb(0x191B1F), rgb(0x585D68), rgb(0x292C32), rgb(0x4B505A), sheen=0.09, rim=0.6)
PORCELAIN = Finish(rgb(0x74777E), rgb(0xF1F2F4), rgb(0xC3C5CA), rgb(0xE9EAEC), sheen=0.30, rim=1.0)
ALUMINIUM = Finish(rgb(0x5C6068), rgb(0xE4E7EC), rgb(0x9DA1A9), rgb(0xC9CCD2), sheen=0.60, rim=1.0)
SOCKET = rgb(0x0B0C0E)


def cast_shadow(c, radius, height):
    """The shadow of a round thing standing that high on the panel: a wide soft one and a tight dark one."""
    c.glow(c.disc(radius * 0.97, -LIGHT[0] * height, -LIGHT[1] * height), BLACK, height * 1.5, 0.45)
    c.glow(c.disc(radius + height * 0.05, y=height * 0.15), BLACK, height * 0.3, 0.65)


def spun_sheen(c, radius):
    """The bright fans that light draws on a surface finished on a lathe."""
    angle = c.angle - np.arctan2(LIGHT[0], -LIGHT[1]) + 0.35
    fans = np.cos(angle) ** 10 + 0.35 * np.sin(angle) ** 16
    return fans * ramp(c.radius, 0, radius * 0.12)


def turned_body(c, radius, face_radius, finish):
    """A tapered skirt, a polished rim and a slightly dished face."""
    body, face = c.disc(radius), c.disc(face_radius)
    line = max(radius * 0.028, 1.3)

    c.fill(body, mix(finish.skirt_low, finish.skirt_high, ((1 + facing(body)) / 2) ** 1.6))
    c.fill(body, BLACK, 0.30 * ramp(c.radius, face_radius, radius))
    c.fill(outline(body, line * 0.7), BLACK, 0.55)

    c.fill(face, mix(finish.face_low, finish.face_high, ramp(c.towards_light, -face_radius * 1.2, face_radius * 1.2)))
    c.fill(face, WHITE, finish.sheen * spun_sheen(c, radius))
    c.fill(outline(face, line * 1.2), WHITE, finish.rim * 0.16)
    c.bevel(face, line * 1.2, finish.rim, 0.25)


def knob_body(size, radius, finish):
    c = Canvas(size)
    cast_shadow(c, radius, radius * 0.2)
    turned_body(c, radius, radius * 0.82, finish)
    return c


def grip(c, inner, outer, count, opacity):
    """Flutes round a skirt."""
    band = cover(np.maximum(c.radius - outer, inner - c.radius), 1.5)
    c.paint(BLACK, opacity * band * ramp(np.cos(c.angle * count), 0.0, 0.9))


def pointer(c, inner, outer, half_width):
    """A lit inlay in a dark slot, so that it reads on light and on dark faces."""
    inlay = c.box(half_width, (outer - inner) / 2, half_width, y=-(outer + inner) / 2)
    c.glow(inlay - half_width * 0.4, EMBER, half_width * 2.2, 0.22)
    c.fill(inlay - half_width * 0.3, BLACK, 0.5)
    c.fill(inlay, mix(EMBER, EMBER_CORE, 0.75 * ramp(inlay, -half_width * 0.3, -half_width * 1.1)))


def knob_indicator(size, radius, half_width, flutes):
    c = Canvas(size)
    grip(c, radius * 0.84, radius * 0.98, flutes, 0.30)
    pointer(c, radius * 0.26, radius * 0.96, half_width)
    return c


def metal_body():
    c = Canvas(370)
    cast_shadow(c, 122, 20)
    turned_body(c, 122, 100, ALUMINIUM)
    return c


def metal_cap():
    """The knurl and the lathe's rings. It is sheer, so that the body's reflections stay put while it turns."""
    c = Canvas(370)
    grip(c, 103, 121, 44, 0.55)
    rings = 0.5 + 0.5 * np.sin(c.radius * 1.3) * np.sin(c.radius * 0.37)
    c.fill(c.disc(95), BLACK, 0.10 * rings)
    return c


def metal_indicator():
    c = Canvas(370)
    c.fill(c.box(10, 36, 10, y=-58), SOCKET, 0.85)
    pointer(c, 26, 90, 6)
    return c


def unlit_dot():
    """A sheer middle grey, which is equally quiet on dark and on light panels."""
    c = Canvas(81)
    c.fill(c.disc(6.8), rgb(0x888D98), 0.52)
    return c


def light(c, radius, reach):
    c.paint(EMBER, 0.42 * ramp(c.radius, reach, 0) ** 2.5)
    c.fill(c.disc(radius), mix(EMBER, EMBER_CORE, 0.8 * ramp(c.radius, radius * 0.85, 0)))


def lit_dot():
    c = Canvas(81)
    c.fill(c.disc(9.8), EMBER_DEEP)  # holds the dot's edge on a light panel
    light(c, 7.2, 26)
    return c


LAMP_RADIUS = 10


def lamp_glint(c, opacity):
    c.glow(c.disc(2.6, -2.2, -4.4), WHITE, 2.2, opacity)


def dark_lamp():
    c = Canvas(81)
    socket(c, c.disc(LAMP_RADIUS + 3), 1.6)
    c.fill(c.disc(LAMP_RADIUS), mix(rgb(0x1D1F23), rgb(0x41454D), ramp(c.towards_light, LAMP_RADIUS, -LAMP_RADIUS)))
    lamp_glint(c, 0.35)
    return c


def lit_lamp():
    c = Canvas(81)
    light(c, LAMP_RADIUS, 40)
    lamp_glint(c, 0.6)
    return c


def socket(c, shape, lip):
    """A recess in the panel, with a lip that catches the light on its far side."""
    c.fill(shape - lip, WHITE, 0.10 + 0.16 * np.maximum(-facing(shape), 0))
    c.fill(shape, mix(SOCKET, rgb(0x1C1E22), ramp(shape + 5 * facing(shape), -1, -18)), 0.78)


def switch_track(vertical):
    """A whole track of two 39-pixel caps and a middle, centred where the code slides the handle."""
    c = Canvas(95, 154, origin=(47, 77)) if vertical else Canvas(154, 95, origin=(77, 44))

    socket(c, c.box(34, 72, 34) if vertical else c.box(72, 34, 34), 4)
    return c


def switch_handle():
    c = Canvas(95, origin=(43, 42))
    cast_shadow(c, 30, 5)
    turned_body(c, 30, 25, ALUMINIUM)
    return c


def round_button(size, pressed, lit=None):
    """A button in a socket; with a lamp in its face unless lit is None."""
    c = Canvas(size)
    radius = size * 0.33
    socket(c, c.disc(radius + 2.2), 1)

    if lit:
        c.glow(outline(c.disc(radius + 2), 3), EMBER, 7, 0.45)
        c.fill(c.disc(radius + 1.8), EMBER)

    turned_body(c, radius, radius * 0.88, GRAPHITE)

    if lit:
        light(c, size * 0.065, size * 0.3)
    elif lit is not None:
        c.fill(c.disc(size * 0.08), SOCKET, 0.8)
        c.fill(c.disc(size * 0.055), rgb(0x565A63))

    if pressed:
        c.fill(c.disc(radius), BLACK, 0.2 + 0.3 * ramp(c.towards_light, 0, radius))

    return c


def slider_track():
    c = Canvas(220, 16)
    socket(c, c.box(106, 5.5, 5.5), 1.5)
    return c


def slider_thumb():
    c = Canvas(83, 53, origin=(41.5, 24))
    cap = c.box(33, 18, 5)
    c.glow(c.box(33, 18, 6, x=0.5, y=4), BLACK, 6, 0.6)
    c.fill(cap - 1, BLACK, 0.7)
    c.fill(cap, mix(GRAPHITE.face_low, GRAPHITE.skirt_high, ramp(c.y, 22, -22)))
    c.bevel(cap, 1.6, GRAPHITE.rim, 0.3)

    for x in (-23, -14, 14, 23):
        c.fill(c.box(1.2, 11, 1.2, x=x), BLACK, 0.45)

    pointer(c, -14, 14, 2.6)
    return c


def slices(canvas, names, cap):
    """Cuts a track along its longer side into a cap, a middle and a cap."""
    image = canvas.image()
    cuts = (0, cap, max(image.size) - cap, max(image.size))

    for name, start, end in zip(names, cuts, cuts[1:]):
        is_wide = image.width > image.height
        yield name, image.crop((start, 0, end, image.height) if is_wide else (0, start, image.width, end))


def pictures():
    whole = {
        "small_knob__dark": knob_body(361, 94, GRAPHITE),
        "small_knob__light": knob_body(361, 94, PORCELAIN),
        "small_knob__indicator": knob_indicator(361, 94, 7.5, 24),
        "large_knob__dark": knob_body(800, 157, GRAPHITE),
        "large_knob__light": knob_body(800, 157, PORCELAIN),
        "large_knob__indicator": knob_indicator(405, 157, 9, 36),
        "metal_knob__body": metal_body(),
        "metal_knob__cap": metal_cap(),
        "metal_knob__indicator": metal_indicator(),
        "little_light__on": lit_dot(),
        "little_light__off": unlit_dot(),
        "limiter_lamp__on": lit_lamp(),
        "limiter_lamp__off": dark_lamp(),
        "switch__knob": switch_handle(),
        "push_button__normal": round_button(85, pressed=False),
        "push_button__pressed": round_button(85, pressed=True),
        "big_push_button__normal": round_button(69, pressed=False, lit=False),
        "big_push_button__pressed": round_button(69, pressed=True, lit=False),
        "big_push_button__enabled__normal": round_button(69, pressed=False, lit=True),
        "big_push_button__enabled__pressed": round_button(69, pressed=True, lit=True),
        "slider__knob__hori": slider_thumb(),
    }

    yield from ((name, canvas.image()) for name, canvas in whole.items())
    yield from slices(switch_track(False), [f"switch__off__{part}" for part in ("left", "mid", "right")], 39)
    yield from slices(switch_track(True), [f"switch__vert__off__{part}" for part in ("top", "mid", "bottom")], 39)
    yield from slices(slider_track(), [f"slider__track__hori__{part}" for part in ("bottom", "mid", "top")], 16)


if __name__ == "__main__":
    for picture_name, picture in pictures():
        picture.save(Path(sys.argv[1]) / f"{picture_name}.png", optimize=True)
