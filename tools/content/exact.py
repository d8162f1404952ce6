"""Exact decimal helpers: the tables must come out the same on every machine, so no binary floats."""

from decimal import ROUND_HALF_UP, Decimal, getcontext

getcontext().prec = 60


def D(value):
    return Decimal(str(value))


def significant(value, digits=3):
    """Rounded to `digits` significant digits, and never below a whole number."""
    exponent = max(0, value.adjusted() - digits + 1)
    step = Decimal(1).scaleb(exponent)
    return (value / step).quantize(Decimal(1), rounding=ROUND_HALF_UP) * step


def whole(value):
    return int(value.quantize(Decimal(1), rounding=ROUND_HALF_UP))


def places(value, count):
    return value.quantize(Decimal(1).scaleb(-count), rounding=ROUND_HALF_UP)


def lerp(start, end, t):
    return D(start) + (D(end) - D(start)) * t
