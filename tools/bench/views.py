"""What is measured: every scene as it plays, and the views that take more than a load to reach."""

from collections import namedtuple

# `steps` are driver commands, which lead from the freshly loaded scene to the view.
View = namedtuple("View", "name scene steps")

# One human, who plays at random, against three bots.
SET_UP = ["set PlayerNumers 1", "monkey seats"]
PAST_COUNTDOWN = "wait 4"

FURTHER_VIEWS = [
    View("Sumo/pause", "Sumo", [PAST_COUNTDOWN, "tap PauseGame"]),
    View("Sumo/end", "Sumo", ["set PlayerNumers 2", "load Sumo", "until GameEndButtons 300"]),
]


def views_of(scenes):
    views = []
    for scene in scenes:
        views += [View(scene, scene, [PAST_COUNTDOWN]), *(view for view in FURTHER_VIEWS if view.scene == scene)]
    return views
