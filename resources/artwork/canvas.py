"""A small painter for shaded shapes.

A shape is an array of signed distances to its edge, negative inside. A colour is an array whose last axis holds red,
green and blue from 0 to 1. Both may vary from pixel to pixel, which is all that the shading needs.
"""

import numpy as np
from PIL import Image

# The unit vector towards the light: above, and a little to the left.
LIGHT = (-0.26, -0.966)


def rgb(code):
    return np.array([(code >> 16) & 255, (code >> 8) & 255, code & 255]) / 255


BLACK = rgb(0x000000)
WHITE = rgb(0xFFFFFF)


def ramp(value, start, end):
    """Rises smoothly from 0 at start to 1 at end."""
    t = np.clip((value - start) / (end - start), 0, 1)
    return t * t * (3 - 2 * t)


def mix(first, second, share):
    share = np.asarray(share)[..., None]
    return first * (1 - share) + second * share


def cover(shape, softness=0.7):
    """How much of each pixel a shape covers; a large softness makes a shadow or a glow of it."""
    return ramp(shape, softness, -softness)


def outline(shape, width):
    """The band of a width just inside a shape's edge."""
    return np.abs(shape + width / 2) - width / 2


def facing(shape):
    """1 where a shape's edge faces the light, -1 where it faces away."""
    dy, dx = np.gradient(shape)
    return np.clip((dx * LIGHT[0] + dy * LIGHT[1]) / np.maximum(np.hypot(dx, dy), 1e-6), -1, 1)


class Canvas:
    """A transparent picture whose coordinates start at a given origin, by default its centre."""

    def __init__(self, width, height=None, origin=None):
        height = height or width
        origin = origin or (width / 2, height / 2)
        self.x, self.y = np.meshgrid(np.arange(width) + 0.5 - origin[0], np.arange(height) + 0.5 - origin[1])
        self.radius = np.hypot(self.x, self.y)
        self.angle = np.arctan2(self.x, -self.y)
        self.towards_light = self.x * LIGHT[0] + self.y * LIGHT[1]
        self.colour = np.zeros((height, width, 3))
        self.alpha = np.zeros((height, width))

    def box(self, half_width, half_height, corner, x=0, y=0):
        dx = np.abs(self.x - x) - half_width + corner
        dy = np.abs(self.y - y) - half_height + corner
        return np.hypot(np.maximum(dx, 0), np.maximum(dy, 0)) + np.minimum(np.maximum(dx, dy), 0) - corner

    def disc(self, radius, x=0, y=0):
        return np.hypot(self.x - x, self.y - y) - radius

    def paint(self, colour, opacity):
        self.colour = mix(self.colour, colour, opacity)
        self.alpha = self.alpha * (1 - opacity) + opacity

    def fill(self, shape, colour, opacity=1):
        self.paint(colour, cover(shape) * opacity)

    def glow(self, shape, colour, softness, opacity):
        self.paint(colour, cover(shape, softness) * opacity)

    def bevel(self, shape, width, light, shade):
        """Lights the edge of a raised shape. Negative strengths sink it instead."""
        slope = facing(shape) * np.sign(light)
        self.fill(outline(shape, width), WHITE, abs(light) * np.maximum(slope, 0) ** 2)
        self.fill(outline(shape, width), BLACK, abs(shade) * np.maximum(-slope, 0))

    def image(self):
        straight = self.colour / np.maximum(self.alpha, 1e-6)[..., None]
        pixels = np.rint(np.clip(np.dstack([straight, self.alpha]), 0, 1) * 255).astype(np.uint8)
        pixels[pixels[..., 3] == 0] = 0
        return Image.fromarray(pixels, "RGBA")
