#pragma once

namespace tumbrelin {

class Scene;

/// Adds what lasts from the start scene to the end of the run: the foundation's services, `GameData` and the
/// controllers' `FocusRing`.
void AddLastingObjects(Scene& scene);

/// For going straight into a game: adds those, and does at once what the start scene takes its time over.
void StartWithoutIntro(Scene& scene);

}  // namespace tumbrelin
