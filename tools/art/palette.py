"""The game's colours. docs/StyleGuide.md lists the same values; change both together."""

# Backgrounds
NAVY_DARK = "#0B1530"
NAVY = "#14274F"
NAVY_LIGHT = "#1F3B70"
TEAL = "#137A86"

# Outline of every sprite and of the engine's text
OUTLINE = "#141B2D"
WHITE = "#FFFFFF"

# Buttons: (light top, face, bottom edge)
GREEN = ("#8AF06A", "#3CC84A", "#1F8A30")
BLUE = ("#7CC4FF", "#2F8CFF", "#1A58B8")
RED = ("#FF8A70", "#F0443A", "#A81E22")
YELLOW = ("#FFE885", "#FFC23A", "#C7830C")
GREY = ("#C9D0D8", "#98A2AE", "#5E6774")
PURPLE = ("#D59BFF", "#A555F0", "#6A28B0")
ORANGE = ("#FFC078", "#FF9A2E", "#C25E0C")
CYAN = ("#B8FAFF", "#3FDFF0", "#1590B2")

GOLD = YELLOW
DIAMOND = CYAN
STAMINA = ("#C4FF7A", "#7BE34B", "#3A9E2A")
STAMINA_LOW = ORANGE

# Panels
PANEL_BORDER = ("#D8E8FF", "#9CC0F4", "#5F86C8")
PANEL_INNER = ("#22365E", "#1A2A4B", "#142140")
SLOT = ("#2B4373", "#213660", "#172849")

# Metals and finishes for icons
STEEL = ("#E4EBF3", "#A9B6C6", "#66758A")
WOOD = ("#D69A5C", "#A8672F", "#6E3E19")
CRATE = ("#A7B564", "#6F7F37", "#45511F")


def _rgb(color):
    color = color.lstrip("#")
    return tuple(int(color[i:i + 2], 16) for i in (0, 2, 4))


def _hex(rgb):
    return "#%02X%02X%02X" % tuple(max(0, min(255, int(round(c)))) for c in rgb)


def mix(a, b, t):
    ra, rb = _rgb(a), _rgb(b)
    return _hex([ra[i] + (rb[i] - ra[i]) * t for i in range(3)])


def lighten(color, t):
    return mix(color, "#FFFFFF", t)


def darken(color, t):
    return mix(color, "#000000", t)
