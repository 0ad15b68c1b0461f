"""Colour distance as people see it: CIEDE2000, colour-vision simulations and greyscale, and pictures read as arrays."""
import numpy as np
from PIL import Image

# Machado, Oliveira & Fernandes (2009), severity 1.0: each maps linear RGB to what a dichromat sees.
SIMULATIONS = {
    "protanopia": np.array([[0.152286, 1.052583, -0.204868],
                            [0.114503, 0.786281, 0.099216],
                            [-0.003882, -0.048116, 1.051998]]),
    "deuteranopia": np.array([[0.367322, 0.860646, -0.227968],
                              [0.280085, 0.672501, 0.047413],
                              [-0.011820, 0.042940, 0.968881]]),
    "tritanopia": np.array([[1.255528, -0.076749, -0.178779],
                            [-0.078411, 0.930809, 0.147602],
                            [0.004733, 0.691367, 0.303900]]),
}
# sRGB primaries with the D65 white.
RGB_TO_XYZ = np.array([[0.4124564, 0.3575761, 0.1804375],
                       [0.2126729, 0.7151522, 0.0721750],
                       [0.0193339, 0.1191920, 0.9503041]])
D65 = RGB_TO_XYZ.sum(axis=1)


def linear(srgb8):
    """8-bit sRGB values to linear light in 0..1."""
    c = np.asarray(srgb8, dtype=float) / 255.0
    return np.where(c <= 0.04045, c / 12.92, ((c + 0.055) / 1.055) ** 2.4)


def lab_from_linear(rgb):
    """Linear RGB (..., 3) to CIELAB under D65."""
    xyz = np.clip(rgb, 0.0, 1.0) @ RGB_TO_XYZ.T / D65
    f = np.where(xyz > (6 / 29) ** 3, np.cbrt(xyz), xyz / (3 * (6 / 29) ** 2) + 4 / 29)
    return np.stack([116 * f[..., 1] - 16, 500 * (f[..., 0] - f[..., 1]), 200 * (f[..., 1] - f[..., 2])], axis=-1)


def lab_as_seen(srgb8, condition):
    """CIELAB of 8-bit sRGB pixels as seen in a condition: "normal", "greyscale" or one of SIMULATIONS."""
    rgb = linear(srgb8)
    if condition == "greyscale":
        # A grey of the same luminance: what a monochrome screen or print keeps of the colour.
        rgb = np.repeat((rgb @ RGB_TO_XYZ[1])[..., None], 3, axis=-1)
    elif condition != "normal":
        rgb = rgb @ SIMULATIONS[condition].T
    return lab_from_linear(rgb)


def ciede2000(lab1, lab2):
    """CIEDE2000 colour difference (kL = kC = kH = 1) between arrays of CIELAB colours (..., 3)."""
    L1, a1, b1 = np.moveaxis(np.asarray(lab1, dtype=float), -1, 0)
    L2, a2, b2 = np.moveaxis(np.asarray(lab2, dtype=float), -1, 0)
    c_mean7 = ((np.hypot(a1, b1) + np.hypot(a2, b2)) / 2) ** 7
    g = 0.5 * (1 - np.sqrt(c_mean7 / (c_mean7 + 25.0 ** 7)))
    a1p, a2p = (1 + g) * a1, (1 + g) * a2
    c1p, c2p = np.hypot(a1p, b1), np.hypot(a2p, b2)
    h1p = np.where((a1p == 0) & (b1 == 0), 0.0, np.degrees(np.arctan2(b1, a1p)) % 360)
    h2p = np.where((a2p == 0) & (b2 == 0), 0.0, np.degrees(np.arctan2(b2, a2p)) % 360)

    delta_l = L2 - L1
    delta_c = c2p - c1p
    dh = h2p - h1p
    dh = np.where(dh > 180, dh - 360, np.where(dh < -180, dh + 360, dh))
    dh = np.where(c1p * c2p == 0, 0.0, dh)
    delta_h = 2 * np.sqrt(c1p * c2p) * np.sin(np.radians(dh / 2))

    l_mean = (L1 + L2) / 2
    c_mean = (c1p + c2p) / 2
    h_sum = h1p + h2p
    h_mean = np.where(c1p * c2p == 0, h_sum,
                      np.where(np.abs(h1p - h2p) <= 180, h_sum / 2,
                               np.where(h_sum < 360, (h_sum + 360) / 2, (h_sum - 360) / 2)))
    t = (1 - 0.17 * np.cos(np.radians(h_mean - 30)) + 0.24 * np.cos(np.radians(2 * h_mean))
         + 0.32 * np.cos(np.radians(3 * h_mean + 6)) - 0.20 * np.cos(np.radians(4 * h_mean - 63)))
    s_l = 1 + 0.015 * (l_mean - 50) ** 2 / np.sqrt(20 + (l_mean - 50) ** 2)
    s_c = 1 + 0.045 * c_mean
    s_h = 1 + 0.015 * c_mean * t
    rotation = np.radians(60 * np.exp(-(((h_mean - 275) / 25) ** 2)))
    c_mean_p7 = c_mean ** 7
    r_t = -2 * np.sqrt(c_mean_p7 / (c_mean_p7 + 25.0 ** 7)) * np.sin(rotation)
    return np.sqrt((delta_l / s_l) ** 2 + (delta_c / s_c) ** 2 + (delta_h / s_h) ** 2
                   + r_t * (delta_c / s_c) * (delta_h / s_h))


def read_png(path):
    """A PNG picture as an (height, width, channels) array of 0..255: RGB, or RGBA where it has transparency."""
    with Image.open(path) as picture:
        return np.asarray(picture.convert("RGBA" if "A" in picture.getbands() or "transparency" in picture.info else "RGB"),
                          dtype=np.int32)


def over_white(pixels):
    """RGB of an image composited over white, and which pixels it covers (not white, or not transparent)."""
    pixels = pixels.astype(float)
    if pixels.shape[-1] == 4:
        alpha = pixels[..., 3:] / 255.0
        rgb = np.rint(pixels[..., :3] * alpha + 255.0 * (1 - alpha))
        return rgb, pixels[..., 3] > 0
    return pixels, np.any(pixels != 255, axis=-1)


def mean_distance(picture1, picture2, condition, whole=False):
    """Mean CIEDE2000 over the pixels either picture covers (or over the whole pictures), both over white, as
    seen in the condition."""
    rgb1, covered1 = over_white(picture1)
    rgb2, covered2 = over_white(picture2)
    either = np.ones_like(covered1) if whole else covered1 | covered2
    return float(ciede2000(lab_as_seen(rgb1[either], condition), lab_as_seen(rgb2[either], condition)).mean())
