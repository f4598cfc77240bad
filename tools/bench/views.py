"""What is measured: every scene as it plays, and the views that take more than a load to reach."""

from collections import namedtuple

# `steps` are driver commands, which lead from the freshly loaded scene to the view.
View = namedtuple("View", "name scene steps")

# One human, who plays at random, against three bots.
SET_UP = ["set PlayerNumers 1", "monkey seats"]
PAST_COUNTDOWN = "wait 4"

# Drawn all along, as the game draws every frame: what the menu loads ahead of time is loaded as it draws.
SHOP_HATS = ["set Coins 5000", "bench 2", "tap OnCustomize", "bench 1", "tap Kinds/Tab3", "bench 2"]
# Up the hats and down again, from the bottom of the list.
FLING_UP = ["touch 1 900 600", "wait 0.03", "touch 1 900 380", "wait 0.02", "touch 1 900 160", "lift 1"]
FLING_DOWN = ["touch 1 900 160", "wait 0.03", "touch 1 900 380", "wait 0.02", "touch 1 900 600", "lift 1"]

FURTHER_VIEWS = [
    View("MenuScene/shop hats, flung", "MenuScene", SHOP_HATS + FLING_UP),
    View("MenuScene/shop hats, flung back", "MenuScene", SHOP_HATS + FLING_UP + ["bench 2"] + FLING_DOWN),
    View("Sumo/pause", "Sumo", [PAST_COUNTDOWN, "tap PauseGame"]),
    View("Sumo/end", "Sumo", ["set PlayerNumers 2", "load Sumo", "until GameEndButtons 300"]),
]


def views_of(scenes):
    views = []
    for scene in scenes:
        views += [View(scene, scene, [PAST_COUNTDOWN]), *(view for view in FURTHER_VIEWS if view.scene == scene)]
    return views
