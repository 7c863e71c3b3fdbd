"""A scripted tour of every screen of the game, for the layout tests: the attract pages
with the status line showing, the options page, play with a seven-digit score, both
message lines and the shield up (at the home zoom, with the debug lines and zoomed
in), the pause and the two questions it asks (Esc's and Q's), play in a demo with its
caption, the game-over view, name entry with a 32-character name (by the keyboard and by
the gamepad) and with the widest one, and the Hall of Gromble that keeps it, with every row marked for its replay, and in a
demo. At each stop the script calls `at(screen)` for the lines to run there (a
`layout`, a `screenshot`, a resize and a frame, ...)."""

# 32 characters, none of them a key that does more than type in name entry (B, E, F),
# and the widest name there is.
LONG_NAME = "ACDGHIJKLMNOPQRSTUVWXYZ012345678"
WIDEST_NAME = "W" * 32
SCORE = 1247617

ATTRACT_PAGES = ["hall", "key help", "enemy table", "credits", "tagline"]


def tour(at, seed=7):
    """The script's lines; at(screen) gives the lines for each stop."""
    lines = ["seed %d" % seed, "frame", "advance 3.5", "key 4 press"]
    for page, name in enumerate(ATTRACT_PAGES):
        lines.append(f"set attractPage {page}")
        lines += at(name)
    lines += ["key O press"] + at("options") + ["key O press"]
    lines += ["key P press",
              "set drifterCap 0", "set swarmChance 2147483647", "set pickupChance 2147483647",
              "set specialChance 2147483647",
              f"set score {SCORE}", f"set lastSeenScore {SCORE}",
              f"call SetScoreDisplay 0 {SCORE}", "set level 12",
              "ticks 70", "key UP down", "ticks 10", "key E press", "key 4 press"]
    lines += at("play")
    lines += ["key F press"] + at("play with the debug lines") + ["key F press"]
    lines += ["key KP_PLUS press"] * 20 + at("play zoomed in") + ["key KP_MINUS press"] * 20
    lines += ["key UP up", "ticks 2", "key P press"] + at("paused") + ["key P press"]
    lines += ["key ESC press"] + at("asked to quit") + ["key P press"]
    lines += ["set debugKeys false", "key Q press"] + at("asked to end")
    lines += ["key P press", "set debugKeys true"]
    lines += ["set demo true"] + at("play in a demo") + ["set demo false"]
    lines += ["key Q press", "ticks 20"] + at("game over")
    lines += ["ticks 90", "advance 3.5", f"type {LONG_NAME}"] + at("name entry")
    # The gamepad's d-pad up (OnPad 6) picks A after the name.
    lines += ["call OnPad 6 true", "call OnPad 6 false"] + at("name entry by the gamepad")
    lines += ["key BACKSPACE press"] * len(LONG_NAME) + [f"type {WIDEST_NAME}"]
    lines += at("name entry, the widest name")
    lines += ["key ENTER press", "set attractPage 0"] + at("hall with the widest name")
    lines += ["set replayMarks 1023", "key DOWN press", "key DOWN press"]
    lines += at("hall with replays") + ["set replayMarks 0"]
    lines += ["set demo true"] + at("hall in a demo")
    return lines
