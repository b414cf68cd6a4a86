"""Where a lock's dials, its plate's windows and a clue's values go, for every room: cells
laid row by row, dial 1 first, each row centred, so that a clue and its lock put value i in
the same place."""


def centred(k, per_row, cx, cy, pitch, row_h):
    """(x, y, row) of each of k cells in rows of per_row, each row centred on cx and the
    rows on cy."""
    rows = (k + per_row - 1) // per_row
    out = []
    for i in range(k):
        r, c = divmod(i, per_row)
        in_row = min(per_row, k - r * per_row)
        out.append((cx + (c - (in_row - 1) / 2) * pitch, cy + (r - (rows - 1) / 2) * row_h, r))
    return out


def plate_windows(k, per_row, x, y, w, h):
    """(left, top, width, height) of each of k windows on a plate (x, y, w, h), within its
    6-pixel rim, row by row."""
    rows = (k + per_row - 1) // per_row
    cw, ch = (w - 12) / per_row, (h - 12) / rows
    return [(x + 6 + cw * (i % per_row), y + 6 + ch * (i // per_row), cw, ch) for i in range(k)]
