"""Sprites of the level frame and the pages around it: the stamina page's markers and its greyed
video icon, the safe box's panels."""

import icons
import kit
import palette as pal
from svg import Svg


def marker_slot():
    """The empty well of one video marker on the stamina page, 96 across; the lit marker
    (icon_stamina) is drawn over it."""
    s = Svg(96, 96)
    kit.well(s, 4, 4, 88, 88, 44)
    return s


def build():
    return {
        "UI/icon_video_grey": icons.icon_video(pal.GREY),
        "UI/marker_slot": marker_slot(),
    }
