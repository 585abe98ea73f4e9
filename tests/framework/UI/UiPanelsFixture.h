// A scene with the panel controller on a canvas, panel templates under "UIPanels", and recording panels.
#pragma once

#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ContentFolder.h"
#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/TypeRegistry.h"
#include "engine/di/Container.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRegistration.h"
#include "framework/AssetLoading/AssetDatabase.h"
#include "framework/Controllers/LogController.h"
#include "framework/Controllers/StateController.h"
#include "framework/UI/UIButton.h"
#include "framework/UI/UIController.h"
#include "framework/UI/UIPanel.h"
#include "framework/UI/UIRegistration.h"

namespace Corvane::uitests {

// One journal serves the whole test program, since a static in an inline function is shared by all
// files that include it. It outlives each test, so the fixture empties it on construction.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

/// Shows and hides over its durations (scene time) and writes "<object> shown" / "<object> hidden";
/// its hide reports `m_hideReports` times.
class TimedAnimator : public BaseAnimator {
public:
    // A show reports once, whatever `m_hideReports` says.
    void ShowCallback(Action callback) override { Finish(m_showDuration, "shown", std::move(callback), 1); }
    void HideCallback(Action callback) override {
        Finish(m_hideDuration, "hidden", std::move(callback), m_hideReports);
    }
    template <class V>
    void VisitFields(V& v) {
        // The durations that the templates set belong to the base class, so without this call
        // their values would not reach the animator.
        BaseAnimator::VisitFields(v);
        v("m_hideReports", m_hideReports);
    }
    int m_hideReports = 1;

private:
    void Finish(float seconds, const char* what, Action callback, int reports) {
        // The line is built now and captured by value, so the delayed call does not need the
        // object's name later.
        const std::string line = GetObject().Name() + " " + what;
        engine::Tweens::DelayedCall(GetScene(), seconds, WhileAlive(*this, Action([line, callback, reports] {
                                        // Each report writes its line and then runs the callback,
                                        // all within one delayed call. With two reports the second
                                        // follows directly after the first, before the frame can
                                        // end. The lambda owns its copy of the callback, so it can
                                        // be invoked repeatedly.
                                        for (int i = 0; i < reports; ++i) {
                                            Journal().push_back(line);
                                            Invoke(callback);
                                        }
                                    })),
                                    this);
    }
};

// These classes add nothing; they differ only in type, which is what the controller files
// templates and panels under.
class ShopPanel : public UIPanel {};
class PausePanel : public UIPanel {};
class BackdropPanel : public UIPanel {};
class TwicePanel : public UIPanel {};
// The fixture neither registers this class nor writes a template for it, so asking for it must
// fail.
class MissingPanel : public UIPanel {};

/// A panel with exit buttons that notes `PreExit`.
class ExitPanel : public UIPanel, public IHasExitButtons {
public:
    std::vector<UIButton*> ExitButtons() const override {
        std::vector<UIButton*> buttons;
        for (const auto& button : m_exitButtons) {
            // The pointer is passed on unchecked, so a reference that resolves to nothing yields a
            // null entry. Callers have to test for it.
            buttons.push_back(button.Get());
        }
        return buttons;
    }
    bool AnimatedExit() const override { return m_animatedExit; }
    bool IsExiting() const override { return m_isExiting; }
    void SetIsExiting(bool exiting) override { m_isExiting = exiting; }
    void PreExit(UIButton& exitButton) override {
        Journal().push_back("pre exit " + exitButton.GetObject().Name());
    }

    template <class V>
    void VisitFields(V& v) {
        // The base visit brings in the fields common to panels, such as `m_childElements` and
        // `m_parentOrder`, which the templates set next to the exit fields.
        UIPanel::VisitFields(v);
        v("m_exitButtons", m_exitButtons);
        v("m_animatedExit", m_animatedExit);
    }

private:
    std::vector<engine::Ref<UIButton>> m_exitButtons;
    bool m_animatedExit = true;
    // This is state of the running panel and is left out of VisitFields, so a template cannot set
    // it.
    bool m_isExiting = false;
};

// The arguments are pasted in as raw JSON without escaping. Fields come without a leading comma,
// which is added only when there are some: PausePanel with "m_parentOrder": 5 gives {"$type":
// "PausePanel", "m_parentOrder": 5}. The panel component sits on the root object, and several
// children must be separated by commas.
inline std::string PanelTemplate(const std::string& type, const std::string& fields,
                                 const std::string& children = "") {
    return R"({"$kind": "template", "transform": {"$type": "RectTransform"},
        "components": [{"$type": ")" +
           type + "\"" + (fields.empty() ? "" : ", " + fields) + R"(}],
        "children": [)" +
           children + "]}";
}

class UiPanelsFixture : public ::testing::Test {
protected:
    UiPanelsFixture() {
        // The types have to be registered before Load at the end of the constructor, because the
        // templates name their components by type.
        engine::RegisterUiTypes(m_types);
        Corvane::RegisterUiTypes(m_types);
        m_types.Register<TimedAnimator>();
        m_types.Register<ShopPanel>();
        m_types.Register<PausePanel>();
        m_types.Register<BackdropPanel>();
        m_types.Register<TwicePanel>();
        m_types.Register<ExitPanel>();
        Journal().clear();
        const std::string body =
            R"({"name": "Body", "transform": {"$type": "RectTransform"}, "components": [{"$type": "TimedAnimator",
                "m_showDuration": 0.2, "m_hideDuration": 0.2}]})";
        m_content.Write("ui/shop.json", PanelTemplate("ShopPanel", R"("m_childElements": ["Body"])", body))
            .Write("ui/pause.json", PanelTemplate("PausePanel", R"("m_parentOrder": 5)"))
            .Write("ui/backdrop.json", PanelTemplate("BackdropPanel", R"("m_parentOrder": 0)"))
            .Write("ui/twice.json",
                   PanelTemplate("TwicePanel", R"("m_childElements": ["Body"])",
                                 R"({"name": "Body", "transform": {"$type": "RectTransform"}, "components": [
                                    {"$type": "TimedAnimator", "m_hideDuration": 0.1, "m_hideReports": 2}]})"))
            .Write("ui/exit.json",
                   PanelTemplate("ExitPanel", R"("m_exitButtons": ["Close"], "m_childElements": ["Body"])",
                                 R"({"name": "Close", "transform": {"$type": "RectTransform"}, "components": [
                                    {"$type": "Button"}, {"$type": "UIButton", "m_button": "Close"}]},
                                    {"name": "Body", "transform": {"$type": "RectTransform"}, "components": [
                                    {"$type": "TimedAnimator", "m_hideDuration": 0.2}]})"));
        WriteLabels({"ui/shop", "ui/pause", "ui/backdrop", "ui/twice", "ui/exit"});

        engine::SceneObject& services = scene.CreateObject("Services");
        container.BindInstance(services.AddComponent<LogController>());
        container.BindInstance(services.AddComponent<StateController>());
        controller = &services.AddComponent<UIController>();
        canvas = &engine::Canvas::Create(scene, "Canvas");
        controller->SetCanvas(*canvas);
        container.BindInstance(*controller);
        container.Start();
        Load();
    }

    void WriteLabels(const std::vector<std::string>& addresses) {
        // The list is quoted and joined, so ui/shop and ui/exit become {"UIPanels": ["ui/shop",
        // "ui/exit"]}. The whole file is rewritten: an address left out is no longer under the
        // label, though its own file remains. Nothing changes for the controller until Load runs.
        std::string list;
        for (const std::string& address : addresses) {
            list += (list.empty() ? "\"" : ", \"") + address + "\"";
        }
        m_content.Write("labels.json", "{\"UIPanels\": [" + list + "]}");
    }
    /// Loads the label afresh and hands it to the controller.
    void Load() {
        // The new loader takes the place of the old one before anything is loaded, so the old one
        // is gone even when this load fails.
        m_loader = std::make_unique<engine::AssetDatabase>(m_content.Root(), &m_types);
        // This is the framework's class of the same name, wrapped around the engine's loader. It
        // lives only until the end of this method.
        AssetDatabase database(*m_loader);
        const engine::Task<void> loading = database.LoadAssets({"UIPanels"});
        // The task is not waited for; its outcome is read straight after the call. Rethrowing the
        // stored exception keeps its type, so a test can catch it as thrown.
        if (loading.IsFaulted()) {
            std::rethrow_exception(loading.Error());
        }
        controller->LoadAssets(database);
    }
    /// Steps the loop for `seconds` in frames of 1/100 s.
    void Run(double seconds) { scene.Run(static_cast<int>(seconds * 100.0 + 0.5), 0.01); }

    // Members are destroyed in reverse order, so the capture, being first, covers the whole life
    // of the scene and the container.
    engine::ScopedLogCapture log;
    engine::testing::ContentFolder m_content;
    engine::TypeRegistry m_types;
    // The loader holds a pointer to `m_types` and must stay below it. The scene comes later still,
    // so its objects go before the loader that owns their templates.
    std::unique_ptr<engine::AssetDatabase> m_loader;
    engine::Scene scene;
    engine::Container container;
    // Both pointers refer to objects owned by the scene and are not to be deleted here.
    UIController* controller = nullptr;
    engine::Canvas* canvas = nullptr;
};

}  // namespace Corvane::uitests
