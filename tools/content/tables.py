"""Writing the game's text tables: one "[ID]" header per record, then name=value lines."""

from decimal import Decimal


def quoted(text):
    """A text column: the game strips the first and the last character."""
    if '"' in text or "=" in text or "\n" in text:
        raise ValueError("text column cannot hold quotes, '=' or line feeds: %r" % text)
    return '"' + text + '"'


def decimal_text(value):
    """A gold amount as a quoted plain decimal (never an exponent), as the weapon model parses it."""
    if not isinstance(value, Decimal):
        raise TypeError("gold amounts are Decimal values")
    text = format(value, "f")
    if "." in text:
        text = text.rstrip("0").rstrip(".")
    return quoted(text)


def float_text(value, places=2):
    """A float column with '.' as decimal point and at least one decimal place."""
    text = "%.*f" % (places, value)
    text = text.rstrip("0")
    return text + "0" if text.endswith(".") else text


def render(records):
    """records: a list of (record ID, list of (column, value text)). Every record has the same columns."""
    if not records:
        raise ValueError("a table needs at least one record")
    columns = [name for name, _ in records[0][1]]
    seen = set()
    lines = []
    for key, values in records:
        if key in seen:
            raise ValueError("record %s appears twice" % key)
        seen.add(key)
        if [name for name, _ in values] != columns:
            raise ValueError("record %s does not have the columns of the first record" % key)
        lines.append("[%s]" % key)
        lines.extend("%s=%s" % (name, value) for name, value in values)
        lines.append("")
    return "\n".join(lines)
