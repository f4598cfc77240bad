/*
 * Declares the function that fills the start scene with its objects.
 */
#pragma once

namespace tumbrelin {

class Scene;

void BuildStartScene(Scene& scene);

}  // namespace tumbrelin
