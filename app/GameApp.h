// Builds the game from content and runs its loop, headless or in a window.
#pragma once

#include <string>

#include "app/Options.h"

namespace engine {
class AssetDatabase;
class Container;
class Scene;
class TypeRegistry;
}  // namespace engine

namespace Quellar {

/// Registers every engine and framework type the content may name (once per process).
void RegisterEverything(engine::TypeRegistry& types);

/// Builds the start scene: loads its template, runs its scene context under `project`, then activates
/// it. Throws `engine::ContentError` for bad content.
void BuildStartScene(engine::AssetDatabase& assets, engine::Scene& scene, engine::Container& project);

/// Runs the game as `options` say and returns the process exit code: 0 after a clean run, 1 when the
/// content (the start scene, or the assets its first state loads) or a file named on the command line
/// is bad (the message goes to standard error).
int RunGame(const Options& options);

}  // namespace Quellar
