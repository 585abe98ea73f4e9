// Registration of the panels, buttons, text objects and the view controller that content names.
#pragma once

namespace engine {
class TypeRegistry;
}

namespace Corvane {

/// Registers the UI and view types, and the paramless operations of the panels for event lists.
void RegisterUiTypes(engine::TypeRegistry& types);

}  // namespace Corvane
