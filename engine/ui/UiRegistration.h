// Hooks the UI into the data layer: the authored UI components and the font, sprite and sprite sheet kinds.
#pragma once

namespace engine {

class AssetDatabase;
class TypeRegistry;

/// Registers `RectTransform` (a transform) and every authored UI component by name: `Canvas`,
/// `CanvasGroup`, `RectMask`, `LayoutElement`, `HorizontalLayoutGroup`, `VerticalLayoutGroup`,
/// `GridLayoutGroup`, `ContentSizeFitter`, `UiImage`, `Text`, `Button`, `Toggle`, `Slider`, `ScrollRect`,
/// `SoftShadow`, `ShineEffect`, `UiRotator`, `UiParticleSystem`, `UiParticleAttractor`, `UiParticleHost`.
void RegisterUiTypes(TypeRegistry& types);

/// Registers the UI's file kinds (see docs/content.md): ".ttf" and ".otf" files become `FontAsset`s,
/// ".png" files `SpriteAsset`s (the whole image, named after the file) and JSON files of the kind
/// "spritesheet" `SpriteSheetAsset`s. A file that is not what its kind says is refused with a
/// `ContentError` naming it, and for sheets the JSON location of the fault.
void RegisterUiLoaders(AssetDatabase& assets);

}  // namespace engine
