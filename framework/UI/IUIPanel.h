// The small contracts of screen panels: the panel itself, exit buttons and a back panel.
#pragma once

#include <cstdint>
#include <vector>

namespace Corvane {

class AnimatorElement;
class BackPanel;
class UIButton;

/// A screen panel that the panel controller files and orders: an animated element with a sort key.
class IUIPanel {
public:
    virtual ~IUIPanel() = default;
    /// Set once hiding for removal has begun; such a panel no longer counts as open.
    virtual bool IsRemoving() const = 0;
    virtual void SetIsRemoving(bool removing) = 0;
    /// The sort key: a lower value stands further back on the canvas.
    virtual int32_t ParentOrder() const = 0;
    /// The element that shows and hides the panel; its object is the panel's object.
    virtual AnimatorElement& Element() = 0;
};

/// A panel with buttons that close it.
class IHasExitButtons {
public:
    virtual ~IHasExitButtons() = default;
    /// The buttons (valid within the call).
    virtual std::vector<UIButton*> ExitButtons() const = 0;
    /// Whether an exit hides the panel animated.
    virtual bool AnimatedExit() const = 0;
    virtual bool IsExiting() const = 0;
    virtual void SetIsExiting(bool exiting) = 0;
    /// Called before the exit hide starts.
    virtual void PreExit(UIButton& exitButton) = 0;
};

/// A panel with a button back to where it came from.
class IHasBackPanel {
public:
    virtual ~IHasBackPanel() = default;
    virtual BackPanel* GetBackPanel() const = 0;
    virtual void SetBackPanel(BackPanel* backPanel) = 0;
    virtual void HidePanel() = 0;
};

}  // namespace Corvane
